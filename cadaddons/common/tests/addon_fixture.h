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

namespace meru::cadaddons::testing {

class AddOnFixture : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = meru::fs::RunFolder::create("addon");
        ASSERT_TRUE(folder_);
        const char* old = std::getenv("TMPDIR");
        oldTmp_ = old ? std::optional<std::string>(old) : std::nullopt;
        setenv("TMPDIR", folder_->path().c_str(), 1);
        profile_.setString(kProfileKey, kAppName, NoViewer());
        link_.instanceFolder = folder_->path();
    }
    void TearDown() override {
        if (oldTmp_)
            setenv("TMPDIR", oldTmp_->c_str(), 1);
        else
            unsetenv("TMPDIR");
    }
    // The value of APPNAME: a program that cannot be started.
    std::string NoViewer() const { return (folder_->path() / "no-viewer").string(); }

    std::optional<meru::fs::RunFolder> folder_;
    std::optional<std::string> oldTmp_;
    meru::config::Store profile_;
    ViewerLinkOptions link_;
};

}  // namespace meru::cadaddons::testing
