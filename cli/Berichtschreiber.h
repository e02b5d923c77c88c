// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where grepton-calc writes the printed report and the curve picture. The
// program built with Qt passes the writer; without one, --report and --plot
// are refused. The writers with Qt are in the modules grepton-calc loads for
// them (Berichtsmodul).
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "Sitzung.h"

namespace grepton::cli {

class Berichtschreiber {
public:
    virtual ~Berichtschreiber() = default;
    // The report of the session as the file at pfad, or on standard output
    // (aus) when pfad is "-", with the second page after it when mitKurve,
    // naming the calculation file the case was read from (empty for none);
    // the text of the failure, none when it was written.
    virtual std::optional<std::string> Schreiben(std::string_view pfad, const Sitzung& sitzung, bool mitKurve,
                                                 std::string_view rechendatei, std::ostream& aus) = 0;
    // The curve of the selected pump, or of all six, as the picture file at
    // pfad; its ending (.svg, .png, .pdf) gives the type.
    virtual std::optional<std::string> KurveSchreiben(std::string_view pfad, const Sitzung& sitzung,
                                                      bool allePumpen) = 0;
};

// Raised with every change of this header, so that grepton-calc never calls a
// module built against another one.
inline constexpr std::uint32_t BerichtschreiberVersion = 1;
// The module's entry point returns a new writer.
using BerichtEinstieg = Berichtschreiber*();

}  // namespace grepton::cli
