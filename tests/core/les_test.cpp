// SPDX-License-Identifier: GPL-3.0-or-later
#include "les.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A whole lesson with one step around the given question (or none).
std::string MetVraag(const std::string& vraag, const std::string& opzet = "")
{
    return R"({
  "zwierlijn-les": 1,
  "id": "proef",
  "titel": {"nl": "Proef", "en": "Trial"},
  "stappen": [
    {
      "titel": "Stap",
      "tekst": {"nl": "Tekst", "en": "Text"})" +
           (opzet.empty() ? "" : ",\n      \"opzet\": " + opzet) +
           (vraag.empty() ? "" : ",\n      \"vraag\": " + vraag) +
           R"(
    }
  ]
})";
}

} // namespace

// A lesson with every kind of question and a set-up: all of it read, the languages kept apart.
TEST(LesTest, AWholeLessonIsRead)
{
    // Texts appear both as a plain string and as an object per language, since the reader must
    // take either form in the same lesson.
    const std::string tekst = R"({
  "zwierlijn-les": 1,
  "id": "banen-1",
  "titel": {"nl": "Banen", "en": "Orbits"},
  "doel": "Iets leren.",
  "minuten": 20,
  "stappen": [
    {"titel": {"nl": "Een", "en": "One"}, "tekst": {"nl": "Kijk.", "en": "Look."},
     "opzet": {"zwierlijn": {"a": -1.0, "b": 0.0, "beginpunt": [0.0, 0.0], "getekend": true, "stappen": 2}},
     "vraag": {"soort": "getal", "tekst": "x?", "antwoord": -1, "marge": 0.5,
               "hint": {"nl": "Reken.", "en": "Compute."}, "uitleg": "Zo."},
     "notitie": {"nl": "Voorspel eerst.", "en": "Predict first."}},
    {"titel": "Twee", "tekst": "Kies.",
     "vraag": {"soort": "keuze", "tekst": "Wat?", "keuzes": ["rust", {"nl": "vlucht", "en": "escape"}], "goed": 1}},
    {"titel": "Drie", "tekst": "Klik.",
     "opzet": {"kaart": {"aanbevolen": true, "baanVanNul": true}},
     "vraag": {"soort": "kaartpunt", "tekst": "Periode 2?", "periode": 2, "voorbeeld": [-1.0, 0.0]}},
    {"titel": "Vier", "tekst": "Klik.",
     "vraag": {"soort": "grensveldpunt", "tekst": "Na 4 stappen weg?", "stappen": 4, "voorbeeld": [10, 20]}}
  ]
})";
    const Les les = LesUitTekst(tekst);
    EXPECT_EQ(les.id, "banen-1");
    EXPECT_EQ(les.titel.In("en"), "Orbits");
    // A locale name with a region finds the text of its language: en_GB gives the English one.
    EXPECT_EQ(les.titel.In("en_GB"), "Orbits");
    EXPECT_EQ(les.titel.In("nl"), "Banen");
    EXPECT_EQ(les.doel.In("en"), "Iets leren."); // no English: the Dutch
    EXPECT_EQ(les.minuten, 20);
    // This has to stop the test on failure, as the lines below index steps 0 to 3.
    ASSERT_EQ(les.stappen.size(), 4u);

    const LesStap& een = les.stappen[0];
    // Both levels are optional and are dereferenced right after, so a missing one ends the test
    // here.
    ASSERT_TRUE(een.opzet && een.opzet->zwierlijn);
    EXPECT_EQ(een.opzet->zwierlijn->a, -1.0);
    EXPECT_EQ(een.opzet->zwierlijn->stappen, 2);
    // The set-up fills in the state of one window, yet its list of windows stays empty.
    EXPECT_TRUE(een.opzet->vensters.empty());
    ASSERT_TRUE(een.vraag);
    EXPECT_EQ(een.vraag->soort, VraagSoort::Getal);
    // The answer is kept as text beside its number: the JSON number -1 comes back as "-1".
    EXPECT_EQ(een.vraag->antwoordTekst, "-1");
    EXPECT_EQ(een.vraag->getal.marge, 0.5);
    EXPECT_EQ(een.vraag->hint.In("en"), "Compute.");
    EXPECT_EQ(een.notitie.In("nl"), "Voorspel eerst.");

    EXPECT_EQ(les.stappen[1].vraag->keuzes.size(), 2u);
    EXPECT_EQ(les.stappen[1].vraag->keuzes[1].In("en"), "escape");
    // Choices count from 0, so 1 is the second option, "vlucht" or "escape".
    EXPECT_EQ(les.stappen[1].vraag->keuze.goed, 1);
    EXPECT_FALSE(les.stappen[1].opzet);
    EXPECT_EQ(les.stappen[2].vraag->periode.periode, 2);
    EXPECT_TRUE(les.stappen[2].opzet->kaart);
    // These are the steps of the orbit that the question asks for, not the steps of the lesson.
    EXPECT_EQ(les.stappen[3].vraag->ontsnap.stappen, 4);
    // A pixel is held as a pair of doubles, just like a c on the map. The extra parentheses keep
    // the macro from splitting its arguments at the comma inside the template brackets.
    EXPECT_EQ(les.stappen[3].vraag->voorbeeld, (std::pair<double, double>{10, 20}));
}

