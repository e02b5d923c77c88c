// SPDX-License-Identifier: GPL-3.0-or-later
// The composed page, read from the recording surface.
#include "Bericht.h"

#include <gtest/gtest.h>

#include <span>

#include "Aufnahmeflaeche.h"
#include "Berichtssitzung.h"

namespace grepton::test {
namespace {

// Prints the session onto a fresh recording surface and hands back the recording. Resolution and
// printable size are the inputs that vary between tests; the expected coordinates below are whole
// device pixels.
Aufnahmeflaeche Seite(const Sitzung& s, int dpiX, int dpiY, int breite, int hoehe) {
    Aufnahmeflaeche f(dpiX, dpiY, breite, hoehe);
    BerechnungDrucken(s, f);
    return f;
}

// Gives the texts whose recorded point matches exactly, in drawing order. Boxed values are
// recorded as another kind of call and do not appear here.
std::vector<std::string> TexteBei(const Aufnahmeflaeche& f, int x, int y) {
    std::vector<std::string> r;
    for (const auto& a : f.Alle(Aufruf::Text))
        if (a.x == x && a.y == y) r.push_back(a.text);
    return r;
}

// Searches by text and place together, because some labels occur more than once: "Model" and
// "Material" each stand in both columns, so Text(), which demands a single match, would fail on
// them.
bool TextBei(const Aufnahmeflaeche& f, std::string_view text, int x, int y) {
    for (const auto& a : f.Alle(Aufruf::Text, text))
        if (a.x == x && a.y == y) return true;
    return false;
}

// 300 dpi, 2400 × 3300 printable: Px = Py = 118, LR = 177.
constexpr int L = 177, R = 1121;  // label x of the two columns

struct Punkt {
    const char* text;
    int x, y;
};

// One expected row of the form. For "Mass" at x = 177 the value box runs from 590 to 838 and the
// unit stands at 885.
struct Reihe {
    const char* label;
    int x, y;  // label position; value box from x + 413 to x + 661, unit at x + 708
    const char* wert;
    const char* einheit;  // "" for none
};

// Rows within a block lie 47 pixels apart, as in 1275, 1322, 1369. The column distance is 8 × 118
// = 944, which takes 177 to 1121.
constexpr Reihe ZeilenEingabe[] = {
    {"Mass", L, 1275, "kfMasse", "kg"},
    {"Temperature", L, 1322, "kfTemperatur", "°C"},
    {"Surface", L, 1369, "kfOberflaeche", ""},
    {"Radius", L, 1416, "kfRadius", "mm"},
    {"Dimension x", L, 1463, "kfAbmessung", "mm"},
    {"Min. number of cups", R, 1275, "kfMinAnzahlSauger", ""},
    {"Material", R, 1322, "kfWerkstoff", ""},
    {"Lifting direction", R, 1369, "kfLastangriff", ""},
    {"Friction coefficient", R, 1416, "kfReibungsfaktor", ""},
    {"Min. stroke of cup", R, 1463, "kfMinHub", "mm"},
    {"Vacuum level", L, 1676, "kfVakuum", "%"},
    {"Operating pressure", L, 1723, "kfBetriebsdruck", "bar"},
    {"Atmospheric pressure", L, 1770, "kfLuftdruck", "mbar"},
    {"Safety factor", L, 1817, "kfSFaktor", ""},
    {"Acceleration x", L, 1864, "kfAx", "m/s²"},
    {"Acceleration y", L, 1911, "kfAy", "m/s²"},
    {"Internal diameter", R, 1676, "kfLeitungsdurchmesser", "mm"},
    {"Length of tubes", R, 1723, "kfLeitungslaenge", "mm"},
    {"Volume of reservoir", R, 1770, "kfBehaeltervolumen", "Litre"},
};

// These values come from the output panels, so they are the ones that must be blank when there is
// no result.
constexpr Reihe ZeilenBecher[] = {
    {"Type", L, 2242, "afArt", ""},
    {"Diameter", L, 2289, "afDurchmesser", "mm"},
    {"Stroke of cup", L, 2336, "afHub", "mm"},
    {"Volume of cup", L, 2383, "afVolumen", "cm³"},
    {"Material", L, 2430, "afWerkstoff", ""},
    {"Model", L, 2477, "afType", ""},
    {"Quantity", L, 2524, "afAnzahl", ""},
};

// The model follows the selection: index 2, set by Beschriftet(), prints "R/94102/30". The label
// of the time row is itself made of a caption, that of the vacuum panel, with a percent sign. Keep
// the model first, since the test without a result skips it by position.
constexpr Reihe ZeilenPumpe[] = {
    {"Model", R, 2242, "R/94102/30", ""},
    {"kfVakuum%", R, 2430, "afZeitVx", "sec."},
};

// Label, value box and unit of each row; with leer every box must be empty.
void ZeilenPruefen(const Aufnahmeflaeche& f, std::span<const Reihe> zeilen, bool leer = false) {
    for (const Reihe& z : zeilen) {
        SCOPED_TRACE(z.label);
        EXPECT_TRUE(TextBei(f, z.label, z.x, z.y));
        std::vector<Aufruf> kaesten;
        // The box is looked up by its top-left corner alone, so a wrong text or size is reported
        // as such by the checks below and not as a missing box.
        for (const auto& k : f.Alle(Aufruf::Kasten))
            if (k.x == z.x + 413 && k.y == z.y) kaesten.push_back(k);
        // Guards the index 0 below. A failed ASSERT leaves only this helper: the remaining rows of
        // this table are skipped, while the calling test goes on.
        ASSERT_EQ(kaesten.size(), 1u);
        EXPECT_EQ(kaesten[0].text, leer ? "" : z.wert);
        EXPECT_EQ(kaesten[0].x2, z.x + 661);
        // The box is as high as the row step, so its bottom is the top of the next row: 1275 + 47
        // = 1322.
        EXPECT_EQ(kaesten[0].y2, z.y + 47);
        const auto einheiten = TexteBei(f, z.x + 708, z.y);
        // An empty string starts with its terminating zero. For such a row nothing at all may be
        // printed at the unit's place.
        if (*z.einheit)
            EXPECT_EQ(einheiten, std::vector<std::string>{z.einheit});
        else
            EXPECT_TRUE(einheiten.empty());
    }
}

// The page is composed again for each test, by the member's initializer, so the tests share no
// recording.
class Seite300 : public testing::Test {
protected:
    static Sitzung Quelle() { return Beschriftet(); }
    Aufnahmeflaeche f = Seite(Quelle(), 300, 300, 2400, 3300);
};

TEST_F(Seite300, TitelNotizenUeberschriftenUndHinweis) {
    for (const Punkt& p :
         {Punkt{"Calculation with Grepton", L, 590}, Punkt{"Notes", L, 767}, Punkt{"Notiz1", L, 838},
          Punkt{"Notiz2", L, 885}, Punkt{"Notiz3", L, 932}, Punkt{"Input", L, 1109}, Punkt{"Output", L, 2077},
          Punkt{"All results without guarantee !", L, 2714}, Punkt{"Handling Object", L, 1204},
          Punkt{"Technical Data", L, 1605}, Punkt{"Vacuum Line", R, 1605}, Punkt{"Vacuum Pump", R, 2171},
          Punkt{"Evacuation time to", R, 2336}, Punkt{"reach a vacuum of", R, 2383}}) {
        // Text() also reports a failure unless exactly one output has this text, so a heading
        // printed twice is noticed here too.
        const Aufruf t = f.Text(p.text);
        EXPECT_EQ(t.x, p.x) << p.text;
        EXPECT_EQ(t.y, p.y) << p.text;
    }
    // This heading appears twice, once for the input and once for the output, so it cannot go
    // through Text(). The order is that of drawing: the input block first.
    const auto becher = f.Alle(Aufruf::Text, "Suction Cup");
    ASSERT_EQ(becher.size(), 2u);
    EXPECT_EQ(std::pair(becher[0].x, becher[0].y), std::pair(R, 1204));
    EXPECT_EQ(std::pair(becher[1].x, becher[1].y), std::pair(L, 2171));
    EXPECT_TRUE(f.Alle(Aufruf::Text, "! = theoretical, tube too small").empty());
}

// For a bitmap x2 and y2 hold width and height, not a corner. The upper logo therefore ends at x =
// 1184 + 1027 = 2211, within the 2400 printable pixels.
TEST_F(Seite300, LogosRechtsObenUndUnten) {
    const Aufruf kopf = f.Einzig(Aufruf::Bild, "Logo88");
    EXPECT_EQ((std::array{kopf.x, kopf.y, kopf.x2, kopf.y2}), (std::array{1184, 118, 1027, 186}));
    const Aufruf fuss = f.Einzig(Aufruf::Bild, "kastrelbild");
    EXPECT_EQ((std::array{fuss.x, fuss.y, fuss.x2, fuss.y2}), (std::array{1208, 3125, 1015, 81}));
}

TEST_F(Seite300, RahmenMitTrennstrichUndRegel) {
    struct Rahmen {
        int oben, unten, regel;
    };
    // In each frame the rule lies 83 pixels below the top, as in 1180 + 83 = 1263. The divider at
    // 1097 is the middle between the edges 153 and 2041.
    const Rahmen erwartet[] = {{1180, 1522, 1263}, {1581, 1970, 1664}, {2148, 2585, 2231}};
    const auto rechtecke = f.Alle(Aufruf::Rechteck);
    ASSERT_EQ(rechtecke.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Aufruf& r = rechtecke[i];
        EXPECT_EQ((std::array{r.x, r.y, r.x2, r.y2}), (std::array{153, erwartet[i].oben, 2041, erwartet[i].unten}));
        // The two lines follow their rectangle: divider, then the rule.
        const auto it = std::find_if(f.aufrufe.begin(), f.aufrufe.end(),
                                     [&](const Aufruf& a) { return a.art == Aufruf::Rechteck && a.y == r.y; });
        // The rectangle and the four calls after it make five, so the reads up to it + 4 stay
        // inside the recording.
        ASSERT_GE(f.aufrufe.end() - it, 5);
        // Each entry is kind, x and y. A line starts where the preceding move ended, so move and
        // line must stay in pairs: first top to bottom, then left to right.
        const std::array<std::array<int, 3>, 4> linien{{{Aufruf::Bewegen, 1097, r.y},
                                                        {Aufruf::Linie, 1097, r.y2},
                                                        {Aufruf::Bewegen, 153, erwartet[i].regel},
                                                        {Aufruf::Linie, 2041, erwartet[i].regel}}};
        for (std::size_t k = 0; k < 4; ++k) {
            const Aufruf& a = *(it + 1 + static_cast<std::ptrdiff_t>(k));
            EXPECT_EQ((std::array{static_cast<int>(a.art), a.x, a.y}), linien[k]) << k;
        }
    }
}

TEST_F(Seite300, JedeZeileMitLabelWertkastenUndEinheit) {
    ZeilenPruefen(f, ZeilenEingabe);
    ZeilenPruefen(f, ZeilenBecher);
    ZeilenPruefen(f, ZeilenPumpe);
}

TEST_F(Seite300, DokumentMitTitelUndRahmenVorIhrenTexten) {
    ASSERT_FALSE(f.aufrufe.empty());
    EXPECT_EQ(f.aufrufe.front().art, Aufruf::Beginnen);
    EXPECT_EQ(f.aufrufe.front().text, "Grepton");
    EXPECT_EQ(f.aufrufe.back().art, Aufruf::Beenden);
    EXPECT_EQ(f.Alle(Aufruf::Beginnen).size(), 1u);
    EXPECT_EQ(f.Alle(Aufruf::Beenden).size(), 1u);
    // A frame's white fill would cover any text drawn before it.
    const auto rechtecke = f.Alle(Aufruf::Rechteck);
    // Counts the frames drawn so far, which makes it the index of the first frame still to come.
    int rahmen = 0;
    for (std::size_t i = 0; i < f.aufrufe.size(); ++i) {
        const Aufruf& a = f.aufrufe[i];
        if (a.art == Aufruf::Rechteck) ++rahmen;
        if (a.art != Aufruf::Text && a.art != Aufruf::Kasten) continue;
        // Only frames drawn later can cover this text. Comparing y is enough, as the frames span
        // both columns; the bottom edge is not counted as inside.
        for (std::size_t k = static_cast<std::size_t>(rahmen); k < rechtecke.size(); ++k)
            EXPECT_FALSE(a.y >= rechtecke[k].y && a.y < rechtecke[k].y2) << a.text << " before its frame";
    }
}

TEST(Bericht, SchriftenNachDerSenkrechtenAufloesung) {
    // 300 × 600 dpi: a character height from the horizontal resolution would be half as large.
    const Aufnahmeflaeche f = Seite(Beschriftet(), 300, 600, 2400, 6600);
    struct Erwartet {
        const char* text;
        int punkte, hoehe;
        bool fett, unterstrichen;
    };
    // The heights are points × 600 / 72, rounded: 14 gives 116.67 and so 117, 12 gives 100, and 10
    // gives 83.33 and so 83.
    for (const auto& e :
         {Erwartet{"Calculation with Grepton", 14, 117, true, false}, Erwartet{"Notes", 12, 100, true, false},
          Erwartet{"Output", 12, 100, true, false}, Erwartet{"Notiz1", 10, 83, false, false},
          Erwartet{"Handling Object", 10, 83, true, false}, Erwartet{"Mass", 10, 83, false, false},
          Erwartet{"kg", 10, 83, false, false}, Erwartet{"Vacuum Pump", 10, 83, true, false},
          Erwartet{"sec.", 10, 83, false, false}, Erwartet{"All results without guarantee !", 10, 83, false, true}}) {
        // The recording stores with each call the font in effect at that time, so this checks what
        // the text was really drawn with, not merely that the font was set at some point.
        const Schrift s = f.Text(e.text).schrift;
        EXPECT_EQ(s, (Schrift{"Arial", e.punkte, e.hoehe, e.fett, e.unterstrichen})) << e.text;
    }
    EXPECT_EQ(f.Einzig(Aufruf::Kasten, "kfMasse").schrift, (Schrift{"Arial", 10, 83, false, false}));
}

struct Aufloesung {
    int dpiX, dpiY, breite, hoehe;
    int rand;
    std::array<int, 4> kopf, fuss;  // x, y, width, height
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Aufloesung; otherwise a failure would show the parameter as raw bytes.
void PrintTo(const Aufloesung& a, std::ostream* os) { *os << a.dpiX << " x " << a.dpiY << " dpi"; }

class Aufloesungen : public testing::TestWithParam<Aufloesung> {};

// With 120 × 72 dpi the logos keep the x and width they have at 120 × 120, and only the vertical
// values shrink by 72 / 120: the upper logo's height goes from 74 to 44, the lower one's from 32
// to 19.
TEST_P(Aufloesungen, RandUndLogosGerundetUndUnverzerrt) {
    const Aufloesung& a = GetParam();
    const Aufnahmeflaeche f = Seite(Beschriftet(), a.dpiX, a.dpiY, a.breite, a.hoehe);
    EXPECT_EQ(f.Text("Calculation with Grepton").x, a.rand);
    const Aufruf kopf = f.Einzig(Aufruf::Bild, "Logo88");
    const Aufruf fuss = f.Einzig(Aufruf::Bild, "kastrelbild");
    EXPECT_EQ((std::array{kopf.x, kopf.y, kopf.x2, kopf.y2}), a.kopf);
    EXPECT_EQ((std::array{fuss.x, fuss.y, fuss.x2, fuss.y2}), a.fuss);
}

// All three describe the same area of 8 × 11 inches, for example 960 / 120 and 792 / 72. The last
// argument builds the test names, which must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Bericht, Aufloesungen,
    testing::Values(Aufloesung{300, 300, 2400, 3300, 177, {1184, 118, 1027, 186}, {1208, 3125, 1015, 81}},
                    // R(70.5) = 70 for the margin and the footer's offset.
                    Aufloesung{120, 120, 960, 1320, 70, {476, 47, 409, 74}, {486, 1250, 404, 32}},
                    // Unequal resolutions keep the logos' proportions on paper.
                    Aufloesung{120, 72, 960, 792, 70, {476, 28, 409, 44}, {486, 751, 404, 19}}),
    [](const auto& info) { return std::to_string(info.param.dpiX) + "x" + std::to_string(info.param.dpiY); });

// At 300 dpi the time row and the cup's material row both lie at 2430, so a page of that
// resolution cannot tell their steps apart. At 600 dpi they differ by one pixel.
TEST(Bericht, ZeitzeileMitEigenemSchrittBei600Dpi) {
    const Aufnahmeflaeche f = Seite(Beschriftet(), 600, 600, 4960, 7016);
    EXPECT_EQ(f.Einzig(Aufruf::Kasten, "afZeitVx").y, 4861);
    EXPECT_EQ(f.Einzig(Aufruf::Kasten, "afWerkstoff").y, 4860);
    EXPECT_TRUE(TextBei(f, "kfVakuum%", 354 + 8 * 236, 4861));  // LR = R(1.5 × 236) = 354
}

class Theoretisch : public testing::TestWithParam<bool> {};

// The flag changes two things together: the mark before the time and the footnote explaining it.
// The footnote lies two rows below the time, 2430 + 94 = 2524, and leaves one row free between
// them.
TEST_P(Theoretisch, ZeitMitVorsatzUndFussnote) {
    Sitzung s = Beschriftet();
    s.anzeige.ausgabe.ZeitenTheoretisch = GetParam();
    const Aufnahmeflaeche f = Seite(s, 300, 300, 2400, 3300);
    const auto fussnote = f.Alle(Aufruf::Text, "! = theoretical, tube too small");
    if (GetParam()) {
        EXPECT_EQ(f.Einzig(Aufruf::Kasten, "! afZeitVx").y, 2430);
        ASSERT_EQ(fussnote.size(), 1u);
        EXPECT_EQ(std::pair(fussnote[0].x, fussnote[0].y), std::pair(R, 2524));
        EXPECT_TRUE(fussnote[0].schrift.fett);
    } else {
        EXPECT_EQ(f.Einzig(Aufruf::Kasten, "afZeitVx").y, 2430);
        EXPECT_TRUE(fussnote.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Bericht, Theoretisch, testing::Bool());

TEST(Bericht, OhneErgebnisLeereWertkaestenMitLabelsUndEinheiten) {
    Sitzung s = Beschriftet();
    // Only the output panels are reset. The input captions stay, so the label "kfVakuum%" is still
    // expected beside its empty box.
    s.anzeige.ausgabe = Ausgabepanels{};
    // Differs from the index 2 of Beschriftet(), so the model expected below shows that the
    // selection is read.
    s.anzeige.CBoxPumpe = 0;
    const Aufnahmeflaeche f = Seite(s, 300, 300, 2400, 3300);
    ZeilenPruefen(f, ZeilenBecher, true);
    ZeilenPruefen(f, std::span(ZeilenPumpe).subspan(1), true);
    // The pump model prints in any case.
    EXPECT_EQ(f.Einzig(Aufruf::Kasten, "R/94102/10").y, 2242);
}

// A leak adds one line under the time, inside the frame and above the
// footnote's place, and draws nothing else differently.
TEST(Bericht, ALeakAddsOneLineUnderTheTimeAndNothingElse) {
    // Compares kind, place, size and text; the font is left out.
    const auto gleich = [](const Aufruf& a, const Aufruf& b) {
        return a.art == b.art && a.x == b.x && a.y == b.y && a.x2 == b.x2 && a.y2 == b.y2 && a.text == b.text;
    };
    // The session recalculated with the leak, and the same with its leak
    // taken away afterwards: the times stay the leak's.
    const auto sitzung = [](Leckangabe leck, bool pumpe) {
        // The leak is set on a session already calculated, so the calculation has to run again
        // before the results take it into account.
        Sitzung s = Gerechnet();
        s.calc.Leck = leck;
        s.calc.PumpeBerechnen = pumpe;
        Aufzeichner benutzer;
        BerechnungAusfuehren(s, benutzer);
        return s;
    };
    // The two cases cover both wordings: with the pump considered the line gives the leak and the
    // highest vacuum reached, without it the measured leak of each cup as entered.
    const struct {
        const char* name;
        Leckangabe leck;
        bool pumpe;
        const char* zeile;
    } faelle[] = {
        {"an opening", {Leckart::Oeffnung, 1.0}, true, "Leak 5.62 l/min, max. vacuum 69.23 %"},
        {"measured, the pump not considered",
         {Leckart::Gemessen, 0, 2.5, 40},
         false,
         "Leak of each cup: 2.5 l/min at 40 %"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Sitzung s = sitzung(f.leck, f.pumpe);
        const Aufnahmeflaeche mit = Seite(s, 300, 300, 2400, 3300);
        s.calc.Leck = {};
        const Aufnahmeflaeche bezug = Seite(s, 300, 300, 2400, 3300);
        std::vector<Aufruf> zusaetzlich;
        // Walks both recordings at once; i is the next call of the reference page still to be
        // found. A call that does not match it counts as additional and leaves i where it is.
        std::size_t i = 0;
        for (const Aufruf& a : mit.aufrufe) {
            if (i < bezug.aufrufe.size() && gleich(a, bezug.aufrufe[i])) {
                ++i;
                continue;
            }
            zusaetzlich.push_back(a);
        }
        // Needed besides the count below: a call that was changed or left out stops i for good, so
        // it ends short of the reference's size.
        EXPECT_EQ(i, bezug.aufrufe.size()) << "every call of the page without a leak, in order";
        ASSERT_EQ(zusaetzlich.size(), 1u);
        EXPECT_EQ(zusaetzlich[0].art, Aufruf::Text);
        EXPECT_EQ(zusaetzlich[0].text, f.zeile);
        EXPECT_EQ(zusaetzlich[0].x, R);
        // This is 2477, the free row between the time at 2430 and the footnote at 2524.
        EXPECT_EQ(zusaetzlich[0].y, 2430 + 47) << "one line under the time";
    }
}

}  // namespace
}  // namespace grepton::test
