// SPDX-License-Identifier: GPL-3.0-or-later
// The reference for the start of a one-case grepton-calc: a plain C++
// program that writes a few lines through the same streams.
#include <iostream>

int main() {
    std::ios::sync_with_stdio(false);
    std::cout << "Suction cup: Flat 80 mm, R/94310/01\nPump R/94102/10: 2.58 s to 60 %\n";
    return std::cout.flush() ? 0 : 1;
}
