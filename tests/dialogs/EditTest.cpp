// SPDX-License-Identifier: GPL-3.0-or-later
// The numeric edit controls and the shared field checks.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <variant>

#include "Aufzeichnung.h"
#include "Eingabefeld.h"
#include "Feldpruefung.h"
#include "Intedit1.h"
#include "Realed1.h"
#include "Texte.h"

namespace grepton {
namespace {

using Feld = std::variant<RealFeld, IntFeld>;

// An edit on a dialog, set up from a field of the calculation core.
struct EditAufDialog {
    // Builds the edit type that matches the field held by the variant. The base pointer edit is
    // set in both branches, so tests can type and read without knowing the type. The dialog is the
    // parent and deletes the edit, so there is no delete here.
    explicit EditAufDialog(const Feld& feld) {
        auto* layout = new QVBoxLayout(&dialog);
        if (const auto* r = std::get_if<RealFeld>(&feld)) {
            real = new TRealEdit(&dialog);
            real->Einrichten(*r);
            edit = real;
        } else {
            ganz = new TIntEdit(&dialog);
            ganz->Einrichten(std::get<IntFeld>(feld));
            edit = ganz;
        }
        layout->addWidget(edit);
    }
    QDialog dialog;
    TZahlEdit* edit = nullptr;
    // Null when the field is an IntFeld, as ganz is for a RealFeld. Tests that need the exact type
    // branch on it.
    TRealEdit* real = nullptr;
    TIntEdit* ganz = nullptr;
};

// Types the keys; "\b" is Backspace, "\r" Return.
void Tippen(QWidget* w, const QString& tasten) {
    // One event per character, sent straight to the widget, so it works without keyboard focus.
    // Backspace and Return go out as real keys because they are commands to the edit, not text.
    for (QChar c : tasten) {
        if (c == QLatin1Char('\b'))
            QTest::keyClick(w, Qt::Key_Backspace);
        else if (c == QLatin1Char('\r'))
            QTest::keyClick(w, Qt::Key_Return);
        else
            QTest::keyClicks(w, QString(c));
    }
}

struct Tippfall {
    const char* name;
    Feld feld;
    const char* tasten;
    const char* text;
    // One beep for each refused character: " 3 " has two blanks and gives 2.
    int pieps;
};

void PrintTo(const Tippfall& f, std::ostream* os) { *os << f.name; }

class Tastenfilter : public testing::TestWithParam<Tippfall> {};

// The filter looks at single characters, not at the number they form: "+-.09" goes through without
// a beep. A refused key beeps but opens no message.
TEST_P(Tastenfilter, TypedCharactersAreFilteredWithABeep) {
    const Tippfall& f = GetParam();
    test::Aufzeichnung aufzeichnung;
    EditAufDialog d(f.feld);
    Tippen(d.edit, QString::fromUtf8(f.tasten));
    EXPECT_EQ(d.edit->text(), QString::fromUtf8(f.text));
    EXPECT_EQ(aufzeichnung.pieps, f.pieps);
    EXPECT_TRUE(aufzeichnung.meldungen.empty());
}

// A real field turns a comma into a point without a beep, while an integer field refuses both.
// Reaching the maximum length is silent: of "0.55" the fourth character is dropped with no beep.
// The Return case runs on a dialog that has no button to press, so the key is refused with a beep
// and the "4" stays.
INSTANTIATE_TEST_SUITE_P(Faelle, Tastenfilter,
                         testing::Values(Tippfall{"CommaBecomesPoint", Felder::Masse, "1,5", "1.5", 0},
                                         Tippfall{"RealSignsDigitsPoint", Felder::Masse, "+-.09", "+-.09", 0},
                                         Tippfall{"RealLetterDropped", Felder::Masse, "1a2", "12", 1},
                                         Tippfall{"RealBlankDropped", Felder::Masse, " 3 ", "3", 2},
                                         Tippfall{"IntSignsDigits", Felder::Temperatur, "+-07", "+-07", 0},
                                         Tippfall{"IntRefusesPointAndComma", Felder::Temperatur, "1.,2", "12", 2},
                                         Tippfall{"IntLetterDropped", Felder::Temperatur, "x", "", 1},
                                         Tippfall{"BackspaceDeletes", Felder::Temperatur, "12\b", "1", 0},
                                         Tippfall{"BackspaceInRealField", Felder::Masse, "1,\b5", "15", 0},
                                         Tippfall{"ReturnOutsideADialogBeeps", Felder::Masse, "4\r", "4", 1},
                                         Tippfall{"TypingStopsAtMaxLength", Felder::Reibungsfaktor, "0.55", "0.5", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Shares its suite name with the parameterised tests above. Those are registered under the prefix
// "Faelle/", so the two do not collide.
TEST(Tastenfilter, EnterInAFieldPressesTheDefaultButton) {
    test::Aufzeichnung aufzeichnung;
    EditAufDialog d(Felder::Masse);
    auto* ok = new QPushButton(QStringLiteral("OK"), &d.dialog);
    ok->setDefault(true);
    d.dialog.layout()->addWidget(ok);
    QSignalSpy gedrueckt(ok, &QPushButton::clicked);
    // QDialog passes Enter on to a default button only if that button is visible, so the dialog
    // has to be shown first.
    d.dialog.show();
    QTest::keyClick(d.edit, Qt::Key_Return);
    // The keypad's Enter is a different key and carries its own modifier; QDialog accepts this
    // combination as well.
    QTest::keyClick(d.edit, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(gedrueckt.count(), 2);
    EXPECT_EQ(aufzeichnung.pieps, 0);
    // With Shift held QDialog does not press its default button, so the count stays at 2 and the
    // edit beeps instead.
    QTest::keyClick(d.edit, Qt::Key_Return, Qt::ShiftModifier);  // not for the dialog: refused
    EXPECT_EQ(gedrueckt.count(), 2);
    EXPECT_EQ(aufzeichnung.pieps, 1);
}

TEST(Tastenfilter, ACharacterTypedWithAltOrAltGrIsFilteredToo) {
    test::Aufzeichnung aufzeichnung;
    // The element type is spelled out because Masse and Temperatur are fields of different types,
    // from which no common one could be deduced.
    for (const Feld& feld : std::initializer_list<Feld>{Felder::Masse, Felder::Temperatur}) {
        EditAufDialog d(feld);
        QTest::keyClicks(d.edit, QStringLiteral("5"));
        QTest::keyClick(d.edit, Qt::Key_Q, Qt::AltModifier);
        QTest::keyClick(d.edit, Qt::Key_At, Qt::AltModifier | Qt::ControlModifier);  // AltGr on Windows
        // A digit typed with Alt is still a valid character and goes in, which gives "57". The two
        // keys before it are refused, so two edits make the four beeps counted after the loop.
        QTest::keyClick(d.edit, Qt::Key_7, Qt::AltModifier);
        EXPECT_EQ(d.edit->text(), QStringLiteral("57"));
    }
    EXPECT_EQ(aufzeichnung.pieps, 4);
}

TEST(Tastenfilter, PastedTextIsNotFilteredAndClipboardKeysWork) {
    test::Aufzeichnung aufzeichnung;
    EditAufDialog d(Felder::MinAnzahlSauger);
    QApplication::clipboard()->setText(QStringLiteral("7x"));
    // Pasting bypasses the filter, so the text of an edit can hold anything. Code that converts it
    // has to cope with "7x", as the number tests below do.
    QTest::keyClick(d.edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(d.edit->text(), QStringLiteral("7x"));
    // Control combinations must pass the filter unhindered: without them the selection would stay
    // empty, and a refusal would show up as a beep.
    QTest::keyClick(d.edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(d.edit, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(d.edit->selectedText(), QStringLiteral("7x"));
    EXPECT_EQ(aufzeichnung.pieps, 0);
}

TEST(Laengengrenze, ATextSetByTheProgramIsNotCutAndOnlyBlocksTyping) {
    test::Aufzeichnung aufzeichnung;
    EditAufDialog d(Felder::Radius);  // at most 5 characters typed
    // A plain QLineEdit would cut this to its maximum length. Here seven characters stay, although
    // typing is limited to five.
    d.real->setText(QStringLiteral("12345.6"));
    EXPECT_EQ(d.edit->text(), QStringLiteral("12345.6"));
    d.edit->setCursorPosition(3);
    Tippen(d.edit, QStringLiteral("9"));
    EXPECT_EQ(d.edit->text(), QStringLiteral("12345.6"));
    // Deleting works above the limit too: the cursor stands behind "123", and three Backspaces
    // remove just these.
    Tippen(d.edit, QStringLiteral("\b\b\b"));
    EXPECT_EQ(d.edit->text(), QStringLiteral("45.6"));
    EXPECT_EQ(d.edit->cursorPosition(), 0);
    // "45.6" has four characters, so there is room for one more: the 7 goes in at the front, and
    // the 8 is refused because the text has reached five again.
    Tippen(d.edit, QStringLiteral("78"));
    EXPECT_EQ(d.edit->text(), QStringLiteral("745.6"));
}

struct Realfall {
    const char* name;
    RealFeld feld;
    const char* text;
    bool imBereich;
    double wert;
    int pieps;  // of ImZulBereich and StrToReal together
};

void PrintTo(const Realfall& f, std::ostream* os) { *os << f.name; }

class RealKonvertierung : public testing::TestWithParam<Realfall> {};

TEST_P(RealKonvertierung, RoundsToItsDecimalsBeforeTheRangeTest) {
    const Realfall& f = GetParam();
    test::Aufzeichnung aufzeichnung;
    EditAufDialog d(f.feld);
    // Range test and conversion each read the text on their own, so text that is no number beeps
    // in both; hence the 2 in those cases.
    EXPECT_EQ(d.real->ImZulBereich(QString::fromUtf8(f.text)), f.imBereich);
    EXPECT_DOUBLE_EQ(d.real->StrToReal(QString::fromUtf8(f.text)), f.wert);
    EXPECT_EQ(aufzeichnung.pieps, f.pieps);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, RealKonvertierung,
    testing::Values(Realfall{"LowerBoundIn", Felder::Reibungsfaktor, "0.1", true, 0.1, 0},
                    Realfall{"UpperBoundIn", Felder::Reibungsfaktor, "0.9", true, 0.9, 0},
                    Realfall{"RoundedUpPastTheTop", Felder::Reibungsfaktor, "0.97", false, 1.0, 0},
                    Realfall{"RoundedDownBelowTheBottom", Felder::Reibungsfaktor, "0.04", false, 0.0, 0},
                    Realfall{"RoundedUpOntoTheBottom", Felder::Reibungsfaktor, "0.06", true, 0.1, 0},
                    Realfall{"TwoDecimals", Felder::Masse, "12.346", true, 12.35, 0},
                    Realfall{"ExponentAndLonePoint", Felder::Masse, "1e3", true, 1000.0, 0},
                    Realfall{"EmptyIsBelowTheBottom", Felder::Reibungsfaktor, "", false, -0.9, 2},
                    Realfall{"LoneSignIsNoNumber", Felder::Masse, "-", false, -1.0, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RealEdit, FormatsWithItsDecimalsAndWidth) {
    TRealEdit edit;
    edit.Einrichten(Felder::Masse);
    EXPECT_EQ(edit.RealToStr(0), QStringLiteral("0.00"));
    EXPECT_EQ(edit.RealToStr(-2.5), QStringLiteral("-2.50"));
    edit.setNachKomma(1);
    // The width pads on the left: "6.0" has three characters, so three blanks come before it.
    edit.setStellen(6);
    EXPECT_EQ(edit.RealToStr(6), QStringLiteral("   6.0"));
    EXPECT_EQ(edit.property("MinWert").toString(), QStringLiteral("0"));
    EXPECT_EQ(edit.property("MaxWert").toString(), QStringLiteral("5000"));
    // Seven characters are just enough for the largest mass in display form, "5000.00".
    EXPECT_EQ(edit.maxLength(), 7);
}

TEST(IntEdit, NumberReadsTheTextAndBeepsWhenItIsNone) {
    test::Aufzeichnung aufzeichnung;
    TIntEdit edit;
    edit.Einrichten(Felder::Temperatur);
    // Leading zeros are decimal, so "020" is 20 and not octal 16. The text must be a number as a
    // whole: "7x" is not read as 7. What cannot be read gives -31, one below the lower bound of
    // -30, and a beep.
    const struct {
        const char* text;
        qint32 zahl;
        int pieps;
    } faelle[] = {{"020", 20, 0}, {"+05", 5, 0}, {"-30", -30, 0}, {"-", -31, 1}, {"", -31, 1}, {"7x", -31, 1}};
    for (const auto& f : faelle) {
        // The recorder spans the loop, so the count starts again for each text.
        aufzeichnung.pieps = 0;
        edit.setText(QString::fromUtf8(f.text));
        EXPECT_EQ(edit.Number(), f.zahl) << f.text;
        EXPECT_EQ(aufzeichnung.pieps, f.pieps) << f.text;
    }
    // Writing the property sets the text, the reverse of what Number() does.
    edit.setProperty("Number", -7);
    EXPECT_EQ(edit.text(), QStringLiteral("-7"));
    // This range test takes a number, unlike the real edit's, which takes the text. Both bounds
    // belong to the range.
    EXPECT_TRUE(edit.ImZulBereich(-30));
    EXPECT_TRUE(edit.ImZulBereich(200));
    EXPECT_FALSE(edit.ImZulBereich(-31));
    EXPECT_FALSE(edit.ImZulBereich(201));
}

// A field check: the field had last accepted "vorher" (value vorherWert) and
// now holds "eingabe".
struct Pruefall {
    const char* name;
    Feld feld;
    // A double for both kinds of field, so one table serves them; the integer branch converts it
    // back.
    double vorherWert;
    const char* vorher;
    const char* eingabe;
    bool angenommen;
    const char* feldtext;  // the field's text afterwards
    double wert;           // the buffer's value afterwards
    int pieps;
};

void PrintTo(const Pruefall& f, std::ostream* os) { *os << f.name; }

class Feldpruefung : public testing::TestWithParam<Pruefall> {};

TEST_P(Feldpruefung, AcceptsOrRestoresTheLastGoodTextAndReports) {
    const Pruefall& f = GetParam();
    test::Aufzeichnung aufzeichnung;
    EditAufDialog d(f.feld);
    d.dialog.show();
    d.edit->setText(QString::fromUtf8(f.eingabe));
    // Starts as the opposite of what is expected, so the check has to set the flag itself on
    // success as well as on failure.
    bool fehler = !f.angenommen;
    bool angenommen = false;
    QString puffertext;
    double wert = 0;
    const char* meldung = "Invalid input !\rPlease enter a test value.";
    if (d.real) {
        // The buffer pairs the value accepted last with its text. The check reads it to restore a
        // refused field and updates it when the input is accepted.
        Feldpuffer<double> puffer{f.vorherWert, f.vorher};
        angenommen = PruefeRealEdit(*d.real, meldung, puffer, fehler);
        puffertext = QText(puffer.Text);
        wert = puffer.Wert;
    } else {
        Feldpuffer<std::int32_t> puffer{static_cast<std::int32_t>(f.vorherWert), f.vorher};
        angenommen = PruefeIntEdit(*d.ganz, meldung, puffer, fehler);
        puffertext = QText(puffer.Text);
        wert = puffer.Wert;
    }
    EXPECT_EQ(angenommen, f.angenommen);
    EXPECT_EQ(fehler, !f.angenommen);
    EXPECT_EQ(d.edit->text(), QString::fromUtf8(f.feldtext));
    // On success the buffer takes the text as the field now shows it, not as it was typed: "7" is
    // stored as "7.00". On failure both keep the earlier text.
    EXPECT_EQ(puffertext, f.angenommen ? QString::fromUtf8(f.feldtext) : QString::fromUtf8(f.vorher));
    EXPECT_DOUBLE_EQ(wert, f.wert);
    EXPECT_EQ(aufzeichnung.pieps, f.pieps);
    if (f.angenommen) {
        EXPECT_TRUE(aufzeichnung.meldungen.empty());
        return;
    }
    ASSERT_EQ(aufzeichnung.meldungen.size(), 1u);
    EXPECT_EQ(aufzeichnung.meldungen[0].text, QString::fromUtf8(meldung));
    EXPECT_EQ(aufzeichnung.meldungen[0].titel, QStringLiteral("Information"));
    // The message belongs to the dialog around the edit, not to the edit itself.
    EXPECT_EQ(aufzeichnung.meldungen[0].owner, &d.dialog);
    EXPECT_EQ(d.dialog.focusWidget(), d.edit);
    EXPECT_EQ(d.edit->selectedText(), d.edit->text());
}

// A real field shows an accepted value in display form, so ".06" turns into "0.1", whereas an
// integer field leaves "020" and "+05" as typed. Refused input falls back to the earlier text and
// value, and it beeps only if it was no number: 5000.01 and -31 are silent, "" and "-" are not.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Feldpruefung,
    testing::Values(Pruefall{"RealShowsCanonicalText", Felder::Masse, 3, "3.00", "7", true, "7.00", 7.0, 0},
                    Pruefall{"RealAddsDecimals", Felder::Masse, 3, "3.00", "12.5", true, "12.50", 12.5, 0},
                    Pruefall{"RealUpperBound", Felder::Masse, 3, "3.00", "5000", true, "5000.00", 5000.0, 0},
                    Pruefall{"RealPastTheTop", Felder::Masse, 3, "3.00", "5000.01", false, "3.00", 3.0, 0},
                    Pruefall{"RealEmptyBeeps", Felder::Masse, 3, "3.00", "", false, "3.00", 3.0, 1},
                    Pruefall{"RealFractionRoundedIntoRange", Felder::Reibungsfaktor, 0.5, "0.5", ".06", true, "0.1",
                             0.1, 0},
                    Pruefall{"IntKeepsTypedText", Felder::Temperatur, 20, "20", "020", true, "020", 20, 0},
                    Pruefall{"IntPlusSign", Felder::Temperatur, 20, "20", "+05", true, "+05", 5, 0},
                    Pruefall{"IntLoneMinusBeeps", Felder::Temperatur, 20, "20", "-", false, "20", 20, 1},
                    Pruefall{"IntBelowTheBottom", Felder::Temperatur, 20, "20", "-31", false, "20", 20, 0},
                    Pruefall{"LongIntUpperBound", Felder::Leitungslaenge, 0, "0", "10000", true, "10000", 10000, 0},
                    Pruefall{"LongIntPastTheTop", Felder::Leitungslaenge, 0, "0", "10001", false, "0", 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace grepton
