// SPDX-License-Identifier: GPL-3.0-or-later
#include "tpaintbox.h"

#include "bewaking.h"
#include "kleuren.h"

#include <QApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <climits>
#include <cmath>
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

// Relative luminance of a colour (sRGB, as the contrast rules of WCAG define it).
double Luminantie(const QColor& kleur)
{
    const auto lineair = [](int waarde) {
        const double c = waarde / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lineair(kleur.red()) + 0.7152 * lineair(kleur.green()) + 0.0722 * lineair(kleur.blue());
}

double Contrast(const QColor& a, const QColor& b)
{
    const double la = Luminantie(a), lb = Luminantie(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The width of the focus ring and the gap between it and the paint box, in pixels.
constexpr int ringDikte = 2;
constexpr int ringAfstand = 1;

// The focus ring: a widget beside the paint box, on the same parent, masked to a frame around the
// paint box, that lets every mouse event through to what lies under it.
class FocusRing : public QWidget {
public:
    explicit FocusRing(QWidget* ouder) : QWidget(ouder)
    {
        setObjectName("focusRing");
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

    void Omring(const QRect& box)
    {
        constexpr int m = ringDikte + ringAfstand;
        setGeometry(box.adjusted(-m, -m, m, m));
        setMask(QRegion(rect()) - QRegion(rect().adjusted(ringDikte, ringDikte, -ringDikte, -ringDikte)));
    }

    // The highlight colour, unless it hardly stands out against the background the ring is drawn
    // on (3 : 1, the least contrast asked of a focus mark); then the window text colour if that
    // stands out more.
    static QColor Kleur(const QPalette& palet)
    {
        const QColor achtergrond = palet.color(QPalette::Window);
        const QColor licht = palet.color(QPalette::Highlight);
        const QColor tekst = palet.color(QPalette::WindowText);
        if (Contrast(licht, achtergrond) >= 3.0 || Contrast(licht, achtergrond) >= Contrast(tekst, achtergrond))
            return licht;
        return tekst;
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Kleur(palette()));
    }
};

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
    delete focusRing_.data();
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

void TPaintBox::focusInEvent(QFocusEvent* gebeurtenis)
{
    QWidget::focusInEvent(gebeurtenis);
    FocusRingBijwerken();
}

void TPaintBox::focusOutEvent(QFocusEvent* gebeurtenis)
{
    QWidget::focusOutEvent(gebeurtenis);
    FocusRingBijwerken();
}

void TPaintBox::moveEvent(QMoveEvent* gebeurtenis)
{
    QWidget::moveEvent(gebeurtenis);
    FocusRingBijwerken();
}

void TPaintBox::resizeEvent(QResizeEvent* gebeurtenis)
{
    QWidget::resizeEvent(gebeurtenis);
    FocusRingBijwerken();
}

void TPaintBox::FocusRingBijwerken()
{
    if (!focusRing_) {
        // Only a paint box inside a window that ever gets the focus has a ring.
        if (!hasFocus() || !parentWidget())
            return;
        focusRing_ = new FocusRing(parentWidget());
    }
    auto* ring = static_cast<FocusRing*>(focusRing_.data());
    ring->Omring(geometry());
    ring->setVisible(hasFocus());
}

void TekenMetVoortgang(TPaintBox* box, const std::function<void(const std::function<void(int, int)>&)>& tekenen)
{
    constexpr int rijenPerTussenbeeld = 32;
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    struct Herstel {
        ~Herstel() { QApplication::restoreOverrideCursor(); }
    } herstel;
    tekenen([box](int klaar, int totaal) {
        if (klaar < totaal && klaar % rijenPerTussenbeeld == 0)
            box->repaint();
    });
}
