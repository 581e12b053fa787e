// SPDX-License-Identifier: GPL-3.0-or-later
#include "werkblad.h"

#include "getal.h"
#include "kaart.h"

// Builds the HTML for the teacher's part under a step and for the printed worksheet, as strings
// put together from front to back. Lesson texts are picked with `taal`, while the fixed phrases go
// through Tekst, which is not given that language. Text is escaped once, at the moment it enters
// the markup: AlsAlineas does so itself, AntwoordVoorDocent returns plain text that DocentHtml and
// WerkbladHtml escape. No state is kept between calls.
std::string HtmlVeilig(const std::string& tekst)
{
    std::string uit;
    // One pass over the input, so the & of an entity just written is not escaped again: "<" gives
    // "&lt;", not "&amp;lt;". Bytes of multi-byte UTF-8 characters match none of the cases and
    // pass unchanged.
    for (const char c : tekst) {
        switch (c) {
        case '&': uit += "&amp;"; break;
        case '<': uit += "&lt;"; break;
        case '>': uit += "&gt;"; break;
        // Needed because WerkbladHtml puts picture names inside a double-quoted attribute. A
        // single quote is not escaped, so attributes must keep double quotes.
        case '"': uit += "&quot;"; break;
        default: uit += c;
        }
    }
    return uit;
}

// Works line by line: "a\nb\n\nc" becomes <p>a<br>b</p><p>c</p>. An empty text gives one empty
// paragraph.
std::string AlsAlineas(const std::string& tekst)
{
    std::string uit = "<p>";
    std::size_t i = 0;
    while (i < tekst.size()) {
        const std::size_t eind = tekst.find('\n', i);
        const std::string regel = tekst.substr(i, eind == std::string::npos ? std::string::npos : eind - i);
        uit += HtmlVeilig(regel);
        if (eind == std::string::npos)
            break;
        i = eind + 1;
        if (i < tekst.size() && tekst[i] == '\n') {
            // Skips the whole run of line breaks, so three blank lines separate paragraphs just as
            // one does.
            while (i < tekst.size() && tekst[i] == '\n')
                ++i;
            uit += "</p><p>";
        } else {
            uit += "<br>";
        }
    }
    return uit + "</p>";
}

// The result is plain text and may hold special characters from the lesson, so it must be escaped
// before it goes into HTML.
std::string AntwoordVoorDocent(const LesVraag& vraag, const Taal& taal)
{
    switch (vraag.soort) {
    case VraagSoort::Getal:
        // The same test as in GetalGoed, where a margin of 0 asks for the exact number. The answer
        // is shown as the file spells it, not as formatted from the double.
        if (vraag.getal.marge == 0)
            return Tekst(Zin{"Les", ZW_TEKST("Les", "%1 (precies)"), {vraag.antwoordTekst}});
        return Tekst(Zin{"Les",
                         ZW_TEKST("Les", "%1, met een marge van %2"),
                         {vraag.antwoordTekst, KortsteGetalTekst(vraag.getal.marge)}});
    case VraagSoort::Keuze: {
        const int goed = vraag.keuze.goed;
        // An index outside the options gives an empty text instead of a read past the vector. The
        // number shown counts from 1: `goed` = 2 reads as "keuze 3".
        const std::string keuze =
            goed >= 0 && goed < int(vraag.keuzes.size()) ? vraag.keuzes[std::size_t(goed)].In(taal) : "";
        return Tekst(Zin{"Les", ZW_TEKST("Les", "keuze %1: %2"), {std::to_string(goed + 1), keuze}});
    }
    case VraagSoort::KaartPunt: {
        Zin zin{"Les",
                ZW_TEKST("Les", "elke c waarvan de baan van 0 periode %1 heeft"),
                {std::to_string(vraag.periode.periode)}};
        // KaartPuntGoed accepts an orbit resting on a point for period 1, not a cycle, so the
        // wording differs too.
        if (vraag.periode.periode == 1)
            zin = Zin{"Les", ZW_TEKST("Les", "elke c waarvan de baan van 0 tot rust komt op een punt"), {}};
        std::string t = Tekst(zin);
        if (vraag.voorbeeld)
            t += Tekst(Zin{"Les",
                           ZW_TEKST("Les", ", bijvoorbeeld %1"),
                           {KeuzeTekst(vraag.voorbeeld->first, vraag.voorbeeld->second)}});
        return t;
    }
    case VraagSoort::GrensveldPunt: {
        std::string t = Tekst(Zin{"Les",
                                  ZW_TEKST("Les", "elk punt waarvan de baan na precies %1 stappen wegvlucht"),
                                  {std::to_string(vraag.ontsnap.stappen)}});
        // The example is a pair of doubles shared with the map question; here it holds column and
        // row, and the casts keep decimals out of the text.
        if (vraag.voorbeeld)
            t +=
                Tekst(Zin{"Les",
                          ZW_TEKST("Les", ", bijvoorbeeld het pixel in kolom %1, rij %2"),
                          {std::to_string(int(vraag.voorbeeld->first)), std::to_string(int(vraag.voorbeeld->second))}});
        return t;
    }
    }
    return {};
}

