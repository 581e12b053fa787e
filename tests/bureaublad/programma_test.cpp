// SPDX-License-Identifier: GPL-3.0-or-later
// The map of c on a real desktop: the built program runs on its own Xvfb with openbox as window
// manager (started here on a free display, never on the user's), and gets real clicks and key
// presses through the X server (xdotool). Checked from the screen itself: the window's frame and
// placement, the map as drawn, the cross of a clicked c, focus moving under real Tab and Enter,
// and the boundary picture that "Teken in Grensveld" draws for the clicked c; and the class of the
// program's windows, which its desktop entry names.
#include "kaart.h"
#include "randbeeld.h"
#include "testpaden.h"
#include "xscherm.h"

#include <gtest/gtest.h>

// After gtest: Xlib defines macros (None, Bool, Status) that clash with its names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr int schermBreedte = 1280;
constexpr int schermHoogte = 800;
constexpr int clientHoogte = 654; // the client area of the program's windows, below the menu bar

bool Wacht(const std::function<bool()>& klaar, double seconden = 20)
{
    const auto eind = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconden);
    while (std::chrono::steady_clock::now() < eind) {
        if (klaar())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return klaar();
}

// A started process in a process group of its own.
pid_t Start(const std::vector<std::string>& args, const std::vector<std::string>& omgeving)
{
    const pid_t pid = fork();
    if (pid != 0)
        return pid;
    setpgid(0, 0);
    const int leeg = open("/dev/null", O_RDWR);
    dup2(leeg, 0);
    dup2(leeg, 1);
    dup2(leeg, 2);
    for (int fd = 3; fd < 256; ++fd)
        close(fd);
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    envp.reserve(omgeving.size() + 1);
    for (const auto& e : omgeving)
        envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    execvpe(argv[0], argv.data(), envp.data());
    _exit(127);
}