// A fault names its place (the path, and the line of the file) and what is wrong.
TEST(LesTest, AFaultSaysWhereAndWhat)
{
    struct Geval {
        const char* naam;
        std::string tekst;
        // Empty when no key can be pointed at, as with a missing version key or a text that is
        // refused as JSON.
        std::string plaats;
        std::size_t regel;
        std::string reden; // a part of the Dutch sentence
    };
    // Some samples are wrong only by their orbit. For c = -1 the orbit of 0 goes 0, -1, 0, which
    // is period 2, so the map question for period 3 refuses it. A fault inside a set-up is placed
    // at the set-up as a whole, with the inner key, such as grensveld.a, only in the message.
    const std::vector<Geval> gevallen = {
        {"no JSON", "{\"zwierlijn-les\": 1,", "", 0, "houdt op midden in een waarde, op regel 1"},
        {"a session", R"({"zwierlijn-sessie": 1, "vensters": []})", "", 1, "\"zwierlijn-les\" ontbreekt"},
        {"newer", R"({"zwierlijn-les": 2})", "zwierlijn-les", 1, "versie 2"},
        {"bad id", R"({"zwierlijn-les": 1, "id": "Mijn Les", "titel": "t", "stappen": []})", "id", 1, "kleine letters"},
        {"no steps", R"({"zwierlijn-les": 1, "id": "a", "titel": "t", "stappen": []})", "stappen", 1, "1 tot en met"},
        {"unknown key", MetVraag(R"({"soort": "getal", "tekst": "x", "antwoord": 1, "antwoordd": 2})"),
         "stappen[0].vraag.antwoordd", 9, "Onbekende sleutel"},
        {"unknown kind", MetVraag(R"({"soort": "tekening", "tekst": "x"})"), "stappen[0].vraag.soort", 9,
         "\"tekening\""},
        {"answer not a number", MetVraag(R"({"soort": "getal", "tekst": "x", "antwoord": "1"})"),
         "stappen[0].vraag.antwoord", 9, "een getal"},
        {"negative margin", MetVraag(R"({"soort": "getal", "tekst": "x", "antwoord": 1, "marge": -1})"),
         "stappen[0].vraag.marge", 9, "negatief"},
        {"right choice outside", MetVraag(R"({"soort": "keuze", "tekst": "x", "keuzes": ["a", "b"], "goed": 2})"),
         "stappen[0].vraag.goed", 9, "van 0 tot en met 1"},
        {"one choice", MetVraag(R"({"soort": "keuze", "tekst": "x", "keuzes": ["a"], "goed": 0})"),
         "stappen[0].vraag.keuzes", 9, "2 tot en met 10"},
        {"wrong sample", MetVraag(R"({"soort": "kaartpunt", "tekst": "x", "periode": 3, "voorbeeld": [-1.0, 0.0]})"),
         "stappen[0].vraag.voorbeeld", 9, "geen periode 3"},
        {"empty Dutch", MetVraag(R"({"soort": "getal", "tekst": {"nl": "", "en": "x"}, "antwoord": 1})"),
         "stappen[0].vraag.tekst", 9, "leeg"},
        {"a pixel that escapes later",
         MetVraag(R"({"soort": "grensveldpunt", "tekst": "x", "stappen": 4, "voorbeeld": [300, 225]})",
                  R"({"grensveld": {"a": -1.0, "b": 0.0, "getekend": true, "zoompad": [], "klikToontBaan": true}})"),
         "stappen[0].vraag.voorbeeld", 10, "niet na precies 4 stappen"},
        {"set-up refused", MetVraag("", R"({"grensveld": {"a": 5.0, "b": 0.0, "getekend": true, "zoompad": [],
           "klikToontBaan": false}})"),
         "stappen[0].opzet", 9, "grensveld.a"},
        {"set-up unknown window", MetVraag("", R"({"venster": 1})"), "stappen[0].opzet", 9, "\"venster\""},
        {"twice the same key", R"({"zwierlijn-les": 1, "zwierlijn-les": 1})", "", 0, "twee keer"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        try {
            LesUitTekst(g.tekst);
            // Reached only when the faulty text was read without an exception. The failure does
            // not end the test, so the remaining cases still run.
            ADD_FAILURE() << "read";
        } catch (const ELesFout& fout) {
            EXPECT_EQ(fout.Plaats(), g.plaats);
            EXPECT_EQ(fout.Regel(), g.regel);
            // Only a fragment is sought, so the rest of the sentence may change without breaking
            // the case.
            EXPECT_NE(std::string(fout.what()).find(g.reden), std::string::npos) << fout.what();
        }
    }
}

