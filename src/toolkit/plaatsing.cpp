// SPDX-License-Identifier: GPL-3.0-or-later
#include "plaatsing.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// The last frame a window manager reported for a window of the program.
QMargins& LaatstBekendeRand()
{
    static QMargins rand;
    return rand;
}

// How long a window must stand still before a move is taken as the user's.
constexpr int stilMs = 200;
// How long after showing the window manager may frame and move a window at the latest; a window
// it never frames is left alone after this.
constexpr int uiterlijkMs = 2000;

QMargins GemetenRand(const QWidget* w)
{
    const QRect binnen = w->geometry();
    const QRect buiten = w->frameGeometry();
    return {binnen.left() - buiten.left(), binnen.top() - buiten.top(), buiten.right() - binnen.right(),
            buiten.bottom() - binnen.bottom()};
}

xcb_connection_t* X11Verbinding()
{
    if (QGuiApplication::platformName() != "xcb")
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atoom(xcb_connection_t* verbinding, const char* tekst)
{
    xcb_intern_atom_reply_t* antwoord = xcb_intern_atom_reply(
        verbinding, xcb_intern_atom(verbinding, 1, static_cast<uint16_t>(std::strlen(tekst)), tekst), nullptr);
    const xcb_atom_t atoom = antwoord ? antwoord->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(antwoord);
    return atoom;
}

xcb_atom_t FrameAtoom(xcb_connection_t* verbinding)
{
    static const xcb_atom_t atoom = Atoom(verbinding, "_NET_FRAME_EXTENTS");
    return atoom;
}

// The first values of a CARDINAL or WINDOW property of 32-bit values.
std::optional<std::vector<uint32_t>> LeesEigenschap(xcb_connection_t* verbinding, xcb_window_t venster, xcb_atom_t naam,
                                                    xcb_atom_t soort, uint32_t aantal)
{
    xcb_get_property_reply_t* antwoord =
        xcb_get_property_reply(verbinding, xcb_get_property(verbinding, 0, venster, naam, soort, 0, aantal), nullptr);
    std::optional<std::vector<uint32_t>> waarden;
    if (antwoord && antwoord->format == 32 && xcb_get_property_value_length(antwoord) >= static_cast<int>(4 * aantal)) {
        const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(antwoord));
        waarden.emplace(v, v + aantal);
    }
    std::free(antwoord);
    return waarden;
}

// The frame as the window manager announces it on the X server (_NET_FRAME_EXTENTS), when the
// program runs under X11 and the window manager has framed the window. Qt's own frame margins
// can lag behind: measured while the window manager was still deciding on the frame, they are
// not measured again. The X server counts device pixels; the window is placed in its own pixels,
// which differ from those when the screen is scaled.
std::optional<QMargins> FrameVanVensterbeheer(const QWidget* w)
{
    xcb_connection_t* verbinding = X11Verbinding();
    if (!verbinding || !w->windowHandle())
        return std::nullopt;
    const xcb_atom_t naam = FrameAtoom(verbinding);
    if (naam == XCB_ATOM_NONE)
        return std::nullopt;
    const auto v = LeesEigenschap(verbinding, static_cast<xcb_window_t>(w->winId()), naam, XCB_ATOM_CARDINAL, 4);
    if (!v)
        return std::nullopt;
    const qreal schaal = w->windowHandle()->devicePixelRatio();
    auto dip = [schaal](uint32_t pixels) { return static_cast<int>(std::lround(pixels / schaal)); };
    return QMargins(dip((*v)[0]), dip((*v)[2]), dip((*v)[1]), dip((*v)[3])); // left, right, top, bottom
}

// Whether a window manager runs on the X server: it names its own check window on the root window
// (_NET_SUPPORTING_WM_CHECK), and that window names itself.
bool X11VensterbeheerActief(xcb_connection_t* verbinding)
{
    static const xcb_atom_t check = Atoom(verbinding, "_NET_SUPPORTING_WM_CHECK");
    const xcb_screen_t* scherm = xcb_setup_roots_iterator(xcb_get_setup(verbinding)).data;
    if (check == XCB_ATOM_NONE || !scherm)
        return false;
    const auto wortel = LeesEigenschap(verbinding, scherm->root, check, XCB_ATOM_WINDOW, 1);
    if (!wortel || (*wortel)[0] == 0)
        return false;
    const auto zelf = LeesEigenschap(verbinding, (*wortel)[0], check, XCB_ATOM_WINDOW, 1);
    return zelf && (*zelf)[0] == (*wortel)[0];
}

// Only a platform with a window manager draws frames that arrive later and moves windows of its
// own accord.
bool MetVensterbeheer()
{
    const QString platform = QGuiApplication::platformName();
    if (platform == "wayland")
        return true;
    xcb_connection_t* verbinding = X11Verbinding();
    return verbinding && X11VensterbeheerActief(verbinding);
}

} // namespace

VensterPlaatser::VensterPlaatser(QWidget* venster) : QObject(venster), venster_(venster)
{
    venster_->installEventFilter(this);
    if (X11Verbinding())
        QCoreApplication::instance()->installNativeEventFilter(this);
    stil_.setSingleShot(true);
    stil_.setInterval(stilMs);
    connect(&stil_, &QTimer::timeout, this, [this] {
        if (!bezig_)
            return;
        // A frame that is there but was not reported as a change is taken now.
        if (!echteRand_ && GemeldeRand())
            Toepassen();
        if (echteRand_ || sindsTonen_.elapsed() > uiterlijkMs)
            Klaar();
        else
            stil_.start();
    });
}

VensterPlaatser::~VensterPlaatser()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

