// What every add-on test runs in: a private temporary folder as TMPDIR (so the clipboard store
// is the test's own), and a profile whose APPNAME names a program that does not exist.
#pragma once
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>

#include "meru/cadaddons/viewer_link.h"
#include "meru/config.h"
#include "meru/fs.h"
#include "meru/process.h"

namespace meru::cadaddons::testing {

class AddOnFixture : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = meru::fs::RunFolder::create("addon");
        ASSERT_TRUE(folder_);
        const char* old = std::getenv("TMPDIR");
        oldTmp_ = old ? std::optional<std::string>(old) : std::nullopt;
        setenv("TMPDIR", folder_->path().c_str(), 1);
        profile_ = meru::config::Store(folder_->path() / "config" / "meru" / "registry.ini");
        profile_.setString(kProfileKey, kAppName, NoViewer());
        link_.instanceFolder = folder_->path();
    }
    void TearDown() override {
        if (oldTmp_)
            setenv("TMPDIR", oldTmp_->c_str(), 1);
        else
            unsetenv("TMPDIR");
    }
    // What an add-on started as a program of its own finds: the profile as the user's settings
    // (saved now) and a runtime folder of its own; TMPDIR, and so the clipboard, is inherited.
    meru::process::SpawnOptions ProgramOptions() {
        std::filesystem::create_directories(profile_.file().parent_path());
        EXPECT_TRUE(profile_.save());
        const auto runtime = folder_->path() / "runtime";
        std::filesystem::create_directories(runtime);
        std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
        meru::process::SpawnOptions o;
        o.env = {{"XDG_CONFIG_HOME", (folder_->path() / "config").string()}, {"XDG_RUNTIME_DIR", runtime.string()}};
        return o;
    }
    // The value of APPNAME: a program that cannot be started.
    std::string NoViewer() const { return (folder_->path() / "no-viewer").string(); }

    std::optional<meru::fs::RunFolder> folder_;
    std::optional<std::string> oldTmp_;
    meru::config::Store profile_;
    ViewerLinkOptions link_;
};

}  // namespace meru::cadaddons::testing
