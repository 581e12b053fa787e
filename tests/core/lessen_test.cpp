// SPDX-License-Identifier: GPL-3.0-or-later
// The lessons the program ships (resources/lessen), read as the program reads them: numbered in
// order, each with an id of its own, every text also in English, every set-up one the windows
// accept, and every question taking its own answer and refusing the wrong ones a pupil is likely
// to give: a number just beyond the margin, every other choice, a c in a neighbouring bulb or just
// outside the set, and a pixel beside the band of the right escape step in the picture the step draws.
#include "baangedrag.h"
#include "getal.h"
#include "kaart.h"
#include "kwadraat.h"
#include "les.h"
#include "rand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

// A judgement in a failure's message.
static void PrintTo(Oordeel oordeel, std::ostream* os)
{
    *os << (oordeel == Oordeel::Goed ? "Goed" : oordeel == Oordeel::Fout ? "Fout" : "Onbeantwoord");
}

namespace {

struct LesBestand {
    std::string naam; // the file's name, such as 01-reele-getallen.json
    std::string tekst;
};
void PrintTo(const LesBestand& bestand, std::ostream* os)
{
    *os << bestand.naam;
}

// Every lesson file of the folder, in the order of their names (the order of the list of lessons).
std::vector<LesBestand> LesBestanden()
{
    std::vector<LesBestand> bestanden;
    for (const auto& item : std::filesystem::directory_iterator(ZW_LESSEN_MAP)) {
        if (item.path().extension() != ".json")
            continue;
        std::ifstream in(item.path(), std::ios::binary);
        std::ostringstream tekst;
        tekst << in.rdbuf();
        bestanden.push_back({item.path().filename().string(), tekst.str()});
    }
    std::sort(bestanden.begin(), bestanden.end(),
              [](const LesBestand& x, const LesBestand& y) { return x.naam < y.naam; });
    return bestanden;
}

// The lessons that read; the test of each file says why one does not.
const std::vector<Les>& AlleLessen()
{
    static const std::vector<Les> lessen = [] {
        std::vector<Les> l;
        for (const LesBestand& b : LesBestanden()) {
            try {
                l.push_back(LesUitTekst(b.tekst));
            } catch (const ELesFout&) {
            }
        }
        return l;
    }();
    return lessen;
}

// Every text of a lesson that is there, named by its place for a failure.
std::vector<std::pair<std::string, const LesTekst*>> Teksten(const Les& les)
{
    std::vector<std::pair<std::string, const LesTekst*>> teksten{{"titel", &les.titel}, {"doel", &les.doel}};
    for (std::size_t s = 0; s < les.stappen.size(); ++s) {
        const LesStap& stap = les.stappen[s];
        const std::string pad = "stappen[" + std::to_string(s) + "].";
        teksten.push_back({pad + "titel", &stap.titel});
        teksten.push_back({pad + "tekst", &stap.tekst});
        if (!stap.notitie.Leeg())
            teksten.push_back({pad + "notitie", &stap.notitie});
        if (const auto& v = stap.vraag) {
            teksten.push_back({pad + "vraag.tekst", &v->tekst});
            teksten.push_back({pad + "vraag.hint", &v->hint});
            teksten.push_back({pad + "vraag.uitleg", &v->uitleg});
            for (std::size_t k = 0; k < v->keuzes.size(); ++k)
                teksten.push_back({pad + "vraag.keuzes[" + std::to_string(k) + "]", &v->keuzes[k]});
        }
    }
    return teksten;
}

// What the pupil gives: a typed text, a chosen option, a c chosen on the map, a pixel of Grensveld.
LesAntwoord Getypt(std::string tekst)
{
    LesAntwoord a;
    a.getypt = std::move(tekst);
    return a;
}
LesAntwoord Gekozen(int keuze)
{
    LesAntwoord a;
    a.gekozen = keuze;
    return a;
}
LesAntwoord OpDeKaart(std::pair<double, double> c)
{
    LesAntwoord a;
    a.kaartC = c;
    return a;
}
LesAntwoord InGrensveld(const RandBeeld& beeld, std::optional<std::pair<int32_t, int32_t>> pixel)
{
    LesAntwoord a;
    a.beeld = &beeld;
    a.pixel = pixel;
    return a;
}

TEST(Lessen, AreNumberedInOrderEachNamedByItsOwnId)
{
    const std::vector<LesBestand> bestanden = LesBestanden();
    ASSERT_FALSE(bestanden.empty());
    std::set<std::string> ids;
    for (std::size_t k = 0; k < bestanden.size(); ++k) {
        SCOPED_TRACE(bestanden[k].naam);
        const std::string nummer = (k + 1 < 10 ? "0" : "") + std::to_string(k + 1) + "-";
        EXPECT_EQ(bestanden[k].naam.substr(0, 3), nummer);
        try {
            const Les les = LesUitTekst(bestanden[k].tekst);
            EXPECT_EQ(bestanden[k].naam, nummer + les.id + ".json");
            EXPECT_TRUE(ids.insert(les.id).second) << "id " << les.id << " twice";
        } catch (const ELesFout& fout) {
            ADD_FAILURE() << fout.what() << " (line " << fout.Regel() << ")";
        }
    }
}

// ---- One lesson file ----

class EenLes : public testing::TestWithParam<LesBestand> {
protected:
    void SetUp() override
    {
        ZetDecimaalTeken(U'.');
        try {
            les_ = LesUitTekst(GetParam().tekst);
        } catch (const ELesFout& fout) {
            FAIL() << fout.what() << " (line " << fout.Regel() << ")";
        }
    }
    void TearDown() override { ZetDecimaalTeken(U'.'); }

