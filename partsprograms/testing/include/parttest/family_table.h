// The table test of a parts-program family. Each row is one run: a value file of the series'
// data folder (optionally changed by value lines), a view code and what the run must give. All
// rows of a table run together the first time a test asks for one: each in a child forked from
// the test program, which loads the parts library once; then one ezdxf process reads every
// drawing and one OpenCASCADE process every model. checkRow makes the checks every row gets;
// tests of facts worth checking by hand look up a row's result by its values, code and label.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "partrun/value_file.h"
#include "parttest/drawing.h"
#include "parttest/model.h"

namespace parttest {

// Part statuses a row expects.
constexpr int kServed = 0;
constexpr int kNotServed = 3;  // a mode the family does not take, or a view it does not serve
constexpr int kRefused = 12;   // refused through the run-time kit's failure path

using Point = std::array<double, 3>;  // a 2D point is {x, y}

struct Row {
    std::string values;   // value file of the data folder, without ".values" ("": the changes alone)
    std::string label;    // names the changed set in the row's name ("" for the file as it is)
    std::string changes;  // value lines read after the file's, one a line (later lines win)
    int code = 0;
    int status = kServed;
    std::string fault;                  // kRefused: the text the failure path reports
    std::string kernelMessage;          // the kernel's message box that comes with the fault ("" none)
    std::string note;                   // a model delivered without a piece it may go without: the
                                        // runner's note naming the piece and why ("" none)
    std::optional<Point> at;            // where the information record lies: the 2D information entity
                                        // (also of a view not served) or the 3D BOM point
    int ownInfo = 0;                    // information entities the view writes besides the root's
    std::map<std::string, int> counts;  // entities by the words of their key: "LINE", "ARC w2",
                                        // "LINE f5" (kind, width, font, group) ...
    std::optional<Extents> extents;     // the drawing's extents as ezdxf reads them (within 1e-6)
    int solids = -1;                    // solids of the model (-1: not checked)
    std::map<std::string, int> styles;  // solids of the model by style
    std::vector<Box> boxes;             // boxes of solids OpenCASCADE reads (within 0.01)
    std::optional<Box> whole;           // the box around every solid OpenCASCADE reads (within 0.01)
    int stepSolids = -1;                // solids of the STEP file (-1: as many as the kernel's): a mesh
                                        // solid in pieces is one a piece, a solid without volume none
    bool meshBooleans = false;          // the model holds results of mesh Booleans (CSG differences),
                                        // whose STEP meshes OpenCASCADE does not read as valid solids
                                        // yet: the kernel's solids are checked, not OpenCASCADE's
    bool bomPointFirst = false;         // a model not served whose root wrote its BOM point (at `at`)
                                        // before the dispatch refused the mode
    bool bomOnly = false;               // view 1 writes its BOM point and builds nothing, also in a
                                        // mode it does not serve (IVTAW4KT1, IVTAW5KT1)
    std::string family;                 // the part run, where it is not the table's (a table of
                                        // several families, the sample catalog's)
};

// Where a table's parts come from and its files go.
struct Series {
    std::string name;               // the test output folder: test-output/<name>/<family>/<row>
    std::filesystem::path library;  // the parts library
    std::filesystem::path data;     // the folder of the value files
    bool records = true;            // the parts write the root's information record
    bool modeTwo = false;           // the family takes mode 2 besides 1 and 3 (with its records)
    bool modeFour = false;          // the family takes mode 4 too
    bool inTurn = false;            // the rows of one part run one after another in one child (a
                                    // table of mostly codes not served); a row left without a
                                    // report there runs again in a child of its own
};

// The series with mode 2 taken, for the families that serve it; with the modes 2 and 4.
inline Series withModeTwo(Series s) {
    s.modeTwo = true;
    return s;
}
inline Series withModesToFour(Series s) {
    s.modeTwo = s.modeFour = true;
    return s;
}

#if defined(PARTTEST_SERIES) && defined(PARTTEST_LIBRARY) && defined(PARTTEST_DATA)
// The series of the test program, as its CMake function defines it.
inline Series thisSeries() { return {PARTTEST_SERIES, PARTTEST_LIBRARY, PARTTEST_DATA}; }
#endif

// What one run gave.
struct Result {
    bool completed = false;  // the child ended normally and wrote its report
    std::string failure;     // why not
    std::string err;         // the child's error output: the failure path's messages
    nlohmann::json report;   // the part runner's report
    std::filesystem::path out;
    double cpuSeconds = 0;           // the processor time of the run's child
    Drawing drawing;                 // the DXF as ezdxf reads it (2D views that were drawn)
    std::optional<ModelRead> model;  // the STEP file as OpenCASCADE reads it (models built; none
                                     // where the OpenCASCADE checker is not built)

