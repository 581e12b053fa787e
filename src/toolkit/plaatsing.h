// SPDX-License-Identifier: GPL-3.0-or-later
// Placing a top-level window by its outer (frame) geometry.
//
// Under a window manager the frame (title bar and borders) is only known once the window manager
// has framed the window. Until then the frame of an earlier window of the program stands in for
// it. When the window manager reports the real frame, the window is placed once more, so that its
// outer top-left corner ends where it was asked, or its outer rectangle is centred on the screen.
// Until the window has then stood still for a moment, a move by the window manager (which may
// place a newly mapped window its own way) is corrected; after that every move is the user's and
// stays. A window that changes size while it is to be centred and has not been moved (a message
// box that takes its final size) is centred again by that size.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QElapsedTimer>
#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QTimer>
#include <optional>

class QWidget;

class VensterPlaatser : public QObject, public QAbstractNativeEventFilter {
public:
    explicit VensterPlaatser(QWidget* venster);
    ~VensterPlaatser() override;
    VensterPlaatser(const VensterPlaatser&) = delete;
    VensterPlaatser& operator=(const VensterPlaatser&) = delete;

    // Outer rectangle centred on the screen that holds the window (the primary screen before
    // the window has one).
    void Midden();
    // Outer top-left corner on (x, y); each coordinate alone keeps the other one's target.
    void Naar(int x, int y);
    void NaarX(int x);
    void NaarY(int y);

    // The frame around the client area, in the window's own (device-independent) pixels: as the
    // window system reports it once the window is framed, otherwise that of an earlier framed
    // window (nothing when there was none).
    QMargins Rand() const;

    // The placement is still being carried out: the window has not yet stood still where it was
    // put, with the frame the window manager reported.
    bool Bezig() const { return bezig_; }

protected:
    bool eventFilter(QObject* object, QEvent* gebeurtenis) override;
    bool nativeEventFilter(const QByteArray& soort, void* bericht, qintptr* resultaat) override;

private:
    void Beginnen();
    void Toepassen();
    void Klaar();
    // The frame the window system reports for the shown window; nothing while it has reported none.
    std::optional<QMargins> GemeldeRand() const;

    QWidget* venster_;
    bool midden_ = false;
    std::optional<int> x_, y_;
    // While the placement is carried out, moves by the window manager are corrected.
    bool bezig_ = false;
    // The placement was made with the frame the window manager reported for this window.
    bool echteRand_ = false;
    // Where the program last put the client area (to tell whether the window was moved since).
    std::optional<QPoint> geplaatst_;
    // Restarted at every move while the placement is carried out: when it runs out, the window has
    // stood still.
    QTimer stil_;
    QElapsedTimer sindsTonen_;
};
