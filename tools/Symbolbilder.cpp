// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the application icon SVG as PNGs in the hicolor sizes, for desktops
// without an SVG loader. Run by the build:
//   grepton_symbolbilder <icon.svg> <output dir> <size>...
// writes <output dir>/<size>x<size>/apps/grepton.png for each size.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s ICON.svg DIR SIZE...\n", argv[0]);
        return 2;
    }
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid()) {
        std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
        return 1;
    }
    for (int i = 3; i < argc; ++i) {
        const int groesse = QByteArray(argv[i]).toInt();
        QImage bild(groesse, groesse, QImage::Format_ARGB32_Premultiplied);
        bild.fill(Qt::transparent);
        QPainter maler(&bild);
        svg.render(&maler);
        maler.end();
        const QString ordner = QStringLiteral("%1/%2x%2/apps").arg(QString::fromLocal8Bit(argv[2])).arg(groesse);
        if (!QDir().mkpath(ordner) || !bild.save(ordner + QStringLiteral("/grepton.png"))) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], qPrintable(ordner));
            return 1;
        }
    }
    return 0;
}
