/*
 * Checks the block reader and the part-text functions against blocks made by BlockBuilder. Good
 * blocks are read back field by field; damaged ones are made by changing a few bytes of a good
 * block, and the tests compare how the walk ends and how many records it delivered first. The walk
 * helper does the copying and collecting for them.
 */
#include <gtest/gtest.h>

#include "block_builder.h"
#include "meru/cadaddons/clipboard_block.h"

namespace {

using namespace meru::cadaddons;
using namespace std::string_literals;
using meru::cadaddons::testing::BlockBuilder;
using meru::cadaddons::testing::Head;
using meru::cadaddons::testing::poke16;
using meru::cadaddons::testing::poke32;

// If the copy is refused, the expectation fails, the list is empty and *end keeps the caller's
// value. Returning true from the callback asks for the next record.
std::vector<Record> walk(const std::string& bytes, WalkEnd* end) {
    auto block = ClipboardBlock::Copy(bytes);
    EXPECT_TRUE(block);
    std::vector<Record> records;
    if (block)
        *end = WalkDrawingRecords(*block, [&](const Record& r) {
            records.push_back(r);
            return true;
        });
    return records;
}

TEST(ClipboardBlock, EveryDrawingKindIsReadWithItsHeadAndPayload) {
    BlockBuilder b;
    b.layer("WIDE").linetype("DASHED");
    b.part(
         "M6\x01"
         "Screw\x01"
         "ISO 4762"s)
        .line(1, 2, 3, 4, {1, 2, 7, 0.5})
        .arc(5, 6, 7, 30, 360)
        .text(8, 9, 2.5, 90, 5, "abcde", {0, 0, -3, -1})
        .point(10, 11, 0.5, 0x23);
    std::string bytes = b.build();
    WalkEnd end{};
    auto r = walk(bytes, &end);
    EXPECT_EQ(end, WalkEnd::Complete);
    // Five, not eight: the layer record and the two linetype records lie before the first drawing
    // record and are not walked.
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(r[0].head.type, kRecordPartStart);
    EXPECT_EQ(r[0].partText,
              "M6\x01"
              "Screw\x01"
              "ISO 4762"s);
    EXPECT_EQ(r[1].head.layer, 1);
    EXPECT_EQ(r[1].head.linetype, 2);
    EXPECT_EQ(r[1].head.colour, 7);
    EXPECT_EQ(r[1].head.width, 0.5);
    EXPECT_EQ(r[1].line.x2, 3);
    EXPECT_EQ(r[1].line.y2, 4);
    EXPECT_EQ(r[1].length, 48);
    EXPECT_EQ(r[2].arc.sweep, 360.0);
    EXPECT_EQ(r[2].length, 56);
    EXPECT_EQ(r[3].text.text, "abcde");
    EXPECT_EQ(r[3].text.justification, 5);
    EXPECT_EQ(r[3].text.rotation, 90);
    EXPECT_EQ(r[3].head.colour, -3);
    // Head, fixed fields and text room: "abcde" with its NUL needs 6 bytes and gets 8.
    EXPECT_EQ(r[3].length, 16 + 36 + 8);
    EXPECT_EQ(r[4].marker.size, 0.5);
    EXPECT_EQ(r[4].marker.mode, 0x23);
    EXPECT_EQ(r[4].length, 52);

    auto block = ClipboardBlock::Copy(bytes);
    auto layer = block->ReadRecord(block->header().layerNamesOffset);
    ASSERT_EQ(layer.status, RecordRead::Status::Record);
    EXPECT_EQ(layer.record.name, "WIDE");
    auto empty = block->ReadRecord(block->header().linetypeNamesOffset);
    ASSERT_EQ(empty.status, RecordRead::Status::Record);
    EXPECT_EQ(empty.record.name, "");
    // Name records follow one another without gaps, so the length of the empty linetype leads to
    // the next one.
    auto dashed = block->ReadRecord(block->header().linetypeNamesOffset + empty.record.length);
    EXPECT_EQ(dashed.record.name, "DASHED");
}

// The copy holds the total length, not what follows it in the clipboard data.
TEST(ClipboardBlock, CopyTakesTheTotalLengthAndRefusesHeadersThatDoNotFit) {
    std::string bytes = BlockBuilder(1024, 0x71000).line(0, 0, 1, 1).build();
    auto block = ClipboardBlock::Copy(bytes + "trailing");
    ASSERT_TRUE(block);
    EXPECT_EQ(block->bytes().size(), bytes.size());

    struct Case {
        const char* what;
        std::string data;
    };
    std::string longer = bytes, shorter = bytes, negative = bytes;
    // The block is 128 bytes long: 32 of header, 48 of line and 48 of end record. A total of 129
    // is one byte more than the data holds, and 31 is one less than the header.
    poke32(longer, 8, static_cast<int32_t>(bytes.size() + 1));
    poke32(shorter, 8, 31);
    poke32(negative, 8, -100);
    const Case cases[] = {{"empty", ""},
                          {"header cut", bytes.substr(0, 31)},
                          {"total beyond data", longer},
                          {"total below header", shorter},
                          {"negative total", negative}};
    for (const Case& c : cases) EXPECT_FALSE(ClipboardBlock::Copy(c.data)) << c.what;
}

TEST(ClipboardBlock, CorruptedBlocksStopTheWalkWithoutReadingOutside) {
    BlockBuilder good(1024, 0x71000);
    good.part("P").line(0, 0, 1, 1);
    // The undamaged block has the part at 32, the line at 54 and the end record at 102, and is 150
    // bytes long. The offsets in the cases below follow from this.
    const std::size_t lineAt = good.nextRecordOffset() - 48;
    const std::string base = good.build();
    const std::size_t endAt = base.size() - 48;

    struct Case {
        const char* what;
        std::string bytes;
        WalkEnd end;
        std::size_t recordsBefore;
    };
    std::vector<Case> cases;
    auto spoil = [&](const char* what, WalkEnd end, std::size_t before, auto&& change) {
        // Each case changes its own copy of base, so damage does not add up.
        std::string b = base;
        change(b);
        cases.push_back({what, b, end, before});
    };
    spoil("unknown kind", WalkEnd::Corrupted, 1, [&](std::string& b) { poke16(b, lineAt, 7); });
    // As a layer name the record finds its length in the first bytes of x1, which is 0. That makes
    // 16 bytes, below the 20 that a layer name needs.
    spoil("name record among the drawing", WalkEnd::Corrupted, 1, [&](std::string& b) { poke16(b, lineAt, 14); });
    // ReadRecord reports End at 54, with 96 bytes of the block still to come.
    spoil("end record early", WalkEnd::Misplaced, 1, [&](std::string& b) { poke16(b, lineAt, -1); });
    // Type 0 makes the end record a line that exactly fills the block, so a third record is
    // delivered and no end record follows.
    spoil("end record missing", WalkEnd::Misplaced, 3, [&](std::string& b) { poke16(b, endAt, 0); });
    // 0x7FF0 is 32752, which makes a record of 32768 bytes in a block of 150.
    spoil("part length beyond the block", WalkEnd::Corrupted, 0, [&](std::string& b) { poke16(b, 32 + 16, 0x7FF0); });
    spoil("part length below its fields", WalkEnd::Corrupted, 0, [&](std::string& b) { poke16(b, 32 + 16, 1); });
    spoil("first record beyond the block", WalkEnd::Misplaced, 0,
          [&](std::string& b) { poke32(b, 20, static_cast<int32_t>(b.size() + 1000)); });
    spoil("first record inside the header", WalkEnd::Corrupted, 0, [&](std::string& b) { poke32(b, 20, 4); });
    spoil("first record negative", WalkEnd::Corrupted, 0, [&](std::string& b) { poke32(b, 20, -64); });
    spoil("total length cuts the line", WalkEnd::Corrupted, 1, [&](std::string& b) {
        // The block now ends at 94, but the line needs bytes up to 102. The total is changed too,
        // as Copy would otherwise refuse the block.
        b.resize(lineAt + 40);
        poke32(b, 8, static_cast<int32_t>(b.size()));
    });
    spoil("total length leaves one byte of a type", WalkEnd::Corrupted, 2, [&](std::string& b) {
        // One byte remains after the line, and a type needs two.
        b.resize(endAt + 1);
        poke32(b, 8, static_cast<int32_t>(b.size()));
    });
    {
        BlockBuilder t(1024, 0x71000);
        t.text(0, 0, 1, 0, 0, "abc");
        std::string b = t.build();
        poke16(b, 32 + 48, 0x7FF0);
        cases.push_back({"text length beyond the block", b, WalkEnd::Corrupted, 0});
        // Built afresh to undo the change above. A length of 20 makes 36 bytes, less than the 52
        // before the text.
        b = t.build();
        poke16(b, 32 + 48, 20);
        cases.push_back({"text length below its fields", b, WalkEnd::Corrupted, 0});
    }
    for (const Case& c : cases) {
        WalkEnd end{};
        auto records = walk(c.bytes, &end);
        EXPECT_EQ(end, c.end) << c.what;
        EXPECT_EQ(records.size(), c.recordsBefore) << c.what;
    }
}

// A text without its NUL ends with its record: the next record's bytes are not part of it.
TEST(ClipboardBlock, TextsEndWithTheirRecord) {
    BlockBuilder b(1024, 0x71000);
    b.part("ABC").line(0, 0, 1, 1);
    std::string bytes = b.build();
    // Fills the 8 bytes of text room, from 50 to 57, NULs included. The line at 58 stays intact.
    for (std::size_t i = 32 + 18; i < 32 + 16 + 2 + BlockBuilder::padded("ABC"); ++i) bytes[i] = 'Z';
    WalkEnd end{};
    auto records = walk(bytes, &end);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].partText, std::string(BlockBuilder::padded("ABC"), 'Z'));
    EXPECT_EQ(end, WalkEnd::Complete);
}

TEST(PartText, DisplayNameAndFields) {
    // The literal is split before "dim" because a hex escape takes in following hex digits: \x01d
    // would be the single character 0x1D.
    const std::string text =
        "A/B\x01name\x01\x01"
        "dim"s;
    EXPECT_EQ(DisplayName(text), "A/B");
    EXPECT_EQ(DisplayName("plain"), "plain");
    auto f = SplitPartText(text, 13);
    ASSERT_EQ(f.size(), 4u);
    EXPECT_EQ(f[1], "name");
    EXPECT_EQ(f[2], "");
    EXPECT_EQ(f[3], "dim");
    // Builds 15 fields, "d" and f1 to f14. With a limit of 13 the last one kept is f12, and f13
    // and f14 are dropped.
    std::string many = "d";
    for (int i = 1; i <= 14; ++i)
        many +=
            "\x01"
            "f" +
            std::to_string(i);
    auto g = SplitPartText(many, 13);
    ASSERT_EQ(g.size(), 13u);
    EXPECT_EQ(g[12], "f12");
    EXPECT_EQ(SplitPartText("", 13).size(), 1u);
}

}  // namespace
