// SPDX-License-Identifier: GPL-3.0-or-later
// The fixed texts and pictures of the opening, help, explanation and About windows, read from the
// source tree as the program compiles them in; and the wording of every English text of the program.
//
// How a text is stored: UTF-8 without byte order mark, and every line of the memo is one line of the
// file, ended by '\n' (no '\r'). The window reads the file, drops the one '\n' that ends its last
// line and puts the rest into the memo unchanged; the memo's lines are then the pieces between the
// '\n' characters. So the help text's closing empty line is the file's last line, empty, and the
// explanation text's closing line is a file line holding one blank. The About texts are one line each.
#include "testpaden.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::filesystem::path bronmap = testpaden::bronmap;

std::string LeesBestand(const std::string& relatief)
{
    const auto pad = bronmap / "resources" / relatief;
    std::ifstream in(pad, std::ios::binary);
    EXPECT_TRUE(in) << "cannot open " << pad;
    std::ostringstream inhoud;
    inhoud << in.rdbuf();
    return inhoud.str();
}

// The lines of a text as its memo shows them: the file's content without the '\n' that ends its
// last line, split at every '\n'.
std::vector<std::string> Regels(std::string tekst)
{
    EXPECT_TRUE(tekst.ends_with('\n')) << "the last line is not ended by a newline";
    if (tekst.ends_with('\n'))
        tekst.pop_back();
    std::vector<std::string> regels(1);
    for (char ch : tekst) {
        if (ch == '\n')
            regels.emplace_back();
        else
            regels.back() += ch;
    }
    return regels;
}

// The code points of a UTF-8 text; an empty result with ok == false for malformed input.
std::vector<char32_t> CodePunten(const std::string& s, bool& ok)
{
    std::vector<char32_t> uit;
    ok = true;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        int extra = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : -1;
        if (extra < 0 || i + extra >= s.size()) {
            ok = false;
            return {};
        }
        char32_t cp = extra == 0 ? b : b & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(s[i + k]);
            if ((c & 0xC0) != 0x80) {
                ok = false;
                return {};
            }
            cp = cp << 6 | (c & 0x3F);
        }
        const char32_t kleinste[] = {0, 0x80, 0x800, 0x10000};
        if (cp < kleinste[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            ok = false;
            return {};
        }
        uit.push_back(cp);
        i += extra + 1;
    }
    return uit;
}

std::size_t Lengte(const std::string& regel)
{
    bool ok = false;
    return CodePunten(regel, ok).size();
}

struct MemoTekst {
    const char* bestand;
    std::size_t aantalRegels;
    int aantalAlineas;
    const char* laatsteRegel;
    std::vector<std::string> feiten; // every number, formula and name the text must carry
};

void PrintTo(const MemoTekst& t, std::ostream* os)
{
    *os << t.bestand;
}

