// SPDX-License-Identifier: GPL-3.0-or-later
// The reference of the calculation-file rows: a plain program that reads
// each file a batch names (one path a line after the header) whole, and
// nothing else; it writes the number of bytes read.
//   grepton-dateilesen < rows.csv
#include <cstdio>
#include <iostream>
#include <string>

int main() {
    std::ios::sync_with_stdio(false);
    std::string pfad;
    std::getline(std::cin, pfad);  // the header
    static char puffer[1 << 16];
    unsigned long long summe = 0;
    while (std::getline(std::cin, pfad)) {
        std::FILE* datei = std::fopen(pfad.c_str(), "rb");
        if (!datei) return 1;
        for (std::size_t n; (n = std::fread(puffer, 1, sizeof puffer, datei)) > 0;) summe += n;
        std::fclose(datei);
    }
    std::cout << summe << '\n';
}
