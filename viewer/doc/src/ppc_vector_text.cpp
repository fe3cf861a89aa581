// The "PicturesByPCVector" command text: one object per part with its BOM lines, the drawing as
// moves, draws, ellipses and texts with colour, width and line style commands.
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <new>

#include "meru/config.h"
#include "meru/viewer/angle_factors.h"
#include "meru/viewer/clipboard_formats.h"
#include "meru/viewer/routines.h"

namespace meru::viewer {

namespace {

// 256 little-endian 16-bit values from hexadecimal digits (commas, blanks and a "hex:" prefix
// are skipped); nothing when there are not exactly 512 bytes.
std::optional<std::vector<uint16_t>> hexTable(std::string_view text) {
    if (text.substr(0, 4) == "hex:") text.remove_prefix(4);
    std::vector<uint8_t> bytes;
    int high = -1;
    for (char c : text) {
        if (c == ',' || c == ' ' || c == '\t') continue;
        if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
        int v = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                                                            : (std::tolower(static_cast<unsigned char>(c)) - 'a' + 10);
        if (high < 0) {
            high = v;
        } else {
            bytes.push_back(static_cast<uint8_t>(high << 4 | v));
            high = -1;
        }
    }
    if (high >= 0 || bytes.size() != 512) return std::nullopt;
    std::vector<uint16_t> table(256);
    for (size_t i = 0; i < 256; ++i) table[i] = static_cast<uint16_t>(bytes[2 * i] | bytes[2 * i + 1] << 8);
    return table;
}

std::string fmt(const char* format, auto... v) {
    char buf[256];
    int n = std::snprintf(buf, sizeof buf, format, v...);
    return std::string(buf, n > 0 ? std::min(static_cast<size_t>(n), sizeof buf - 1) : 0);
}

class PpcWriter {
public:
    PpcWriter(const CappPrefs& prefs, const PpcFontSettings& font) : prefs_(prefs), font_(font) {}

    std::string write(const DrawingDocument& d, const std::vector<std::string>& texts) {
        bool group = false;
        for (const DrawingNode* n = d.entities; n; n = n->next) group = group || n->kind == dk::PartMarker;
        out_ = group ? "os MeruGroup\n" : "os MeruPart\n";
        bomLines(texts.empty() ? std::string_view() : std::string_view(texts[0]));
        size_t nextText = 1;
        bool firstMarker = true;
        for (const DrawingNode* n = d.entities; n; n = n->next) {
            if (n->kind == dk::PartMarker) {
                if (!firstMarker) out_ += "oe\n";
                firstMarker = false;
                out_ += "os MeruPart\n";
                if (nextText < texts.size()) bomLines(texts[nextText++]);
                cacheValid_ = false;
            } else {
                node(n);
            }
        }
        out_ += "oe";
        return std::move(out_);
    }

private:
    void bomLines(std::string_view text) {
        FormatBomFields(text, "oi bom.", out_);
        out_ += '\n';
    }

    void stroke(double x1, double y1, double x2, double y2) {
        out_ += fmt("ma %.12g,%.12g\nda %.12g, %.12g\n", x1, y1, x2, y2);
    }

    void attributes(const DrawingNode* n) {
        size_t colour = n->penIndex, width = n->layerIndex, style = n->lineTypeIndex;
        if (!cacheValid_ || colour != colour_ || width != width_)
            out_ +=
                fmt("co %d %.12g\n", listEntry(prefs_.m_ppcColors, colour) + 2, listEntry(prefs_.m_ppcWidths, width));
        std::string name = listEntry(prefs_.m_ppcLinetypes, style);
        if (!cacheValid_) {
            if (!name.empty()) out_ += "lt " + name + "\n";
        } else if (style != style_) {
            out_ += name.empty() ? "lt\n" : "lt " + name + "\n";
        }
        cacheValid_ = true, colour_ = colour, width_ = width, style_ = style;
    }

    void node(const DrawingNode* n) {
        switch (n->kind) {
        case dk::Line: {
            auto* l = static_cast<const DxfLineNode*>(n);
            double dx = l->start.x - l->end.x, dy = l->start.y - l->end.y;
            if (!(dx * dx + dy * dy > 1e-12)) return;
            attributes(n);
            stroke(l->start.x, l->start.y, l->end.x, l->end.y);
            return;
        }
        case dk::Circle: {
            auto* c = static_cast<const DxfCircleNode*>(n);
            attributes(n);
            out_ += fmt("ma %.12g,%.12g\nel %.12g,%.12g\n", c->centre.x, c->centre.y, c->radius, c->radius);
            return;
        }
        case dk::Arc: {
            auto* a = static_cast<const DxfArcNode*>(n);
            attributes(n);
            out_ += fmt("ma %.12g,%.12g\nes %.12g,%.12g,%.12g,%.12g\n", a->centre.x, a->centre.y, a->radius, a->radius,
                        a->startAngle * kDegreesPerRadian, a->endAngle * kDegreesPerRadian);
            return;
        }
        case dk::Text: text(static_cast<const DxfTextNode*>(n)); return;
        case dk::Point: point(static_cast<const DxfPointNode*>(n)); return;
        default: return;
        }
    }