std::optional<QMargins> VensterPlaatser::GemeldeRand() const
{
    if (!venster_->isVisible())
        return std::nullopt;
    std::optional<QMargins> rand = FrameVanVensterbeheer(venster_);
    if (!rand)
        rand = GemetenRand(venster_);
    if (rand->isNull())
        return std::nullopt;
    return rand;
}

QMargins VensterPlaatser::Rand() const
{
    if (const std::optional<QMargins> rand = GemeldeRand())
        return *rand;
    return MetVensterbeheer() ? LaatstBekendeRand() : QMargins();
}

void VensterPlaatser::Midden()
{
    midden_ = true;
    x_.reset();
    y_.reset();
    Beginnen();
}

void VensterPlaatser::Naar(int x, int y)
{
    midden_ = false;
    x_ = x;
    y_ = y;
    Beginnen();
}

void VensterPlaatser::NaarX(int x)
{
    Naar(x, !midden_ && y_ && bezig_ ? *y_ : venster_->frameGeometry().y());
}

void VensterPlaatser::NaarY(int y)
{
    Naar(!midden_ && x_ && bezig_ ? *x_ : venster_->frameGeometry().x(), y);
}

void VensterPlaatser::Beginnen()
{
    bezig_ = true;
    echteRand_ = false;
    sindsTonen_.start();
    Toepassen();
}

void VensterPlaatser::Klaar()
{
    bezig_ = false;
    stil_.stop();
}

void VensterPlaatser::Toepassen()
{
    if (!midden_ && !(x_ && y_))
        return;
    const bool vensterbeheer = MetVensterbeheer();
    const std::optional<QMargins> gemeld = GemeldeRand();
    if (gemeld) {
        LaatstBekendeRand() = *gemeld;
        echteRand_ = true;
    }
    const QMargins rand = gemeld ? *gemeld : vensterbeheer ? LaatstBekendeRand() : QMargins();
    const QSize binnen = venster_->size();
    QPoint buiten;
    if (midden_) {
        const QScreen* scherm = venster_->screen() ? venster_->screen() : QGuiApplication::primaryScreen();
        if (!scherm)
            return;
        const QRect s = scherm->geometry();
        const QSize maat = binnen.grownBy(rand);
        buiten = {s.x() + (s.width() - maat.width()) / 2, s.y() + (s.height() - maat.height()) / 2};
    } else {
        buiten = {*x_, *y_};
    }
    // The client area's place: the window system keeps it there and frames it around.
    const QPoint client = buiten + QPoint(rand.left(), rand.top());
    geplaatst_ = client;
    QWindow* w = venster_->windowHandle();
    if (vensterbeheer && venster_->isVisible() && w) {
        // (Only the position: while the window manager has the window, the size Qt holds may lag
        // behind the one asked for, and must not be asked again.)
        if (w->position() != client || venster_->geometry().topLeft() != client)
            w->setPosition(client);
    } else if (venster_->geometry().topLeft() != client) {
        venster_->setGeometry(QRect(client, binnen));
    }

    if (!venster_->isVisible())
        return;
    // Without a window manager that is all. With one, the window manager may still frame and move
    // the window: the placement goes on until the window has stood still.
    if (!vensterbeheer)
        Klaar();
    else if (bezig_)
        stil_.start();
}

bool VensterPlaatser::nativeEventFilter(const QByteArray& soort, void* bericht, qintptr*)
{
    // The window manager reports the frame of this window: the placement is made once more with it,
    // unless it was made with it already.
    if (soort != "xcb_generic_event_t" || echteRand_ || !(midden_ || (x_ && y_)) || !venster_->isVisible())
        return false;
    const auto* gebeurtenis = static_cast<const xcb_generic_event_t*>(bericht);
    if ((gebeurtenis->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
        return false;
    const auto* eigenschap = static_cast<const xcb_property_notify_event_t*>(bericht);
    xcb_connection_t* verbinding = X11Verbinding();
    if (!verbinding || !venster_->windowHandle() ||
        eigenschap->window != static_cast<xcb_window_t>(venster_->winId()) ||
        eigenschap->atom != FrameAtoom(verbinding))
        return false;
    // (Handled once Qt has taken the event itself.)
    QTimer::singleShot(0, this, [this] {
        if (echteRand_ || !GemeldeRand())
            return;
        if (!bezig_) {
            bezig_ = true;
            sindsTonen_.start();
        }
        Toepassen();
    });
    return false;
}

bool VensterPlaatser::eventFilter(QObject* object, QEvent* gebeurtenis)
{
    if (object == venster_) {
        switch (gebeurtenis->type()) {
        case QEvent::Show:
            // A placement asked for while the window was hidden is carried out now.
            sindsTonen_.start();
            if (bezig_)
                Toepassen();
            break;
        case QEvent::Hide:
            // A window shown again stays where it was, unless it is placed anew.
            if (!venster_->isVisible())
                Klaar();
            break;
        case QEvent::Resize: {
            // A window to be centred that takes its final size only after showing is centred again
            // by that size, unless it was moved since it was put there.
            // (On a scaled screen the place read back may differ from the one asked by a pixel.)
            const bool onbewogen = geplaatst_ && (venster_->geometry().topLeft() - *geplaatst_).manhattanLength() <= 2;
            if (midden_ && venster_->isVisible() && (bezig_ || onbewogen) && sindsTonen_.isValid() &&
                sindsTonen_.elapsed() < uiterlijkMs) {
                bezig_ = true;
                Toepassen();
            }
            break;
        }
        case QEvent::Move:
            // Before the window has stood still, a move is the window manager's: it is corrected.
            if (bezig_)
                Toepassen();
            break;
        default: break;
        }
    }
    return QObject::eventFilter(object, gebeurtenis);
}
