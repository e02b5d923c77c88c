// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs a part of a test as a user who owns none of its files, as
// `setpriv --reuid=65534 --regid=65534 --clear-groups` runs a program: root,
// who may write any file, is nobody until the object ends; any other user
// stays who they are. The saved ids stay root's, so that the end may return
// to them.
#include <grp.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <vector>

namespace grepton::test {

class AlsBenutzer {
public:
    static constexpr uid_t Niemand = 65534;

    AlsBenutzer() {
        if (::geteuid() != 0) return;
        gruppen_.resize(static_cast<std::size_t>(::getgroups(0, nullptr)));
        gruppen_.resize(static_cast<std::size_t>(::getgroups(static_cast<int>(gruppen_.size()), gruppen_.data())));
        gewechselt_ = ::setgroups(0, nullptr) == 0 && ::setresgid(Niemand, Niemand, 0) == 0 &&
                      ::setresuid(Niemand, Niemand, 0) == 0;
        EXPECT_TRUE(gewechselt_) << "cannot become nobody";
    }
    ~AlsBenutzer() {
        if (!gewechselt_) return;
        EXPECT_EQ(::setresuid(0, 0, 0), 0);
        EXPECT_EQ(::setresgid(0, 0, 0), 0);
        EXPECT_EQ(::setgroups(gruppen_.size(), gruppen_.data()), 0);
    }
    AlsBenutzer(const AlsBenutzer&) = delete;
    AlsBenutzer& operator=(const AlsBenutzer&) = delete;

private:
    std::vector<gid_t> gruppen_;
    bool gewechselt_ = false;
};

}  // namespace grepton::test
