// tsrnkiv without a display as a user runs it: exit codes, messages and the files left behind
// for good and bad command lines, q runs started together, and writes that fail part-way.
#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "catalog_fixtures.h"
#include "meru/fs.h"
#include "meru/process.h"
#include "meru/testing/support.h"

namespace meru::viewer {
namespace {

namespace fsys = std::filesystem;

std::string drawCommand(int record, int x = 0) {
    return "#DRAW#\nVWTEST\n" + std::to_string(record) + "\n1,0,0,1," + std::to_string(x) + ",0,0\n#FM#\n0\n";
}
std::string presetCommand(const std::string& line) { return "#DRAW#\nVWTEST\n1\n1,0,0,1,0,0,0\n#FM#\n1\n" + line + "\n"; }
const std::string kSolidCommand = "#DRAW_3D#\nVWSOLID3\n1\n1,0,0,1,0,0,0,0,0,0\n#FM#\n0\n";

class BatchRun : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(run);
        fsys::create_directories(catalog);
        fsys::create_directories(home);
        testing::writeDatabase(catalog / "vw.WDB", {testing::rectangleStandard(), testing::plateSolidStandard()});
        fsys::copy_file(FIXTURE_REQUEST_PART, catalog / "vwparts.so");
        options.env = {{"HOME", home.string()},
                       {"XDG_CONFIG_HOME", home.string()},
                       {"XDG_RUNTIME_DIR", home.string()},
                       {"XDG_CACHE_HOME", home.string()},
                       {"MERU_MACHINE_CONFIG", (home / "machine.ini").string()}};
    }
    fsys::path file(const std::string& name, const std::string& text) {
        auto p = run->path() / name;
        EXPECT_TRUE(meru::fs::writeFileAtomic(p, text));
        return p;
    }
    // A q run of the command file into out.
    std::vector<std::string> quiet(const fsys::path& cmd, const fsys::path& out) const {
        return {"-q", "-x", cmd.string(), "-f" + out.string(), "-k" + catalog.string()};
    }
    process::RunResult viewer(const std::vector<std::string>& args) const {
        return process::run(TSRNKIV_PROGRAM, args, options, std::chrono::minutes(2));
    }
    // Names in the run folder that look like left-over temporary files.
    std::vector<std::string> leftovers() const {
        std::vector<std::string> out;
        for (const auto& e : fsys::directory_iterator(run->path()))
            if (e.path().filename().string().ends_with(".part")) out.push_back(e.path().filename().string());
        return out;
    }

    std::optional<meru::fs::RunFolder> run = meru::fs::RunFolder::create("batchrun");
    fsys::path catalog = run->path() / "catalog";
    fsys::path home = run->path() / "home";
    process::SpawnOptions options;
};

