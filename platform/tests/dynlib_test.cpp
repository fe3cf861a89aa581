/*
 * Covers the way from a Windows library name to a loaded Linux library: mapping the name, checking
 * the file, opening it and looking up a function. The real tsclear library from the build's binary
 * folder is loaded as it is and also serves as raw material for damaged copies. For each refused
 * copy, the reason given by the check must be the very error that open reports.
 */
#include "meru/dynlib.h"
#include "meru/fs.h"
#include "meru/testing/support.h"

#include <gtest/gtest.h>

using namespace meru;

TEST(Dynlib, WindowsNamesMapToLinuxNames) {
    EXPECT_EQ(dynlib::linuxName("tsclear.dll"), "libtsclear.so");
    // The prefix goes before the file name, not before the folder, and the ending is matched
    // without case. A name that already starts with lib gets no second prefix.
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
    // Names are looked up exactly as given, so a decorated form of an exported function is not
    // found.
    EXPECT_EQ(lib->symbol("_TSCLEAR@0"), nullptr);
    std::string error;
    EXPECT_FALSE(dynlib::Library::open("/nonexistent/libnothing.so", &error));
    EXPECT_FALSE(error.empty());
}

// A library cut short (a copy broken off, a full disk) would end the process with SIGBUS inside
// the loader; the check refuses it, and everything that is not a shared object of this machine.
TEST(Dynlib, OnlyCompleteSharedObjectsOfThisMachineAreLoaded) {
    const auto good = meru::testing::binDir() / "libtsclear.so";
    auto bytes = meru::fs::readFile(good);
    ASSERT_TRUE(bytes);
    auto run = meru::fs::RunFolder::create("elfcheck");
    ASSERT_TRUE(run);
    std::string otherMachine = *bytes;
    // Flipping a bit gives a different machine whatever the build runs on: 0x3E for x86-64 becomes
    // 0x7E.
    otherMachine[18] = static_cast<char>(otherMachine[18] ^ 0x40);  // e_machine
    std::string executable = *bytes;
    executable[16] = 2;  // e_type ET_EXEC
    // The field why holds only a part of the expected message, as the full text may carry more
    // detail. The copy of 64 bytes is exactly a 64-bit ELF header, so it passes as ELF and fails
    // at the tables behind it.
    struct Case {
        const char* name;
        std::string content;
        const char* why;  // null: accepted
    } cases[] = {
        {"whole", *bytes, nullptr},
        {"empty", "", "not an ELF file"},
        {"text", "not a library at all, but long enough to hold an ELF header of 64 bytes ......", "not an ELF file"},
        {"header only", bytes->substr(0, 64), "program headers beyond the end"},
        {"first page", bytes->substr(0, 4096), "beyond the end of the file"},
        {"half", bytes->substr(0, bytes->size() / 2), "beyond the end of the file"},
        {"one byte short", bytes->substr(0, bytes->size() - 1), "beyond the end of the file"},
        {"other machine", otherMachine, "another machine"},
        {"executable", executable, "not a shared object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto file = *run / (std::string(c.name) + ".so");
        ASSERT_TRUE(meru::fs::writeFileAtomic(file, c.content));
        auto why = dynlib::checkSharedObject(file);
        std::string error;
        auto lib = dynlib::Library::open(file, &error);
        if (!c.why) {
            EXPECT_FALSE(why) << *why;
            EXPECT_TRUE(lib) << error;
            continue;
        }
        ASSERT_TRUE(why);
        EXPECT_NE(why->find(c.why), std::string::npos) << *why;
        EXPECT_FALSE(lib);
        EXPECT_EQ(error, *why);
    }
    // The check returns the reason for a refusal, so a value here means refused.
    EXPECT_TRUE(dynlib::checkSharedObject(run->path()));  // a folder
    // A FIFO named as a library is refused before it is opened (opening it blocked for good).
    meru::testing::makeFifo(*run / "fifo.so");
    // The time limit turns a blocking open into a failed test instead of a run that never ends.
    EXPECT_TRUE(meru::testing::finishesWithin(std::chrono::seconds(20), [&] {
        return dynlib::checkSharedObject(*run / "fifo.so") == "not a regular file" &&
               !dynlib::Library::open(*run / "fifo.so");
    }));
}
