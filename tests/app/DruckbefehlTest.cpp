// SPDX-License-Identifier: GPL-3.0-or-later
// The print commands of the main window on a print queue of the test's own.
#include <cups/cups.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>

#include <QPrintDialog>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "Anschluesse.h"
#include "Aufzeichnung.h"
#include "Kurvenfenster.h"
#include "PrivaterDruckdienst.h"
#include "QtDruck.h"
#include "Zusatzdienstleister.h"

namespace grepton {
namespace {

// Runs `schritt` on the next modal dialog; a step that leaves it open fails.
void ImNaechstenDialog(std::function<void(QWidget&)> schritt) {
    // A modal dialog blocks its caller in an event loop of its own, so the step is queued before
    // the dialog opens. The timer fires again and again until a modal widget is there.
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, schritt] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog) return;
        timer->deleteLater();
        // Stopped before the step runs, as the step may enter an event loop in which the timer
        // would fire again. Its deletion is put off because this code runs in its own signal.
        timer->stop();
        schritt(*dialog);
        // The step may have closed and destroyed the dialog, so the old pointer is only compared,
        // not used. One still open is rejected, or the blocked caller would hang the test run.
        if (auto* offen = qobject_cast<QDialog*>(QApplication::activeModalWidget()); offen == dialog) {
            ADD_FAILURE() << "dialog stayed open";
            offen->reject();
        }
    });
    timer->start(0);
}

// The scheduler starts before the first printer object of the process exists.
class Druckdienstumgebung : public testing::Environment {
public:
    void SetUp() override {
        dienst = std::make_unique<test::PrivaterDruckdienst>();
        // Empty when the service runs, otherwise the reason why not, by which each test decides
        // whether to skip or fail.
        grund = dienst->Starten();
    }
    void TearDown() override { dienst.reset(); }

    std::unique_ptr<test::PrivaterDruckdienst> dienst;
    QString grund;
};
// Registered while the statics are set up, because an environment must be known before the tests
// run. GoogleTest owns and deletes it; this pointer only gives the tests access.
auto* const umgebung = static_cast<Druckdienstumgebung*>(testing::AddGlobalTestEnvironment(new Druckdienstumgebung));

class DruckbefehlTest : public testing::Test {
protected:
    void SetUp() override {
        // A missing installation skips the test; any other reason fails it on the next line.
        if (umgebung->grund.contains(QLatin1String("not installed"))) GTEST_SKIP() << umgebung->grund.toStdString();
        ASSERT_TRUE(umgebung->grund.isEmpty()) << umgebung->grund.toStdString();
        // An earlier test may have stopped while the queue was refusing jobs, so each one starts
        // with it accepting.
        ASSERT_TRUE(dienst.Annehmen(true));
        // The queue is shared by all tests and keeps its jobs, so new ones are counted from here.
        vorher = Auftraege().size();
        AnschluesseHerstellen(fenster, sitzung, zusatz);
        fenster.show();
    }

    // The jobs the queue has taken, the newest first.
    std::vector<int> Auftraege() {
        cups_job_t* auftraege = nullptr;
        // Asks for the jobs of all users, finished ones included, so a job printed quickly is not
        // missed. On an error the count is negative, the loop does not run and the list is empty.
        const int n = cupsGetJobs2(CUPS_HTTP_DEFAULT, &auftraege, test::PrivaterDruckdienst::Warteschlange, 0,
                                   CUPS_WHICHJOBS_ALL);
        std::vector<int> ids;
        for (int i = 0; i < n; ++i) ids.push_back(auftraege[i].id);
        cupsFreeJobs(n, auftraege);
        // Sorting through reverse iterators puts the highest id first: 3, 5, 4 becomes 5, 4, 3,
        // and front() is the newest job.
        std::sort(ids.rbegin(), ids.rend());
        return ids;
    }
    std::size_t NeueAuftraege() { return Auftraege().size() - vorher; }

