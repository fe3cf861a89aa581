// The "MeruTessaron" clipboard block: header, name records, part records at the part markers,
// geometry records with the target CAD system's layer, linetype and colour numbers, end record.
// The layout is described in clipboard_block.md beside this file.
#include <algorithm>
#include <array>
#include <cstring>

#include "meru/viewer/angle_factors.h"
#include "meru/viewer/clipboard_formats.h"
#include "meru/viewer/draw_drawing.h"
#include "meru/viewer/routines.h"

namespace meru::viewer {

namespace {

constexpr double kFullTurn = 6.283185307179586;  // radians
// At this limit a text record's length word is 65004 + 36 = 65040, still within the 65535 that 16
// bits hold.
constexpr size_t kMaxText = 65000;               // a record's length word is 16 bits

enum RecordType : int16_t {
    kLine = 0,
    kArc = 2,
    kText = 5,
    kPart = 10,
    kPoint = 12,
    kLayerName = 14,
    kLinetypeName = 15,
    kEnd = -1
};

enum class Family { AutoCad, Caddy, MicroStation, Me10 };

// The family picks the name records and the attribute rules; the other three values go straight
// into the header.
struct Target {
    Family family;
    int32_t format, version, namesFlag;
};

// Numbers outside the listed ranges, 11 among them, give no target, and BuildClipboardBlock then
// returns nullopt.
std::optional<Target> targetOf(int cad) {
    if (cad >= 1 && cad <= 8) return Target{Family::AutoCad, 512, 0x120200, 3};
    if (cad == 9) return Target{Family::Caddy, 256, 0x10100, 1};
    if (cad == 10) return Target{Family::MicroStation, 768, 0x95100, 1};
    if (cad >= 12 && cad <= 14) return Target{Family::Me10, 1024, 0x71000, 1};
    return std::nullopt;
}

// The room of a NUL-terminated text in a record: (length + 1) down to a multiple of 4, plus 4.
size_t PaddedTextSize(std::string_view s) { return ((s.size() + 1) & ~size_t{3}) + 4; }

std::string_view limited(std::string_view s) { return s.substr(0, std::min(s.size(), kMaxText)); }
// A null text becomes an empty view, which geometryRecord drops.
std::string_view nodeText(const DxfTextNode* n) { return n->text ? limited(n->text) : std::string_view(); }

// The cast matters where char is signed: there the byte 0xFF would read as -1 and never equal
// 0xFF.
bool isColourCode(const std::string& s) { return !s.empty() && static_cast<unsigned char>(s[0]) == 0xFF; }

// Writes into the block, or only counts the bytes on the sizing pass.
class BlockOut {
public:
    explicit BlockOut(std::string* buf) : buf_(buf) {}
    size_t size() const { return size_; }
    template <class T>
    void put(T v) {
        // The argument's type sets the field's width, so a call that passes an int where the
        // record has 16 bits would shift everything after it.
        bytes(&v, sizeof v);
    }
    void bytes(const void* p, size_t n) {
        if (buf_) buf_->append(static_cast<const char*>(p), n);
        size_ += n;
    }
    void zeros(size_t n) {
        if (buf_) buf_->append(n, '\0');
        size_ += n;
    }
    // The text with its NUL, padded to PaddedTextSize.
    void text(std::string_view s) {
        bytes(s.data(), s.size());
        // Between 2 and 5 zeros follow the characters, so the NUL always fits: "ab" takes 4 bytes,
        // "abc" takes 8.
        zeros(PaddedTextSize(s) - s.size());
    }

private:
    std::string* buf_;
    size_t size_ = 0;
};

// Sixteen bytes at the start of every record except the end record: four 16-bit numbers, then the
// width. Fields a target doesn't use stay 0.
struct Head {
    int16_t type, layer = 0, linetype = 0, colour = 0;
    double width = 0;
};

void putHead(BlockOut& o, const Head& h) {
    o.put(h.type), o.put(h.layer), o.put(h.linetype), o.put(h.colour), o.put(h.width);
}

// Holds references to the drawing, texts and preferences, so these must outlive the writer and
// stay unchanged between the two passes of build().
class BlockWriter {
public:
    BlockWriter(const DrawingDocument& d, const std::vector<std::string>& texts, const Target& t, const CappPrefs& p)
        : doc_(d), texts_(texts), target_(t), prefs_(p) {
        scale_ = t.family == Family::MicroStation ? p.m_ustnScale : 1.0;
        if (t.family == Family::AutoCad) numberLayers();
    }

