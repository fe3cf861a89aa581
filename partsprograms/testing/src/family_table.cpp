#include "parttest/family_table.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include "meru/fs.h"
#include "meru/process.h"
#include "meru/testing/support.h"
#include "partrun/part_runner.h"

namespace parttest {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Loads each parts library once per test program.
bool loadOnce(const fs::path& library, std::string* error) {
    static std::set<fs::path> loaded;
    if (loaded.count(library)) return true;
    if (!partrun::preload(library, error)) return false;
    loaded.insert(library);
    return true;
}

// The value file of a row: the data folder's, or a copy with the row's changes at its end (the
// changes alone for a row without a file).
fs::path rowValues(const Series& series, const Row& row, const fs::path& out) {
    if (row.values.empty()) {
        const fs::path own = out / "row.values";
        std::ofstream(own) << row.changes << "\n";
        return own;
    }
    const fs::path file = valueFile(series, row.values);
    if (row.changes.empty()) return file;
    const fs::path changed = out / (row.values + "-changed.values");
    std::ofstream(changed) << meru::fs::readFile(file).value_or("") << "\n" << row.changes << "\n";
    return changed;
}

std::vector<const Table*>& tableList() {
    static std::vector<const Table*> tables;
    return tables;
}

// The report of a run that gave none: no status, nothing written, so that tests read it safely.
json emptyReport() {
    return {{"status", -1},
            {"messages", json::array()},
            {"sets", json::array()},
            {"entities", json::object()},
            {"info", json::array()},
            {"model", {{"sets", json::array()}, {"solids", json::array()}, {"bom_points", json::array()}}}};
}

// Every DXF file read by one ezdxf process.
void readDrawings(std::vector<Result>& results) {
    std::vector<std::string> args{PARTTEST_DXF_FACTS};
    for (const Result& r : results)
        if (r.report.contains("dxf")) args.push_back((r.out / r.report["dxf"].get<std::string>()).string());
    if (args.size() == 1) return;
    auto py = meru::testing::runPython(args);
    json all = json::parse(py.out, nullptr, false);
    for (Result& r : results) {
        if (!r.report.contains("dxf")) continue;
        const std::string path = (r.out / r.report["dxf"].get<std::string>()).string();
        if (all.is_object() && all.contains(path))
            r.drawing = Drawing(all[path]);
        else
            r.drawing = Drawing(json{{"error", "ezdxf read nothing: " + py.err}});
    }
}

// The checker's facts of one file: "read", "load_fails" ..., "solid ..." with "box ...".
ModelRead parseModel(const std::string& text) {
    ModelRead m;
    m.output = text;
    std::istringstream in(text);
    for (std::string key; in >> key;) {
        std::string rest;
        if (key == "read") {
            in >> m.read;
        } else if (key == "load_fails") {
            in >> m.loadFails;
        } else if (key == "transfer_fails") {
            in >> m.transferFails;
        } else if (key == "unclosed_shells") {
            in >> m.unclosedShells;
        } else if (key == "solid") {
            SolidRead s;
            int faces = 0;
            in >> s.valid >> s.volume >> faces;
            m.solids.push_back(s);
        } else if (key == "box" && !m.solids.empty()) {
            for (double& v : m.solids.back().box) in >> v;
        }
        std::getline(in, rest);
    }
    return m;
}

// Every STEP file read by one OpenCASCADE process, as the file stands; nothing where the checker
// is not built.
void readModels(std::vector<Result>& results) {
    const fs::path checker = meru::testing::binDir() / "meru_occtcheck";
    if (!fs::exists(checker)) return;
    std::vector<std::string> args;
    std::vector<Result*> models;
    for (Result& r : results)
        if (r.report.contains("step")) {
            args.push_back((r.out / r.report["step"].get<std::string>()).string());
            models.push_back(&r);
        }
    if (models.empty()) return;
    // The limit only ends a checker that hangs: a big table's models take minutes of processor
    // time, and a loaded machine (the whole suite run in parallel) stretches that several times.
    auto run = meru::process::run(checker, args, {}, std::chrono::minutes(60));
    // Each file's facts follow its line "file <path>".
    std::map<std::string, std::string> texts;
    std::istringstream in(run.out);
    std::string current = models.size() == 1 ? args[0] : std::string();
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("file ", 0) == 0)
            current = line.substr(5);
        else
            texts[current] += line + "\n";
    }
    for (Result* r : models) {
        const std::string path = (r->out / r->report["step"].get<std::string>()).string();
        r->model = parseModel(texts[path]);
        if (!r->model->read) r->model->output += run.err;
    }
}

}  // namespace