// Each case: the command line, the exit code, a text stderr (or stdout for --help) must hold,
// whether the output file exists afterwards and whether the command file is kept.
TEST_F(BatchRun, CommandLinesAndTheirOutcomes) {
    const std::string longName = (run->path() / std::string(300, 'n')).string() + "/" + std::string(5000, 'l') + ".dxf";
    struct Case {
        const char* name;
        std::string command;  // the command file's text
        std::function<std::vector<std::string>(const fsys::path& cmd, const fsys::path& out)> args;
        const char* outName;
        int exit;
        const char* says;
        bool written;
        bool commandKept;
    };
    auto q = [this](const fsys::path& cmd, const fsys::path& out) { return quiet(cmd, out); };
    const Case cases[] = {
        {"help", drawCommand(1), [](auto&, auto&) { return std::vector<std::string>{"--help"}; }, "o.dxf", 0,
         "usage: tsrnkiv", false, true},
        {"q without x", drawCommand(1), [](auto&, auto& out) { return std::vector<std::string>{"-q", "-f" + out.string()}; },
         "o.dxf", 2, "needs a command file", false, true},
        {"q without f", drawCommand(1), [](auto& cmd, auto&) { return std::vector<std::string>{"-q", "-x", cmd.string()}; },
         "o.dxf", 2, "needs an output file", false, true},
        {"k naming nothing", drawCommand(1),
         [](auto& cmd, auto& out) {
             return std::vector<std::string>{"-q", "-x", cmd.string(), "-f" + out.string(), "-k/nonexistent/catalog"};
         },
         "o.dxf", 2, "the catalog folder '/nonexistent/catalog' does not exist", false, true},
        {"w of a missing file", "", [this](auto&, auto&) { return std::vector<std::string>{"-w" + (run->path() / "none.dxf").string()}; },
         "o.dxf", 1, "none.dxf", false, true},
        {"c of a missing file", "", [this](auto&, auto&) { return std::vector<std::string>{"-c" + (run->path() / "none.vef").string()}; },
         "o.dxf", 1, "none.vef", false, true},
        {"unknown standard", "#DRAW#\nNOSUCH\n1\n1,0,0,1,0,0,0\n#FM#\n0\n", q, "o.dxf", 1, "no output was written", false, true},
        {"record not in the table", drawCommand(99), q, "o.dxf", 1, "no output was written", false, true},
        {"drawing to a STEP name", drawCommand(1), q, "o.stp", 1, "must end in .dxf", false, true},
        {"model to a DXF name", kSolidCommand, q, "o.dxf", 1, "must end in .stp", false, true},
        {"model to an unknown kind", kSolidCommand, q, "o.iges", 1, "must end in .stp", false, true},
        {"output path too long", drawCommand(1),
         [&](auto& cmd, auto&) { return quiet(cmd, longName); }, "o.dxf", 1, "no output was written", false, true},
        {"preset of no characteristic", presetCommand("Q=5"), q, "o.dxf", 1, "'Q=5' of VWTEST cannot be used: the standard has no characteristic Q", false, true},
        {"preset that is not a number", presetCommand("W=4O"), q, "o.dxf", 1, "the value of W is not a number", false, true},
        {"preset without a name", presetCommand("=5"), q, "o.dxf", 1, "not of the form NAME=value", false, true},
        {"preset taken", presetCommand("W= 55.5 "), q, "o.dxf", 0, "", true, false},
        {"drawing", drawCommand(1), q, "o.dxf", 0, "", true, false},
        {"drawing, extension in capitals", drawCommand(2), q, "o.DXF", 0, "", true, false},
        {"model as STEP", kSolidCommand, q, "o.step", 0, "", true, true},
        {"model as SAT", kSolidCommand, q, "o.sat", 0, "", true, true},
        {"model as VRML", kSolidCommand, q, "o.wrl", 0, "", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto cmd = file("cmd.txt", c.command);
        const auto out = run->path() / c.outName;
        fsys::remove(out);
        auto r = viewer(c.args(cmd, out));
        EXPECT_TRUE(r.status.exitedWith(c.exit)) << int(r.status.state) << " " << r.status.code << "\n" << r.err;
        EXPECT_NE((c.exit == 0 && *c.says ? r.out : r.err).find(c.says), std::string::npos) << r.out << r.err;
        EXPECT_EQ(fsys::exists(out), c.written);
        EXPECT_EQ(fsys::exists(cmd), c.commandKept);
        EXPECT_TRUE(leftovers().empty()) << ::testing::PrintToString(leftovers());
    }
    // Each writer wrote its own format.
    EXPECT_EQ(meru::fs::readFile(run->path() / "o.step").value_or("").rfind("ISO-10303-21;", 0), 0u);
    EXPECT_EQ(meru::fs::readFile(run->path() / "o.wrl").value_or("").rfind("#VRML V2.0 utf8", 0), 0u);
    auto sat = meru::fs::readFile(run->path() / "o.sat").value_or("");
    EXPECT_TRUE(!sat.empty() && sat.find("ISO-10303") == std::string::npos && sat.find("#VRML") == std::string::npos);
    EXPECT_NE(meru::fs::readFile(run->path() / "o.DXF").value_or("").find("ENTITIES"), std::string::npos);
}

// A parts library cut short in the catalog folder (it comes first in name order) would end the
// run inside the loader: it is skipped with a message naming it, and the part is found in the
// next library.
TEST_F(BatchRun, ALibraryCutShortIsSkippedAndNamed) {
    auto bytes = meru::fs::readFile(FIXTURE_REQUEST_PART);
    ASSERT_TRUE(bytes);
    ASSERT_TRUE(meru::fs::writeFileAtomic(catalog / "aaa_cut.so", bytes->substr(0, bytes->size() / 3)));
    const auto out = run->path() / "o.dxf";
    auto r = viewer(quiet(file("cmd.txt", drawCommand(1)), out));
    EXPECT_TRUE(r.status.exitedWith(0)) << r.err;
    EXPECT_NE(r.err.find("Skipped the parts library '" + (catalog / "aaa_cut.so").string() + "'"), std::string::npos)
        << r.err;
    EXPECT_TRUE(fsys::exists(out));
}

// A write that fails part-way (the file-size limit stands in for a full disk) leaves the
// previous output as it was, keeps the command file and fails the run, for every writer.
TEST_F(BatchRun, AFailedWriteKeepsThePreviousFileAndFailsTheRun) {
    struct Case {
        const char* outName;
        std::string command;
    } cases[] = {{"w.dxf", drawCommand(1)}, {"w.stp", kSolidCommand}, {"w.sat", kSolidCommand}, {"w.wrl", kSolidCommand}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.outName);
        const auto cmd = file("cmd.txt", c.command);
        const auto out = file(c.outName, "previous good file");
        auto r = meru::testing::runUnderFileSizeLimit(1, TSRNKIV_PROGRAM, quiet(cmd, out), options);
        EXPECT_TRUE(r.status.exitedWith(1)) << int(r.status.state) << " " << r.status.code << "\n" << r.err;
        EXPECT_EQ(meru::fs::readFile(out), "previous good file");
        EXPECT_TRUE(fsys::exists(cmd));
        EXPECT_TRUE(leftovers().empty()) << ::testing::PrintToString(leftovers());
    }
}

