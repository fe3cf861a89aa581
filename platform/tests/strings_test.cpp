/*
 * Checks the placeholder texts through a table of cases, the lookup of texts by number, and a
 * clock that moves only when the test sleeps on it. The cases also pin the edges: a placeholder
 * without an argument vanishes, while "%%" and a lone "%" stay as they are.
 */
#include "meru/clock.h"
#include "meru/strings.h"

#include <gtest/gtest.h>

using namespace meru;

TEST(Strings, PlaceholdersAreReplacedAndOutsideTextIsNeverAFormat) {
    struct Case {
        const char* templ;
        std::vector<std::string_view> args;
        const char* expected;
    } cases[] = {
        {"File %1 not found", {"a.wdb"}, "File a.wdb not found"},
        {"%2 before %1", {"one", "two"}, "two before one"},
        {"no args %1", {}, "no args "},
        {"100%% sure", {}, "100%% sure"},
        {"%1", {"%s%n%2"}, "%s%n%2"},  // an argument is copied, never interpreted
        {"tail %", {}, "tail %"},
    };
    for (const auto& c : cases) {
        std::string out;
        // The arguments are passed as a braced list, so its length is fixed in each branch; a case
        // with three arguments would lose its third in the default one.
        switch (c.args.size()) {
        case 0: out = strings::replace(c.templ, {}); break;
        case 1: out = strings::replace(c.templ, {c.args[0]}); break;
        default: out = strings::replace(c.templ, {c.args[0], c.args[1]}); break;
        }
        EXPECT_EQ(out, c.expected) << c.templ;
    }
}

TEST(Strings, TableLooksUpByNumber) {
    strings::Table t{{579, "Error in command file %1"}};
    EXPECT_EQ(t.format(579, {"/tmp/x.txt"}), "Error in command file /tmp/x.txt");
    EXPECT_FALSE(t.get(580));
    EXPECT_EQ(t.format(580), "");
}

TEST(Clock, FixedClockIsInjectable) {
    clock::FixedClock fixed(1000000000);
    clock::ScopedClock scope(fixed);
    EXPECT_EQ(clock::now(), 1000000000);
    // Sleeping advances the fixed clock: 2500 ms after 1000000000 reads as 1000000002 in whole
    // seconds, while tickMs keeps the full 2500.
    clock::sleep(std::chrono::milliseconds(2500));
    EXPECT_EQ(clock::now(), 1000000002);
    EXPECT_EQ(clock::tickMs(), 2500u);
}
