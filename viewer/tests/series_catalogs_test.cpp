// The eight series catalogs as a user meets them: the catalog folder scripts/demo writes
// (scripts/series-catalogs: TE.WDB ... SY.WDB and libTivrend.so), and every family of them
// through the viewer's q run in each code its view records offer (the codes its root serves),
// drawn (a DXF that ezdxf reads after a clean audit, with curves) or built (a STEP file whose
// solids OpenCASCADE reads valid); and in one code it does not serve, where the viewer names the
// cause. All drawings are read by one ezdxf process, all models by one OpenCASCADE process.
//
// MERU_SERIES_CODES=all runs every code of every family and one code not served by each (some
// 1400 runs); without it the table runs one code of each family (the rest of its codes are run on
// the same values through the same library by the parts programs' own tables and the sample
// catalogs' tests) and the codes not served that name each kind of cause, some 120 runs.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "batch_run.h"
#include "meru/fs.h"
#include "meru/process.h"
#include "meru/testing/support.h"

namespace meru::viewer {
namespace series_catalogs_test {

namespace fsys = std::filesystem;
using nlohmann::json;
const fsys::path kSamples = SAMPLE_CATALOGS;

// One q run: a standard in a code with the installation state and degree of illustration of
// the command file; what it must give.
struct Row {
    std::string standard;
    int code = 0;
    int state = 0, degree = 1;
    std::string fails{};  // the message the run must give; empty: the part is written
    fsys::path out{};
    process::RunResult result{};
};

std::string commandOf(const Row& r) {
    const int view = r.code / 10, variation = r.code % 10;
    const std::string fields = std::to_string(view) + "," + std::to_string(variation) + "," + std::to_string(r.state) +
                               "," + std::to_string(r.degree);
    if (view == 1) return "#DRAW_3D#\n" + r.standard + "\n1\n" + fields + ",0,0,0,0,0,0\n#FM#\n0\n";
    return "#DRAW#\n" + r.standard + "\n1\n" + fields + ",0,0,0\n#FM#\n0\n";
}

const char* const kSeries[] = {"te", "ta", "ti", "to", "tu", "dm", "ma", "sy"};

// The rows of every family. All codes: each code it serves and one it does not (its model where
// it has none, else the first mode of the grid it lacks). Otherwise one code it serves, its model
// and its first 2D view in turn from family to family; a family without a model asked for one;
// and one code not served for the first family of each series.
std::vector<Row> tableRows(bool allCodes) {
    std::vector<Row> rows;
    int turn = 0;
    for (const char* series : kSeries) {
        const json catalog = json::parse(fs::readFile(kSamples / (std::string(series) + ".json")).value_or("{}"));
        bool first = true;
        for (const json& s : catalog["standards"]) {
            std::vector<int> codes;
            int state = 0, degree = 1;
            for (const json& v : s["viewRecords"]) {
                codes.push_back(10 * v["view"].get<int>() + v["variation"].get<int>());
                state = v.value("state", 0);
                degree = v.value("degree", "M") == "S" ? 2 : v.value("degree", "M") == "E" ? 0 : 1;
            }
            EXPECT_FALSE(codes.empty()) << s["key"] << " has no view records";
            if (codes.empty()) continue;
            const bool model = codes.front() / 10 == 1;
            const auto drawing = std::find_if(codes.begin(), codes.end(), [](int c) { return c / 10 > 1; });
            if (allCodes) {
                for (int code : codes) rows.push_back({s["key"], code, state, degree});
            } else {
                const bool askModel = model && (drawing == codes.end() || turn++ % 2 == 0);
                rows.push_back({s["key"], askModel ? codes.front() : *drawing, state, degree});
            }
            int missing = 11;
            for (int code = 11; model && code <= 74; ++code)
                if (code % 10 != 0 && std::find(codes.begin(), codes.end(), code) == codes.end()) {
                    missing = code;
                    break;
                }
            // The 2D-only shafts answer view 1 with their parts-list point alone: a model they do
            // not have, named as the families that answer it with status 3 name it.
            if (allCodes || !model || first)
                rows.push_back({s["key"], missing, state, degree, "View code " + std::to_string(missing)});
            first = false;
        }
    }
    // The two families that draw only in their installation state 1, fully illustrated ("Z1",
    // "S"): a request for state 0 or the degree M names that, in the words of the part view dialog.
    rows.push_back({"TIGH3KT", 21, 0, 2, "Installation state 0 not available for standard 'TIGH3KT'."});
    rows.push_back({"TAGH9KT", 11, 0, 2, "Installation state 0 not available for standard 'TAGH9KT'."});
    rows.push_back(
        {"TIGH3KT", 11, 1, 1, "Degree of illustration 'as Symbol' (M) not available for standard 'TIGH3KT'."});
    // A family that draws whatever it is asked, of records in state 0 with the degree M alone: a
    // request its records do not offer is named before its parts program is asked.
    rows.push_back({"TEW1KT", 21, 5, 1, "Installation state 5 not available for standard 'TEW1KT'."});
    rows.push_back({"TEW1KT", 11, 0, 2, "not available for standard 'TEW1KT'."});
    rows.push_back({"TEW1KT", 71, 0, 0, "not available for standard 'TEW1KT'."});
    return rows;
}

class SeriesCatalogs : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(run);
        auto made = process::run("/bin/bash",
                                 {(meru::testing::sourceDir() / "scripts/series-catalogs").string(),
                                  meru::testing::binDir().string(), catalog.string()},
                                 {}, std::chrono::minutes(2));
        ASSERT_TRUE(made.status.exitedWith(0)) << made.out << made.err;
    }
    // Runs the rows, a few at a time, each worker on an account of its own.
    void runAll(std::vector<Row>& rows) {
        const unsigned workers = std::max(2u, std::min(4u, std::thread::hardware_concurrency()));
        std::atomic<size_t> next{0};
        std::vector<std::thread> threads;
        for (unsigned w = 0; w < workers; ++w) {
            threads.emplace_back([&, w] {
                const auto home = run->path() / ("home" + std::to_string(w));
                auto options = meru::testing::isolatedHome(home);
                // LeakSanitizer's scan at the end of a viewer run now and then crashes on a busy
                // machine ("Tracer caught signal 11"), which says nothing of the part drawn; the
                // viewer's own tests keep the leak check.
                const char* asan = std::getenv("ASAN_OPTIONS");
                options.env["ASAN_OPTIONS"] =
                    std::string(asan && *asan ? std::string(asan) + ":" : "") + "detect_leaks=0";
                for (size_t i; (i = next++) < rows.size();) {
                    Row& r = rows[i];
                    const auto folder = run->path() / ("row" + std::to_string(i));
                    fsys::create_directories(folder);
                    const auto cmd = folder / "cmd.txt";
                    fs::writeFileAtomic(cmd, commandOf(r));
                    r.out = folder / (r.standard + "-" + std::to_string(r.code) + (r.code / 10 == 1 ? ".stp" : ".dxf"));
                    r.result = process::run(TSRNKIV_PROGRAM,
                                            {"-q", "-x", cmd.string(), "-f" + r.out.string(), "-k" + catalog.string()},
                                            options, std::chrono::minutes(2));
                }
            });
        }
        for (auto& t : threads) t.join();
    }

