// SPDX-License-Identifier: GPL-3.0-or-later
#include "xscherm.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace xscherm {

namespace {

// Walks the colon-separated directories of PATH, as execlp will later, and stops at the first that
// holds an executable `naam`. Empty entries are skipped.
bool Uitvoerbaar(const std::string& naam)
{
    const char* pad = std::getenv("PATH");
    const std::string paden = pad ? pad : "/usr/bin:/bin";
    size_t begin = 0;
    while (begin <= paden.size()) {
        const size_t eind = paden.find(':', begin);
        const std::string map = paden.substr(begin, eind == std::string::npos ? std::string::npos : eind - begin);
        if (!map.empty() && access((map + "/" + naam).c_str(), X_OK) == 0)
            return true;
        // Must come before the step below: npos + 1 wraps to 0 and the search would start over
        // without end.
        if (eind == std::string::npos)
            break;
        begin = eind + 1;
    }
    return false;
}

// Asks with SIGTERM, polls for 100 x 20 ms, about 2 s, then forces with SIGKILL. Each path reaps
// the child and sets `pid` to -1, so a second call does nothing.
void Beeindig(pid_t& pid)
{
    // kill() with 0 or -1 would signal a whole group of processes, and -1 is also what a failed
    // fork leaves here.
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    for (int i = 0; i < 100; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            pid = -1;
            return;
        }
        usleep(20000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    pid = -1;
}

// In the child: output to /dev/null, no descriptors of the test but `houdOpen`, and the child
// goes with the test program however that ends.
void Kind(int houdOpen)
{
    // The setting survives exec. The kernel sends the signal when the thread that forked ends, so
    // that thread has to outlive the servers.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    const int leeg = open("/dev/null", O_RDWR);
    dup2(leeg, 0);
    dup2(leeg, 1);
    dup2(leeg, 2);
    // This also closes `leeg` itself when it is 3 or higher; its duplicates on 0 to 2 stay.
    for (int fd = 3; fd < 256; ++fd)
        if (fd != houdOpen)
            close(fd);
}

} // namespace

PriveScherm::PriveScherm(int breedte, int hoogte)
{
    // Checked up front, because a failed execlp shows only as exit code 127 in a silenced child.
    for (const char* programma : {"Xvfb", "openbox", "xprop"})
        if (!Uitvoerbaar(programma)) {
            fout = std::string(programma) +
                   " is not installed; install the packages of deps/debian-packages.txt (scripts/setup.sh)";
            return;
        }

    int pijp[2];
    if (pipe(pijp) != 0) {
        fout = std::string("pipe: ") + std::strerror(errno);
        return;
    }
    xvfb_ = fork();
    if (xvfb_ == 0) {
        Kind(pijp[1]);
        const std::string fd = std::to_string(pijp[1]);
        const std::string maat = std::to_string(breedte) + "x" + std::to_string(hoogte) + "x24";
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", maat.c_str(), "-nolisten", "tcp", "-noreset",
               static_cast<char*>(nullptr));
        _exit(127);
    }
    // With the parent's write end closed, an Xvfb that dies gives end of file at once instead of a
    // wait for the timeout.
    close(pijp[1]);
    // Xvfb writes the display number once it accepts clients.
    std::string nummer;
    pollfd p{pijp[0], POLLIN, 0};
    char c;
    // The 20 s count anew for each character. "99" and a newline give `nummer` "99" and `scherm`
    // ":99".
    while (poll(&p, 1, 20000) > 0 && read(pijp[0], &c, 1) == 1 && c != '\n')
        nummer += c;
    close(pijp[0]);
    if (nummer.empty()) {
        Beeindig(xvfb_);
        fout = "Xvfb did not start (no display number within 20 s)";
        return;
    }
    scherm = ":" + nummer;

    openbox_ = fork();
    if (openbox_ == 0) {
        // No descriptor equals -1, so none above 2 is spared.
        Kind(-1);
        setenv("DISPLAY", scherm.c_str(), 1);
        execlp("openbox", "openbox", "--sm-disable", static_cast<char*>(nullptr));
        _exit(127);
    }
    // The window manager is ready once it announces itself on the root window and has published its
    // list of managed windows (openbox does that later in its start-up than the announcement).
    for (int i = 0; i < 200; ++i) {
        const std::string wortel = Draai("xprop -root _NET_SUPPORTING_WM_CHECK _NET_CLIENT_LIST");
        // xprop prints the type in parentheses only for a property that exists, so a "not found"
        // line does not match.
        if (wortel.find("_NET_SUPPORTING_WM_CHECK(WINDOW): window id") != std::string::npos &&
            wortel.find("_NET_CLIENT_LIST(WINDOW)") != std::string::npos)
            return;
        usleep(50000);
    }
    Beeindig(openbox_);
    Beeindig(xvfb_);
    fout = "openbox did not announce itself within 10 s";
}

PriveScherm::~PriveScherm()
{
    // The window manager goes first, while its display still exists. After a failed constructor
    // both pids are -1 and nothing happens.
    Beeindig(openbox_);
    Beeindig(xvfb_);
}

std::string PriveScherm::Draai(const std::string& opdracht) const
{
    std::string uit;
    if (FILE* proces = popen(("DISPLAY=" + scherm + " " + opdracht + " 2>/dev/null").c_str(), "r")) {
        char regel[256];
        // A line longer than 255 characters arrives in pieces, which the appending joins again.
        while (fgets(regel, sizeof regel, proces))
            uit += regel;
        pclose(proces);
    }
    return uit;
}

void PriveScherm::MaakStandaard() const
{
    setenv("DISPLAY", scherm.c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
}

} // namespace xscherm
