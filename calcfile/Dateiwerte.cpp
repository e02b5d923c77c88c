// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dateiwerte.h"

namespace grepton {

namespace {

// A file's deepest value is a note inside the notes list.
constexpr int TiefeMax = 2;

}  // namespace

void Dateibau::Schluessel(std::string_view name) {
    if (tiefe_ == 1) {
        ziel_ = Feldwert(name);
        return;
    }
    // A key given more than once inside is refused under the key outside.
    if (!innenSchluessel_.insert(name).second)
        throw Dateiablehnung{std::string(aussen_) + ": " + std::string(name), "given more than once."};
    schluessel_ = name;
}

// Where the value of a key of the file's object goes, none for a key that
// is no field (its value is read and dropped); a key given more than once
// is refused.
Dateiwert* Dateibau::Feldwert(std::string_view name) {
    aussen_ = name;
    // A file as Grepton writes it names the fields in their order.
    const auto feld = FeldNamens(name, naechstes_);
    if (feld) naechstes_ = static_cast<std::size_t>(*feld) + 1;
    std::optional<Dateiwert>* platz = feld                ? &werte_.felder[static_cast<std::size_t>(*feld)]
                                      : name == "format"  ? &werte_.format
                                      : name == "version" ? &werte_.version
                                                          : nullptr;
    const bool neu = platz ? !platz->has_value() : werte_.unbekannt.insert(name).second;
    if (!neu) throw Dateiablehnung{std::string(name), "given more than once."};
    return platz ? &platz->emplace() : nullptr;
}

void Dateibau::Wert(const Jsonwert& wert) { Ablegen(wert); }

void Dateibau::Oeffnen(Jsonwert::Typ typ) {
    if (tiefe_ >= TiefeMax) throw Dateiablehnung{"", "nested deeper than a calculation file is."};
    Dateiwert* wert = Ablegen({.typ = typ});
    if (++tiefe_ == TiefeMax) {
        innen_ = wert;
        if (innen_) innen_->erstes = werte_.glieder.size();
        innenSchluessel_.clear();
        schluessel_ = {};
    }
}

void Dateibau::Schliessen() { --tiefe_; }

// The value where the reader stands: the whole file, the value of the key
// just read, or an element inside it. Returns the value of the file's
// object it became, if it became one.
Dateiwert* Dateibau::Ablegen(const Jsonwert& wert) {
    if (tiefe_ == 0) {
        werte_.objekt = wert.typ == Jsonwert::Typ::Objekt;
        return nullptr;
    }
    // The elements of a list that is the whole file are refused with it.
    if (!werte_.objekt) return nullptr;
    if (tiefe_ == 1) {
        if (ziel_) static_cast<Jsonwert&>(*ziel_) = wert;
        return ziel_;
    }
    if (!innen_) return nullptr;
    if (innen_->anzahl < Dateiwert::GliederMax) werte_.glieder.push_back({schluessel_, wert});
    ++innen_->anzahl;
    return nullptr;
}

}  // namespace grepton
