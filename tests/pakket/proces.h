// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers of the packaging tests: a temporary folder, files in it, and a shell command run with its
// output and exit code caught.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

struct Uitkomst {
    int code = -1; // the exit code, or -1 when the command did not end normally
    std::string uit, fout;
};

inline std::string LeesBestand(const std::string& pad)
{
    std::ifstream f(pad, std::ios::binary);
    std::ostringstream inhoud;
    inhoud << f.rdbuf();
    return inhoud.str();
}

// The pieces joined by appending them one by one (GCC 12 warns falsely, -Wrestrict, about a
// literal added to a temporary string).
template <typename... Stukken>
std::string Samen(const Stukken&... stukken)
{
    std::string s;
    ((s += stukken), ...);
    return s;
}

// Quoted for sh, whatever it holds.
inline std::string Aanhalen(const std::string& tekst)
{
    std::string q = "'";
    for (char c : tekst)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// A folder under /tmp, removed with everything in it when the object goes.
class TijdelijkeMap {
public:
    TijdelijkeMap()
    {
        char sjabloon[] = "/tmp/zwierlijn-pakket-XXXXXX";
        if (mkdtemp(sjabloon))
            pad_ = sjabloon;
    }
    ~TijdelijkeMap()
    {
        if (!pad_.empty())
            std::system((Samen("rm -rf ", Aanhalen(pad_))).c_str());
    }
    TijdelijkeMap(const TijdelijkeMap&) = delete;
    TijdelijkeMap& operator=(const TijdelijkeMap&) = delete;

    const std::string& Pad() const { return pad_; }
    std::string Pad(const std::string& naam) const { return pad_ + "/" + naam; }

    // Writes a file below the folder, making its folders.
    void Schrijf(const std::string& naam, const std::string& inhoud, mode_t modus = 0644) const
    {
        const std::string pad = Pad(naam);
        std::system((Samen("mkdir -p ", Aanhalen(pad.substr(0, pad.rfind('/'))))).c_str());
        std::ofstream(pad, std::ios::binary) << inhoud;
        chmod(pad.c_str(), modus);
    }

private:
    std::string pad_;
};

// Runs `opdracht` with sh, its standard output and error caught in files of `map`.
inline Uitkomst Voer(const std::string& opdracht, const TijdelijkeMap& map)
{
    const std::string uit = map.Pad(".uit"), fout = map.Pad(".fout");
    const int status =
        std::system(("(" + opdracht + Samen(") >", Aanhalen(uit)) + Samen(" 2>", Aanhalen(fout))).c_str());
    Uitkomst u;
    u.code = status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    u.uit = LeesBestand(uit);
    u.fout = LeesBestand(fout);
    std::remove(uit.c_str());
    std::remove(fout.c_str());
    return u;
}
