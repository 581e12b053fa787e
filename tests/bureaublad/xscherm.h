// SPDX-License-Identifier: GPL-3.0-or-later
// A private X server with a real window manager for the tests that need a real desktop: Xvfb on
// the first free display (Xvfb finds it itself, -displayfd) and openbox on it. Nothing here touches
// a display the user has: the test points its programs at `scherm`.
#pragma once

#include <string>
#include <sys/types.h>

namespace xscherm {

class PriveScherm {
public:
    // Starts Xvfb with one screen of breedte x hoogte pixels, then openbox, and waits until the
    // window manager has announced itself on the root window. On failure `fout` says what went
    // wrong and what to do, and nothing is left running.
    PriveScherm(int breedte, int hoogte);
    // Ends openbox and Xvfb.
    ~PriveScherm();
    PriveScherm(const PriveScherm&) = delete;
    PriveScherm& operator=(const PriveScherm&) = delete;

    // Makes this display the one of this process (DISPLAY, and no Wayland display), for the
    // toolkit and the X client programs the test starts.
    void MaakStandaard() const;

    // Runs a shell command with this display (DISPLAY set, its errors dropped); its output.
    std::string Draai(const std::string& opdracht) const;

    std::string fout;   // empty when both run
    std::string scherm; // ":N"

private:
    pid_t xvfb_ = -1;
    pid_t openbox_ = -1;
};

} // namespace xscherm