    std::optional<fs::RunFolder> run = fs::RunFolder::create("seriescatalogs");
    fsys::path catalog = run->path() / "catalog";
};

TEST_F(SeriesCatalogs, EveryFamilyDrawsItsCodesAndNamesWhatItDoesNotServe) {
    const char* codes = std::getenv("MERU_SERIES_CODES");
    std::vector<Row> rows = tableRows(codes && std::string(codes) == "all");
    runAll(rows);

    std::vector<fsys::path> models;
    std::vector<std::string> drawings{(meru::testing::sourceDir() / "viewer/tests/check_model_files.py").string()};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.standard + " " + std::to_string(r.code) + ": " + r.result.err);
        EXPECT_EQ(r.result.err.find("No catalog-DLL"), std::string::npos);
        if (!r.fails.empty()) {
            EXPECT_TRUE(r.result.status.exitedWith(1));
            EXPECT_NE(r.result.err.find(r.fails), std::string::npos);
            if (r.fails.starts_with("View code")) {
                EXPECT_NE(r.result.err.find("not available for standard '" + r.standard + "'"), std::string::npos);
            }
            EXPECT_FALSE(fsys::exists(r.out));
            continue;
        }
        EXPECT_TRUE(r.result.status.exitedWith(0));
        if (!fsys::exists(r.out)) {
            ADD_FAILURE() << "nothing written";
            continue;
        }
        if (r.code / 10 == 1)
            models.push_back(r.out);
        else
            drawings.push_back(r.out.string());
    }

    const auto python = meru::testing::runPython(drawings);
    EXPECT_TRUE(python.status.exitedWith(0)) << python.out << python.err;
    const auto facts = testing::factsByFile(python.out);
    // OpenCASCADE reads the models in two processes, one half each (the gear units are large).
    const std::vector<fsys::path> firstHalf(models.begin(), models.begin() + models.size() / 2),
        secondHalf(models.begin() + models.size() / 2, models.end());
    std::map<std::string, std::string> occt, other;
    std::thread reader([&] { other = testing::readWithOcct(secondHalf, std::chrono::minutes(5)); });
    occt = testing::readWithOcct(firstHalf, std::chrono::minutes(5));
    reader.join();
    occt.merge(other);
    for (const Row& r : rows) {
        if (!r.fails.empty() || !fsys::exists(r.out)) continue;
        SCOPED_TRACE(r.standard + " " + std::to_string(r.code));
        if (r.code / 10 == 1) {
            ASSERT_TRUE(occt.contains(r.out.string()));
            const std::string& read = occt.at(r.out.string());
            EXPECT_NE(read.find("valid 1"), std::string::npos) << read;
            EXPECT_EQ(read.find("solids 0 "), std::string::npos) << read;
        } else {
            ASSERT_TRUE(facts.contains(r.out.string())) << python.out;
            std::istringstream in(facts.at(r.out.string()));
            std::string key;
            double x0 = NAN, y0 = NAN, x1 = NAN, y1 = NAN;
            in >> key >> x0 >> y0 >> x1 >> y1;
            EXPECT_EQ(key, "extents");
            EXPECT_TRUE(std::isfinite(x0) && std::isfinite(y1) && x0 < x1 && y0 < y1) << facts.at(r.out.string());
        }
    }
}

}  // namespace series_catalogs_test
}  // namespace meru::viewer
