// SPDX-License-Identifier: GPL-3.0-or-later
#include "Bildschirmmitte.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

namespace grepton {

namespace {

// Centres a window with its frame in an area, and a second time for a window that is not yet
// visible. The public functions move it at once by its present frame geometry. For a hidden window
// they also leave the area with a RahmenNachholen, an event filter owned by the window, which
// repeats the move when the frame's size becomes known and then deletes itself.
void FrameMittig(QWidget& fenster, const QRect& flaeche) {
    QRect rahmen = fenster.frameGeometry();
    rahmen.moveCenter(flaeche.center());
    fenster.move(rahmen.topLeft());
}

// Places the window once more when the first move after showing brings the
// frame's size, and then goes.
class RahmenNachholen final : public QObject {
public:
    explicit RahmenNachholen(QWidget& fenster) : QObject(&fenster), fenster_(fenster) {
        fenster.installEventFilter(this);
    }

    QRect flaeche;

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override {
        // As long as the frame is as large as the bare window, no border is known yet and the
        // filter keeps waiting.
        if (ziel == &fenster_ && ereignis->type() == QEvent::Move && fenster_.isVisible() &&
            fenster_.frameGeometry().size() != fenster_.size()) {
            // Removed before the move below, whose own Move event would otherwise come back here.
            fenster_.removeEventFilter(this);
            FrameMittig(fenster_, flaeche);
            deleteLater();
        }
        return QObject::eventFilter(ziel, ereignis);
    }

private:
    QWidget& fenster_;
};

}  // namespace

void InBildschirmmitte(QWidget& fenster, const QRect& flaeche) {
    FrameMittig(fenster, flaeche);
    if (fenster.isVisible()) return;
    RahmenNachholen* nachholen = nullptr;
    // A second call before showing reuses the waiting helper, so the last area given counts.
    for (QObject* kind : fenster.children())
        if (auto* n = dynamic_cast<RahmenNachholen*>(kind)) nachholen = n;
    if (!nachholen) nachholen = new RahmenNachholen(fenster);
    nachholen->flaeche = flaeche;
}

void InBildschirmmitte(QWidget& fenster) {
    if (const QScreen* bildschirm = fenster.screen()) InBildschirmmitte(fenster, bildschirm->availableGeometry());
}

}  // namespace grepton