fs::path valueFile(const Series& series, std::string_view name) {
    return series.data / (std::string(name) + ".values");
}

namespace {

// The value lines of the text with every length times the factor; other lines as they stand.
std::string scaledLines(const std::string& text, double factor, const std::vector<int>& notLengths) {
    std::string lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        int k = 0;
        double v = 0;
        if (std::sscanf(line.c_str(), " V(%d) = %lf", &k, &v) != 2 ||
            std::find(notLengths.begin(), notLengths.end(), k) != notLengths.end()) {
            lines += line + "\n";
            continue;
        }
        char number[32];
        const auto end = std::to_chars(number, number + sizeof number, v * factor).ptr;
        lines += "V(" + std::to_string(k) + ") = " + std::string(number, end) + "\n";
    }
    return lines;
}

}  // namespace

std::string scaledValues(const Series& series, std::string_view name, double factor,
                         const std::vector<int>& notLengths) {
    const auto text = meru::fs::readFile(valueFile(series, name));
    return text ? scaledLines(*text, factor, notLengths) : std::string();
}

Row scaledCopy(Row row, Scale scale, const std::vector<int>& notLengths, const Series& series) {
    row.label = scale.label;
    row.changes =
        scaledValues(series, row.values, scale.factor, notLengths) + scaledLines(row.changes, scale.factor, notLengths);
    if (row.at) row.at = scaled(*row.at, scale.factor);
    if (row.whole) row.whole = scaled(*row.whole, scale.factor);
    row.boxes.clear();
    return row;
}

partrun::PartRequest readValues(const fs::path& data, std::string_view name, std::string_view changes) {
    const fs::path file = data / (std::string(name) + ".values");
    const auto text = meru::fs::readFile(file);
    if (!text) {
        ADD_FAILURE() << "cannot read " << file;
        return {};
    }
    std::string error;
    auto request = partrun::parseValues(*text + "\n" + std::string(changes), &error);
    if (!request) {
        ADD_FAILURE() << file << ": " << error;
        return {};
    }
    return *request;
}

const json& Result::written() const {
    static const json none = {{"entities", json::object()}, {"info", json::array()}};
    if (report.is_object() && report.value("status", -1) == 0) return report;
    return report.is_object() && report.contains("refused") ? report["refused"] : none;
}

int Result::count(std::string_view words) const {
    std::vector<std::string> wanted;
    std::istringstream in{std::string(words)};
    for (std::string w; in >> w;) wanted.push_back(w);
    int n = 0;
    for (const auto& [key, number] : written()["entities"].items()) {
        std::istringstream k(key);
        std::set<std::string> have{std::istream_iterator<std::string>(k), std::istream_iterator<std::string>()};
        if (std::all_of(wanted.begin(), wanted.end(), [&](const std::string& w) { return have.count(w) > 0; }))
            n += number.get<int>();
    }
    return n;
}

std::string Result::faults() const {
    std::string lines;
    std::istringstream in(err);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("[", 0) == 0) lines += line + "\n";
    return lines;
}

Table::Table(std::string family, std::vector<Row> rows, Series series)
    : family_(std::move(family)), rows_(std::move(rows)), series_(std::move(series)) {
    tableList().push_back(this);
}

Table::~Table() { std::erase(tableList(), this); }

const std::vector<const Table*>& allTables() { return tableList(); }

