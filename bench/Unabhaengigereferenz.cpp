// SPDX-License-Identifier: GPL-3.0-or-later
// The independent reference of the batch benchmark: the records of
// grepton-calc --batch (CSV or JSON Lines, typed columns included) for the
// rows of tools/batch-rows.sh, written with the standard library alone. It
// shares no code with Grepton: its own state, catalogue, sizing, evacuation
// times, texts and writers. No input checks: it takes only the generator's
// columns and values.
//   grepton-unabhaengig csv|json < rows.csv > records
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The state of one case, with the defaults of a fresh start.
struct Eingabe {
    double masse = 0.0;
    int temperatur = 20;
    double radius = 380.0;
    double abmessung = 0.0;
    bool abmessungBeruecksichtigen = true;
    int minAnzahl = 1;
    bool nitril = true;
    bool horizontal = true;
    bool vertikal = false;
    double reibung = 1.0;
    double minHub = 0.0;
    int vakuum = 60;
    double betriebsdruck = 6.0;
    int luftdruck = 1013;
    double sFaktor = 2.0;
    double ax = 0.0;
    double ay = 0.0;
    double leitungsdurchmesser = 0.0;
    int leitungslaenge = 0;
    double behaelter = 0.0;
    double gesamtvolumen = 0.0;
    int pumpe = 0;  // position in the pump list
    bool pumpeBerechnen = true;
    int vorgabeFlach = 0;  // row of a preset flat cup, 0 for none
};

struct Sauger {
    std::string_view modell;
    int durchmesser;
    double wirkdurchmesser, hub, minRadius, volumen;
    int volumenNachkomma;
};

constexpr std::array<Sauger, 12> Flach{{{"R/94301/01", 6, 5.64, 1.5, 5, 0.017, 3},
                                        {"R/94302/01", 8, 7.28, 1.5, 7, 0.041, 3},
                                        {"R/94303/01", 10, 9.21, 2, 9, 0.065, 3},
                                        {"R/94304/01", 15, 13.03, 2, 12, 0.33, 3},
                                        {"R/94305/01", 20, 18.14, 2, 13, 0.5, 3},
                                        {"R/94306/01", 25, 23.71, 2.5, 17.5, 0.75, 3},
                                        {"R/94307/01", 30, 26.86, 2.5, 26, 1.3, 1},
                                        {"R/94308/01", 40, 34.93, 3.5, 37, 3, 1},
                                        {"R/94309/01", 50, 43.94, 4, 41, 4.2, 1},
                                        {"R/94310/01", 80, 74.28, 6, 100, 21, 1},
                                        {"R/94311/01", 120, 107.05, 6, 365, 82, 1},
                                        {"R/94312/01", 150, 133.67, 9, 380, 177, 1}}};

constexpr std::array<Sauger, 9> Balg{{{"R/94403/01", 10, 8.62, 4, 3, 0.225, 3},
                                      {"R/94404/01", 15, 11.28, 6, 5, 0.75, 3},
                                      {"R/94405/01", 20, 14.57, 5, 8, 1.4, 2},
                                      {"R/94407/01", 30, 21.61, 12, 15, 4.75, 2},
                                      {"R/94408/01", 40, 29.13, 10, 30, 9.25, 2},
                                      {"R/94409/01", 50, 37.42, 15, 40, 26.25, 2},
                                      {"R/94410/01", 75, 60.06, 14, 70, 76, 1},
                                      {"R/94411/01", 110, 86.18, 36, 85, 111, 1},
                                      {"R/94412/01", 150, 121.88, 38, 250, 260, 1}}};

struct Pumpe {
    std::string_view name;
    double leistungsfaktor, volumen, minLeitung;
};

constexpr std::array<Pumpe, 6> Pumpen{{{"R/94102/10", 1, 0.02, 5},
                                       {"R/94102/20", 2, 0.03, 7},
                                       {"R/94102/30", 3, 0.04, 9},
                                       {"R/94102/60", 6, 0.10, 14},
                                       {"R/94102/90", 9, 0.15, 17},
                                       {"R/94102/120", 12, 0.17, 20}}};

