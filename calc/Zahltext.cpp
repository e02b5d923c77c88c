// SPDX-License-Identifier: GPL-3.0-or-later
#include "Zahltext.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <system_error>

#include <dragonbox/dragonbox.h>

namespace grepton {

namespace {

// "00" to "99": two digits for each division.
constexpr std::array<char, 200> Ziffernpaare = [] {
    std::array<char, 200> paare{};
    for (std::size_t i = 0; i < 100; ++i) {
        paare[2 * i] = static_cast<char>('0' + i / 10);
        paare[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return paare;
}();

char* Paar(char* z, std::uint32_t zwei) {
    z -= 2;
    std::memcpy(z, &Ziffernpaare[2 * zwei], 2);
    return z;
}

// The eight digits of acht (below 10^8) as numbers 0 to 9, the first in the
// lowest byte: the halves, their hundreds and their tens divided at once in
// the lanes of one word, by multiplications that are exact in this range.
std::uint64_t AchtZiffern(std::uint32_t acht) {
    std::uint64_t x = acht / 10'000 | std::uint64_t{acht % 10'000} << 32;
    const std::uint64_t hunderter = (x * 5243 >> 19) & 0x0000007F0000007F;
    x = hunderter | (x - hunderter * 100) << 16;
    const std::uint64_t zehner = (x * 103 >> 10) & 0x000F000F000F000F;
    return zehner | (x - zehner * 10) << 8;
}

// The eight digits as characters at z, the first first.
void AchtZeichen(char* z, std::uint64_t ziffern) {
    ziffern += 0x3030303030303030;
    if constexpr (std::endian::native == std::endian::big) ziffern = __builtin_bswap64(ziffern);
    std::memcpy(z, &ziffern, 8);
}

// The digits of m, written backwards to end just before z: whole blocks of
// eight at once (the 17 digits of a shortest form), the rest two at a time,
// which is cheaper for the few digits of most numbers. Room for 24
// characters before z.
char* Ganzziffern(std::uint64_t m, char* z) {
    for (; m >= 100'000'000; m /= 100'000'000) {
        z -= 8;
        AchtZeichen(z, AchtZiffern(static_cast<std::uint32_t>(m % 100'000'000)));
    }
    auto rest = static_cast<std::uint32_t>(m);
    for (; rest >= 100; rest /= 100) z = Paar(z, rest % 100);
    if (rest >= 10) return Paar(z, rest);
    *--z = static_cast<char>('0' + rest);
    return z;
}

// FestkommaZiffern in the width of m: most shown numbers have few digits,
// and 32-bit steps are cheaper. Inline where nachKomma is known.
template <typename Zahl>
[[gnu::always_inline]] inline char* ZiffernInBreite(Zahl m, int nachKomma, char* z) {
    int k = nachKomma;
    for (; k >= 2; k -= 2, m /= 100) z = Paar(z, static_cast<std::uint32_t>(m % 100));
    if (k == 1) {
        *--z = static_cast<char>('0' + m % 10);
        m /= 10;
    }
    if (nachKomma > 0) *--z = '.';
    for (; m >= 100; m /= 100) z = Paar(z, static_cast<std::uint32_t>(m % 100));
    if (m >= 10) return Paar(z, static_cast<std::uint32_t>(m));
    *--z = static_cast<char>('0' + m);
    return z;
}

[[gnu::always_inline]] inline char* Festkommaziffern(std::uint64_t m, int nachKomma, char* ende) {
    if (m <= std::numeric_limits<std::uint32_t>::max())
        return ZiffernInBreite(static_cast<std::uint32_t>(m), nachKomma, ende);
    return ZiffernInBreite(m, nachKomma, ende);
}

[[gnu::always_inline]] inline char* Festkommazeichen(Festkommazahl zahl, char* ende) {
    char* z = Festkommaziffern(zahl.ziffern, zahl.nachKomma, ende);
    if (zahl.minus) *--z = '-';
    return z;
}

}  // namespace

char* FestkommaZiffern(std::uint64_t m, int nachKomma, char* ende) { return Festkommaziffern(m, nachKomma, ende); }

char* FestkommaZeichen(Festkommazahl zahl, char* ende) { return Festkommazeichen(zahl, ende); }

namespace {

// Shortest round-trip digits of |wert| (no leading zeros) and the position of
// the decimal point: |wert| = 0.<ziffern> x 10^punkt. Held in place: the
// displays format many numbers per recalculation.
struct Dezimalform {
    std::array<char, 24> ziffern{};  // at most 17 digits, one more after a carry
    int anzahl = 0;
    int punkt = 0;

