// SPDX-License-Identifier: GPL-3.0-or-later
#include "CsvLeser.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace grepton::cli {

namespace {

// A line whose piece is longer than this is over the limit whatever a byte
// order mark and a carriage return take off it.
constexpr std::size_t Sicher = CsvLeser::Grenze + 4;
constexpr std::size_t Lesemenge = std::size_t{1} << 16;
// Room for a line's piece just over Sicher and one read after it: what is
// not yet taken never exceeds Sicher when the block is filled.
constexpr std::size_t Platz = Sicher + 1 + Lesemenge;

// Bytes are searched a block at a time: with SSE2 (every x86-64) a block is
// one register, elsewhere an array compared byte by byte.
constexpr std::size_t Breite = 16;
constexpr unsigned Alle = (1u << Breite) - 1;
// Room after a line, so that a search may read two whole blocks where the line ends.
constexpr std::size_t Nachlauf = 2 * Breite;
#ifdef __SSE2__
using Block = __m128i;
Block Laden(const char* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
// Bit i is set where byte i of the block is c.
unsigned Treffer(Block b, char c) {
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(b, _mm_set1_epi8(c))));
}
#else
using Block = std::array<char, Breite>;
Block Laden(const char* p) {
    Block b;
    std::memcpy(b.data(), p, Breite);
    return b;
}
unsigned Treffer(const Block& b, char c) {
    unsigned treffer = 0;
    for (std::size_t i = 0; i < Breite; ++i) treffer |= static_cast<unsigned>(b[i] == c) << i;
    return treffer;
}
#endif

// The bits of the first n bytes of a block, n < Breite. A block may reach
// past the text it searches, into the room behind it (Nachlauf).
unsigned Vorne(std::size_t n) { return (1u << n) - 1; }

// The position of the first c in the n bytes at p; n when there is none.
// Two blocks at a time: a line is a few of them.
std::size_t Suchen(const char* p, std::size_t n, char c) {
    for (std::size_t i = 0; i < n; i += 2 * Breite) {
        const unsigned t = Treffer(Laden(p + i), c) | Treffer(Laden(p + i + Breite), c) << Breite;
        if (t != 0) return std::min(n, i + static_cast<std::size_t>(std::countr_zero(t)));
    }
    return n;
}

}  // namespace

CsvLeser::CsvLeser(std::istream& ein) : ein_(ein), block_(std::make_unique<char[]>(Platz + Nachlauf)) {}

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
        const std::size_t rest = ende_ - anfang_;
        const std::size_t stelle = Suchen(block_.get() + anfang_, rest, '\n');
        umbruch = stelle < rest ? block_.get() + anfang_ + stelle : nullptr;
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
    zurueckText_.append(Nachlauf, '\0');
    text_ = std::string_view(zurueckText_).substr(0, zurueckText_.size() - Nachlauf);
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
// the commas end the fields. One block ends at most Breite fields: room for
// them is made before each block, the room of the records before being
// mostly enough.
void CsvLeser::Zerlegen() {
    const char* const p = text_.data();
    const std::size_t n = text_.size();
    std::size_t anfang = 0;
    std::size_t anzahl = 0;  // held apart from anzahl_, which the stores could otherwise change
    Stueck* felder = felder_.data();
    // The fields that the commas among the first bytes of the block at i end;
    // false at a quote.
    const auto block = [&](std::size_t i, unsigned gueltig) {
        const Block b = Laden(p + i);
        if (Treffer(b, '"') & gueltig) return false;
        if (anzahl + Breite + 1 > felder_.size()) {
            felder_.resize(2 * felder_.size() + 2 * Breite);
            felder = felder_.data();
        }
        for (unsigned k = Treffer(b, ',') & gueltig; k != 0; k &= k - 1) {
            const std::size_t ende = i + static_cast<std::size_t>(std::countr_zero(k));
            felder[anzahl++] = {anfang, ende};
            anfang = ende + 1;
        }
        return true;
    };
    std::size_t i = 0;
    bool ohne = true;
    for (; ohne && i + Breite <= n; i += Breite) ohne = block(i, Alle);
    if (ohne && i < n) ohne = block(i, Vorne(n - i));
    if (!ohne) {
        ohneAnfuehrung_ = false;
        return ZerlegenMitAnfuehrung();
    }
    if (anzahl == felder_.size()) {
        felder_.resize(anzahl + 1);
        felder = felder_.data();
    }
    felder[anzahl++] = {anfang, n};
    anzahl_ = anzahl;
    ohneAnfuehrung_ = true;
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