// clang-format off
const MemoTekst memoTeksten[] = {
    {"texts/help.txt", 64, 10, "",
     {"'Zwierlijn'", "'Grensveld'", "[-2; 2] × [-2; 2]", "op 0", "twee decimalen", "dubbelklik", "ENTER",
      "eindig veel pixels", "ß", "360°", "afrondingsfouten", "rode stip", "1.000.000", "iteratieteller",
      "a en b ongewijzigd", "vergrotingsfactor is 4", "middelpunt", "lengte en breedte", "a en/of b",
      "wiskunde", "'Kaart van c'", "baan van 0", "Teken in Grensveld", "Baan van 0 in Zwierlijn", "pijltjestoetsen",
      "Baan van 0 tonen", "periode", "Klik toont de baan van het punt", "de c onder de muis"}},
    {"texts/toelichting.txt", 61, 9, " ",
     {"'Zwierlijn'", "'Grensveld'", "f(z)=z^2+c", "z = x + iy", "kwadraat gelijk is aan -1", "iy (of yi)",
      "punt (x, y)", "z = r(cos ß + i·sin ß)", "(de modulus)", "(het argument)", "i² = -1",
      "z² = (x + iy)² = (x + iy)(x + iy) = x² + 2ixy + i²y² = x² + 2ixy - y² = x² - y² + 2ixy",
      "z² + c = (x² - y² + a) + i(2xy + b)", "modulus r² en argument 2ß", "verschuiving over (a, b)",
      "A(x, y)", "B(x² - y², 2xy)", "itereren", "de attractor", "periodiek", "chaostheorie",
      "[-2; 2] × [-1,5; 1,5]", "rood en geel", "c = 0", "eenheidscirkel", "stoffractal", "factor 4",
      "'Kaart van c'", "baan van 0", "begrensd (blauw of geel)", "aanbevolen waarden", "eigen periode"}},
    // The English texts: the same paragraphs, the buttons and windows by their English names.
    {"texts/en/help.txt", 64, 10, "",
     {"'Zwierlijn'", "'Grensveld'", "[-2, 2] × [-2, 2]", "set to 0", "two decimal places", "double-click", "ENTER",
      "finitely many pixels", "β", "360°", "rounding errors", "red dot", "1,000,000", "iteration counter",
      "a and b unchanged", "magnification factor is 4", "centre point", "width and height", "a and/or b",
      "mathematics", "'Map of c'", "orbit of 0", "Draw in Grensveld", "Orbit of 0 in Zwierlijn", "arrow keys",
      "Show the orbit of 0", "period", "A click shows the point's orbit", "the c under the mouse"}},
    {"texts/en/toelichting.txt", 62, 9, " ",
     {"'Zwierlijn'", "'Grensveld'", "f(z)=z^2+c", "z = x + iy", "square is equal to -1", "iy (or yi)",
      "point (x, y)", "z = r(cos β + i·sin β)", "(the modulus)", "(the argument)", "i² = -1",
      "z² = (x + iy)² = (x + iy)(x + iy) = x² + 2ixy + i²y² = x² + 2ixy - y² = x² - y² + 2ixy",
      "z² + c = (x² - y² + a) + i(2xy + b)", "modulus r² and argument 2β", "translation by (a, b)",
      "A(x, y)", "B(x² - y², 2xy)", "iterating", "the attractor", "periodic", "chaos theory",
      "[-2, 2] × [-1.5, 1.5]", "red and yellow", "c = 0", "unit circle", "dust fractal", "factor of 4",
      "'Map of c'", "orbit of 0", "bounded (blue or yellow)", "recommended values", "period of its own"}},
};
// clang-format on

class Memoteksten : public ::testing::TestWithParam<MemoTekst> {};

// The memo shows exactly the given number of lines, none longer than 117 characters, and the last
// one is empty (help) or a single blank (explanation).
TEST_P(Memoteksten, LinesAsTheMemoShowsThem)
{
    const auto& t = GetParam();
    const auto tekst = LeesBestand(t.bestand);

    bool utf8 = false;
    const auto codes = CodePunten(tekst, utf8);
    ASSERT_TRUE(utf8) << t.bestand << " is not valid UTF-8";
    ASSERT_FALSE(tekst.starts_with("\xEF\xBB\xBF")) << "byte order mark";
    for (char32_t cp : codes) {
        // A carriage return, tab or Unicode line/paragraph separator would change the memo's lines.
        EXPECT_TRUE(cp == U'\n' || (cp >= 0x20 && cp != 0x7F && cp != 0x2028 && cp != 0x2029))
            << t.bestand << ": control character U+" << std::hex << static_cast<std::uint32_t>(cp);
    }

    const auto regels = Regels(tekst);
    EXPECT_EQ(regels.size(), t.aantalRegels) << t.bestand;
    EXPECT_EQ(regels.back(), t.laatsteRegel) << t.bestand;
    for (std::size_t i = 0; i < regels.size(); ++i)
        EXPECT_LE(Lengte(regels[i]), 117u) << t.bestand << " line " << i + 1 << ": " << regels[i];
}

// Its paragraphs, with exactly one empty line between two of them; the closing line after the last
// paragraph is not a paragraph of its own.
TEST_P(Memoteksten, ParagraphsOneEmptyLineApart)
{
    const auto& t = GetParam();
    auto regels = Regels(LeesBestand(t.bestand));
    ASSERT_FALSE(regels.empty());
    regels.pop_back();

    int alineas = 0;
    bool inAlinea = false;
    for (std::size_t i = 0; i < regels.size(); ++i) {
        const auto& r = regels[i];
        const bool leeg = r.find_first_not_of(' ') == std::string::npos;
        if (leeg) {
            EXPECT_EQ(r, "") << t.bestand << " line " << i + 1 << ": a separating line holds blanks";
            EXPECT_TRUE(inAlinea) << t.bestand << " line " << i + 1 << ": empty line not after a paragraph";
            inAlinea = false;
        } else {
            if (!inAlinea)
                ++alineas;
            inAlinea = true;
        }
    }
    EXPECT_TRUE(inAlinea) << t.bestand << ": the text ends with an empty line before the closing line";
    EXPECT_EQ(alineas, t.aantalAlineas) << t.bestand;
}

