// SPDX-License-Identifier: GPL-3.0-or-later
#include "xserver.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace desktop {

namespace {

// Runs a separate X display for desktop tests: Starten launches Xvfb, then openbox on it, and
// returns an empty string on success or an error text. Draai runs a program against that display
// and returns its output, which LeesGeometrie parses into a window's position and frame. The
// process ids and display name are shared state here, so Starten has to succeed before Draai can
// reach the display, and Stoppen ends both processes.
pid_t xvfb = -1;
pid_t openbox = -1;
QString scherm; // ":N"

// Asks politely first: up to 100 checks 20 ms apart, about 2 s, before SIGKILL and a blocking
// wait. Resetting pid to -1 makes a second call do nothing.
void Beeindig(pid_t& pid)
{
    // kill() with 0 or -1 would signal the whole process group or every process we may signal.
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

bool Uitvoerbaar(const char* naam)
{
    const char* pad = std::getenv("PATH");
    const std::string paden = pad ? pad : "/usr/bin:/bin";
    size_t begin = 0;
    while (begin <= paden.size()) {
        const size_t eind = paden.find(':', begin);
        const std::string map = paden.substr(begin, eind == std::string::npos ? std::string::npos : eind - begin);
        // Empty PATH entries are skipped; for "/a::/b" only /a and /b are tried.
        if (!map.empty() && access((map + "/" + naam).c_str(), X_OK) == 0)
            return true;
        if (eind == std::string::npos)
            break;
        begin = eind + 1;
    }
    return false;
}

} // namespace

std::string Starten(int breedte, int hoogte)
{
    for (const char* programma : {"Xvfb", "openbox", "xwininfo", "xprop"})
        if (!Uitvoerbaar(programma))
            return std::string(programma) +
                   " is not installed; install the packages of deps/debian-packages.txt (scripts/setup.sh)";

    int pijp[2];
    if (pipe(pijp) != 0)
        return std::string("pipe: ") + std::strerror(errno);
    xvfb = fork();
    if (xvfb == 0) {
        // The server goes with the test program, however that ends.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        close(pijp[0]);
        // The write end stays open across exec, so Xvfb can be told its number.
        const std::string fd = std::to_string(pijp[1]);
        const std::string maat = std::to_string(breedte) + "x" + std::to_string(hoogte) + "x24";
        const int leeg = open("/dev/null", O_WRONLY);
        dup2(leeg, 1);
        dup2(leeg, 2);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", maat.c_str(), "-nolisten", "tcp", "-noreset",
               static_cast<char*>(nullptr));
        // Leaves without running the parent's exit handlers; the closed pipe then ends the
        // parent's read early.
        _exit(127);
    }
    // While the parent held this end too, a dead Xvfb would never show as end of file.
    close(pijp[1]);
    // Xvfb writes the display number once it accepts clients.
    std::string nummer;
    pollfd p{pijp[0], POLLIN, 0};
    // The 20 s limit applies to each wait for a byte; "7" and a newline give "7".
    while (poll(&p, 1, 20000) > 0) {
        char c;
        if (read(pijp[0], &c, 1) != 1 || c == '\n')
            break;
        nummer += c;
    }
    close(pijp[0]);
    if (nummer.empty()) {
        Beeindig(xvfb);
        return "Xvfb did not start (no display number within 20 s)";
    }
    scherm = QString(":") + QString::fromStdString(nummer);
    // Set before the fork below, because openbox inherits its display from this environment.
    setenv("DISPLAY", scherm.toLocal8Bit().constData(), 1);
    unsetenv("WAYLAND_DISPLAY");

    openbox = fork();
    if (openbox == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        const int leeg = open("/dev/null", O_WRONLY);
        dup2(leeg, 1);
        dup2(leeg, 2);
        execlp("openbox", "openbox", "--sm-disable", static_cast<char*>(nullptr));
        _exit(127);
    }
    // The window manager is ready once it announces itself on the root window.
    for (int i = 0; i < 200; ++i) {
        const QString uit = Draai("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"});
        if (uit.contains("window id"))
            return {};
        QThread::msleep(50);
    }
    Stoppen();
    return "openbox did not announce itself within 10 s";
}

void Stoppen()
{
    // The window manager is a client of the server, so it goes first.
    Beeindig(openbox);
    Beeindig(xvfb);
}

QString Draai(const QString& programma, const QStringList& argumenten)
{
    QProcess proces;
    QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
    omgeving.insert("DISPLAY", scherm);
    proces.setProcessEnvironment(omgeving);
    proces.start(programma, argumenten);
    // Also false when the program cannot be started, so callers see an empty string for that as
    // well as for a timeout.
    if (!proces.waitForFinished(10000)) {
        proces.kill();
        proces.waitForFinished();
        return {};
    }
    return QString::fromLocal8Bit(proces.readAllStandardOutput());
}

XGeometrie LeesGeometrie(unsigned long venster)
{
    XGeometrie g;
    const QString id = "0x" + QString::number(venster, 16);
    const QString info = Draai("xwininfo", {"-id", id});
    // Takes the number after "key:", minus sign included, so "Width: 640" gives 640; a missing key
    // gives 0.
    auto getal = [&info](const char* sleutel) {
        const QRegularExpression r(QString(sleutel) + R"(:\s*(-?\d+))");
        const auto m = r.match(info);
        return m.hasMatch() ? m.captured(1).toInt() : 0;
    };
    g.client = QRect(getal("Absolute upper-left X"), getal("Absolute upper-left Y"), getal("Width"), getal("Height"));
    const QString rand = Draai("xprop", {"-id", id, "_NET_FRAME_EXTENTS"});
    // The order is left, right, top, bottom: "= 1, 2, 20, 5" gives boven 20. Without a match
    // omlijst is not set here.
    const auto m = QRegularExpression(R"(=\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+))").match(rand);
    if (m.hasMatch()) {
        g.links = m.captured(1).toInt();
        g.rechts = m.captured(2).toInt();
        g.boven = m.captured(3).toInt();
        g.onder = m.captured(4).toInt();
        g.omlijst = true;
    }
    return g;
}

} // namespace desktop