// Suction flow (l/min) of a pump of factor 1 at 0 %, 10 %, ... 90 % vacuum,
// for 3, 4, 5 and 6 bar.
constexpr std::array<std::array<double, 10>, 4> Kennlinien{{{51, 30, 25, 15, 3, 0, 0, 0, 0, 0},
                                                            {61, 37, 29, 26, 21, 13, 2.5, 0, 0, 0},
                                                            {70, 45, 32, 28, 25, 20, 12, 2.5, 0.5, 0},
                                                            {80, 55, 32, 28, 25, 18, 13, 5, 1.5, 0}}};

constexpr int MaxVakuum = 87;
constexpr int MaxAnzahl = 50;

constexpr std::string_view MeldungSilikon =
    "Due to the temperature of the handling object the cup material has to be changed to Silicone.";
constexpr std::string_view MeldungVorgabe = "The chosen suction cup is not suitable for this application.";
constexpr std::string_view MeldungKeiner = "No suction cup can be calculated.";
constexpr std::string_view MeldungZuViele = "Calculation interrupted. \rNumber of suction cups > 50.";
constexpr std::string_view MeldungLeitung = "Please first define the tube dimensions.";
constexpr std::string_view MeldungTheoretisch =
    "The calculated evacuation time is only theoretical as the internal diameter of the tube is too small for "
    "this vacuum pump.";

double Reell(std::string_view text) {
    double wert = 0;
    std::from_chars(text.data(), text.data() + text.size(), wert);
    return wert;
}

int Ganz(std::string_view text) {
    int wert = 0;
    std::from_chars(text.data(), text.data() + text.size(), wert);
    return wert;
}

int VakuumHoechstens(double p) {
    if (p >= 5.2) return MaxVakuum;
    return static_cast<int>(std::nearbyint(p * 5.606 + p * p * 4.671 - p * p * p * 0.4868));
}

// The generator's columns: mass, temperature, curved-radius, dimension,
// ignore-dimension, min-cups, material, direction, friction, min-stroke,
// vacuum, operating-pressure, safety-factor, ax, ay, tube-diameter,
// tube-length, reservoir, pump, no-pump, cup.
Eingabe Lesen(const std::vector<std::string_view>& z, std::vector<std::string_view>& meldungen) {
    Eingabe e;
    e.masse = Reell(z[0]);
    if (!z[1].empty()) e.temperatur = Ganz(z[1]);
    const bool temperaturSilikon = e.temperatur < -10 || e.temperatur > 70;
    if (temperaturSilikon) meldungen.push_back(MeldungSilikon);
    e.nitril = !temperaturSilikon && z[6] != "silicone";
    if (!z[2].empty()) e.radius = Reell(z[2]);
    e.abmessungBeruecksichtigen = z[4] != "1";
    if (e.abmessungBeruecksichtigen) e.abmessung = Reell(z[3]);
    if (!z[5].empty()) e.minAnzahl = Ganz(z[5]);
    e.horizontal = z[7] != "vertical";
    e.vertikal = z[7] != "horizontal";
    if (e.vertikal) e.reibung = Reell(z[8]);
    if (!z[9].empty()) e.minHub = Reell(z[9]);
    if (!z[11].empty()) e.betriebsdruck = Reell(z[11]);
    e.vakuum = z[10].empty() ? std::min(e.vakuum, VakuumHoechstens(e.betriebsdruck)) : Ganz(z[10]);
    if (!z[12].empty()) e.sFaktor = Reell(z[12]);
    if (!z[13].empty()) e.ax = Reell(z[13]);
    if (!z[14].empty()) e.ay = Reell(z[14]);
    if (!z[15].empty()) e.leitungsdurchmesser = Reell(z[15]);
    if (!z[16].empty()) e.leitungslaenge = Ganz(z[16]);
    if (!z[17].empty()) e.behaelter = Reell(z[17]);
    const double d = e.leitungsdurchmesser / 100;
    e.gesamtvolumen = e.behaelter + std::numbers::pi / 4 * (d * d) * (e.leitungslaenge / 100.0);
    e.pumpe = Ganz(z[18]) - 1;
    e.pumpeBerechnen = z[19] != "1";
    if (!z[20].empty()) {
        const int durchmesser = Ganz(z[20].substr(5));  // "flat:150"
        for (std::size_t i = 0; i < Flach.size(); ++i)
            if (Flach[i].durchmesser == durchmesser) e.vorgabeFlach = static_cast<int>(i) + 1;
    }
    return e;
}

