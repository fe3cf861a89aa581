// MD5 digests and block checksums against independent implementations in Python.
#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "BlockDigest.h"
#include "meru/fs.h"
#include "meru/testing/support.h"

namespace {

// The loop variable is unsigned so that bytes from 0x80 up shift down to an index between 0 and
// 15; as a signed char they could give a negative index. The byte 0xc3 becomes "c3".
std::string hex(const std::string& bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        out += kHex[c >> 4];
        out += kHex[c & 0xf];
    }
    return out;
}

// Runs the code through -c, so the script finds the given arguments from sys.argv[1] on. A
// non-zero exit is recorded with the script's error text but does not stop the test; the output so
// far is still returned and compared.
std::string python(const std::string& code, const std::vector<std::string>& args) {
    std::vector<std::string> argv = {"-c", code};
    argv.insert(argv.end(), args.begin(), args.end());
    auto r = meru::testing::runPython(argv);
    EXPECT_TRUE(r.status.exitedWith(0)) << r.err;
    return r.out;
}

TEST(BlockDigest, Md5EqualsHashlib) {
    // The reference hashes both texts joined without a separator, so "ACME" and "4711" must give
    // the MD5 of "ACME4711". The 200-character text spans several of MD5's 64-byte blocks.
    const std::vector<std::pair<std::string, std::string>> cases = {{"", ""},
                                                                    {"NULL", ""},
                                                                    {"ACME", "4711"},
                                                                    {"", "65535"},
                                                                    {"Meru Parts GmbH", "123456789"},
                                                                    {std::string(200, 'x'), "1"},
                                                                    {"\xc3\xa4\xc3\xb6\xc3\xbc", "42"}};
    std::string args, expected;
    std::vector<std::string> hexArgs;
    for (const auto& [a, b] : cases) {
        // Each case adds two arguments in the order a, b, and the script steps through them in
        // pairs. Hex keeps the non-ASCII bytes intact on the command line.
        hexArgs.push_back(hex(a));
        hexArgs.push_back(hex(b));
        // The digest is a new[] array owned by the caller, hence the array form of unique_ptr.
        std::unique_ptr<char[]> d(MD5HexDigest(a.c_str(), b.c_str()));
        expected += std::string(d.get()) + "\n";
    }
    const char* code =
        "import sys, hashlib\n"
        "a = sys.argv[1:]\n"
        "for i in range(0, len(a), 2):\n"
        "    print(hashlib.md5(bytes.fromhex(a[i]) + bytes.fromhex(a[i + 1])).hexdigest())\n";
    EXPECT_EQ(python(code, hexArgs), expected);
}

TEST(BlockDigest, ChecksumEqualsAnIndependentImplementation) {
    std::mt19937 random(7);
    // Even and odd lengths take different paths. "ABC" gives 65 + 256 * 66 = 16961, plus the odd
    // byte 67 and the length 3: 17031. The 4097 bytes of 0xff exercise the carry: 2048 words of
    // 0xffff fold to 0xffff, then 255 and 4097 bring the result to 69887, which is not folded
    // again.
    std::vector<std::string> samples = {"",
                                        "A",
                                        "AB",
                                        "ABC",
                                        std::string(1, '\xff'),
                                        std::string(3, '\xff'),
                                        std::string(4097, '\xff'),
                                        "1 0 0 0\r\n0 1 0 0\r\n0 0 1 0\r\n0 0 0 1\r\n\r\n99999\r\n"};
    for (size_t n : {1u, 2u, 31u, 1000u, 65537u}) {
        std::string s(n, '\0');
        for (char& c : s) c = static_cast<char>(random() & 0xff);
        samples.push_back(s);
    }
    auto folder = meru::fs::RunFolder::create("sum");
    ASSERT_TRUE(folder);
    std::string lines, expected;
    for (const auto& s : samples) {
        lines += hex(s) + "/\n";  // keeps empty samples as lines
        expected += std::to_string(mriso::BlockChecksum(s)) + "\n";
    }
    // Passed as an argument, the sample of 65537 bytes would be 131074 hex digits, above Linux's
    // limit for a single argument.
    ASSERT_TRUE(meru::fs::writeFileAtomic(*folder / "samples.txt", lines));
    // Word sum with the carry added back, then the odd byte and the length.
    const char* code =
        "import sys\n"
        "for line in open(sys.argv[1]):\n"
        "    data = bytes.fromhex(line.strip()[:-1])\n"
        "    total = 0\n"
        "    for i in range(0, len(data) - 1, 2):\n"
        "        total += data[i] + 256 * data[i + 1]\n"
        "    while total >> 16:\n"
        "        total = (total & 0xffff) + (total >> 16)\n"
        "    if len(data) % 2:\n"
        "        total += data[-1]\n"
        "    print(total + len(data))\n";
    EXPECT_EQ(python(code, {(*folder / "samples.txt").string()}), expected);
}

// The first argument is printed and the second is hashed. A checksum of 0 still appears in the
// line as "0", but the digest is then taken over the name alone, not over "ACME0".
TEST(BlockDigest, EntryLineOmitsAZeroChecksumFromTheDigest) {
    std::unique_ptr<char[]> nameOnly(MD5HexDigest("ACME", ""));
    EXPECT_EQ(mriso::BlockTableEntry("ACME", "ACME", 0), std::string("ACME 0 ") + nameOnly.get());
    std::unique_ptr<char[]> withSum(MD5HexDigest("", "17"));
    EXPECT_EQ(mriso::BlockTableEntry("NULL", "", 17), std::string("NULL 17 ") + withSum.get());
}

}  // namespace