    // The header needs offsets that are known only once the records are laid out, so body() runs
    // twice: first counting, then writing. Both passes must emit the same bytes, or the offsets in
    // the header would be wrong.
    std::string build() {
        BlockOut sizing(nullptr);
        Layout layout = body(sizing, nullptr);
        std::string block;
        block.reserve(layout.total);
        BlockOut out(&block);
        body(out, &layout);
        return block;
    }

private:
    // Numbers only the layers that get a name record, in the order body() writes them. Entries
    // "0", "A", "", "B" get 0, 1, 0, 2. Empty names, "0" and colour codes keep 0.
    void numberLayers() {
        int16_t next = 0;
        for (size_t i = 0; i < 6; ++i) {
            const std::string name = listEntry(prefs_.m_dxfLayers, i);
            bool written = !name.empty() && name != "0" && !isColourCode(name);
            layerNumber_[i] = written ? ++next : 0;
        }
    }

    // Byte offsets from the start of the block, header included. The linetypes offset stays 0 for
    // families other than AutoCad.
    struct Layout {
        size_t linetypes = 0, geometry = 0, total = 0;
    };

    // The records in order; the header takes the offsets that the sizing pass found.
    Layout body(BlockOut& o, const Layout* known) {
        Layout at;
        if (known) {
            int32_t h[8] = {target_.format,
                            target_.version,
                            static_cast<int32_t>(known->total),
                            32,
                            static_cast<int32_t>(known->linetypes),
                            static_cast<int32_t>(known->geometry),
                            target_.namesFlag,
                            0};
            o.bytes(h, sizeof h);
        } else {
            // Stands in for the eight 32-bit header numbers, so that the offsets counted on this
            // pass already include them.
            o.zeros(32);
        }
        if (target_.family == Family::AutoCad) {
            // Must keep the order and the skipping rule of numberLayers(), since a layer's number
            // is its position among these records.
            for (size_t i = 0; i < 6; ++i)
                if (layerNumber_[i] != 0) layerName(o, listEntry(prefs_.m_dxfLayers, i));
            at.linetypes = o.size();
            // The empty name takes position 0, which puts preference entry i at position i + 1,
            // the number attributes() writes. Empty entries are written too, as leaving one out
            // would shift those after it.
            linetypeName(o, "");
            for (const std::string& name : prefs_.m_dxfLinetypes) linetypeName(o, name);
        } else if (target_.family == Family::Caddy) {
            // All three are written even when empty, so that the layer number k + 1 from
            // attributes() matches the position.
            for (size_t i = 0; i < 3; ++i) layerName(o, listEntry(prefs_.m_caddyLayers, i));
        }
        at.geometry = o.size();
        size_t nextText = 0;
        // The first part record comes before any geometry and is written even without texts, then
        // with an empty one.
        partRecord(o, nextText++);
        for (const DrawingNode* n = doc_.entities; n; n = n->next) {
            if (n->kind == dk::PartMarker) {
                // Markers beyond the last text write nothing: with two texts and three markers,
                // the first text opens the geometry, the second goes to the first marker and the
                // other two are passed over. Markers are tested before the hidden layers, so a
                // marker's layer doesn't matter.
                if (nextText < texts_.size()) partRecord(o, nextText++);
            } else if (!HiddenLayer(n->layer)) {
                geometryRecord(o, n);
            }
        }
        o.put(int16_t{kEnd});
        o.zeros(46);
        at.total = o.size();
        return at;
    }

    void layerName(BlockOut& o, std::string_view name) {
        name = limited(name);
        putHead(o, {kLayerName});
        // The length counts from this word to the record's end: 2 bytes for itself, 2 zeros and
        // the padded text. The linetype and part records have no such zeros and add only 2.
        o.put(static_cast<uint16_t>(PaddedTextSize(name) + 4));
        o.zeros(2);
        o.text(name);
    }
    void linetypeName(BlockOut& o, std::string_view name) {
        name = limited(name);
        putHead(o, {kLinetypeName});
        o.put(static_cast<uint16_t>(PaddedTextSize(name) + 2));
        o.text(name);
    }
    void partRecord(BlockOut& o, size_t index) {
        std::string_view text = index < texts_.size() ? std::string_view(texts_[index]) : std::string_view();
        // These two families get only the part of the text before the first \x01 byte; without
        // one, find returns npos and the whole text stays.
        if (target_.family == Family::Caddy || target_.family == Family::MicroStation)
            text = text.substr(0, text.find('\x01'));
        text = limited(text);
        putHead(o, {kPart});
        o.put(static_cast<uint16_t>(PaddedTextSize(text) + 2));
        o.text(text);
    }