// --- Cup sizing ---

struct Ergebnis {
    const Sauger* sauger;
    bool flach;
    int anzahl;
    double kraft, zulaessig;
    int auslastung;
};

struct Fund {
    int anzahl = 0;  // 0: no cup of this type
    int zeile = 0;   // from 1
};

class Auslegung {
public:
    explicit Auslegung(const Eingabe& e) : e_(e), dp_(static_cast<double>(e.luftdruck) * e.vakuum) {
        const double f1 = e.masse * (9.81 + e.ay);
        const double f2 = e.masse * (9.81 + e.ax / 0.3);
        const double f3 = e.masse * (9.81 + e.ay) / e.reibung;
        const double f4 = e.masse * (9.81 / e.reibung + e.ax);
        kraft_ = std::max(e.horizontal ? std::max(f1, f2) : 0.0, e.vertikal ? std::max(f3, f4) : 0.0);
    }

    double Kraft() const { return kraft_; }

    double Erforderlich(int n) const {
        return std::sqrt(4 * kraft_ * e_.sFaktor * 1000000 / (std::numbers::pi * n * dp_));
    }

    // Before the type exclusions.
    bool Geeignet(const Sauger& s) const {
        return !(s.minRadius > e_.radius || s.hub < e_.minHub ||
                 (e_.abmessungBeruecksichtigen && s.durchmesser >= 0.95 * e_.abmessung));
    }

    bool Zugross(const Sauger& s) const {
        return s.minRadius > e_.radius || (e_.abmessungBeruecksichtigen && s.durchmesser >= e_.abmessung);
    }

    // The smallest count and row from MinAnzahl on; past the last row counts
    // as a rejection.
    template <std::size_t N>
    Fund Suchen(const std::array<Sauger, N>& liste, const std::array<bool, N>& geeignet, double grenze) const {
        int n = e_.minAnzahl;
        std::size_t r = 0;
        for (;;) {
            while (Erforderlich(n) > grenze)
                if (++n > MaxAnzahl) return {};
            const double bedarf = Erforderlich(n);
            while (r < N && liste[r].wirkdurchmesser < bedarf) ++r;
            if (r < N && geeignet[r]) return {n, static_cast<int>(r) + 1};
            if (r >= N || Zugross(liste[r])) {
                r = 0;
                if (++n > MaxAnzahl) return {};
            } else {
                ++r;
            }
        }
    }

    double Zulaessig(const Sauger& s, int n) const {
        const double w = s.wirkdurchmesser;
        return n * (std::numbers::pi / 4 * w * w) * dp_ / (e_.sFaktor * 1000000);
    }

private:
    const Eingabe& e_;
    double dp_;
    double kraft_ = 0;
};

template <std::size_t N>
std::array<bool, N> Eignung(const Auslegung& a, const std::array<Sauger, N>& liste, bool ausgeschlossen) {
    std::array<bool, N> geeignet{};
    for (std::size_t i = 0; i < N; ++i) geeignet[i] = !ausgeschlossen && a.Geeignet(liste[i]);
    return geeignet;
}

bool FlachTrotzKleineremBalg(int flach, int balg) {
    return (balg == 75 && flach == 80) || (balg == 110 && flach == 120);
}