    char Ziffer(int p) const { return p >= 0 && p < anzahl ? ziffern[static_cast<std::size_t>(p)] : '0'; }
};

Dezimalform KuerzesteForm(double betrag) {
    std::array<char, 32> puffer;
    const auto [ende, fehler] =
        std::to_chars(puffer.data(), puffer.data() + puffer.size(), betrag, std::chars_format::scientific);
    (void)fehler;
    Dezimalform form;
    const char* p = puffer.data();
    for (; p != ende && *p != 'e'; ++p)
        if (*p != '.') form.ziffern[static_cast<std::size_t>(form.anzahl++)] = *p;
    int exponent = 0;
    if (p != ende && *++p == '+') ++p;
    std::from_chars(p, ende, exponent);
    form.punkt = exponent + 1;
    return form;
}

// Rounds the anzahl digits at ziffern, the point after punkt of them, to
// nachKomma places after the point, half away from zero; a carry past the
// first digit writes one more.
void Runden(char* ziffern, int& anzahl, int& punkt, int nachKomma) {
    const int behalten = punkt + nachKomma;
    if (behalten < 0) {
        anzahl = 0;
        return;
    }
    if (behalten >= anzahl) return;
    const bool aufrunden = ziffern[behalten] >= '5';
    anzahl = behalten;
    if (!aufrunden) return;
    int i = behalten - 1;
    while (i >= 0 && ziffern[i] == '9') ziffern[i--] = '0';
    if (i >= 0) {
        ++ziffern[i];
    } else {
        std::copy_backward(ziffern, ziffern + anzahl, ziffern + anzahl + 1);
        ziffern[0] = '1';
        ++anzahl;
        ++punkt;
    }
}

void Runden(Dezimalform& form, int nachKomma) { Runden(form.ziffern.data(), form.anzahl, form.punkt, nachKomma); }

bool NurNullen(const Dezimalform& form) {
    return std::all_of(form.ziffern.begin(), form.ziffern.begin() + form.anzahl, [](char c) { return c == '0'; });
}

// Exact powers of ten.
constexpr std::array<double, 23> Zehnerpotenzen{1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                                1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The same as integers, for comparisons without a conversion.
constexpr auto GanzeZehnerpotenzen = [] {
    std::array<std::uint64_t, 20> p{};
    for (std::uint64_t i = 0, z = 1; i < p.size(); ++i, z *= 10) p[i] = z;
    return p;
}();

// The number straight from the scaled value y = |wert| x 10^nachKomma when
// that decides the rounding as the shortest decimal form would: y below
// 2^52 and clearly off a half (the shortest form lies within about 2^-52 y
// of y).
[[gnu::always_inline]] inline std::optional<Festkommazahl> SchnelleFestkommazahl(double wert, int nachKomma) {
    if (nachKomma > 9) return std::nullopt;
    const double y = std::fabs(wert) * Zehnerpotenzen[static_cast<std::size_t>(nachKomma)];
    if (!(y < 0x1p52)) return std::nullopt;
    // Signed conversions: the machine has them, the unsigned ones are built up.
    const auto ganz = static_cast<std::int64_t>(y);  // the floor, y being positive
    const double rest = y - static_cast<double>(ganz);
    if (std::fabs(rest - 0.5) <= y * 0x1p-49) return std::nullopt;
    const auto m = static_cast<std::uint64_t>(ganz + (rest > 0.5 ? 1 : 0));
    return Festkommazahl{m, nachKomma, wert < 0 && m != 0};
}

constexpr std::size_t Festkommaplatz = 32;

// The text of SchnelleFestkommazahl, written backwards to end just before
// ende, over the Festkommaplatz blanks before it; returns where it begins,
// or nullptr when the number is not certain.
[[gnu::always_inline]] inline char* SchnellerFestkommaText(double wert, int nachKomma, int stellen, char* ende) {
    if (stellen > static_cast<int>(Festkommaplatz)) return nullptr;
    const auto zahl = SchnelleFestkommazahl(wert, nachKomma);
    if (!zahl) return nullptr;
    // From the end: the decimals, the point, the whole digits, the sign.
    return std::min(Festkommazeichen(*zahl, ende), ende - stellen);
}

// Texts of at most this many characters fit in the buffer every string has
// of its own.
constexpr std::size_t KurzerText = 15;

// Sets text to the n characters at p, which KurzerText - n more readable
// ones follow: a copy of that fixed length and a cut are laid out inline,
// where a copy of n characters calls memcpy.
void KurzSetzen(std::string& text, const char* p, std::size_t n) {
    if (n > KurzerText) {
        text.assign(p, n);
        return;
    }
    text.assign(p, KurzerText);
    text.resize(n);
}

// The text of SchnellerFestkommaText set into text; false, leaving it, when
// the number is not certain. Inline, so that a known nachKomma folds.
[[gnu::always_inline]] inline bool SchnellSetzen(std::string& text, double wert, int nachKomma, int stellen) {
    // The padding laid down in one piece, and blanks after the text for KurzSetzen.
    std::array<char, Festkommaplatz + KurzerText> zeichen;
    zeichen.fill(' ');
    char* const ende = zeichen.data() + Festkommaplatz;
    const char* anfang = SchnellerFestkommaText(wert, nachKomma, stellen, ende);
    if (!anfang) return false;
    KurzSetzen(text, anfang, static_cast<std::size_t>(ende - anfang));
    return true;
}

}  // namespace

namespace {

// Room for the digits of a shortest form with 16 characters after them, so
// that Auslegung may copy them in pieces of a fixed size.
struct Ziffernraum {
    std::array<char, 48> zeichen;  // not cleared: only the digits are used
    char* Ende() { return zeichen.data() + 24; }
};

// KuerzesteAuslegung of digits in a Ziffernraum: the commonest layout, the
// point among the digits ("148.29450000000003"), in two copies of sixteen
// characters, which hold a shortest form's part before and after the point.
// Room for 40 characters at z.
char* Auslegung(char* z, const char* ziffern, int n, int e) {
    if (e < 0 || e + 1 >= n) return KuerzesteAuslegung(z, ziffern, n, e);
    std::memcpy(z, ziffern, 16);
    std::memcpy(z + e + 2, ziffern + e + 1, 16);
    z[e + 1] = '.';
    return z + n + 1;
}

}  // namespace

std::optional<Festkommazahl> FestkommaZahl(double wert, int nachKomma) {
    return SchnelleFestkommazahl(wert, std::max(nachKomma, 0));
}

namespace {

bool Ziffer(char c) { return c >= '0' && c <= '9'; }

// The decimal exponent after an "e" and its sign, of two or three digits.
char* Exponent(char* z, int e) {
    *z++ = 'e';
    *z++ = e < 0 ? '-' : '+';
    const int betrag = e < 0 ? -e : e;
    if (betrag >= 100) *z++ = static_cast<char>('0' + betrag / 100);
    z[0] = static_cast<char>('0' + betrag / 10 % 10);
    z[1] = static_cast<char>('0' + betrag % 10);
    return z + 2;
}

}  // namespace

char* KuerzesteAuslegung(char* z, const char* ziffern, int n, int e) {
    const int betrag = e < 0 ? -e : e;
    const int exponentform = n + (n > 1 ? 1 : 0) + 2 + (betrag >= 100 ? 3 : 2);
    const int festform = e < 0 ? n + 1 - e : n > e + 1 ? n + 1 : e + 1;
    if (exponentform < festform) {
        *z++ = ziffern[0];
        if (n > 1) {
            *z++ = '.';
            z = Kopie(z, {ziffern + 1, static_cast<std::size_t>(n - 1)});
        }
        return Exponent(z, e);
    }
    if (e < 0) {
        z[0] = '0';
        z[1] = '.';
        z = std::fill_n(z + 2, -e - 1, '0');
        return Kopie(z, {ziffern, static_cast<std::size_t>(n)});
    }
    if (n > e + 1) {
        z = Kopie(z, {ziffern, static_cast<std::size_t>(e + 1)});
        *z++ = '.';
        return Kopie(z, {ziffern + e + 1, static_cast<std::size_t>(n - e - 1)});
    }
    z = Kopie(z, {ziffern, static_cast<std::size_t>(n)});
    return std::fill_n(z, e + 1 - n, '0');
}

char* KuerzesteFestkommaForm(char* z, Festkommazahl zahl) {
    std::uint64_t m = zahl.ziffern;
    int k = zahl.nachKomma;
    for (; k > 0 && m % 10 == 0; --k) m /= 10;
    if (m >= 1'000'000'000'000'000) return nullptr;
    if (zahl.minus) *z++ = '-';
    std::array<char, 24> zeichen;
    char* const ende = zeichen.data() + zeichen.size();
    // The point inside or a whole number of at most five digits: as the digits stand.
    if (k == 0 ? m < 100'000 : k < 15 && m >= GanzeZehnerpotenzen[static_cast<std::size_t>(k)]) {
        const char* anfang = FestkommaZiffern(m, k, ende);
        return Kopie(z, {anfang, static_cast<std::size_t>(ende - anfang)});
    }
    if (m == 0) {
        *z = '0';
        return z + 1;
    }
    const char* anfang = Ganzziffern(m, ende);
    const auto n = static_cast<int>(ende - anfang);
    int letzte = n;  // whole numbers keep their zeros in the digits
    while (anfang[letzte - 1] == '0') --letzte;
    return KuerzesteAuslegung(z, anfang, letzte, n - 1 - k);
}

char* KuerzesteZeichen(char* z, double wert) {
    // From 2^53 on, where all doubles are whole numbers, the fixed form
    // shows the exact value, not the shortest digits followed by zeros: left
    // to the library, as infinities and NaN.
    if (!(std::fabs(wert) < 0x1p53)) return std::to_chars(z, z + 24, wert).ptr;
    if (std::signbit(wert)) *z++ = '-';
    if (wert == 0) {
        *z = '0';
        return z + 1;
    }
    const auto dezimal = jkj::dragonbox::to_decimal(wert, jkj::dragonbox::policy::sign::ignore);
    Ziffernraum raum;
    const char* anfang = Ganzziffern(dezimal.significand, raum.Ende());
    const auto n = static_cast<int>(raum.Ende() - anfang);
    return Auslegung(z, anfang, n, dezimal.exponent + n - 1);
}

Zeichenenden KuerzesteZeichen(char* z, double wert, int nachKomma, char* festkomma) {
    if (!(std::fabs(wert) < 0x1p53)) return {KuerzesteZeichen(z, wert), nullptr};
    const bool minus = std::signbit(wert);
    if (minus) *z++ = '-';
    if (wert == 0) {
        *z = '0';
        *festkomma = '0';
        return {z + 1, festkomma + 1};
    }
    const auto dezimal = jkj::dragonbox::to_decimal(wert, jkj::dragonbox::policy::sign::ignore);
    Ziffernraum raum;
    char* anfang = Ganzziffern(dezimal.significand, raum.Ende());
    int n = static_cast<int>(raum.Ende() - anfang);
    int punkt = dezimal.exponent + n;
    z = Auslegung(z, anfang, n, punkt - 1);
    // The fixed-point text shows these digits rounded; the double it reads as
    // has them as its shortest digits, without the zeros that end them, where
    // they are at most 15.
    Runden(anfang, n, punkt, std::max(nachKomma, 0));
    while (n > 0 && anfang[n - 1] == '0') --n;
    if (n == 0) {
        *festkomma = '0';
        return {z, festkomma + 1};
    }
    if (n > 15) return {z, nullptr};
    if (minus) *festkomma++ = '-';
    return {z, Auslegung(festkomma, anfang, n, punkt - 1)};
}

namespace {

// The text from the shortest decimal form, rounded there; right for every value.
void FestkommaUeberKuerzesteForm(double wert, int nachKomma, int stellen, std::string& text) {
    Dezimalform form;
    if (wert != 0 && std::isfinite(wert)) {
        form = KuerzesteForm(std::fabs(wert));
        Runden(form, nachKomma);
    }
    const bool minus = wert < 0 && !NurNullen(form);
    const bool nurNull = form.punkt <= 0 || form.anzahl == 0;
    const int laenge = (minus ? 1 : 0) + (nurNull ? 1 : form.punkt) + (nachKomma > 0 ? nachKomma + 1 : 0);
    const int fuellung = std::max(0, stellen - laenge);
    text.assign(static_cast<std::size_t>(fuellung + laenge), ' ');
    char* z = text.data() + fuellung;
    if (minus) *z++ = '-';
    if (nurNull) {
        *z++ = '0';
    } else {
        for (int p = 0; p < form.punkt; ++p) *z++ = form.Ziffer(p);
    }
    if (nachKomma > 0) {
        *z++ = '.';
        for (int k = 0; k < nachKomma; ++k) *z++ = form.Ziffer(form.punkt + k);
    }
}

}  // namespace

void FestkommaTextSetzen(std::string& text, double wert, int nachKomma, int stellen) {
    if (nachKomma < 0) nachKomma = 0;
    if (!SchnellSetzen(text, wert, nachKomma, stellen)) FestkommaUeberKuerzesteForm(wert, nachKomma, stellen, text);
}

void HundertstelTextSetzen(std::string& text, double wert, int stellen) {
    if (!SchnellSetzen(text, wert, 2, stellen)) FestkommaUeberKuerzesteForm(wert, 2, stellen, text);
}

std::string FestkommaText(double wert, int nachKomma, int stellen) {
    std::string text;  // the one text returned, so that it is built in place
    FestkommaTextSetzen(text, wert, nachKomma, stellen);
    return text;
}

std::string_view FestkommaText(double wert, int nachKomma, Festkommapuffer& puffer) {
    if (nachKomma < 0) nachKomma = 0;
    static_assert(std::tuple_size_v<decltype(puffer.zeichen)> == Festkommaplatz);
    char* const ende = puffer.zeichen.data() + puffer.zeichen.size();
    if (const char* anfang = SchnellerFestkommaText(wert, nachKomma, 0, ende))
        return {anfang, static_cast<std::size_t>(ende - anfang)};
    FestkommaUeberKuerzesteForm(wert, nachKomma, 0, puffer.lang);
    return puffer.lang;
}

std::string FestkommaTextAusKuerzesterForm(double wert, int nachKomma, int stellen) {
    std::string text;
    FestkommaUeberKuerzesteForm(wert, std::max(nachKomma, 0), stellen, text);
    return text;
}

std::int64_t GanzzahlGerundet(double wert) { return static_cast<std::int64_t>(std::nearbyint(wert)); }

namespace {

// Whether a number text that a double cannot hold is below 1 in magnitude:
// the decimal exponent of its first significant digit is negative.
bool Unterlauf(std::string_view zahl) {
    std::int64_t stelle = 0;  // exponent of the first significant digit, before the written exponent
    bool signifikant = false;
    bool nachPunkt = false;
    std::size_t i = zahl.find_first_of("0123456789.");
    for (; i < zahl.size() && zahl[i] != 'e' && zahl[i] != 'E'; ++i) {
        if (zahl[i] == '.') {
            nachPunkt = true;
        } else if (!signifikant) {
            signifikant = zahl[i] != '0';
            if (nachPunkt) --stelle;
            if (signifikant && !nachPunkt) stelle = 0;
        } else if (!nachPunkt) {
            ++stelle;
        }
    }
    if (i == zahl.size()) return stelle < 0;
    std::string_view exponent = zahl.substr(i + 1);
    const bool negativ = exponent.starts_with('-');
    if (exponent.starts_with('+') || negativ) exponent.remove_prefix(1);
    std::int64_t e = 0;
    // Beyond any double's range, the written exponent alone decides.
    if (std::from_chars(exponent.data(), exponent.data() + exponent.size(), e).ec != std::errc() ||
        e > (std::int64_t{1} << 40))
        return negativ;
    return stelle + (negativ ? -e : e) < 0;
}

}  // namespace

std::optional<double> TextAlsReal(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    const std::size_t vorzeichen = i;
    const bool negativ = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    auto ziffern = [&] {
        const std::size_t anfang = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
        return i - anfang;
    };
    const std::size_t ganz = ziffern();
    std::size_t bruch = 0;
    bool punkt = false;
    if (i < text.size() && text[i] == '.') {
        punkt = true;
        ++i;
        bruch = ziffern();
    }
    if (ganz == 0 && bruch == 0 && !punkt) return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        if (ziffern() == 0) return std::nullopt;
    }
    if (i != text.size()) return std::nullopt;
    // A lone point reads as 0, whatever exponent follows.
    if (ganz == 0 && bruch == 0) return negativ ? -0.0 : 0.0;
    // from_chars takes a minus sign but no plus sign.
    const char* anfang = text.data() + (negativ ? vorzeichen : vorzeichen + (text[vorzeichen] == '+' ? 1 : 0));
    double wert = 0;
    const auto [ende, fehler] = std::from_chars(anfang, text.data() + text.size(), wert);
    if (ende != text.data() + text.size()) return std::nullopt;
    // A number too small for a double is one that rounds to 0; only a too large one is no number.
    if (fehler == std::errc::result_out_of_range && Unterlauf(text.substr(vorzeichen))) return negativ ? -0.0 : 0.0;
    if (fehler != std::errc() || !std::isfinite(wert)) return std::nullopt;
    return wert;
}

std::optional<std::int32_t> TextAlsGanzzahl(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negativ = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negativ = text[i++] == '-';
    if (i == text.size()) return std::nullopt;
    std::int64_t wert = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        wert = wert * 10 + (text[i] - '0');
        if (wert > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) return std::nullopt;
    }
    if (negativ) wert = -wert;
    if (wert < std::numeric_limits<std::int32_t>::min() || wert > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(wert);
}

std::optional<std::int32_t> SchlichteGanzzahl(std::string_view text) {
    // One digit, the commonest, is its own text.
    if (text.size() == 1 && text[0] >= '0' && text[0] <= '9') return text[0] - '0';
    const auto zahl = TextAlsGanzzahl(text);
    if (!zahl) return std::nullopt;
    std::array<char, 16> puffer;
    const char* const ende = std::to_chars(puffer.data(), puffer.data() + puffer.size(), *zahl).ptr;
    if (text != std::string_view(puffer.data(), static_cast<std::size_t>(ende - puffer.data()))) return std::nullopt;
    return zahl;
}

std::string RealToStr(double wert, int nachKomma, int stellen) { return FestkommaText(wert, nachKomma, stellen); }

namespace {
double Gerundet(double wert, int nachKomma) { return TextAlsReal(RealToStr(wert, nachKomma)).value_or(0.0); }

// StrToReal of a plain decimal (no exponent, at most 15 significant digits
// and 22 decimals) done on its digits: they are the value's shortest decimal
// form, so rounding them is what formatting and reading back does, and
// digits / 10^k with both exact is the correctly rounded value. Empty for
// any other text. One pass: zeros after the point are counted and taken
// into the digits only when a non-zero digit follows them, so trailing zeros
// never reach the digits.
std::optional<double> EinfacheEingabe(std::string_view text, int nachKomma) {
    constexpr int MaxNachkomma = 22;
    constexpr int MaxSignifikant = 15;
    if (nachKomma < 0 || nachKomma > MaxNachkomma) return std::nullopt;
    const char* p = text.data();
    const char* const ende = p + text.size();
    while (p != ende && *p == ' ') ++p;
    const bool negativ = p != ende && *p == '-';
    if (p != ende && (*p == '+' || *p == '-')) ++p;
    std::uint64_t ziffern = 0;
    int signifikant = 0;  // digits from the first non-zero one to the last non-zero one
    bool gelesen = false;
    for (; p != ende && Ziffer(*p); ++p) {
        gelesen = true;
        ziffern = ziffern * 10 + static_cast<std::uint64_t>(*p - '0');
        if (ziffern != 0) ++signifikant;
    }
    int stelle = 0;    // decimals read
    int behalten = 0;  // decimals in the digits: up to the last non-zero one within nachKomma
    int letzte = 0;    // position of the last non-zero decimal
    int offen = 0;     // zeros since the last significant digit, not yet counted
    char rundung = '0';
    if (p != ende && *p == '.') {
        for (++p; p != ende && Ziffer(*p); ++p) {
            gelesen = true;
            ++stelle;
            if (stelle == nachKomma + 1) rundung = *p;
            if (*p == '0') {
                if (signifikant != 0) ++offen;
                continue;
            }
            signifikant += offen + 1;
            offen = 0;
            letzte = stelle;
            if (stelle > nachKomma) continue;
            for (; behalten + 1 < stelle; ++behalten) ziffern *= 10;
            ziffern = ziffern * 10 + static_cast<std::uint64_t>(*p - '0');
            behalten = stelle;
        }
    }
    if (p != ende || !gelesen || signifikant > MaxSignifikant || letzte > MaxNachkomma) return std::nullopt;
    if (letzte > nachKomma) {
        // Cut at nachKomma decimals, which all count then.
        for (; behalten < nachKomma; ++behalten) ziffern *= 10;
        if (rundung >= '5') ++ziffern;
    }
    if (ziffern == 0) return 0.0;
    const double wert = static_cast<double>(ziffern) / Zehnerpotenzen[static_cast<std::size_t>(behalten)];
    return negativ ? -wert : wert;
}

// Every other text, out of line: the short ones need no saved registers.
[[gnu::noinline]] Realwert LangeEingabe(std::string_view text, std::string_view minWert, int nachKomma) {
    if (const auto schnell = EinfacheEingabe(text, nachKomma)) return {*schnell, false};
    if (const auto wert = TextAlsReal(text)) return {Gerundet(*wert, nachKomma), false};
    return {Gerundet(TextAlsReal(minWert).value_or(0.0) - 1.0, nachKomma), true};
}

}  // namespace

// The commonest text of all ("23.45", "6", "0.5"): digits with at most one
// point, nothing else, at most nachKomma decimals and 15 digits in all. It
// is the decimal form EinfacheEingabe reads, without the cases that cost it
// a digit at a time: its digits and 10^decimals are exact, their quotient is
// the correctly rounded value, and rounding it to nachKomma decimals keeps it.
std::optional<double> KurzeEingabe(std::string_view text, int nachKomma) {
    constexpr std::size_t MaxZiffern = 15;
    const std::size_t n = text.size();
    if (n == 0 || n > MaxZiffern + 1) return std::nullopt;
    // Signed: at most 16 digits fit, and a signed number becomes a double in one step.
    std::int64_t ziffern = 0;
    const auto ziffernLesen = [&](std::size_t i) {
        for (; i < n; ++i) {
            const auto ziffer = static_cast<unsigned>(static_cast<unsigned char>(text[i])) - '0';
            if (ziffer >= 10) break;
            ziffern = ziffern * 10 + ziffer;
        }
        return i;
    };
    // The digits before the point, then those after it.
    const std::size_t punkt = ziffernLesen(0);
    std::size_t nachPunkt = 0;
    if (punkt < n) {
        if (text[punkt] != '.' || ziffernLesen(punkt + 1) < n) return std::nullopt;
        nachPunkt = n - punkt - 1;
    }
    const std::size_t anzahl = punkt < n ? n - 1 : n;
    if (anzahl == 0 || anzahl > MaxZiffern || nachPunkt > static_cast<std::size_t>(std::max(nachKomma, 0)))
        return std::nullopt;
    return static_cast<double>(ziffern) / Zehnerpotenzen[nachPunkt];
}

Realwert StrToReal(std::string_view text, std::string_view minWert, int nachKomma) {
    if (const auto kurz = KurzeEingabe(text, nachKomma)) return {*kurz, false};
    return LangeEingabe(text, minWert, nachKomma);
}

Ganzzahlwert Number(std::string_view text, std::int32_t minWert) {
    // The commonest text, digits after an optional minus sign, read in one
    // pass: nine digits have no blanks to skip and cannot overflow.
    constexpr std::size_t MaxZiffern = 9;
    const std::size_t minus = !text.empty() && text[0] == '-' ? 1 : 0;
    if (text.size() > minus && text.size() <= MaxZiffern + minus) {
        std::int32_t wert = 0;
        std::size_t i = minus;
        for (; i < text.size(); ++i) {
            const auto ziffer = static_cast<unsigned>(static_cast<unsigned char>(text[i])) - '0';
            if (ziffer >= 10) break;
            wert = wert * 10 + static_cast<std::int32_t>(ziffer);
        }
        if (i == text.size()) return {minus ? -wert : wert, false};
    }
    if (auto wert = TextAlsGanzzahl(text)) return {*wert, false};
    return {static_cast<std::int32_t>(minWert - 1), true};
}

void GanzzahlTextSetzen(std::string& text, std::int64_t wert) {
    std::array<char, 24 + KurzerText> zeichen{};  // zeros after the text for KurzSetzen
    char* const ende = zeichen.data() + 24;
    // The digits of the magnitude two at a time, as the small counts and
    // levels shown need; the unsigned negation holds the lowest value too.
    const auto betrag = static_cast<std::uint64_t>(wert);
    char* anfang = Ganzziffern(wert < 0 ? 0 - betrag : betrag, ende);
    if (wert < 0) *--anfang = '-';
    KurzSetzen(text, anfang, static_cast<std::size_t>(ende - anfang));
}

std::string GanzzahlText(std::int64_t wert) {
    std::string text;
    GanzzahlTextSetzen(text, wert);
    return text;
}

std::string KuerzesterText(double wert) {
    std::array<char, 40> puffer;
    return std::string(puffer.data(), KuerzesteZeichen(puffer.data(), wert));
}

}  // namespace grepton
