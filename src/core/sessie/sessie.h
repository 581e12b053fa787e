// SPDX-License-Identifier: GPL-3.0-or-later
// A session: the state a user made in the windows (which windows are open and where, the values
// typed and chosen, the pixels pressed), not the pixels drawn, so that the program can save it and
// open it again exactly. Written as readable JSON and read back by a small, strict JSON reader of
// its own; anything that is not a session of this program, or asks what the windows would not
// accept, is refused with ESessieFout and a reason. No Qt here.
#pragma once

#include "taal.h"

#include "baan.h"
#include "kaart.h"
#include "rand.h"

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The form of the file this program writes, and the newest it reads.
constexpr int SessieVersie = 1;
// The key of the top object that marks a session; its value is the version.
inline constexpr const char* SessieSleutel = "zwierlijn-sessie";

// What a session may hold at most.
constexpr std::size_t SessieMaxBytes = std::size_t(1) << 20;
constexpr std::size_t SessieMaxVensters = 20;
constexpr std::size_t SessieMaxZoomDrukken = 200;
constexpr int SessieMaxStappen = 50;
// A window's position on the screen: left and top within this bound either way.
constexpr int SessieMaxPositie = 1000000;
// The start point of the orbit window lies in [-2, 2].
constexpr double SessieBeginGrens = 2;
// A chosen c of the map, and the centre of its view, lie within this bound either way: no pixel of
// any view that zooming reaches lies farther out.
constexpr double SessieKaartGrens = 3;
// How deep the JSON of a session may nest (it needs 4).
constexpr int SessieMaxDiepte = 8;

// The windows a session can open, by their names in the file.
enum class SessieVenster {
    Opening,
    Zwierlijn,
    Grensveld,
    Kaart,
    Toelichting,
    Help,
    About
};
inline constexpr std::array<const char*, 7> SessieVensterNamen = {"Opening",     "Zwierlijn", "Grensveld", "Kaart",
                                                                  "Toelichting", "Help",      "About"};

// An open window and the top-left corner of its frame on the screen.
struct VensterPlek {
    SessieVenster venster = SessieVenster::Opening;
    int links = 0;
    int boven = 0;
    bool operator==(const VensterPlek&) const = default;
};

struct Sessie {
    int versie = SessieVersie;
    std::vector<VensterPlek> vensters; // each window at most once
    std::optional<ZwierlijnStand> zwierlijn;
    std::optional<GrensveldStand> grensveld;
    std::optional<KaartStand> kaart;
    bool operator==(const Sessie&) const = default;
};

// A session refused: the reason as a sentence in Dutch (what()) and marked for translation
// (Reden(), context "Sessie"), saying what is wrong and where (a line and column of the text, or
// the path of the value such as grensveld.zoompad[3]). The caller adds the file's name.
class ESessieFout : public std::runtime_error {
public:
    explicit ESessieFout(Zin reden) : std::runtime_error(NederlandseTekst(reden)), reden_(std::move(reden)) {}
    const Zin& Reden() const { return reden_; }

private:
    Zin reden_;
};

// The session as JSON: 2-space indent, keys in a fixed order, each number as the shortest text
// that reads back as exactly that double, with a decimal point. A session that the reader would
// refuse (a value out of range, a number that is not finite) raises ESessieFout instead.
std::string SessieNaarTekst(const Sessie& sessie);
// The session in a text, or ESessieFout with the reason it is refused.
Sessie SessieUitTekst(std::string_view tekst);
// Raises ESessieFout when the session holds what the windows would not accept: a value outside
// their ranges, a zoom beyond the precision of the numbers, more steps than the orbit window can
// draw (its orbit leaves the largest plot, or ends in an arithmetic error, before them).
void SessieControleren(const Sessie& sessie);

struct JsonWaarde;
// The states of the windows in a JSON object of its own, as a session that names no window: the
// members "zwierlijn", "grensveld" and "kaart" of a session, each optional; `pad` names the object in
// a refusal. For a file of another kind that sets the windows up (a lesson).
Sessie SessieStandenUitJson(const JsonWaarde& w, const std::string& pad);

// The session as one short line, for a chat, a school's learning environment or a link: the marker
// "zwierlijn:" and the session's JSON without white space in base64url (RFC 4648, no padding).
inline constexpr std::string_view SessieRegelBegin = "zwierlijn:";
std::string SessieNaarRegel(const Sessie& sessie);
// The session in such a line, white space around it and within it (a line broken by a chat)
// ignored; ESessieFout when it is no such line or its session is refused.
Sessie SessieUitRegel(std::string_view regel);
// Whether a text looks like such a line (its marker, after white space).
bool IsSessieRegel(std::string_view tekst);

// The session that a PNG picture saved by this program carries, from its text fields (`veld` gives
// the text of a field by its keyword, empty when there is none): the field "Sessie" where there is
// one. A picture saved before pictures carried their session gives the state of its own window
// from the fields it did carry, without any window's place: Grensveld's c and zoom path (from
// "Opdracht"), Zwierlijn's c, start point and steps. ESessieFout when the picture says none of
// these.
Sessie SessieUitVelden(const std::function<std::string(const std::string&)>& veld);
// The keyword of the PNG text field that carries the session.
inline constexpr const char* SessieVeld = "Sessie";
