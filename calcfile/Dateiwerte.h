// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The values of a calculation file as its JSON readers hand them over, and
// the rules of its shape that are checked while it is read: both readers
// (simdjson, and nlohmann-json where simdjson refuses the text) give their
// values to one Dateibau, so that both refuse alike.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Feld.h"

namespace grepton {

// A refusal while reading, carrying its key and reason.
struct Dateiablehnung {
    std::string schluessel;
    std::string grund;
};

// One JSON value; a text stays in the keeping of the reader that read it.
struct Jsonwert {
    enum class Typ { Null, Schalter, Ganzzahl, Zahl, Text, Objekt, Liste };
    Typ typ = Typ::Null;
    bool wahr = false;  // a Schalter
    // A Ganzzahl: below zero it is held signed, else unsigned, also from
    // 2^63 on, where a signed one would wrap. ("-0" is signed to one reader
    // and unsigned to the other; both read it as 0.)
    bool negativ = false;
    std::uint64_t ganz = 0;   // a Ganzzahl's bits
    double zahl = 0;          // a Zahl
    std::string_view text{};  // a Text
};

// A value of the file's object. Of a list or object, the count of its
// elements and where the first of them are kept, with their keys: the
// fields that take one (a preset, the notes) look at no more.
struct Dateiwert : Jsonwert {
    static constexpr std::size_t GliederMax = 3;
    std::size_t anzahl = 0;
    std::size_t erstes = 0;  // in Dateiwerte::glieder
};

// An element of a list or object inside the file's.
struct Dateiglied {
    std::string_view schluessel;  // empty in a list
    Jsonwert wert;
};

// The values of the file's object by key: the fields', the form's two keys,
// and the names of keys that are none of them, in the order of their names.
struct Dateiwerte {
    bool objekt = false;
    std::array<std::optional<Dateiwert>, FeldAnzahl> felder;
    std::optional<Dateiwert> format, version;
    std::set<std::string_view> unbekannt;
    std::vector<Dateiglied> glieder;

    // The first elements of a list or object that is a value of the file's.
    std::span<const Dateiglied> Glieder(const Dateiwert& wert) const {
        return {glieder.data() + wert.erstes, std::min(wert.anzahl, Dateiwert::GliederMax)};
    }
};

// Takes a reader's values in the order of the text and keeps them in
// Dateiwerte. Refuses deep nesting and repeated keys at the point they are
// read (throws Dateiablehnung), before anything more is read.
class Dateibau {
public:
    explicit Dateibau(Dateiwerte& werte) : werte_(werte) {}

    void Schluessel(std::string_view name);
    void Wert(const Jsonwert& wert);
    void Oeffnen(Jsonwert::Typ typ);  // an object or a list; its elements follow
    void Schliessen();

private:
    Dateiwert* Ablegen(const Jsonwert& wert);
    Dateiwert* Feldwert(std::string_view name);

    Dateiwerte& werte_;
    int tiefe_ = 0;                // the objects and lists open
    std::size_t naechstes_ = 0;    // the field after the one read last
    Dateiwert* ziel_ = nullptr;    // where the value of the file's key just read goes; none for a key that is no field
    Dateiwert* innen_ = nullptr;   // the value of the file's object open inside it, if it is kept
    std::string_view aussen_;      // the file's key read last
    std::string_view schluessel_;  // the key just read inside
    std::set<std::string_view> innenSchluessel_;  // the keys of the object open inside the file's
};

}  // namespace grepton
