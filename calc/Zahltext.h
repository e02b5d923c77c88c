// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Number texts: the one pair of helpers behind every displayed number, and the
// conversions of the numeric edit fields.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace grepton {

// Fixed-point text with nachKomma decimals, padded on the left with blanks to at
// least stellen characters. An exact half is rounded away from zero on the
// shortest decimal form of the value, so 0.25 gives "0.3" and 2.675 "2.68".
std::string FestkommaText(double wert, int nachKomma, int stellen = 0);
// The same, written into text and reusing its room (panels set for every case).
void FestkommaTextSetzen(std::string& text, double wert, int nachKomma, int stellen = 0);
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
// The shortest text of the double that a plain decimal text ("-12.50",
// "007", "0.00001") reads as, exactly as std::to_chars writes that double:
// the digits without needless zeros, in the fixed form unless the exponent
// form ("1e+05", "1.2e-05") is shorter. A decimal of at most 15 digits
// from its first one that is not zero is the shortest form of the double
// nearest to it, so nullptr, writing nothing, for more of them, for more
// than 30 digits in all or any other text. Room for 24 characters; returns
// the end.
char* KuerzesteFestkommaForm(char* z, std::string_view festkomma);
// The same text without the shortcut FestkommaText takes for most values.
std::string FestkommaTextAusKuerzesterForm(double wert, int nachKomma, int stellen = 0);
// The digits of m with the last nachKomma of them after a point ("12.345" for
// 12345 and 3), written backwards so that they end just before ende; returns
// where they begin. Room for 20 digits and the point is needed.
char* FestkommaZiffern(std::uint64_t m, int nachKomma, char* ende);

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

struct Ganzzahlwert {
    std::int32_t wert;
    bool piep;
};
// The text as an integer; no number gives minWert - 1 and a beep.
Ganzzahlwert Number(std::string_view text, std::int32_t minWert);

// Plain decimal text of an integer, as the integer fields and panels show it.
std::string GanzzahlText(std::int64_t wert);
void GanzzahlTextSetzen(std::string& text, std::int64_t wert);

// The shortest text that reads back as the same double ("6", "0.1", "1e-07").
std::string KuerzesterText(double wert);

}  // namespace grepton