// The result, or the message of a refusal.
std::pair<std::optional<Ergebnis>, std::string_view> Auslegen(const Eingabe& e) {
    const Auslegung a(e);
    const auto flach = Eignung(a, Flach, false);
    const auto balg = Eignung(a, Balg, e.vertikal || e.ax > 2.0);
    bool flachMoeglich = std::find(flach.begin(), flach.end(), true) != flach.end();
    bool balgMoeglich = std::find(balg.begin(), balg.end(), true) != balg.end();
    double grenzeFlach = Flach.back().wirkdurchmesser;
    const double grenzeBalg = Balg.back().wirkdurchmesser;
    if (e.vorgabeFlach > 0) {
        balgMoeglich = false;
        grenzeFlach = Flach[static_cast<std::size_t>(e.vorgabeFlach - 1)].wirkdurchmesser;
        if (!flach[static_cast<std::size_t>(e.vorgabeFlach - 1)]) return {std::nullopt, MeldungVorgabe};
    }
    if (!flachMoeglich && !balgMoeglich) return {std::nullopt, MeldungKeiner};
    const Fund f = flachMoeglich ? a.Suchen(Flach, flach, grenzeFlach) : Fund{};
    const Fund b = balgMoeglich ? a.Suchen(Balg, balg, grenzeBalg) : Fund{};
    if (f.anzahl == 0 && b.anzahl == 0) return {std::nullopt, MeldungZuViele};
    bool nimmFlach = b.anzahl == 0;
    if (f.anzahl != 0 && b.anzahl != 0) {
        if (f.anzahl != b.anzahl) {
            nimmFlach = f.anzahl < b.anzahl;
        } else {
            const int df = Flach[static_cast<std::size_t>(f.zeile - 1)].durchmesser;
            const int db = Balg[static_cast<std::size_t>(b.zeile - 1)].durchmesser;
            nimmFlach = !(db < df) || FlachTrotzKleineremBalg(df, db);
        }
    }
    const int zeile = e.vorgabeFlach > 0 ? e.vorgabeFlach : nimmFlach ? f.zeile : b.zeile;
    const Sauger& s =
        nimmFlach ? Flach[static_cast<std::size_t>(zeile - 1)] : Balg[static_cast<std::size_t>(zeile - 1)];
    const int n = nimmFlach ? f.anzahl : b.anzahl;
    const double zulaessig = a.Zulaessig(s, n);
    const int auslastung = static_cast<int>(std::nearbyint(100 * a.Kraft() / zulaessig));
    return {Ergebnis{&s, nimmFlach, n, a.Kraft(), zulaessig, auslastung}, {}};
}

// --- Texts ---

template <class Ziel>
void Ganzzahl(Ziel& aus, long wert) {
    std::array<char, 24> puffer;
    aus += std::string_view(puffer.begin(), std::to_chars(puffer.begin(), puffer.end(), wert).ptr);
}

template <class Ziel>
void Kuerzeste(Ziel& aus, double wert) {
    std::array<char, 40> puffer;
    aus += std::string_view(puffer.begin(), std::to_chars(puffer.begin(), puffer.end(), wert).ptr);
}

// x (not negative) with the given decimals (at most 3), an exact half up.
// The product with 10^d is rounded when computed; fma compares the exact
// product with the half above its whole part.
void Festkomma(std::string& aus, double x, int nachkomma) {
    static constexpr std::array<long long, 4> Skalen{1, 10, 100, 1000};
    const long long skala = Skalen[static_cast<std::size_t>(nachkomma)];
    const double ganz = std::floor(x * static_cast<double>(skala));
    const long long n =
        static_cast<long long>(ganz) + (std::fma(x, static_cast<double>(skala), -(ganz + 0.5)) >= 0 ? 1 : 0);
    Ganzzahl(aus, static_cast<long>(n / skala));
    if (nachkomma == 0) return;
    aus += '.';
    const std::size_t anfang = aus.size();
    aus.append(static_cast<std::size_t>(nachkomma), '0');
    for (long long rest = n % skala, i = nachkomma; rest > 0; rest /= 10)
        aus[anfang + static_cast<std::size_t>(--i)] = static_cast<char>('0' + rest % 10);
}

// The panels of the output area, as the window shows them.
struct Anzeige {
    std::string art, durchmesser, hub, volumen, werkstoff, typ, anzahl;
    std::string kraft, zulaessig;  // shortest forms
    std::string vakuum = "x", zeitVx;
    std::array<std::string, 8> zeitV;
    bool theoretisch = false;
};

void Zeit(std::string& aus, double t, bool feld) {
    if (t < 0.05) {
        aus = "<0.05";
        return;
    }
    Festkomma(aus, t, 2);
    if (feld && aus.size() < 8) aus.insert(0, 8 - aus.size(), ' ');
}

