/*
 * Exercises the clipboard module through its public calls, for plain text and for data under named
 * formats. For each test the fixture points TMPDIR at a fresh run folder and puts the variable
 * back afterwards. Most tests set values, read them back, clear them and check that reads then
 * give nothing. The last test installs a recording desktop object, which changes where reads are
 * answered from, and removes it again before the object goes out of scope.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <vector>

#include "meru/clipboard.h"
#include "meru/fs.h"

namespace {

class Clipboard : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = meru::fs::RunFolder::create("clip");
        ASSERT_TRUE(folder_);
        const char* old = std::getenv("TMPDIR");
        // The value is copied before setenv, which may invalidate the pointer from getenv. An
        // unset variable is kept as an empty string, which TearDown turns back into unsetting it.
        oldTmp_ = old ? old : "";
        setenv("TMPDIR", folder_->path().c_str(), 1);
    }
    void TearDown() override {
        if (oldTmp_.empty())
            unsetenv("TMPDIR");
        else
            setenv("TMPDIR", oldTmp_.c_str(), 1);
    }
    std::optional<meru::fs::RunFolder> folder_;
    std::string oldTmp_;
};

TEST_F(Clipboard, HoldsTheLastTextExactly) {
    EXPECT_FALSE(meru::clipboard::text());
    // The explicit length 3 keeps the zero byte and the b after it. The empty text must come back
    // as a held, empty value, unlike the missing value before the first setText and after clear.
    const std::string texts[] = {"CSG\r\n1\r\n", std::string("a\0b", 3), ""};
    for (const auto& t : texts) {
        ASSERT_TRUE(meru::clipboard::setText(t));
        EXPECT_EQ(meru::clipboard::text(), t);
    }
    meru::clipboard::clear();
    EXPECT_FALSE(meru::clipboard::text());
}

TEST_F(Clipboard, HoldsTheDataOfEachFormat) {
    const std::string block("\x00\x02\x00\x00\xff", 5);
    ASSERT_TRUE(meru::clipboard::setData("MeruTessaron", block));
    ASSERT_TRUE(meru::clipboard::setData("image/svg+xml", "<svg/>"));
    ASSERT_TRUE(meru::clipboard::setText("text"));
    EXPECT_EQ(meru::clipboard::data("MeruTessaron"), block);
    EXPECT_EQ(meru::clipboard::data("image/svg+xml"), "<svg/>");
    EXPECT_FALSE(meru::clipboard::data("MeruTessaron-DXF"));
    // Names never reach outside the store, and an empty name is refused.
    EXPECT_FALSE(meru::clipboard::setData("", "x"));
    ASSERT_TRUE(meru::clipboard::setData("../../evil", "x"));
    auto dir = meru::fs::privateUserDir("clipboard");
    ASSERT_TRUE(dir);
    // Taken as a relative path from dir, the name would resolve to exactly this file, two levels
    // up.
    EXPECT_FALSE(std::filesystem::exists(dir->parent_path().parent_path() / "evil"));
    EXPECT_EQ(meru::clipboard::data("../../evil"), "x");
    meru::clipboard::clear();
    EXPECT_FALSE(meru::clipboard::data("MeruTessaron"));
    EXPECT_FALSE(meru::clipboard::data("image/svg+xml"));
    EXPECT_FALSE(meru::clipboard::text());
}

TEST_F(Clipboard, StoreIsPrivateAndAForeignFolderIsRefused) {
    ASSERT_TRUE(meru::clipboard::setText("x"));
    auto dir = meru::fs::privateUserDir("clipboard");
    ASSERT_TRUE(dir);
    struct stat st {};
    ASSERT_EQ(stat(dir->c_str(), &st), 0);
    // The mask 077 selects the group and other bits, so zero means that only the owner has access.
    EXPECT_EQ(st.st_mode & 077, 0u);
    EXPECT_TRUE(meru::clipboard::available());
    chmod(dir->c_str(), 0755);  // no longer private: neither read nor written
    EXPECT_FALSE(meru::clipboard::available());
    EXPECT_FALSE(meru::clipboard::setText("y"));
    EXPECT_FALSE(meru::clipboard::text());
}

}  // namespace

// With a desktop clipboard installed, what is placed goes to the file store and, gathered since
// the last clear, to the desktop; reads answer what the desktop offers, even when it is nothing.
TEST_F(Clipboard, DesktopReceivesTheFormsTogetherAndAnswersReads) {
    // Offers and shown are independent: what the module places is only recorded, and reads see
    // just what the test puts into shown.
    struct Recorder : meru::clipboard::Desktop {
        std::vector<Forms> offers;
        Forms shown;
        bool offer(const Forms& forms) override {
            offers.push_back(forms);
            return true;
        }
        std::optional<std::string> read(std::string_view format) override {
            auto it = shown.find(format);
            if (it == shown.end()) return std::nullopt;
            return it->second;
        }
    } desktop;
    using Forms = meru::clipboard::Desktop::Forms;
    // The call returns the desktop installed before, here none.
    ASSERT_EQ(meru::clipboard::setDesktop(&desktop), nullptr);
    meru::clipboard::clear();
    ASSERT_TRUE(meru::clipboard::setData("MeruTessaron", std::string("\x01\0b", 3)));
    // The third argument is the plain text that goes along with the format; it is offered under
    // the empty name.
    ASSERT_TRUE(meru::clipboard::setData("image/svg+xml", "<svg/>", "<svg/>"));
    ASSERT_TRUE(meru::clipboard::setText("CSG"));
    // One offer is expected per call. The clear gives the empty set, and each later call repeats
    // what was gathered and adds its own; setText replaces only the entry under the empty name, so
    // "<svg/>" there becomes "CSG".
    const std::vector<Forms> offers = {
        {},
        {{"MeruTessaron", std::string("\x01\0b", 3)}},
        {{"MeruTessaron", std::string("\x01\0b", 3)}, {"image/svg+xml", "<svg/>"}, {"", "<svg/>"}},
        {{"MeruTessaron", std::string("\x01\0b", 3)}, {"image/svg+xml", "<svg/>"}, {"", "CSG"}},
    };
    EXPECT_EQ(desktop.offers, offers);
    meru::clipboard::clear();
    EXPECT_EQ(desktop.offers.back(), Forms{});

    // Another program's text is read; the file store's data are not what the desktop holds.
    ASSERT_TRUE(meru::clipboard::setData("MeruTessaron", "block"));
    desktop.shown = {{"", "pasted"}};
    EXPECT_EQ(meru::clipboard::text(), "pasted");
    EXPECT_FALSE(meru::clipboard::data("MeruTessaron"));

    // Without the desktop the file store answers again.
    EXPECT_EQ(meru::clipboard::setDesktop(nullptr), &desktop);
    EXPECT_EQ(meru::clipboard::data("MeruTessaron"), "block");
}