    void geometryRecord(BlockOut& o, const DrawingNode* n) {
        double s = scale_;
        switch (n->kind) {
        case dk::Line: {
            auto* l = static_cast<const DxfLineNode*>(n);
            double dx = l->start.x - l->end.x, dy = l->start.y - l->end.y;
            // Lines no longer than 1e-6 before scaling are dropped. The negated test also drops
            // lines whose coordinates are NaN.
            if (!(dx * dx + dy * dy > 1e-12)) return;
            putHead(o, attributes(n, kLine));
            o.put(l->start.x * s), o.put(l->start.y * s), o.put(l->end.x * s), o.put(l->end.y * s);
            return;
        }
        case dk::Circle: {
            auto* c = static_cast<const DxfCircleNode*>(n);
            putHead(o, attributes(n, kArc));
            // A circle is an arc record that starts at 0 and sweeps 360 degrees.
            o.put(c->centre.x * s), o.put(c->centre.y * s), o.put(c->radius * s), o.put(0.0), o.put(360.0);
            return;
        }
        case dk::Arc: {
            auto* a = static_cast<const DxfArcNode*>(n);
            // The record holds start and sweep, not the end angle. An arc from 350 to 10 degrees
            // gives -340 + 360 = 20; equal angles give a full turn.
            double sweep =
                a->endAngle > a->startAngle ? a->endAngle - a->startAngle : a->endAngle - a->startAngle + kFullTurn;
            putHead(o, attributes(n, kArc));
            o.put(a->centre.x * s), o.put(a->centre.y * s), o.put(a->radius * s);
            o.put(a->startAngle * kDegreesPerRadian), o.put(sweep * kDegreesPerRadian);
            return;
        }
        case dk::Text: {
            auto* t = static_cast<const DxfTextNode*>(n);
            std::string_view text = nodeText(t);
            if (text.empty()) return;
            putHead(o, attributes(n, kText));
            o.put(t->insert.x * s), o.put(t->insert.y * s), o.put(t->height * 0.5 * s), o.put(t->rotation);
            // Unlike in the name records, the length also covers the four numbers before it: 32
            // bytes, plus 2 for this word and 2 for the justification. "abc" gives 8 + 36 = 44.
            o.put(static_cast<uint16_t>(PaddedTextSize(text) + 36));
            o.put(justification(t));
            o.text(text);
            return;
        }
        case dk::Point: {
            auto* p = static_cast<const DxfPointNode*>(n);
            putHead(o, attributes(n, kPoint));
            o.put(p->point.x * s), o.put(p->point.y * s), o.put(p->angle);
            // Sizes of 0.1 or less are replaced by 0.5 before scaling.
            o.put(s * (p->size > 0.1 ? p->size : 0.5));
            o.put(p->mode);
            o.zeros(2);
            return;
        }
        default: return;
        }
    }

    // The CAD system's justification code. For the systems other than CADdy++ it is
    // 3 x horizontal + vertical - 1 with the vertical code 0 baseline, 1 bottom, 2 middle,
    // 3 top; the add-ons decode 3 x horizontal + (0 bottom, 1 middle, 2 top), so a centred or
    // right-aligned baseline text is written as bottom-aligned (3 and 6): as 3 x h - 1 it would
    // come out as the top of the column to its left. A left baseline text stays -1, which the
    // AutoCAD add-on reads as baseline-left.
    int16_t justification(const DxfTextNode* t) const {
        int h = t->hJust, v = t->vJust;
        // CADdy++ gets the horizontal code alone; anything but centred or right-aligned counts as
        // 0.
        if (target_.family == Family::Caddy) return static_cast<int16_t>(h == 1 ? 1 : h == 2 ? 2 : 0);
        if (v == 0 && (h == 1 || h == 2)) v = 1;
        // Centred and middle is 3 + 2 - 1 = 4; right-aligned and top is 6 + 3 - 1 = 8.
        return static_cast<int16_t>(3 * h + v - 1);
    }