void CupZeigen(Anzeige& a, const Ergebnis& r, bool nitril) {
    const Sauger& s = *r.sauger;
    a.werkstoff = nitril ? "Nitrile" : "Silicone";
    a.art = r.flach ? "Flat" : "Bellow";
    Ganzzahl(a.durchmesser, s.durchmesser);
    Festkomma(a.hub, s.hub, 1);
    if (a.hub.size() < 3) a.hub.insert(0, 3 - a.hub.size(), ' ');
    Festkomma(a.volumen, s.volumen, s.volumenNachkomma);
    Ganzzahl(a.anzahl, r.anzahl);
    Kuerzeste(a.kraft, r.kraft);
    Kuerzeste(a.zulaessig, r.zulaessig);
    a.typ = s.modell;
    a.typ.back() = nitril ? '1' : '2';
}

// The suction curve at the operating pressure.
std::array<double, 10> Kennlinie(double p) {
    std::array<double, 10> q{};
    if (p < 3) return q;
    const std::size_t u = p < 4 ? 0 : p < 5 ? 1 : 2;
    const double basis = 3.0 + static_cast<double>(u);
    for (std::size_t i = 0; i < q.size(); ++i) {
        q[i] = Kennlinien[u][i] + (Kennlinien[u + 1][i] - Kennlinien[u][i]) * (p - basis);
        if (static_cast<double>(i) >= MaxVakuum / 10.0) q[i] = 0;
    }
    return q;
}

void ZeitenZeigen(Anzeige& a, const Eingabe& e, const Ergebnis& r, std::vector<std::string_view>& meldungen) {
    const Pumpe& pumpe = Pumpen[static_cast<std::size_t>(e.pumpe)];
    if (!e.pumpeBerechnen) return;
    const bool braucht = r.anzahl > 1 || pumpe.leistungsfaktor > 3;
    if (e.leitungsdurchmesser == 0 && braucht) {
        meldungen.push_back(MeldungLeitung);
        return;
    }
    const double d = e.leitungsdurchmesser;
    if (std::numbers::pi / 4 * d * d < std::numbers::pi / 4 * pumpe.minLeitung * pumpe.minLeitung &&
        (braucht || d > 0)) {
        meldungen.push_back(MeldungTheoretisch);
        a.theoretisch = true;
    }
    const double v =
        (r.sauger->volumen * r.anzahl / 1000 + e.gesamtvolumen + pumpe.volumen) * 1.5 / pumpe.leistungsfaktor;
    std::array<double, 10> q = Kennlinie(e.betriebsdruck);
    double t = 0;
    for (std::size_t i = 0;; ++i) {
        const int stufe = 10 * static_cast<int>(i + 1);
        double f = 1;
        if (stufe > e.vakuum) {
            const double zehntel = e.vakuum / 10.0;
            f = zehntel - std::floor(zehntel);
            q[i + 1] = q[i] - (q[i] - q[i + 1]) * f;
        }
        const double mittel = (q[i] + q[i + 1]) / 2;
        const double stufen = 10.0 - static_cast<double>(i);
        const double verhaeltnis = stufen / (stufen - f);
        const double druck = (stufen - f) / 10;
        t = t + (verhaeltnis - 1) * 60 * v * std::pow(druck, 1 / 1.4) / mittel;
        if (stufe <= e.vakuum && i <= 7) Zeit(a.zeitV[i], t, true);
        if (stufe >= e.vakuum) break;
    }
    a.vakuum.clear();
    Ganzzahl(a.vakuum, e.vakuum);
    Zeit(a.zeitVx, t, false);
}

// --- Records ---

// The output: records laid into one buffer that has room for the largest,
// written in blocks of 64 KiB.
class Ausgabe {
public:
    Ausgabe() : puffer_(2 * Block) {}
    Ausgabe(const Ausgabe&) = delete;
    Ausgabe& operator=(const Ausgabe&) = delete;
    ~Ausgabe() { Schreiben(); }

