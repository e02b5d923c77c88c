#include "Zahltext.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace grepton {

namespace {

// Shortest round-trip digits of |wert| (no leading zeros) and the position of
// the decimal point: |wert| = 0.<ziffern> x 10^punkt.
struct Dezimalform {
    std::string ziffern;
    int punkt = 0;
};

Dezimalform KuerzesteForm(double betrag) {
    char puffer[64];
    auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, betrag, std::chars_format::scientific);
    (void)fehler;
    std::string_view text(puffer, static_cast<std::size_t>(ende - puffer));
    const auto e = text.find('e');
    Dezimalform form;
    for (char c : text.substr(0, e))
        if (c != '.') form.ziffern += c;
    int exponent = 0;
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
    form.punkt = exponent + 1;
    return form;
}

// Rounds the digits to nachKomma places after the point, half away from zero.
void Runden(Dezimalform& form, int nachKomma) {
    const int behalten = form.punkt + nachKomma;
    if (behalten < 0) {
        form.ziffern.clear();
        return;
    }
    if (static_cast<std::size_t>(behalten) >= form.ziffern.size()) return;
    const bool aufrunden = form.ziffern[static_cast<std::size_t>(behalten)] >= '5';
    form.ziffern.resize(static_cast<std::size_t>(behalten));
    if (!aufrunden) return;
    int i = behalten - 1;
    while (i >= 0 && form.ziffern[static_cast<std::size_t>(i)] == '9') form.ziffern[static_cast<std::size_t>(i--)] = '0';
    if (i >= 0) {
        ++form.ziffern[static_cast<std::size_t>(i)];
    } else {
        form.ziffern.insert(form.ziffern.begin(), '1');
        ++form.punkt;
    }
}

bool NurNullen(const std::string& ziffern) { return ziffern.find_first_not_of('0') == std::string::npos; }

}  // namespace

std::string FestkommaText(double wert, int nachKomma, int stellen) {
    if (nachKomma < 0) nachKomma = 0;
    Dezimalform form;
    if (wert != 0 && std::isfinite(wert)) {
        form = KuerzesteForm(std::fabs(wert));
        Runden(form, nachKomma);
    }
    std::string text;
    if (wert < 0 && !NurNullen(form.ziffern)) text += '-';
    auto ziffer = [&](int p) -> char {
        return (p >= 0 && static_cast<std::size_t>(p) < form.ziffern.size()) ? form.ziffern[static_cast<std::size_t>(p)] : '0';
    };
    if (form.punkt <= 0 || form.ziffern.empty()) {
        text += '0';
    } else {
        for (int p = 0; p < form.punkt; ++p) text += ziffer(p);
    }
    if (nachKomma > 0) {
        text += '.';
        for (int k = 0; k < nachKomma; ++k) text += ziffer(form.punkt + k);
    }
    if (static_cast<int>(text.size()) < stellen) text.insert(0, static_cast<std::size_t>(stellen) - text.size(), ' ');
    return text;
}

std::int64_t GanzzahlGerundet(double wert) { return static_cast<std::int64_t>(std::nearbyint(wert)); }

std::optional<double> TextAlsReal(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    std::string normal;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') normal += '-';
        ++i;
    }
    auto ziffern = [&] {
        std::string d;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') d += text[i++];
        return d;
    };
    const std::string ganz = ziffern();
    std::string bruch;
    bool punkt = false;
    if (i < text.size() && text[i] == '.') {
        punkt = true;
        ++i;
        bruch = ziffern();
    }
    if (ganz.empty() && bruch.empty() && !punkt) return std::nullopt;
    normal += ganz.empty() ? "0" : ganz;
    if (!bruch.empty()) normal += '.' + bruch;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        normal += 'e';
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            if (text[i] == '-') normal += '-';
            ++i;
        }
        const std::string exponent = ziffern();
        if (exponent.empty()) return std::nullopt;
        normal += exponent;
    }
    if (i != text.size()) return std::nullopt;
    double wert = 0;
    auto [ende, fehler] = std::from_chars(normal.data(), normal.data() + normal.size(), wert);
    if (fehler != std::errc() || ende != normal.data() + normal.size() || !std::isfinite(wert)) return std::nullopt;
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
    if (wert < std::numeric_limits<std::int32_t>::min() || wert > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
    return static_cast<std::int32_t>(wert);
}

std::string RealToStr(double wert, int nachKomma, int stellen) { return FestkommaText(wert, nachKomma, stellen); }

namespace {
double Gerundet(double wert, int nachKomma) { return TextAlsReal(RealToStr(wert, nachKomma)).value_or(0.0); }
}  // namespace

Realwert StrToReal(std::string_view text, std::string_view minWert, int nachKomma) {
    if (auto wert = TextAlsReal(text)) return {Gerundet(*wert, nachKomma), false};
    return {Gerundet(TextAlsReal(minWert).value_or(0.0) - 1.0, nachKomma), true};
}

Ganzzahlwert Number(std::string_view text, std::int32_t minWert) {
    if (auto wert = TextAlsGanzzahl(text)) return {*wert, false};
    return {static_cast<std::int32_t>(minWert - 1), true};
}

std::string GanzzahlText(std::int64_t wert) { return std::to_string(wert); }

}  // namespace grepton
