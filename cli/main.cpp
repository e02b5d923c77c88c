#include <iostream>
#include <string_view>
#include <vector>

#include "Kommandozeile.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const std::vector<std::string_view> argumente(argv + 1, argv + argc);
    return grepton::cli::GreptonCalc(argumente, std::cin, std::cout, std::cerr);
}
