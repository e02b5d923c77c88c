// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Texts between Qt and the calculation core, which keeps UTF-8 strings.
#include <QString>
#include <string>
#include <string_view>

namespace grepton {

inline QString QText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string StdText(const QString& text) { return text.toStdString(); }

}  // namespace grepton
