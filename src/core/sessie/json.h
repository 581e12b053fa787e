// SPDX-License-Identifier: GPL-3.0-or-later
// A small, strict JSON reader: a whole text into a tree of values, by the grammar of JSON (RFC 8259)
// and nothing more, for the program's sessions and lesson files. An error says what is wrong and
// where, by line and column. No Qt here.
#pragma once

#include "taal.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// White space as JSON has it.
bool IsWit(char c);

// A value of the tree.
struct JsonWaarde {
    enum class Soort {
        Null,
        Waar,
        Onwaar,
        Getal,
        Tekst,
        Lijst,
        Object
    } soort = Soort::Null;
    std::string tekst;                 // the string, or a number as written
    std::vector<JsonWaarde> lijst;     // the items of a list, or the values of an object's members
    std::vector<std::string> sleutels; // the keys of an object's members, in the order written
    std::size_t plek = 0;              // where the value begins in the text, in bytes
};

// A text that is no JSON, or breaks the rules below: the reason as a sentence in Dutch (what()) and
// marked for translation (Reden()), with its line and column.
class EJsonFout : public std::runtime_error {
public:
    explicit EJsonFout(Zin reden) : std::runtime_error(NederlandseTekst(reden)), reden_(std::move(reden)) {}
    const Zin& Reden() const { return reden_; }

private:
    Zin reden_;
};

// What a reader allows beyond the grammar, and how it says that a text breaks it: each sentence has
// %1 and %2 for the line and column, and %3 for the depth or the key.
struct JsonRegels {
    int maxDiepte = 8; // how deep objects and lists may nest
    const char* context = "";
    const char* teDiep = "";
    const char* dubbeleSleutel = "";
};

// The tree of the text; EJsonFout when it is no JSON or breaks the rules. A byte order mark before
// the text is allowed.
JsonWaarde JsonLezen(std::string_view tekst, const JsonRegels& regels);

// The line and column (in characters, both counted from 1) of a place in a text.
std::pair<std::size_t, std::size_t> RegelEnKolom(std::string_view tekst, std::size_t plek);
