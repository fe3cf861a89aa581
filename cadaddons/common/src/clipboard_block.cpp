/*
 * Takes a private copy of a clipboard block and reads single records from it by offset, checking
 * bounds before it loads a field. ClipboardBlock::Copy tests the header's total length against the
 * data and keeps that many bytes; the total is then the limit for later reads. ReadRecord looks
 * the kind up in kLayouts, settles the record's length and lets readPayload fill the fields of
 * that kind. Copy does not test the offsets in the header, so ReadRecord has to refuse bad ones
 * itself.
 */
#include "meru/cadaddons/clipboard_block.h"

#include <cstring>

namespace meru::cadaddons {
namespace {

template <class T>
T load(const unsigned char* p) {
    // Records need not be aligned: a 22-byte part record at 32 puts the next record at 54 and its
    // first double at 70. memcpy reads that where a pointer cast would be undefined.
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

int32_t int32At(std::string_view data, std::size_t offset) {
    return load<int32_t>(reinterpret_cast<const unsigned char*>(data.data()) + offset);
}

// Fixed record lengths, and for the kinds that carry their own length the offset of that 16-bit
// length and the least length that holds their fixed fields.
struct KindLayout {
    int16_t type;
    int32_t fixedLength;   // 0: the record says
    int32_t lengthOffset;  // payload length L at this offset, the record is L + 16 bytes
    int32_t minLength;     // fixed fields, up to the start of the text
};

// For fixed kinds minLength equals fixedLength, so one length test in ReadRecord serves both
// sorts. The end record has no entry and must be handled before the lookup.
constexpr KindLayout kLayouts[] = {
    {kRecordLine, 48, 0, 48},         {kRecordArc, 56, 0, 56},         {kRecordText, 0, 48, 52},
    {kRecordPartStart, 0, 16, 18},    {kRecordPointMarker, 52, 0, 52}, {kRecordLayerName, 0, 16, 20},
    {kRecordLinetypeName, 0, 16, 18},
};

const KindLayout* layoutOf(int16_t type) {
    for (const KindLayout& k : kLayouts)
        if (k.type == type) return &k;
    return nullptr;
}

// The text at begin, ending at its NUL or at end.
std::string boundedText(const unsigned char* begin, const unsigned char* end) {
    // With begin equal to end the search covers no bytes and the text is empty. ReadRecord's
    // minLength test guarantees that begin is not past end.
    const void* nul = std::memchr(begin, 0, static_cast<std::size_t>(end - begin));
    const unsigned char* stop = nul ? static_cast<const unsigned char*>(nul) : end;
    return std::string(reinterpret_cast<const char*>(begin), static_cast<std::size_t>(stop - begin));
}

// Checks nothing itself: rec.head and rec.length must be set, and the whole record must lie inside
// the block.
void readPayload(const unsigned char* r, Record& rec) {
    const unsigned char* end = r + rec.length;
    switch (rec.head.type) {
    case kRecordLine:
        rec.line = {load<double>(r + 16), load<double>(r + 24), load<double>(r + 32), load<double>(r + 40)};
        break;
    case kRecordArc:
        rec.arc = {load<double>(r + 16), load<double>(r + 24), load<double>(r + 32), load<double>(r + 40),
                   load<double>(r + 48)};
        break;
    case kRecordText:
        rec.text = {load<double>(r + 16), load<double>(r + 24),  load<double>(r + 32),
                    load<double>(r + 40), load<int16_t>(r + 50), boundedText(r + 52, end)};
        break;
    case kRecordPartStart: rec.partText = boundedText(r + 18, end); break;
    case kRecordPointMarker:
        rec.marker = {load<double>(r + 16), load<double>(r + 24), load<double>(r + 40), load<uint16_t>(r + 48)};
        break;
    case kRecordLayerName: rec.name = boundedText(r + 20, end); break;
    case kRecordLinetypeName: rec.name = boundedText(r + 18, end); break;
    default: break;
    }
}

}  // namespace

std::optional<BlockHeader> ReadBlockHeader(std::string_view data) {
    if (data.size() < static_cast<std::size_t>(kHeaderSize)) return std::nullopt;
    BlockHeader h;
    h.format = int32At(data, 0);
    h.version = int32At(data, 4);
    h.totalLength = int32At(data, 8);
    h.layerNamesOffset = int32At(data, 12);
    h.linetypeNamesOffset = int32At(data, 16);
    h.firstRecordOffset = int32At(data, 20);
    h.namesFlag = int32At(data, 24);
    return h;
}

bool TotalLengthFits(const BlockHeader& header, std::size_t dataSize) {
    // The signed test comes first, so a negative total is refused before the cast to size_t.
    return header.totalLength >= kHeaderSize && static_cast<std::size_t>(header.totalLength) <= dataSize;
}

std::optional<ClipboardBlock> ClipboardBlock::Copy(std::string_view data) {
    auto header = ReadBlockHeader(data);
    if (!header || !TotalLengthFits(*header, data.size())) return std::nullopt;
    ClipboardBlock block;
    block.header_ = *header;
    block.bytes_.assign(data.begin(), data.begin() + header->totalLength);
    return block;
}

RecordRead ClipboardBlock::ReadRecord(int64_t offset) const {
    RecordRead out;
    const int64_t total = header_.totalLength;
    // Two bytes suffice here because an end record is recognised by its type alone. The 64-bit
    // offset keeps the sums below from overflowing.
    if (offset < kHeaderSize || offset + 2 > total) return out;
    const unsigned char* r = bytes_.data() + offset;
    const int16_t type = load<int16_t>(r);
    if (type == kRecordEnd) {
        out.status = RecordRead::Status::End;
        return out;
    }
    const KindLayout* layout = layoutOf(type);
    if (!layout) return out;
    int64_t length = layout->fixedLength;
    if (length == 0) {
        if (offset + layout->lengthOffset + 2 > total) return out;
        // Read as unsigned, so a length above 32767 does not turn negative. A text record with L =
        // 44 is 60 bytes long.
        length = int64_t{load<uint16_t>(r + layout->lengthOffset)} + kRecordHeadSize;
    }
    // A part record with L = 1 would be 17 bytes, less than the 18 before its text, and is
    // refused.
    if (length < layout->minLength || offset + length > total) return out;

    Record& rec = out.record;
    rec.offset = static_cast<int32_t>(offset);
    rec.length = static_cast<int32_t>(length);
    rec.head = {type, load<int16_t>(r + 2), load<int16_t>(r + 4), load<int16_t>(r + 6), load<double>(r + 8)};
    readPayload(r, rec);
    out.status = RecordRead::Status::Record;
    return out;
}

bool IsDrawingRecordKind(int16_t type) {
    return type == kRecordLine || type == kRecordArc || type == kRecordText || type == kRecordPartStart ||
           type == kRecordPointMarker;
}

std::string_view DisplayName(std::string_view partText) {
    // Without a separator find gives npos, and substr then returns the whole text.
    return partText.substr(0, partText.find(kPartTextSeparator));
}

std::vector<std::string_view> SplitPartText(std::string_view partText, std::size_t maxFields) {
    std::vector<std::string_view> fields;
    while (fields.size() < maxFields) {
        std::size_t sep = partText.find(kPartTextSeparator);
        // Empty fields are kept, and an empty text gives one empty field. Once maxFields is
        // reached, the rest of the text is dropped.
        fields.push_back(partText.substr(0, sep));
        if (sep == std::string_view::npos) break;
        partText.remove_prefix(sep + 1);
    }
    return fields;
}

}  // namespace meru::cadaddons
