// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The workpiece materials offered for a mass from dimensions, with their
// densities.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace grepton {

struct Werkstoffdichte {
    std::string_view Name;    // as the window lists it
    std::string_view Option;  // as grepton-calc and files name it
    std::int32_t Dichte;      // kg/m³
};

inline constexpr std::array<Werkstoffdichte, 13> Werkstoffdichten{{
    {"Steel", "steel", 7850},
    {"Stainless steel", "stainless-steel", 7900},
    {"Aluminium", "aluminium", 2700},
    {"Copper", "copper", 8960},
    {"Brass", "brass", 8500},
    {"Glass", "glass", 2500},
    {"Acrylic (PMMA)", "acrylic", 1190},
    {"PVC", "pvc", 1400},
    {"Polypropylene", "polypropylene", 905},
    {"Beech wood", "beech", 720},
    {"MDF", "mdf", 750},
    {"Chipboard", "chipboard", 650},
    {"Cardboard", "cardboard", 700},
}};

// A position that names a material of Werkstoffdichten.
constexpr bool WerkstoffGelistet(std::int16_t position) {
    return position >= 0 && static_cast<std::size_t>(position) < Werkstoffdichten.size();
}

// The position in Werkstoffdichten of the material of that option name.
std::optional<std::int16_t> WerkstoffNamens(std::string_view option);

// The option names separated by ", ", for a refusal.
std::string WerkstoffOptionen();

}  // namespace grepton
