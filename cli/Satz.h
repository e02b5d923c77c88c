// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A record written straight into characters of its own: pieces are copied
// without a string's checks for each append, and the characters go to the
// output buffer in one piece when the record ends or its own buffer is full. A
// batch record has dozens of short pieces.
#include <array>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "Zeichenkopie.h"

namespace grepton::cli {

class Satz {
public:
    explicit Satz(std::string& aus) : aus_(aus) { Leeren(); }
    ~Satz() { Abschliessen(); }
    Satz(const Satz&) = delete;
    Satz& operator=(const Satz&) = delete;

    // Where n more characters may be written; Bis then tells where they end.
    // The checked builds stop at a piece that ends outside the capacity
    // asked for: its count is wrong.
    char* Platz(std::size_t n) {
        if (static_cast<std::size_t>(ende_ - z_) < n) Wachsen(n);
#ifdef GREPTON_PRUEFEN
        grenze_ = z_ + n;
#endif
        return z_;
    }
    void Bis(char* z) {
#ifdef GREPTON_PRUEFEN
        if (z < z_ || z > grenze_) Ueberlauf();
#endif
        z_ = z;
    }

    void operator+=(char c) { *Platz(1) = c, ++z_; }
    void operator+=(std::string_view text) { z_ = Kopie(Platz(text.size()), text); }

    // The buffer with the record so far, for writers that append to a
    // string; the next piece written here continues after what they added.
    std::string& Text() {
        Abschliessen();
        return aus_;
    }

private:
    // What is written goes to the output buffer; the record's own buffer is empty again.
    void Abschliessen() {
        if (imText_)
            aus_.resize(static_cast<std::size_t>(z_ - aus_.data()));
        else
            aus_.append(zeichen_.data(), static_cast<std::size_t>(z_ - zeichen_.data()));
        Leeren();
    }

    void Leeren() {
        imText_ = false;
        z_ = zeichen_.data();
        ende_ = z_ + zeichen_.size();
    }

    // A piece longer than the record's own buffer is written in the output buffer itself.
    void Wachsen(std::size_t n) {
        Abschliessen();
        if (n <= zeichen_.size()) return;
        const std::size_t laenge = aus_.size();
        aus_.resize(laenge + n);
        imText_ = true;
        z_ = aus_.data() + laenge;
        ende_ = z_ + n;
    }

#ifdef GREPTON_PRUEFEN
    [[noreturn]] static void Ueberlauf() {
        std::fputs("grepton: a record's piece ends outside the buffer's capacity asked for\n", stderr);
        std::abort();
    }
#endif

    // The buffer's end after the pointers, so that writing past it reaches
    // neither them nor the capacity they hold.
    std::string& aus_;
    char* z_;
    char* ende_;
#ifdef GREPTON_PRUEFEN
    char* grenze_ = nullptr;  // the end of the capacity last asked for
#endif
    bool imText_;
    std::array<char, 4096> zeichen_;  // not cleared: only what is written is read
};

}  // namespace grepton::cli
