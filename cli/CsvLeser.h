// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads CSV records (RFC 4180: comma separated, fields optionally in double
// quotes with "" for a quote, quoted fields may span lines) from a stream.
// Blank lines are skipped; line numbers count physical lines. A byte order
// mark before the first line is dropped.
#include <cstddef>
#include <deque>
#include <istream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace grepton::cli {

class CsvLeser {
public:
    // Longest record kept; a longer one is skipped without being kept.
    static constexpr std::size_t Grenze = std::size_t{1} << 20;

    enum class Zustand {
        Gut,
        Anfuehrung,  // its quoting is broken or never closed
        ZuLang,      // longer than Grenze
    };

    explicit CsvLeser(std::istream& ein);

    // The next record; false at the end of the input or when it cannot be read.
    // A record that is not Gut spoils only the line where it starts: reading
    // goes on with the line after it.
    bool Lesen();

    // The physical line on which the current record starts.
    std::size_t Zeilennummer() const { return zeile_; }
    Zustand Befund() const { return befund_; }
    // Only for a record that is Gut.
    std::size_t Felder() const { return anzahl_; }
    std::string_view Feld(std::size_t i) const { return Liste()[i]; }

    struct Stueck {
        std::size_t anfang, ende;
    };
    // The fields of a record that is Gut, valid until the next Lesen. A copy
    // of where they are, so that a caller storing each field as it takes it
    // (a batch, every cell of every row) need not read the reader again.
    struct Felderliste {
        const char* text;
        const Stueck* stuecke;
        std::string_view operator[](std::size_t i) const {
            return {text + stuecke[i].anfang, stuecke[i].ende - stuecke[i].anfang};
        }
    };
    Felderliste Liste() const { return {ohneAnfuehrung_ ? text_.data() : daten_.data(), felder_.data()}; }

private:
    struct Physisch {
        std::string text;
        std::size_t nummer;
        bool zuLang;
    };

    bool ZeileLesen();
    bool ZeileVomStrom();
    bool Nachfuellen();
    bool Ueberspringen();
    void Zerlegen();
    void ZerlegenMitAnfuehrung();
    void Anfuegen(std::size_t anfang, std::size_t ende);
    bool Fortsetzen();
    void Zuruecklegen();

    std::istream& ein_;
    // The input is read in blocks; a line is a piece of the block until the
    // block is filled again, which only the next line does.
    std::unique_ptr<char[]> block_;
    std::size_t anfang_ = 0, ende_ = 0;  // what is read and not yet taken
    bool amEnde_ = false;                // the stream has no more
    std::string_view text_;              // the current physical line
    std::string zurueckText_;            // holds it when it is read again, with room after it
    std::size_t nummer_ = 0;             // its number
    bool zuLang_ = false;                // it was longer than Grenze and is not kept
    std::size_t gelesen_ = 0;            // physical lines taken from the stream
    std::deque<Physisch> zurueck_;       // lines to read again, before the stream
    std::vector<Physisch> folge_;        // the lines after the first of a record spanning lines
    std::size_t zeile_ = 0;
    Zustand befund_ = Zustand::Gut;
    // A record without quotes is its line, and its fields are pieces of
    // text_; otherwise they are pieces of daten_, unquoted.
    bool ohneAnfuehrung_ = true;
    std::string daten_;
    // The fields are the first anzahl_; the room is kept from record to record.
    std::vector<Stueck> felder_;
    std::size_t anzahl_ = 0;
};

}  // namespace grepton::cli