void Stop(pid_t& pid)
{
    if (pid <= 0)
        return;
    kill(-pid, SIGTERM);
    int status = 0;
    if (!Wacht([&] { return waitpid(pid, &status, WNOHANG) == pid; }, 5)) {
        kill(-pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
    pid = -1;
}

class EchtBureaublad : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(std::system("command -v xdotool >/dev/null"), 0)
            << "xdotool is missing: install the packages of deps/debian-packages.txt (make setup)";
        scherm_ = std::make_unique<xscherm::PriveScherm>(schermBreedte, schermHoogte);
        ASSERT_EQ(scherm_->fout, "");
        display_ = scherm_->scherm;
        dpy_ = XOpenDisplay(display_.c_str());
        ASSERT_NE(dpy_, nullptr);
        if (!MetProgramma())
            return;

        programma_ =
            Start({testpaden::zwierlijn}, Omgeving({"DISPLAY=" + display_, "QT_QPA_PLATFORM=xcb", "LC_ALL=C.UTF-8",
                                                    "QT_ENABLE_HIGHDPI_SCALING=0", "QT_SCALE_FACTOR=1"}));
        opening_ = Venster("Het itereren van de functie f(z)=z^2+c");
        ASSERT_NE(opening_, 0u) << "the program's opening window did not appear";
    }
    void TearDown() override
    {
        Stop(programma_);
        if (dpy_)
            XCloseDisplay(dpy_);
        scherm_.reset();
    }

    // Whether the fixture starts the program itself, without arguments.
    virtual bool MetProgramma() const { return true; }

    // The environment without any display of the user's, plus `extra`.
    static std::vector<std::string> Omgeving(const std::vector<std::string>& extra)
    {
        std::vector<std::string> uit;
        for (char** e = environ; *e; ++e) {
            const std::string s = *e;
            if (s.rfind("DISPLAY=", 0) == 0 || s.rfind("WAYLAND_DISPLAY=", 0) == 0 || s.rfind("QT_", 0) == 0 ||
                s.rfind("LC_ALL=", 0) == 0 || s.rfind("XAUTHORITY=", 0) == 0 || s.rfind("LANGUAGE=", 0) == 0 ||
                s.rfind("XDG_CONFIG_HOME=", 0) == 0)
                continue;
            uit.push_back(s);
        }
        // The program in Dutch, whatever language the user chose: settings of its own, empty.
        static const std::string instellingen = [] {
            char map[] = "/tmp/zwierlijn-instellingen-XXXXXX";
            return std::string(mkdtemp(map) ? map : "/nonexistent");
        }();
        uit.push_back("XDG_CONFIG_HOME=" + instellingen);
        uit.insert(uit.end(), extra.begin(), extra.end());
        return uit;
    }

    // Runs xdotool on our display; its output.
    std::string Xdotool(const std::string& args) const { return scherm_->Draai("xdotool " + args); }

    std::vector<unsigned long> Eigenschap(Window w, Atom naam, Atom soort) const
    {
        Atom werkelijk;
        int formaat;
        unsigned long aantal = 0, rest;
        unsigned char* data = nullptr;
        std::vector<unsigned long> uit;
        if (XGetWindowProperty(dpy_, w, naam, 0, 16, False, soort, &werkelijk, &formaat, &aantal, &rest, &data) ==
                Success &&
            data && formaat == 32) {
            const auto* waarden = reinterpret_cast<const unsigned long*>(data);
            uit.assign(waarden, waarden + aantal);
        }
        if (data)
            XFree(data);
        return uit;
    }

    // The visible window with exactly this title, or 0 when there is none within the time.
    Window Venster(const std::string& titel, double seconden = 20) const
    {
        Window w = 0;
        Wacht([&] { return (w = Zichtbaar(titel)) != 0; }, seconden);
        return w;
    }
    Window Zichtbaar(const std::string& titel) const
    {
        std::string patroon;
        for (char c : titel) {
            if (std::strchr("\\^$.|?*+()[]{}", c))
                patroon += '\\';
            patroon += c;
        }
        const std::string uit = Xdotool("search --onlyvisible --name '^" + patroon + "$'");
        return uit.empty() ? 0 : std::strtoul(uit.c_str(), nullptr, 10);
    }

    // Top-left corner of the client area (below the menu bar) on the screen.
    std::pair<int, int> Client(Window w) const
    {
        XWindowAttributes a;
        XGetWindowAttributes(dpy_, w, &a);
        int x = 0, y = 0;
        Window kind;
        XTranslateCoordinates(dpy_, w, DefaultRootWindow(dpy_), 0, 0, &x, &y, &kind);
        return {x, y + a.height - clientHoogte};
    }

    void KlikOp(int x, int y) const
    {
        Xdotool("mousemove --sync " + std::to_string(x) + " " + std::to_string(y) + " click 1");
    }
    void Toets(const std::string& toets) const { Xdotool("key --clearmodifiers " + toets); }

    // The 601 x 451 pixels of a paint box at (links, boven) on the screen, as 0x00RRGGBB.
    std::vector<uint32_t> Scherm(int links, int boven) const
    {
        XSync(dpy_, False);
        XImage* beeld =
            XGetImage(dpy_, DefaultRootWindow(dpy_), links, boven, RandBreedte, RandHoogte, AllPlanes, ZPixmap);
        std::vector<uint32_t> px;
        if (!beeld)
            return px;
        for (int y = 0; y < RandHoogte; ++y)
            for (int x = 0; x < RandBreedte; ++x)
                px.push_back(static_cast<uint32_t>(XGetPixel(beeld, x, y)) & 0xFFFFFFu);
        XDestroyImage(beeld);
        return px;
    }
    static std::vector<uint32_t> Pixels(const Canvas& c)
    {
        std::vector<uint32_t> px;
        px.reserve(static_cast<size_t>(c.Breedte()) * c.Hoogte());
        for (int i = 0; i < c.Breedte() * c.Hoogte(); ++i)
            px.push_back(c.Data()[i] & 0xFFFFFFu);
        return px;
    }
    // Waits until the screen shows exactly `verwacht` at (links, boven).
    bool ToontOpScherm(int links, int boven, const std::vector<uint32_t>& verwacht, std::string& verschil) const
    {
        std::vector<uint32_t> gezien;
        const bool gelijk = Wacht([&] { return (gezien = Scherm(links, boven)) == verwacht; });
        if (!gelijk && gezien.size() == verwacht.size())
            for (size_t i = 0; i < gezien.size(); ++i)
                if (gezien[i] != verwacht[i]) {
                    verschil = "first difference at pixel (" + std::to_string(i % RandBreedte) + ", " +
                               std::to_string(i / RandBreedte) + ")";
                    break;
                }
        return gelijk;
    }

    // The class of a window (the second string of its WM_CLASS), empty when it has none.
    std::string Klasse(Window w) const
    {
        XClassHint hint{};
        if (!XGetClassHint(dpy_, w, &hint))
            return {};
        const std::string klasse = hint.res_class ? hint.res_class : "";
        if (hint.res_name)
            XFree(hint.res_name);
        if (hint.res_class)
            XFree(hint.res_class);
        return klasse;
    }

    std::unique_ptr<xscherm::PriveScherm> scherm_;
    std::string display_;
    Display* dpy_ = nullptr;
    pid_t programma_ = -1;
    Window opening_ = 0;
};

} // namespace

