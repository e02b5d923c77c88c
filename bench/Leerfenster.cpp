// SPDX-License-Identifier: GPL-3.0-or-later
// The reference for the start-up of grepton: a bare main window of the same
// size and title, centred as grepton's is on a wide screen. With --text it
// shows one line of text, which is what loading fonts alone costs.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QScreen>
#include <QStyle>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow fenster;
    fenster.setWindowTitle(QStringLiteral("Vacuum Calculation Program"));
    if (app.arguments().contains(QStringLiteral("--text")))
        fenster.setCentralWidget(new QLabel(QStringLiteral("INPUT CONTROL")));
    fenster.setGeometry(
        QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, QSize(648, 460), fenster.screen()->availableGeometry()));
    fenster.show();
    return app.exec();
}
