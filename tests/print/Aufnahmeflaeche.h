// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Test double of the drawing surface: a device of given resolution and
// printable size that records every call, so tests can read every coordinate.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "Zeichenflaeche.h"

namespace grepton::test {

struct Aufruf {
    enum Art { Beginnen, Beenden, SchriftGesetzt, Text, Kasten, Rechteck, Bewegen, Linie, Bild };
    Art art;
    int x = 0, y = 0;       // point, or top-left corner
    int x2 = 0, y2 = 0;     // bottom-right corner of a box or rectangle; width and height of a bitmap
    std::string text = {};  // text, title or bitmap name
    Schrift schrift = {};   // the font in effect
};

class Aufnahmeflaeche final : public Zeichenflaeche {
public:
    Aufnahmeflaeche(int dpiX, int dpiY, int breite, int hoehe)
        : dpiX_(dpiX), dpiY_(dpiY), breite_(breite), hoehe_(hoehe) {}

    int LogPixelsX() const override { return dpiX_; }
    int LogPixelsY() const override { return dpiY_; }
    int HorzRes() const override { return breite_; }
    int VertRes() const override { return hoehe_; }

    void DokumentBeginnen(const std::string& titel) override { Neu({Aufruf::Beginnen, 0, 0, 0, 0, titel}); }
    void DokumentBeenden() override { Neu({Aufruf::Beenden}); }
    void SchriftSetzen(const Schrift& s) override {
        schrift_ = s;
        Neu({Aufruf::SchriftGesetzt});
    }
    void TextAus(int x, int y, const std::string& t) override { Neu({Aufruf::Text, x, y, 0, 0, t}); }
    void TextRechtsbuendig(int l, int o, int r, int u, const std::string& t) override {
        Neu({Aufruf::Kasten, l, o, r, u, t});
    }
    void Rechteck(int l, int o, int r, int u) override { Neu({Aufruf::Rechteck, l, o, r, u}); }
    void BewegenNach(int x, int y) override { Neu({Aufruf::Bewegen, x, y}); }
    void LinieNach(int x, int y) override { Neu({Aufruf::Linie, x, y}); }
    void BildGestreckt(int x, int y, int b, int h, const std::string& name) override {
        Neu({Aufruf::Bild, x, y, b, h, name});
    }

    // Every call of one kind, optionally only those with the given text, in order.
    std::vector<Aufruf> Alle(Aufruf::Art art) const {
        std::vector<Aufruf> r;
        for (const auto& a : aufrufe)
            if (a.art == art) r.push_back(a);
        return r;
    }
    std::vector<Aufruf> Alle(Aufruf::Art art, std::string_view text) const {
        std::vector<Aufruf> r;
        for (const auto& a : aufrufe)
            if (a.art == art && a.text == text) r.push_back(a);
        return r;
    }
    // The one text output with this text; a test failure when there is not exactly one.
    Aufruf Text(std::string_view text) const { return Einzig(Aufruf::Text, text); }
    Aufruf Einzig(Aufruf::Art art, std::string_view text) const {
        const auto r = Alle(art, text);
        if (r.size() != 1) {
            ADD_FAILURE() << r.size() << " calls with \"" << text << "\"";
            return {art};
        }
        return r.front();
    }
    // Position of the first call of this kind and text, -1 when none.
    int Index(Aufruf::Art art, std::string_view text = {}) const {
        for (std::size_t i = 0; i < aufrufe.size(); ++i)
            if (aufrufe[i].art == art && (text.empty() || aufrufe[i].text == text)) return static_cast<int>(i);
        return -1;
    }

    std::vector<Aufruf> aufrufe;

private:
    void Neu(Aufruf a) {
        a.schrift = schrift_;
        aufrufe.push_back(std::move(a));
    }

    int dpiX_, dpiY_, breite_, hoehe_;
    Schrift schrift_;
};

}  // namespace grepton::test