// q runs started together never lose a part: rounds of 2, 3 and then ten of 8 runs, each run
// its own part and output; in the last round one command file names a record the table does
// not hold, and only that run fails.
TEST_F(BatchRun, QRunsStartedTogetherEachWriteTheirPart) {
    std::vector<int> rounds = {2, 3};
    rounds.insert(rounds.end(), 10, 8);
    rounds.push_back(-8);  // one bad record among eight
    for (size_t round = 0; round < rounds.size(); ++round) {
        const int n = std::abs(rounds[round]);
        const int bad = rounds[round] < 0 ? 5 : -1;
        SCOPED_TRACE("round " + std::to_string(round) + " of " + std::to_string(n));
        std::vector<fsys::path> outs, cmds;
        for (int i = 0; i < n; ++i) {
            std::string tag = std::to_string(round) + "-" + std::to_string(i);
            cmds.push_back(file("cmd" + tag + ".txt", drawCommand(i == bad ? 99 : 1 + i % 2, 10 * i)));
            outs.push_back(run->path() / ("out" + tag + ".dxf"));
        }
        std::vector<process::RunResult> results(static_cast<size_t>(n));
        std::vector<std::thread> threads;
        for (int i = 0; i < n; ++i)
            threads.emplace_back([&, i] { results[static_cast<size_t>(i)] = viewer(quiet(cmds[i], outs[i])); });
        for (auto& t : threads) t.join();
        for (int i = 0; i < n; ++i) {
            const auto& r = results[static_cast<size_t>(i)];
            SCOPED_TRACE("run " + std::to_string(i));
            EXPECT_TRUE(r.status.exitedWith(i == bad ? 1 : 0)) << r.err;
            EXPECT_EQ(fsys::exists(outs[static_cast<size_t>(i)]), i != bad);
            EXPECT_EQ(fsys::exists(cmds[static_cast<size_t>(i)]), i == bad);
        }
    }
}

}  // namespace
}  // namespace meru::viewer
