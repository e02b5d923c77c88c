// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drawing surface on a Qt paint device: a printer, a PDF writer or an
// image. Device units are the device's own pixels at its resolution.
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QString>
#include <functional>

#include "Zeichenflaeche.h"

class QPaintDevice;

namespace grepton {

// Draws a page after the report's own on a device with pages, into the
// given rectangle (device units).
using Folgeseite = std::function<void(QPainter& painter, const QRect& seite)>;

// What a printer needs beyond a paint device: the job's name, and dropping a
// job left open. Given by the printing side, so that a surface on a PDF
// writer or an image does not bring the print library.
struct Druckerauftrag {
    std::function<void(const QString& titel)> benennen;
    std::function<void()> abbrechen;
};

class QtZeichenflaeche final : public Zeichenflaeche {
public:
    explicit QtZeichenflaeche(QPaintDevice& geraet, Druckerauftrag auftrag = {});
    // A job left open by a failure is aborted, so the device can start the next.
    ~QtZeichenflaeche() override;
    QtZeichenflaeche(const QtZeichenflaeche&) = delete;
    QtZeichenflaeche& operator=(const QtZeichenflaeche&) = delete;

    int LogPixelsX() const override;
    int LogPixelsY() const override;
    int HorzRes() const override;
    int VertRes() const override;

    // Both throw Druckfehler when the device refuses.
    void DokumentBeginnen(const std::string& titel) override;
    void DokumentBeenden() override;

    void SchriftSetzen(const Schrift& schrift) override;
    void TextAus(int x, int y, const std::string& text) override;
    void TextRechtsbuendig(int links, int oben, int rechts, int unten, const std::string& text) override;
    void Rechteck(int links, int oben, int rechts, int unten) override;
    void BewegenNach(int x, int y) override;
    void LinieNach(int x, int y) override;
    // Throws Druckfehler when the bitmap is not among the resources.
    void BildGestreckt(int x, int y, int breite, int hoehe, const std::string& name) override;

    // Ending the document first adds this page; the report's page is not touched.
    void FolgeseiteSetzen(Folgeseite folgeseite) { folgeseite_ = std::move(folgeseite); }
    // Draws `seite` on the current page, over the whole page.
    void SeiteZeichnen(const Folgeseite& seite);

private:
    Folgeseite folgeseite_;
    QPaintDevice& geraet_;
    Druckerauftrag auftrag_;
    QPainter painter_;
    QPoint position_;
};

}  // namespace grepton
