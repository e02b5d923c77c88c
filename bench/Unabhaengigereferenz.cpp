// SPDX-License-Identifier: GPL-3.0-or-later
// The independent reference of the batch benchmark: the records of
// grepton-calc --batch (CSV or JSON Lines, typed columns included) for the
// rows of tools/batch-rows.sh, written with the standard library alone. It
// shares no code with Grepton: its own state, catalogue, sizing, evacuation
// times, texts and writers. No input checks: it takes only the generator's
// columns and values. Written as a plain fast program would be: the
// catalogue's texts and the evacuation's step factors made once at the
// start, every number written straight into one output buffer, no
// allocation per row.
//   grepton-unabhaengig csv|json < rows.csv > records
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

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

// --- Messages ---

enum Meldung : std::uint8_t { Silikon, Vorgabe, Keiner, ZuViele, Leitung, Theoretisch };

constexpr std::array<std::string_view, 6> Meldungstexte{
    "Due to the temperature of the handling object the cup material has to be changed to Silicone.",
    "The chosen suction cup is not suitable for this application.",
    "No suction cup can be calculated.",
    "Calculation interrupted. \rNumber of suction cups > 50.",
    "Please first define the tube dimensions.",
    "The calculated evacuation time is only theoretical as the internal diameter of the tube is too small for "
    "this vacuum pump."};

// A row's messages: the material at most, then a refusal or one of the pump.
struct Meldungen {
    std::array<Meldung, 3> liste{};
    std::size_t anzahl = 0;
    void Dazu(Meldung m) { liste[anzahl++] = m; }
};

// --- Reading ---

bool Ziffer(char c) { return c >= '0' && c <= '9'; }

// wert followed by the digits from zeichen on; zeichen then stands behind
// them.
std::uint64_t Ziffern(const char*& zeichen, const char* ende, std::uint64_t wert = 0) {
    for (; zeichen != ende && Ziffer(*zeichen); ++zeichen)
        wert = wert * 10 + static_cast<std::uint64_t>(*zeichen - '0');
    return wert;
}

