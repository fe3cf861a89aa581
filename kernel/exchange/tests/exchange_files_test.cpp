/*
 * Checks how a block file is traced to its supplier and how exchange texts are stored. The lookup
 * joins two tables on a number: fnm.tmp gives the number of a path, spl.tmp the name for that
 * number. The text tests cover line ends and a write that fails halfway.
 */
#include <fstream>

#include "meru/testing/support.h"
#include "vef_fixture.h"

namespace {

class ExchangeFiles : public VefTest {};

TEST_F(ExchangeFiles, SupplierOfABlockFile) {
    const std::string dir = exchangeDir().string();
    ASSERT_TRUE(
        mriso::WriteExchangeText(exchangeDir() / "fnm.tmp", "10001 " + dir + "/tmp a b\n0 " + dir + "/tmpOwn\n"));
    struct Case {
        // Paths may contain blanks and must match whole, so "tmp a" finds nothing. Lines without a
        // number or name are skipped, which is how "Late" is reached.
        const char* spl;  // null: no spl.tmp
        std::string file;
        const char* supplier;
    } cases[] = {
        {"10001 ACME\n0 Own Parts Ltd\n", dir + "/tmp a b", "ACME"},
        {"10001 ACME\n0 Own Parts Ltd\n", dir + "/tmpOwn", "Own Parts Ltd"},
        {"10001 ACME\n", dir + "/tmpOwn", ""},
        {"10001 ACME\n", dir + "/tmp a", ""},
        {nullptr, dir + "/tmp a b", ""},
        {"x y\n\n10001\n10001 Late\n", dir + "/tmp a b", "Late"},
    };
    for (const auto& c : cases) {
        std::filesystem::remove(exchangeDir() / "spl.tmp");
        if (c.spl) {
            ASSERT_TRUE(mriso::WriteExchangeText(exchangeDir() / "spl.tmp", c.spl));
        }
        EXPECT_EQ(mriso::FindSupplierOfFile(c.file), c.supplier) << c.file << " / " << (c.spl ? c.spl : "none");
    }
}

TEST_F(ExchangeFiles, TextsAreStoredWithCrLf) {
    const auto file = folder_->path() / "t.txt";
    ASSERT_TRUE(mriso::WriteExchangeText(file, "a\n\nb\r\n"));
    // Each LF gains a CR, even after an existing one; reading removes just that one.
    EXPECT_EQ(meru::fs::readFile(file), "a\r\n\r\nb\r\r\n");
    EXPECT_EQ(mriso::ReadExchangeText(file), "a\n\nb\r\n");
}

// A text that cannot be written whole (the file-size limit stands in for a full disk) leaves the
// previous file as it was.
TEST_F(ExchangeFiles, AFailedWriteKeepsThePreviousText) {
    const auto file = folder_->path() / "part.vef";
    ASSERT_TRUE(mriso::WriteExchangeText(file, "previous\n"));
    EXPECT_FALSE(meru::testing::writeUnderFileSizeLimit(
        4096, [&] { return mriso::WriteExchangeText(file, std::string(20000, 'x')); }));
    EXPECT_EQ(mriso::ReadExchangeText(file), "previous\n");
    // A single entry shows that the failed write left no partial file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_->path()), {}), 1);
}

}  // namespace