    // The steps that ask a question of this kind.
    std::vector<const LesStap*> Vragen(VraagSoort soort) const
    {
        std::vector<const LesStap*> vragen;
        for (const LesStap& stap : les_.stappen)
            if (stap.vraag && stap.vraag->soort == soort)
                vragen.push_back(&stap);
        return vragen;
    }

    Les les_;
};

TEST_P(EenLes, IsAClassPeriodOfWorkForTheTeacher)
{
    EXPECT_GE(les_.minuten, 15);
    EXPECT_LE(les_.minuten, 30);
    EXPECT_FALSE(les_.doel.Leeg());
    for (const auto& [plek, tekst] : Teksten(les_)) {
        SCOPED_TRACE(plek);
        EXPECT_FALSE(tekst->nl.empty());
        EXPECT_FALSE(tekst->en.empty());
    }
    // A step fits the narrow lesson window: a few short paragraphs.
    for (const LesStap& stap : les_.stappen)
        for (const std::string* t : {&stap.tekst.nl, &stap.tekst.en}) {
            SCOPED_TRACE(*t);
            EXPECT_LE(t->size(), 600u);
            std::size_t alineas = 1;
            for (std::size_t p = t->find("\n\n"); p != std::string::npos; p = t->find("\n\n", p + 2))
                ++alineas;
            EXPECT_LE(alineas, 4u);
        }
}

TEST_P(EenLes, SetsUpTheWindowsOnlyInStatesTheyAccept)
{
    for (const LesStap& stap : les_.stappen)
        if (stap.opzet) {
            SCOPED_TRACE(stap.titel.nl);
            EXPECT_TRUE(stap.opzet->vensters.empty());
            EXPECT_NO_THROW(SessieControleren(*stap.opzet));
        }
}

TEST_P(EenLes, ANumberQuestionTakesItsAnswerAndNothingBeyondTheMargin)
{
    for (const LesStap* stap : Vragen(VraagSoort::Getal)) {
        const LesVraag& v = *stap->vraag;
        SCOPED_TRACE(v.tekst.nl);
        const double a = v.getal.antwoord, marge = v.getal.marge;
        EXPECT_EQ(Beoordeel(v, Getypt(v.antwoordTekst)), Oordeel::Goed);
        EXPECT_EQ(Beoordeel(v, Getypt(GetalTekst(a))), Oordeel::Goed);
        EXPECT_EQ(Beoordeel(v, {}), Oordeel::Onbeantwoord);
        // The edges of the margin count; a little beyond does not, nor does a slip in the last digit.
        for (const double kant : {-1.0, 1.0}) {
            if (marge > 0) {
                EXPECT_EQ(Beoordeel(v, Getypt(GetalTekst(a + kant * marge))), Oordeel::Goed);
            }
            const double voorbij = marge + std::max(marge, 1e-3 * std::max(1.0, std::fabs(a)));
            EXPECT_EQ(Beoordeel(v, Getypt(GetalTekst(a + kant * voorbij))), Oordeel::Fout);
        }
    }
}

TEST_P(EenLes, AChoiceQuestionTakesOnlyItsRightOption)
{
    for (const LesStap* stap : Vragen(VraagSoort::Keuze)) {
        const LesVraag& v = *stap->vraag;
        SCOPED_TRACE(v.tekst.nl);
        EXPECT_EQ(Beoordeel(v, {}), Oordeel::Onbeantwoord);
        for (int k = 0; k < int(v.keuzes.size()); ++k)
            EXPECT_EQ(Beoordeel(v, Gekozen(k)), k == v.keuze.goed ? Oordeel::Goed : Oordeel::Fout) << k;
    }
}

// Values of c just outside the set, each beside a bulb the lessons ask for: a pupil who clicks
// beside the bulb.
constexpr std::array<std::pair<double, double>, 7> NetBuiten = {{
    {0.3, 0},     // right of the point of the heart
    {-0.75, 0.2}, // in the notch between the heart and the bulb of period 2
    {-0.12, 0.9}, // above the bulb of period 3
    {0.45, 0.35}, // right of the bulb of period 5 on the right
    {-0.6, 0.6},  // beside the bulb of period 5 between 2 and 3
    {0.2, 0.7},   // above the bulb of period 7
    {-0.4, 0.7},  // above the bulb of period 8
}};

TEST_P(EenLes, AQuestionOnTheMapTakesItsExampleAndRefusesNearMisses)
{
    // The examples of all shipped questions on the map, with their periods: each lies in a bulb of
    // its own, so each is a near miss for the questions of another period.
    std::vector<std::pair<int64_t, std::pair<double, double>>> voorbeelden;
    for (const Les& les : AlleLessen())
        for (const LesStap& stap : les.stappen)
            if (stap.vraag && stap.vraag->soort == VraagSoort::KaartPunt && stap.vraag->voorbeeld)
                voorbeelden.push_back({stap.vraag->periode.periode, *stap.vraag->voorbeeld});
    for (const auto& c : NetBuiten)
        ASSERT_EQ(GedragVanNul(c.first, c.second).soort, BaanGedrag::Soort::Oneindig) << c.first << " " << c.second;

    for (const LesStap* stap : Vragen(VraagSoort::KaartPunt)) {
        const LesVraag& v = *stap->vraag;
        SCOPED_TRACE(v.tekst.nl);
        ASSERT_TRUE(v.voorbeeld);
        EXPECT_EQ(Beoordeel(v, OpDeKaart(*v.voorbeeld)), Oordeel::Goed);
        EXPECT_EQ(Beoordeel(v, {}), Oordeel::Onbeantwoord);
        // The step shows the map with the example in view, and a click on the example's pixel
        // chooses a c that is right as well.
        ASSERT_TRUE(stap->opzet && stap->opzet->kaart);
        KaartToestand kaart;
        ASSERT_TRUE(KaartStandToepassen(kaart, *stap->opzet->kaart));
        int32_t kolom = 0, rij = 0;
        ASSERT_TRUE(KaartPixel(kaart.Beeld(), v.voorbeeld->first, v.voorbeeld->second, kolom, rij));
        ASSERT_TRUE(kaart.Kies(kolom, rij));
        EXPECT_EQ(Beoordeel(v, OpDeKaart({kaart.A(), kaart.B()})), Oordeel::Goed) << kaart.A() << " " << kaart.B();
        for (const auto& [periode, c] : voorbeelden)
            if (periode != v.periode.periode) {
                EXPECT_EQ(Beoordeel(v, OpDeKaart(c)), Oordeel::Fout) << c.first << " " << c.second;
            }
        for (const auto& c : NetBuiten)
            EXPECT_EQ(Beoordeel(v, OpDeKaart(c)), Oordeel::Fout) << c.first << " " << c.second;
    }
}

// The boundary window without a screen, drawing its pictures on a canvas.
class StilRandVenster : public RandVenster {
public:
    Canvas& Tekenvlak() override { return vlak; }
    void HertekenVlak() override
    {
        vlak.Clear(clSilver);
        rand->TekenAchtergrond(vlak);
    }
    void WisVlak() override { vlak.Clear(clSilver); }
    void Rekenen(const std::function<void(const Voortgang&)>& tekenen) override
    {
        tekenen([](int, int) {});
    }
    void Bericht(const std::string&) override {}
    std::string Tekst(RandDeel deel) override { return teksten[std::size_t(deel)]; }
    void ZetTekst(RandDeel deel, const std::string& tekst) override { teksten[std::size_t(deel)] = tekst; }
    void ZetIngeschakeld(RandDeel, bool) override {}
    void ZetZichtbaar(RandDeel, bool) override {}
    bool HeeftFocus(RandDeel) override { return false; }
    void ZetFocus(RandDeel) override {}
    void KiesItem(RandDeel, int) override {}
    void ZetAangevinkt(RandDeel, bool) override {}
    void ZetPaneel(const ZoomPaneel&) override {}
    void ToonVlak() override {}
    void ZetKruis(int32_t, int32_t) override {}
    void NaarOpeningsPositie() override {}
    void BaanTonen(double, double, double, double) override {}

