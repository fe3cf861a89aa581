// The check values of the exchange text's block table: a checksum of each block file and the MD5
// digest of the block's supplier name followed by that checksum.
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "MRISOExport.h"

// MD5 (RFC 1321) of first followed by second, as 32 lower-case hexadecimal digits and a NUL in a
// new[] text that the caller frees.
MRISO_API char* MD5HexDigest(const char* first, const char* second);

namespace mriso {

// The file checksum of the block table, as image-help tools compute it for a file that is no
// program image: the end-around-carry sum of the file's little-endian 16-bit words, then a last odd
// byte and the file's length added.
MRISO_API uint32_t BlockChecksum(const std::string& bytes);
MRISO_API std::optional<uint32_t> BlockFileChecksum(const std::filesystem::path& file);

// One entry line of the block table: name, checksum and the digest of name + checksum, where a
// checksum of 0 adds nothing to the digested text.
MRISO_API std::string BlockTableEntry(const std::string& name, const std::string& digestName, uint32_t checksum);

}  // namespace mriso
