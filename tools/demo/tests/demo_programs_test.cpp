// The demo programs as a user runs them: --help, options taken for folders, and a folder that
// cannot be written: the exit code, and no file named as written that was not.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "meru/fs.h"
#include "meru/process.h"
#include "meru/testing/support.h"

namespace {

namespace fs = std::filesystem;

TEST(DemoPrograms, CommandLinesAndTheirOutcomes) {
    auto run = meru::fs::RunFolder::create("demos");
    ASSERT_TRUE(run);
    const std::string notAFolder = (run->path() / "file").string();
    ASSERT_TRUE(meru::fs::writeFileAtomic(notAFolder, "a file, not a folder"));
    const std::string lib = DEMO_FIXTURE_LIBRARY;
    struct Case {
        const char* program;
        std::vector<std::string> args;
        int exit;
        const char* says;  // stdout for exit 0, else stderr
    } cases[] = {
        {"meru-demo", {"--help"}, 0, "usage: meru-demo"},
        {"meru-demo", {"--bogus"}, 2, "usage: meru-demo"},
        {"meru-demo", {notAFolder}, 1, "cannot make the folder"},
        {"meru-dxf-demo", {"--help"}, 0, "usage: meru-dxf-demo"},
        {"meru-dxf-demo", {"-x"}, 2, "usage: meru-dxf-demo"},
        {"meru-dxf-demo", {notAFolder}, 1, "cannot write"},
        {"meru-part-demo", {"--help"}, 0, "usage: meru-part-demo"},
        {"meru-part-demo", {lib, "--help"}, 2, "usage: meru-part-demo"},
        {"meru-part-demo", {lib, notAFolder}, 1, "cannot write"},
        {"meru-part-demo", {(run->path() / "none.so").string(), run->path().string()}, 1, "not drawn: status 11"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.program) + " " + ::testing::PrintToString(c.args));
        auto r = meru::process::run(meru::testing::binDir() / c.program, c.args);
        EXPECT_TRUE(r.status.exitedWith(c.exit)) << r.out << r.err;
        EXPECT_NE((c.exit == 0 ? r.out : r.err).find(c.says), std::string::npos) << r.out << r.err;
        if (c.exit != 0) {
            EXPECT_EQ(r.out.find("wrote"), std::string::npos) << r.out;
        }
    }
    EXPECT_FALSE(fs::exists(run->path() / "--help"));
    EXPECT_FALSE(fs::exists(run->path() / "sample_part.dxf"));
}

}  // namespace
