// Reading the records of an exchange text into the reader's objects.
#include <cmath>
#include <cstdio>
#include <istream>
#include <locale>
#include <streambuf>
#include <strings.h>

#include "ColourTable.h"
#include "VEFModel.h"
#include "VEFTextCursor.h"

using mriso::vef::TextCursor;

namespace {

constexpr int kMaxCSGDepth = 200;  // deeper nesting is no model anyone writes
// It is read like an ordinary record code, so a value missing before it makes the marker itself
// pass for that value; failWithoutEndMarker looks for that case.
constexpr int kPartEndMarker = 99999;

// An input stream over the cursor's text from its position on, for the BOM records' own readers;
// the cursor moves to where the stream stopped.
class CursorStream : private std::streambuf, public std::istream {
public:
    // The streambuf base comes first in the class, so it is already constructed when istream
    // receives the pointer to it. The get area begins at the start of the whole text, not at the
    // cursor, which keeps stream positions equal to text offsets. The const_cast is there because
    // setg takes char*.
    explicit CursorStream(TextCursor& cursor) : std::istream(this), m_cursor(cursor), m_start(cursor.Pos()) {
        char* base = const_cast<char*>(cursor.Text().data());
        setg(base, base + cursor.Pos(), base + cursor.Text().size());
        // Numbers must read with a decimal point whatever the global locale is. The call is
        // qualified because streambuf has an imbue of its own and the bare name would be
        // ambiguous.
        std::istream::imbue(std::locale::classic());
    }
    // Moves the cursor on; throws, naming what was read, when a read failed.
    void Finish(const char* what) {
        // Reaching the end of the text sets eofbit alone, which fail() does not count, so a record
        // that ends with the text is accepted.
        if (fail()) m_cursor.Fail(m_start, std::string(what) + " does not read");
        m_cursor.Seek(static_cast<std::size_t>(gptr() - eback()));
    }

private:
    TextCursor& m_cursor;
    std::size_t m_start;
};

constexpr const char* kInfoBlock = "the BOM point's information block (twelve quoted lines and a number)";

BOMInfo readInfo(TextCursor& in, const char* what = kInfoBlock) {
    in.SkipWhite();
    CursorStream s(in);
    BOMInfo info;
    s >> info;
    s.Finish(what);
    return info;
}

BOMParam readParam(TextCursor& in) {
    in.SkipWhite();
    CursorStream s(in);
    BOMParam param;
    s >> param;
    s.Finish("a parameter of the BOM point (two integers and three quoted lines)");
    return param;
}

// A count that was just read (what it counts in the message).
int readCount(TextCursor& in, const char* what) {
    const int n = in.Integer(what);
    if (n < 0) in.Fail(in.LastValuePos(), std::string(what) + " is " + std::to_string(n) + ", below 0");
    return n;
}

// The colour-table row of a style word: -1 for the plain style.
int styleRow(TextCursor& in) {
    // White is skipped before the position is taken, so that a message points at the word itself
    // and Word does not stop at once on a leading blank.
    in.SkipWhite();
    const std::size_t start = in.Pos();
    const std::string word = in.Word(512);
    if (word == "solid_surface") return -1;
    static const std::string prefix = "solid_surface_";
    if (word.size() > prefix.size() && strncasecmp(word.c_str(), prefix.c_str(), prefix.size()) == 0) {
        const char* name = word.c_str() + prefix.size();
        // An empty name ends the table before kColourCount, and of two rows with the same name the
        // first wins.
        for (int row = 0; row < mriso::kColourCount && mriso::kColourTable[row].name[0]; ++row)
            if (strcasecmp(mriso::kColourTable[row].name, name) == 0) return row;
    }
    if (word.empty()) in.Fail(start, "the text ends before the profile's style");
    in.Fail(start, "the profile's style is '" + in.WordAt(start) +
                       "', neither solid_surface nor solid_surface_ and a colour of the table");
}

// One "EOC"-terminated list of point and arc lines, named in messages by list.
CkiSegments readSegments(TextCursor& in, const std::string& list) {
    CkiSegments segments;
    // Runs parallel to segments: starts[i] is where the tag of segment i stands, so the check
    // after the loop can still point at it.
    std::vector<std::size_t> starts;
    for (;;) {
        in.SkipWhite();
        const std::size_t start = in.Pos();
        // Word(10) yields at most 9 characters. A longer tag is cut and matches none of the three;
        // the message quotes it afresh from the text through WordAt.
        const std::string tag = in.Word(10);
        in.SkipWhite();
        if (tag == "P") {
            auto p = std::make_unique<CkiSldInfPoint>();
            p->m_point = in.Vector("a point of the profile");
            segments.push_back(std::move(p));
        } else if (tag == "A") {
            auto a = std::make_unique<CkiSldInfCircleArc>();
            a->m_centre = in.Vector("an arc's centre");
            a->m_normal = in.Vector("an arc's normal");
            a->m_reference = in.Vector("an arc's reference direction");
            a->m_radius = in.Real("an arc's radius");
            a->m_beginAngle = in.Real("an arc's begin angle");
            a->m_endAngle = in.Real("an arc's end angle");
            segments.push_back(std::move(a));
        } else if (tag == "EOC") {
            break;
        } else if (tag.empty()) {
            in.Fail(start, "the text ends inside " + list + " (before its EOC)");
        } else {
            in.Fail(start, "'" + in.WordAt(start) + "' stands in " + list +
                               " where a point (P), an arc (A) or the list's end (EOC) is expected");
        }
        starts.push_back(start);
    }
    // Lines join consecutive points: a point alone between arcs (or at an end) is no segment.
    for (std::size_t i = 0; i < segments.size();) {
        // Counts the points in a row from i on. For P P A P the run is 2 at index 0, 0 at the arc
        // and 1 at index 3, which fails at starts[3].
        std::size_t run = 0;
        while (i + run < segments.size() && segments[i + run]->Kind() == 0) ++run;
        if (run == 1)
            in.Fail(starts[i], "a point stands alone in " + list + ": a line needs a second point next to it");
        // An arc gives a run of 0 and is stepped over singly; without that the loop would stand
        // still.
        i += run ? run : 1;
    }
    return segments;
}

}  // namespace

