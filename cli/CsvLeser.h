// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads CSV records (RFC 4180: comma separated, fields optionally in double
// quotes with "" for a quote, quoted fields may span lines) from a stream.
// Blank lines are skipped; line numbers count physical lines.
#include <cstddef>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace grepton::cli {

class CsvLeser {
public:
    explicit CsvLeser(std::istream& ein) : ein_(ein) {}

    // The next record; false at the end of the input.
    bool Lesen();

    // The physical line on which the current record starts.
    std::size_t Zeile() const { return zeile_; }
    // False when the record's quoting is broken; its fields are then unusable.
    bool Wohlgeformt() const { return wohlgeformt_; }
    std::size_t Felder() const { return felder_.size(); }
    std::string_view Feld(std::size_t i) const;

private:
    bool ZeileLesen();
    void Zerlegen();
    void ZerlegenMitAnfuehrung();

    struct Stueck {
        std::size_t anfang, ende;
    };

    std::istream& ein_;
    std::string puffer_;       // the current physical line
    std::size_t gelesen_ = 0;  // physical lines read so far
    std::size_t zeile_ = 0;
    bool wohlgeformt_ = true;
    // A record without quotes is its line, and its fields are pieces of
    // puffer_; otherwise they are pieces of daten_, unquoted.
    bool ohneAnfuehrung_ = true;
    std::string daten_;
    std::vector<Stueck> felder_;
};

}  // namespace grepton::cli