std::string Table::rowName(size_t row) const {
    const Row& r = rows_.at(row);
    std::string name = (r.values.empty() ? family(r) : r.values) + (r.label.empty() ? "" : "_" + r.label) + "_" +
                       std::to_string(r.code);
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

namespace {

// The test suite that runs the table ("" outside a test): two suites of one series may run the same
// family's rows in parallel processes, so each keeps its outputs in a folder of its own.
std::string runningSuite() {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    if (!info) return {};
    const std::string suite = info->test_suite_name();
    return suite.substr(0, suite.find('/'));
}

}  // namespace

namespace {

void takeOutcome(Result& r, const partrun::RunOutcome& outcome) {
    r.completed = outcome.completed;
    r.failure = outcome.failure;
    r.err = outcome.err;
    r.cpuSeconds += outcome.cpuSeconds;
    r.report = json::parse(outcome.report, nullptr, false);
    if (r.completed && !r.report.is_object()) {
        r.completed = false;
        r.failure = "the report is no JSON object";
    }
    if (!r.completed) r.report = emptyReport();
}

// The rows of one part in one child; those left without a report run again, each in its own.
void runInTurn(const std::vector<partrun::RunRequest>& runs, const std::vector<size_t>& rows,
               std::vector<Result>& results) {
    std::vector<partrun::RunRequest> group;
    for (size_t i : rows) group.push_back(runs[i]);
    const auto outcomes = partrun::runForkedInTurn(group);
    for (size_t k = 0; k < rows.size(); ++k) {
        takeOutcome(results[rows[k]], outcomes[k]);
        if (!outcomes[k].completed) takeOutcome(results[rows[k]], partrun::runForked(runs[rows[k]]));
    }
}

}  // namespace

void Table::runAll() const {
    results_ = std::make_unique<std::vector<Result>>(rows_.size());
    std::string error;
    const bool loaded = loadOnce(series_.library, &error);
    const std::string suite = runningSuite();
    std::vector<partrun::RunRequest> requests(rows_.size());
    std::map<std::string, std::vector<size_t>> byPart;
    for (size_t i = 0; i < rows_.size(); ++i) {
        Result& r = (*results_)[i];
        if (!loaded) {
            r.failure = "cannot load " + series_.library.string() + ": " + error;
            r.report = emptyReport();
            continue;
        }
        r.out = (suite.empty() || suite == family_ ? meru::testing::outputDir(series_.name)
                                                   : meru::testing::outputDir(series_.name) / suite) /
                family_ / rowName(i);
        std::error_code ec;
        fs::remove_all(r.out, ec);
        fs::create_directories(r.out, ec);
        partrun::RunRequest& run = requests[i];
        run.library = series_.library;
        run.family = family(rows_[i]);
        run.code = rows_[i].code;
        run.values = rowValues(series_, rows_[i], r.out);
        run.out = r.out;
        if (series_.inTurn)
            byPart[run.family].push_back(i);
        else
            takeOutcome(r, partrun::runForked(run));
    }
    for (const auto& [part, rows] : byPart) runInTurn(requests, rows, *results_);
    const auto start = std::chrono::steady_clock::now();
    readDrawings(*results_);
    const auto read = std::chrono::steady_clock::now();
    readModels(*results_);
    // What the table costs, for keeping an eye on it as families grow.
    double runs = 0;
    for (const Result& r : *results_) runs += r.cpuSeconds;
    using ms = std::chrono::milliseconds;
    std::printf(
        "[ table    ] %s: %zu rows, %.0f ms of processor time a row; ezdxf %lld ms, OpenCASCADE %lld ms\n",
        family_.c_str(), rows_.size(), rows_.empty() ? 0.0 : 1000 * runs / rows_.size(),
        static_cast<long long>(std::chrono::duration_cast<ms>(read - start).count()),
        static_cast<long long>(std::chrono::duration_cast<ms>(std::chrono::steady_clock::now() - read).count()));
}

const Result& Table::result(size_t row) const {
    if (!results_) runAll();
    return results_->at(row);
}

const Result& Table::result(std::string_view values, int code, std::string_view label) const {
    for (size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].values == values && rows_[i].code == code && rows_[i].label == label) return result(i);
    ADD_FAILURE() << family_ << " has no row " << values << " " << label << " " << code;
    static const Result none = [] {
        Result r;
        r.failure = "no such row";
        r.report = emptyReport();
        return r;
    }();
    return none;
}

