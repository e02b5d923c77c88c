// SPDX-License-Identifier: GPL-3.0-or-later
#include "CsvLeser.h"

#include <limits>

namespace grepton::cli {

namespace {

// A line over the limit with its carriage return, and the terminating NUL.
constexpr std::size_t Platz = CsvLeser::Grenze + 3;

}  // namespace

CsvLeser::CsvLeser(std::istream& ein) : ein_(ein), roh_(std::make_unique<char[]>(Platz)) {}

// One line of at most Grenze bytes; the rest of a longer one is skipped unread.
bool CsvLeser::ZeileVomStrom() {
    ein_.getline(roh_.get(), static_cast<std::streamsize>(Platz));
    auto laenge = static_cast<std::size_t>(ein_.gcount());
    if (ein_.bad()) return false;
    if (ein_.fail()) {
        if (laenge == 0) return false;  // the end
        ein_.clear();
        ein_.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
        if (ein_.bad()) return false;
    } else if (!ein_.eof()) {
        --laenge;  // the line break
    }
    ++gelesen_;
    nummer_ = gelesen_;
    std::string_view zeile(roh_.get(), laenge);
    if (gelesen_ == 1 && zeile.starts_with("\xEF\xBB\xBF")) zeile.remove_prefix(3);
    if (zeile.ends_with('\r')) zeile.remove_suffix(1);
    zuLang_ = zeile.size() > Grenze;
    puffer_.assign(zuLang_ ? std::string_view() : zeile);
    return true;
}

bool CsvLeser::ZeileLesen() {
    if (zurueck_.empty()) return ZeileVomStrom();
    Physisch& z = zurueck_.front();
    puffer_ = std::move(z.text);
    nummer_ = z.nummer;
    zuLang_ = z.zuLang;
    zurueck_.pop_front();
    return true;
}

bool CsvLeser::Lesen() {
    do {
        if (!ZeileLesen()) return false;
    } while (puffer_.empty() && !zuLang_);
    zeile_ = nummer_;
    folge_.clear();
    felder_.clear();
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

void CsvLeser::Zerlegen() {
    ohneAnfuehrung_ = puffer_.find('"') == std::string::npos;
    if (!ohneAnfuehrung_) return ZerlegenMitAnfuehrung();
    // Fields are short: a plain loop beats searching for each comma.
    std::size_t anfang = 0;
    for (std::size_t i = 0; i <= puffer_.size(); ++i) {
        if (i == puffer_.size() || puffer_[i] == ',') {
            felder_.push_back({anfang, i});
            anfang = i + 1;
        }
    }
}

// The next line of a quoted field that spans lines, kept in case the record
// turns out broken; false, with the record's finding, when there is none or
// the record grows too long.
bool CsvLeser::Fortsetzen() {
    const bool gelesen = ZeileLesen();
    if (gelesen) folge_.push_back({puffer_, nummer_, zuLang_});
    if (!gelesen) {
        befund_ = Zustand::Anfuehrung;
    } else if (zuLang_ || daten_.size() + puffer_.size() >= Grenze) {
        befund_ = Zustand::ZuLang;
    }
    return befund_ == Zustand::Gut;
}

void CsvLeser::ZerlegenMitAnfuehrung() {
    daten_.clear();
    std::size_t i = 0;
    for (;;) {
        const std::size_t anfang = daten_.size();
        if (i < puffer_.size() && puffer_[i] == '"') {
            ++i;
            for (;;) {
                if (i == puffer_.size()) {
                    // The line break belongs to the quoted field.
                    if (!Fortsetzen()) return;
                    daten_ += '\n';
                    i = 0;
                    continue;
                }
                const char c = puffer_[i++];
                if (c != '"') {
                    daten_ += c;
                } else if (i < puffer_.size() && puffer_[i] == '"') {
                    daten_ += '"';
                    ++i;
                } else {
                    break;
                }
            }
            if (i < puffer_.size() && puffer_[i] != ',') befund_ = Zustand::Anfuehrung;
        } else {
            std::size_t ende = i;
            for (; ende < puffer_.size() && puffer_[ende] != ','; ++ende)
                if (puffer_[ende] == '"') befund_ = Zustand::Anfuehrung;
            daten_.append(puffer_, i, ende - i);
            i = ende;
        }
        if (befund_ != Zustand::Gut) return;
        felder_.push_back({anfang, daten_.size()});
        if (i >= puffer_.size()) return;
        ++i;  // the comma
    }
}

}  // namespace grepton::cli
