// Catalog writer: builds catalog databases ("*.WDB") from a readable description, for tests, the
// demo and fuzz corpora. Catalogs normally come from outside the system; this writer follows the
// format rules of meru/catalog/catalog_format.h exactly and pads every block as readers expect.
#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace meru::catalogwriter {

struct WriterError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A value of a data record: absent (the record gives no value), integer, real or text.
struct Empty {};
using Value = std::variant<Empty, int32_t, double, std::string>;

// One decision record of an algorithm: "if condition then action" (formula texts). An empty
// condition is always true. gotoDecision >= 0 replaces the action by "continue with decision
// record gotoDecision" and elseDecision names the record for a false condition (-1 ends the
// tree); both count within the algorithm.
struct Decision {
    std::string condition;
    std::string action;
    int gotoDecision = -1;
    int elseDecision = -1;
};
using Algorithm = std::vector<Decision>;  // decision records, the first one is the root

struct Alternative {
    std::string display;  // display text (may hold references such as $D.)
    Value value;          // text for text characteristics, number otherwise
};

struct Rule {
    bool list = false;
    std::string text;                       // single rule text, e.g. "[1:100/R10]"
    std::vector<Alternative> alternatives;  // list
    std::vector<std::string> dependencies;  // characteristic identifiers
    int delimiterSet = 0;
    std::string decimalsFrom;  // identifier of the characteristic whose decimals format list values
};

struct Characteristic {
    std::string id;  // up to 8 characters; the reported identifier is its first 7
    std::string prompt;
    int kind = 0;  // 0 fixed, 1 column, 2 calculated, 3 rule or list
    int type = 1;  // 1 integer, 2 real, 3 text
    int width = 0;
    int decimals = 0;
    std::vector<Algorithm> algorithms;  // kind 2: the chain
    Rule rule;                          // kind 3
};

struct OutputElement {
    enum class Kind { Characteristic, Integer, Real, Text } kind = Kind::Characteristic;
    std::string id;  // Characteristic
    int32_t integer = 0;
    double real = 0;
    std::string text;

    static OutputElement of(std::string id) { return {Kind::Characteristic, std::move(id), 0, 0, {}}; }
    static OutputElement ofInt(int32_t v) { return {Kind::Integer, {}, v, 0, {}}; }
    static OutputElement ofReal(double v) { return {Kind::Real, {}, 0, v, {}}; }
    static OutputElement ofText(std::string t) { return {Kind::Text, {}, 0, 0, std::move(t)}; }
};

struct OutputList {
    std::string name;
    std::vector<OutputElement> elements;
};

struct DataRecord {
    int32_t key = 0;
    std::vector<Value> values;  // in column order; may be shorter than the columns
};

struct ViewRecord {
    int32_t group = 0;  // output list number
    bool inUse = true;
    char degree = 'M';
    uint8_t view = 2, variation = 0, state = 0;
};

struct ViewText {
    int32_t kind = 2;  // 2 variation name, 3 installation-state name, 5 view with a link
    int32_t group = 0;
    std::string name;
    uint8_t number = 0;
};

struct ViewLink {
    int32_t group = 0;
    uint8_t view = 0, linked = 0;
    std::array<int32_t, 3> angles{};
};

struct Standard {
    std::string key;     // standard name, up to 8 characters
    std::string folder;  // catalog folder name, up to 8 characters
    std::string title, secondTitle;
    std::string revision = "MERU CATALOG 1";
    std::array<std::array<char, 2>, 6> delimiters{
        {{'$', '.'}, {'$', '.'}, {'$', '.'}, {'$', '.'}, {'$', '.'}, {'$', '.'}}};
    std::vector<Characteristic> characteristics;
    std::vector<std::string> columns;  // identifiers of the data-record columns
    std::vector<DataRecord> records;
    std::string designation;       // identifier of the designation characteristic
    std::string partName;          // identifier of the part-name characteristic
    std::vector<std::string> bom;  // up to 11 identifiers
    std::vector<OutputList> outputLists;
    std::vector<ViewRecord> viewRecords;
    std::vector<ViewText> viewTexts;
    std::vector<ViewLink> viewLinks;
    std::vector<uint8_t> iconBlock;  // block 2 (an icon file), empty for none
};

// Refuses, with a WriterError naming the field, a text longer than the fixed field of `size`
// bytes it goes into: the format would cut it.
void checkFits(std::string_view value, size_t size, const std::string& field);

// The most decimals the viewer shows.
inline constexpr int kMaxDecimals = 30;

// Refuses, with a WriterError naming the entry, a description that the viewer would reject as a
// whole or in part: no standards, a standard key given twice in one folder, a characteristic
// identifier or a record key given twice in a standard, a record whose values do not fill its
// columns, a decision that continues outside its algorithm. Ranges of single fields are
// checked where the description is read.
void checkDescription(const std::vector<Standard>& standards);

// Block 1 of a standard, not scrambled. Throws WriterError for what the format cannot hold.
std::vector<uint8_t> buildCharacteristicBlock(const Standard& s);

// A database file assembled from raw entries (for faulty copies in tests).
struct RawEntry {
    std::string folder, key;
    std::vector<uint8_t> block1;  // plain; scrambled when written
    std::vector<uint8_t> block2;  // plain; scrambled when written; empty for none
};
struct EntryLayout {
    int32_t block1Offset = 0, block1Length = 0, block2Offset = 0, block2Length = 0;
};
struct Database {
    std::vector<uint8_t> bytes;
    std::vector<EntryLayout> layout;
    int32_t indexOffset = 0;
};
Database buildDatabase(const std::vector<RawEntry>& entries, uint32_t version = 0x20100);
Database buildDatabase(const std::vector<Standard>& standards, uint32_t version = 0x20100);
void writeFile(const std::filesystem::path& file, const std::vector<uint8_t>& bytes);

// Icon files (block 2).
struct IconRecord {
    std::string type;  // "VIEW", "CL", "SML", "FM", "PART", or any other
    std::string name;  // attribute 0 (stored as given: give code-page-437 bytes)
    std::string data;  // attribute 1
    std::vector<std::pair<std::string, std::string>> attributes;
};
std::vector<uint8_t> buildIconFile(const std::vector<IconRecord>& records);
// One record's bytes with explicit counts (for faulty files).
std::vector<uint8_t> buildIconRecordRaw(int32_t bodyLength, int32_t attributeCount, const std::string& type,
                                        const std::vector<uint8_t>& body);
std::vector<uint8_t> iconAttribute(const std::string& name, const std::string& value);

}  // namespace meru::catalogwriter