namespace {

bool samePoint3(const json& got, const Point& want) {
    if (!got.is_array() || got.size() < 2) return false;
    for (size_t i = 0; i < got.size() && i < 3; ++i)
        if (std::abs(got[i].get<double>() - want[i]) > 1e-9) return false;
    return true;
}

std::string pointText(const Point& p) {
    std::ostringstream s;
    s << "(" << p[0] << ", " << p[1] << ", " << p[2] << ")";
    return s.str();
}

// The information record: written once at the row's point where the mode passed and the part
// was not refused by the failure path; nothing for a refused mode.
void checkRecords(const Row& row, const Result& r, const Series& series) {
    const json& j = r.report;
    const int mode = row.code % 10;
    const bool model = row.code / 10 == 1;
    const bool records = series.records;
    const bool modePassed = mode == 1 || mode == 3 || (mode == 2 && series.modeTwo) || (mode == 4 && series.modeFour);
    if (row.status == kRefused) return;
    const int expected = records && modePassed ? 1 : 0;
    if (model) {
        const json& points = j["model"]["bom_points"];
        // A model not served has no BOM point, unless its root writes it before the dispatch
        // refuses the mode (IVMABRHLKT's code 12) or its view 1 writes nothing else (bomOnly).
        const bool written = row.status == kServed || row.bomOnly || (row.status == kNotServed && row.bomPointFirst);
        ASSERT_EQ(points.size(), static_cast<size_t>(written ? expected : 0)) << points;
        if (!points.empty()) {
            ASSERT_TRUE(row.at) << "the row gives no point of its BOM point";
            EXPECT_TRUE(samePoint3(points[0]["point"], *row.at))
                << "BOM point at " << points[0]["point"] << ", expected " << pointText(*row.at);
        }
        return;
    }
    const json& written = r.written();
    EXPECT_EQ(r.count("INFO"), expected + (expected ? row.ownInfo : 0)) << written["entities"];
    if (expected == 1 && !written["info"].empty()) {
        ASSERT_TRUE(row.at) << "the row gives no point of its information entity";
        EXPECT_TRUE(samePoint3(written["info"][0]["point"], *row.at))
            << "information entity at " << written["info"][0]["point"] << ", expected " << pointText(*row.at);
    }
}

void checkDrawing(const Row& row, const Result& r) {
    const json& j = r.report;
    ASSERT_TRUE(j.contains("dxf")) << "no DXF written";
    ASSERT_TRUE(r.drawing.read()) << r.drawing.error();
    EXPECT_EQ(r.drawing.auditErrors(), 0) << "ezdxf's audit";
    EXPECT_EQ(r.drawing.auditFixes(), 0) << "ezdxf's audit";
    EXPECT_GT(r.count(""), r.count("INFO")) << "nothing drawn but the information entity";
    // A construction point made inside an open group is drawn when the group is fixed; only a row
    // that counts points may draw them.
    const bool pointsCounted = std::any_of(row.counts.begin(), row.counts.end(),
                                           [](const auto& c) { return c.first.find("POINT") != std::string::npos; });
    if (!pointsCounted) {
        EXPECT_EQ(r.count("POINT"), 0) << "construction points drawn: " << r.written()["entities"];
    }
    if (row.extents) {
        const Extents got = r.drawing.extents();
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(got[i], (*row.extents)[i], 1e-6)
                << "extents (" << got[0] << ", " << got[1] << ", " << got[2] << ", " << got[3] << ")";
    }
}

void checkModel(const Row& row, const Result& r, bool mainSet) {
    const json& m = r.report["model"];
    if (row.bomOnly) {
        EXPECT_TRUE(m["solids"].empty()) << "a solid built";
        return;
    }
    EXPECT_TRUE(r.report.contains("step")) << "no STEP file written";
    EXPECT_FALSE(m["solids"].empty()) << "no solid built";
    if (row.solids >= 0) {
        EXPECT_EQ(m["solids"].size(), static_cast<size_t>(row.solids));
    }
    for (const auto& [style, count] : row.styles) {
        int n = 0;
        for (const json& s : m["solids"]) n += s["style"] == style;
        EXPECT_EQ(n, count) << "solids in the style " << style;
    }
    // The main set is the family's catalog record: a user gets each of its models whole.
    if (mainSet) {
        EXPECT_EQ(lostSolids(r.report), "");
    }
    if (!r.model || row.meshBooleans) return;  // the OpenCASCADE checker is not built, or not for these
    const ModelRead& read = *r.model;
    ASSERT_TRUE(read.read) << read.output;
    EXPECT_EQ(read.loadFails, 0) << read.output;
    EXPECT_EQ(read.transferFails, 0) << read.output;
    EXPECT_EQ(read.unclosedShells, 0) << read.output;
    // The file holds what the export says it wrote, and what the row says it holds.
    const size_t written = r.report.value("step_solids", 0);
    EXPECT_EQ(read.solids.size(), written) << read.output;
    EXPECT_EQ(written, row.stepSolids >= 0 ? static_cast<size_t>(row.stepSolids) : m["solids"].size())
        << "solids written to the STEP file";
    for (const SolidRead& s : read.solids) {
        EXPECT_TRUE(s.valid) << "not valid: the solid " << text(s.box);
        EXPECT_GT(s.volume, 0) << "inside out: the solid " << text(s.box);
    }
    const std::vector<Box> boxes = read.boxes();
    for (const Box& b : row.boxes) EXPECT_TRUE(holds(boxes, b)) << "no solid with the box " << text(b);
    if (row.whole) {
        // Within 0.01, or a millionth of the model's size for a large one (the precision of its file
        // grows with it).
        const Box& w = *row.whole;
        const double size = std::max({w[3] - w[0], w[4] - w[1], w[5] - w[2]});
        EXPECT_TRUE(near(unite(boxes), w, std::max(0.01, 1e-6 * size))) << "all solids: " << text(unite(boxes));
    }
}

}  // namespace

