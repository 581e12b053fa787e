// SPDX-License-Identifier: GPL-3.0-or-later
// The private X server of the desktop tests (xscherm.h), as they use it: DISPLAY is set to it
// before Qt starts, whatever it was, and X client programs report on its windows.
#pragma once

#include <QRect>
#include <QString>
#include <QStringList>

#include <string>

namespace desktop {

// Starts Xvfb (screen `breedte` x `hoogte`) and openbox, and points DISPLAY at them. Returns an
// empty text on success, else what went wrong and what to do.
std::string Starten(int breedte, int hoogte);
// Ends openbox and Xvfb.
void Stoppen();

// Runs an X client program (xwininfo, xprop, xdotool) on the private display; its output.
QString Draai(const QString& programma, const QStringList& argumenten);

// What the X server says about a top-level window (by the id of its client window): the client
// area on the screen and the frame the window manager put around it (_NET_FRAME_EXTENTS; empty
// while the window manager has not framed it).
struct XGeometrie {
    QRect client;
    int links = 0, rechts = 0, boven = 0, onder = 0;
    bool omlijst = false; // the window manager reported its frame
    QRect Buiten() const { return client.adjusted(-links, -boven, rechts, onder); }
};
XGeometrie LeesGeometrie(unsigned long venster);

} // namespace desktop
