// The part table and the dispatch of a part request. The arc-sense entry point is a recording
// stand-in here: this test program defines it, so the dispatch calls it instead of the kernel's.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "meru/testing/support.h"
#include "tivrend/checked.h"
#include "tivrend/part_table.h"

namespace {
int g_senseCalls = 0;
}

extern "C" void EVALUATE_SENSE_COUNTERCLOCKWISE() { ++g_senseCalls; }

namespace {

using namespace tivrend;

std::string padded(std::string name, size_t width = 80) {
    name.resize(width, ' ');
    return name;
}

// The root that the name selects in the real table, or "" for none.
std::string rootOf(const std::string& name) {
    const PartEntry* e = FindPartEntry(PartTable(), name.data(), static_cast<int32_t>(name.size()));
    return e ? e->rootName : "";
}

TEST(PartTable, EveryNameSelectsItsEntry) {
    std::ifstream in(meru::testing::sourceDir() / "partsprograms/common/tests/data/part_names.txt");
    ASSERT_TRUE(in);
    auto table = PartTable();
    ASSERT_EQ(table.size(), 109u);
    size_t count = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream f(line);
        size_t number;
        std::string name, root;
        ASSERT_TRUE(f >> number >> name >> root) << line;
        ++count;
        std::string request = padded(name);
        const PartEntry* e = FindPartEntry(table, request.data(), 80);
        ASSERT_NE(e, nullptr) << name;
        EXPECT_EQ(static_cast<size_t>(e - table.data()) + 1, number) << name;
        EXPECT_STREQ(e->rootName, root.c_str()) << name;
    }
    EXPECT_EQ(count, 109u);
}

