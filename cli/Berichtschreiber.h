// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where grepton-calc writes the printed report. The program built with Qt
// passes the PDF writer; without one, --report is refused.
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
    // (aus) when pfad is "-"; the text of the failure, none when it was written.
    virtual std::optional<std::string> Schreiben(std::string_view pfad, const Sitzung& sitzung, std::ostream& aus) = 0;
};

}  // namespace grepton::cli
