/*
 * Checks the key and value store behind the registry.ini files. Values are written through one
 * store, saved, and read through a second store on the same file, so that a match proves the file
 * and not just memory. Other tests cover the environment variables that choose the file of each
 * scope, and the names that must be refused.
 */
#include "meru/config.h"
#include "meru/fs.h"

#include <gtest/gtest.h>

using namespace meru;

TEST(Config, KeysAndNamesMatchWithoutCaseAndSurviveASave) {
    auto dir = fs::RunFolder::create("cfgtest");
    ASSERT_TRUE(dir);
    // Nothing creates the folder "sub" beforehand, so the save below has to make it.
    config::Store s(dir->path() / "sub" / "registry.ini");
    ASSERT_TRUE(s.load());  // missing file: empty store
    EXPECT_FALSE(s.hasKey("Software\\Meru\\Tessaron-KIV"));
    EXPECT_TRUE(s.createKey("Software\\Meru\\Tessaron-KIV"));
    s.setString("software\\meru\\tessaron-kiv", "InstDir", "/opt/meru");
    s.setInt("SOFTWARE\\MERU\\TESSARON-KIV", "ShowMessageBox", 1);
    s.setString("Software\\Meru\\Tessaron-KIV", "Multi", "a=b\nc\\d");
    EXPECT_EQ(s.getString("Software\\Meru\\Tessaron-KIV", "instdir"), "/opt/meru");
    ASSERT_TRUE(s.save());

    config::Store t(s.file());
    ASSERT_TRUE(t.load());
    EXPECT_EQ(t.getString("SOFTWARE\\meru\\TESSARON-kiv", "INSTDIR"), "/opt/meru");
    EXPECT_EQ(t.getInt("Software\\Meru\\Tessaron-KIV", "showmessagebox"), 1);
    EXPECT_EQ(t.getString("Software\\Meru\\Tessaron-KIV", "Multi"), "a=b\nc\\d");
    EXPECT_FALSE(t.getString("Software\\Meru\\Tessaron-KIV", "Missing"));
    EXPECT_FALSE(t.getInt("Software\\Meru\\Tessaron-KIV", "InstDir"));  // not a number
    EXPECT_TRUE(t.removeValue("Software\\Meru\\Tessaron-KIV", "instDIR"));
    EXPECT_FALSE(t.getString("Software\\Meru\\Tessaron-KIV", "InstDir"));
}

TEST(Config, ScopesFollowTheEnvironment) {
    auto dir = fs::RunFolder::create("cfgtest");
    ASSERT_TRUE(dir);
    setenv("XDG_CONFIG_HOME", dir->path().c_str(), 1);
    setenv("MERU_MACHINE_CONFIG", (dir->path() / "machine.ini").c_str(), 1);
    config::resetForTests();
    EXPECT_EQ(config::defaultFile(config::Scope::User), dir->path() / "meru" / "registry.ini");
    // MERU_MACHINE_CONFIG names the file itself, while XDG_CONFIG_HOME names a folder below which
    // meru/registry.ini is added.
    EXPECT_EQ(config::defaultFile(config::Scope::Machine), dir->path() / "machine.ini");
    config::store(config::Scope::User).setString("K", "V", "1");
    EXPECT_TRUE(config::store(config::Scope::User).save());
    // Dropping the stores makes the next access load the saved file instead of answering from
    // memory.
    config::resetForTests();
    EXPECT_EQ(config::store(config::Scope::User).getString("k", "v"), "1");
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("MERU_MACHINE_CONFIG");
    // The reset comes after the variables are gone, so later tests do not meet a store that
    // belongs to this test's folder.
    config::resetForTests();
}

TEST(Config, EveryValueSurvivesSaveAndLoad) {
    auto dir = fs::RunFolder::create("cfgtest");
    ASSERT_TRUE(dir);
    // These are values that a line-based file easily loses: blanks at the ends, line breaks, and
    // text that looks like a comment, a section or an escape. The value written "\\t\\s" is a
    // backslash, t, backslash, s, and must not come back as a tab.
    const std::string values[] = {
        "/home/user/folder ",
        " lead",
        "\ttabs\t",
        "  \t both \t  ",
        " ",
        "\t",
        "in  side",
        "a\\sb",
        "\\",
        "x\\",
        "\\t\\s",
        "semi;colon #x",
        "=eq=",
        "\r\n\r",
        "[s]",
        "",
        "ends with CR\r",
    };
    config::Store s(dir->path() / "registry.ini");
    for (size_t i = 0; i < std::size(values); ++i)
        ASSERT_TRUE(s.setString("Software\\Meru", "v" + std::to_string(i), values[i]));
    ASSERT_TRUE(s.save());
    config::Store t(s.file());
    ASSERT_TRUE(t.load());
    for (size_t i = 0; i < std::size(values); ++i)
        EXPECT_EQ(t.getString("Software\\Meru", "v" + std::to_string(i)), values[i]) << i;
}

TEST(Config, NamesTheFileCannotGiveBackAreRefused) {
    config::Store s;
    // In a line of name=value, "a=b" would read back as the name a, and a leading semicolon or
    // hash would make the line a comment.
    for (const char* name : {"a\nb", "a\rb", "a=b", " a", "a ", "a\t", ";a", "#a"}) {
        EXPECT_FALSE(s.setString("K", name, "v")) << name;
        EXPECT_FALSE(s.setInt("K", name, 1)) << name;
    }
    // A refused call must not leave a half-made entry behind.
    EXPECT_TRUE(s.valueNames("K").empty());
    EXPECT_FALSE(s.createKey("a\nb"));
    EXPECT_FALSE(s.setString("a\nb", "v", "x"));
    EXPECT_FALSE(s.hasKey("a\nb"));
    // A blank inside a name is fine; only those at its ends are refused.
    EXPECT_TRUE(s.setString("K", "Last Catalog", "v"));
}