TEST(PartTable, TellingEntries) {
    struct Case {
        const char* name;  // padded to 80 with blanks
        const char* root;  // "" for no entry
    } cases[] = {
        {"IVTAGH1KT1", "IVTAGH1KT1"},
        {"IVTAGH1KT1X", ""},
        {"ivtagh1kt1", ""},
        {"IVTAGH2KT", "IVTAGH2KT"},
        {"IVTAGH2KT1", ""},
        {"IVTAGH6KT1", "IVTAGH6KT1"},
        {"IVTAGH6KT", ""},
        {"IVMAHL2KTX", "IVMAHL2KT"},
        {"IVMAHL3KT7", "IVMAHL3KT"},
        {"IVMABRE2KT7", "IVMABRE2KT"},
        {"IVMABREKTX", ""},
        {"IVMABRFBKT", "IVMABRFBKT"},
        {"IVMABRFBKTX", ""},
        {"IVMABRHLKT 50", "IVMABRHLKT"},
        {"IVMABRHLKTX", ""},
        {"IVMABRE2KT", "IVMABRE2KT"},
        {"IVMAFB1KTX", ""},
        {"IVTAGH9KT", "IVTAGH9KT"},
        {"IVTAGH9KT X", ""},
        {"IVMAIGKT", "IVMAIGKT"},
        {"IVMAIGKT X", ""},
        {"IVSYKGKT2O", "IVSYKGKT2"},
        {"IVSYKGKT2", "IVSYKGKT2"},
        {"IVSYKGKT2OX", ""},
        {"IVSYSD2KTO", "IVSYSD2KTO"},
        {"IVSYSD2KT", "IVSYSD2KT"},
        {"IVSYSD3KTO", "IVSYSD3KTO"},
        {"IVSYSD3KT D80", "IVSYSD3KT"},
        {"IVSYSD8KT5 D50", "IVSYSD8KT5"},
        {"IVSYSD8KT5X", ""},
        {"IVSYSD8KT", ""},
        {"IVSYFL4KT D160", "IVSYFL4KT"},
        {"IVSYFL1KTX", ""},
        {"IVSYFL10KT", "IVSYFL10KT"},
        {"IVSYFL10KT0", ""},  // compared on eleven characters: the family code and a blank
        {"IVSYFL5KT2 150", "IVSYFL5KT2"},
        {"IVSYFL6KT31", ""},  // compared on eleven characters: the family code and a blank
        {"IVSYFL7KT 120", "IVSYFL7KT"},
        {"IVSYFL7KTX", ""},
        {"IVSYVS1KT", "IVSYVS1KT"},
        {"IVSYVS1KTO", ""},  // no second name, unlike the KG families
        {"IVSYVSKT", ""},    // the 2D set of IVSYVS1KT is no part name
        {"IVSYAHKT 200", "IVSYAHKT"},
        {"IVSYAHKTX", ""},  // compared on nine characters: the family code and a blank
        {"IVSYFP2KT", "IVSYFP2KT"},
        {"IVSYFP2KTX", ""},
        {"IVSYFPKT2", ""},
        {"IVTAGH1KT1 anything after the blank", "IVTAGH1KT1"},
        {"IVTOAN1KT2", "IVTOAN1KT2"},
        {"IVTOAN1KT3 130", "IVTOAN1KT3"},
        {"IVTOAN1KT13", ""},
        {"IVTIGH1KT", "IVTIGH1KT"},
        {"IVTIGH1KT1", ""},  // compared on ten characters: the family code and a blank
        {"IVTIGH1KT 440", "IVTIGH1KT"},
        {"IVTOAN2KT2 120", "IVTOAN2KT2"},
        {"IVTOAN2KT12", ""},
        {"IVTAGH7KT2 100", "IVTAGH7KT2"},
        {"IVTAGH7KT21", ""},
        {"IVTAGH1KT", ""},  // the 2D set of IVTAGH7KT1 is no part name
        {"IVTAW4KT1", "IVTAW4KT1"},
        {"IVTAW4KT12", ""},
        {"IVTAW5KT1 W5", "IVTAW5KT1"},
        {"IVTUGH6KT 300", "IVTUGH6KT"},
        {"IVTUGH6KT1", ""},  // compared on ten characters: the family code and a blank
        {"IVTUGH7KT", "IVTUGH7KT"},
        {"IVTUGH7KTX", ""},
        {"", ""},
        {"IVTAGH", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(rootOf(padded(c.name)), c.root) << '"' << c.name << '"';
}

TEST(PartTable, CharactersBeyondTheNameLengthCountAsBlanks) {
    // Only the given characters are read: a short name without its padding still matches.
    std::string unpadded = "IVTAGH9KT";
    EXPECT_EQ(rootOf(unpadded), "IVTAGH9KT");
    EXPECT_EQ(FindPartEntry(PartTable(), "IVTAGH1KT1Z", 10), FindPartEntry(PartTable(), "IVTAGH1KT1 ", 11));
    EXPECT_EQ(FindPartEntry(PartTable(), nullptr, 80), nullptr);
}

// Dispatch over a small table of recording roots.
struct RootCall {
    std::string root;
    int32_t textLength;
    int32_t statusOnEntry;
};
std::vector<RootCall> g_calls;

void rootA(int32_t*, double*, char*, int32_t textLength, int32_t* status) {
    g_calls.push_back({"A", textLength, *status});
}
void rootB(int32_t*, double*, char*, int32_t textLength, int32_t* status) {
    g_calls.push_back({"B", textLength, *status});
    *status = 3;
}
void rootFaulting(int32_t*, double* values, char*, int32_t, int32_t*) {
    Array<double, 1, 4> heights("HEIGHTS");
    heights(static_cast<int32_t>(values[10])) = 1.0;
}

const PartEntry kTestTable[] = {
    {"PARTA ", "rootA", rootA},
    {"PARTB ", "rootB", rootB},
    {"NOTBUILT ", "NOTBUILT", nullptr},
    {"FAULT ", "FAULT", rootFaulting},
};

std::vector<std::string> g_reported;

class Dispatch : public ::testing::Test {
protected:
    void SetUp() override {
        g_calls.clear();
        g_reported.clear();
        g_senseCalls = 0;
        previous_ = SetFaultReporter([](const std::string& t) { g_reported.push_back(t); });
    }
    void TearDown() override { SetFaultReporter(previous_); }
    int32_t run(const char* name, int32_t status = -5) {
        std::string n = padded(name);
        DispatchPart(kTestTable, n.data(), 80, control.data(), values.data(), texts.data(), &status);
        return status;
    }
    std::vector<int32_t> control = std::vector<int32_t>(kRecordCount, 1);
    std::vector<double> values = std::vector<double>(kRecordCount, 2.5);
    std::string texts = std::string(static_cast<size_t>(kRecordCount) * kTextLength, 'T');
    FaultReporter previous_ = nullptr;
};

TEST_F(Dispatch, TheRootRunsWithStatusZeroAndElementLength80) {
    EXPECT_EQ(run("PARTA"), 0);
    EXPECT_EQ(run("PARTB"), 3);
    ASSERT_EQ(g_calls.size(), 2u);
    EXPECT_EQ(g_calls[0].root, "A");
    EXPECT_EQ(g_calls[1].root, "B");
    for (const auto& c : g_calls) {
        EXPECT_EQ(c.textLength, 80);
        EXPECT_EQ(c.statusOnEntry, 0);
    }
    EXPECT_EQ(g_senseCalls, 2);
}

TEST_F(Dispatch, ANameWithoutRootLeavesTheRecordsUntouched) {
    const auto control0 = control;
    const auto values0 = values;
    const auto texts0 = texts;
    for (const char* name : {"UNKNOWN", "NOTBUILT"}) {
        g_senseCalls = 0;
        EXPECT_EQ(run(name), 9) << name;
        EXPECT_EQ(g_senseCalls, 1) << name;
    }
    EXPECT_TRUE(g_calls.empty());
    EXPECT_EQ(control, control0);
    EXPECT_EQ(values, values0);
    EXPECT_EQ(texts, texts0);
}

TEST_F(Dispatch, AFaultEndsThePartWithAMessage) {
    values[10] = 5;  // HEIGHTS(5) of 1 to 4
    EXPECT_EQ(run("FAULT"), kStatusProgramFault);
    ASSERT_EQ(g_reported.size(), 1u);
    EXPECT_EQ(g_reported[0], "FAULT: Subscript 5 of HEIGHTS outside 1 to 4");
    values[10] = 2;
    EXPECT_EQ(run("FAULT"), 0);
    EXPECT_EQ(g_reported.size(), 1u);
}

TEST_F(Dispatch, MissingRecordsGiveNotInTable) {
    int32_t status = -5;
    std::string n = padded("PARTA");
    DispatchPart(kTestTable, n.data(), 80, nullptr, values.data(), texts.data(), &status);
    EXPECT_EQ(status, 9);
    DispatchPart(kTestTable, nullptr, 80, control.data(), values.data(), texts.data(), &status);
    EXPECT_EQ(status, 9);
    DispatchPart(kTestTable, n.data(), 80, control.data(), values.data(), texts.data(), nullptr);
    EXPECT_TRUE(g_calls.empty());
}

}  // namespace
