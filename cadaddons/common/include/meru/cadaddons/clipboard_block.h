// The viewer's drawing in the clipboard format "MeruTessaron", as the CAD add-ons read it.
//
// Little-endian; offsets in bytes from the block start. Header of eight 32-bit integers (format,
// version, total length, layer-name offset, linetype-name offset, first-record offset, names flag,
// 0), then records with a 16-byte head (int16 type, layer, linetype, colour; double width) and
// their payloads, ended by a record of type -1 whose offset plus 48 is the total length.
//
// Any program can put data in the clipboard: every read here is checked against the block's
// total length, and a record whose head or payload does not fit is reported as corrupted.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace meru::cadaddons {

constexpr std::string_view kClipboardFormatName = "MeruTessaron";
constexpr int32_t kFormatAutoCad = 512;
constexpr int32_t kFormatMe10 = 1024;
constexpr int32_t kVersionMask = 0xFFFF00;
constexpr int32_t kHeaderSize = 32;
constexpr int32_t kRecordHeadSize = 16;
constexpr int32_t kEndRecordSize = 48;

enum RecordKind : int16_t {
    kRecordEnd = -1,
    kRecordLine = 0,
    kRecordArc = 2,
    kRecordText = 5,
    kRecordPartStart = 10,
    kRecordPointMarker = 12,
    kRecordLayerName = 14,
    kRecordLinetypeName = 15,
};

// Separator of the fields of a part text.
constexpr char kPartTextSeparator = '\x01';

struct BlockHeader {
    int32_t format = 0;
    int32_t version = 0;
    int32_t totalLength = 0;
    int32_t layerNamesOffset = 0;
    int32_t linetypeNamesOffset = 0;
    int32_t firstRecordOffset = 0;
    int32_t namesFlag = 0;
};

// The header of clipboard data; nullopt when the data is shorter than a header.
std::optional<BlockHeader> ReadBlockHeader(std::string_view data);

// Whether the total length of a header can be the length of the data: a header at least, and no
// more than the data holds.
bool TotalLengthFits(const BlockHeader& header, std::size_t dataSize);

struct RecordHead {
    int16_t type = 0;
    int16_t layer = 0;
    int16_t linetype = 0;
    int16_t colour = 0;
    double width = 0;
};

struct LinePayload {
    double x1, y1, x2, y2;
};
struct ArcPayload {
    double cx, cy, radius, start, sweep;  // angles in degrees
};
struct TextPayload {
    double x, y, height, rotation;  // rotation in degrees
    int16_t justification;
    std::string text;
};
struct PointMarkerPayload {
    double x, y, size;
    uint16_t mode;  // kind in bits 0-2, 0x20 circle, 0x40 square
};

// One record as read. A text is cut at its NUL or at the end of its record, whichever comes first.
struct Record {
    int32_t offset = 0;
    int32_t length = 0;  // from this record to the next
    RecordHead head;
    LinePayload line{};
    ArcPayload arc{};
    TextPayload text{};
    PointMarkerPayload marker{};
    std::string partText;  // kRecordPartStart
    std::string name;      // kRecordLayerName, kRecordLinetypeName
};

// What reading the record at an offset found.
struct RecordRead {
    enum class Status { Record, End, Corrupted } status = Status::Corrupted;
    Record record;  // Status::Record
};

// A private copy of a block whose header has been checked for its length.
class ClipboardBlock {
public:
    // nullopt when the data cannot hold the header or its total length (TotalLengthFits).
    static std::optional<ClipboardBlock> Copy(std::string_view data);

    const BlockHeader& header() const { return header_; }
    const std::vector<unsigned char>& bytes() const { return bytes_; }

    // The record at offset: its end record, a record of one of the kinds above whose head and
    // payload lie inside the block, or Corrupted (outside the block, too short for its kind, an
    // unknown kind).
    RecordRead ReadRecord(int64_t offset) const;

private:
    BlockHeader header_;
    std::vector<unsigned char> bytes_;
};

// The outcome of walking the drawing records of a block.
enum class WalkEnd {
    Complete,   // the end record, right where the total length says
    Misplaced,  // the walk ran out at the total length, or the end record is elsewhere
    Corrupted,  // a record that cannot be read; the walk stopped before it
};

// Walks the drawing records from the first-record offset while the offset is below the total
// length and the type is not -1. Each line, arc, text, part-start and point-marker record goes to
// visit; any other record, one that does not fit, or a visit that returns false (the record
// refers to data that does not fit) ends the walk as Corrupted.
template <class Visit>
WalkEnd WalkDrawingRecords(const ClipboardBlock& block, Visit&& visit);

// The part text cut at its first separator: the display name.
std::string_view DisplayName(std::string_view partText);
// The fields of a part text split at the separators; fields after the first maxFields are left out.
std::vector<std::string_view> SplitPartText(std::string_view partText, std::size_t maxFields);

// ---------------------------------------------------------------------------------------------

bool IsDrawingRecordKind(int16_t type);

template <class Visit>
WalkEnd WalkDrawingRecords(const ClipboardBlock& block, Visit&& visit) {
    const int64_t total = block.header().totalLength;
    int64_t offset = block.header().firstRecordOffset;
    while (offset < total) {
        RecordRead r = block.ReadRecord(offset);
        if (r.status == RecordRead::Status::End) break;
        if (r.status == RecordRead::Status::Corrupted || !IsDrawingRecordKind(r.record.head.type))
            return WalkEnd::Corrupted;
        if (!visit(r.record)) return WalkEnd::Corrupted;
        offset += r.record.length;
    }
    return offset + kEndRecordSize == total ? WalkEnd::Complete : WalkEnd::Misplaced;
}

}  // namespace meru::cadaddons