// `stap` counts from 0 and must lie within les.stappen: the index is not checked.
std::string DocentHtml(const Les& les, int stap, const Taal& taal)
{
    const LesStap& s = les.stappen[std::size_t(stap)];
    std::string h = "<hr><p><b>" + HtmlVeilig(Tekst(ZW_ZIN("Les", "Voor de docent"))) + "</b></p>";
    if (stap == 0 && !les.doel.Leeg())
        h += "<p><i>" + HtmlVeilig(Tekst(ZW_ZIN("Les", "Doel:"))) + "</i> " + HtmlVeilig(les.doel.In(taal)) + "</p>";
    if (s.vraag)
        h += "<p><i>" + HtmlVeilig(Tekst(ZW_ZIN("Les", "Antwoord:"))) + "</i> " +
             HtmlVeilig(AntwoordVoorDocent(*s.vraag, taal)) + "</p>";
    if (!s.notitie.Leeg())
        h += AlsAlineas(s.notitie.In(taal));
    return h;
}

// `plaatjes` must be callable: it is called once for each step, in order and counted from 0, also
// for a step without a set-up, for which it returns an empty list.
std::string WerkbladHtml(const Les& les, const Taal& taal, bool antwoorden,
                         const std::function<std::vector<std::string>(int stap)>& plaatjes)
{
    std::string h = "<html><body>";
    h += "<h1>" + HtmlVeilig(les.titel.In(taal)) + "</h1>";
    if (antwoorden) {
        h += "<p><b>" + HtmlVeilig(Tekst(Zin{"Les", ZW_TEKST("Les", "Met de antwoorden, voor de docent."), {}})) +
             "</b></p>";
        if (!les.doel.Leeg())
            h += "<p><i>" + HtmlVeilig(Tekst(Zin{"Les", ZW_TEKST("Les", "Doel:"), {}})) + "</i> " +
                 HtmlVeilig(les.doel.In(taal)) + "</p>";
    } else {
        h += "<p>" + HtmlVeilig(Tekst(Zin{"Les", ZW_TEKST("Les", "Naam:"), {}})) +
             " ______________________________ &nbsp; " + HtmlVeilig(Tekst(Zin{"Les", ZW_TEKST("Les", "Klas:"), {}})) +
             " __________</p>";
    }
    for (std::size_t k = 0; k < les.stappen.size(); ++k) {
        const LesStap& stap = les.stappen[k];
        // The title is filled in first and the whole heading escaped after that, so the title is
        // escaped exactly once.
        h += "<h2>" +
             HtmlVeilig(
                 Tekst(Zin{"Les", ZW_TEKST("Les", "Stap %1: %2"), {std::to_string(k + 1), stap.titel.In(taal)}})) +
             "</h2>";
        h += AlsAlineas(stap.tekst.In(taal));
        for (const std::string& naam : plaatjes(int(k)))
            h += "<p align=\"center\"><img src=\"" + HtmlVeilig(naam) + "\" width=\"420\"></p>";
        if (const auto& v = stap.vraag) {
            h += "<p><b>" + HtmlVeilig(Tekst(Zin{"Les", ZW_TEKST("Les", "Vraag:"), {}})) + "</b> " +
                 HtmlVeilig(v->tekst.In(taal)) + "</p>";
            // An ordered list numbers from 1, which matches the choice number AntwoordVoorDocent
            // gives.
            if (v->soort == VraagSoort::Keuze) {
                h += "<ol>";
                for (const LesTekst& keuze : v->keuzes)
                    h += "<li>" + HtmlVeilig(keuze.In(taal)) + "</li>";
                h += "</ol>";
            }
            if (antwoorden) {
                h += "<p><i>" + HtmlVeilig(Tekst(Zin{"Les", ZW_TEKST("Les", "Antwoord:"), {}})) + "</i> " +
                     HtmlVeilig(AntwoordVoorDocent(*v, taal)) + "</p>";
                if (!v->uitleg.Leeg())
                    h += AlsAlineas(v->uitleg.In(taal));
            } else {
                h += "<p>" + HtmlVeilig(Tekst(Zin{"Les", ZW_TEKST("Les", "Antwoord:"), {}})) + "</p>";
                h += "<p>______________________________________________________________________</p>"
                     "<p>______________________________________________________________________</p>";
            }
        }
        // Stands outside the question's block, so a step without a question still prints its note.
        if (antwoorden && !stap.notitie.Leeg())
            h += "<p><i>" + HtmlVeilig(Tekst(Zin{"Les", ZW_TEKST("Les", "Voor de docent:"), {}})) + "</i> " +
                 HtmlVeilig(stap.notitie.In(taal)) + "</p>";
    }
    return h + "</body></html>";
}