    void operator+=(char c) { puffer_[n_++] = c; }
    void operator+=(std::string_view text) {
        std::memcpy(puffer_.data() + n_, text.data(), text.size());
        n_ += text.size();
    }
    // After each record: a record is far shorter than a block.
    void Satzende() {
        if (n_ >= Block) Schreiben();
    }

private:
    void Schreiben() {
        std::fwrite(puffer_.data(), 1, n_, stdout);
        n_ = 0;
    }

    static constexpr std::size_t Block = 1 << 16;
    std::vector<char> puffer_;
    std::size_t n_ = 0;
};

std::string_view Ohne(std::string_view text) {
    const std::size_t anfang = text.find_first_not_of(' ');
    return anfang == std::string_view::npos ? std::string_view() : text.substr(anfang);
}

// A plain decimal as a double's shortest form would write it, or nothing
// when the text is no plain decimal or has more digits than are safe to
// keep: without trailing zeros and a trailing point ("12.50" -> "12.5").
std::optional<std::string_view> KurzeDezimalform(std::string_view text) {
    std::size_t punkt = text.size();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '.' && punkt == text.size())
            punkt = i;
        else if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
    }
    // Up to four places before the point the plain form is the shorter one.
    if (punkt == 0 || punkt > 4 || (punkt > 1 && text[0] == '0') || text.size() > 16) return std::nullopt;
    if (punkt == text.size()) return text;
    std::size_t ende = text.size();
    while (text[ende - 1] == '0') --ende;
    if (text[ende - 1] == '.') --ende;
    return text.substr(0, ende);
}

// The typed value of a shown text: the shortest form of the number it
// shows, leer when it shows none ("", "x", "<0.05").
void Typisiert(Ausgabe& aus, std::string_view text, std::string_view leer) {
    text = Ohne(text);
    if (const auto kurz = KurzeDezimalform(text)) {
        aus += *kurz;
        return;
    }
    double wert = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    if (text.empty() || fehler != std::errc() || ende != text.data() + text.size())
        aus += leer;
    else
        Kuerzeste(aus, wert);
}

// A force to 0.01 N, as a typed value: its shortest text (kurz) rounded, an
// exact half of those digits away from zero.
void KraftTypisiert(Ausgabe& aus, std::string_view kurz, double kraft) {
    std::array<char, 400> puffer;
    if (kurz.find('e') != std::string_view::npos) {
        const char* ende = std::to_chars(puffer.begin(), puffer.end(), kraft, std::chars_format::fixed).ptr;
        kurz = std::string_view(puffer.data(), static_cast<std::size_t>(ende - puffer.data()));
    }
    const std::size_t punkt = kurz.find('.');
    if (punkt == std::string_view::npos || kurz.size() - punkt <= 3) {
        Typisiert(aus, kurz, {});
        return;
    }
    std::string ziffern(kurz.substr(0, punkt));
    ziffern += kurz.substr(punkt + 1, 2);
    if (kurz[punkt + 3] >= '5') {
        std::size_t i = ziffern.size();
        while (i > 0 && ziffern[i - 1] == '9') ziffern[--i] = '0';
        if (i == 0)
            ziffern.insert(0, 1, '1');
        else
            ++ziffern[i - 1];
    }
    ziffern.insert(ziffern.size() - 2, 1, '.');
    Typisiert(aus, ziffern, {});
}

struct Fall {
    std::string_view masse;  // the cell
    Eingabe eingabe;
    std::optional<Ergebnis> ergebnis;
    Anzeige anzeige;
    std::vector<std::string_view> meldungen;
};

