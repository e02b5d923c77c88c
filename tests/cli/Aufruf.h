#pragma once
// Runs grepton-calc's program function on in-memory streams.
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "Kommandozeile.h"

namespace grepton::cli::test {

struct Lauf {
    int status;
    std::string aus;
    std::string fehler;
};

inline Lauf Aufrufen(const std::vector<std::string_view>& argumente, const std::string& eingabe = "") {
    std::istringstream ein(eingabe);
    std::ostringstream aus;
    std::ostringstream fehler;
    const int status = GreptonCalc(argumente, ein, aus, fehler);
    return {status, aus.str(), fehler.str()};
}

}  // namespace grepton::cli::test
