// SPDX-License-Identifier: GPL-3.0-or-later
#include "plaatsing.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace {

// The last frame a window manager reported for a window of the program.
QMargins& LaatstBekendeRand()
{
    static QMargins rand;
    return rand;
}

// How long after showing (or placing) a window the window manager may still frame or move it.
constexpr int wachttijdMs = 2000;

QMargins GemetenRand(const QWidget* w)
{
    const QRect binnen = w->geometry();
    const QRect buiten = w->frameGeometry();
    return {binnen.left() - buiten.left(), binnen.top() - buiten.top(), buiten.right() - binnen.right(),
            buiten.bottom() - binnen.bottom()};
}

// The frame as the window manager announces it on the X server (_NET_FRAME_EXTENTS), when the
// program runs under X11 and the window manager has framed the window. Qt's own frame margins
// can lag behind: measured while the window manager was still deciding on the frame, they are
// not measured again.
std::optional<QMargins> FrameVanVensterbeheer(const QWidget* w)
{
    if (QGuiApplication::platformName() != "xcb" || !w->windowHandle())
        return std::nullopt;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* verbinding = x11 ? x11->connection() : nullptr;
    if (!verbinding)
        return std::nullopt;
    static const xcb_atom_t naam = [verbinding] {
        const char* tekst = "_NET_FRAME_EXTENTS";
        xcb_intern_atom_reply_t* antwoord = xcb_intern_atom_reply(
            verbinding, xcb_intern_atom(verbinding, 1, static_cast<uint16_t>(std::strlen(tekst)), tekst), nullptr);
        const xcb_atom_t atoom = antwoord ? antwoord->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(antwoord);
        return atoom;
    }();
    if (naam == XCB_ATOM_NONE)
        return std::nullopt;
    xcb_get_property_reply_t* antwoord = xcb_get_property_reply(
        verbinding,
        xcb_get_property(verbinding, 0, static_cast<xcb_window_t>(w->winId()), naam, XCB_ATOM_CARDINAL, 0, 4), nullptr);
    std::optional<QMargins> rand;
    if (antwoord && antwoord->format == 32 && xcb_get_property_value_length(antwoord) >= 16) {
        const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(antwoord));
        rand = QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3])); // left, right, top, bottom
    }
    std::free(antwoord);
    return rand;
}

// Only a platform with a window manager draws frames that arrive later.
bool MetVensterbeheer()
{
    const QString platform = QGuiApplication::platformName();
    return platform == "xcb" || platform == "wayland";
}

} // namespace

VensterPlaatser::VensterPlaatser(QWidget* venster) : QObject(venster), venster_(venster)
{
    venster_->installEventFilter(this);
    klok_.setInterval(25);
    connect(&klok_, &QTimer::timeout, this, [this] {
        if (!bezig_ || sindsTonen_.elapsed() > wachttijdMs) {
            bezig_ = false;
            klok_.stop();
            return;
        }
        Toepassen();
    });
}

bool VensterPlaatser::RandBekend() const
{
    if (!venster_->isVisible())
        return false;
    if (const std::optional<QMargins> rand = FrameVanVensterbeheer(venster_))
        return !rand->isNull();
    return !GemetenRand(venster_).isNull();
}

QMargins VensterPlaatser::Rand() const
{
    if (RandBekend()) {
        if (const std::optional<QMargins> rand = FrameVanVensterbeheer(venster_))
            return *rand;
        return GemetenRand(venster_);
    }
    return MetVensterbeheer() ? LaatstBekendeRand() : QMargins();
}

void VensterPlaatser::Midden()
{
    midden_ = true;
    x_.reset();
    y_.reset();
    bezig_ = true;
    sindsTonen_.start();
    Toepassen();
}

void VensterPlaatser::Naar(int x, int y)
{
    midden_ = false;
    x_ = x;
    y_ = y;
    bezig_ = true;
    sindsTonen_.start();
    Toepassen();
}

void VensterPlaatser::NaarX(int x)
{
    Naar(x, !midden_ && y_ && bezig_ ? *y_ : venster_->frameGeometry().y());
}

void VensterPlaatser::NaarY(int y)
{
    Naar(!midden_ && x_ && bezig_ ? *x_ : venster_->frameGeometry().x(), y);
}

void VensterPlaatser::Toepassen()
{
    if (!midden_ && !(x_ && y_))
        return;
    const QMargins rand = Rand();
    if (RandBekend())
        LaatstBekendeRand() = rand;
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
    QWindow* w = venster_->windowHandle();
    if (MetVensterbeheer() && venster_->isVisible() && w) {
        // (Only the position: while the window manager has the window, the size Qt holds may lag
        // behind the one asked for, and must not be asked again.)
        if (w->position() != client || venster_->geometry().topLeft() != client)
            w->setPosition(client);
    } else if (venster_->geometry().topLeft() != client) {
        venster_->setGeometry(QRect(client, binnen));
    }

    if (!venster_->isVisible())
        return;
    // Without a window manager that is all. With one, the window is held there for a while after
    // showing: the window manager may still frame and move it after it first stood right.
    if (!MetVensterbeheer())
        bezig_ = false;
    if (bezig_ && !klok_.isActive())
        klok_.start();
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
            if (venster_->isVisible())
                break;
            bezig_ = false;
            klok_.stop();
            break;
        case QEvent::Resize:
            // A window to be centred that takes its final size only after showing is centred
            // again by that size.
            if (midden_ && !bezig_ && sindsTonen_.isValid() && sindsTonen_.elapsed() < wachttijdMs) {
                bezig_ = true;
                Toepassen();
                break;
            }
            [[fallthrough]];
        case QEvent::Move:
            if (bezig_)
                Toepassen();
            break;
        default: break;
        }
    }
    return QObject::eventFilter(object, gebeurtenis);
}