// An answer is judged by its question; with nothing given yet the pupil is told what to do.
TEST(LesTest, AnAnswerIsJudgedByItsKind)
{
    LesVraag getal;
    // The kind is not set here, so this case also relies on a new question being a number
    // question. The margin of 0 leaves no room beside 0.3.
    getal.getal = {0.3, 0};
    LesVraag keuze;
    keuze.soort = VraagSoort::Keuze;
    // No list of options is filled in: the judgement needs only the index of the right one.
    keuze.keuze.goed = 2;
    LesVraag kaart;
    kaart.soort = VraagSoort::KaartPunt;
    kaart.periode.periode = 2;
    LesVraag grens;
    grens.soort = VraagSoort::GrensveldPunt;

    // An empty text, -1 and an empty optional each stand for nothing given, so every call below
    // fills in just the part its question looks at.
    const auto antwoord = [](std::string getypt, int gekozen, std::optional<std::pair<double, double>> c) {
        LesAntwoord a;
        a.getypt = std::move(getypt);
        a.gekozen = gekozen;
        a.kaartC = c;
        return a;
    };
    EXPECT_EQ(Beoordeel(getal, antwoord("0.3", -1, {})), Oordeel::Goed);
    EXPECT_EQ(Beoordeel(getal, antwoord("0.30001", -1, {})), Oordeel::Fout);
    // Text that is no number counts as a wrong answer, while blanks alone, as in the next line,
    // count as no answer yet.
    EXPECT_EQ(Beoordeel(getal, antwoord("drie", -1, {})), Oordeel::Fout);
    EXPECT_EQ(Beoordeel(getal, antwoord("  ", -1, {})), Oordeel::Onbeantwoord);
    EXPECT_EQ(Beoordeel(keuze, antwoord("", 2, {})), Oordeel::Goed);
    EXPECT_EQ(Beoordeel(keuze, antwoord("", 0, {})), Oordeel::Fout);
    EXPECT_EQ(Beoordeel(keuze, antwoord("", -1, {})), Oordeel::Onbeantwoord);
    EXPECT_EQ(Beoordeel(kaart, antwoord("", -1, std::pair{-1.0, 0.0})), Oordeel::Goed);
    // For c = 0 the orbit of 0 stays at 0, which is period 1 and not the 2 asked for.
    EXPECT_EQ(Beoordeel(kaart, antwoord("", -1, std::pair{0.0, 0.0})), Oordeel::Fout);
    EXPECT_EQ(Beoordeel(kaart, antwoord("", -1, {})), Oordeel::Onbeantwoord);
    EXPECT_EQ(Beoordeel(grens, antwoord("", -1, {})), Oordeel::Onbeantwoord);
    for (const LesVraag* v : {&getal, &keuze, &kaart, &grens})
        EXPECT_NE(std::string(WatTeDoen(*v).tekst), "");
}