// The typed values, each after trenner(its name), leer for none.
template <class Trenner>
void Werte(Ausgabe& aus, const Fall& fall, Trenner trenner, std::string_view leer) {
    const Anzeige& a = fall.anzeige;
    trenner("mass_kg");
    Typisiert(aus, fall.masse, leer);
    trenner("diameter_mm");
    Typisiert(aus, a.durchmesser, leer);
    trenner("stroke_mm");
    Typisiert(aus, a.hub, leer);
    trenner("volume_cm3");
    Typisiert(aus, a.volumen, leer);
    trenner("cups");
    Typisiert(aus, a.anzahl, leer);
    trenner("rate_of_load_pct");
    if (fall.ergebnis)
        Ganzzahl(aus, fall.ergebnis->auslastung);
    else
        aus += leer;
    trenner("required_n");
    if (fall.ergebnis)
        KraftTypisiert(aus, a.kraft, fall.ergebnis->kraft);
    else
        aus += leer;
    trenner("permissible_n");
    if (fall.ergebnis)
        KraftTypisiert(aus, a.zulaessig, fall.ergebnis->zulaessig);
    else
        aus += leer;
    trenner("time_s");
    Typisiert(aus, a.zeitVx, leer);
    static constexpr std::array<std::string_view, 8> Stufen{"t10_s", "t20_s", "t30_s", "t40_s",
                                                            "t50_s", "t60_s", "t70_s", "t80_s"};
    for (std::size_t i = 0; i < Stufen.size(); ++i) {
        trenner(Stufen[i]);
        Typisiert(aus, a.zeitV[i], leer);
    }
    trenner("vacuum_pct");
    Typisiert(aus, a.vakuum, leer);
}

constexpr std::string_view CsvKopf =
    "line,type,diameter,stroke,volume,material,model,quantity,rate_of_load,required_force_n,"
    "permissible_force_n,pump,vacuum,time,t10,t20,t30,t40,t50,t60,t70,t80,theoretical,messages,error,"
    "mass_kg,diameter_mm,stroke_mm,volume_cm3,cups,rate_of_load_pct,required_n,permissible_n,time_s,"
    "t10_s,t20_s,t30_s,t40_s,t50_s,t60_s,t70_s,t80_s,vacuum_pct\n";

constexpr auto CsvQuoten = [](char c) { return c == ',' || c == '"' || c == '\r' || c == '\n'; };

// The messages in one field, " | " between them, a line break as "\n";
// quoted when they hold a comma, a quote or a line break.
void CsvMeldungen(Ausgabe& aus, const std::vector<std::string_view>& meldungen) {
    const bool quoten = std::any_of(meldungen.begin(), meldungen.end(),
                                    [](std::string_view m) { return std::any_of(m.begin(), m.end(), CsvQuoten); });
    if (quoten) aus += '"';
    for (std::size_t i = 0; i < meldungen.size(); ++i) {
        if (i > 0) aus += " | ";
        for (const char c : meldungen[i]) {
            if (c == '"') aus += '"';
            aus += c == '\r' ? '\n' : c;
        }
    }
    if (quoten) aus += '"';
}

void Csv(Ausgabe& aus, const Fall& fall, long zeile) {
    const Anzeige& a = fall.anzeige;
    Ganzzahl(aus, zeile);
    for (const std::string* text : {&a.art, &a.durchmesser, &a.hub, &a.volumen, &a.werkstoff, &a.typ, &a.anzahl}) {
        aus += ',';
        aus += *text;
    }
    aus += ',';
    if (fall.ergebnis) {
        Ganzzahl(aus, fall.ergebnis->auslastung);
        aus += ',';
        aus += a.kraft;
        aus += ',';
        aus += a.zulaessig;
    } else {
        aus += ",,";
    }
    aus += ',';
    aus += Pumpen[static_cast<std::size_t>(fall.eingabe.pumpe)].name;
    aus += ',';
    aus += a.vakuum;
    aus += ',';
    aus += a.zeitVx;
    for (const std::string& zeit : a.zeitV) {
        aus += ',';
        aus += zeit;
    }
    aus += a.theoretisch ? ",1," : ",0,";
    CsvMeldungen(aus, fall.meldungen);
    aus += ',';  // no error: every row is valid
    Werte(aus, fall, [&aus](std::string_view) { aus += ','; }, {});
    aus += '\n';
}

constexpr auto JsonBesonders = [](char c) { return c == '"' || c == '\\' || c == '\r' || c == '\n'; };

void JsonText(Ausgabe& aus, std::string_view text) {
    aus += '"';
    if (std::none_of(text.begin(), text.end(), JsonBesonders)) {
        aus += text;
        aus += '"';
        return;
    }
    for (const char c : text) {
        if (c == '\r' || c == '\n') {
            aus += "\\n";
        } else {
            if (c == '"' || c == '\\') aus += '\\';
            aus += c;
        }
    }
    aus += '"';
}

