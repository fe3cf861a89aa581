// What the CADView tests share: the fixture database folder, a request of one view class, and the
// golden answers worked out by hand (the group record with its designation, then the parts).
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "fixture_db.h"

namespace ivelt::testing {

struct Golden {
    const char* designation;
    const char* parts;  // the records after "<group>|<designation>|"
};

// The whole answer of a golden under its group record ("#GROUP#" or "#GROUP_3D#").
inline std::string answer(const char* group, const Golden& g) {
    return std::string(group) + "|" + g.designation + "|" + g.parts;
}

// The result of one request of a view class (CADView_2D, CADView_3D) on a database folder.
template <class View>
std::string request(const std::string& folder, const std::string& designation) {
    View view;
    view.Path(folder);
    view.Parameter(designation);
    return view.Result();
}

// Requests on the standard fixture databases.
template <class View>
struct CADViewTest : ::testing::Test {
    FixtureFolder fixture = makeFixtureFolder();
    std::string result(const std::string& designation) { return request<View>(fixture.path(), designation); }
};

}  // namespace ivelt::testing