// The calls follow the order of the values in the text, so they cannot be swapped. The extrusion
// and the revolution call this first and then read their own values. Holes are appended to what is
// there, so the object has to be a fresh one.
void CkiSldInfSketched::Read(TextCursor& in) {
    m_style = styleRow(in);
    m_normal = in.Vector("the profile's normal");
    m_outer = readSegments(in, "the profile's outline");
    in.SkipWhite();
    const int holes = readCount(in, "the profile's hole count");
    // A hole takes up at least its EOC, so a count larger than the text holds fails at the first
    // hole that is missing. Messages number the holes from 1.
    for (int i = 0; i < holes; ++i)
        m_holes.push_back(readSegments(in, "hole " + std::to_string(i + 1) + " of the profile"));
}

void CkiSldInfExtrusion::Read(TextCursor& in) {
    CkiSldInfSketched::Read(in);
    m_direction = in.Vector("the extrusion's direction");
    m_length = in.Real("the extrusion's length");
}

void CkiSldInfRevolution::Read(TextCursor& in) {
    CkiSldInfSketched::Read(in);
    m_axis1 = in.Vector("the revolution's first axis point");
    m_axis2 = in.Vector("the revolution's second axis point");
    // The sign is free: -360 and 360 both pass, 360.5 fails. The test needs the angle to be the
    // last value read, because the message quotes the word at LastValuePos.
    m_angle = in.Real("the revolution's angle");
    // No writer turns a profile by more than a full turn; such a text would build up to a
    // million slices.
    if (!(std::fabs(m_angle) <= 360))
        in.Fail(in.LastValuePos(),
                "the revolution's angle is " + in.WordAt(in.LastValuePos()) + ", more than a full turn");
}

const char* CkiSldInfCSGNode::Name() const {
    switch (m_kind) {
    case 10: return "the union";
    case 11: return "the intersection";
    case 12: return "the difference";
    default: return m_leaf ? m_leaf->Name() : "the CSG operand";
    }
}