    Canvas vlak{RandBreedte, RandHoogte, clSilver};
    std::array<std::string, std::size_t(RandDeel::Aantal)> teksten;
    Rand* rand = nullptr;
};

// The step at which the orbit of (x, y) for c = a + bi first lies farther than 2 from 0, counted
// plainly; 0 when it does not within 1000 steps.
int64_t OntsnapStap(double x, double y, double a, double b)
{
    WereldPunt z{x, y};
    for (int64_t n = 1; n <= 1000; ++n) {
        z = KwadraatStap(z.x, z.y, a, b);
        if (z.x * z.x + z.y * z.y > 4)
            return n;
    }
    return 0;
}

TEST_P(EenLes, AQuestionOnGrensveldTakesItsExamplePixelAndRefusesItsNeighboursBeyondTheBand)
{
    for (const LesStap* stap : Vragen(VraagSoort::GrensveldPunt)) {
        const LesVraag& v = *stap->vraag;
        SCOPED_TRACE(v.tekst.nl);
        // The step draws the picture the question is about, with a click showing the orbit.
        ASSERT_TRUE(stap->opzet && stap->opzet->grensveld);
        const GrensveldStand& stand = *stap->opzet->grensveld;
        EXPECT_TRUE(stand.getekend);
        EXPECT_TRUE(stand.klikToontBaan);
        StilRandVenster venster;
        Rand rand(venster);
        venster.rand = &rand;
        rand.BijTonen();
        rand.Herstel(stand);
        const RandBeeld& beeld = rand.Beeld();
        ASSERT_TRUE(beeld.beeldGetekend && beeld.beeldVolledig);

        ASSERT_TRUE(v.voorbeeld);
        const int32_t kolom = int32_t(v.voorbeeld->first), rij = int32_t(v.voorbeeld->second);
        EXPECT_EQ(Beoordeel(v, InGrensveld(beeld, std::pair{kolom, rij})), Oordeel::Goed);
        EXPECT_EQ(Beoordeel(v, InGrensveld(beeld, std::nullopt)), Oordeel::Onbeantwoord);
        // The pupil clicks a red pixel: one whose orbit runs off.
        EXPECT_EQ(venster.vlak.Pixel(kolom, rij), KleurVan(RandUitkomst::Rood));
        const auto stapVan = [&](int32_t k, int32_t r) {
            return OntsnapStap(beeld.RoosterX(k), beeld.RoosterY(r), beeld.beeldA, beeld.beeldB);
        };
        ASSERT_EQ(stapVan(kolom, rij), v.ontsnap.stappen);
        // Along the row and the column, the first pixel on each side outside the band is refused.
        const std::pair<int32_t, int32_t> richtingen[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        int geweigerd = 0;
        for (const auto& [dk, dr] : richtingen) {
            int32_t k = kolom + dk, r = rij + dr;
            while (BinnenKader(k, r) && stapVan(k, r) == v.ontsnap.stappen) {
                EXPECT_EQ(Beoordeel(v, InGrensveld(beeld, std::pair{k, r})), Oordeel::Goed) << k << " " << r;
                k += dk;
                r += dr;
            }
            if (!BinnenKader(k, r))
                continue;
            EXPECT_EQ(Beoordeel(v, InGrensveld(beeld, std::pair{k, r})), Oordeel::Fout)
                << k << " " << r << " runs off after " << stapVan(k, r);
            ++geweigerd;
        }
        EXPECT_GT(geweigerd, 0);
    }
}

std::string TestNaam(const testing::TestParamInfo<LesBestand>& info)
{
    std::string naam = info.param.naam.substr(0, info.param.naam.rfind('.'));
    std::replace(naam.begin(), naam.end(), '-', '_');
    return naam;
}

INSTANTIATE_TEST_SUITE_P(Verscheept, EenLes, testing::ValuesIn(LesBestanden()), TestNaam);

} // namespace
