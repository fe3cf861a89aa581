// The demo programs as a user runs them: --help, options taken for folders, a folder that cannot
// be written and a write that fails part-way: the exit code, no file named as written that was
// not, the earlier file kept and no temporary file left.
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

// Under a file-size limit (standing in for a full disk) the write fails, is reported and leaves
// the earlier output as it was; the program is not ended by the limit's signal.
TEST(DemoPrograms, AFailedWriteIsReportedAndKeepsTheEarlierFile) {
    auto run = meru::fs::RunFolder::create("demos");
    ASSERT_TRUE(run);
    const std::string lib = DEMO_FIXTURE_LIBRARY;
    struct Case {
        const char* program;
        std::vector<std::string> args;  // before the output folder
        const char* output;
        const char* says;
    } cases[] = {
        {"meru-demo", {}, "scene.png", "meru-demo: cannot write"},
        {"meru-dxf-demo", {}, "sample_part.dxf", "meru-dxf-demo: cannot write"},
        {"meru-part-demo", {lib}, "fixture_part.dxf", "meru-part-demo: cannot write"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program);
        const fs::path out = run->path() / c.program;
        fs::create_directories(out);
        ASSERT_TRUE(meru::fs::writeFileAtomic(out / c.output, "earlier output"));
        auto args = c.args;
        args.push_back(out.string());
        auto r = meru::testing::runUnderFileSizeLimit(1, meru::testing::binDir() / c.program, args);
        EXPECT_TRUE(r.status.exitedWith(1)) << int(r.status.state) << " " << r.status.code << "\n" << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_EQ(meru::fs::readFile(out / c.output), "earlier output");
        for (const auto& e : fs::directory_iterator(out))
            EXPECT_FALSE(e.path().filename().string().ends_with(".part")) << e.path();
    }
}

}  // namespace
