// SPDX-License-Identifier: GPL-3.0-or-later
#include "SaugerKatalog.h"

#include "Zahltext.h"

namespace grepton {

namespace {

// Decimals of a cup's volume text by list and row.
int VolumenStellen(SaugerArt art, int zeile) {
    // The counts follow each list's volumes, so that no digit of the table is lost: flat rows 1 to
    // 6 run from 0.017 to 0.75 and need up to three, while 26.25 in bellows row 6 needs two. A row
    // added or moved in a list shifts these limits.
    if (art == SaugerArt::Flach) return zeile <= 6 ? 3 : 1;
    if (zeile <= 2) return 3;
    return zeile <= 6 ? 2 : 1;
}

// The row number runs along from 1 because the volume's decimals depend on the row's place, not on
// its value.
void TexteSetzen(std::span<SaugerDaten> liste, SaugerArt art) {
    int nummer = 1;
    for (SaugerDaten& zeile : liste) {
        GanzzahlTextSetzen(zeile.Texte.Durchmesser, zeile.Durchmesser);
        FestkommaTextSetzen(zeile.Texte.Hub, zeile.Hub, 1, 3);
        FestkommaTextSetzen(zeile.Texte.Volumen, zeile.Volumen, VolumenStellen(art, nummer++));
    }
}

}  // namespace

// The span views the catalogue's own array: writes through it change the catalogue, and it is
// valid only as long as that object.
std::span<SaugerDaten> SaugerKatalog::Liste(SaugerArt art) {
    if (art == SaugerArt::Flach) return FlachSauger;
    return BalgSauger;
}

std::span<const SaugerDaten> SaugerKatalog::Liste(SaugerArt art) const {
    if (art == SaugerArt::Flach) return FlachSauger;
    return BalgSauger;
}

void KatalogFuellen(SaugerKatalog& katalog) {
    katalog.FlachSauger = {{
        {"R/94301/01", 6, 5.64, 1.5, 5, 0.017, true},
        {"R/94302/01", 8, 7.28, 1.5, 7, 0.041, true},
        {"R/94303/01", 10, 9.21, 2, 9, 0.065, true},
        {"R/94304/01", 15, 13.03, 2, 12, 0.33, true},
        {"R/94305/01", 20, 18.14, 2, 13, 0.5, true},
        {"R/94306/01", 25, 23.71, 2.5, 17.5, 0.75, true},
        {"R/94307/01", 30, 26.86, 2.5, 26, 1.3, true},
        {"R/94308/01", 40, 34.93, 3.5, 37, 3, true},
        {"R/94309/01", 50, 43.94, 4, 41, 4.2, true},
        {"R/94310/01", 80, 74.28, 6, 100, 21, true},
        {"R/94311/01", 120, 107.05, 6, 365, 82, true},
        {"R/94312/01", 150, 133.67, 9, 380, 177, true},
    }};
    katalog.BalgSauger = {{
        {"R/94403/01", 10, 8.62, 4, 3, 0.225, true},
        {"R/94404/01", 15, 11.28, 6, 5, 0.75, true},
        {"R/94405/01", 20, 14.57, 5, 8, 1.4, true},
        {"R/94407/01", 30, 21.61, 12, 15, 4.75, true},
        {"R/94408/01", 40, 29.13, 10, 30, 9.25, true},
        {"R/94409/01", 50, 37.42, 15, 40, 26.25, true},
        {"R/94410/01", 75, 60.06, 14, 70, 76, true},
        {"R/94411/01", 110, 86.18, 36, 85, 111, true},
        {"R/94412/01", 150, 121.88, 38, 250, 260, true},
    }};
    katalog.PumpenNamen = {"R/94102/10", "R/94102/20", "R/94102/30", "R/94102/60", "R/94102/90", "R/94102/120"};
    // Must come after the lists are assigned: the rows above name no texts, so the assignment
    // leaves them empty, and the texts are made from the numbers just stored.
    TexteSetzen(katalog.FlachSauger, SaugerArt::Flach);
    TexteSetzen(katalog.BalgSauger, SaugerArt::Balg);
}

}  // namespace grepton
