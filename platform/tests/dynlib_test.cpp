#include "meru/dynlib.h"
#include "meru/testing/support.h"

#include <gtest/gtest.h>

using namespace meru;

TEST(Dynlib, WindowsNamesMapToLinuxNames) {
    EXPECT_EQ(dynlib::linuxName("tsclear.dll"), "libtsclear.so");
    EXPECT_EQ(dynlib::linuxName("/opt/meru/KIVa2p.DLL"), "/opt/meru/libKIVa2p.so");
    EXPECT_EQ(dynlib::linuxName("libTivrend.so"), "libTivrend.so");
    EXPECT_EQ(dynlib::linuxName("libx.dll"), "libx.so");
}

TEST(Dynlib, LoadsAndLooksUpAFunction) {
    auto lib = dynlib::Library::open(dynlib::linuxName(meru::testing::binDir() / "tsclear.dll"));
    ASSERT_TRUE(lib);
    auto fn = lib->function<int (*)()>("TSCLEAR");
    ASSERT_TRUE(fn);
    EXPECT_EQ(fn(), 42);
    EXPECT_EQ(lib->symbol("_TSCLEAR@0"), nullptr);
    std::string error;
    EXPECT_FALSE(dynlib::Library::open("/nonexistent/libnothing.so", &error));
    EXPECT_FALSE(error.empty());
}