    // The named attributes the queue holds for a job, of those asked for.
    QStringList Auftragsattribute(int auftrag, std::initializer_list<const char*> namen) {
        ipp_t* anfrage = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
        const QByteArray uri = QByteArray("ipp://localhost/jobs/") + QByteArray::number(auftrag);
        ippAddString(anfrage, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.constData());
        ippAddString(anfrage, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
        // The call frees the request itself, so only the answer is deleted below; ippDelete()
        // accepts a null answer.
        ipp_t* antwort = cupsDoRequest(CUPS_HTTP_DEFAULT, anfrage, "/");
        QStringList gefunden;
        EXPECT_NE(antwort, nullptr) << cupsLastErrorString();
        for (const char* name : namen)
            if (antwort && ippFindAttribute(antwort, name, IPP_TAG_ZERO)) gefunden << QLatin1String(name);
        ippDelete(antwort);
        return gefunden;
    }

    QStringList Fehler() const {
        QStringList t;
        for (const auto& m : rec.meldungen)
            if (m.art == QLatin1String("Fehler")) t << m.text;
        return t;
    }

    test::PrivaterDruckdienst& dienst = *umgebung->dienst;
    std::size_t vorher = 0;
    Sitzung sitzung;
    Zusatzdienstleister zusatz;
    THauptfenster fenster{sitzung};
    test::Aufzeichnung rec;
};

// The text must match exactly, with its ampersand. When no button fits, a failure is recorded and
// the result is null.
QAbstractButton* Knopf(QWidget& dialog, const QString& text) {
    for (auto* knopf : dialog.findChildren<QAbstractButton*>())
        if (knopf->text() == text) return knopf;
    ADD_FAILURE() << "no button " << text.toStdString();
    return nullptr;
}

void PrintKlicken(QWidget& dialog) { Knopf(dialog, QStringLiteral("&Print"))->click(); }

// The report from the tool bar and the menu, and the curve window's page.
TEST_F(DruckbefehlTest, AJobTheQueueRefusesIsReportedOnEveryPathAndTheNextOneIsPrinted) {
    struct Weg {
        const char* name;
        std::function<void()> drucken;
    };
    const std::vector<Weg> wege = {
        {"tool bar", [this] { fenster.Drucken2Click(false); }},
        {"menu",
         [this] {
             // Queued first, as the click below returns only when the print dialog is closed.
             ImNaechstenDialog(PrintKlicken);
             fenster.Drucken2Click(true);
         }},
        {"curve window",
         [this] {
             fenster.findChild<QAction*>(QStringLiteral("Evakuierungskurve1"))->trigger();
             auto* kurve = fenster.findChild<TKurvenfenster*>(QStringLiteral("Kurvenfenster"));
             // Inside the lambda this leaves only the lambda; the test itself goes on to its own
             // checks.
             ASSERT_NE(kurve, nullptr);
             ImNaechstenDialog(PrintKlicken);
             kurve->DruckenClick();
         }},
    };
    for (const Weg& weg : wege) {
        SCOPED_TRACE(weg.name);
        // Cleared once for each way, so the counts below belong to this way alone.
        rec.meldungen.clear();
        const std::size_t auftraege = NeueAuftraege();
        ASSERT_TRUE(dienst.Annehmen(false));
        weg.drucken();
        const QStringList fehler = Fehler();
        ASSERT_EQ(fehler.size(), 1) << rec.texte().join(" | ").toStdString();
        EXPECT_EQ(NeueAuftraege(), auftraege);
        EXPECT_TRUE(fehler.front().contains(QLatin1String("Grepton-Test"))) << fehler.front().toStdString();
        EXPECT_TRUE(fehler.front().contains(QLatin1String("not accepting"))) << fehler.front().toStdString();

        ASSERT_TRUE(dienst.Annehmen(true));
        weg.drucken();
        // The messages were not cleared after the refusal, so still one error means that the
        // second attempt added none.
        EXPECT_EQ(Fehler().size(), 1) << rec.texte().join(" | ").toStdString();
        EXPECT_EQ(NeueAuftraege(), auftraege + 1);
    }
}

TEST_F(DruckbefehlTest, ThePrintDialogOffersNoPageSelectionAndTheWholePageIsPrinted) {
    ImNaechstenDialog([](QWidget& dialog) {
        ASSERT_NE(qobject_cast<QPrintDialog*>(&dialog), nullptr);
        // The options are unfolded first; otherwise the widgets would be invisible merely because
        // that part is closed.
        Knopf(dialog, QStringLiteral("&Options >>"))->click();
        for (const char* name :
             {"gbPrintRange", "printRange", "from", "to", "pagesRadioButton", "pagesLineEdit", "pageSetCombo"}) {
            auto* w = dialog.findChild<QWidget*>(QLatin1String(name));
            ASSERT_NE(w, nullptr) << name;
            EXPECT_FALSE(w->isVisible()) << name;
        }
        // What the dialog returns when a page set was chosen there.
        auto* seiten = dialog.findChild<QComboBox*>(QStringLiteral("pageSetCombo"));
        // Sets the last entry although the box is hidden, to show that even a chosen page set does
        // not reach the job.
        seiten->setCurrentIndex(seiten->count() - 1);
        Knopf(dialog, QStringLiteral("&Print"))->click();
    });
    fenster.Drucken2Click(true);
    EXPECT_TRUE(rec.meldungen.empty()) << rec.texte().join(" | ").toStdString();
    ASSERT_EQ(NeueAuftraege(), 1u);
    // The job name is asked for as well to prove that the queue answered; an empty list could also
    // come from a failed request.
    EXPECT_EQ(Auftragsattribute(Auftraege().front(), {"page-ranges", "page-set", "job-name"}), QStringList{"job-name"});
}

}  // namespace
}  // namespace grepton
