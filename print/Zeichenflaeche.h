// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drawing surface the report is composed on: the few operations of a
// printer's device context that the page needs. Coordinates are device units
// with the origin at the top-left corner of the printable area, y downwards.
#include <string>

namespace grepton {

struct Schrift {
    std::string familie = "Arial";
    int punkte = 10;
    int hoehe = 0;  // character height without internal leading, device units
    bool fett = false;
    bool unterstrichen = false;

    bool operator==(const Schrift&) const = default;
};

class Zeichenflaeche {
public:
    virtual ~Zeichenflaeche() = default;

    // Device capabilities.
    virtual int LogPixelsX() const = 0;
    virtual int LogPixelsY() const = 0;
    virtual int HorzRes() const = 0;  // printable width
    virtual int VertRes() const = 0;  // printable height

    // Begins the job and its only page; the title names the job.
    virtual void DokumentBeginnen(const std::string& titel) = 0;
    // Ends the page and sends the job.
    virtual void DokumentBeenden() = 0;

    virtual void SchriftSetzen(const Schrift& schrift) = 0;
    // Text on one line, (x, y) its top-left corner.
    virtual void TextAus(int x, int y, const std::string& text) = 0;
    // Text on one line, right- and top-aligned in the box from (links, oben)
    // to (rechts, unten), and clipped to it.
    virtual void TextRechtsbuendig(int links, int oben, int rechts, int unten, const std::string& text) = 0;
    // Outline with the one-unit black pen, interior white; right and bottom
    // are exclusive.
    virtual void Rechteck(int links, int oben, int rechts, int unten) = 0;
    // A line from the current position to (x, y), the end point excluded.
    virtual void BewegenNach(int x, int y) = 0;
    virtual void LinieNach(int x, int y) = 0;
    // The named bitmap resource, stretched as a whole into the box.
    virtual void BildGestreckt(int x, int y, int breite, int hoehe, const std::string& name) = 0;
};

}  // namespace grepton