void JsonFeld(Ausgabe& aus, std::string_view name, std::string_view text) {
    aus += '"';
    aus += name;
    aus += "\":";
    JsonText(aus, text);
    aus += ',';
}

void Json(Ausgabe& aus, const Fall& fall, long zeile) {
    const Anzeige& a = fall.anzeige;
    aus += "{\"line\":";
    Ganzzahl(aus, zeile);
    aus += ",\"cup\":";
    if (fall.ergebnis) {
        aus += '{';
        JsonFeld(aus, "type", a.art);
        JsonFeld(aus, "diameter", a.durchmesser);
        JsonFeld(aus, "stroke", a.hub);
        JsonFeld(aus, "volume", a.volumen);
        JsonFeld(aus, "material", a.werkstoff);
        JsonFeld(aus, "model", a.typ);
        JsonFeld(aus, "quantity", a.anzahl);
        aus += "\"rate_of_load\":";
        Ganzzahl(aus, fall.ergebnis->auslastung);
        aus += ",\"required_force_n\":";
        aus += a.kraft;
        aus += ",\"permissible_force_n\":";
        aus += a.zulaessig;
        aus += "},";
    } else {
        aus += "null,";
    }
    aus += "\"pump\":{";
    JsonFeld(aus, "model", Pumpen[static_cast<std::size_t>(fall.eingabe.pumpe)].name);
    JsonFeld(aus, "vacuum", a.vakuum);
    JsonFeld(aus, "time", a.zeitVx);
    aus += "\"times\":{";
    for (std::size_t i = 0; i < a.zeitV.size(); ++i) {
        if (i > 0) aus += ',';
        aus += '"';
        Ganzzahl(aus, 10 * static_cast<long>(i + 1));
        aus += "\":";
        JsonText(aus, a.zeitV[i]);
    }
    aus += a.theoretisch ? "},\"theoretical\":true},\"values\":{" : "},\"theoretical\":false},\"values\":{";
    bool erster = true;
    Werte(
        aus, fall,
        [&](std::string_view name) {
            if (!erster) aus += ',';
            erster = false;
            aus += '"';
            aus += name;
            aus += "\":";
        },
        "null");
    aus += a.theoretisch ? ",\"theoretical\":true}" : ",\"theoretical\":false}";
    aus += ",\"messages\":[";
    for (std::size_t i = 0; i < fall.meldungen.size(); ++i) {
        if (i > 0) aus += ',';
        JsonText(aus, fall.meldungen[i]);
    }
    aus += "]}\n";
}

void Rechnen(Fall& fall, const std::vector<std::string_view>& zellen) {
    fall.meldungen.clear();
    fall.anzeige = Anzeige();
    fall.masse = zellen[0];
    fall.eingabe = Lesen(zellen, fall.meldungen);
    const auto [ergebnis, ablehnung] = Auslegen(fall.eingabe);
    fall.ergebnis = ergebnis;
    if (!ergebnis) {
        fall.meldungen.push_back(ablehnung);
        return;
    }
    CupZeigen(fall.anzeige, *ergebnis, fall.eingabe.nitril);
    ZeitenZeigen(fall.anzeige, fall.eingabe, *ergebnis, fall.meldungen);
}

}  // namespace

int main(int argc, char** argv) {
    const bool json = argc > 1 && std::string_view(argv[1]) == "json";
    std::ios::sync_with_stdio(false);
    std::string zeile;
    std::vector<std::string_view> zellen;
    Ausgabe aus;
    Fall fall;
    if (!json) aus += CsvKopf;
    std::getline(std::cin, zeile);  // the header
    for (long nummer = 2; std::getline(std::cin, zeile); ++nummer) {
        zellen.clear();
        std::size_t anfang = 0;
        for (std::size_t i = 0; i < zeile.size(); ++i) {
            if (zeile[i] != ',') continue;
            zellen.emplace_back(zeile.data() + anfang, i - anfang);
            anfang = i + 1;
        }
        zellen.emplace_back(zeile.data() + anfang, zeile.size() - anfang);
        Rechnen(fall, zellen);
        if (json)
            Json(aus, fall, nummer);
        else
            Csv(aus, fall, nummer);
        aus.Satzende();
    }
}