// Vorige and Volgende run through all steps of all lessons, across the lessons' ends.
TEST(LesTest, TheStepsFollowEachOtherAcrossLessons)
{
    // The lessons get 2, 0 and 1 steps, so the only places are {0, 0}, {0, 1} and {2, 0}, each
    // written as lesson and then step.
    std::vector<Les> lessen(3);
    lessen[0].stappen.resize(2);
    lessen[2].stappen.resize(1); // lesson 1 has no steps (it cannot be read so; still not a place)
    EXPECT_EQ(VolgendeStap(lessen, {0, 0}), (LesPlek{0, 1}));
    EXPECT_EQ(VolgendeStap(lessen, {0, 1}), (LesPlek{2, 0}));
    EXPECT_EQ(VolgendeStap(lessen, {2, 0}), std::nullopt);
    // Going back enters the earlier lesson at its last step, not at its first.
    EXPECT_EQ(VorigeStap(lessen, {2, 0}), (LesPlek{0, 1}));
    EXPECT_EQ(VorigeStap(lessen, {0, 0}), std::nullopt);
    // A lesson index past the end gives no place, just as the last step does.
    EXPECT_EQ(VolgendeStap(lessen, {5, 0}), std::nullopt);
}

// The progress comes back from its text; a damaged text gives what can be read.
TEST(LesTest, TheProgressIsKeptAsText)
{
    LesVoortgang v;
    v.ZetStap("een", 3);
    v.ZetGoed("een", 0);
    v.ZetGoed("een", 2);
    v.ZetStap("twee", 1);
    const LesVoortgang terug = LesVoortgang::UitTekst(v.NaarTekst());
    EXPECT_EQ(terug.Stap("een"), 3);
    EXPECT_TRUE(terug.Goed("een", 2));
    // Right answers are kept per step: marking 0 and 2 does not mark the 1 between them.
    EXPECT_FALSE(terug.Goed("een", 1));
    EXPECT_EQ(terug.AantalGoed("een"), 2);
    EXPECT_EQ(terug.Stap("twee"), 1);
    // The last lesson is the one whose step was set most recently, and this too has to survive the
    // text.
    EXPECT_EQ(terug.Laatste(), "twee");
    EXPECT_EQ(terug.NaarTekst(), v.NaarTekst());
    // An unknown lesson gives step 0, the same as one still at its start.
    EXPECT_EQ(terug.Stap("drie"), 0);

    // A line holds an id, a step and a list of the steps answered right, separated by commas. In
    // the second line the x is dropped while 1 and 3 stay, which gives the count of 2 below. The
    // unreadable lines around it must not stop the reading.
    const LesVoortgang kapot = LesVoortgang::UitTekst("een x 1\ntwee 2 1,x,3\n\x01\xff\ndrie\n");
    EXPECT_EQ(kapot.Stap("een"), 0);
    EXPECT_EQ(kapot.Stap("twee"), 2);
    EXPECT_TRUE(kapot.Goed("twee", 3));
    EXPECT_EQ(kapot.AantalGoed("twee"), 2);
}
