/*
 * Computes block checksums from bytes or from a file, and builds table entries of name, checksum
 * and MD5 digest, parted by blanks.
 */
#include "BlockDigest.h"

#include <md5.h>

#include <cstring>
#include <memory>

#include "meru/fs.h"

// The digest runs over both texts joined with nothing between them, and a null text is skipped.
// The caller owns the result and must free it with delete[].
char* MD5HexDigest(const char* first, const char* second) {
    MD5_CTX ctx;
    MD5Init(&ctx);
    for (const char* text : {first, second})
        if (text) MD5Update(&ctx, reinterpret_cast<const uint8_t*>(text), std::strlen(text));
    uint8_t digest[MD5_DIGEST_LENGTH];
    MD5Final(digest, &ctx);
    static constexpr char kHex[] = "0123456789abcdef";
    char* out = new char[2 * MD5_DIGEST_LENGTH + 1];
    for (int i = 0; i < MD5_DIGEST_LENGTH; ++i) {
        out[2 * i] = kHex[digest[i] >> 4];
        out[2 * i + 1] = kHex[digest[i] & 0xf];
    }
    out[2 * MD5_DIGEST_LENGTH] = '\0';
    return out;
}

namespace mriso {

// Adds the bytes as little-endian 16-bit words, then an odd last byte and the length. "abc" gives
// 0x6261 + 0x63 + 3 = 25287.
uint32_t BlockChecksum(const std::string& bytes) {
    const size_t n = bytes.size();
    uint32_t sum = 0;
    for (size_t i = 0; i + 1 < n; i += 2) {
        sum += static_cast<uint8_t>(bytes[i]) | static_cast<uint32_t>(static_cast<uint8_t>(bytes[i + 1])) << 8;
        // Folding the carry back in at each step keeps the sum within 16 bits, however long the
        // input is.
        sum = (sum & 0xffff) + (sum >> 16);
    }
    sum = ((sum >> 16) + sum) & 0xffff;
    if (n % 2 != 0) sum += static_cast<uint8_t>(bytes[n - 1]);
    return sum + static_cast<uint32_t>(n);
}

std::optional<uint32_t> BlockFileChecksum(const std::filesystem::path& file) {
    auto bytes = meru::fs::readFile(file);
    if (!bytes) return std::nullopt;
    return BlockChecksum(*bytes);
}

std::string BlockTableEntry(const std::string& name, const std::string& digestName, uint32_t checksum) {
    // A zero checksum adds nothing to the digested text, though the entry still shows it as 0.
    const std::string number = checksum == 0 ? std::string() : std::to_string(checksum);
    std::unique_ptr<char[]> digest(MD5HexDigest(digestName.c_str(), number.c_str()));
    return name + " " + std::to_string(checksum) + " " + digest.get();
}

}  // namespace mriso
