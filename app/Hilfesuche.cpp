// SPDX-License-Identifier: GPL-3.0-or-later
#include "Hilfesuche.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "Hilfedokument.h"

namespace grepton {

namespace {

// The filter field passes the keys that move through a list on to the list.
class Listentasten final : public QObject {
public:
    Listentasten(QObject* parent, QListWidget* liste) : QObject(parent), liste_(liste) {}

protected:
    // Installed on the filter field, so the keyboard focus stays there while the current row of
    // the list moves.
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::KeyPress) {
            switch (static_cast<QKeyEvent*>(ereignis)->key()) {
            case Qt::Key_Up:
            case Qt::Key_Down:
            case Qt::Key_PageUp:
            case Qt::Key_PageDown:
                // sendEvent delivers at once, so the list has moved and ThemenZeigen has run when
                // it returns. Returning true then keeps the filter field from handling the same
                // key.
                QApplication::sendEvent(liste_, ereignis);
                return true;
            default:
                break;
            }
        }
        return QObject::eventFilter(objekt, ereignis);
    }

private:
    QListWidget* liste_;
};

// The label has no parent until a layout takes it. As its buddy, the widget gets the focus when
// the label's mnemonic is pressed.
QLabel* Beschriftung(const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text);
    label->setBuddy(buddy);
    return label;
}

}  // namespace

Hilfesuche::Hilfesuche(QWidget* parent)
    : QDialog(parent), efSuchbegriff_(new QLineEdit), lbStichwoerter_(new QListWidget), lbThemen_(new QListWidget),
      buttonGeheZu_(new QPushButton(tr("&Go To"))) {
    setObjectName(QStringLiteral("Hilfesuche"));
    setWindowTitle(tr("Search"));
    efSuchbegriff_->setObjectName(QStringLiteral("efSuchbegriff"));
    lbStichwoerter_->setObjectName(QStringLiteral("lbStichwoerter"));
    lbThemen_->setObjectName(QStringLiteral("lbThemen"));
    buttonGeheZu_->setObjectName(QStringLiteral("ButtonGeheZu"));
    // The dialog is the filter's parent and deletes it.
    efSuchbegriff_->installEventFilter(new Listentasten(this, lbStichwoerter_));

    auto* knoepfe = new QDialogButtonBox;
    knoepfe->addButton(buttonGeheZu_, QDialogButtonBox::AcceptRole);
    QPushButton* schliessen = knoepfe->addButton(QDialogButtonBox::Close);
    schliessen->setObjectName(QStringLiteral("ButtonSchliessen"));
    // Enter in the filter field presses this button, so a typed word leads to its first topic
    // without the mouse.
    buttonGeheZu_->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Type a word, or select one from the list.")));
    layout->addWidget(Beschriftung(tr("&Look for:"), efSuchbegriff_));
    layout->addWidget(efSuchbegriff_);
    layout->addWidget(lbStichwoerter_, 3);
    layout->addWidget(Beschriftung(tr("&Topics:"), lbThemen_));
    layout->addWidget(lbThemen_, 1);
    layout->addWidget(knoepfe);
    resize(340, 420);

    connect(efSuchbegriff_, &QLineEdit::textChanged, this, &Hilfesuche::Filtern);
    connect(lbStichwoerter_, &QListWidget::currentRowChanged, this, &Hilfesuche::ThemenZeigen);
    // The first press of a double click makes the keyword current and fills the topics, so GeheZu
    // finds that keyword's first topic.
    connect(lbStichwoerter_, &QListWidget::itemDoubleClicked, this, &Hilfesuche::GeheZu);
    connect(lbThemen_, &QListWidget::itemDoubleClicked, this, &Hilfesuche::GeheZu);
    connect(buttonGeheZu_, &QPushButton::clicked, this, &Hilfesuche::GeheZu);
    connect(schliessen, &QPushButton::clicked, this, &QDialog::reject);
    // F1: how to search, on the help-on-help page.
    auto* hilfe = new QShortcut(QKeySequence::HelpContents, this);
    connect(hilfe, &QShortcut::activated, this, [this] {
        accept();
        emit ThemaGewaehlt(QStringLiteral("searching"));
    });
}

void Hilfesuche::Oeffnen(const Hilfedokument& dokument, const QString& schluessel) {
    // Set before the list is touched, because the calls below can run ThemenZeigen, which reads
    // it. Only the pointer is kept.
    dokument_ = &dokument;
    lbStichwoerter_->clear();
    lbStichwoerter_->addItems(dokument.Stichwoerter());
    efSuchbegriff_->setText(schluessel.trimmed());
    Filtern();  // also when the text did not change but the document did
    // The next character typed replaces the given keyword.
    efSuchbegriff_->selectAll();
    efSuchbegriff_->setFocus();
    show();
    raise();
    activateWindow();
}

void Hilfesuche::Filtern() {
    const QString text = efSuchbegriff_->text().trimmed();
    // The first match and the first match at the start of a keyword, both -1 if there is none.
    // With "al" and the keywords "Manual", "Alarm", erste is 0 and beginnt 1, so "Alarm" is
    // selected. An empty text matches every keyword and selects the first.
    int erste = -1;
    int beginnt = -1;
    for (int i = 0; i < lbStichwoerter_->count(); ++i) {
        QListWidgetItem* item = lbStichwoerter_->item(i);
        const bool passt = item->text().contains(text, Qt::CaseInsensitive);
        item->setHidden(!passt);
        if (passt && erste < 0) erste = i;
        if (passt && beginnt < 0 && item->text().startsWith(text, Qt::CaseInsensitive)) beginnt = i;
    }
    const int zeile = beginnt >= 0 ? beginnt : erste;
    // Row -1 leaves no current keyword, which empties the topics and disables the button.
    lbStichwoerter_->setCurrentRow(zeile);
    if (zeile >= 0) lbStichwoerter_->scrollToItem(lbStichwoerter_->item(zeile));
    // currentRowChanged stays silent when the row is the same as before, so the topics are
    // refreshed here in any case.
    ThemenZeigen();
}

void Hilfesuche::ThemenZeigen() {
    lbThemen_->clear();
    QListWidgetItem* stichwort = lbStichwoerter_->currentItem();
    if (dokument_ && stichwort && !stichwort->isHidden()) {
        for (const auto& thema : dokument_->Themen(stichwort->text())) {
            // The item appends itself to lbThemen_, which owns it until the next clear().
            auto* item = new QListWidgetItem(thema.titel, lbThemen_);
            // GeheZu reads the target from here, so topics with equal titles stay distinct.
            item->setData(Qt::UserRole, thema.ziel);
        }
        lbThemen_->setCurrentRow(0);
    }
    buttonGeheZu_->setEnabled(lbThemen_->count() > 0);
}

void Hilfesuche::GeheZu() {
    QListWidgetItem* thema = lbThemen_->currentItem();
    // A double click on a keyword without topics gets here although the button is disabled.
    if (!thema) return;
    // Copied before the dialog closes: a receiver that opens it again clears the list and deletes
    // the item.
    const QString ziel = thema->data(Qt::UserRole).toString();
    accept();
    emit ThemaGewaehlt(ziel);
}

}  // namespace grepton
