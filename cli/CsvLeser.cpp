#include "CsvLeser.h"

namespace grepton::cli {

std::string_view CsvLeser::Feld(std::size_t i) const {
    const std::size_t anfang = i == 0 ? 0 : enden_[i - 1];
    return std::string_view(daten_).substr(anfang, enden_[i] - anfang);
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
    daten_.clear();
    enden_.clear();
    wohlgeformt_ = true;
    std::size_t i = 0;
    for (;;) {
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
            // Fields are short: a plain loop beats searching twice.
            std::size_t ende = i;
            for (; ende < puffer_.size() && puffer_[ende] != ','; ++ende)
                if (puffer_[ende] == '"') wohlgeformt_ = false;
            daten_.append(puffer_, i, ende - i);
            i = ende;
        }
        if (!wohlgeformt_) return;
        enden_.push_back(daten_.size());
        if (i >= puffer_.size()) return;
        ++i;  // the comma
    }
}

}  // namespace grepton::cli
