// SPDX-License-Identifier: GPL-3.0-or-later
#include "CsvLeser.h"

namespace grepton::cli {

std::string_view CsvLeser::Feld(std::size_t i) const {
    const Stueck& f = felder_[i];
    return std::string_view(ohneAnfuehrung_ ? puffer_ : daten_).substr(f.anfang, f.ende - f.anfang);
}

bool CsvLeser::ZeileLesen() {
    if (!std::getline(ein_, puffer_)) return false;
    ++gelesen_;
    if (!puffer_.empty() && puffer_.back() == '\r') puffer_.pop_back();
    return true;
}

bool CsvLeser::Lesen() {
    do {
        if (!ZeileLesen()) return false;
    } while (puffer_.empty());
    zeile_ = gelesen_;
    Zerlegen();
    return true;
}

void CsvLeser::Zerlegen() {
    felder_.clear();
    wohlgeformt_ = true;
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
                    if (!ZeileLesen()) {
                        wohlgeformt_ = false;
                        return;
                    }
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
            if (i < puffer_.size() && puffer_[i] != ',') wohlgeformt_ = false;
        } else {
            std::size_t ende = i;
            for (; ende < puffer_.size() && puffer_[ende] != ','; ++ende)
                if (puffer_[ende] == '"') wohlgeformt_ = false;
            daten_.append(puffer_, i, ende - i);
            i = ende;
        }
        if (!wohlgeformt_) return;
        felder_.push_back({anfang, daten_.size()});
        if (i >= puffer_.size()) return;
        ++i;  // the comma
    }
}

}  // namespace grepton::cli
