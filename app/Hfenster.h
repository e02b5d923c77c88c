// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: menu, tool bar, input summary, output area and status
// line. It is the program's dispatcher: every command opens a modal dialog or
// runs a step, and after an input dialog it decides whether to recalculate.
#include <QMainWindow>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Benutzer.h"
#include "ModalerDialog.h"
#include "SaugerAuslegen.h"
#include "Sitzung.h"

class QComboBox;
class QIcon;
class QLabel;
class QMenu;
class QMenuBar;
class QProgressBar;
class QToolButton;

namespace grepton {

class TAnimated;

class THauptfenster : public QMainWindow, public Benutzer {
    Q_OBJECT

public:
    // What other parts of the program plug in. Each step does nothing while it is empty.
    struct Anschluesse {
        // The modal dialogs (see ModalerDialog). They write state,
        // panels and sequence flags into the session; the window then goes on.
        std::function<void()> dlgWerkstueck, dlgSaugnapf, dlgTechnischeDaten, dlgLeitungen, dlgBerechnung,
            dlgVorgabeSaugnapf, dlgNotiz, aboutBox, dlgAnimation, dlgMasseAusAbmessungen, dlgLeckage;
        // The report; `druckdialog` asks for the print dialog first.
        std::function<void(bool druckdialog)> drucken;
        // The same page as a PDF file, and with the curve page.
        std::function<void()> pdfExport, pdfMitKurve;
        // Shows the evacuation-curve window, which follows every recalculation.
        std::function<void()> kurvenfenster;
        // Shows the calculation-details window, which follows every recalculation.
        std::function<void()> detailfenster;
        // Hands the selected pump and cup to the selection program.
        std::function<void()> uebergabe;
        // The start-help step, run through the invisible ButtonStarthilfe.
        std::function<void()> starthilfe;
    };

    explicit THauptfenster(Sitzung& sitzung, QWidget* parent = nullptr);

    // The application icon from the program's resources.
    static QIcon Symbol();

    Anschluesse anschluss_;

    // Shows the display state of the session in every widget.
    void AnzeigeAktualisieren();

    // A centred 648 × 460 window on screens wider than 640 pixels, else maximised.
    void FensterAnpassen(const QRect& bildschirm);

    // Benutzer, for the recalculation.
    void ZeigeHinweis(std::string_view text) override;
    void Leitungen1Click() override;

    void Komplett1Click();
    void Werkstck1Click();
    void Saugnapf1Click();
    void TechnischeDaten1Click();
    void MasseAusAbmessungen1Click();
    void Leckage1Click();
    void Berechnung1Click();
    void VorgabeSaugnapf1Click();
    void Bemerkungen1Click();
    void Info1Click();
    void Animation1Click();
    void Drucken2Click(bool ausMenue);
    void ExportPdf1Click();
    // The inputs and results as plain text on the clipboard.
    void Kopieren1Click();
    void Index1Click();
    void Hilfeverwenden1Click();
    void Suche1Click();
    void Beenden1Click();

    // Calculation files. Oeffnen and Speichern take the path a file dialog
    // would give and return whether they succeeded; a refused file is
    // reported and changes nothing.
    void Neu1Click();
    void Oeffnen1Click();
    void Speichern1Click();
    void SpeichernUnter1Click();
    bool Oeffnen(const QString& pfad);
    bool Speichern(const QString& pfad);
    // Save / Discard / Cancel while the inputs differ from the file's; false on Cancel.
    bool AenderungenKlaeren();
    void CBoxPumpeChange(int position);
    void Evakuierungskurve1Click();
    void Berechnungsdetails1Click();
    // Selects the pump in CBoxPumpe, which recalculates when it changes.
    void PumpeWaehlen(int position);
    void ButtonStarthilfeClick();

signals:
    // After every recalculation, once the window shows its result, and before
    // each of its messages, once the window shows the state so far.
    void Neuberechnet();

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* objekt, QEvent* event) override;
    // The close query: the quit question, then the hand-over.
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void MenueAnlegen();
    void ProgrammMenueAnlegen(QMenuBar& leiste);
    void EingabeMenueAnlegen(QMenuBar& leiste);
    void DruckenMenueAnlegen(QMenuBar& leiste);
    void OptionenMenueAnlegen(QMenuBar& leiste);
    void HilfeMenueAnlegen(QMenuBar& leiste);
    QWidget* WerkzeugleisteAnlegen();
    QWidget* EingabeAnlegen();
    QWidget* AusgabeAnlegen();
    QWidget* SaugnapfGruppeAnlegen();
    QWidget* PumpenGruppeAnlegen();
    QWidget* StatuszeileAnlegen();
    QLabel* Panel(const char* name, const std::string& text, int breite, const char* muster);
    void AuswahlErlauben();

    // Runs a dialog; false when it raised an error (reported, nothing follows).
    bool DialogZeigen(const std::function<void()>& dialog);
    void NeuberechnenWennFaellig();
    // Text colours of values, times and indicators for the current palette.
    void FarbenAktualisieren();
    // The tool bar glyphs, drawn to read on the buttons of the current palette.
    void WerkzeugbilderAktualisieren();
    void Neuberechnung();
    // The file name and the modified mark in the title.
    void DateiTitel();
    // Takes the session over with its file (empty for none) as unchanged;
    // forgets the results of the last recalculation.
    void Zuruecksetzen(const Sitzung& neu, const QString& datei);
    void ZuletztMerken(const QString& pfad);
    void ZuletztVergessen(const QString& pfad);
    void ZuletztMenueFuellen();

    Sitzung& sitzung_;
    QString datei_;            // the calculation file, empty for none
    std::string dateiinhalt_;  // the inputs as last opened, saved or reset
    QMenu* zuletzt_ = nullptr;
    std::vector<std::pair<QLabel*, const std::string*>> panels_;  // every panel and its caption
    std::vector<QLabel*> wertPanels_;                             // the input summary
    std::vector<QLabel*> zeitPanels_;
    struct Statuspanel {
        QLabel* label;
        const bool* an;
        const char* bedeutung;  // the option the indicator shows
    };
    std::vector<Statuspanel> statusPanels_;
    // The output area's panels, made selectable on first use (AuswahlErlauben).
    std::vector<QLabel*> ausgabepanels_;
    QLabel* statuszeile_ = nullptr;
    QLabel* statusLeck_ = nullptr;
    QLabel* kfMasse_ = nullptr;
    TAnimated* bmpArt_ = nullptr;
    QProgressBar* gauge_ = nullptr;
    QComboBox* cboxPumpe_ = nullptr;
    QObject* cboxPumpeAufschub_ = nullptr;
    bool aufgebaut_ = false;       // the constructor has ended
    bool auswahlErlaubt_ = false;  // the output panels' texts are selectable                               // only
                                   // while the window is built
    std::vector<std::pair<QToolButton*, const char*>> werkzeugknoepfe_;  // each speed button and its glyph file
    // What the last recalculation found and said, for Copy Results.
    std::optional<SaugerErgebnis> sauger_;
    std::vector<std::string> meldungen_;
};

}  // namespace grepton
