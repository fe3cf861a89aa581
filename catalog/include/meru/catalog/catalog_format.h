// The catalog database file "*.WDB": constants and rules shared by every reader and writer
// (viewer, part generator, catalog writer). Change nothing here without changing all of them:
// catalogs written with other constants cannot be read.
//
// File: a 25-byte header ("MeruDataBase\0", version word, index offset, entry count), an index of
// 32-byte entries, and per entry two scrambled blocks: block 1 the characteristic table, block 2
// the icon file. All integers are 32-bit little-endian.
//
// Scrambling. A block is read as 32-bit little-endian words; before each word a generator with a
// 31-bit state s steps to s = (A - s*M) mod 2^32, kept to its low 31 bits, and the word is XORed
// with the new state. Block 1 starts from kBlock1Key, block 2 from kBlock2Seed. This is
// obfuscation only: it protects nothing against a reader who has this header.
//
// Rules that this system fixes for the format (the readers check them, the writer obeys them):
//  - Pool indexes (integer pool and real pool, in value words, code words and the reference
//    list) count from 1; 0 means "no value". Text-pool and name-pool offsets are byte offsets;
//    both pools begin with a zero byte, so offset 0 is the empty text and, in a value word, "no
//    value".
//  - Counted sections whose records start at byte 8 (column list, algorithm chains, decision
//    records, rule records, data records) hold the record count in bytes 4-7; count times the
//    record size plus 8 must not exceed the section's size.
//  - Sections whose records start at byte 4 (reference list, code, value words) hold
//    (size - 4) / record size records; a remainder is a fault.
//  - The number of characteristics is the third integer of size group 1; the characteristic
//    array's byte size must equal it times 44.
//  - A characteristic's 8-byte identifier and its name-pool identifier are written equal.
//  - Delimiter-set numbers of rule records lie in 0..5.
//  - A single rule (rule form other than 2) keeps its rule text as the first reference of its
//    alternatives (a text-pool reference, kind 3); the alternatives count is 2 for it.
//    An alternative of a list is a pair of references: its display text (text pool) and its
//    value (text pool for text characteristics, real pool for numbers).
//  - Every offset, index, characteristic number and link is checked against its section when the
//    table is loaded; a violation makes the table malformed (status 3).
#pragma once
#include <cstddef>
#include <cstdint>

namespace meru::catalog::wdb {

inline constexpr char kSignature[] = "MeruDataBase";  // 12 characters, then a zero byte
inline constexpr std::size_t kSignatureLength = 12;
inline constexpr uint32_t kVersion = 0x20100;  // compared without its low 8 bits
inline constexpr std::size_t kHeaderSize = 25;
inline constexpr std::size_t kMinFileSize = 32;
inline constexpr std::size_t kIndexEntrySize = 32;

// Generator constants and initial states.
inline constexpr uint32_t kGeneratorA = 0x2F6B1D53u;
inline constexpr uint32_t kGeneratorM = 0x0019660Du;
inline constexpr uint32_t kBlock1Key = 0x4B49561Bu;
inline constexpr uint32_t kBlock2Seed = 0x1CE0F11Eu;

// A 32-bit little-endian integer of the file.
inline int32_t le32(const uint8_t* p) {
    return static_cast<int32_t>(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24);
}

inline constexpr uint32_t nextState(uint32_t s) { return (kGeneratorA - s * kGeneratorM) & 0x7FFFFFFFu; }

// XORs whole words in place with the generator's stream from the given initial state.
// The same call scrambles and descrambles. size must be a multiple of 4.
inline void scramble(uint8_t* data, std::size_t size, uint32_t initialState) {
    uint32_t s = initialState;
    for (std::size_t i = 0; i + 4 <= size; i += 4) {
        s = nextState(s);
        data[i] ^= static_cast<uint8_t>(s);
        data[i + 1] ^= static_cast<uint8_t>(s >> 8);
        data[i + 2] ^= static_cast<uint8_t>(s >> 16);
        data[i + 3] ^= static_cast<uint8_t>(s >> 24);
    }
}

// Words of a block that reads whole: length/4*4 + 4 bytes (a reader zero-fills past the file end).
inline constexpr std::size_t paddedBlockSize(std::size_t length) { return length / 4 * 4 + 4; }

// Record sizes of block 1.
inline constexpr std::size_t kRevisionSize = 44;
inline constexpr std::size_t kCharacteristicSize = 44;
inline constexpr std::size_t kPromptSize = 72;
inline constexpr std::size_t kReferenceSize = 8;
inline constexpr std::size_t kColumnSize = 8;
inline constexpr std::size_t kChainSize = 24;
inline constexpr std::size_t kDecisionSize = 12;
inline constexpr std::size_t kRuleSize = 36;
inline constexpr std::size_t kDataRecordSize = 36;
inline constexpr std::size_t kViewRecordSize = 28;
inline constexpr std::size_t kViewTextSize = 24;
inline constexpr std::size_t kViewLinkSize = 20;
inline constexpr std::size_t kFixedBlockSize = 144;
inline constexpr std::size_t kRealTextSize = 16;
inline constexpr int kSizeGroup1 = 4, kSizeGroup2 = 2, kSizeGroup3 = 6, kSizeGroup4 = 13;
inline constexpr int kDelimiterSets = 6;
inline constexpr int kBomSlots = 11;

// Header section offsets (from the start of the section, size field included).
inline constexpr std::size_t kHdrDelimiters = 4;  // + 4*d
inline constexpr std::size_t kHdrSecondTitle = 28;
inline constexpr std::size_t kHdrTitle = 64;
inline constexpr std::size_t kHdrDesignation = 68;
inline constexpr std::size_t kHdrBom = 168;  // 11 characteristic numbers
inline constexpr std::size_t kHdrPartName = 216;
inline constexpr std::size_t kHdrOutputListCount = 236;
inline constexpr std::size_t kHdrOutputLists = 244;  // + 12*k
inline constexpr std::size_t kOutputListSize = 12;

// Pool selectors in value words and code words (bits 31-30).
inline constexpr uint32_t kSelectorShift = 30;
inline constexpr uint32_t kPayloadMask = 0x3FFFFFFFu;
inline constexpr uint32_t word(uint32_t selector, uint32_t payload) {
    return (selector << kSelectorShift) | (payload & kPayloadMask);
}

// Reference-list kinds.
enum RefKind : int32_t { kRefCharacteristic = 0, kRefInteger = 1, kRefReal = 2, kRefText = 3 };

// Characteristic kinds and value types.
enum CharKind : int32_t { kKindFixed = 0, kKindColumn = 1, kKindCalculated = 2, kKindRule = 3 };
enum ValueType : int32_t { kTypeInteger = 1, kTypeReal = 2, kTypeText = 3 };

inline constexpr int32_t kRuleFormList = 2;

// Icon file (block 2), big-endian.
inline constexpr uint8_t kIconMagic[10] = {0x07, 'H', 'P', ' ', 0x07, 'V', 'D', 'A', 'P', 'S'};

}  // namespace meru::catalog::wdb
