// SPDX-License-Identifier: GPL-3.0-or-later
// Placing a top-level window by its outer (frame) geometry.
//
// Under a window manager the frame (title bar and borders) is only known once the window manager
// has framed the window. Until then the frame of an earlier window of the program stands in for
// it, and once the real frame is reported the window is placed again, so that its outer top-left
// corner ends where it was asked, or its outer rectangle is centred on the screen; for a short
// while after showing, a window the window manager moves elsewhere is put back. A window that
// changes size while it is to be centred (a message box that takes its final size) is centred
// again by that size.
#pragma once

#include <QElapsedTimer>
#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QTimer>
#include <optional>

class QWidget;

class VensterPlaatser : public QObject {
public:
    explicit VensterPlaatser(QWidget* venster);

    // Outer rectangle centred on the screen that holds the window (the primary screen before
    // the window has one).
    void Midden();
    // Outer top-left corner on (x, y); each coordinate alone keeps the other one's target.
    void Naar(int x, int y);
    void NaarX(int x);
    void NaarY(int y);

    // The frame around the client area: as the window system reports it once the window is
    // framed, otherwise that of an earlier framed window (nothing when there was none).
    QMargins Rand() const;

protected:
    bool eventFilter(QObject* object, QEvent* gebeurtenis) override;

private:
    void Toepassen();
    bool RandBekend() const;

    QWidget* venster_;
    bool midden_ = false;
    std::optional<int> x_, y_;
    // After showing, the placement is kept for a while: the window manager may frame and move the
    // window after it first stood where it was asked.
    QTimer klok_;
    QElapsedTimer sindsTonen_;
    bool bezig_ = false;
};
