// SPDX-License-Identifier: GPL-3.0-or-later
#include "CsvLeser.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace grepton::cli {

namespace {

// A line whose piece is longer than this is over the limit whatever a byte
// order mark and a carriage return take off it.
constexpr std::size_t Sicher = CsvLeser::Grenze + 4;
constexpr std::size_t Lesemenge = std::size_t{1} << 16;
// Room for a line's piece just over Sicher and one read after it: what is
// not yet taken never exceeds Sicher when the block is filled.
constexpr std::size_t Platz = Sicher + 1 + Lesemenge;

constexpr std::uint64_t Einsen = 0x0101010101010101;
constexpr std::uint64_t Unten = 0x7F7F7F7F7F7F7F7F;

// The top bit of each of the eight bytes of w that is c, and no other bit:
// the low seven bits of a byte plus 0x7F carry into its top bit unless
// they are zero, and never into the next byte.
std::uint64_t Treffer(std::uint64_t w, char c) {
    const std::uint64_t v = w ^ (Einsen * static_cast<unsigned char>(c));
    return ~(((v & Unten) + Unten) | v | Unten);
}

// The next eight bytes, the first in the lowest byte.
std::uint64_t Acht(const char* p) {
    std::uint64_t w;
    std::memcpy(&w, p, sizeof w);
    if constexpr (std::endian::native == std::endian::big) w = __builtin_bswap64(w);
    return w;
}

}  // namespace

CsvLeser::CsvLeser(std::istream& ein) : ein_(ein), block_(std::make_unique<char[]>(Platz)) {}

// Moves what is not yet taken to the front and reads after it.
bool CsvLeser::Nachfuellen() {
    char* const b = block_.get();
    std::memmove(b, b + anfang_, ende_ - anfang_);
    ende_ -= anfang_;
    anfang_ = 0;
    // No more than one read at a time: a batch that stops early has read
    // little beyond the row where it stopped.
    ein_.read(b + ende_, static_cast<std::streamsize>(Lesemenge));
    const auto n = static_cast<std::size_t>(ein_.gcount());
    ende_ += n;
    if (ein_.bad()) return false;
    amEnde_ = n < Lesemenge;
    return true;
}

// Drops the rest of a line over the limit, unkept.
bool CsvLeser::Ueberspringen() {
    for (;;) {
        const char* const b = block_.get();
        if (const void* umbruch = std::memchr(b + anfang_, '\n', ende_ - anfang_)) {
            anfang_ = static_cast<std::size_t>(static_cast<const char*>(umbruch) - b) + 1;
            return true;
        }
        anfang_ = ende_ = 0;
        if (amEnde_) return true;
        if (!Nachfuellen()) return false;
    }
}

// One line of at most Grenze bytes; the rest of a longer one is skipped unkept.
bool CsvLeser::ZeileVomStrom() {
    const char* umbruch = nullptr;
    for (;;) {
        umbruch = static_cast<const char*>(std::memchr(block_.get() + anfang_, '\n', ende_ - anfang_));
        if (umbruch || amEnde_ || ende_ - anfang_ > Sicher) break;
        if (!Nachfuellen()) return false;
    }
    if (!umbruch && anfang_ == ende_) return false;  // the end
    if (!umbruch && ende_ - anfang_ > Sicher) {
        if (!Ueberspringen()) return false;
        ++gelesen_;
        nummer_ = gelesen_;
        zuLang_ = true;
        text_ = {};
        return true;
    }
    ++gelesen_;
    nummer_ = gelesen_;
    const char* const anfang = block_.get() + anfang_;
    const char* const ende = umbruch ? umbruch : block_.get() + ende_;
    anfang_ = umbruch ? static_cast<std::size_t>(umbruch - block_.get()) + 1 : ende_;
    std::string_view zeile(anfang, static_cast<std::size_t>(ende - anfang));
    if (gelesen_ == 1 && zeile.starts_with("\xEF\xBB\xBF")) zeile.remove_prefix(3);
    if (zeile.ends_with('\r')) zeile.remove_suffix(1);
    zuLang_ = zeile.size() > Grenze;
    text_ = zuLang_ ? std::string_view() : zeile;
    return true;
}

bool CsvLeser::ZeileLesen() {
    if (zurueck_.empty()) return ZeileVomStrom();
    Physisch& z = zurueck_.front();
    zurueckText_ = std::move(z.text);
    text_ = zurueckText_;
    nummer_ = z.nummer;
    zuLang_ = z.zuLang;
    zurueck_.pop_front();
    return true;
}