// A short plain decimal ("12.5") is an integer over a power of ten, both
// exact in a double, so one division rounds it as std::from_chars would;
// any other form goes to std::from_chars.
double Reell(std::string_view text) {
    static constexpr std::array<double, 16> Zehnerpotenzen{1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                           1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const char* zeichen = text.data();
    const char* const ende = zeichen + text.size();
    std::uint64_t wert = Ziffern(zeichen, ende);
    std::size_t nachkomma = 0;
    if (zeichen != ende && *zeichen == '.') {
        const char* const punkt = ++zeichen;
        wert = Ziffern(zeichen, ende, wert);
        nachkomma = static_cast<std::size_t>(zeichen - punkt);
    }
    // At most 15 digits: an exact integer.
    if (zeichen == ende && text.size() <= 15) return static_cast<double>(wert) / Zehnerpotenzen[nachkomma];
    double genau = 0;
    std::from_chars(text.data(), ende, genau);
    return genau;
}

// As std::from_chars reads an int, without a call.
int Ganz(std::string_view text) {
    const char* zeichen = text.data();
    const char* const ende = zeichen + text.size();
    const bool negativ = zeichen != ende && *zeichen == '-';
    if (negativ) ++zeichen;
    const auto betrag = static_cast<int>(Ziffern(zeichen, ende));
    return negativ ? -betrag : betrag;
}

int VakuumHoechstens(double p) {
    if (p >= 5.2) return MaxVakuum;
    return static_cast<int>(std::nearbyint(p * 5.606 + p * p * 4.671 - p * p * p * 0.4868));
}

constexpr std::size_t Spalten = 21;
using Zellen = std::array<std::string_view, Spalten>;

// The generator's columns: mass, temperature, curved-radius, dimension,
// ignore-dimension, min-cups, material, direction, friction, min-stroke,
// vacuum, operating-pressure, safety-factor, ax, ay, tube-diameter,
// tube-length, reservoir, pump, no-pump, cup.
Eingabe Lesen(const Zellen& z, Meldungen& meldungen) {
    Eingabe e;
    e.masse = Reell(z[0]);
    if (!z[1].empty()) e.temperatur = Ganz(z[1]);
    const bool temperaturSilikon = e.temperatur < -10 || e.temperatur > 70;
    if (temperaturSilikon) meldungen.Dazu(Silikon);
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

// The input in blocks, line by line; a line is split in place.
class Eingang {
public:
    Eingang() : puffer_(Block) {}

    // The next line without its '\n', or nothing at the end.
    std::optional<std::string_view> Zeile() {
        for (;;) {
            const char* anfang = puffer_.data() + lesen_;
            const char* ende = puffer_.data() + n_;
            const void* umbruch = std::memchr(anfang, '\n', static_cast<std::size_t>(ende - anfang));
            if (umbruch != nullptr) {
                const auto* z = static_cast<const char*>(umbruch);
                lesen_ = static_cast<std::size_t>(z - puffer_.data()) + 1;
                return std::string_view(anfang, static_cast<std::size_t>(z - anfang));
            }
            if (!Nachladen()) {
                if (anfang == ende) return std::nullopt;
                lesen_ = n_;  // a last line without '\n'
                return std::string_view(anfang, static_cast<std::size_t>(ende - anfang));
            }
        }
    }

private:
    // Moves the unread rest to the front and fills up behind it; a block
    // holds far more than one line. False at the end of the input.
    bool Nachladen() {
        std::memmove(puffer_.data(), puffer_.data() + lesen_, n_ - lesen_);
        n_ -= lesen_;
        lesen_ = 0;
        const std::size_t gelesen = std::fread(puffer_.data() + n_, 1, puffer_.size() - n_, stdin);
        n_ += gelesen;
        return gelesen > 0;
    }

    static constexpr std::size_t Block = 1 << 18;
    std::vector<char> puffer_;
    std::size_t n_ = 0;
    std::size_t lesen_ = 0;
};

// The cells of a line; missing ones stay empty, extra ones are ignored.
void Teilen(std::string_view zeile, Zellen& zellen) {
    const char* zeichen = zeile.data();
    const char* const ende = zeichen + zeile.size();
    for (std::string_view& zelle : zellen) {
        const char* anfang = zeichen;
        while (zeichen != ende && *zeichen != ',') ++zeichen;
        zelle = std::string_view(anfang, static_cast<std::size_t>(zeichen - anfang));
        if (zeichen != ende) ++zeichen;
    }
}

// --- Cup sizing ---

struct Ergebnis {
    std::size_t zeile;  // from 0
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
    explicit Auslegung(const Eingabe& e)
        : e_(e), dp_(static_cast<double>(e.luftdruck) * e.vakuum),
          abmessung_(e.abmessungBeruecksichtigen ? e.abmessung : std::numeric_limits<double>::infinity()),
          abmessung95_(0.95 * abmessung_) {
        const double f1 = e.masse * (9.81 + e.ay);
        const double f2 = e.masse * (9.81 + e.ax / 0.3);
        const double f3 = e.masse * (9.81 + e.ay) / e.reibung;
        const double f4 = e.masse * (9.81 / e.reibung + e.ax);
        kraft_ = std::max(e.horizontal ? std::max(f1, f2) : 0.0, e.vertikal ? std::max(f3, f4) : 0.0);
        zaehler_ = 4 * kraft_ * e.sFaktor * 1000000;
    }

    double Kraft() const { return kraft_; }

    double Erforderlich(int n) const { return std::sqrt(zaehler_ / (std::numbers::pi * n * dp_)); }

    // Before the type exclusions.
    bool Geeignet(const Sauger& s) const {
        return !(s.minRadius > e_.radius || s.hub < e_.minHub || s.durchmesser >= abmessung95_);
    }

    bool Zugross(const Sauger& s) const { return s.minRadius > e_.radius || s.durchmesser >= abmessung_; }

    // The smallest count and row from MinAnzahl on; past the last row counts
    // as a rejection.
    template <std::size_t N>
    Fund Suchen(const std::array<Sauger, N>& liste, const std::array<bool, N>& geeignet, double grenze) const {
        int n = e_.minAnzahl;
        std::size_t r = 0;
        for (;;) {
            double bedarf = Erforderlich(n);
            while (bedarf > grenze) {
                if (++n > MaxAnzahl) return {};
                bedarf = Erforderlich(n);
            }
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
    double zaehler_ = 0;  // of the required diameter's square, the same for every count
    // The dimension a cup must stay below, and 95 % of it; infinite when
    // the dimension is ignored.
    double abmessung_, abmessung95_;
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

bool Irgendeiner(const auto& geeignet) { return std::find(geeignet.begin(), geeignet.end(), true) != geeignet.end(); }

// The chosen of the smallest flat and bellow cup found: fewer cups first.
bool FlachGewaehlt(const Fund& f, const Fund& b) {
    if (f.anzahl == 0 || b.anzahl == 0) return b.anzahl == 0;
    if (f.anzahl != b.anzahl) return f.anzahl < b.anzahl;
    const int df = Flach[static_cast<std::size_t>(f.zeile - 1)].durchmesser;
    const int db = Balg[static_cast<std::size_t>(b.zeile - 1)].durchmesser;
    return !(db < df) || FlachTrotzKleineremBalg(df, db);
}

// The result, or the message of a refusal.
std::optional<Ergebnis> Auslegen(const Eingabe& e, Meldungen& meldungen) {
    const Auslegung a(e);
    const auto flach = Eignung(a, Flach, false);
    const auto balg = Eignung(a, Balg, e.vertikal || e.ax > 2.0);
    const bool flachMoeglich = Irgendeiner(flach);
    bool balgMoeglich = Irgendeiner(balg);
    double grenzeFlach = Flach.back().wirkdurchmesser;
    if (e.vorgabeFlach > 0) {
        balgMoeglich = false;
        grenzeFlach = Flach[static_cast<std::size_t>(e.vorgabeFlach - 1)].wirkdurchmesser;
        if (!flach[static_cast<std::size_t>(e.vorgabeFlach - 1)]) {
            meldungen.Dazu(Vorgabe);
            return std::nullopt;
        }
    }
    if (!flachMoeglich && !balgMoeglich) {
        meldungen.Dazu(Keiner);
        return std::nullopt;
    }
    const Fund f = flachMoeglich ? a.Suchen(Flach, flach, grenzeFlach) : Fund{};
    const Fund b = balgMoeglich ? a.Suchen(Balg, balg, Balg.back().wirkdurchmesser) : Fund{};
    if (f.anzahl == 0 && b.anzahl == 0) {
        meldungen.Dazu(ZuViele);
        return std::nullopt;
    }
    const bool nimmFlach = FlachGewaehlt(f, b);
    const int zeile = e.vorgabeFlach > 0 ? e.vorgabeFlach : nimmFlach ? f.zeile : b.zeile;
    const auto i = static_cast<std::size_t>(zeile - 1);
    const Sauger& s = nimmFlach ? Flach[i] : Balg[i];
    const int n = nimmFlach ? f.anzahl : b.anzahl;
    const double zulaessig = a.Zulaessig(s, n);
    const int auslastung = static_cast<int>(std::nearbyint(100 * a.Kraft() / zulaessig));
    return Ergebnis{i, nimmFlach, n, a.Kraft(), zulaessig, auslastung};
}

// --- Evacuation times ---

// One step of the evacuation, from (10 - i) to (10 - i - f) tenths of the
// pressure: the time is faktor * volume * potenz / mean suction flow.
struct Schritt {
    double f, faktor, potenz;
};

Schritt SchrittBerechnen(std::size_t i, double f) {
    const double stufen = 10.0 - static_cast<double>(i);
    const double verhaeltnis = stufen / (stufen - f);
    const double druck = (stufen - f) / 10;
    return {f, (verhaeltnis - 1) * 60, std::pow(druck, 1 / 1.4)};
}

constexpr int VakuumGrenze = 100;  // above the highest vacuum

// The steps' factors, made once: the power is the dearest part of a row.
struct Schritte {
    std::array<Schritt, 10> ganz;                 // step i in whole
    std::array<Schritt, VakuumGrenze> teilweise;  // the last, partial step of a vacuum

    Schritte() {
        for (std::size_t i = 0; i < ganz.size(); ++i) ganz[i] = SchrittBerechnen(i, 1);
        for (int v = 0; v < VakuumGrenze; ++v) {
            const double zehntel = v / 10.0;
            teilweise[static_cast<std::size_t>(v)] =
                SchrittBerechnen(static_cast<std::size_t>(v / 10), zehntel - std::floor(zehntel));
        }
    }
};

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

// The suction curve of the last operating pressure: most rows keep the
// default one.
class Kennlinienspeicher {
public:
    const std::array<double, 10>& Bei(double p) {
        if (p != druck_) {
            druck_ = p;
            q_ = Kennlinie(p);
        }
        return q_;
    }

private:
    double druck_ = -1;
    std::array<double, 10> q_{};
};

// A short text in a fixed room, copied whole: one move of its room
// instead of a call for a few characters. The room holds the longest
// shortest form of a double (24 characters).
struct Kurztext {
    std::array<char, 24> zeichen{};
    std::size_t laenge = 0;

    void operator+=(char c) { zeichen[laenge++] = c; }
    void operator+=(std::string_view text) {
        std::copy(text.begin(), text.end(), zeichen.begin() + static_cast<std::ptrdiff_t>(laenge));
        laenge += text.size();
    }
    std::string_view Text() const { return {zeichen.data(), laenge}; }
};

// A time as its display rounds it: hundredths, an exact half up (fma
// compares the exact product with the half above its whole part), or
// UnterGrenze for "<0.05".
constexpr long long UnterGrenze = -1;

long long Hundertstel(double t) {
    if (t < 0.05) return UnterGrenze;
    const double ganz = std::floor(t * 100);
    return static_cast<long long>(ganz) + (std::fma(t, 100, -(ganz + 0.5)) >= 0 ? 1 : 0);
}

// A time panel's text and its typed value (empty for none), made together.
struct Zeitanzeige {
    Kurztext text, wert;
};

void Zeigen(Zeitanzeige& z, long long hundertstel, bool feld);

struct Zeiten {
    int vakuum = -1;  // -1: not calculated ("x")
    Zeitanzeige gesamt;
    std::array<Zeitanzeige, 8> stufen;
    bool theoretisch = false;

    // Before each row; only the lengths of the texts.
    void Leeren() {
        vakuum = -1;
        gesamt.text.laenge = gesamt.wert.laenge = 0;
        for (Zeitanzeige& z : stufen) z.text.laenge = z.wert.laenge = 0;
        theoretisch = false;
    }
};

void Evakuieren(Zeiten& z, const Schritte& schritte, Kennlinienspeicher& kennlinie, const Eingabe& e, const Ergebnis& r,
                Meldungen& meldungen) {
    const Pumpe& pumpe = Pumpen[static_cast<std::size_t>(e.pumpe)];
    if (!e.pumpeBerechnen) return;
    const bool braucht = r.anzahl > 1 || pumpe.leistungsfaktor > 3;
    if (e.leitungsdurchmesser == 0 && braucht) {
        meldungen.Dazu(Leitung);
        return;
    }
    const double d = e.leitungsdurchmesser;
    if (std::numbers::pi / 4 * d * d < std::numbers::pi / 4 * pumpe.minLeitung * pumpe.minLeitung &&
        (braucht || d > 0)) {
        meldungen.Dazu(Theoretisch);
        z.theoretisch = true;
    }
    const Sauger& s = r.flach ? Flach[r.zeile] : Balg[r.zeile];
    const double v = (s.volumen * r.anzahl / 1000 + e.gesamtvolumen + pumpe.volumen) * 1.5 / pumpe.leistungsfaktor;
    std::array<double, 10> q = kennlinie.Bei(e.betriebsdruck);
    double t = 0;
    for (std::size_t i = 0;; ++i) {
        const int stufe = 10 * static_cast<int>(i + 1);
        const bool teilweise = stufe > e.vakuum;
        const Schritt& schritt = teilweise ? schritte.teilweise[static_cast<std::size_t>(e.vakuum)] : schritte.ganz[i];
        if (teilweise) q[i + 1] = q[i] - (q[i] - q[i + 1]) * schritt.f;
        const double mittel = (q[i] + q[i + 1]) / 2;
        t = t + schritt.faktor * v * schritt.potenz / mittel;
        if (!teilweise && i < z.stufen.size()) Zeigen(z.stufen[i], Hundertstel(t), true);
        if (stufe >= e.vakuum) break;
    }
    z.vakuum = e.vakuum;
    Zeigen(z.gesamt, Hundertstel(t), false);
}

// --- Texts ---

template <class Ziel>
void Kuerzeste(Ziel& aus, double wert) {
    std::array<char, 40> puffer;
    aus += std::string_view(puffer.data(), std::to_chars(puffer.data(), puffer.data() + puffer.size(), wert).ptr);
}

// A decimal with a point without its trailing zeros and a trailing point
// ("12.50" -> "12.5", "3.00" -> "3").
std::string_view OhneNullen(std::string_view text) {
    std::size_t ende = text.size();
    while (text[ende - 1] == '0') --ende;
    if (text[ende - 1] == '.') --ende;
    return text.substr(0, ende);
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
    return punkt == text.size() ? text : OhneNullen(text);
}

// The typed value of a shown text: the shortest form of the number it
// shows, leer when it shows none ("", "x", "<0.05").
template <class Ziel>
void Typisiert(Ziel& aus, std::string_view text, std::string_view leer) {
    const std::size_t anfang = std::min(text.find_first_not_of(' '), text.size());
    text.remove_prefix(anfang);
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

// x (not negative) with the given decimals (at most 3), an exact half up,
// as Hundertstel rounds.
std::string Festkomma(double x, int nachkomma) {
    static constexpr std::array<long long, 4> Skalen{1, 10, 100, 1000};
    const long long skala = Skalen[static_cast<std::size_t>(nachkomma)];
    const double ganz = std::floor(x * static_cast<double>(skala));
    const long long n =
        static_cast<long long>(ganz) + (std::fma(x, static_cast<double>(skala), -(ganz + 0.5)) >= 0 ? 1 : 0);
    std::string text = std::to_string(n / skala);
    if (nachkomma == 0) return text;
    std::string rest = std::to_string(n % skala);
    return text + '.' + std::string(static_cast<std::size_t>(nachkomma) - rest.size(), '0') + rest;
}

// A catalogue row's panel texts and their typed values, made once.
struct Zeilentexte {
    Kurztext durchmesser, hub, volumen;
    std::array<Kurztext, 2> typ;  // nitrile, silicone
    Kurztext durchmesserWert, hubWert, volumenWert;

    explicit Zeilentexte(const Sauger& s) {
        durchmesser += std::to_string(s.durchmesser);
        std::string h = Festkomma(s.hub, 1);
        if (h.size() < 3) h.insert(0, 3 - h.size(), ' ');
        hub += h;
        volumen += Festkomma(s.volumen, s.volumenNachkomma);
        for (std::size_t i = 0; i < typ.size(); ++i) {
            typ[i] += s.modell;
            typ[i].zeichen[typ[i].laenge - 1] = i == 0 ? '1' : '2';
        }
        Typisiert(durchmesserWert, durchmesser.Text(), {});
        Typisiert(hubWert, hub.Text(), {});
        Typisiert(volumenWert, volumen.Text(), {});
    }
};

// A message as a CSV field's part (a line break as "\n", quotes doubled) and
// as a JSON string.
struct Meldungsformen {
    std::string csv, json;
    bool quoten = false;  // the CSV field then needs quotes

    explicit Meldungsformen(std::string_view text) : json("\"") {
        for (const char c : text) {
            quoten = quoten || c == ',' || c == '"' || c == '\r' || c == '\n';
            if (c == '"') csv += '"';
            csv += c == '\r' ? '\n' : c;
            if (c == '\r' || c == '\n') {
                json += "\\n";
                continue;
            }
            if (c == '"' || c == '\\') json += '\\';
            json += c;
        }
        json += '"';
    }
};

// Everything made once at the start.
struct Tabellen {
    std::vector<Zeilentexte> flach, balg;
    std::vector<Meldungsformen> meldungen;
    std::array<Kurztext, Pumpen.size()> pumpen;
    Schritte schritte;

    Tabellen() {
        for (std::size_t i = 0; i < Pumpen.size(); ++i) pumpen[i] += Pumpen[i].name;
        for (const Sauger& s : Flach) flach.emplace_back(s);
        for (const Sauger& s : Balg) balg.emplace_back(s);
        for (const std::string_view text : Meldungstexte) meldungen.emplace_back(text);
    }
};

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
    // A literal's length is known here, so that the copy needs no call.
    template <std::size_t N>
    void operator+=(const char (&text)[N]) {
        std::memcpy(puffer_.data() + n_, text, N - 1);
        n_ += N - 1;
    }
    // The whole room: a record is followed by more than a block of room.
    void operator+=(const Kurztext& text) {
        std::memcpy(puffer_.data() + n_, text.zeichen.data(), text.zeichen.size());
        n_ += text.laenge;
    }
    // Numbers straight into the buffer.
    void Zahl(long long wert) { n_ = Bis(std::to_chars(Frei(), Ende(), wert).ptr); }
    // After each record: a record is far shorter than a block.
    void Satzende() {
        if (n_ >= Block) Schreiben();
    }

private:
    char* Frei() { return puffer_.data() + n_; }
    char* Ende() { return puffer_.data() + puffer_.size(); }
    std::size_t Bis(const char* ende) const { return static_cast<std::size_t>(ende - puffer_.data()); }
    void Schreiben() {
        std::fwrite(puffer_.data(), 1, n_, stdout);
        n_ = 0;
    }

    static constexpr std::size_t Block = 1 << 16;
    std::vector<char> puffer_;
    std::size_t n_ = 0;
};

// A time panel's text ("12.34", in a field of 8 for the steps) and its
// typed value from the same hundredths: the text without trailing zeros, or
// from five places before the point as the general rule has it.
void Zeigen(Zeitanzeige& z, long long hundertstel, bool feld) {
    z.text.laenge = z.wert.laenge = 0;
    if (hundertstel == UnterGrenze) z.text += "<0.05";
    if (hundertstel < 0) return;
    Kurztext& zahl = z.wert;
    char* ende = std::to_chars(zahl.zeichen.data(), zahl.zeichen.data() + 12, hundertstel / 100).ptr;
    *ende++ = '.';
    *ende++ = static_cast<char>('0' + hundertstel % 100 / 10);
    *ende++ = static_cast<char>('0' + hundertstel % 10);
    zahl.laenge = static_cast<std::size_t>(ende - zahl.zeichen.data());
    // Spaces before, then the whole room of the number (at most 15 of 24).
    const std::size_t luecke = feld && zahl.laenge < 8 ? 8 - zahl.laenge : 0;
    std::fill_n(z.text.zeichen.data(), 8, ' ');
    std::copy_n(zahl.zeichen.data(), 16, z.text.zeichen.data() + luecke);
    z.text.laenge = luecke + zahl.laenge;
    if (hundertstel >= 1000000) {
        zahl = {};
        Typisiert(zahl, z.text.Text().substr(luecke), {});
    } else {
        zahl.laenge = OhneNullen(zahl.Text()).size();
    }
}

// A force's shortest form, kept for its typed value.
struct Kurzform : Kurztext {
    explicit Kurzform(double wert) {
        laenge = static_cast<std::size_t>(std::to_chars(zeichen.data(), zeichen.data() + zeichen.size(), wert).ptr -
                                          zeichen.data());
    }
};

// A force to 0.01 N as a typed value: its shortest digits rounded to two
// places, an exact half of those digits up (not the double itself, which
// may lie just below the half its shortest digits show).
void Kraftwert(Ausgabe& aus, const Kurzform& kurz, double kraft) {
    std::string_view text = kurz.Text();
    const bool exponent = std::find(text.begin(), text.end(), 'e') != text.end();
    std::array<char, 400> fest;
    if (exponent) {
        const char* ende = std::to_chars(fest.data(), fest.data() + fest.size(), kraft, std::chars_format::fixed).ptr;
        text = std::string_view(fest.data(), static_cast<std::size_t>(ende - fest.data()));
    }
    const auto punkt = static_cast<std::size_t>(std::find(text.begin(), text.end(), '.') - text.begin());
    if (text.size() - punkt <= 3) {
        // At most two places: a shortest form is its own typed value.
        if (exponent)
            Typisiert(aus, text, {});
        else
            aus += text;
        return;
    }
    // The digits to two places behind a free place for a carry.
    std::array<char, 402> gerundet;
    gerundet[0] = '0';
    std::copy_n(text.data(), punkt + 3, gerundet.data() + 1);
    if (text[punkt + 3] >= '5') {
        std::size_t i = punkt + 3;
        for (; gerundet[i] == '9' || gerundet[i] == '.'; --i)
            if (gerundet[i] == '9') gerundet[i] = '0';
        ++gerundet[i];
    }
    const std::size_t anfang = gerundet[0] == '0' ? 1 : 0;
    const std::string_view zahl(gerundet.data() + anfang, punkt + 4 - anfang);
    // Up to four places before the point the plain form is the shorter one.
    if (punkt + 1 - anfang <= 4)
        aus += OhneNullen(zahl);
    else
        Typisiert(aus, zahl, {});
}

// One row's result.
struct Fall {
    std::string_view masse;  // the cell
    int pumpe = 0;
    bool nitril = true;
    std::optional<Ergebnis> ergebnis;
    Zeiten zeiten;
    Meldungen meldungen;
};

const Zeilentexte& Texte(const Tabellen& tabellen, const Ergebnis& r) {
    return r.flach ? tabellen.flach[r.zeile] : tabellen.balg[r.zeile];
}

void Wert(Ausgabe& aus, const Kurztext& wert, std::string_view leer) {
    if (wert.laenge == 0)
        aus += leer;
    else
        aus += wert;
}

// The typed values, each after trenner(its name), leer for none.
template <class Trenner>
void Werte(Ausgabe& aus, const Tabellen& tabellen, const Fall& fall, const std::optional<Kurzform>& kraft,
           const std::optional<Kurzform>& zulaessig, Trenner trenner, std::string_view leer) {
    trenner("mass_kg");
    Typisiert(aus, fall.masse, leer);
    const Ergebnis* r = fall.ergebnis ? &*fall.ergebnis : nullptr;
    const Zeilentexte* texte = r ? &Texte(tabellen, *r) : nullptr;
    trenner("diameter_mm");
    Wert(aus, texte ? texte->durchmesserWert : Kurztext(), leer);
    trenner("stroke_mm");
    Wert(aus, texte ? texte->hubWert : Kurztext(), leer);
    trenner("volume_cm3");
    Wert(aus, texte ? texte->volumenWert : Kurztext(), leer);
    trenner("cups");
    if (r)
        aus.Zahl(static_cast<long long>(r->anzahl));
    else
        aus += leer;
    trenner("rate_of_load_pct");
    if (r)
        aus.Zahl(static_cast<long long>(r->auslastung));
    else
        aus += leer;
    trenner("required_n");
    if (r)
        Kraftwert(aus, *kraft, r->kraft);
    else
        aus += leer;
    trenner("permissible_n");
    if (r)
        Kraftwert(aus, *zulaessig, r->zulaessig);
    else
        aus += leer;
    trenner("time_s");
    Wert(aus, fall.zeiten.gesamt.wert, leer);
    static constexpr std::array<std::string_view, 8> Stufen{"t10_s", "t20_s", "t30_s", "t40_s",
                                                            "t50_s", "t60_s", "t70_s", "t80_s"};
    for (std::size_t i = 0; i < Stufen.size(); ++i) {
        trenner(Stufen[i]);
        Wert(aus, fall.zeiten.stufen[i].wert, leer);
    }
    trenner("vacuum_pct");
    if (fall.zeiten.vakuum >= 0)
        aus.Zahl(static_cast<long long>(fall.zeiten.vakuum));
    else
        aus += leer;
}

// The panels of a found cup, CSV fields or JSON members, each after
// trenner(its name).
template <class Trenner>
void Cup(Ausgabe& aus, const Tabellen& tabellen, const Fall& fall, Trenner trenner) {
    const Ergebnis& r = *fall.ergebnis;
    const Zeilentexte& texte = Texte(tabellen, r);
    trenner("type");
    if (r.flach)
        aus += "Flat";
    else
        aus += "Bellow";
    trenner("diameter");
    aus += texte.durchmesser;
    trenner("stroke");
    aus += texte.hub;
    trenner("volume");
    aus += texte.volumen;
    trenner("material");
    if (fall.nitril)
        aus += "Nitrile";
    else
        aus += "Silicone";
    trenner("model");
    aus += texte.typ[fall.nitril ? 0 : 1];
    trenner("quantity");
    aus.Zahl(static_cast<long long>(r.anzahl));
}

void Vakuumtext(Ausgabe& aus, const Zeiten& z) {
    if (z.vakuum < 0)
        aus += 'x';
    else
        aus.Zahl(static_cast<long long>(z.vakuum));
}

constexpr std::string_view CsvKopf =
    "line,type,diameter,stroke,volume,material,model,quantity,rate_of_load,required_force_n,"
    "permissible_force_n,pump,vacuum,time,t10,t20,t30,t40,t50,t60,t70,t80,theoretical,messages,error,"
    "mass_kg,diameter_mm,stroke_mm,volume_cm3,cups,rate_of_load_pct,required_n,permissible_n,time_s,"
    "t10_s,t20_s,t30_s,t40_s,t50_s,t60_s,t70_s,t80_s,vacuum_pct\n";

// The messages in one field, " | " between them; quoted when one of them
// holds a comma, a quote or a line break.
void CsvMeldungen(Ausgabe& aus, const Tabellen& tabellen, const Meldungen& m) {
    bool quoten = false;
    for (std::size_t i = 0; i < m.anzahl; ++i) quoten = quoten || tabellen.meldungen[m.liste[i]].quoten;
    if (quoten) aus += '"';
    for (std::size_t i = 0; i < m.anzahl; ++i) {
        if (i > 0) aus += " | ";
        aus += tabellen.meldungen[m.liste[i]].csv;
    }
    if (quoten) aus += '"';
}

void Csv(Ausgabe& aus, const Tabellen& tabellen, const Fall& fall, long long zeile) {
    const auto komma = [&aus](std::string_view) { aus += ','; };
    aus.Zahl(zeile);
    std::optional<Kurzform> kraft, zulaessig;
    if (fall.ergebnis) {
        Cup(aus, tabellen, fall, komma);
        aus += ',';
        aus.Zahl(static_cast<long long>(fall.ergebnis->auslastung));
        aus += ',';
        aus += kraft.emplace(fall.ergebnis->kraft);
        aus += ',';
        aus += zulaessig.emplace(fall.ergebnis->zulaessig);
    } else {
        aus += ",,,,,,,,,,";  // the cup's ten fields
    }
    aus += ',';
    aus += tabellen.pumpen[static_cast<std::size_t>(fall.pumpe)];
    aus += ',';
    Vakuumtext(aus, fall.zeiten);
    aus += ',';
    aus += fall.zeiten.gesamt.text;
    for (const Zeitanzeige& zeit : fall.zeiten.stufen) {
        aus += ',';
        aus += zeit.text;
    }
    aus += fall.zeiten.theoretisch ? ",1," : ",0,";
    CsvMeldungen(aus, tabellen, fall.meldungen);
    aus += ',';  // no error: every row is valid
    Werte(aus, tabellen, fall, kraft, zulaessig, komma, {});
    aus += '\n';
}

// A JSON member's name and colon, a comma before all but the first.
class JsonNamen {
public:
    explicit JsonNamen(Ausgabe& aus) : aus_(aus) {}
    void operator()(std::string_view name) {
        if (!erster_) aus_ += ',';
        erster_ = false;
        aus_ += '"';
        aus_ += name;
        aus_ += "\":";
    }

private:
    Ausgabe& aus_;
    bool erster_ = true;
};

void Json(Ausgabe& aus, const Tabellen& tabellen, const Fall& fall, long long zeile) {
    aus += "{\"line\":";
    aus.Zahl(zeile);
    aus += ",\"cup\":";
    std::optional<Kurzform> kraft, zulaessig;
    if (fall.ergebnis) {
        // The panel texts are strings with nothing to escape.
        aus += '{';
        bool erster = true;
        Cup(aus, tabellen, fall, [&](std::string_view name) {
            if (!erster) aus += "\",";
            erster = false;
            aus += '"';
            aus += name;
            aus += "\":\"";
        });
        aus += "\",\"rate_of_load\":";
        aus.Zahl(static_cast<long long>(fall.ergebnis->auslastung));
        aus += ",\"required_force_n\":";
        aus += kraft.emplace(fall.ergebnis->kraft);
        aus += ",\"permissible_force_n\":";
        aus += zulaessig.emplace(fall.ergebnis->zulaessig);
        aus += "},";
    } else {
        aus += "null,";
    }
    aus += "\"pump\":{\"model\":\"";
    aus += tabellen.pumpen[static_cast<std::size_t>(fall.pumpe)];
    aus += "\",\"vacuum\":\"";
    Vakuumtext(aus, fall.zeiten);
    aus += "\",\"time\":\"";
    aus += fall.zeiten.gesamt.text;
    aus += "\",\"times\":{";
    static constexpr std::array<std::string_view, 8> Stufen{"\"10\":\"",    "\",\"20\":\"", "\",\"30\":\"",
                                                            "\",\"40\":\"", "\",\"50\":\"", "\",\"60\":\"",
                                                            "\",\"70\":\"", "\",\"80\":\""};
    for (std::size_t i = 0; i < Stufen.size(); ++i) {
        aus += Stufen[i];
        aus += fall.zeiten.stufen[i].text;
    }
    const std::string_view theoretisch = fall.zeiten.theoretisch ? "true" : "false";
    aus += "\"},\"theoretical\":";
    aus += theoretisch;
    aus += "},\"values\":{";
    Werte(aus, tabellen, fall, kraft, zulaessig, JsonNamen(aus), "null");
    aus += ",\"theoretical\":";
    aus += theoretisch;
    aus += "},\"messages\":[";
    for (std::size_t i = 0; i < fall.meldungen.anzahl; ++i) {
        if (i > 0) aus += ',';
        aus += tabellen.meldungen[fall.meldungen.liste[i]].json;
    }
    aus += "]}\n";
}

// The row's result into fall, which is kept from row to row: its texts are
// too large to be made anew for each.
void Rechnen(Fall& fall, const Tabellen& tabellen, Kennlinienspeicher& kennlinie, const Zellen& zellen) {
    fall.meldungen.anzahl = 0;
    fall.zeiten.Leeren();
    fall.masse = zellen[0];
    const Eingabe e = Lesen(zellen, fall.meldungen);
    fall.pumpe = e.pumpe;
    fall.nitril = e.nitril;
    fall.ergebnis = Auslegen(e, fall.meldungen);
    if (fall.ergebnis) Evakuieren(fall.zeiten, tabellen.schritte, kennlinie, e, *fall.ergebnis, fall.meldungen);
}

}  // namespace

int main(int argc, char** argv) {
    const bool json = argc > 1 && std::string_view(argv[1]) == "json";
    const Tabellen tabellen;
    Eingang eingang;
    Ausgabe aus;
    Zellen zellen;
    Fall fall;
    Kennlinienspeicher kennlinie;
    if (!json) aus += CsvKopf;
    eingang.Zeile();  // the header
    for (long long nummer = 2; const auto zeile = eingang.Zeile(); ++nummer) {
        Teilen(*zeile, zellen);
        Rechnen(fall, tabellen, kennlinie, zellen);
        if (json)
            Json(aus, tabellen, fall, nummer);
        else
            Csv(aus, tabellen, fall, nummer);
        aus.Satzende();
    }
}
