// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Number texts: the one pair of helpers behind every displayed number, and the
// conversions of the numeric edit fields.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Zeichenkopie.h"

namespace grepton {

// Fixed-point text with nachKomma decimals, padded on the left with blanks to at
// least stellen characters. An exact half is rounded away from zero on the
// shortest decimal form of the value, so 0.25 gives "0.3" and 2.675 "2.68".
std::string FestkommaText(double wert, int nachKomma, int stellen = 0);
// The same, written into text and reusing its capacity (panels set for every case).
void FestkommaTextSetzen(std::string& text, double wert, int nachKomma, int stellen = 0);
// The same with two decimals, known when compiling: the many time texts.
void HundertstelTextSetzen(std::string& text, double wert, int stellen = 0);
// Room for a text that is only passed on: most fit in zeichen, others go to lang.
struct Festkommapuffer {
    std::array<char, 32> zeichen;
    std::string lang;
};
// FestkommaText without padding, held in puffer.
std::string_view FestkommaText(double wert, int nachKomma, Festkommapuffer& puffer);
// A number as a fixed-point text shows it: the digits of ziffern, the last
// nachKomma of them after the point.
struct Festkommazahl {
    std::uint64_t ziffern = 0;
    int nachKomma = 0;
    bool minus = false;
};
// The number FestkommaText shows for wert, where the scaled value decides it
// alone (most values); none otherwise.
std::optional<Festkommazahl> FestkommaZahl(double wert, int nachKomma);
// The layout std::to_chars gives a double's shortest digits: the n digits
// at ziffern (the first and the last not zero) with e the decimal exponent
// of the first, in the fixed form unless the exponent form ("1e+05",
// "1.2e-05") is shorter. Room for 24 characters; returns the end.
char* KuerzesteAuslegung(char* z, const char* ziffern, int n, int e);

// The shortest text of the double that a plain decimal text ("-12.50",
// "007", "0.00001") reads as, exactly as std::to_chars writes that double:
// the digits without needless zeros, laid out as KuerzesteAuslegung does. A
// decimal of at most 15 digits from its first one that is not zero is the
// shortest form of the double nearest to it, so nullptr, writing nothing,
// for more of them, for more than 30 digits in all or any other text. Room
// for 24 characters; returns the end. Inline: a batch record has a dozen
// of them, and most are copied as they stand.
inline char* KuerzesteFestkommaForm(char* z, std::string_view festkomma) {
    const auto ziffer = [](char c) { return static_cast<unsigned char>(c - '0') < 10; };
    const char* p = festkomma.data();
    const char* const ende = p + festkomma.size();
    const bool minus = p != ende && *p == '-';
    p += minus ? 1 : 0;
    const char* ganz = p;
    while (p != ende && ziffer(*p)) ++p;
    const char* const ganzEnde = p;
    const char* bruch = p;
    if (p != ende && *p == '.')
        for (bruch = ++p; p != ende && ziffer(*p);) ++p;
    const char* bruchEnde = p;
    const auto stellen = (ganzEnde - ganz) + (bruchEnde - bruch);
    if (p != ende || stellen == 0 || stellen > 30) return nullptr;
    while (ganz != ganzEnde && *ganz == '0') ++ganz;
    while (bruchEnde != bruch && bruchEnde[-1] == '0') --bruchEnde;
    const auto g = static_cast<int>(ganzEnde - ganz);
    const auto b = static_cast<int>(bruchEnde - bruch);
    if (g > 0 && b > 0) {  // the point inside: the fixed form is the shortest
        if (g + b > 15) return nullptr;
        if (minus) *z++ = '-';
        return Kopie(z, {ganz, bruchEnde});
    }
    if (g > 0) {
        if (g <= 5) {  // no exponent form is shorter than five characters ("1e+05")
            if (minus) *z++ = '-';
            return Kopie(z, {ganz, ganzEnde});
        }
        const char* letzte = ganzEnde;  // after the last digit that is not zero
        while (letzte[-1] == '0') --letzte;
        if (letzte - ganz > 15) return nullptr;
        if (minus) *z++ = '-';
        return KuerzesteAuslegung(z, ganz, static_cast<int>(letzte - ganz), g - 1);
    }
    if (b <= 3) {  // at most five characters in the fixed form
        if (minus) *z++ = '-';
        z[0] = '0';
        if (b == 0) return z + 1;
        z[1] = '.';
        return Kopie(z + 2, {bruch, bruchEnde});
    }
    const char* erste = bruch;  // the first digit after the point that is not zero
    while (*erste == '0') ++erste;
    if (bruchEnde - erste > 15) return nullptr;
    if (minus) *z++ = '-';
    return KuerzesteAuslegung(z, erste, static_cast<int>(bruchEnde - erste), static_cast<int>(bruch - erste) - 1);
}
// The same for the fixed-point number zahl: the shortest text of the double
// its text reads as; nullptr when its digits without the zeros that end its
// decimals are 16 or more.
char* KuerzesteFestkommaForm(char* z, Festkommazahl zahl);
// The same text without the shortcut FestkommaText takes for most values.
std::string FestkommaTextAusKuerzesterForm(double wert, int nachKomma, int stellen = 0);
// The digits of m with the last nachKomma of them after a point ("12.345" for
// 12345 and 3), written backwards so that they end just before ende; returns
// where they begin. Room for 20 digits and the point is needed.
char* FestkommaZiffern(std::uint64_t m, int nachKomma, char* ende);
// The same with the sign: the text of zahl without padding.
char* FestkommaZeichen(Festkommazahl zahl, char* ende);

// Nearest integer, an exact half going to the even neighbour (rate of load,
// print positions).
std::int64_t GanzzahlGerundet(double wert);

// A decimal text as typed: leading blanks, optional sign, digits with an
// optional point (digits may be missing on either side), optional exponent;
// nothing may follow. Empty text, blanks or a lone sign are no number.
std::optional<double> TextAlsReal(std::string_view text);

// A whole number as typed: leading blanks, optional sign, digits; it must fit
// in 32 bits.
std::optional<std::int32_t> TextAlsGanzzahl(std::string_view text);
// A whole number written plainly, exactly as GanzzahlText writes it ("2",
// "-15"; not "+2", "02" or " 2"); none for any other text.
std::optional<std::int32_t> SchlichteGanzzahl(std::string_view text);

// The conversions of a real edit field. `piep` tells that the text was no
// number and the field's beep is due.
struct Realwert {
    double wert;
    bool piep;
};
std::string RealToStr(double wert, int nachKomma, int stellen = 0);
Realwert StrToReal(std::string_view text, std::string_view minWert, int nachKomma);
// What StrToReal gives a plain short decimal ("23.45", "6": digits, at most
// one point, at most nachKomma decimals, 15 digits in all); none for every
// other text.
std::optional<double> KurzeEingabe(std::string_view text, int nachKomma);

struct Ganzzahlwert {
    std::int32_t wert;
    bool piep;
};
// The text as an integer; no number gives minWert - 1 and a beep.
Ganzzahlwert Number(std::string_view text, std::int32_t minWert);

// Plain decimal text of an integer, as the integer fields and panels show it.
std::string GanzzahlText(std::int64_t wert);
void GanzzahlTextSetzen(std::string& text, std::int64_t wert);

// The shortest text that reads back as the same double ("6", "0.1", "1e-07"),
// exactly as std::to_chars writes it; from the digits of Dragonbox, laid out
// by KuerzesteAuslegung. Room for 40 characters; returns the end.
char* KuerzesteZeichen(char* z, double wert);
// The same, and from the same digits at festkomma the shortest text of the
// double that FestkommaText(wert, nachKomma) reads as, where those digits
// decide it: below 2^53, and at most 15 of them after rounding. Room for 40
// characters at each; returns both ends, nullptr for the second where
// nothing was written there.
struct Zeichenenden {
    char* kuerzeste;
    char* festkomma;
};
Zeichenenden KuerzesteZeichen(char* z, double wert, int nachKomma, char* festkomma);
std::string KuerzesterText(double wert);

}  // namespace grepton
