// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Test helper: sets an environment variable for the lifetime of the object.
#include <QByteArray>
#include <QtGlobal>

namespace grepton::test {

class Umgebung {
public:
    Umgebung(const char* name, const QByteArray& wert)
        : name_(name), vorher_(qgetenv(name)), gesetzt_(qEnvironmentVariableIsSet(name)) {
        qputenv(name_, wert);
    }
    ~Umgebung() {
        if (gesetzt_)
            qputenv(name_, vorher_);
        else
            qunsetenv(name_);
    }
    Umgebung(const Umgebung&) = delete;
    Umgebung& operator=(const Umgebung&) = delete;

private:
    const char* name_;
    QByteArray vorher_;
    bool gesetzt_;
};

}  // namespace grepton::test
