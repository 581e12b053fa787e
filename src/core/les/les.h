// SPDX-License-Identifier: GPL-3.0-or-later
// A lesson: steps that each tell something, set the windows up (the states of a session) and may
// ask a question that the program checks. One lesson per file, JSON, with its texts in Dutch and
// English and its notes for the teacher; read strictly, so that a teacher who makes a mistake
// hears which file and which place. And where a pupil is in the lessons, kept between runs.
// No Qt here.
#pragma once

#include "lesvraag.h"
#include "sessie.h"
#include "taal.h"

#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The form of the lesson files this program reads, and the key of the top object that marks one.
constexpr int LesVersie = 1;
inline constexpr const char* LesSleutel = "zwierlijn-les";
// What a lesson file may hold at most.
constexpr std::size_t LesMaxBytes = std::size_t(1) << 20;
constexpr std::size_t LesMaxStappen = 100;
constexpr std::size_t LesMaxKeuzes = 10;
constexpr std::size_t LesMaxTekst = 20000;

// A text of a lesson in both languages; English may be left out (the Dutch is shown instead).
struct LesTekst {
    std::string nl;
    std::string en;
    // The text in a language: English for "en" and its variants when there is one, else Dutch.
    const std::string& In(const Taal& taal) const;
    bool Leeg() const { return nl.empty(); }
};

enum class VraagSoort {
    Getal,         // type a number
    Keuze,         // choose one of the options
    KaartPunt,     // choose a c on the map whose orbit of 0 has a period
    GrensveldPunt, // click a pixel of Grensveld whose orbit runs off after a number of steps
};

struct LesVraag {
    VraagSoort soort = VraagSoort::Getal;
    LesTekst tekst;
    GetalVraag getal;
    std::string antwoordTekst; // the number as the file writes it, for the teacher
    KeuzeVraag keuze;
    std::vector<LesTekst> keuzes;
    PeriodeVraag periode;
    OntsnapVraag ontsnap;
    // A right answer of a point question, for the teacher and the worksheet with answers: a c
    // (a, b) on the map, or a pixel (column, row) of Grensveld.
    std::optional<std::pair<double, double>> voorbeeld;
    LesTekst hint;   // after a wrong answer
    LesTekst uitleg; // after a right answer
};

struct LesStap {
    LesTekst titel;
    LesTekst tekst;
    std::optional<Sessie> opzet; // the windows' states this step shows
    std::optional<LesVraag> vraag;
    LesTekst notitie; // for the teacher
};

struct Les {
    std::string id; // letters, digits and dashes; the progress is kept by it
    LesTekst titel;
    LesTekst doel; // what the pupils learn, for the teacher
    int minuten = 0;
    std::vector<LesStap> stappen;
};

// A lesson file refused: where (a path such as stappen[2].vraag.antwoord, with the line in the
// file) and why, each in Dutch (what()) and marked for translation.
class ELesFout : public std::runtime_error {
public:
    ELesFout(Zin reden, std::string plaats, std::size_t regel);
    const Zin& Reden() const { return reden_; }
    const std::string& Plaats() const { return plaats_; }
    std::size_t Regel() const { return regel_; } // 0 when the fault is not at one place

private:
    Zin reden_;
    std::string plaats_;
    std::size_t regel_;
};

// The lesson in a file's text, or ELesFout.
Les LesUitTekst(std::string_view tekst);

// ---- Checking an answer ----

// What the pupil gave: the typed text, the chosen option (-1: none), the c chosen on the map, the
// Grensveld picture and the pixel last clicked in it.
struct LesAntwoord {
    std::string getypt;
    int gekozen = -1;
    std::optional<std::pair<double, double>> kaartC;
    const RandBeeld* beeld = nullptr;
    std::optional<std::pair<int32_t, int32_t>> pixel;
};

enum class Oordeel {
    Goed,
    Fout,
    Onbeantwoord, // nothing given yet: the pupil is told what to do
};
Oordeel Beoordeel(const LesVraag& vraag, const LesAntwoord& antwoord);
// What to do first when a question has no answer yet.
Zin WatTeDoen(const LesVraag& vraag);
// What the pupil is told after a judgement: "Goed!" and the explanation, "Nog niet goed." and the
// hint, or what to do first.
std::string UitslagTekst(const LesVraag& vraag, Oordeel oordeel, const Taal& taal);

// ---- Going through the lessons ----

struct LesPlek {
    int les = 0;
    int stap = 0;
    bool operator==(const LesPlek&) const = default;
};
// The step before and after a place: across the lessons' ends, none before the first step of all
// and after the last.
std::optional<LesPlek> VorigeStap(const std::vector<Les>& lessen, LesPlek plek);
std::optional<LesPlek> VolgendeStap(const std::vector<Les>& lessen, LesPlek plek);

// Where a pupil is: per lesson the step last shown and the questions answered right. Kept as a
// short text; a damaged text gives what can be read from it.
class LesVoortgang {
public:
    int Stap(const std::string& id) const;
    // The step last shown of a lesson, within its steps.
    int StapIn(const Les& les) const;
    void ZetStap(const std::string& id, int stap);
    bool Goed(const std::string& id, int stap) const;
    void ZetGoed(const std::string& id, int stap);
    // How many questions of a lesson were answered right.
    int AantalGoed(const std::string& id) const;
    // The lesson last shown, or empty.
    const std::string& Laatste() const { return laatste_; }

    std::string NaarTekst() const;
    static LesVoortgang UitTekst(std::string_view tekst);

private:
    struct PerLes {
        int stap = 0;
        std::set<int> goed;
    };
    std::map<std::string, PerLes> lessen_;
    std::string laatste_;
};
