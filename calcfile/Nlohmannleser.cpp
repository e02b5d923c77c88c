// SPDX-License-Identifier: GPL-3.0-or-later
#include "Nlohmannleser.h"

#include <nlohmann/json.hpp>

namespace grepton {

namespace {

using nlohmann::json;
using Typ = Jsonwert::Typ;

// The parser's reason without its exception prefix.
std::string Parsergrund(const json::exception& fehler) {
    std::string_view text = fehler.what();
    if (const auto ende = text.find("] "); text.starts_with("[json.exception") && ende != std::string_view::npos)
        text.remove_prefix(ende + 2);
    return std::string(text);
}

// The parser's events as Dateibau takes them.
class Weitergabe final : public json::json_sax_t {
public:
    Weitergabe(Dateibau& bau, std::deque<std::string>& texte) : bau_(bau), texte_(texte) {}

    bool null() override { return Wert({}); }
    bool boolean(bool wert) override { return Wert({.typ = Typ::Schalter, .wahr = wert}); }
    // Only a number written with a minus is held signed.
    bool number_integer(number_integer_t wert) override {
        // The cast keeps the bits of the signed number: -5 is stored as 2^64 - 5, and negativ
        // tells a user of ganz to cast it back.
        return Wert({.typ = Typ::Ganzzahl, .negativ = true, .ganz = static_cast<std::uint64_t>(wert)});
    }
    bool number_unsigned(number_unsigned_t wert) override { return Wert({.typ = Typ::Ganzzahl, .ganz = wert}); }
    // A whole number too large for 64 bits arrives here too, as a double.
    bool number_float(number_float_t wert, const string_t&) override { return Wert({.typ = Typ::Zahl, .zahl = wert}); }
    bool string(string_t& wert) override { return Wert({.typ = Typ::Text, .text = Behalten(wert)}); }
    // JSON text holds no binary values.
    bool binary(binary_t&) override { return false; }
    // The size is ignored, as the parser does not know it beforehand in JSON text; Dateibau counts
    // the elements itself.
    bool start_object(std::size_t) override { return Oeffnen(Typ::Objekt); }
    bool start_array(std::size_t) override { return Oeffnen(Typ::Liste); }
    bool end_object() override { return Schliessen(); }
    bool end_array() override { return Schliessen(); }

    bool key(string_t& name) override {
        bau_.Schluessel(Behalten(name));
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const json::exception& fehler) override {
        // Thrown, not returned as false, so that a syntax error reaches the caller the same way as
        // a refusal by Dateibau.
        throw Dateiablehnung{"", "not a calculation file: " + Parsergrund(fehler)};
    }

private:
    // The parser reuses its string, while Dateibau keeps only views. A deque never moves its
    // elements when it grows at the end, so earlier views stay valid, even those of short texts
    // held inside the string object.
    std::string_view Behalten(string_t& text) { return texte_.emplace_back(std::move(text)); }

    bool Wert(const Jsonwert& wert) {
        bau_.Wert(wert);
        return true;
    }

    bool Oeffnen(Typ typ) {
        bau_.Oeffnen(typ);
        return true;
    }

    bool Schliessen() {
        bau_.Schliessen();
        return true;
    }

    Dateibau& bau_;
    std::deque<std::string>& texte_;
};

}  // namespace

void NlohmannLesen(std::string_view inhalt, Dateibau& bau, std::deque<std::string>& texte) {
    Weitergabe weitergabe(bau, texte);
    // The result can be dropped: a failure leaves as an exception. The views kept through bau need
    // texte to outlive them.
    json::sax_parse(inhalt.begin(), inhalt.end(), &weitergabe);
}

}  // namespace grepton
