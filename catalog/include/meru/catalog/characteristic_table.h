// The characteristic table of a standard: block 1 of its catalog-database entry, descrambled and
// parsed. Everything that the engine follows (offsets, pool indexes, characteristic numbers, code
// starts, links) is checked here against its section, so that a loaded table can be walked
// without further range checks; loops in chains and decision trees are bounded by the walkers.
// The format rules are listed in catalog_format.h.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace meru::catalog {

struct Characteristic {
    std::string identifier;  // bytes 0-7, up to 8 characters
    int32_t prompt = -1;     // prompt record, -1 none
    int32_t kind = 0;        // CharKind
    int32_t type = 1;        // ValueType
    int32_t link = -1;       // kind 2: first chain record; kind 3: rule record
    int32_t reportedOffset = 0;
    std::string reported;  // first 7 characters of the name-pool identifier
    int32_t width = 0;
    int32_t decimals = 0;
};

struct Reference {
    int32_t kind = 0;  // RefKind
    int32_t value = 0;
};

struct ChainRecord {
    int32_t next = -1;
    int32_t firstDecision = 0;
};

struct DecisionRecord {
    int32_t condition = -1;    // code start or -1
    int32_t action = 0;        // code start, or -n: continue with decision record n
    int32_t falseBranch = -1;  // decision record or -1
};

struct RuleRecord {
    int32_t form = 0;           // 2: list of alternatives; otherwise a single rule text
    int32_t decimalsChar = -1;  // characteristic whose decimals format list values
    int32_t delimiterSet = 0;   // 0..5
    int32_t depCount = 0;
    int32_t depFirst = 0;
    int32_t altTwice = 0;  // twice the number of alternatives
    int32_t altFirst = 0;
    int32_t alternatives() const { return altTwice / 2; }
};

struct DataRecord {
    int32_t key = 0;
    int32_t valueCount = 0;
    int32_t valueFirst = 0;
};

struct ViewRecord {
    int32_t group = 0;
    int32_t inUse = 0;
    char degree = 0;
    uint8_t view = 0, variation = 0, state = 0;
};

struct ViewText {
    int32_t kind = 0;  // 2 variation name, 3 installation-state name, 5 view with a link
    int32_t group = 0;
    int32_t nameOffset = 0;
    uint8_t number = 0;
};

struct ViewLink {
    int32_t group = 0;
    uint8_t view = 0, linked = 0;
    std::array<int32_t, 3> angles{};
};

struct OutputList {
    int32_t nameOffset = 0;
    int32_t count = 0;
    int32_t first = 0;
};

struct DelimiterSet {
    char marker = '$';
    char terminator = '.';
};

struct CharacteristicTable {
    std::string standardName;  // up to 31 characters
    std::string revision;

    // Header section, its raw bytes (size field included) and the fields that are used.
    std::vector<uint8_t> header;
    std::array<DelimiterSet, 6> delimiters{};
    int32_t secondTitleOffset = 0, titleOffset = 0;
    int32_t designationChar = 0, partNameChar = 0;
    std::vector<int32_t> bomChars;  // up to 11, stops before the first -1
    std::vector<OutputList> outputLists;

    // Sections that are not interpreted, kept as they stand (counted ones with size fields).
    std::vector<uint8_t> sectionB, sectionD, sectionF, sectionG, sectionH, section17, sectionM, section30;
    std::array<std::vector<uint8_t>, 3> optionalArrays;
    std::vector<uint8_t> fixedBlock;
    std::vector<uint8_t> promptRaw;  // the prompt array as stored
    std::array<int32_t, 4> sizeGroup1{};
    std::array<int32_t, 2> sizeGroup2{};
    std::array<int32_t, 6> sizeGroup3{};
    std::array<int32_t, 13> sizeGroup4{};

    std::vector<Reference> references;
    std::vector<Characteristic> characteristics;
    std::vector<int32_t> promptOffsets;  // name-pool offset per prompt record
    std::vector<int32_t> columns;        // characteristic number per column
    std::vector<ChainRecord> chains;
    std::vector<DecisionRecord> decisions;
    std::vector<uint32_t> code;
    std::vector<RuleRecord> rules;
    std::vector<DataRecord> dataRecords;
    std::vector<uint32_t> valueWords;
    std::vector<ViewRecord> viewRecords;
    std::vector<ViewText> viewTexts;
    std::vector<ViewLink> viewLinks;
    std::vector<int32_t> integerPool;
    std::vector<double> realPool;
    std::string textPool;
    std::string namePool;

    // Zero-terminated texts of the pools (bounded by the pool's end); "" for a bad offset.
    std::string_view text(int64_t offset) const;
    std::string_view name(int64_t offset) const;
    std::string_view promptText(int32_t characteristic) const;
    int characteristicCount() const { return static_cast<int>(characteristics.size()); }
};

enum class TableStatus { Ok = 0, Malformed = 3 };

// Parses a descrambled block 1. Returns nullptr for a malformed block (any item past the end, a
// size that disagrees, an offset, index, number or link outside its section).
std::unique_ptr<CharacteristicTable> ParseCharacteristicTable(std::span<const uint8_t> block,
                                                              std::string_view standardName = {});

}  // namespace meru::catalog