TEST_F(EchtBureaublad, TheMapByRealClicksAndKeysHandsTheClickedCToGrensveld)
{
    // A real click on "Kaart van c" in the fourth row of the opening window.
    const auto [ox, oy] = Client(opening_);
    KlikOp(ox + 740 + 85, oy + 600 + 12);
    const Window kaart = Venster("Kaart van c");
    ASSERT_NE(kaart, 0u) << "the map's window did not appear";
    EXPECT_NE(Zichtbaar("Het itereren van de functie f(z)=z^2+c"), 0u) << "the opening window stays";

    // A fixed frame, placed in the middle of the screen.
    XSizeHints hints;
    long geleverd = 0;
    ASSERT_TRUE(XGetWMNormalHints(dpy_, kaart, &hints, &geleverd));
    EXPECT_TRUE((hints.flags & PMinSize) && (hints.flags & PMaxSize));
    EXPECT_EQ(hints.min_width, hints.max_width);
    EXPECT_EQ(hints.min_height, hints.max_height);
    const auto rand = Eigenschap(kaart, XInternAtom(dpy_, "_NET_FRAME_EXTENTS", False), XA_CARDINAL);
    ASSERT_EQ(rand.size(), 4u);
    XWindowAttributes a;
    XGetWindowAttributes(dpy_, kaart, &a);
    int x = 0, y = 0;
    Window kind;
    XTranslateCoordinates(dpy_, kaart, DefaultRootWindow(dpy_), 0, 0, &x, &y, &kind);
    const int buitenB = a.width + int(rand[0] + rand[1]);
    const int buitenH = a.height + int(rand[2] + rand[3]);
    // Centred in whole pixels.
    const int links = (schermBreedte - buitenB) / 2;
    const int boven = (schermHoogte - buitenH) / 2;
    EXPECT_NEAR(x - int(rand[0]), links, 1);
    // Vertically the toolkit centres the window before the window manager has told it the height
    // of the title bar, so the frame may stand up to that height too high.
    EXPECT_NEAR(y - int(rand[2]), boven, int(rand[2] + rand[3]));

    // The map as drawn: the initial view with the marks, on the screen pixel for pixel.
    const auto [kx, ky] = Client(kaart);
    const int px = kx + 10, py = ky + 6;
    KaartToestand model;
    Canvas c(RandBreedte, RandHoogte);
    TekenVersiering(c, RandBeeld());
    model.Berekenen(c);
    model.Samenstellen(c, true);
    std::string verschil;
    EXPECT_TRUE(ToontOpScherm(px, py, Pixels(c), verschil)) << "map: " << verschil;

    // A real click on pixel (394, 150) chooses its c: the cross is drawn there.
    KlikOp(px + 394, py + 150);
    ASSERT_TRUE(model.Kies(394, 150));
    model.Samenstellen(c, true);
    EXPECT_TRUE(ToontOpScherm(px, py, Pixels(c), verschil)) << "cross: " << verschil;

    // The click gave the map the focus: Tab goes on to "Teken in Grensveld", Enter presses it.
    Toets("Tab");
    Toets("Return");
    const Window grensveld = Venster("Grensveld");
    ASSERT_NE(grensveld, 0u) << "Enter on the focused button did not open Grensveld";
    EXPECT_TRUE(Wacht([&] { return Zichtbaar("Kaart van c") == 0; }, 5)) << "the map's window stays visible";

    // Its picture is the first picture of the clicked c, as the fields hold it.
    ZetDecimaalTeken('.');
    const double ca = NaarDouble(TekstNaarGetal(GetalTekst(model.A())));
    const double cb = NaarDouble(TekstNaarGetal(GetalTekst(model.B())));
    RandBeeld v;
    Canvas g(RandBreedte, RandHoogte);
    TekenVersiering(g, v);
    EersteBeeldTekenen(g, v, ca, cb);
    const auto [gx, gy] = Client(grensveld);
    EXPECT_TRUE(ToontOpScherm(gx + 10, gy + 6, Pixels(g), verschil)) << "Grensveld: " << verschil;
}