    // Translates the node's three indices through the target's preference lists. layerIndex
    // selects the width, and for AutoCad the layer.
    Head attributes(const DrawingNode* n, int16_t type) const {
        Head h{type};
        size_t style = n->lineTypeIndex, width = n->layerIndex, colour = n->penIndex;
        // Selects the layer entry for Caddy and MicroStation. Pen 8 is tested first, so a text
        // drawn with it takes entry 1, not 2.
        size_t k = colour == 8 ? 1 : n->kind == dk::Text ? 2 : 0;
        switch (target_.family) {
        case Family::AutoCad: {
            const std::string layer = listEntry(prefs_.m_dxfLayers, width);
            bool code = isColourCode(layer);
            // A colour code is no layer name, so such elements go to the layer of the sixth entry.
            // The test against 6 keeps the index inside layerNumber_.
            h.layer = code ? layerNumber_[5] : width < 6 ? layerNumber_[width] : 0;
            h.linetype = style < prefs_.m_dxfLinetypes.size() && !prefs_.m_dxfLinetypes[style].empty()
                             ? static_cast<int16_t>(style + 1)
                             : 0;
            if (code && layer.size() > 1) {
                // The byte after the 0xFF carries the colour: 32 gives 1, 33 gives 2.
                h.colour = static_cast<int16_t>(static_cast<unsigned char>(layer[1]) - 31);
            } else {
                int32_t c = listEntry(prefs_.m_dxfColors, colour) + 1;
                // The preference counts from 0: 7 is written as 8, while 8 and above become 256.
                h.colour = static_cast<int16_t>(c > 8 ? 256 : c);
            }
            break;
        }
        case Family::Caddy: {
            h.layer = listEntry(prefs_.m_caddyLayers, k).empty() ? 0 : static_cast<int16_t>(k + 1);
            int32_t lt = listEntry(prefs_.m_caddyLinetypes, style), c = listEntry(prefs_.m_caddyColors, colour);
            h.linetype = static_cast<int16_t>(lt == 10 ? -1 : lt);
            h.colour = static_cast<int16_t>(c == 16 ? -1 : c);
            h.width = listEntry(prefs_.m_caddyWidths, width);
            break;
        }
        case Family::MicroStation:
            h.layer = static_cast<int16_t>(listEntry(prefs_.m_ustnLevels, k));
            h.linetype = static_cast<int16_t>(listEntry(prefs_.m_ustnLinetypes, style));
            h.colour = static_cast<int16_t>(listEntry(prefs_.m_ustnColors, colour));
            h.width = listEntry(prefs_.m_ustnWeights, width);
            break;
        case Family::Me10: {
            // Written wherever the preference holds 8 for linetype or colour, or a negative width.
            // As with k, pen 8 comes before text.
            int16_t d = colour == 8 ? -2 : n->kind == dk::Text ? -3 : -1;
            int32_t lt = listEntry(prefs_.m_me10Linetypes, style), c = listEntry(prefs_.m_me10Colors, colour);
            double w = listEntry(prefs_.m_me10Widths, width);
            h.linetype = lt == 8 ? d : static_cast<int16_t>(lt);
            h.colour = c == 8 ? d : static_cast<int16_t>(c);
            h.width = w >= 0 ? w : d;
            break;
        }
        }
        return h;
    }

    const DrawingDocument& doc_;
    const std::vector<std::string>& texts_;
    Target target_;
    const CappPrefs& prefs_;
    double scale_ = 1.0;
    std::array<int16_t, 6> layerNumber_{};
};

}  // namespace

// Returns nullopt for an unknown CAD system or when memory runs out; a partly written block is
// never handed back. An empty drawing still yields a block, with one part record and the end
// record.
std::optional<std::string> BuildClipboardBlock(const DrawingDocument& drawing,
                                               const std::vector<std::string>& partTexts, int cadSystem,
                                               const CappPrefs& prefs) {
    auto target = targetOf(cadSystem);
    if (!target) return std::nullopt;
    try {
        BlockWriter w(drawing, partTexts, *target, prefs);
        return w.build();
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

}  // namespace meru::viewer
