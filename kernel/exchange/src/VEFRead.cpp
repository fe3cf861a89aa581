// Reading the records of an exchange text into the reader's objects.
#include <cmath>
#include <istream>
#include <locale>
#include <streambuf>
#include <strings.h>

#include "ColourTable.h"
#include "VEFModel.h"
#include "VEFTextCursor.h"

using mriso::vef::ParseError;
using mriso::vef::TextCursor;

namespace {

constexpr int kMaxCSGDepth = 200;  // deeper nesting is no model anyone writes

// An input stream over the cursor's text from its position on, for the BOM records' own readers;
// the cursor moves to where the stream stopped.
class CursorStream : private std::streambuf, public std::istream {
public:
    explicit CursorStream(TextCursor& cursor) : std::istream(this), m_cursor(cursor) {
        char* base = const_cast<char*>(cursor.Text().data());
        setg(base, base + cursor.Pos(), base + cursor.Text().size());
        std::istream::imbue(std::locale::classic());
    }
    // Moves the cursor on; throws when a read failed.
    void Finish() {
        if (fail()) throw ParseError{};
        m_cursor.Seek(static_cast<std::size_t>(gptr() - eback()));
    }

private:
    TextCursor& m_cursor;
};

BOMInfo readInfo(TextCursor& in) {
    CursorStream s(in);
    BOMInfo info;
    s >> info;
    s.Finish();
    return info;
}

BOMParam readParam(TextCursor& in) {
    CursorStream s(in);
    BOMParam param;
    s >> param;
    s.Finish();
    return param;
}

int nonNegative(int n) {
    if (n < 0) throw ParseError{};
    return n;
}

// The colour-table row of a style word: -1 for the plain style.
int styleRow(const std::string& word) {
    if (word == "solid_surface") return -1;
    static const std::string prefix = "solid_surface_";
    if (word.size() <= prefix.size() || strncasecmp(word.c_str(), prefix.c_str(), prefix.size()) != 0)
        throw ParseError{};
    const char* name = word.c_str() + prefix.size();
    for (int row = 0; row < mriso::kColourCount && mriso::kColourTable[row].name[0]; ++row)
        if (strcasecmp(mriso::kColourTable[row].name, name) == 0) return row;
    throw ParseError{};
}

// One "EOC"-terminated list of point and arc lines.
CkiSegments readSegments(TextCursor& in) {
    CkiSegments segments;
    for (;;) {
        in.SkipWhite();
        const std::string tag = in.Word(10);
        in.SkipWhite();
        if (tag == "P") {
            auto p = std::make_unique<CkiSldInfPoint>();
            p->m_point = in.Vector();
            segments.push_back(std::move(p));
        } else if (tag == "A") {
            auto a = std::make_unique<CkiSldInfCircleArc>();
            a->m_centre = in.Vector();
            a->m_normal = in.Vector();
            a->m_reference = in.Vector();
            a->m_radius = in.Real();
            a->m_beginAngle = in.Real();
            a->m_endAngle = in.Real();
            segments.push_back(std::move(a));
        } else if (tag.empty()) {
            throw ParseError{};  // the text ended inside the list
        } else {
            break;
        }
    }
    // Lines join consecutive points: a point alone between arcs (or at an end) is no segment.
    for (std::size_t i = 0; i < segments.size();) {
        std::size_t run = 0;
        while (i + run < segments.size() && segments[i + run]->Kind() == 0) ++run;
        if (run == 1) throw ParseError{};
        i += run ? run : 1;
    }
    return segments;
}

}  // namespace

void CkiSldInfSketched::Read(TextCursor& in) {
    in.SkipWhite();
    m_style = styleRow(in.Word(512));
    m_normal = in.Vector();
    m_outer = readSegments(in);
    in.SkipWhite();
    const int holes = nonNegative(in.Integer());
    for (int i = 0; i < holes; ++i) m_holes.push_back(readSegments(in));
}

void CkiSldInfExtrusion::Read(TextCursor& in) {
    CkiSldInfSketched::Read(in);
    m_direction = in.Vector();
    m_length = in.Real();
}

void CkiSldInfRevolution::Read(TextCursor& in) {
    CkiSldInfSketched::Read(in);
    m_axis1 = in.Vector();
    m_axis2 = in.Vector();
    m_angle = in.Real();
    // No writer turns a profile by more than a full turn; such a text would build up to a
    // million slices.
    if (!(std::fabs(m_angle) <= 360)) throw ParseError{};
}

std::unique_ptr<CkiSldInfCSGNode> CkiSldInfCSGNode::readOperand(TextCursor& in) {
    const int code = in.Integer();
    if (code == 1 || code == 2) {
        std::unique_ptr<CkiSldInfSketched> leaf;
        if (code == 1)
            leaf = std::make_unique<CkiSldInfExtrusion>();
        else
            leaf = std::make_unique<CkiSldInfRevolution>();
        leaf->Read(in);
        auto node = std::make_unique<CkiSldInfCSGNode>(kLeaf, m_depth + 1);
        node->m_leaf = std::move(leaf);
        return node;
    }
    if (code < 10 || code > 12 || m_depth >= kMaxCSGDepth) throw ParseError{};
    auto node = std::make_unique<CkiSldInfCSGNode>(code, m_depth + 1);
    node->Read(in);
    return node;
}

void CkiSldInfCSGNode::Read(TextCursor& in) {
    m_first = readOperand(in);
    m_second = readOperand(in);
}

void CkiBomPoint::Read(TextCursor& in) {
    m_position = in.Vector();
    m_number = in.Integer();
    m_info = readInfo(in);
    const int infos = nonNegative(in.Integer());
    for (int i = 0; i < infos; ++i) m_partInfos.push_back(readInfo(in));
    const int params = nonNegative(in.Integer());
    for (int i = 0; i < params; ++i) m_params.push_back(readParam(in));
}

void CkiPart::Read(TextCursor& in) {
    in.SkipWhite();
    const std::string_view text = in.Text();
    std::size_t blockStart = in.Pos();
    while (blockStart > 0 && text[blockStart - 1] != '\n') --blockStart;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) m_placement.M(r, c) = in.Real();
    for (in.SkipWhite(); !in.AtEnd(); in.SkipWhite()) {
        const int code = in.Integer();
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
            m_order.push_back(false);
            continue;
        }
        case 99999: {
            in.Line();
            // The block file held these lines, each ended by CR LF.
            std::string block;
            TextCursor lines(text.substr(blockStart, in.Pos() - blockStart));
            while (!lines.AtEnd()) (block += lines.Line()) += "\r\n";
            m_block = std::move(block);
            return;
        }
        default: throw ParseError{};
        }
        feature->Read(in);
        m_features.push_back(std::move(feature));
        m_order.push_back(true);
    }
}

void CkiAsm::Read(TextCursor& in) {
    int count = in.Integer();
    if (count < 0) {
        in.Integer();  // the record code of the assembly's BOM point
        m_bomPoint = std::make_unique<CkiBomPoint>();
        m_bomPoint->Read(in);
        count = nonNegative(in.Integer());
    }
    for (int i = 0; i < count; ++i) {
        auto part = std::make_unique<CkiPart>();
        part->Read(in);
        m_parts.push_back(std::move(part));
    }
}