// Docks group windows under a desktop entry by its StartupWMClass: the class of every window of the
// program, however its executable is called and whatever instance name it is given.
TEST_F(EchtBureaublad, TheWindowsHaveTheClassTheDesktopEntryNames)
{
    std::string klasse;
    {
        std::ifstream entry(std::string(testpaden::bronmap) + "/packaging/nl.zwierlijn.zwierlijn.desktop");
        for (std::string r; std::getline(entry, r);)
            if (r.rfind("StartupWMClass=", 0) == 0)
                klasse = r.substr(15);
    }
    ASSERT_NE(klasse, "") << "the desktop entry has no StartupWMClass";
    EXPECT_EQ(Klasse(opening_), klasse) << "the program as built";

    // The same program through a link of another name, once as it is and once with Qt's -name.
    char sjabloon[] = "/tmp/zwierlijn-x11-XXXXXX";
    ASSERT_NE(mkdtemp(sjabloon), nullptr);
    const std::string map = sjabloon;
    const std::string link = map + "/ander-programma";
    ASSERT_EQ(symlink(testpaden::zwierlijn, link.c_str()), 0) << std::strerror(errno);
    for (const std::vector<std::string>& argumenten :
         {std::vector<std::string>{link}, std::vector<std::string>{link, "-name", "andere-instantie"}}) {
        pid_t ander = Start(argumenten, Omgeving({"DISPLAY=" + display_, "QT_QPA_PLATFORM=xcb", "LC_ALL=C.UTF-8"}));
        Window w = 0;
        Wacht([&] {
            const std::string uit = Xdotool("search --all --onlyvisible --pid " + std::to_string(ander) +
                                            " --name '^Het itereren van de functie f'");
            return (w = std::strtoul(uit.c_str(), nullptr, 10)) != 0;
        });
        EXPECT_NE(w, 0u) << "the linked program's opening window did not appear";
        if (w) {
            EXPECT_EQ(Klasse(w), klasse) << argumenten.back();
        }
        Stop(ander);
    }
    unlink(link.c_str());
    rmdir(map.c_str());
}

namespace {

// A session file opened as a user opens one: on the command line, and by a file manager's double
// click (gio open, through the desktop entry and the shared MIME database of the package's files).
class SessieBureaublad : public EchtBureaublad {
protected:
    bool MetProgramma() const override { return false; }

    void SetUp() override
    {
        EchtBureaublad::SetUp();
        char sjabloon[] = "/tmp/zwierlijn-sessie-XXXXXX";
        ASSERT_NE(mkdtemp(sjabloon), nullptr);
        map_ = sjabloon;
        sessie_ = map_ + "/klas 3b.zwierlijn";
        std::ofstream(sessie_) << "{\n  \"zwierlijn-sessie\": 1,\n  \"vensters\": [\n"
                                  "    {\"venster\": \"Opening\", \"links\": 20, \"boven\": 20},\n"
                                  "    {\"venster\": \"Grensveld\", \"links\": 300, \"boven\": 90}\n  ],\n"
                                  "  \"grensveld\": {\"a\": -0.7269, \"b\": 0.1889, \"getekend\": true,\n"
                                  "                \"zoompad\": [[450, 100]], \"klikToontBaan\": false}\n}\n";
    }
    void TearDown() override
    {
        // A program that gio started is no child of ours.
        std::system(("pkill -f -- '" + sessie_ + "' 2>/dev/null").c_str());
        EchtBureaublad::TearDown();
        std::system(("rm -rf '" + map_ + "'").c_str());
    }