TEST_P(Memoteksten, CarriesItsFactsAndNames)
{
    const auto& t = GetParam();
    const auto tekst = LeesBestand(t.bestand);
    // A formula may not be split over two lines, so the search runs line by line.
    const auto regels = Regels(tekst);
    for (const auto& feit : t.feiten) {
        bool gevonden = false;
        for (const auto& r : regels)
            gevonden = gevonden || r.find(feit) != std::string::npos;
        EXPECT_TRUE(gevonden) << t.bestand << " lacks \"" << feit << "\" on one line";
    }
}

INSTANTIATE_TEST_SUITE_P(HelpEnToelichting, Memoteksten, ::testing::ValuesIn(memoTeksten), [](const auto& param) {
    return std::string(param.index % 2 == 0 ? "Help" : "Toelichting") + (param.index >= 2 ? "Engels" : "");
});

// The About box shows these as label texts: one line each (the comment label wraps it itself).
TEST(AboutTeksten, CommentIsOneParagraphOfTwoSentencesAndOwnerOneLine)
{
    auto commentaar = LeesBestand("texts/about-comment.txt");
    auto eigenaar = LeesBestand("texts/about-owner.txt");
    for (auto* s : {&commentaar, &eigenaar}) {
        ASSERT_TRUE(s->ends_with('\n'));
        s->pop_back();
        bool ok = false;
        CodePunten(*s, ok);
        EXPECT_TRUE(ok);
        EXPECT_FALSE(s->empty());
        EXPECT_EQ(s->find_first_of("\r\n\t"), std::string::npos) << *s;
        EXPECT_NE(s->front(), ' ');
        EXPECT_NE(s->back(), ' ');
    }

    int zinnen = 0;
    for (std::size_t i = 0; i < commentaar.size(); ++i)
        if (commentaar[i] == '.' && (i + 1 == commentaar.size() || commentaar[i + 1] == ' '))
            ++zinnen;
    EXPECT_EQ(zinnen, 2) << commentaar;
    EXPECT_EQ(commentaar.back(), '.');
    EXPECT_NE(commentaar.find("f(z)=z^2+c"), std::string::npos);
    EXPECT_NE(eigenaar.find("Zwierlijn"), std::string::npos);
}

// ------------------------------------------------------------------------------------------------
// The English the program speaks, wherever it speaks it: its translations (windows, messages and
// both command lines), its help, explanation and About texts, its manual pages and its package texts.

// The file's text with every run of white space made one blank, since a phrase may be broken over
// two lines; of the translation file only its translations, with the escapes of XML read.
std::string EngelseTekst(const std::string& relatief)
{
    std::ifstream in(bronmap / relatief, std::ios::binary);
    EXPECT_TRUE(in) << "cannot open " << relatief;
    std::string tekst((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (relatief.ends_with(".ts")) {
        std::string vertalingen;
        static const std::regex vertaling("<translation[^>]*>([^<]*)</translation>");
        for (auto m = std::sregex_iterator(tekst.begin(), tekst.end(), vertaling); m != std::sregex_iterator(); ++m)
            vertalingen += (*m)[1].str() + "\n";
        tekst =
            std::regex_replace(std::regex_replace(vertalingen, std::regex("&apos;"), "'"), std::regex("&quot;"), "\"");
    }
    return std::regex_replace(tekst, std::regex(R"(\s+)"), " ");
}

// Each thing is said one way in English: wordings the texts once had, and the one they use now.
TEST(EngelseTeksten, SayEachThingOneWay)
{
    struct Woordkeus {
        const char* niet; // a regular expression
        const char* wel;
    };
    const Woordkeus woordkeuzen[] = {
        {R"(\b(runs?|ran) off\b|\bvanish|attracted by infinity)", "escapes to infinity"},
        {R"(\bsettles? down\b|\brest (in|on) a point\b|'ends' in)", "comes to rest at a point"},
        {R"(\bdoes neither\b)", "does none of these"},
        {R"(\bpreset values?\b)", "recommended values"},
        {R"(\b(zoom|zooms|magnified|magnifies it)( in| out)?( on it)? (4|four) times\b)", "by a factor of 4"},
        {R"(\bthe (window|button|check box) (\\\(lq|['"]?[A-Z]))", "the Grensveld window, the Draw button"},
    };
    for (const char* bestand :
         {"resources/translations/zwierlijn_en.ts", "resources/texts/en/help.txt", "resources/texts/en/toelichting.txt",
          "resources/texts/en/about-comment.txt", "docs/man/en/zwierlijn.1", "docs/man/en/grensveld.1",
          "packaging/nl.zwierlijn.zwierlijn.desktop", "packaging/nl.zwierlijn.zwierlijn.metainfo.xml"}) {
        const std::string tekst = EngelseTekst(bestand);
        EXPECT_GT(tekst.size(), 100u) << bestand;
        for (const Woordkeus& w : woordkeuzen) {
            std::smatch m;
            EXPECT_FALSE(std::regex_search(tekst, m, std::regex(w.niet)))
                << bestand << " says \"" << m.str() << "\" where the program says \"" << w.wel << "\"";
        }
    }
}