    void text(const DxfTextNode* t) {
        if (!t->text || !*t->text) return;
        attributes(t);
        std::string_view s(t->text);
        out_ += "ls " + font_.name + "\n";
        unsigned highest = 0;
        double widths = 0;
        for (unsigned char c : s) {
            highest = std::max<unsigned>(highest, listEntry(font_.heights, c));
            widths += listEntry(font_.widths, c);
        }
        double unit = highest * font_.factor;
        double k = unit > 0 ? t->height / unit : 0;
        double a = t->rotation * kRadiansPerDegree, ca = std::cos(a), sa = std::sin(a);
        out_ += fmt("sx %.12g,%.12g,%.12g,%.12g\n", k * ca, -k * sa, k * sa, k * ca);
        double x = t->insert.x, y = t->insert.y;
        if (!(t->hJust == 1 && t->vJust == 1)) {
            double w = widths * font_.factor * k;
            double dx = t->hJust == 1 ? -w / 2 : t->hJust == 2 ? -w : 0;
            double dy = t->vJust == 2 ? -t->height / 2 : t->vJust == 3 ? -t->height : 0;
            x += dx * ca - dy * sa;
            y += dx * sa + dy * ca;
        }
        out_ += fmt("ma %.12g,%.12g\n", x, y);
        out_ += "pr '";
        out_.append(s);
        out_ += '\n';
    }

    void point(const DxfPointNode* p) {
        out_ += "os mark\n";
        cacheValid_ = false;
        attributes(p);
        double x = p->point.x, y = p->point.y, q = p->size > 0.1 ? p->size : 0.5;
        switch (p->mode & 7) {
        case 0: stroke(x + 0.1, y, x + 0.1, y); break;
        case 2: stroke(x - q, y, x + q, y), stroke(x, y - q, x, y + q); break;
        case 3: stroke(x - q, y - q, x + q, y + q), stroke(x + q, y - q, x - q, y + q); break;
        case 4: stroke(x, y, x + q, y + q); break;
        default: break;
        }
        if (p->mode & 0x20) out_ += fmt("ma %.12g,%.12g\nel %.12g,%.12g\n", x, y, q, q);
        if (p->mode & 0x40) {
            stroke(x - q, y - q, x + q, y - q);
            out_ += fmt("da %.12g,%.12g\nda %.12g, %.12g\nda %.12g, %.12g\n", x + q, y + q, x - q, y + q, x - q, y - q);
        }
        out_ += "oe\n";
    }

    const CappPrefs& prefs_;
    const PpcFontSettings& font_;
    std::string out_;
    bool cacheValid_ = false;
    size_t colour_ = 0, width_ = 0, style_ = 0;
};

}  // namespace

PpcFontSettings ReadPpcFontSettings() {
    PpcFontSettings f;
    const config::Store& store = config::store(config::Scope::Machine);
    if (!store.hasKey(kPpcSettingsKey)) {
        ErrorBox(592, kPpcSettingsKey);
        return f;
    }
    auto name = store.getString(kPpcSettingsKey, "FontName");
    auto factor = name ? store.getString(kPpcSettingsKey, "FontFactor") : std::nullopt;
    auto heightsText = factor ? store.getString(kPpcSettingsKey, "FontHeight") : std::nullopt;
    auto heights = heightsText ? hexTable(*heightsText) : std::nullopt;
    auto widthsText = heights ? store.getString(kPpcSettingsKey, "FontSize") : std::nullopt;
    auto widths = widthsText ? hexTable(*widthsText) : std::nullopt;
    if (name) f.name = *name;
    if (factor) {
        double v = 0;  // the number at the text's start, 0 when there is none
        std::from_chars(factor->data(), factor->data() + factor->size(), v);
        f.factor = v;
    }
    if (heights) f.heights = *heights;
    if (widths) f.widths = *widths;
    if (!widths) ErrorBox(593);
    return f;
}

std::string PpcVectorText(const DrawingDocument& drawing, const std::vector<std::string>& partTexts,
                          const CappPrefs& prefs, const PpcFontSettings& font) {
    return PpcWriter(prefs, font).write(drawing, partTexts);
}

std::optional<std::string> BuildPpcVectorText(const DrawingDocument& drawing, const std::vector<std::string>& partTexts,
                                              const CappPrefs& prefs) {
    try {
        PpcFontSettings font = ReadPpcFontSettings();
        std::string text = PpcVectorText(drawing, partTexts, prefs, font);
        text += '\0';
        return text;
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

}  // namespace meru::viewer