    // Grensveld as the session asks: its frame where the file says, its zoomed picture on the
    // screen pixel for pixel.
    void GrensveldZoalsDeSessie()
    {
        const Window grensveld = Venster("Grensveld", 30);
        ASSERT_NE(grensveld, 0u) << "the session's window did not appear";
        const auto rand = Eigenschap(grensveld, XInternAtom(dpy_, "_NET_FRAME_EXTENTS", False), XA_CARDINAL);
        ASSERT_EQ(rand.size(), 4u);
        int x = 0, y = 0;
        Window kind;
        EXPECT_TRUE(Wacht([&] {
            XTranslateCoordinates(dpy_, grensveld, DefaultRootWindow(dpy_), 0, 0, &x, &y, &kind);
            return x - int(rand[0]) == 300 && y - int(rand[2]) == 90;
        })) << "frame at "
            << x - int(rand[0]) << ", " << y - int(rand[2]);

        RandBeeld beeld;
        ASSERT_TRUE(beeld.InZoomen(450, 100));
        Canvas c(RandBreedte, RandHoogte);
        TekenKader(c);
        ZoomBeeldTekenen(c, beeld, -0.7269, 0.1889);
        const auto [gx, gy] = Client(grensveld);
        std::string verschil;
        EXPECT_TRUE(ToontOpScherm(gx + 10, gy + 6, Pixels(c), verschil)) << "Grensveld: " << verschil;
    }

    std::string map_;
    std::string sessie_;
};

} // namespace

TEST_F(SessieBureaublad, TheCommandLineOpensTheSession)
{
    programma_ =
        Start({testpaden::zwierlijn, sessie_}, Omgeving({"DISPLAY=" + display_, "QT_QPA_PLATFORM=xcb", "LC_ALL=C.UTF-8",
                                                         "QT_ENABLE_HIGHDPI_SCALING=0", "QT_SCALE_FACTOR=1"}));
    ASSERT_NE(Venster("Het itereren van de functie f(z)=z^2+c"), 0u);
    GrensveldZoalsDeSessie();
}

TEST_F(SessieBureaublad, ADoubleClickOpensTheSessionThroughTheDesktopEntry)
{
    // The package's desktop entry and file type, as installed, in a data folder of the test's own;
    // the entry starts the program just built.
    const std::string data = map_ + "/data";
    ASSERT_EQ(std::system(("mkdir -p '" + data + "/applications' '" + data + "/mime/packages'").c_str()), 0);
    ASSERT_EQ(std::system(("cp '" + std::string(testpaden::bronmap) + "/packaging/nl.zwierlijn.zwierlijn.xml' '" +
                           data + "/mime/packages/'")
                              .c_str()),
              0);
    std::ifstream bron(std::string(testpaden::bronmap) + "/packaging/nl.zwierlijn.zwierlijn.desktop");
    std::ofstream doel(data + "/applications/nl.zwierlijn.zwierlijn.desktop");
    for (std::string regel; std::getline(bron, regel);)
        doel << (regel.rfind("Exec=zwierlijn", 0) == 0
                     ? "Exec=" + std::string(testpaden::zwierlijn) + regel.substr(std::strlen("Exec=zwierlijn"))
                     : regel)
             << "\n";
    doel.close();
    // As the package's triggers do on installing: the file type, and which programs open it.
    ASSERT_EQ(std::system(("update-mime-database '" + data + "/mime' 2>/dev/null").c_str()), 0);
    ASSERT_EQ(std::system(("update-desktop-database '" + data + "/applications'").c_str()), 0);

    const std::string omgeving = "env -u WAYLAND_DISPLAY -u DBUS_SESSION_BUS_ADDRESS XDG_DATA_HOME='" + data +
                                 "' XDG_DATA_DIRS=/usr/share QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 "
                                 "QT_ENABLE_HIGHDPI_SCALING=0 QT_SCALE_FACTOR=1 XDG_CONFIG_HOME='" +
                                 map_ + "/config' ";
    // The file manager sees a session of Zwierlijn.
    EXPECT_NE(scherm_->Draai(omgeving + "gio info -a standard::content-type '" + sessie_ + "'")
                  .find("application/x-zwierlijn-sessie"),
              std::string::npos);
    scherm_->Draai(omgeving + "gio open '" + sessie_ + "' >/dev/null");
    ASSERT_NE(Venster("Het itereren van de functie f(z)=z^2+c", 30), 0u) << "gio open did not start the program";
    GrensveldZoalsDeSessie();
}
