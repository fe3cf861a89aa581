/*
 * Turns the records of a clipboard block into ME10 parts and elements. WalkDrawingRecords hands
 * the records to one Builder in drawing order, and the Builder carries state between them: the
 * main part, the open sub-part, the placement and the element attributes. Points go through the
 * placement on their way to ME10, so records stay in drawing coordinates. Finish has to follow the
 * last record, because it returns the current part to the main part and draws the result. An
 * escape from ME10 leaves by exception, and the caller then restores the current part.
 */
#include "insertion.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "meru/me10/ts_me10e.h"

namespace meru::me10 {

using cadaddons::Record;

namespace {

// SetElementAttributes hands out addresses inside this table and kLinetypes, so both need static
// storage.
constexpr int kPalette[8] = {0x000000, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
constexpr int kLinetypes[8] = {1, 2, 3, 4, 5, 6, 7, 8};
// Adjustment codes for the justifications 0 to 8 (3 x horizontal + vertical).
constexpr unsigned char kAdjustments[9] = {1, 4, 7, 2, 5, 8, 3, 6, 9};
// Names for fields 1 to 12 of a part text; field 0 has no name, so field i uses entry i - 1.
constexpr const char* kFieldNames[12] = {"name",   "standard", "dimension", "size",  "quantity", "material",
                                         "weight", "order_no", "ppsid",     "user1", "user2",    "price"};

// The part name of a part text: the display name with "/" as "|".
std::string PartName(std::string_view partText, const char* whenEmpty) {
    std::string name(cadaddons::DisplayName(partText));
    for (char& c : name)
        if (c == '/') c = '|';
    return name.empty() ? whenEmpty : name;
}

// A text copied into ME10's memory.
char* CopyText(Me10Host& host, std::string_view text) {
    char* p = static_cast<char*>(host.nt_malloc(text.size() + 1));
    // me_escape does not come back: it raises the error that Dialogue::Run catches, so p is not
    // null below.
    if (!p) host.me_escape(100);
    std::memcpy(p, text.data(), text.size());
    p[text.size()] = '\0';
    return p;
}

// A list of text nodes in ME10's memory, released whole when it goes (also when ME10 escapes).
class TextList {
public:
    explicit TextList(Me10Host& host) : host_(host) {}
    ~TextList() {
        while (head_) {
            // The link is read before its node is freed.
            TextNode* next = head_->next;
            host_.nt_free(head_->text);
            host_.nt_free(head_);
            head_ = next;
        }
    }
    // A copy would free the same nodes twice, and its tail_ would point into the other list.
    TextList(const TextList&) = delete;
    TextList& operator=(const TextList&) = delete;

    void Append(std::string_view text) {
        auto* node = static_cast<TextNode*>(host_.nt_malloc(sizeof(TextNode)));
        if (!node) host_.me_escape(100);
        *node = {nullptr, nullptr};
        *tail_ = node;
        // tail_ addresses the link to fill next, head_ at first, so texts keep their order without
        // a walk through the list.
        tail_ = &node->next;
        node->text = CopyText(host_, text);
    }
    const TextNode* head() const { return head_; }

private:
    Me10Host& host_;
    TextNode* head_ = nullptr;
    TextNode** tail_ = &head_;
};

// Field 0 becomes the first line and later fields become indented name=value lines; empty ones are
// left out. Fields "Plate", "P1", "", "10x20" give "Plate", "  name=P1" and "  dimension=10x20".
void AddPartInfo(Me10Host& host, Me10Part part, std::string_view partText) {
    // 13 is the unnamed field plus the twelve in kFieldNames; more fields would index past that
    // table.
    auto fields = cadaddons::SplitPartText(partText, 13);
    TextList list(host);
    if (!fields[0].empty()) list.Append(fields[0]);
    for (std::size_t i = 1; i < fields.size(); ++i) {
        if (fields[i].empty()) continue;
        list.Append("  " + std::string(kFieldNames[i - 1]) + "=" + std::string(fields[i]));
    }
    host.me_add_elem_infolist(part, list.head());
}

// Writes the bytes of a double at a byte offset; memcpy needs no alignment of that offset.
void Put(TextParameters& p, std::size_t at, double v) { std::memcpy(p.bytes + at, &v, sizeof v); }

// Holds what one insertion needs from record to record. part_ and sub_ are 0 until a part exists,
// and sub-parts are kept one level below the main part.
class Builder {
public:
    Builder(Me10Host& host, Me10Part parent, const Me10Vec& point, double angle)
        : host_(host), parent_(parent), point_(point), angle_(angle) {
        GeoOp3 r, t;
        host_.me_create_rotation_3(host_.me_null_vec, host_.me_z_vec, angle, r);
        host_.me_create_translation_3(point, t);
        // Turn first, then shift. With 90 degrees and point (10, 0), drawing point (1, 0) turns to
        // (0, 1) and lands on (10, 1); the other order would swing the insertion point about the
        // origin.
        host_.me_multiply_geo_op_3(t, r, placement_);
    }

    void Visit(const Record& r);
    void Finish(cadaddons::WalkEnd end);

private:
    Me10Part Current() const { return sub_ ? sub_ : part_; }
    Me10Mp Mp(double x, double y) {
        return host_.me_create_mp(Current(), host_.me_map_vec_3(placement_, {x, y, 0}, 1));
    }
    void Line(double x1, double y1, double x2, double y2) {
        host_.me_create_elem_line2d(Current(), Mp(x1, y1), Mp(x2, y2), attributes_);
    }
    // ME10 takes the centre and a point on the circle, so the radius is passed as the point (x +
    // r, y).
    void Circle(double x, double y, double r) {
        host_.me_create_elem_circle2d(Current(), Mp(x, y), Mp(x + r, y), attributes_);
    }
    void PartStart(const Record& r);
    void Text(const Record& r);
    void Marker(const Record& r);
    void SetElementAttributes(const cadaddons::RecordHead& head);

    Me10Host& host_;
    Me10Part parent_;
    Me10Vec point_;
    double angle_;
    GeoOp3 placement_;
    Me10Part part_ = 0;
    Me10Part sub_ = 0;
    ElementAttributes attributes_;
    double width_ = 0;  // the record's own width, while its element is made
};

void Builder::Visit(const Record& r) {
    if (r.head.type == cadaddons::kRecordPartStart) {
        PartStart(r);
        return;
    }
    // A drawing that begins with geometry still needs a part to hold it. This one gets no info
    // list or reference point, and a later part start then opens a sub-part.
    if (!part_) {
        part_ = host_.me_create_part(parent_, "tessaron_unnamend_part");
        host_.me_change_curr_part(part_);
    }
    SetElementAttributes(r.head);
    switch (r.head.type) {
    case cadaddons::kRecordLine: Line(r.line.x1, r.line.y1, r.line.x2, r.line.y2); break;
    case cadaddons::kRecordArc: {
        const auto& a = r.arc;
        // A full turn has the same start and end point, which would not tell an arc from nothing,
        // so it is made as a circle.
        if (a.sweep == 360.0) {
            Circle(a.cx, a.cy, a.radius);
            break;
        }
        // Record angles are degrees and the sweep counts from the start: start 30 and sweep 90 end
        // at 120. The insertion angle is not added, since Mp turns the points.
        const double s = a.start * host_.me_pi1_180, e = (a.start + a.sweep) * host_.me_pi1_180;
        host_.me_create_elem_arc2d(Current(), Mp(a.cx, a.cy),
                                   Mp(a.cx + a.radius * std::cos(s), a.cy + a.radius * std::sin(s)),
                                   Mp(a.cx + a.radius * std::cos(e), a.cy + a.radius * std::sin(e)), attributes_);
        break;
    }
    case cadaddons::kRecordText: Text(r); break;
    case cadaddons::kRecordPointMarker: Marker(r); break;
    default: break;
    }
}

void Builder::PartStart(const Record& r) {
    if (!part_) {
        part_ = host_.me_create_part(parent_, PartName(r.partText, "Tessaron_Part"));
        AddPartInfo(host_, part_, r.partText);
        host_.me_change_curr_part(part_);
        host_.me_set_part_ref_pnt(part_, point_);
        return;
    }
    // Stepping back to the parent makes the next sub-part a sibling. Part starts A, B, C give A
    // holding both B and C.
    if (sub_) host_.me_change_curr_part(host_.me_get_parent_part(sub_));
    sub_ = host_.me_create_part(host_.me_curr_part(), PartName(r.partText, "Tessaron_Subpart"));
    AddPartInfo(host_, sub_, r.partText);
    host_.me_change_curr_part(sub_);
}

void Builder::Text(const Record& r) {
    GeoOp3 rotation, translation;
    TextParameters params;
    host_.me_get_curr_text_params(rotation, translation, params);
    // A height of zero or less keeps ME10's current text size.
    if (r.text.height > 0) Put(params, 0, r.text.height);
    std::memset(params.bytes + 8, 0, 16);
    // Mp turns just the position, so the text's own direction needs the insertion angle added: 300
    // degrees with an insertion angle of 90 makes 390, stored as 30 in radians.
    Put(params, 32, NormalizeAngle(r.text.rotation * host_.me_pi1_180 + angle_, host_.me_pi));
    std::memset(params.bytes + 40, 0, 8);
    const int j = r.text.justification;
    // Justification 5 is horizontal 1, vertical 2 and gives code 8; values outside 0 to 8 give
    // code 1.
    params.bytes[48] = j >= 0 && j <= 8 ? kAdjustments[j] : 1;
    params.bytes[49] = 0;
    params.bytes[50] = 1;
    params.bytes[51] = 1;
    const Me10Mp position = Mp(r.text.x, r.text.y);
    TextList text(host_);
    text.Append(r.text.text);
    host_.me_create_elem_text(Current(), text.head(), rotation, translation, position, params, attributes_);
}

void Builder::Marker(const Record& r) {
    const double x = r.marker.x, y = r.marker.y;
    // A negative size is scaled by -10, so -0.5 draws with s = 5.
    const double s = r.marker.size < 0 ? -10 * r.marker.size : r.marker.size;
    const unsigned mode = r.marker.mode & 0xFF;
    // The low three bits pick the basic shape; bits 0x20 and 0x40 add a circle and a square to it.
    // Mode 0x62 draws an upright cross with both around it.
    switch (mode & 7) {
    case 0: host_.me_create_elem_point2d(Current(), Mp(x, y), attributes_); break;
    case 2:
        Line(x - s, y, x + s, y);
        Line(x, y - s, x, y + s);
        break;
    case 3:
        Line(x - s, y - s, x + s, y + s);
        Line(x - s, y + s, x + s, y - s);
        break;
    case 4: Line(x, y, x + s, y + s); break;
    default: break;
    }
    if (mode & 0x20) Circle(x, y, s);
    if (mode & 0x40) {
        Line(x - s, y - s, x + s, y - s);
        Line(x + s, y - s, x + s, y + s);
        Line(x + s, y + s, x - s, y + s);
        Line(x - s, y + s, x - s, y - s);
    }
}

// Negative codes select ME10's own settings and also repoint the host's current pointers. Codes 0
// to 7 index the tables, and other positive codes fall back to entry 0.
void Builder::SetElementAttributes(const cadaddons::RecordHead& head) {
    switch (head.colour) {
    case -1: attributes_.colour = host_.me_color_ptr = &host_.me_color_geo; break;
    case -2: attributes_.colour = host_.me_color_ptr = host_.me_curr_color_hatch_ptr; break;
    case -3: attributes_.colour = host_.me_color_ptr = &host_.me_color_text; break;
    default: attributes_.colour = &kPalette[head.colour >= 0 && head.colour <= 7 ? head.colour : 0]; break;
    }
    switch (head.linetype) {
    case -1:
    case -3: attributes_.linetype = host_.me_linetype_ptr = &host_.me_linetype_geo; break;
    case -2: attributes_.linetype = host_.me_linetype_ptr = host_.me_curr_linetype_hatch_ptr; break;
    default:
        attributes_.linetype = head.linetype >= 0 && head.linetype <= 7 ? &kLinetypes[head.linetype] : &kLinetypes[0];
    }
    if (head.width >= 0) {
        // The attributes hold a pointer, so the value is kept in a member that lives until the
        // element is made. Zero counts as an own width.
        width_ = head.width;
        attributes_.width = &width_;
    } else {
        attributes_.width = host_.me_linewidth_ptr = &host_.me_linewidth_geo;
    }
}

// After a data error the user gets a message, and what was built up to there is still drawn. part_
// is 0 when no record came.
void Builder::Finish(cadaddons::WalkEnd end) {
    if (sub_) host_.me_change_curr_part(host_.me_get_parent_part(sub_));
    if (end != cadaddons::WalkEnd::Complete) ShowMessage(host_, kDataError);
    if (part_) host_.me_draw_elem(part_, -1, 0);
}

}  // namespace

void BuildClipboardGeometry(Me10Host& host, Me10Part parent, const cadaddons::ClipboardBlock& block,
                            const Me10Vec& point, double angle) {
    Builder builder(host, parent, point, angle);
    cadaddons::WalkEnd end = cadaddons::WalkDrawingRecords(block, [&](const Record& r) {
        builder.Visit(r);
        return true;
    });
    builder.Finish(end);
}

}  // namespace meru::me10
