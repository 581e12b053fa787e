// SPDX-License-Identifier: GPL-3.0-or-later
// What a drawing says about itself when it leaves the program: the title, the description and the
// other text fields of a saved PNG file, the suggested file name and the line printed under the
// picture. The boundary window and the renderer grensveld build them from the same view, so a
// picture from either says the same thing. No Qt here.
//
// Numbers are written as the program shows them (general number text, at most 15 significant
// digits) but always with a decimal point, whatever the user's decimal separator: the file's texts
// are read by other programs and by grensveld. Every text is plain ASCII.
//
// The words are in the language of the translation the program has set (taal.h), Dutch without
// one: the title, the description, the caption, the suggested file name and the values of the
// program's own fields; the fields' keywords ("Title", "Venster", ...) are always the same. Each
// sentence is translated whole, its values put in its places.
#pragma once

#include "randbeeld.h"

#include <ctime>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class Baan;
class KaartToestand;

// One text field of a PNG file: a keyword (1 to 79 characters, no leading, trailing or double
// blanks) and its text (lines separated by "\n").
struct TekstVeld {
    std::string sleutel;
    std::string waarde;
    bool operator==(const TekstVeld&) const = default;
};

struct Beschrijving {
    std::string titel;        // the field "Title"
    std::string omschrijving; // the field "Description"
    std::string onderschrift; // the one line printed under the picture
    std::string bestandsnaam; // the suggested file name, ".png" included
    // Every text field in order: "Title", "Description", "Software", "Creation Time", then the
    // program's own ("Venster", ...).
    std::vector<TekstVeld> velden;

    // The text of a field; empty when there is none.
    std::string Veld(const std::string& sleutel) const;
};

// The program and its version, for the field "Software".
std::string SoftwareNaam();

// A moment as the field "Creation Time" gives it: the date format of RFC 1123, in UTC
// ("Tue, 15 Dec 2026 08:40:56 +0000").
std::string MaakTijdTekst(std::time_t moment);

// A number in general number text with a decimal point ("-0.122561", "1.5E-20").
std::string GetalMetPunt(Extended waarde);
// c = a + bi as "-0.122561 + 0.744862i" (a negative b as "- 0.5i").
std::string CTekst(double a, double b);
// A number that reads back (with the program's own reading) as exactly the same double: the
// general number text when it does, otherwise 17 significant digits. With a decimal point.
std::string ExacteGetalTekst(double waarde);

// A file name with the characters that file systems dislike replaced by "_" (slashes, control
// characters, \ : * ? " < > |), without leading or trailing blanks and dots, and not longer than
// 200 bytes; "tekening" when nothing is left.
std::string VeiligeBestandsnaam(const std::string& naam);

// The boundary window's surface as the view says it is: the picture and its c, the zoom path, the
// five texts of the zoom panel and the command that makes the same picture with grensveld.
Beschrijving BeschrijfRand(const RandBeeld& beeld, const std::string& maakTijd);

// The map of c as the renderer draws it: the view after the pressed pixels (each chosen as c and
// zoomed in on), its zoom texts and the command that makes the same map again; with `baan`, the
// orbit of 0 for that c = a + bi drawn over it.
Beschrijving BeschrijfKaart(const Vlakzicht& beeld, const std::vector<ZoomDruk>& pad, const std::string& maakTijd,
                            const std::optional<std::pair<double, double>>& baan = std::nullopt);
// The orbit window's surface: c, the start point, the number of steps and the stored points.
Beschrijving BeschrijfBaan(const Baan& baan, const std::string& maakTijd);

// What a drawing surface shows now, as a screen reader reads it to the user of the window: short
// texts in the program's number texts with the user's decimal separator, like the window's own
// labels (not the file texts above; these may hold letters beyond ASCII), and in the language of
// the translation set, like them. (kolom, rij) is the
// pixel of the keyboard's cross, the point a press there takes.
//
// A number of times: "één keer", "twee keer" ... "twaalf keer", then "13 keer" in integer text (in
// English "once", "twice", "three times" ... "twelve times", "13 times").
std::string KeerTekst(int32_t aantal);
// c = a + bi as "c = -0,7269 + 0,1889i" (a negative b as "- 0,1889i"), in general number text.
std::string CSchermTekst(double a, double b);
// The boundary window: "nog geen beeld: ..." or "c = ..., twee keer ingezoomd, centrum (x, y)",
// then where the cross points: ", kruis op (x, y)".
std::string OmschrijfRand(const RandBeeld& beeld, int32_t kolom, int32_t rij);
// The orbit window: "nog geen baan, schaal 2" or "baan met 5 punten, laatste punt (x, y), schaal
// 10", whether the orbit can go on, and where the cross points; with the orbits with fewer digits
// drawn, then the sentences of their labels (MinderCijfersTekst), without the last full stop.
std::string OmschrijfBaan(const Baan& baan, int32_t kolom, int32_t rij);
// What the labels of the orbits with fewer digits say, double first, in one line.
std::string MinderCijfersTekst(const Baan& baan);
// The map of c: "nog geen c gekozen" or "gekozen c = ...", and how far it is zoomed in.
std::string OmschrijfKaart(const KaartToestand& kaart);