    // What the run wrote into the drawing: the report itself for a served request; for one not
    // served what the part had drawn before, which the part call keeps out of the drawing.
    const nlohmann::json& written() const;
    // Entities whose key holds every word of `words` ("" counts all).
    int count(std::string_view words) const;
    // The lines of the error output that are message boxes of the parts library.
    std::string faults() const;
};

class Table {
public:
    Table(std::string family, std::vector<Row> rows, Series series);
#if defined(PARTTEST_SERIES) && defined(PARTTEST_LIBRARY) && defined(PARTTEST_DATA)
    Table(std::string family, std::vector<Row> rows) : Table(std::move(family), std::move(rows), thisSeries()) {}
#endif
    ~Table();
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    const std::string& family() const { return family_; }
    const std::vector<Row>& rows() const { return rows_; }
    // The part a row runs: its own family, or the table's.
    const std::string& family(const Row& row) const { return row.family.empty() ? family_ : row.family; }
    const Series& series() const { return series_; }
    // "<values>[_<label>]_<code>" with "-" as "_": the test name of the row.
    std::string rowName(size_t row) const;
    // The result of the row; the first call runs every row of the table.
    const Result& result(size_t row) const;
    // The result of the row with these values, code and label; a failure of the calling test
    // and an empty result when the table has no such row.
    const Result& result(std::string_view values, int code, std::string_view label = {}) const;

private:
    void runAll() const;

    std::string family_;
    std::vector<Row> rows_;
    Series series_;
    mutable std::unique_ptr<std::vector<Result>> results_;
};

// Every table of the test program, in the order they were made.
const std::vector<const Table*>& allTables();

// The checks of every row: the run completed with the row's status, no 2D message, no kernel
// message box, no fault reported unless the row expects one (then the text); the records the
// root writes at the row's point; the counts; a drawn view written as DXF with a clean audit and
// the row's extents; a model written as STEP whose solids OpenCASCADE reads valid, closed and
// outward, as many as the export wrote and the row states (or the kernel holds), with the row's
// boxes.
void checkRow(const Table& table, size_t row);

// The solids a model's STEP file leaves out, as the part runner's report counts them ("" none):
// those without volume (a solid, or a piece of a mesh solid, whose faces all lie in one plane)
// and the empty results of Booleans.
std::string lostSolids(const nlohmann::json& report);

// The value file of the series' data folder.
std::filesystem::path valueFile(const Series& series, std::string_view name);

// A factor for the lengths of a value set and the label of the row that runs the scaled set.
struct Scale {
    const char* label;
    double factor;
};
inline constexpr Scale kHundredth{"hundredth", 0.01};
inline constexpr Scale kTenfold{"tenfold", 10};
inline constexpr Scale kHundredfold{"hundredfold", 100};

// The text of a copy of the value file `name` of the series' data folder with every length
// times `factor`: each number line V(k) but those of `notLengths` (the counts, angles, codes and
// ratios among the family's values); other lines as they stand. "" when the file cannot be read
// (the row that reads it fails then).
std::string scaledValues(const Series& series, std::string_view name, double factor,
                         const std::vector<int>& notLengths);

// The row of a model run on the scaled copy of its value file and changes, labelled with the
// scale: its record point and its whole box scaled with the lengths, its solids and styles as
// they are; its boxes are left out (a model may add a fixed amount to a length).
Row scaledCopy(Row row, Scale scale, const std::vector<int>& notLengths, const Series& series);
#if defined(PARTTEST_SERIES) && defined(PARTTEST_LIBRARY) && defined(PARTTEST_DATA)
inline Row scaledCopy(Row row, Scale scale, const std::vector<int>& notLengths) {
    return scaledCopy(std::move(row), scale, notLengths, thisSeries());
}
#endif

// The request of the value file `name` of the data folder with value lines over it (later lines
// win), for tests that call a model directly (request.values[k - 1] is V(k)); a failure of the
// calling test, and an empty request, when the file cannot be read or has a bad line.
partrun::PartRequest readValues(const std::filesystem::path& data, std::string_view name,
                                std::string_view changes = {});

}  // namespace parttest

// One test per row of the table, named <FAMILY>/<FAMILY>_Rows.Row/<row name>; FAMILY is the
// family's code, which the series' CMake function runs as one CTest test.
#define PARTTEST_FAMILY_TABLE(FAMILY, table)                                                            \
    class FAMILY##_Rows : public ::testing::TestWithParam<size_t> {};                                   \
    TEST_P(FAMILY##_Rows, Row) { ::parttest::checkRow(table, GetParam()); }                             \
    INSTANTIATE_TEST_SUITE_P(FAMILY, FAMILY##_Rows, ::testing::Range<size_t>(0, (table).rows().size()), \
                             [](const ::testing::TestParamInfo<size_t>& info) { return (table).rowName(info.param); })
