#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "meru/fs.h"
#include "meru/process.h"
#include "meru/testing/support.h"
#include "partrun/part_runner.h"

namespace {

namespace fs = std::filesystem;

class PartRunner : public ::testing::Test {
protected:
    partrun::RunRequest run(const char* family, int code) {
        partrun::RunRequest s;
        s.library = PARTRUN_FIXTURE_LIBRARY;
        s.family = family;
        s.code = code;
        s.out = folder->path() / "out";
        return s;
    }
    std::optional<meru::fs::RunFolder> folder = meru::fs::RunFolder::create("partrun");
};

TEST_F(PartRunner, DrawsInAChildAndReportsTheDrawing) {
    auto s = run("DRAWING", 21);
    s.png = true;
    auto r = partrun::runPart(s, PARTRUN_PROGRAM);
    ASSERT_TRUE(r.completed) << r.failure;
    auto j = nlohmann::json::parse(r.report);
    EXPECT_EQ(j["status"], 0);
    EXPECT_EQ(j["family"], "DRAWING");
    EXPECT_EQ(j["code"], 21);
    EXPECT_EQ(j["kernel_message_boxes"], 0);
    EXPECT_EQ(j["dxf"], "DRAWING-21.dxf");
    EXPECT_TRUE(fs::exists(s.out / "DRAWING-21.dxf"));
    EXPECT_FALSE(j["entities"].empty());
    // The fixture part's polygon, ellipse quarter, text, circle and BOM point, all of width 1.
    EXPECT_EQ(j["entities"], nlohmann::json::parse(R"({"ARC w1 f1 g0": 6, "CIRCLE w1 f1 g0": 1, "INFO w1 f1 g0": 1,
                                                      "LINE w1 f1 g0": 7, "TEXT w1 f1 g0": 1})"));
    EXPECT_FALSE(j.contains("refused"));
    EXPECT_EQ(j["png"], "DRAWING-21.png");
    EXPECT_TRUE(fs::exists(s.out / "DRAWING-21.png"));
}

// Each entity is counted with its group: the fixture draws one line outside any group, two in
// an outer group and one in a group nested in it.
TEST_F(PartRunner, CountsTheEntitiesByGroup) {
    auto r = partrun::runPart(run("GROUPS", 21), PARTRUN_PROGRAM);
    ASSERT_TRUE(r.completed) << r.failure;
    auto j = nlohmann::json::parse(r.report);
    ASSERT_EQ(j["status"], 0);
    std::map<int, int> linesByGroup;
    for (auto& [key, count] : j["entities"].items()) {
        ASSERT_EQ(key.rfind("LINE w1 f1 g", 0), 0u) << key;
        linesByGroup[std::stoi(key.substr(12))] += count.get<int>();
    }
    ASSERT_EQ(linesByGroup.size(), 3u) << j["entities"];
    EXPECT_EQ(linesByGroup[0], 1);
    std::vector<int> counts;
    for (auto [group, count] : linesByGroup)
        if (group != 0) counts.push_back(count);
    EXPECT_EQ(counts, (std::vector<int>{2, 1}));  // the outer group is made first: the smaller id
}

// A part that is not drawn: its status, no drawing, and what the part had drawn before it
// refused (a part that never ran has no such records).
TEST_F(PartRunner, ReportsTheStatusOfAPartThatIsNotDrawn) {
    struct Case {
        const char* family;
        const char* library;
        int status;
        const char* refused;  // the refused part's entities, or null: no records reported
    };
    const Case cases[] = {
        {"NO_SUCH_PART", PARTRUN_FIXTURE_LIBRARY, 9, "{}"},
        {"MISSING", PARTRUN_FIXTURE_LIBRARY, 9, R"({"LINE w1 f1 g0": 1})"},
        {"DRAWING", "/nonexistent/libparts.so", 11, nullptr},
    };
    for (const auto& c : cases) {
        auto s = run(c.family, 21);
        s.library = c.library;
        auto r = partrun::runPart(s, PARTRUN_PROGRAM);
        ASSERT_TRUE(r.completed) << r.failure;
        auto j = nlohmann::json::parse(r.report);
        EXPECT_EQ(j["status"], c.status) << c.family;
        EXPECT_FALSE(j.contains("dxf")) << c.family;
        EXPECT_TRUE(j["entities"].empty()) << c.family;
        if (c.refused)
            EXPECT_EQ(j["refused"]["entities"], nlohmann::json::parse(c.refused)) << c.family;
        else
            EXPECT_FALSE(j.contains("refused")) << c.family;
    }
}

TEST_F(PartRunner, ABadValueFileFailsTheRunNamingTheLine) {
    auto s = run("DRAWING", 21);
    s.values = folder->path() / "bad.values";
    std::ofstream(s.values) << "V(11) = 40\nV(12) = forty\n";
    auto r = partrun::runPart(s, PARTRUN_PROGRAM);
    EXPECT_FALSE(r.completed);
    EXPECT_NE(r.failure.find("bad.values: line 2: not a finite number"), std::string::npos) << r.failure;
}

}  // namespace

