// SPDX-License-Identifier: GPL-3.0-or-later
#include "Werkstoffdichten.h"

namespace grepton {

std::optional<std::int16_t> WerkstoffNamens(std::string_view option) {
    // Compares exactly, case included: "steel" gives 0, "Steel" gives nullopt.
    for (std::size_t i = 0; i < Werkstoffdichten.size(); ++i)
        if (Werkstoffdichten[i].Option == option) return static_cast<std::int16_t>(i);
    return std::nullopt;
}

std::string WerkstoffOptionen() {
    std::string liste;
    for (const auto& w : Werkstoffdichten) {
        // The list is empty only before the first name, so no separator leads or trails.
        if (!liste.empty()) liste += ", ";
        liste += w.Option;
    }
    return liste;
}

}  // namespace grepton