bool CsvLeser::Lesen() {
    do {
        if (!ZeileLesen()) return false;
    } while (text_.empty() && !zuLang_);
    zeile_ = nummer_;
    folge_.clear();
    anzahl_ = 0;
    befund_ = zuLang_ ? Zustand::ZuLang : Zustand::Gut;
    if (befund_ == Zustand::Gut) Zerlegen();
    if (befund_ != Zustand::Gut) Zuruecklegen();
    return true;
}

// The lines a broken record took after its first are read again.
void CsvLeser::Zuruecklegen() {
    for (auto z = folge_.rbegin(); z != folge_.rend(); ++z) zurueck_.push_front(std::move(*z));
    folge_.clear();
}

void CsvLeser::Anfuegen(std::size_t anfang, std::size_t ende) {
    if (anzahl_ == felder_.size()) felder_.resize(2 * anzahl_ + 8);
    felder_[anzahl_++] = {anfang, ende};
}

// A record with a quote goes to the reading of quoted fields; in the others
// the commas end the fields, found eight bytes at a time. Eight bytes and
// the end of the line end at most nine fields: room for them is made before
// each word, the room of the records before being mostly enough.
void CsvLeser::Zerlegen() {
    const char* const p = text_.data();
    const std::size_t n = text_.size();
    if (std::memchr(p, '"', n)) {
        ohneAnfuehrung_ = false;
        return ZerlegenMitAnfuehrung();
    }
    ohneAnfuehrung_ = true;
    std::size_t anfang = 0;
    std::size_t anzahl = 0;  // held apart from anzahl_, which the stores could otherwise change
    Stueck* felder = felder_.data();
    const auto platz = [&] {
        if (anzahl + 9 <= felder_.size()) return;
        felder_.resize(2 * felder_.size() + 16);
        felder = felder_.data();
    };
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        platz();
        for (std::uint64_t k = Treffer(Acht(p + i), ','); k != 0; k &= k - 1) {
            const std::size_t ende = i + static_cast<std::size_t>(std::countr_zero(k) / 8);
            felder[anzahl++] = {anfang, ende};
            anfang = ende + 1;
        }
    }
    platz();
    for (; i < n; ++i) {
        if (p[i] == ',') {
            felder[anzahl++] = {anfang, i};
            anfang = i + 1;
        }
    }
    felder[anzahl++] = {anfang, n};
    anzahl_ = anzahl;
}

// The next line of a quoted field that spans lines, kept in case the record
// turns out broken; false, with the record's finding, when there is none or
// the record grows too long.
bool CsvLeser::Fortsetzen() {
    const bool gelesen = ZeileLesen();
    if (gelesen) folge_.push_back({std::string(text_), nummer_, zuLang_});
    if (!gelesen) {
        befund_ = Zustand::Anfuehrung;
    } else if (zuLang_ || daten_.size() + text_.size() >= Grenze) {
        befund_ = Zustand::ZuLang;
    }
    return befund_ == Zustand::Gut;
}

void CsvLeser::ZerlegenMitAnfuehrung() {
    anzahl_ = 0;
    daten_.clear();
    std::size_t i = 0;
    for (;;) {
        const std::size_t anfang = daten_.size();
        if (i < text_.size() && text_[i] == '"') {
            ++i;
            for (;;) {
                if (i == text_.size()) {
                    // The line break belongs to the quoted field.
                    if (!Fortsetzen()) return;
                    daten_ += '\n';
                    i = 0;
                    continue;
                }
                const char c = text_[i++];
                if (c != '"') {
                    daten_ += c;
                } else if (i < text_.size() && text_[i] == '"') {
                    daten_ += '"';
                    ++i;
                } else {
                    break;
                }
            }
            if (i < text_.size() && text_[i] != ',') befund_ = Zustand::Anfuehrung;
        } else {
            std::size_t ende = i;
            for (; ende < text_.size() && text_[ende] != ','; ++ende)
                if (text_[ende] == '"') befund_ = Zustand::Anfuehrung;
            daten_.append(text_, i, ende - i);
            i = ende;
        }
        if (befund_ != Zustand::Gut) return;
        Anfuegen(anfang, daten_.size());
        if (i >= text_.size()) return;
        ++i;  // the comma
    }
}

}  // namespace grepton::cli