// Reads one operand of a tree written operator first. Codes 1 and 2 read a feature and wrap it in
// a leaf node; 10 to 12 make a nested node, whose Read comes back here twice. After a top code 10,
// the records 1, 12, 1, 2 give the union of an extrusion with the difference of an extrusion and a
// revolution.
std::unique_ptr<CkiSldInfCSGNode> CkiSldInfCSGNode::readOperand(TextCursor& in) {
    const int code = in.Integer("a CSG operand's record code");
    // Taken at once, since the reads that follow move LastValuePos on.
    const std::size_t at = in.LastValuePos();
    if (code == 1 || code == 2) {
        std::unique_ptr<CkiSldInfSketched> leaf;
        if (code == 1)
            leaf = std::make_unique<CkiSldInfExtrusion>();
        else
            leaf = std::make_unique<CkiSldInfRevolution>();
        leaf->m_textPos = at;
        leaf->Read(in);
        auto node = std::make_unique<CkiSldInfCSGNode>(kLeaf, m_depth + 1);
        node->m_leaf = std::move(leaf);
        node->m_textPos = at;
        return node;
    }
    if (code < 10 || code > 12)
        in.Fail(at, "a CSG operand's record code is " + std::to_string(code) +
                        ", none of 1 (an extrusion), 2 (a revolution), 10, 11, 12 (a union, an intersection, a "
                        "difference)");
    // This bounds the recursion between Read and readOperand before the next level is entered.
    // Leaves have returned above, so a node at depth 200 may still hold features but no further
    // operation.
    if (m_depth >= kMaxCSGDepth)
        in.Fail(at, "the CSG tree nests more than " + std::to_string(kMaxCSGDepth) + " operations below its top");
    auto node = std::make_unique<CkiSldInfCSGNode>(code, m_depth + 1);
    node->m_textPos = at;
    node->Read(in);
    return node;
}

// The operands stay in the order of the text, on which the result of a difference depends.
void CkiSldInfCSGNode::Read(TextCursor& in) {
    m_first = readOperand(in);
    m_second = readOperand(in);
}

void CkiBomPoint::Read(TextCursor& in) {
    m_position = in.Vector("the BOM point's position");
    m_number = in.Integer("the BOM point's number");
    // The block is read through a stream of its own, and its Finish sets the cursor behind the
    // block; the count after it is read from there.
    m_info = readInfo(in);
    const int infos = readCount(in, "the BOM point's count of part-information blocks");
    for (int i = 0; i < infos; ++i)
        m_partInfos.push_back(readInfo(in,
                                       "a part-information block of the BOM point (twelve quoted lines and a "
                                       "number)"));
    const int params = readCount(in, "the BOM point's count of parameters");
    for (int i = 0; i < params; ++i) m_params.push_back(readParam(in));
}

namespace {

// The placement's last row must be 0 0 0 1: every writer places by an affine matrix, and what a
// projective one makes of a model differs from writer to writer.
void checkAffine(TextCursor& in, const CMat4& m, std::size_t lastRow) {
    // The comparison is exact, with no tolerance: 1.0 passes as the last entry, 0.999999 does not.
    if (m.M(3, 0) == 0 && m.M(3, 1) == 0 && m.M(3, 2) == 0 && m.M(3, 3) == 1) return;
    // A number in %.6g takes at most 13 characters, as in -1.23457e+308, so four with their blanks
    // need 55 and the terminator.
    char row[160];
    std::snprintf(row, sizeof row, "%.6g %.6g %.6g %.6g", m.M(3, 0), m.M(3, 1), m.M(3, 2), m.M(3, 3));
    in.Fail(lastRow, std::string("the placement is not affine: its last row is ") + row + ", not 0 0 0 1");
}

// If the last part's extrusion lacks its length, 99999 is read as the length and the record loop
// then meets the end of the text. The last value noted is the marker under the name of the length,
// so the message can say which value is missing.
[[noreturn]] void failWithoutEndMarker(TextCursor& in, std::size_t partStart) {
    // The usual cause: a value missing before the marker, which was then read as that value.
    const std::size_t last = in.LastValuePos();
    if (in.WordAt(last) == std::to_string(kPartEndMarker) && std::string(in.LastValueWhat()) != "a record code")
        in.Fail(last, std::string(in.LastValueWhat()) + " is missing: the part's end marker " +
                          std::to_string(kPartEndMarker) + " was read in its place");
    in.Fail(in.Pos(), "the text ends inside the part that starts at line " +
                          std::to_string(mriso::vef::LineAt(in.Text(), partStart)) + ": its end marker " +
                          std::to_string(kPartEndMarker) + " is missing");
}

}  // namespace