// ------------------------------------------------------------------------------------------------
// The pictures: uncompressed Windows bitmaps as the program's picture controls load them.

struct Bmp {
    std::string bytes;
    std::uint32_t U32(std::size_t at) const
    {
        std::uint32_t v = 0;
        for (int k = 3; k >= 0; --k)
            v = v << 8 | static_cast<unsigned char>(bytes.at(at + k));
        return v;
    }
    std::uint16_t U16(std::size_t at) const
    {
        return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes.at(at)) |
                                          static_cast<unsigned char>(bytes.at(at + 1)) << 8);
    }
    std::int32_t Breedte() const { return static_cast<std::int32_t>(U32(18)); }
    std::int32_t Hoogte() const { return static_cast<std::int32_t>(U32(22)); }
    int Bits() const { return U16(28); }
    std::size_t Rij() const { return (static_cast<std::size_t>(Breedte()) * Bits() + 31) / 32 * 4; }
    // Colour of pixel (x, y), y counted from the top, as 0xRRGGBB.
    std::uint32_t Kleur(int x, int y) const
    {
        const std::size_t rij = U32(10) + static_cast<std::size_t>(Hoogte() - 1 - y) * Rij();
        if (Bits() == 24) {
            const std::size_t p = rij + static_cast<std::size_t>(x) * 3;
            return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes.at(p + 2)) << 16 |
                                              static_cast<unsigned char>(bytes.at(p + 1)) << 8 |
                                              static_cast<unsigned char>(bytes.at(p)));
        }
        const auto byte = static_cast<unsigned char>(bytes.at(rij + x / 2));
        const int index = x % 2 == 0 ? byte >> 4 : byte & 0x0F;
        return U32(54 + 4 * index) & 0xFFFFFF; // palette entries are blue, green, red, 0
    }
};

struct Plaatje {
    const char* bestand;
    int breedte, hoogte, bits;
    std::set<std::uint32_t> kleuren; // colours the subject cannot do without
};

const Plaatje plaatjes[] = {
    // orbit plot: black path, red points, blue axes, yellow circle
    {"pictures/opening.bmp", 297, 300, 24, {0x000000, 0xFF0000, 0x0000FF, 0xFFFF00}},
    // torch: red and yellow flame, grey buildings, cyan sky
    {"pictures/about.bmp", 32, 32, 4, {0xFF0000, 0xFFFF00, 0x808080, 0x00FFFF}},
};

TEST(Plaatjes, UncompressedBitmapsOfTheirSizeAndDepth)
{
    for (const auto& p : plaatjes) {
        SCOPED_TRACE(p.bestand);
        const Bmp bmp{LeesBestand(p.bestand)};
        ASSERT_GE(bmp.bytes.size(), 54u);
        EXPECT_EQ(bmp.bytes.substr(0, 2), "BM");
        EXPECT_EQ(bmp.U32(2), bmp.bytes.size());
        EXPECT_EQ(bmp.U32(14), 40u); // BITMAPINFOHEADER
        EXPECT_EQ(bmp.Breedte(), p.breedte);
        EXPECT_EQ(bmp.Hoogte(), p.hoogte); // positive: rows stored bottom-up
        EXPECT_EQ(bmp.U16(26), 1);
        EXPECT_EQ(bmp.Bits(), p.bits);
        EXPECT_EQ(bmp.U32(30), 0u); // no compression
        const std::uint32_t paletgrootte = p.bits == 4 ? 16 : 0;
        EXPECT_EQ(bmp.U32(46), paletgrootte);
        EXPECT_EQ(bmp.U32(10), 54 + 4 * paletgrootte);
        ASSERT_EQ(bmp.bytes.size(), bmp.U32(10) + bmp.Rij() * static_cast<std::size_t>(p.hoogte));

        std::set<std::uint32_t> gebruikt;
        for (int y = 0; y < p.hoogte; ++y)
            for (int x = 0; x < p.breedte; ++x)
                gebruikt.insert(bmp.Kleur(x, y));
        for (std::uint32_t k : p.kleuren)
            EXPECT_TRUE(gebruikt.count(k)) << "colour " << std::hex << k << " missing";
        if (p.bits == 4) {
            EXPECT_LE(gebruikt.size(), 16u);
        }
    }
}

} // namespace
