#include "Sitzung.h"

#include "PumpenDaten.h"

namespace grepton {

Sitzung::Sitzung() {
    KatalogFuellen(katalog);
    StandardwerteSetzen(calc);
}

std::string Sitzung::PumpenText() const {
    if (anzeige.CBoxPumpe < 0 || anzeige.CBoxPumpe >= PumpenAnzahl) return {};
    return katalog.PumpenNamen[static_cast<std::size_t>(anzeige.CBoxPumpe)];
}

}  // namespace grepton
