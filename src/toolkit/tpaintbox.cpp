// SPDX-License-Identifier: GPL-3.0-or-later
#include "tpaintbox.h"

#include "bewaking.h"
#include "kleuren.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <climits>
#include <cstring>
#include <set>
#include <utility>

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

TShiftState Shift(Qt::KeyboardModifiers toetsen)
{
    TShiftState s = 0;
    if (toetsen & Qt::ShiftModifier)
        s |= ssShift;
    if (toetsen & Qt::AltModifier)
        s |= ssAlt;
    if (toetsen & Qt::ControlModifier)
        s |= ssCtrl;
    return s;
}

TShiftState Shift(const QMouseEvent* e)
{
    TShiftState s = Shift(e->modifiers());
    if (e->buttons() & Qt::LeftButton)
        s |= ssLeft;
    if (e->buttons() & Qt::RightButton)
        s |= ssRight;
    if (e->buttons() & Qt::MiddleButton)
        s |= ssMiddle;
    return s;
}

double Contrast(const QColor& a, const QColor& b)
{
    return KleurContrast(VanQColor(a), VanQColor(b));
}

// What a screen reader asks of a paint box: a canvas, with the name and description it is given.
QAccessibleInterface* PaintBoxToegang(const QString& klasse, QObject* object)
{
    if (klasse == QLatin1String("TPaintBox") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Canvas);
    return nullptr;
}

// The cross drawn over the surface: four black arms of 6 pixels, 3 pixels away from the pixel it
// points at (which stays visible), each in a white edge so that it stands out on every colour.
constexpr int kruisGat = 3;
constexpr int kruisArm = 6;

void TekenKruisOver(QPainter& p, QPoint m)
{
    const int van = kruisGat, tot = kruisGat + kruisArm - 1;
    for (const auto& [kleur, rand] : {std::pair{Qt::white, 1}, std::pair{Qt::black, 0}}) {
        p.fillRect(QRect(QPoint(m.x() - tot - rand, m.y() - rand), QPoint(m.x() - van + rand, m.y() + rand)), kleur);
        p.fillRect(QRect(QPoint(m.x() + van - rand, m.y() - rand), QPoint(m.x() + tot + rand, m.y() + rand)), kleur);
        p.fillRect(QRect(QPoint(m.x() - rand, m.y() - tot - rand), QPoint(m.x() + rand, m.y() - van + rand)), kleur);
        p.fillRect(QRect(QPoint(m.x() - rand, m.y() + van - rand), QPoint(m.x() + rand, m.y() + tot + rand)), kleur);
    }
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
    static const bool toegang = (QAccessible::installFactory(PaintBoxToegang), true);
    (void)toegang;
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
    for (TPaintBox* box : AllePaintBoxen()) {
        if (box->oppervlak_ && box->isVisible())
            box->update();
        box->BeschrijvingBijwerken();
    }
}

void TPaintBox::BeschrijvingBijwerken()
{
    if (!OnBeschrijving)
        return;
    // The layout's own text, at first and after the layout set it again.
    if (accessibleDescription() != gezetteBeschrijving_)
        vasteBeschrijving_ = accessibleDescription();
    QString tekst;
    try {
        tekst = QString::fromStdString(OnBeschrijving());
    } catch (...) {
        return; // the description stays as it was
    }
    if (!vasteBeschrijving_.isEmpty())
        tekst = tekst.isEmpty() ? vasteBeschrijving_ : tekst + ". " + vasteBeschrijving_;
    // (Qt tells a screen reader of the change.)
    gezetteBeschrijving_ = tekst;
    if (tekst != accessibleDescription())
        setAccessibleDescription(tekst);
}

void TPaintBox::ZetToetsenbordKruis(bool aan)
{
    kruisAan_ = aan;
    update();
}

QPoint TPaintBox::Kruis() const
{
    if (kruisGezet_)
        return kruis_;
    return {std::max(0, width() - 1) / 2, std::max(0, height() - 1) / 2};
}

void TPaintBox::ZetKruis(QPoint pixel)
{
    kruis_ =
        QPoint(std::clamp(pixel.x(), 0, std::max(0, width() - 1)), std::clamp(pixel.y(), 0, std::max(0, height() - 1)));
    kruisGezet_ = true;
    if (KruisZichtbaar())
        update();
}

bool TPaintBox::KruisZichtbaar() const
{
    return kruisAan_ && !OnPijl && hasFocus();
}

void TPaintBox::paintEvent(QPaintEvent* gebeurtenis)
{
    if (!geschilderd_)
        LeegEnHerteken();
    TPaintSurface& c = Canvas();
    QPainter p(this);
    const QImage beeld = AlsBeeld(c);
    p.drawImage(gebeurtenis->rect().topLeft(), beeld, gebeurtenis->rect());
    if (KruisZichtbaar())
        TekenKruisOver(p, Kruis());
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

void TPaintBox::keyPressEvent(QKeyEvent* gebeurtenis)
{
    const Qt::KeyboardModifiers toetsen = gebeurtenis->modifiers() & ~Qt::KeypadModifier;
    const TShiftState shift = Shift(toetsen);
    // Arrows, Enter and Space with Ctrl, Alt or Meta are not the cross's.
    const bool eenvoudig = !(toetsen & ~Qt::ShiftModifier);
    const int stap = toetsen & Qt::ShiftModifier ? 10 : 1;
    int dx = 0, dy = 0;
    switch (eenvoudig && kruisAan_ ? gebeurtenis->key() : 0) {
    case Qt::Key_Left: dx = -stap; break;
    case Qt::Key_Right: dx = stap; break;
    case Qt::Key_Up: dy = -stap; break;
    case Qt::Key_Down: dy = stap; break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: DrukOpKruis(shift); return;
    default:
        if (OnKeyDown) {
            const int toets = gebeurtenis->key();
            bool gebruikt = true;
            Bewaak([&] { gebruikt = OnKeyDown(toets, shift); });
            if (gebruikt)
                return;
        }
        QWidget::keyPressEvent(gebeurtenis);
        return;
    }
    if (OnPijl) {
        Bewaak([&] { OnPijl(dx, dy); });
        return;
    }
    ZetKruis(Kruis() + QPoint(dx, dy));
    const QPoint k = Kruis();
    if (OnMouseMove)
        Bewaak([&] { OnMouseMove(shift, k.x(), k.y()); });
    else
        BeschrijvingBijwerken();
}

void TPaintBox::DrukOpKruis(TShiftState shift)
{
    if (!OnMouseDown)
        return;
    const QPoint k = Kruis();
    const QPointer<TPaintBox> zelf(this);
    Bewaak([&] { OnMouseDown(TMouseButton::mbLeft, shift | ssLeft, k.x(), k.y()); });
    // The focus stays here for the next key, unless the press closed or disabled the paint box or
    // a box of its own is up.
    if (!zelf || !isVisible() || !isEnabled() || QApplication::activeModalWidget())
        return;
    QWidget* focus = window()->focusWidget();
    if (focus && focus != this)
        setFocus(Qt::OtherFocusReason);
}

void TPaintBox::focusInEvent(QFocusEvent* gebeurtenis)
{
    QWidget::focusInEvent(gebeurtenis);
    FocusRingBijwerken();
    if (kruisAan_)
        update();
}

void TPaintBox::focusOutEvent(QFocusEvent* gebeurtenis)
{
    QWidget::focusOutEvent(gebeurtenis);
    FocusRingBijwerken();
    if (kruisAan_)
        update();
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