std::string lostSolids(const json& report) {
    const int flat = report.value("step_flat_solids", 0), empty = report.value("step_empty_solids", 0);
    if (flat == 0 && empty == 0) return "";
    return "the STEP file leaves out " + std::to_string(flat) + " flat and " + std::to_string(empty) + " empty solids";
}

void checkRow(const Table& table, size_t index) {
    const Row& row = table.rows().at(index);
    const Result& r = table.result(index);
    ASSERT_TRUE(r.completed) << r.failure;
    const json& j = r.report;
    SCOPED_TRACE("outputs in " + r.out.string());
    EXPECT_EQ(j["status"], row.status);
    EXPECT_TRUE(j["messages"].empty()) << j["messages"];
    if (row.kernelMessage.empty())
        EXPECT_EQ(j["kernel_message_boxes"], 0) << j["kernel_messages"];
    else
        EXPECT_EQ(j["kernel_messages"], row.kernelMessage + "\n");
    if (row.fault.empty())
        EXPECT_EQ(r.faults(), "");
    else
        EXPECT_NE(r.faults().find(row.fault), std::string::npos) << "expected the fault " << row.fault << "\n" << r.err;
    // A piece the model goes without is named, and only where the row expects it.
    if (const std::string note = j.value("note", ""); !row.note.empty() || note.starts_with("left out")) {
        EXPECT_EQ(note, row.note);
    }
    checkRecords(row, r, table.series());
    for (const auto& [words, count] : row.counts)
        EXPECT_EQ(r.count(words), count) << words << " in " << r.written()["entities"];
    const bool model = row.code / 10 == 1;
    if (row.status != kServed) {
        EXPECT_TRUE(j["entities"].empty()) << "a request not served leaves nothing in the drawing";
        EXPECT_FALSE(j.contains("dxf") || j.contains("step"));
        if (model && row.status == kNotServed) {
            EXPECT_TRUE(j["model"]["solids"].empty());
            if (!row.bomOnly) {
                EXPECT_EQ(j["model"]["bom_points"].empty(), !row.bomPointFirst);
            }
        }
        return;
    }
    if (model)
        checkModel(row, r, row.values == table.family(row) && row.label.empty() && row.changes.empty());
    else
        checkDrawing(row, r);
}

}  // namespace parttest
