#include "plaatsing.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

// The last frame a window manager reported for a window of the program.
QMargins& LaatstBekendeRand()
{
    static QMargins rand;
    return rand;
}

// How long after showing a window the frame may still arrive.
constexpr int wachttijdMs = 3000;

QMargins GemetenRand(const QWidget* w)
{
    const QRect binnen = w->geometry();
    const QRect buiten = w->frameGeometry();
    return {binnen.left() - buiten.left(), binnen.top() - buiten.top(), buiten.right() - binnen.right(),
            buiten.bottom() - binnen.bottom()};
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
    return venster_->isVisible() && !GemetenRand(venster_).isNull();
}

QMargins VensterPlaatser::Rand() const
{
    if (RandBekend())
        return GemetenRand(venster_);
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
    // Done once the frame is known and the window stands right; without a window manager at once.
    if (!MetVensterbeheer() || (RandBekend() && venster_->frameGeometry().topLeft() == buiten))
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
        default:
            break;
        }
    }
    return QObject::eventFilter(object, gebeurtenis);
}
