#include "launcher/element_check.h"

#include <gtest/gtest.h>

#include "launcher/debug_log.h"
#include "meru/fs.h"

namespace meru::launcher {
namespace element_check_test {

const stdfs::path kGolden = LAUNCHER_GOLDEN_DIR;

struct GoldenCase {
    const char* name;
    std::vector<std::string> unopened;  // file names that could not be opened
    std::size_t refused;
};

// Each element file is checked with the log on; the log must equal the golden file byte for byte.
TEST(LauncherElementCheck, LogEqualsGoldenFilePerRecordCode) {
    const GoldenCase cases[] = {
        {"801_802_bom", {}, 0}, {"831_half_length", {}, 0}, {"803_circle_arc", {}, 0},          {"804_silent", {}, 0},
        {"833_halved", {}, 0},  {"860_found", {}, 0},       {"860_missing", {"absent.x_t"}, 0}, {"refused", {}, 4},
    };
    auto run = meru::fs::RunFolder::create("launcher");
    ASSERT_TRUE(run);
    const stdfs::path parts = run->path() / "parts";
    stdfs::create_directories(parts);
    ASSERT_TRUE(meru::fs::writeFileAtomic(parts / "part.sat", "solid"));
    for (const GoldenCase& c : cases) {
        SCOPED_TRACE(c.name);
        const stdfs::path logFile = run->path() / (std::string(c.name) + ".DebugInfo");
        ElementCheckReport report;
        {
            DebugLog log(logFile, true);
            ElementCheckInput in{kGolden / (std::string(c.name) + ".iout"), parts, 0, {}};
            report = checkElementFile(in, [&](const std::string& line) { log.write(line); });
        }
        EXPECT_EQ(report.result, 0);
        EXPECT_EQ(meru::fs::readFile(logFile).value_or(""),
                  meru::fs::readFile(kGolden / (std::string(c.name) + ".log")).value());
        std::vector<std::string> unopened;
        for (const auto& p : report.unopened) unopened.push_back(p.filename().string());
        EXPECT_EQ(unopened, c.unopened);
        EXPECT_EQ(report.refused.size(), c.refused);
    }
}

TEST(LauncherElementCheck, OutOfRangeNumbersAndUnsafeNamesAreRefused) {
    std::string log;
    ElementCheckInput in{kGolden / "refused.iout", kGolden, 0, {}};
    const ElementCheckReport r = checkElementFile(in, [&](const std::string& l) { log += l + "\n"; });
    ASSERT_EQ(r.refused.size(), 4u);
    EXPECT_NE(r.refused[0].find("line 1: element number 500"), std::string::npos) << r.refused[0];
    EXPECT_NE(r.refused[1].find("line 2: element number -1"), std::string::npos) << r.refused[1];
    EXPECT_NE(r.refused[2].find("line 3: record 801 needs 10"), std::string::npos) << r.refused[2];
    EXPECT_NE(r.refused[3].find("../etc/passwd"), std::string::npos) << r.refused[3];
    EXPECT_TRUE(r.unopened.empty());  // the refused 860 was never looked for
}

TEST(LauncherElementCheck, BomLineOffByLineFourAndStartPlacement) {
    std::string log;
    ElementCheckInput in{kGolden / "801_802_bom.iout", kGolden, 1, {{0, 0, 1}, {0, 45, 0}}};
    checkElementFile(in, [&](const std::string& l) { log += l + "\n"; });
    EXPECT_EQ(log.find("Anh"), std::string::npos);
    EXPECT_EQ(log.rfind("Bezugspunktverschiebung nach X = 0.000000 : Y = 0.000000 : Z = 1.000000\n\n"
                        "Drehen um Y =>45.000000 Grad\n\n",
                        0),
              0u);
    EXPECT_NE(log.find("Bezugspunktverschiebung 2 mal zur\xFC"
                       "cksetzen\n\n"),
              std::string::npos);
}

TEST(LauncherElementCheck, MissingElementFileGivesMinusOne) {
    std::string log;
    ElementCheckInput in{kGolden / "absent.iout", kGolden, 0, {}};
    const ElementCheckReport r = checkElementFile(in, [&](const std::string& l) { log += l; });
    EXPECT_EQ(r.result, -1);
    ASSERT_EQ(r.unopened.size(), 1u);
    EXPECT_EQ(r.unopened[0], in.elementFile);
    EXPECT_TRUE(log.empty());
}

TEST(LauncherDebugLog, OffWritesNothingAndARunEmptiesTheLog) {
    auto run = meru::fs::RunFolder::create("launcher");
    ASSERT_TRUE(run);
    const stdfs::path file = run->path() / "DebugInfo.KVX";
    { DebugLog(file, false).write("x"); }
    EXPECT_FALSE(stdfs::exists(file));
    ASSERT_TRUE(meru::fs::writeFileAtomic(file, "old run\n"));
    {
        DebugLog log(file, true);
        log.write("%s %n");
        log.write("b");
    }
    EXPECT_EQ(meru::fs::readFile(file), "%s %n\nb\n");
    DebugLog nowhere(run->path() / "no" / "such" / "DebugInfo.KVX", true);
    EXPECT_FALSE(nowhere.write("dropped"));
}

}  // namespace element_check_test
}  // namespace meru::launcher
