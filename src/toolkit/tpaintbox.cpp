// SPDX-License-Identifier: GPL-3.0-or-later
#include "tpaintbox.h"

#include "bewaking.h"
#include "kleuren.h"

#include <QCursor>
#include <QFontMetrics>
#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <climits>
#include <cstring>
#include <set>

namespace {

std::set<TPaintBox*>& AllePaintBoxen()
{
    static std::set<TPaintBox*> boxen;
    return boxen;
}

QImage AlsBeeld(Canvas& c)
{
    return QImage(reinterpret_cast<uchar*>(c.Data()), c.Breedte(), c.Hoogte(), qsizetype(c.Breedte()) * 4,
                  QImage::Format_RGB32);
}

QFont ZonderRandvervaging(QFont font)
{
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

TShiftState Shift(const QMouseEvent* e)
{
    TShiftState s = 0;
    if (e->modifiers() & Qt::ShiftModifier)
        s |= ssShift;
    if (e->modifiers() & Qt::AltModifier)
        s |= ssAlt;
    if (e->modifiers() & Qt::ControlModifier)
        s |= ssCtrl;
    if (e->buttons() & Qt::LeftButton)
        s |= ssLeft;
    if (e->buttons() & Qt::RightButton)
        s |= ssRight;
    if (e->buttons() & Qt::MiddleButton)
        s |= ssMiddle;
    return s;
}

} // namespace

TPaintSurface::TPaintSurface(TPaintBox* eigenaar, int breedte, int hoogte, TColor achtergrond)
    : Canvas(breedte, hoogte, achtergrond), eigenaar_(eigenaar)
{}

void TPaintSurface::TextOut(int64_t x, int64_t y, const std::string& tekst)
{
    if (tekst.empty() || Breedte() == 0 || Hoogte() == 0)
        return;
    // Text beyond these bounds cannot reach the surface (no text is a million pixels wide).
    constexpr int64_t grens = 1000000000;
    if (x < -grens || x > grens || y < -grens || y > grens)
        return;
    const QString t = QString::fromStdString(tekst);
    const QFont font = ZonderRandvervaging(Font);
    const QFontMetrics maat(font);
    const QRect cel(int(x), int(y), maat.horizontalAdvance(t), maat.height());
    QImage beeld = AlsBeeld(*this);
    {
        QPainter p(&beeld);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.fillRect(cel, NaarQColor(BrushColor()));
        p.setFont(font);
        p.setPen(NaarQColor(FontColor));
        p.drawText(QPoint(int(x), int(y) + maat.ascent()), t);
    }
    Gewijzigd();
}

int TPaintSurface::TextWidth(const std::string& tekst) const
{
    return QFontMetrics(ZonderRandvervaging(Font)).horizontalAdvance(QString::fromStdString(tekst));
}

int TPaintSurface::TextHeight(const std::string&) const
{
    return QFontMetrics(ZonderRandvervaging(Font)).height();
}

void TPaintSurface::Gewijzigd()
{
    if (eigenaar_)
        eigenaar_->Invalidate();
}

TPaintBox::TPaintBox(QWidget* ouder) : QWidget(ouder)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    AllePaintBoxen().insert(this);
}

TPaintBox::~TPaintBox()
{
    AllePaintBoxen().erase(this);
}

TColor TPaintBox::Color() const
{
    if (kleurGezet_)
        return kleur_;
    const QWidget* ouder = parentWidget();
    return VanQColor((ouder ? ouder : this)->palette().color(QPalette::Window));
}

void TPaintBox::SetColor(TColor kleur)
{
    kleur_ = kleur;
    kleurGezet_ = true;
}

TPaintSurface& TPaintBox::Canvas()
{
    const int b = std::max(0, width());
    const int h = std::max(0, height());
    if (!oppervlak_ || oppervlak_->Breedte() != b || oppervlak_->Hoogte() != h) {
        auto nieuw = std::make_unique<TPaintSurface>(this, b, h, Color());
        if (oppervlak_) {
            const int rb = std::min(b, oppervlak_->Breedte());
            for (int y = 0; y < std::min(h, oppervlak_->Hoogte()); ++y)
                std::memcpy(nieuw->Rij(y), oppervlak_->Rij(y), size_t(rb) * 4);
            nieuw->Font = oppervlak_->Font;
            nieuw->FontColor = oppervlak_->FontColor;
            nieuw->SetPenColor(oppervlak_->PenColor());
            nieuw->SetBrushColor(oppervlak_->BrushColor());
            nieuw->MoveTo(oppervlak_->PenX(), oppervlak_->PenY());
        } else {
            nieuw->Font = font();
            nieuw->FontColor = fontKleur_;
            nieuw->SetBrushColor(Color());
        }
        oppervlak_ = std::move(nieuw);
    }
    return *oppervlak_;
}

void TPaintBox::LeegEnHerteken()
{
    TPaintSurface& c = Canvas();
    geschilderd_ = true;
    c.Clear(Color());
    c.SetBrushColor(Color());
    c.Font = font();
    c.FontColor = fontKleur_;
    if (OnPaint)
        Bewaak(OnPaint);
    Invalidate();
}

void TPaintBox::Invalidate()
{
    update();
}

QPoint TPaintBox::CursorPos() const
{
    return mapFromGlobal(QCursor::pos());
}

void TPaintBox::AllesTonen()
{
    for (TPaintBox* box : AllePaintBoxen())
        if (box->oppervlak_ && box->isVisible())
            box->update();
}

void TPaintBox::paintEvent(QPaintEvent* gebeurtenis)
{
    if (!geschilderd_)
        LeegEnHerteken();
    TPaintSurface& c = Canvas();
    QPainter p(this);
    const QImage beeld = AlsBeeld(c);
    p.drawImage(gebeurtenis->rect().topLeft(), beeld, gebeurtenis->rect());
}

void TPaintBox::mousePressEvent(QMouseEvent* e)
{
    if (!OnMouseDown)
        return;
    TMouseButton knop = TMouseButton::mbLeft;
    if (e->button() == Qt::RightButton)
        knop = TMouseButton::mbRight;
    else if (e->button() == Qt::MiddleButton)
        knop = TMouseButton::mbMiddle;
    const QPoint p = e->position().toPoint();
    const TShiftState s = Shift(e);
    Bewaak([&] { OnMouseDown(knop, s, p.x(), p.y()); });
}

void TPaintBox::mouseDoubleClickEvent(QMouseEvent* e)
{
    // The second press of a double click is a press like any other.
    mousePressEvent(e);
}

void TPaintBox::mouseMoveEvent(QMouseEvent* e)
{
    if (!OnMouseMove)
        return;
    const QPoint p = e->position().toPoint();
    const TShiftState s = Shift(e);
    Bewaak([&] { OnMouseMove(s, p.x(), p.y()); });
}
