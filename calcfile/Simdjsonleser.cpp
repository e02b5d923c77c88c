// SPDX-License-Identifier: GPL-3.0-or-later
#include "Simdjsonleser.h"

#include <simdjson.h>

#include "Rechendatei.h"

namespace grepton {

namespace {

using Typ = Jsonwert::Typ;
using simdjson::dom::element;
using simdjson::dom::element_type;

// Parses the text in a buffer kept for each thread with simdjson and replays the finished tree to
// a Dateibau as calls in text order. The buffer must be filled through SimdjsonPuffer() before
// SimdjsonLesen() runs, and on the same thread, since another thread has its own Leser. Texts
// handed on are views into the parser, so they must be used or copied before the next parse.
struct Leser {
    Dateipuffer puffer{simdjson::SIMDJSON_PADDING};
    simdjson::dom::parser parser;

    Leser() {
        // Room for the largest file at once. Should there be none, the
        // parser tries again on reading and, failing, leaves the text to
        // nlohmann-json.
        [[maybe_unused]] const simdjson::error_code platz = parser.allocate(DateiGroesseMax + 1);
    }
};

Leser& DieserLeser() {
    thread_local Leser leser;
    return leser;
}

// The element and all inside it, in the order of the text.
void Weitergeben(element wert, Dateibau& bau) {
    switch (wert.type()) {
    case element_type::OBJECT: {
        bau.Oeffnen(Typ::Objekt);
        // The switch has already settled the type, so value_unsafe() here and below has no error
        // to pass over.
        const simdjson::dom::object objekt = wert.get_object().value_unsafe();
        for (const auto glied : objekt) {
            bau.Schluessel(glied.key);
            Weitergeben(glied.value, bau);
        }
        bau.Schliessen();
        return;
    }
    case element_type::ARRAY: {
        bau.Oeffnen(Typ::Liste);
        const simdjson::dom::array liste = wert.get_array().value_unsafe();
        for (const element glied : liste) Weitergeben(glied, bau);
        bau.Schliessen();
        return;
    }
    case element_type::INT64: {
        const std::int64_t zahl = wert.get_int64().value_unsafe();
        // A negative number keeps its bits: -5 arrives as 2^64 - 5 with negativ set, and casting
        // ganz back to int64 gives -5 again.
        bau.Wert({.typ = Typ::Ganzzahl, .negativ = zahl < 0, .ganz = static_cast<std::uint64_t>(zahl)});
        return;
    }
    case element_type::UINT64:
        bau.Wert({.typ = Typ::Ganzzahl, .ganz = wert.get_uint64().value_unsafe()});
        return;
    case element_type::DOUBLE:
        bau.Wert({.typ = Typ::Zahl, .zahl = wert.get_double().value_unsafe()});
        return;
    case element_type::STRING:
        bau.Wert({.typ = Typ::Text, .text = wert.get_string().value_unsafe()});
        return;
    case element_type::BOOL:
        bau.Wert({.typ = Typ::Schalter, .wahr = wert.get_bool().value_unsafe()});
        return;
    case element_type::NULL_VALUE:
        bau.Wert({});
        return;
    }
}

}  // namespace

Dateipuffer& SimdjsonPuffer() { return DieserLeser().puffer; }

bool SimdjsonLesen(Dateibau& bau) {
    Leser& leser = DieserLeser();
    const std::string_view text = leser.puffer.Text();
    element wurzel;
    // The false tells simdjson not to copy the text, which it may do only because the buffer keeps
    // SIMDJSON_PADDING spare bytes. The whole text is parsed before the first call to bau, so a
    // refusal leaves bau untouched.
    if (leser.parser.parse(reinterpret_cast<const std::uint8_t*>(text.data()), text.size(), false).get(wurzel) !=
        simdjson::SUCCESS)
        return false;
    Weitergeben(wurzel, bau);
    return true;
}

}  // namespace grepton
