// SPDX-License-Identifier: GPL-3.0-or-later
#include "xserver.h"

#include "xscherm.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>

#include <memory>

namespace desktop {

namespace {

// Owns the running servers; null before Starten, after a failed start and after Stoppen.
std::unique_ptr<xscherm::PriveScherm> prive;
QString scherm; // ":N"

} // namespace

std::string Starten(int breedte, int hoogte)
{
    prive = std::make_unique<xscherm::PriveScherm>(breedte, hoogte);
    if (!prive->fout.empty()) {
        // Copied first, since the reset destroys the object that holds the message.
        std::string fout = prive->fout;
        prive.reset();
        return fout;
    }
    prive->MaakStandaard();
    scherm = QString::fromStdString(prive->scherm);
    return {};
}

// Harmless without a running server. DISPLAY and `scherm` keep their last value.
void Stoppen()
{
    prive.reset();
}

QString Draai(const QString& programma, const QStringList& argumenten)
{
    QProcess proces;
    QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
    omgeving.insert("DISPLAY", scherm);
    proces.setProcessEnvironment(omgeving);
    proces.start(programma, argumenten);
    // Also false when the program could not start, so the caller gets an empty text for that as
    // for a timeout.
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
    auto getal = [&info](const char* sleutel) {
        // "Width: 800" gives 800. The sign is for windows left of or above the screen; a missing
        // key gives 0, so an unknown window yields an empty rectangle.
        const QRegularExpression r(QString(sleutel) + R"(:\s*(-?\d+))");
        const auto m = r.match(info);
        return m.hasMatch() ? m.captured(1).toInt() : 0;
    };
    g.client = QRect(getal("Absolute upper-left X"), getal("Absolute upper-left Y"), getal("Width"), getal("Height"));
    const QString rand = Draai("xprop", {"-id", id, "_NET_FRAME_EXTENTS"});
    // The property's order is left, right, top, bottom: "= 1, 1, 20, 5" gives `boven` 20 and
    // `onder` 5. Without a match the margins stay 0 and Buiten() equals `client`.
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
