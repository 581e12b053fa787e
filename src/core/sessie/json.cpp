// SPDX-License-Identifier: GPL-3.0-or-later
#include "json.h"

#include <cstdint>
#include <utility>

// Turns a whole JSON text into a tree of JsonWaarde by recursive descent. JsonLezen makes one
// JsonLezer per text; its Lees starts at Waarde, which chooses by the first character and calls
// itself for nested items, while Tekst and Getal take strings and numbers. These methods share the
// byte position i_, which stands at the offending place when an error is raised. Fout then has
// RegelEnKolom turn that position into a line and column and throws EJsonFout, so a half-built
// tree never reaches the caller.
bool IsWit(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Walks the text from its start, so the cost grows with plek; the reader does it only once an
// error is certain. A plek past the end gives the place just after the last character.
std::pair<std::size_t, std::size_t> RegelEnKolom(std::string_view t, std::size_t plek)
{
    // Line and column (in characters), both counted from 1.
    std::size_t regel = 1, kolom = 1;
    for (std::size_t k = 0; k < plek && k < t.size(); ++k) {
        const unsigned char c = static_cast<unsigned char>(t[k]);
        if (c == '\n') {
            ++regel;
            kolom = 1;
        } else if ((c & 0xC0) != 0x80) {
            // Continuation bytes of UTF-8 (10xxxxxx) do not count, so an é of two bytes moves the
            // column by one.
            ++kolom;
        }
    }
    return {regel, kolom};
}

namespace {

// One reading of one text. It holds a view of the text and a reference to the rules, so both must
// outlive it.
class JsonLezer {
public:
    JsonLezer(std::string_view t, const JsonRegels& regels) : t_(t), regels_(regels) {}

    JsonWaarde Lees()
    {
        // A byte order mark, as some editors write it, is allowed before the text.
        if (t_.substr(0, 3) == "\xEF\xBB\xBF")
            i_ = 3;
        JsonWaarde w = Waarde(0);
        Wit();
        // Waarde stops right behind the first complete value; in "{} {}" the second brace pair is
        // what remains here.
        if (i_ != t_.size())
            Fout(ZW_ZIN("Sessie", "Geen JSON of beschadigd: er staat nog tekst na het einde, op regel %1, kolom %2."));
        return w;
    }

private:
    // Puts the line and column before the values the sentence already has, so they become %1 and
    // %2 and a depth or key from the caller becomes %3. i_ must be at the place to report before
    // this is called.
    [[noreturn]] void Fout(Zin zin) const
    {
        const auto [regel, kolom] = RegelEnKolom(t_, i_);
        zin.waarden.insert(zin.waarden.begin(), {std::to_string(regel), std::to_string(kolom)});
        throw EJsonFout(std::move(zin));
    }
    [[noreturn]] void Onverwacht() const
    {
        if (i_ >= t_.size())
            Fout(ZW_ZIN("Sessie", "Geen JSON of beschadigd: de tekst houdt op midden in een waarde, op regel %1, "
                                  "kolom %2."));
        Fout(ZW_ZIN("Sessie", "Geen JSON of beschadigd: onverwacht teken op regel %1, kolom %2."));
    }

    void Wit()
    {
        while (i_ < t_.size() && IsWit(t_[i_]))
            ++i_;
    }
    bool Is(char c) const { return i_ < t_.size() && t_[i_] == c; }
    // Skips white space before it looks, so an error is placed at the character found and not at
    // the blanks before it.
    void Verwacht(char c)
    {
        Wit();
        if (!Is(c))
            Onverwacht();
        ++i_;
    }
    // Moves on only after a full match. Near the end substr gives a shorter piece, which cannot
    // equal w, but i_ itself may not pass the end or substr throws. What follows the word is not
    // looked at: of "truex" the x stays behind and is refused by the caller.
    bool Woord(std::string_view w)
    {
        if (t_.substr(i_, w.size()) != w)
            return false;
        i_ += w.size();
        return true;
    }
    static bool Cijfer(char c) { return c >= '0' && c <= '9'; }

    JsonWaarde Waarde(int diepte)
    {
        Wit();
        JsonWaarde w;
        w.plek = i_;
        if (i_ >= t_.size())
            Onverwacht();
        const char c = t_[i_];
        if (c == '{' || c == '[') {
            // diepte is the number of objects and lists around this one. With maxDiepte 8 the
            // depths 0 to 7 pass and a ninth level is refused, which also bounds the recursion and
            // its use of the stack.
            if (diepte >= regels_.maxDiepte)
                Fout(Zin{regels_.context, regels_.teDiep, {std::to_string(regels_.maxDiepte)}});
            ++i_;
            Wit();
            const char sluit = c == '{' ? '}' : ']';
            w.soort = c == '{' ? JsonWaarde::Soort::Object : JsonWaarde::Soort::Lijst;
            // The empty object or list is settled here because the loop below always wants an item
            // first. For the same reason "[1,]" is refused: after the comma Waarde meets the
            // bracket.
            if (Is(sluit)) {
                ++i_;
                return w;
            }
            for (;;) {
                if (c == '{') {
                    Wit();
                    // Kept so that a repeated key is reported where it starts, not behind its
                    // closing quote.
                    const std::size_t begin = i_;
                    if (!Is('"'))
                        Onverwacht();
                    std::string sleutel = Tekst();
                    for (const auto& eerder : w.sleutels)
                        if (eerder == sleutel) {
                            i_ = begin;
                            Fout(Zin{regels_.context, regels_.dubbeleSleutel, {sleutel}});
                        }
                    Verwacht(':');
                    // Value and key are added in the same round, so lijst[k] always belongs to
                    // sleutels[k]; whoever takes the object apart relies on that.
                    w.lijst.push_back(Waarde(diepte + 1));
                    w.sleutels.push_back(std::move(sleutel));
                } else {
                    w.lijst.push_back(Waarde(diepte + 1));
                }
                Wit();
                if (Is(',')) {
                    ++i_;
                    continue;
                }
                Verwacht(sluit);
                return w;
            }
        }
        if (c == '"') {
            w.soort = JsonWaarde::Soort::Tekst;
            w.tekst = Tekst();
        } else if (Woord("true")) {
            w.soort = JsonWaarde::Soort::Waar;
        } else if (Woord("false")) {
            w.soort = JsonWaarde::Soort::Onwaar;
        } else if (Woord("null")) {
            w.soort = JsonWaarde::Soort::Null;
        } else if (c == '-' || Cijfer(c)) {
            w.soort = JsonWaarde::Soort::Getal;
            w.tekst = Getal();
        } else {
            Onverwacht();
        }
        return w;
    }

    // -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
    std::string Getal()
    {
        // Only the form is checked; the number is returned as written, and its range and
        // conversion are left to the caller.
        const std::size_t begin = i_;
        const auto cijfers = [&] {
            if (i_ >= t_.size() || !Cijfer(t_[i_]))
                Fout(ZW_ZIN("Sessie", "Geen JSON of beschadigd: een ongeldig getal op regel %1, kolom %2."));
            while (i_ < t_.size() && Cijfer(t_[i_]))
                ++i_;
        };
        if (Is('-'))
            ++i_;
        // A leading zero stands alone: "012" ends here after the 0, and the 1 is then refused as
        // an unexpected character.
        if (Is('0'))
            ++i_;
        else
            cijfers();
        if (Is('.')) {
            ++i_;
            cijfers();
        }
        if (Is('e') || Is('E')) {
            ++i_;
            if (Is('+') || Is('-'))
                ++i_;
            cijfers();
        }
        return std::string(t_.substr(begin, i_ - begin));
    }

    [[noreturn]] void TekenFout() const
    {
        Fout(ZW_ZIN("Sessie", "Geen JSON of beschadigd: een ongeldig teken in een tekst, op regel %1, kolom %2."));
    }

    unsigned Hex4()
    {
        if (i_ + 4 > t_.size())
            TekenFout();
        unsigned v = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = t_[i_ + k];
            v <<= 4;
            if (Cijfer(c))
                v |= unsigned(c - '0');
            else if (c >= 'a' && c <= 'f')
                v |= unsigned(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                v |= unsigned(c - 'A' + 10);
            else
                TekenFout();
        }
        i_ += 4;
        return v;
    }

    // The caller passes no surrogate and nothing above U+10FFFF. For example U+00E9 becomes 0xC0 |
    // 3 = 0xC3 and 0x80 | 0x29 = 0xA9.
    static void Utf8(std::string& uit, char32_t c)
    {
        if (c < 0x80) {
            uit += char(c);
        } else if (c < 0x800) {
            uit += char(0xC0 | (c >> 6));
            uit += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            uit += char(0xE0 | (c >> 12));
            uit += char(0x80 | ((c >> 6) & 0x3F));
            uit += char(0x80 | (c & 0x3F));
        } else {
            uit += char(0xF0 | (c >> 18));
            uit += char(0x80 | ((c >> 12) & 0x3F));
            uit += char(0x80 | ((c >> 6) & 0x3F));
            uit += char(0x80 | (c & 0x3F));
        }
    }

    // A string from its opening quote: escapes resolved, the other characters valid UTF-8 and no
    // control characters.
    std::string Tekst()
    {
        ++i_;
        std::string uit;
        for (;;) {
            if (i_ >= t_.size())
                Onverwacht();
            const unsigned char c = static_cast<unsigned char>(t_[i_]);
            if (c == '"') {
                ++i_;
                return uit;
            }
            if (c < 0x20)
                TekenFout();
            if (c == '\\') {
                ++i_;
                if (i_ >= t_.size())
                    Onverwacht();
                // i_ is now behind the letter, where Hex4 expects it; the default case steps back
                // so that the error points at the letter.
                const char e = t_[i_++];
                switch (e) {
                case '"': uit += '"'; break;
                case '\\': uit += '\\'; break;
                case '/': uit += '/'; break;
                case 'b': uit += '\b'; break;
                case 'f': uit += '\f'; break;
                case 'n': uit += '\n'; break;
                case 'r': uit += '\r'; break;
                case 't': uit += '\t'; break;
                case 'u': {
                    char32_t cp = Hex4();
                    if (cp >= 0xDC00 && cp <= 0xDFFF)
                        TekenFout(); // a low surrogate alone
                    if (cp >= 0xD800 && cp <= 0xDBFF) {
                        if (!Woord("\\u"))
                            TekenFout();
                        const char32_t laag = Hex4();
                        if (laag < 0xDC00 || laag > 0xDFFF)
                            TekenFout();
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (laag - 0xDC00);
                    }
                    Utf8(uit, cp);
                    break;
                }
                default: --i_; TekenFout();
                }
                continue;
            }
            // One character of UTF-8: its length by the first byte, no overlong forms, no
            // surrogates, nothing beyond U+10FFFF.
            std::size_t n = 0;
            char32_t cp = 0;
            if (c < 0x80) {
                n = 1;
                cp = c;
            } else if ((c & 0xE0) == 0xC0) {
                n = 2;
                cp = c & 0x1F;
            } else if ((c & 0xF0) == 0xE0) {
                n = 3;
                cp = c & 0x0F;
            } else if ((c & 0xF8) == 0xF0) {
                n = 4;
                cp = c & 0x07;
            } else {
                TekenFout();
            }
            // Tested before the loop, which would otherwise read past the end when the text breaks
            // off inside a character.
            if (i_ + n > t_.size())
                TekenFout();
            for (std::size_t k = 1; k < n; ++k) {
                const unsigned char v = static_cast<unsigned char>(t_[i_ + k]);
                if ((v & 0xC0) != 0x80)
                    TekenFout();
                cp = (cp << 6) | (v & 0x3F);
            }
            // The smallest code point that needs n bytes, indexed by n. The bytes C0 80 decode to
            // 0 with n = 2, which is below 0x80 and so an overlong form.
            constexpr char32_t kleinste[] = {0, 0, 0x80, 0x800, 0x10000};
            if (cp < kleinste[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
                TekenFout();
            uit.append(t_.substr(i_, n));
            i_ += n;
        }
    }

    std::string_view t_;
    const JsonRegels& regels_;
    std::size_t i_ = 0;
};

} // namespace

// The tree has its own strings, so the text need not outlive the result.
JsonWaarde JsonLezen(std::string_view tekst, const JsonRegels& regels)
{
    return JsonLezer(tekst, regels).Lees();
}
