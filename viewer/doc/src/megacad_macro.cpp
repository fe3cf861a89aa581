/*
 * Builds a MegaCAD macro in memory as one binary string and then writes it to a file in the user's
 * private folder. MegaCadMacroBytes lays down the fixed header and settings, then the BOM text,
 * then one record per visible entity. Records are appended to a shared MacroOut, so the order of
 * the put calls is the file layout. The line, colour and layer settings of each record come from
 * SetMegaCadAttributes.
 */
#include "meru/viewer/megacad_macro.h"

#include <cmath>
#include <cstring>
#include <filesystem>
#include <new>

#include "meru/fs.h"
#include "meru/viewer/angle_factors.h"
#include "meru/viewer/clipboard_formats.h"
#include "meru/viewer/draw_drawing.h"
#include "meru/viewer/routines.h"

namespace meru::viewer {

namespace {

// Text lengths are stored as uint16_t with the closing NUL counted, so a text must stay below
// 65535 bytes.
constexpr size_t kMaxMacroText = 65000;

class MacroOut {
public:
    std::string bytes;
    // Appends the value's raw bytes, so the argument's type decides the field width: uint16_t{0}
    // takes two bytes, while a plain 0 would take four and shift everything after it.
    template <class T>
    void put(T v) {
        bytes.append(reinterpret_cast<const char*>(&v), sizeof v);
    }
    void zeros(size_t n) { bytes.append(n, '\0'); }
    // A zeroed block with values placed at offsets.
    template <class T>
    void at(size_t blockStart, size_t offset, T v) {
        // The block is addressed by its index, not by a pointer, because appending can move the
        // string's storage. The zeros for the block must have been appended before.
        std::memcpy(bytes.data() + blockStart + offset, &v, sizeof v);
    }
};

// The BOM text: part text 0, then the text of each part marker's part, every line ended by NUL.
std::string bomText(const DrawingDocument& d, const std::vector<std::string>& texts) {
    std::string lines;
    // A part whose fields add nothing gets no line end either, so no blank line appears.
    auto part = [&](size_t k, std::string_view prefix) {
        size_t before = lines.size();
        FormatBomFields(texts[k], prefix, lines);
        if (lines.size() != before) lines += '\n';
    };
    if (!texts.empty()) {
        part(0, "");
        size_t k = 1;
        // The texts are matched to the markers by order alone: the first marker takes texts[1],
        // the next texts[2], until either runs out.
        for (const DrawingNode* n = d.entities; n && k < texts.size(); n = n->next)
            if (n->kind == dk::PartMarker) part(k++, "  ");
    }
    for (char& c : lines)
        if (c == '\n') c = '\0';
    return lines;
}

void header(MacroOut& o, const DrawingNode* n, uint16_t type, const CappPrefs& prefs) {
    MegaCadAttributes a = SetMegaCadAttributes(n, prefs);
    o.put(type), o.put(a.attributes), o.put(a.layer), o.put(a.group), o.put(uint16_t{0});
}

void textEntity(MacroOut& o, const DxfTextNode* t, const CappPrefs& prefs) {
    std::string_view text = t->text ? std::string_view(t->text) : std::string_view();
    text = text.substr(0, std::min(text.size(), kMaxMacroText));
    if (text.empty()) return;
    double h = t->height, a = t->rotation * kRadiansPerDegree, x = t->insert.x, y = t->insert.y;
    // Moves the insertion point to the text's lower left corner, taking each character as 0.6 of
    // the height wide, and turns the shift with the text. Four characters of height 5 are 12 wide;
    // with hJust 2, vJust 3 and a rotation of 90 degrees, the shift (-12, -5) moves the point by
    // (5, -12).
    if (!(t->hJust == 1 && t->vJust == 1)) {
        double w = static_cast<double>(text.size()) * 0.6 * h;
        double dx = t->hJust == 1 ? -w / 2 : t->hJust == 2 ? -w : 0;
        double dy = t->vJust == 2 ? -h / 2 : t->vJust == 3 ? -h : 0;
        x += dx * std::cos(a) - dy * std::sin(a);
        y += dx * std::sin(a) + dy * std::cos(a);
    }
    header(o, t, 1, prefs);
    size_t b = o.bytes.size();
    o.zeros(138);
    o.at(b, 0, 1.5707963267946);
    o.at(b, 8, t->rotation * kRadiansPerDegree);
    o.at(b, 16, h * 0.6);
    o.at(b, 24, h);
    o.at(b, 32, h * 0.1);
    o.at(b, 48, x);
    o.at(b, 56, y);
    std::memcpy(o.bytes.data() + b + 96, "Arial", 6);
    uint16_t n = static_cast<uint16_t>(text.size());
    o.at(b, 132, n);
    o.at(b, 134, uint16_t{1});
    o.at(b, 136, static_cast<uint16_t>(n + 1));
    o.bytes.append(text);
    o.bytes += '\0';
}

void WriteMegaCadEntities(const DrawingDocument& d, MacroOut& o, const CappPrefs& prefs) {
    for (const DrawingNode* n = d.entities; n; n = n->next) {
        if (HiddenLayer(n->layer)) continue;
        switch (n->kind) {
        case dk::Line: {
            auto* l = static_cast<const DxfLineNode*>(n);
            double dx = l->start.x - l->end.x, dy = l->start.y - l->end.y;
            // Drops lines no longer than 1e-6. Written as a negated comparison, it also drops a
            // line with a NaN coordinate, for which a plain <= test would be false.
            if (!(dx * dx + dy * dy > 1e-12)) break;
            header(o, n, 3, prefs);
            o.put(l->start.x), o.put(l->start.y), o.put(l->end.x), o.put(l->end.y);
            break;
        }
        case dk::Circle: {
            auto* c = static_cast<const DxfCircleNode*>(n);
            header(o, n, 4, prefs);
            o.put(c->centre.x), o.put(c->centre.y), o.put(c->radius);
            break;
        }
        case dk::Arc: {
            auto* a = static_cast<const DxfArcNode*>(n);
            header(o, n, 5, prefs);
            o.put(a->centre.x), o.put(a->centre.y), o.put(a->radius), o.put(a->startAngle), o.put(a->endAngle);
            break;
        }
        case dk::Point: {
            auto* p = static_cast<const DxfPointNode*>(n);
            header(o, n, 2, prefs);
            o.put(p->point.x), o.put(p->point.y);
            break;
        }
        case dk::Text: textEntity(o, static_cast<const DxfTextNode*>(n), prefs); break;
        // Other kinds, such as polylines, leave no record in the macro.
        default: break;
        }
    }
}

}  // namespace

// Packs four 4-bit values into one word, from the lowest bits up: line type, pen, colour, width.
// The pen list counts from 1, so line type 2, pen 3, colour 5 and width 1 give 0x1522.
MegaCadAttributes SetMegaCadAttributes(const DrawingNode* n, const CappPrefs& prefs) {
    size_t s = n->lineTypeIndex, w = n->layerIndex, c = n->penIndex;
    // Pen index 8 is tested first, so a text drawn with it takes entry 1 and not the text entry 2.
    size_t k = c == 8 ? 1 : n->kind == dk::Text ? 2 : 0;
    unsigned linetype = static_cast<unsigned>(listEntry(prefs.m_megaLinetypes, s)) & 0xF;
    unsigned pen = static_cast<unsigned>(listEntry(prefs.m_megaPens, w) - 1) & 0xF;
    // A width colour other than 0, chosen by layer, overrides the colour chosen by pen.
    int32_t widthColour = listEntry(prefs.m_megaWidthColors, w);
    unsigned colour = static_cast<unsigned>(widthColour != 0 ? widthColour : listEntry(prefs.m_megaColors, c)) & 0xF;
    unsigned width = static_cast<unsigned>(listEntry(prefs.m_megaWidths, w)) & 0xF;
    return {static_cast<uint16_t>(linetype | pen << 4 | colour << 8 | width << 12),
            static_cast<uint8_t>(listEntry(prefs.m_megaLayers, k) & 0xFF),
            static_cast<uint8_t>(listEntry(prefs.m_megaGroups, k) & 0xFF)};
}

std::string MegaCadMacroBytes(const DrawingDocument& drawing, const std::vector<std::string>& partTexts,
                              const CappPrefs& prefs) {
    MacroOut o;
    // Ten bytes: nine characters and the literal's NUL.
    o.bytes.append("MegaCad12", 10);
    o.put(uint16_t{432});
    size_t settings = o.bytes.size();
    o.zeros(432);
    o.at(settings, 266, 1.0);
    // The 32 values fill offsets 368 to 431, exactly the end of the 432-byte block.
    for (size_t i = 0; i < 32; ++i) o.at(settings, 368 + 2 * i, uint16_t{255});
    o.put(uint16_t{0}), o.put(uint16_t{0}), o.put(uint16_t{160});
    for (int i = 0; i < 5; ++i) o.put(0.0), o.put(0.0), o.put(292.0), o.put(175.2);
    o.put(uint16_t{0}), o.put(uint16_t{0});
    o.put(uint16_t{0}), o.put(uint16_t{0x1401}), o.put(uint16_t{0}), o.put(uint16_t{0});
    std::string bom = bomText(drawing, partTexts);
    if (bom.size() > kMaxMacroText) bom.resize(kMaxMacroText);
    size_t textHeader = o.bytes.size();
    o.zeros(130);
    // The count includes the NUL added after the text, so an empty BOM is stored as length 1 and a
    // single NUL.
    o.at(textHeader, 128, static_cast<uint16_t>(bom.size() + 1));
    o.bytes.append(bom);
    o.bytes += '\0';
    WriteMegaCadEntities(drawing, o, prefs);
    // A member of a local object is not moved on return by itself; without std::move the whole
    // text would be copied.
    return std::move(o.bytes);
}

// macroFile goes in as the path of the previous macro, which is deleted, and comes out as the path
// of the new one. After a failed build or write it names a file that was not written, so callers
// must check the result first.
bool WriteMegaCadMacro(const DrawingDocument& drawing, const std::vector<std::string>& partTexts,
                       const CappPrefs& prefs, std::string& macroFile) {
    auto dir = fs::privateUserDir("megacad");
    if (!dir) {
        ErrorBox(600);
        return false;
    }
    std::error_code ec;
    if (!macroFile.empty()) std::filesystem::remove(macroFile, ec);
    macroFile = (*dir / "tessaron.mac").string();
    std::string bytes;
    try {
        bytes = MegaCadMacroBytes(drawing, partTexts, prefs);
    } catch (const std::bad_alloc&) {
        ErrorBox(602);
        return false;
    }
    if (!fs::writeFileAtomic(macroFile, bytes)) {
        ErrorBox(603);
        return false;
    }
    return true;
}

}  // namespace meru::viewer