namespace {

// The files a run left in a folder, by name.
std::vector<std::string> filesIn(const fs::path& dir) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

// meru-partrun as a user runs it: each command line with its exit code, a text of its error
// output and the files it leaves in the output folder.
TEST_F(PartRunner, CommandLinesAndTheirOutcomes) {
    const fs::path out = folder->path() / "out";
    const std::string lib = PARTRUN_FIXTURE_LIBRARY;
    auto fixtureBytes = meru::fs::readFile(lib);
    ASSERT_TRUE(fixtureBytes);
    const fs::path cut = folder->path() / "libcut.so";
    ASSERT_TRUE(meru::fs::writeFileAtomic(cut, fixtureBytes->substr(0, fixtureBytes->size() / 2)));
    const fs::path empty = folder->path() / "empty.values";
    const fs::path comments = folder->path() / "comments.values";
    const fs::path good = folder->path() / "good.values";
    ASSERT_TRUE(meru::fs::writeFileAtomic(empty, ""));
    ASSERT_TRUE(meru::fs::writeFileAtomic(comments, "# only a comment\n\n"));
    ASSERT_TRUE(meru::fs::writeFileAtomic(good, "V(11) = 40\n"));
    const std::string longOut = (folder->path() / std::string(5000, 'x')).string();
    using Files = std::vector<std::string>;
    struct Case {
        const char* name;
        std::vector<std::string> args;
        int exit;
        const char* says;  // in stderr (stdout for --help)
        Files files;       // what the output folder holds afterwards
    } cases[] = {
        {"help", {"--help"}, 0, "usage: meru-partrun", {}},
        {"too few arguments", {lib, "DRAWING", "21", "-"}, 2, "usage: meru-partrun", {}},
        {"unknown option", {"--pgn", lib, "DRAWING", "21", "-", out.string()}, 2, "unknown option --pgn", {}},
        {"family climbing out", {lib, "../x", "21", "-", out.string()}, 2, "'../x' is not a plain name", {}},
        {"family with a slash", {lib, "a/b", "21", "-", out.string()}, 2, "not a plain name", {}},
        {"empty family", {lib, "", "21", "-", out.string()}, 2, "not a plain name", {}},
        {"view code beyond 32 bits",
         {lib, "DRAWING", "2147483648", "-", out.string()},
         2,
         "not a whole number of 32 bits",
         {}},
        {"view code below 32 bits", {lib, "DRAWING", "-2147483649", "-", out.string()}, 2, "32 bits", {}},
        {"view code not a number", {lib, "DRAWING", "2x", "-", out.string()}, 2, "'2x'", {}},
        {"value file missing",
         {lib, "DRAWING", "21", (folder->path() / "none").string(), out.string()},
         1,
         "cannot read value file",
         {}},
        {"value file empty", {lib, "DRAWING", "21", empty.string(), out.string()}, 1, "no values in the file", {}},
        {"value file of comments only",
         {lib, "DRAWING", "21", comments.string(), out.string()},
         1,
         "nothing drawn",
         {}},
        {"part not in the library",
         {lib, "NO_SUCH_PART", "21", "-", out.string()},
         3,
         "status 9, part name not in the library's table",
         {"NO_SUCH_PART-21.json"}},
        {"part that draws nothing",
         {lib, "EMPTY", "21", "-", out.string()},
         3,
         "EMPTY drew nothing",
         {"EMPTY-21.json"}},
        {"library missing",
         {"/nonexistent/libparts.so", "DRAWING", "21", "-", out.string()},
         3,
         "status 11, the parts library or its entry D99999 cannot be loaded",
         {"DRAWING-21.json"}},
        {"library cut short", {cut.string(), "DRAWING", "21", "-", out.string()}, 3, "cut short", {"DRAWING-21.json"}},
        {"output folder path too long", {lib, "DRAWING", "21", "-", longOut}, 1, "cannot make output folder", {}},
        {"drawn", {lib, "DRAWING", "21", good.string(), out.string()}, 0, "", {"DRAWING-21.dxf", "DRAWING-21.json"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(out);
        auto r = meru::process::run(PARTRUN_PROGRAM, c.args);
        EXPECT_TRUE(r.status.exitedWith(c.exit)) << int(r.status.state) << " " << r.status.code << "\n" << r.err;
        EXPECT_NE((c.exit == 0 ? r.out : r.err).find(c.says), std::string::npos) << r.out << r.err;
        EXPECT_EQ(r.err.find("Konnte"), std::string::npos) << r.err;
        EXPECT_EQ(filesIn(out), c.files);
    }
    EXPECT_FALSE(fs::exists(folder->path() / "x-21.json"));
}

// A part is delivered only when it is right. One during which the 2D interface reported an error
// (which makes it ignore every later call), or whose model lacks a solid its program asked for (a
// solid the kernel did not build, or that came out empty), raised a kernel message box or holds no
// solid, is a failed part, whatever status its program returned: nothing but the report is
// written, and the runner names why. A model of no solid is delivered, without a STEP file, only
// where its program said the model is its BOM point alone; one that lacks a piece its program said
// it may go without (the kernel refused it, or the program built nothing of it) is delivered, and
// the runner names the piece.
TEST_F(PartRunner, APartIsDeliveredOnlyWhenItIsRight) {
    const fs::path out = folder->path() / "out";
    using Files = std::vector<std::string>;
    struct Case {
        const char* family;
        int code;
        int exit;
        const char* says;     // in stderr
        const char* failure;  // the report's failure, or "" none
        Files files;
        const char* note = "";  // the report's note
    } cases[] = {
        {"VIEWERROR",
         21,
         3,
         "VIEWERROR failed in view code 21 (status 0): the 2D interface reported error",
         "in CIRRVC",
         {"VIEWERROR-21.json"}},
        {"HOLLOW",
         11,
         3,
         "HOLLOW failed in view code 11 (status 0): solid ",
         "(CSGTree, style solid_surface) came out empty; the model holds no solid",
         {"HOLLOW-11.json"}},
        {"REFUSED",
         11,
         3,
         "REFUSED failed in view code 11 (status 0): the kernel built no solid in SLD_EXTRUSION",
         "the kernel built no solid in SLD_EXTRUSION",
         {"REFUSED-11.json"}},
        {"OPENCONTOUR",
         11,
         3,
         "OPENCONTOUR failed in view code 11 (status 0): the kernel reported an error: Contour is not planar",
         "the kernel reported an error: Contour is not planar",
         {"OPENCONTOUR-11.json"}},
        {"NOSOLID",
         11,
         3,
         "NOSOLID failed in view code 11 (status 0): the model holds no solid",
         "the model holds no solid",
         {"NOSOLID-11.json"}},
        {"BOMONLY",
         11,
         0,
         "no solids (1 BOM point): no STEP file written",
         "",
         {"BOMONLY-11.json"},
         "no solids (1 BOM point): no STEP file written"},
        {"OPTIONAL",
         11,
         0,
         "OPTIONAL in view code 11: left out the boss (V(12) = 0)",
         "",
         {"OPTIONAL-11.json", "OPTIONAL-11.stp"},
         "left out the boss (V(12) = 0)"},
        {"LEFTOUT",
         11,
         0,
         "LEFTOUT in view code 11: left out the boss (V(12) = 0)",
         "",
         {"LEFTOUT-11.json", "LEFTOUT-11.stp"},
         "left out the boss (V(12) = 0)"},
        {"BLOCK", 11, 0, "", "", {"BLOCK-11.json", "BLOCK-11.stp"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.family);
        fs::remove_all(out);
        auto r = meru::process::run(PARTRUN_PROGRAM,
                                    {PARTRUN_MODEL_LIBRARY, c.family, std::to_string(c.code), "-", out.string()});
        EXPECT_TRUE(r.status.exitedWith(c.exit)) << int(r.status.state) << " " << r.status.code << "\n" << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_EQ(filesIn(out), c.files);
        auto j = nlohmann::json::parse(r.out);
        EXPECT_EQ(j["status"], 0) << "the program's status is reported as it returned it";
        EXPECT_NE(j.value("failure", "").find(c.failure), std::string::npos) << j.dump();
        EXPECT_EQ(j.contains("failure"), *c.failure != 0) << j.dump();
        EXPECT_EQ(j.value("note", ""), c.note) << j.dump();
    }
}

// The value file with every length (the values of its "V(k) = number" lines) times the factor.
std::string scaledLengths(const std::string& text, double factor) {
    std::istringstream in(text);
    std::string out;
    for (std::string line; std::getline(in, line);) {
        const std::size_t eq = line.find(" = ");
        if (line.rfind("V(", 0) == 0 && eq != std::string::npos) {
            std::size_t end = 0;
            const double v = std::stod(line.substr(eq + 3), &end);
            std::ostringstream scaled;
            scaled.precision(17);
            scaled << line.substr(0, eq + 3) << v * factor << line.substr(eq + 3 + end);
            line = scaled.str();
        }
        out += line + "\n";
    }
    return out;
}

// A part some of whose model the kernel refused with an error (IVTEW1KT's lengths times 1e154
// overflow its contours' normals: "Contour is not planar") failed, whatever status its program
// returned: its solids are missing, only its BOM point is left. Times 1e150 the solids are made far
// beyond what a model file holds, and the failure says so (it named them flat or empty); as given
// the part is drawn.
TEST_F(PartRunner, APartTheKernelRefusedPartOfFails) {
    const fs::path library = meru::testing::binDir() / "libTivrend.so";
    if (!fs::exists(library)) GTEST_SKIP() << "libTivrend.so not built";
    const auto values = meru::fs::readFile(meru::testing::sourceDir() / "partsprograms/te/tests/data/IVTEW1KT.values");
    ASSERT_TRUE(values);
    const struct Row {
        double factor;
        int code;
        int exit;
        const char* failure;  // how the failure begins; "" for none
    } rows[] = {
        {1e154, 11, 3, "the kernel reported an error: Contour is not planar"},
        {1e154, 13, 3, "the kernel reported an error: Contour is not planar"},
        {1e150, 13, 3, "the model is too large for a model file: "},
        {1, 11, 0, ""},
        {1, 13, 0, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << "lengths times " << row.factor << ", code " << row.code);
        const fs::path file = folder->path() / "IVTEW1KT.values", out = folder->path() / "out";
        ASSERT_TRUE(meru::fs::writeFileAtomic(file, scaledLengths(*values, row.factor)));
        fs::remove_all(out);
        auto r = meru::process::run(
            PARTRUN_PROGRAM, {library.string(), "IVTEW1KT", std::to_string(row.code), file.string(), out.string()});
        EXPECT_TRUE(r.status.exitedWith(row.exit)) << r.err;
        auto j = nlohmann::json::parse(r.out);
        const std::string failure = j.value("failure", "");
        EXPECT_EQ(failure.substr(0, std::string_view(row.failure).size()), row.failure) << j.dump();
        EXPECT_EQ(failure.empty(), !*row.failure) << j.dump();
        EXPECT_EQ(fs::exists(out / ("IVTEW1KT-" + std::to_string(row.code) + ".stp")), row.exit == 0);
    }
}

// A failing run leaves no output of an earlier run of the same part beside its report.
TEST_F(PartRunner, AFailingRunLeavesNoEarlierOutputBehind) {
    auto s = run("DRAWING", 21);
    s.png = true;
    ASSERT_TRUE(partrun::runPart(s, PARTRUN_PROGRAM).completed);
    ASSERT_EQ(filesIn(s.out), (std::vector<std::string>{"DRAWING-21.dxf", "DRAWING-21.json", "DRAWING-21.png"}));
    s.library = "/nonexistent/libparts.so";
    auto r = partrun::runPart(s, PARTRUN_PROGRAM);
    ASSERT_TRUE(r.completed) << r.failure;
    EXPECT_EQ(nlohmann::json::parse(r.report)["status"], 11);
    EXPECT_EQ(filesIn(s.out), std::vector<std::string>{"DRAWING-21.json"});
}

// A write that fails part-way (the file-size limit stands in for a full disk) fails the run and
// leaves nothing, neither a truncated file nor a whole one without the rest: the drawing under a
// limit below its size, the picture and the report under one the drawing fits in and they do not.
TEST_F(PartRunner, AFailedWriteFailsTheRun) {
    const fs::path out = folder->path() / "out";
    const std::vector<std::string> args = {"--png", PARTRUN_FIXTURE_LIBRARY, "DRAWING", "21", "-", out.string()};
    ASSERT_TRUE(meru::process::run(PARTRUN_PROGRAM, args).status.exitedWith(0));
    constexpr long kBlock = 512;  // the unit of the shell's ulimit -f
    const long drawingBlocks = static_cast<long>(fs::file_size(out / "DRAWING-21.dxf")) / kBlock + 1;
    ASSERT_GT(static_cast<long>(fs::file_size(out / "DRAWING-21.png")), drawingBlocks * kBlock);
    // A drawing smaller than its report: the report fails where the drawing was written whole
    // (and was left behind without it).
    const std::vector<std::string> sets = {PARTRUN_MODEL_LIBRARY, "MANYSETS", "21", "-", out.string()};
    ASSERT_TRUE(meru::process::run(PARTRUN_PROGRAM, sets).status.exitedWith(0));
    const long setsBlocks = static_cast<long>(fs::file_size(out / "MANYSETS-21.dxf")) / kBlock + 1;
    ASSERT_GT(static_cast<long>(fs::file_size(out / "MANYSETS-21.json")), setsBlocks * kBlock);
    for (const char* name : {"MANYSETS-21.dxf", "MANYSETS-21.json"}) fs::remove(out / name);
    struct Case {
        const char* name;
        const std::vector<std::string>& args;
        long blocks;
        std::string says;
    } cases[] = {
        {"drawing", args, 1, "cannot write " + (out / "DRAWING-21.dxf").string()},
        {"picture", args, drawingBlocks, "cannot write " + (out / "DRAWING-21.png").string()},
        {"report", sets, setsBlocks, "cannot write the report"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = meru::testing::runUnderFileSizeLimit(static_cast<int>(c.blocks), PARTRUN_PROGRAM, c.args);
        EXPECT_TRUE(r.status.exitedWith(1)) << int(r.status.state) << " " << r.status.code << "\n" << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_EQ(filesIn(out), std::vector<std::string>{});
    }
}

// A FIFO given as a file of the run (the value file, the list of a batch run, the parts library,
// the output folder) is refused before it is opened: a FIFO as the value file blocked the run for
// good. The other end is never opened; a run that blocks again fails on the time-out.
TEST_F(PartRunner, AFifoForAFileIsRefusedNotWaitedOn) {
    const fs::path fifo = folder->path() / "fifo";
    meru::testing::makeFifo(fifo);
    const std::string f = fifo.string(), out = (folder->path() / "out").string();
    const struct {
        const char* name;
        std::vector<std::string> args;
        int exit;
        std::string says;
    } cases[] = {
        {"value_file",
         {PARTRUN_FIXTURE_LIBRARY, "DRAWING", "21", f, out},
         1,
         "cannot read value file " + f + ": '" + f + "' is a FIFO, not a regular file"},
        {"batch_list", {"--batch", PARTRUN_FIXTURE_LIBRARY, f}, 2, "cannot read the list " + f},
        {"library",
         {f, "DRAWING", "21", "-", out},
         3,
         "status 11, the parts library or its entry D99999 cannot be "
         "loaded (" +
             f + ": not a regular file)"},
        {"output_folder", {PARTRUN_FIXTURE_LIBRARY, "DRAWING", "21", "-", f}, 1, "cannot make output folder " + f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = meru::process::run(PARTRUN_PROGRAM, c.args, {}, std::chrono::seconds(60));
        EXPECT_TRUE(r.status.exitedWith(c.exit)) << int(r.status.state) << " " << r.status.code << "\n" << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_TRUE(fs::is_fifo(fifo));
    }
}

namespace {

// The report gives each 2D message with its level and number, and the 2D sets the part opened.
TEST_F(PartRunner, ReportsTheMessagesWithLevelAndNumberAndTheSets) {
    auto s = run("SETS", 21);
    s.library = PARTRUN_MODEL_LIBRARY;
    auto r = partrun::runPart(s, PARTRUN_PROGRAM);
    ASSERT_TRUE(r.completed) << r.failure;
    auto j = nlohmann::json::parse(r.report);
    EXPECT_EQ(j["status"], 0);
    EXPECT_EQ(j["sets"], nlohmann::json::array({"OUTER", "INNER"}));
    ASSERT_EQ(j["messages"].size(), 2u) << j["messages"];
    for (const auto& [m, number] : {std::pair{j["messages"][0], 98}, {j["messages"][1], 12}}) {
        EXPECT_EQ(m["level"], 1) << m;
        EXPECT_EQ(m["number"], number) << m;
        EXPECT_NE(m["text"].get<std::string>().find("Warning"), std::string::npos) << m;
    }
    EXPECT_EQ(j["entities"], nlohmann::json::parse(R"({"LINE w1 f1 g0": 1})"));
}

// A run in a forked child gives what the program gives; a part that ends its process fails only
// its own run, with what it wrote to its error output.
class ForkedRun : public PartRunner {
protected:
    static void SetUpTestSuite() {
        std::string error;
        ASSERT_TRUE(partrun::preload(PARTRUN_FIXTURE_LIBRARY, &error)) << error;
        ASSERT_TRUE(partrun::preload(PARTRUN_MODEL_LIBRARY, &error)) << error;
    }
};

TEST_F(ForkedRun, GivesTheReportOfTheProgram) {
    for (auto [family, library] : {std::pair{"DRAWING", PARTRUN_FIXTURE_LIBRARY},
                                   {"SETS", PARTRUN_MODEL_LIBRARY},
                                   {"DRILLED", PARTRUN_MODEL_LIBRARY},
                                   {"MISSING", PARTRUN_FIXTURE_LIBRARY}}) {
        auto s = run(family, std::string(family) == "DRILLED" ? 11 : 21);
        s.library = library;
        s.out = folder->path() / family / "program";
        auto program = partrun::runPart(s, PARTRUN_PROGRAM);
        s.out = folder->path() / family / "forked";
        auto forked = partrun::runForked(s);
        ASSERT_TRUE(program.completed) << program.failure;
        ASSERT_TRUE(forked.completed) << forked.failure;
        EXPECT_EQ(nlohmann::json::parse(forked.report), nlohmann::json::parse(program.report)) << family;
        EXPECT_GT(forked.cpuSeconds, 0) << family;
    }
}

TEST_F(ForkedRun, PartThatEndsItsProcessFailsOnlyItsRun) {
    auto s = run("ABORT", 21);
    s.library = PARTRUN_MODEL_LIBRARY;
    auto r = partrun::runForked(s);
    EXPECT_FALSE(r.completed);
    EXPECT_EQ(r.failure.rfind("ended by signal " + std::to_string(SIGABRT), 0), 0u) << r.failure;
    EXPECT_NE(r.err.find("the part ends its process"), std::string::npos) << r.err;
    // The next run goes on as before, and no report of the failed run is taken for it.
    auto next = partrun::runForked(run("DRAWING", 21));
    ASSERT_TRUE(next.completed) << next.failure;
    EXPECT_EQ(nlohmann::json::parse(next.report)["status"], 0);
}

// Runs in turn in one child give each the report a child of its own gives; a part that ends the
// child leaves itself and the runs after it without a report, and says how the child ended.
TEST_F(ForkedRun, RunsInTurnInOneChild) {
    std::vector<partrun::RunRequest> runs;
    for (auto [family, code] :
         {std::pair{"DRAWING", 21}, {"DRAWING", 81}, {"SETS", 21}, {"ABORT", 21}, {"DRAWING", 31}}) {
        auto s = run(family, code);
        if (std::string(family) != "DRAWING") s.library = PARTRUN_MODEL_LIBRARY;
        s.out = folder->path() / "turn" / (std::string(family) + std::to_string(code));
        runs.push_back(s);
    }
    const auto outcomes = partrun::runForkedInTurn(runs);
    ASSERT_EQ(outcomes.size(), runs.size());
    for (size_t i = 0; i < 3; ++i) {
        ASSERT_TRUE(outcomes[i].completed) << outcomes[i].failure;
        auto alone = runs[i];
        alone.out = folder->path() / "alone" / std::to_string(i);
        auto forked = partrun::runForked(alone);
        ASSERT_TRUE(forked.completed) << forked.failure;
        EXPECT_EQ(nlohmann::json::parse(outcomes[i].report), nlohmann::json::parse(forked.report)) << i;
    }
    for (size_t i = 3; i < runs.size(); ++i) {
        EXPECT_FALSE(outcomes[i].completed) << i;
        EXPECT_NE(outcomes[i].failure.find("ended by signal " + std::to_string(SIGABRT)), std::string::npos)
            << outcomes[i].failure;
    }
    EXPECT_NE(outcomes[3].err.find("the part ends its process"), std::string::npos) << outcomes[3].err;
}

TEST_F(ForkedRun, ABadValueFileFailsTheRunNamingTheLine) {
    auto s = run("DRAWING", 21);
    s.values = folder->path() / "bad.values";
    std::ofstream(s.values) << "V(11) = 40\nV(12) = forty\n";
    auto r = partrun::runForked(s);
    EXPECT_FALSE(r.completed);
    EXPECT_NE(r.failure.find("bad.values: line 2: not a finite number"), std::string::npos) << r.failure;
}

}  // namespace
