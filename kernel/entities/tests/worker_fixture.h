// A facade with recorded traces, a private temporary folder as TMPDIR (so that a run leaves
// nothing unseen) and, when asked, a stand-in worker program in a private installation folder.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CMRISO13584.h"
#include "Diagnostics.h"
#include "meru/fs.h"
#include "traced_test.h"

class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

class WorkerTest : public kerneltest::TracedTest {
protected:
    void SetUp() override {
        TracedTest::SetUp();
        temp_.emplace(*meru::fs::RunFolder::create("csgtest"));
        home_.emplace(*meru::fs::RunFolder::create("csghome"));
        tmpdir_ = std::make_unique<ScopedEnv>("TMPDIR", temp_->path().string());
        engine_ = std::make_unique<CMRISO13584>();
    }
    void TearDown() override {
        engine_.reset();
        homeEnv_.reset();
        tmpdir_.reset();
        TracedTest::TearDown();
    }

    // Installs a shell script as the worker program and points the installation folder at it.
    void useStandIn(const std::string& script, bool executable = true) {
        const auto program = home_->path() / "merucadc";
        ASSERT_TRUE(meru::fs::writeFileAtomic(program, "#!/bin/bash\n" + script + "\n"));
        std::filesystem::permissions(program, executable ? std::filesystem::perms::owner_all
                                                         : std::filesystem::perms::owner_read);
        useEmptyHome();
    }
    void useEmptyHome() {
        homeEnv_.reset();
        homeEnv_ = std::make_unique<ScopedEnv>("MERU_HOME", home_->path().string());
    }

    bool tempFolderEmpty() const { return std::filesystem::is_empty(temp_->path()); }
    bool tracedStart(const std::string& prefix) const {
        for (const auto& t : traces_)
            if (t.rfind(prefix, 0) == 0) return true;
        return false;
    }

    std::optional<meru::fs::RunFolder> temp_, home_;
    std::unique_ptr<ScopedEnv> tmpdir_, homeEnv_;
    std::unique_ptr<CMRISO13584> engine_;
};