// Reads the placement row by row and then records until the end marker, the one way to return
// normally; running out of text throws. The part also keeps its own source lines in m_block.
void CkiPart::Read(TextCursor& in) {
    in.SkipWhite();
    const std::string_view text = in.Text();
    // Goes back to the start of the line, so that the kept block includes any white before the
    // first number.
    std::size_t blockStart = in.Pos();
    while (blockStart > 0 && text[blockStart - 1] != '\n') --blockStart;
    std::size_t lastRow = 0;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            m_placement.M(r, c) = in.Real("the placement");
            // Remembered here because after the loop LastValuePos points at the row's last entry,
            // not its first.
            if (r == 3 && c == 0) lastRow = in.LastValuePos();
        }
    checkAffine(in, m_placement, lastRow);
    for (in.SkipWhite(); !in.AtEnd(); in.SkipWhite()) {
        const int code = in.Integer("a record code");
        const std::size_t at = in.LastValuePos();
        std::unique_ptr<CkiSldInf> feature;
        switch (code) {
        case 1: feature = std::make_unique<CkiSldInfExtrusion>(); break;
        case 2: feature = std::make_unique<CkiSldInfRevolution>(); break;
        case 10:
        case 11:
        case 12: feature = std::make_unique<CkiSldInfCSGNode>(code); break;
        case 30: {
            auto point = std::make_unique<CkiBomPoint>();
            point->Read(in);
            m_bomPoints.push_back(std::move(point));
            // m_order records how the two lists interleave: true stands for the next feature,
            // false for the next BOM point. A push to either list needs its push here.
            m_order.push_back(false);
            continue;
        }
        case kPartEndMarker: {
            // Takes the rest of the marker's line, so the block ends with a whole line and the
            // next part starts behind it.
            in.Line();
            // The block file held these lines, each ended by CR LF.
            std::string block;
            // Line drops the LF and a CR before it, so lines ended either way come out with CR LF.
            TextCursor lines(text.substr(blockStart, in.Pos() - blockStart));
            while (!lines.AtEnd()) (block += lines.Line()) += "\r\n";
            m_block = std::move(block);
            return;
        }
        default:
            in.Fail(at, "the record code " + std::to_string(code) +
                            " is none the reader takes: 1 an extrusion, 2 a revolution, 10, 11, 12 a CSG "
                            "operation, 30 a BOM point, " +
                            std::to_string(kPartEndMarker) + " the part's end");
        }
        feature->m_textPos = at;
        feature->Read(in);
        m_features.push_back(std::move(feature));
        m_order.push_back(true);
    }
    failWithoutEndMarker(in, blockStart);
}

// A negative first number is not a count but announces a BOM point for the whole assembly, with
// the real count behind it. So -1, a record code, a BOM point and 2 lead to two parts, while a
// plain 2 leads to them directly. A second negative number is refused by readCount.
void CkiAsm::Read(TextCursor& in) {
    int count = in.Integer("the assembly's part count");
    if (count < 0) {
        in.Integer("the record code of the assembly's BOM point");
        m_bomPoint = std::make_unique<CkiBomPoint>();
        m_bomPoint->Read(in);
        count = readCount(in, "the assembly's part count");
    }
    for (int i = 0; i < count; ++i) {
        auto part = std::make_unique<CkiPart>();
        part->Read(in);
        m_parts.push_back(std::move(part));
    }
}
