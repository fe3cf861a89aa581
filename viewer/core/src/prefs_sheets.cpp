/*
 * Describes two preference sheets as tables of fields grouped into pages, and moves settings
 * between CappPrefs and the values on those pages. Small builder functions fill the FieldDesc
 * records, prefsPages and cadPages assemble them, and the sheet constructors take the result. Each
 * Exchange runs one list of bindings through a Binder whose direction is fixed when it is made, so
 * loading and storing share the same field ids. An id has a meaning only together with its page,
 * as the pages reuse the same numbers.
 */
#include "meru/viewer/prefs_sheets.h"

#include <type_traits>

#include "meru/catalog/number_text.h"
#include "meru/viewer/viewer_strings.h"

namespace meru::viewer {
namespace {

// The page each sheet opens on: the one active at its last close during this run.
int g_prefsSheetPage = 0;
int g_cadSheetPage = 0;

constexpr int kLayerColourText = 1513;  // "Color: Red" ... "Color: Black"
// Bounds both conversions: string ids 1513 to 1520 and code characters 32 to 39 match by their
// offset 0 to 7.
constexpr int kLayerColours = 8;
// First character of a two-character layer entry that stands for a colour; the second is 32 plus
// the colour's offset.
constexpr char kColourCode = '\xFF';

// The other builders all start here, directly or through real, so whatever they leave unset keeps
// FieldDesc's own default.
FieldDesc desc(int id, FieldKind kind, const char* label, Selector s = Selector::None) {
    FieldDesc f;
    f.id = id;
    f.kind = kind;
    f.label = label;
    f.selector = s;
    return f;
}
FieldDesc check(int id, const char* label, bool hidden = false) {
    FieldDesc f = desc(id, FieldKind::Check, label);
    f.hidden = hidden;
    return f;
}
FieldDesc list(int id, const char* label, std::vector<std::string> choices, Selector s = Selector::None) {
    FieldDesc f = desc(id, FieldKind::DropList, label, s);
    f.choices = std::move(choices);
    return f;
}
FieldDesc text(int id, const char* label, int maxLength = 0, bool hidden = false) {
    FieldDesc f = desc(id, FieldKind::Text, label);
    f.maxLength = maxLength;
    f.hidden = hidden;
    return f;
}
FieldDesc integer(int id, const char* label, double minimum, double maximum, Selector s = Selector::None) {
    FieldDesc f = desc(id, FieldKind::Integer, label, s);
    f.ranged = true;
    f.minimum = minimum;
    f.maximum = maximum;
    return f;
}
FieldDesc real(int id, const char* label, Selector s = Selector::None) { return desc(id, FieldKind::Real, label, s); }
FieldDesc realIn(int id, const char* label, double minimum, double maximum, bool hidden = false) {
    FieldDesc f = real(id, label);
    f.ranged = true;
    f.minimum = minimum;
    f.maximum = maximum;
    f.hidden = hidden;
    return f;
}
FieldDesc heading(const char* label, int id = 0) { return desc(id, FieldKind::Static, label); }
// The button is tied to its text field by id alone: browse(1032, 1071, ...) belongs to the BOM
// file field. Renumbering a text field means changing its button too.
FieldDesc browse(int id, int target, int title, int filter, const char* extension, bool hidden = false) {
    FieldDesc f = desc(id, FieldKind::Button, "Select");
    f.browseTarget = target;
    f.browseTitle = title;
    f.browseFilter = filter;
    f.browseExtension = extension;
    f.hidden = hidden;
    return f;
}
// The id of the group's first button serves as the id of the whole field and tells RadioGroup
// which buttons to pick from a table that may hold several groups.
FieldDesc radios(int first, const char* label, const std::vector<TemplateControl>& controls) {
    FieldDesc f = desc(first, FieldKind::Radio, label);
    f.controls = RadioGroup(controls, first);
    return f;
}
// Unlike a list, a combo keeps its value as text, since indexKind is false for both combo kinds.
// Its choices can therefore be reordered without changing what a stored value means.
FieldDesc combo(int id, FieldKind kind, const char* label, Selector s, std::vector<std::string> choices) {
    FieldDesc f = desc(id, kind, label, s);
    f.choices = std::move(choices);
    return f;
}

// Kinds whose value lives in FieldValue::index; the others use FieldValue::text. Binder asks this
// only for integer-like members, because string and double members go through the text whatever
// the field's kind.
bool indexKind(FieldKind k) {
    return k == FieldKind::Check || k == FieldKind::Radio || k == FieldKind::DropList || k == FieldKind::State;
}

// Copies members into the page's values (toPages) or back; a number text that does not read
// (never after the page's check) leaves the member as it was.
class Binder {
public:
    explicit Binder(bool toPages) : to_(toPages) {}

    template <class T>
    void one(PrefPage& page, int id, T& member, int entry = 0) {
        const Field* f = page.field(id);
        // An id the page does not have is skipped without a message, so a mistyped id shows up as
        // a setting that is never loaded or stored.
        if (!f) return;
        FieldValue& v = page.value(id, entry);
        if (to_)
            put(f->desc, v, member);
        else
            get(f->desc, v, member);
    }

    // Every entry of a selector-tied field from member `first` on; the members grow to hold them.
    template <class T>
    void all(PrefPage& page, int id, std::vector<T>& members, size_t first = 0) {
        // The page decides how many entries are exchanged, not the vector. Members beyond first +
        // n are left alone in both directions.
        const size_t n = static_cast<size_t>(page.entries(id));
        // Only storing grows the vector. With three members and five entries, loading shows
        // entries 3 and 4 as T{} and leaves the vector at three; storing makes it five.
        if (!to_ && members.size() < first + n) members.resize(first + n);
        for (size_t e = 0; e < n; ++e) {
            if (to_ && first + e >= members.size()) {
                // A scratch value is enough here, because one only reads its member while loading.
                T none{};
                one(page, id, none, static_cast<int>(e));
            } else {
                one(page, id, members[first + e], static_cast<int>(e));
            }
        }
    }

    // Ties a check box to one bit of a shared flags word and keeps the other bits. With flags 5
    // and bit 4, a cleared box stores 1 and a set box stores 5.
    void flag(PrefPage& page, int id, int32_t& flags, int32_t bit) {
        FieldValue& v = page.value(id);
        if (to_)
            v.index = (flags & bit) ? 1 : 0;
        else
            flags = v.index ? (flags | bit) : (flags & ~bit);
    }

    bool toPages() const { return to_; }

private:
    template <class T>
    static void put(const FieldDesc& desc, FieldValue& v, const T& member) {
        // The choice has to be made at compile time: the assignments in the branches not taken
        // would not compile for every member type.
        if constexpr (std::is_same_v<T, std::string>) {
            v.text = member;
        } else if constexpr (std::is_same_v<T, double>) {
            v.text = FormatRealField(member);
        } else {
            // Check comes before the indexKind test, which is true for it as well. Any non-zero
            // member becomes 1, so a member holding 5 comes back as 1 once the page is stored.
            if (desc.kind == FieldKind::Check)
                v.index = member != 0 ? 1 : 0;
            else if (indexKind(desc.kind))
                v.index = static_cast<int>(member);
            else
                v.text = catalog::formatInt(static_cast<long long>(member));
        }
    }

    template <class T>
    static void get(const FieldDesc& desc, const FieldValue& v, T& member) {
        if constexpr (std::is_same_v<T, std::string>) {
            member = v.text;
        } else if constexpr (std::is_same_v<T, double>) {
            // CheckFieldText gives a result that tests true when it refuses the text. Only after
            // it has accepted does stored hold something to parse, and the parsed result is
            // dereferenced with no further test, so the check must stay in front.
            std::string stored;
            if (!CheckFieldText(desc, v.text, stored)) member = *ParseRealField(stored);
        } else {
            // Index values are copied without a check, since there is no text that could fail to
            // read.
            if (indexKind(desc.kind)) {
                member = static_cast<T>(v.index);
                return;
            }
            // Same rule as for reals: a refused text leaves the member untouched, and an accepted
            // one is parsed from stored, not from the raw text.
            std::string stored;
            if (!CheckFieldText(desc, v.text, stored)) member = static_cast<T>(*ParseIntegerField(stored));
        }
    }

    bool to_;
};

// The page's default layer is entry 5; entries 0-4 are the widths' layers or colour codes.
constexpr size_t kDefaultLayer = 5;

std::vector<PrefPage> prefsPages() {
    // One table serves both radio groups of the STEP page. The entries whose last member is true,
    // 1089 and 1090, open a group, and they are the ids passed to radios below. The ids are not in
    // numeric order, so the order of the table is what keeps each button in its group.
    const std::vector<TemplateControl> stepControls = {{1089, "AP 203", true, true},
                                                       {1058, "AP 214 CD"},
                                                       {1059, "AP 214 DIS"},
                                                       {1090, "Triangles", true, true},
                                                       {1060, "Free-form surfaces"}};
    FieldDesc representation =
        list(1126, "Initial Representation:", {"Simplified representation", "Complete representation"});
    // Links the drop list to the State field declared right after it on the page. That field has
    // an empty label, and Exchange keeps it in m_representationChosen.
    representation.focusSets = CappPrefsSheet::kRepresentationChosen;
    FieldDesc linetype =
        combo(1012, FieldKind::SortedCombo, "Linetype:", Selector::Style, {"CONTINUOUS", "DASHDOT", "DASHED"});
    // These are only the starting choices. Exchange adds the linetypes held in the preferences
    // once they are loaded, and does the same for the layers below.
    linetype.growingList = true;
    // The colour texts matter beyond display: LayerEntryOfText turns a text into a colour code
    // only if it equals a loaded string exactly. Others, such as "0", are stored as they stand.
    FieldDesc layer = combo(1014, FieldKind::Combo, "Layer or Color:", Selector::Width,
                            {"0", "TESSARONHATCH", "Color: Red", "Color: Yellow", "Color: Green", "Color: Black",
                             "Color: Cyan", "Color: Blue", "Color: Magenta", "Color: White"});
    layer.growingList = true;
    std::vector<PrefPage> pages;
    pages.emplace_back(
        113, "Common",
        std::vector<FieldDesc>{check(1005, "Skip single menu entries", true), check(1006, "Save preferences on exit"),
                               check(1123, "Round Surfaces to Facets"), representation,
                               desc(CappPrefsSheet::kRepresentationChosen, FieldKind::State, ""),
                               text(1002, "Path for catalog files:", 256, true), browse(1031, 1002, 157, 0, "", true),
                               text(1071, "File for BOM information", 256), browse(1032, 1071, 170, 169, "TXT"),
                               text(1003, "Default output file :"), browse(1033, 1003, 210, 187, "DXF")});
    pages.emplace_back(
        114, "Lines",
        std::vector<FieldDesc>{
            heading("Tessaron-KIV"), heading("DXF file and AutoCAD"), linetype, layer,
            list(1016, "Color:", {"red", "yellow", "green", "cyan", "blue", "magenta", "white", "back", "(byLayer)"},
                 Selector::Colour),
            text(1002, "Default layer:")});
    pages.emplace_back(116, "Placing parts",
                       std::vector<FieldDesc>{check(1006, "Save drawing immediately"),
                                              check(1005, "Hidden lines dashed in groups"),
                                              check(1007, "Copy drawing immediately to clipboard/to CAD system"),
                                              list(1011, "Centerlines", {"none", "horizontal", "vertical", "both"}),
                                              realIn(1002, "Centerlines coverage", 0, 1e99),
                                              realIn(1071, "Scale factor for symbols:", 0.0001, 1e300, true)});
    pages.emplace_back(166, "3D-View",
                       std::vector<FieldDesc>{heading("Segments"), desc(1073, FieldKind::Unsigned, "Circle Arcs"),
                                              desc(1072, FieldKind::Unsigned, "Rotation objects"),
                                              desc(1074, FieldKind::Unsigned, "Spheres"),
                                              heading("Optimal setting: 20, 20, 10\nMinimal setting: 8, 8, 6")});
    pages.emplace_back(
        169, "STEP Options",
        std::vector<FieldDesc>{radios(1089, "Application Protocol", stepControls),
                               radios(1090, "Exported Surfaces", stepControls), heading("H I N T !"),
                               heading("The accuracy of STEP-output depends on the setting of 3D-options.", 1091)});
    return pages;
}

std::vector<PrefPage> cadPages() {
    // On these pages a field tied to a selector has several entries and is bound with Binder::all,
    // while a field without one is bound with Binder::one. Adding or dropping a selector here
    // means changing the call in Exchange as well.
    const auto st = Selector::Style, wd = Selector::Width, co = Selector::Colour;
    std::vector<PrefPage> pages;
    // Both groups come from the same FormatTemplate table; the first id alone decides which of
    // them a field gets.
    pages.emplace_back(
        125, "Format",
        std::vector<FieldDesc>{
            radios(CappCADPrefSht::kFirst2D, "Clipboard format / CAD system for 2D data", FormatTemplate()),
            radios(CappCADPrefSht::kFirst3D, "Clipboard format / CAD system for 3D data", FormatTemplate())});
    pages.emplace_back(
        126, "CADdy++",
        std::vector<FieldDesc>{
            heading("CADdy++ geometry"),
            list(1012, "Linetype:",
                 {"continuous", "dashed", "dotted", "dash-dot", "dash-dot-dot", "long dash", "dash-dash-dot",
                  "short dot", "long dash-dot", "long  dash-dot-dot", "(byLayer)"},
                 st),
            [&] {
                // The lambda sets one more member on a single field without leaving the
                // initializer list.
                FieldDesc w = real(1002, "Width :", wd);
                w.negativeIsMinusOne = true;
                return w;
            }(),
            list(1016, "Color:",
                 {"Black", "Red", "Green", "Yellow", "Blue", "Magenta", "Cyan", "White", "Dark grey", "Dark red",
                  "Dark green", "Dark yellow", "Dark blue", "Dark magenta", "Dark cyan", "Light gray", "(byLayer)"},
                 co),
            text(1071, "Element layer:", 80), text(1003, "Hatch layer:", 80), text(1005, "Text layer:", 80),
            heading("CADdy++ 3D-Geometrie"), integer(1061, "Output precision for distances:", 1, 20),
            integer(1062, "Output precision for angles:", 1, 20), check(1006, "Join all features:")});
    // The ids change their meaning from page to page: 1071 is the colour here but the element
    // layer on the CADdy++ page, and 1003 is the element layer here but the hatch layer there.
    pages.emplace_back(
        144, "MicroStation",
        std::vector<FieldDesc>{heading("MicroStation geometry"),
                               list(1012, "Linetype:",
                                    {"0 - Solid", "1 - Dotted", "2 - Medium Dotted", "3 - Long Dotted", "4 - Dot Dash",
                                     "5 - Short Dash", "6 - Dash Dot Dot", "7 - Long Short"},
                                    st),
                               integer(1002, "Width :", 0, 31, wd), integer(1071, "Color:", 0, 254, co),
                               integer(1003, "Element layer:", 0, 63), integer(1005, "Hatch layer:", 0, 63),
                               integer(1061, "Text layer:", 0, 63), realIn(1062, "Scale factor mm -> UOR:", 1, 1e100)});
    pages.emplace_back(
        154, "Pictures by PC",
        std::vector<FieldDesc>{
            heading("Pictures by PC geometry"),
            combo(1012, FieldKind::Combo, "Linetype:", st, {"-1,1", "-1,0.5,0,0.5"}), real(1002, "Width :", wd),
            list(1016, "Color:", {"2 Green", "3 Red", "4 Yellow", "5 Blue", "6 Magenta", "7 Cyan", "8 White"}, co)});
    pages.emplace_back(
        155, "ME10",
        std::vector<FieldDesc>{
            heading("ME10 geometry"),
            list(1012, "Linetype:",
                 {"SOLID", "DASHED", "LONG_DASHED", "DOT_CENTER", "DASH_CENTER", "PHANTOM", "LONG_DOTTED", "DOTTED",
                  "(ME10)"},
                 st),
            real(1002, "Width :", wd),
            list(1016, "Color:", {"BLACK", "RED", "GREEN", "YELLOW", "BLUE", "MAGENTA", "CYAN", "WHITE", "(ME10)"},
                 co)});
    // Two fields share the label "Color:". 1003 follows the width selector and fills
    // m_megaWidthColors, while 1005 follows the colour selector and fills m_megaColors.
    pages.emplace_back(156, "MegaCAD",
                       std::vector<FieldDesc>{heading("MegaCAD geometry"), integer(1008, "Linetype:", 1, 14, st),
                                              integer(1002, "Width :", 0, 8, wd), integer(1071, "Pen:", 1, 16, wd),
                                              integer(1003, "Color:", 0, 15, wd), integer(1005, "Color:", 1, 15, co),
                                              heading("Layer"), integer(1061, "Geometry:", 0, 255),
                                              integer(1006, "Hatch:", 0, 255), integer(1063, "Text:", 0, 255),
                                              heading("Group"), integer(1062, "Geometry:", 0, 255),
                                              integer(1007, "Hatch:", 0, 255), integer(1004, "Text:", 0, 255)});
    return pages;
}

}  // namespace

void PrefSheet::Closed(int activePage) {
    // The value is a position in pages_. Anything outside it, such as -1, keeps the page
    // remembered before, so the stored position always exists in the sheet that set it.
    if (activePage >= 0 && activePage < static_cast<int>(pages_.size())) *remembered_ = activePage;
}

std::string LayerTextOfEntry(const std::string& entry) {
    // The size is tested first, so an empty entry is never indexed. A name of any other length is
    // an ordinary layer, even if it begins with the colour mark.
    if (entry.size() == 2 && entry[0] == kColourCode) {
        // For example, a second character of 34 gives offset 2 and loads string 1515. A character
        // outside 32 to 39 gives no colour, and the entry is returned as it is.
        int j = static_cast<unsigned char>(entry[1]) - 32;
        if (j >= 0 && j < kLayerColours) return loadString(kLayerColourText + j);
    }
    return entry;
}

std::string LayerEntryOfText(const std::string& text) {
    // Undoes LayerTextOfEntry: the text of string 1515 becomes the mark followed by character 34.
    // A layer name typed exactly like one of these strings is stored as that colour too. The
    // braces build a string of two characters; parentheses would take the first value as a repeat
    // count.
    for (int j = 0; j < kLayerColours; ++j)
        if (text == loadString(kLayerColourText + j)) return std::string{kColourCode, static_cast<char>(32 + j)};
    return text;
}

// The base class gets the address of the file-level variable, so the page stored by Closed
// outlives this sheet object and is there for the next one.
CappPrefsSheet::CappPrefsSheet() : PrefSheet(150, &g_prefsSheetPage) { pages_ = prefsPages(); }

// The preferences are not const even when loading, because short vectors are padded in either
// direction. Loading can therefore lengthen m_dxfLayers, though it keeps the entries already
// there.
void CappPrefsSheet::Exchange(CappPrefs& p, bool toPages) {
    Binder b(toPages);
    PrefPage& common = page(kCommon);
    b.flag(common, 1005, p.m_flags, CappPrefs::kFlagSkipSingleMenuEntries);
    b.flag(common, 1006, p.m_flags, CappPrefs::kFlagSaveOnExit);
    b.flag(common, 1123, p.m_flags, CappPrefs::kFlagRoundSurfacesToFacets);
    // Loaded but never stored: the field is hidden, and m_catalogPath keeps its value when the
    // sheet is written back.
    if (toPages) b.one(common, 1002, p.m_catalogPath);
    b.one(common, 1071, p.m_bomFile);
    b.one(common, 1003, p.m_defaultOutputFile);
    b.one(common, 1126, p.m_initialRepresentation);
    // The flag travels through an integer in both directions. When loading, the line after the
    // binding just writes the same truth value back.
    int32_t chosen = p.m_representationChosen ? 1 : 0;
    b.one(common, kRepresentationChosen, chosen);
    p.m_representationChosen = chosen != 0;

    PrefPage& lines = page(kLines);
    b.all(lines, 1012, p.m_dxfLinetypes);
    b.all(lines, 1016, p.m_dxfColors);
    // Must come before the loop and the default layer binding, which index the vector directly and
    // do not grow it. An empty vector becomes six empty entries, 0 to 5.
    if (p.m_dxfLayers.size() <= kDefaultLayer) p.m_dxfLayers.resize(kDefaultLayer + 1);
    // Written out instead of using Binder::all because each entry changes form on the way: a
    // colour code in the preferences is a readable text on the page.
    for (int e = 0; e < lines.entries(1014); ++e) {
        std::string& entry = p.m_dxfLayers[static_cast<size_t>(e)];
        if (toPages)
            lines.value(1014, e).text = LayerTextOfEntry(entry);
        else
            entry = LayerEntryOfText(lines.value(1014, e).text);
    }
    b.one(lines, 1002, p.m_dxfLayers[kDefaultLayer]);
    // Has to follow the bindings above, since it reads the page values they have just set. It puts
    // stored names that are not among the built-in choices into the lists; storing needs no such
    // step.
    if (toPages) {
        for (int e = 0; e < lines.entries(1012); ++e) lines.AddChoice(1012, lines.value(1012, e).text);
        for (int e = 0; e < lines.entries(1014); ++e) lines.AddChoice(1014, lines.value(1014, e).text);
    }

    PrefPage& place = page(kPlace);
    // These boxes share m_flags with those of the Common page. Each call changes only its own bit,
    // so neither page overwrites the other's settings.
    b.flag(place, 1006, p.m_flags, CappPrefs::kFlagSaveDrawingImmediately);
    b.flag(place, 1005, p.m_flags, CappPrefs::kFlagDashHiddenInGroups);
    b.flag(place, 1007, p.m_flags, CappPrefs::kFlagCopyDrawingImmediately);
    b.one(place, 1011, p.m_centerlineMode);
    b.one(place, 1002, p.m_centerlineCoverage);
    b.one(place, 1071, p.m_symbolScale);

    PrefPage& view = page(k3DView);
    b.one(view, 1073, p.m_segmentsArcs);
    b.one(view, 1072, p.m_segmentsRotation);
    b.one(view, 1074, p.m_segmentsSpheres);

    PrefPage& step = page(kStep);
    b.one(step, 1089, p.m_stepProtocol);
    b.one(step, 1090, p.m_stepSurfaces);
}

CappCADPrefSht::CappCADPrefSht() : PrefSheet(164, &g_cadSheetPage) { pages_ = cadPages(); }

void CappCADPrefSht::Exchange(CappPrefs& p, bool toPages) {
    Binder b(toPages);
    b.one(page(kFormat), kFirst2D, p.m_cad2D);
    b.one(page(kFormat), kFirst3D, p.m_cad3D);

    PrefPage& caddy = page(kCaddy);
    b.all(caddy, 1012, p.m_caddyLinetypes);
    b.all(caddy, 1002, p.m_caddyWidths);
    b.all(caddy, 1016, p.m_caddyColors);
    // Padding comes first because the next three bindings index the vector directly. Slots 0, 1
    // and 2 are the element, hatch and text layers; any further entries are kept.
    if (p.m_caddyLayers.size() < 3) p.m_caddyLayers.resize(3);
    b.one(caddy, 1071, p.m_caddyLayers[0]);
    b.one(caddy, 1003, p.m_caddyLayers[1]);
    b.one(caddy, 1005, p.m_caddyLayers[2]);
    b.one(caddy, 1061, p.m_caddyDistancePrecision);
    b.one(caddy, 1062, p.m_caddyAnglePrecision);
    b.one(caddy, 1006, p.m_caddyJoinFeatures);

    PrefPage& ustn = page(kUstn);
    b.all(ustn, 1012, p.m_ustnLinetypes);
    b.all(ustn, 1002, p.m_ustnWeights);
    b.all(ustn, 1071, p.m_ustnColors);
    // Same slot order as for CADdy++: element, hatch, text.
    if (p.m_ustnLevels.size() < 3) p.m_ustnLevels.resize(3);
    b.one(ustn, 1003, p.m_ustnLevels[0]);
    b.one(ustn, 1005, p.m_ustnLevels[1]);
    b.one(ustn, 1061, p.m_ustnLevels[2]);
    b.one(ustn, 1062, p.m_ustnScale);

    PrefPage& ppc = page(kPpc);
    b.all(ppc, 1012, p.m_ppcLinetypes);
    b.all(ppc, 1002, p.m_ppcWidths);
    b.all(ppc, 1016, p.m_ppcColors);

    PrefPage& me10 = page(kMe10);
    b.all(me10, 1012, p.m_me10Linetypes);
    b.all(me10, 1002, p.m_me10Widths);
    b.all(me10, 1016, p.m_me10Colors);

    PrefPage& mega = page(kMega);
    b.all(mega, 1008, p.m_megaLinetypes);
    // Widths, pens and width colours all hang on the width selector, so entry e of each of these
    // three vectors describes the same line width.
    b.all(mega, 1002, p.m_megaWidths);
    b.all(mega, 1071, p.m_megaPens);
    b.all(mega, 1003, p.m_megaWidthColors);
    b.all(mega, 1005, p.m_megaColors);
    if (p.m_megaLayers.size() < 3) p.m_megaLayers.resize(3);
    if (p.m_megaGroups.size() < 3) p.m_megaGroups.resize(3);
    // The position in these arrays is the slot in the preferences: geometry, hatch, text. The ids
    // follow no such order, so the arrays carry the mapping; layers[1] is 1006, the hatch layer,
    // and goes to m_megaLayers[1].
    const int layers[] = {1061, 1006, 1063}, groups[] = {1062, 1007, 1004};
    for (size_t i = 0; i < 3; ++i) {
        b.one(mega, layers[i], p.m_megaLayers[i]);
        b.one(mega, groups[i], p.m_megaGroups[i]);
    }
}

const std::vector<TemplateControl>& FormatTemplate() {
    // Built on the first call and shared by all later ones, so the returned reference stays valid.
    // The language makes this first initialisation happen once even if threads race for it.
    static const std::vector<TemplateControl> controls = [] {
        std::vector<TemplateControl> c;
        // Appends one radio group and marks its first button as the start. Since a group is looked
        // up by its first id, putting another button in front also means changing the id that
        // callers pass.
        auto group = [&](const std::vector<std::pair<int, const char*>>& buttons) {
            for (size_t i = 0; i < buttons.size(); ++i) {
                c.push_back({buttons[i].first, buttons[i].second, true, i == 0});
                // The caption of 1064 ends in a comma and goes on in this separate entry. It has
                // the id -1 and false where the buttons have true, so it is a label and not a
                // choice.
                if (buttons[i].first == 1064) c.push_back({-1, "MicroStation5 /Windows", false});
            }
        };
        group({{1057, "Metafile ( not true to scale )"},
               {1058, "AutoCAD 12 / Windows"},
               {1059, "AutoCAD R13 / Windows"},
               {1060, "AutoCAD R14 / Windows"},
               {1061, "AutoCAD 2000"},
               {1062, "AutoCAD 2002"},
               {1109, "AutoCAD 2004"},
               {1116, "AutoCAD 2006"},
               {1140, "AutoCAD 2008"},
               {1063, "CADdy++"},
               {1064, "MicroStation 95 && PowerDraft, "},
               {1065, "Pictures by PC"},
               {1066, "ME 10 /Windows"},
               {1071, "OneSpaceDesigner Drafting 12"},
               {1072, "OneSpaceDesigner Drafting 13"},
               {1067, "MegaCAD 4.5"},
               {1097, "Tessaron-dxfEdit"}});
        // The ids are not in numeric order, so a button's place in the group comes from this list
        // and not from its number.
        group({{1068, "Tessaron Plastor (until 1.7.0.3)"},
               {1100, "Tessaron Plastor (from 1.7.0.4)"},
               {1088, "Autodesk Mechanical Desktop 5"},
               {1089, "Autodesk Mechanical Desktop 6"},
               {1108, "Autodesk Mechanical Desktop 2004"},
               {1105, "Autodesk Mechanical Desktop 2005"},
               {1119, "Autodesk Mechanical Desktop 2006"},
               {1070, "Autodesk Inventor 5"},
               {1090, "Autodesk Inventor 5.3"},
               {1099, "Autodesk Inventor 6"},
               {1101, "Autodesk Inventor 7"},
               {1120, "Autodesk Inventor 8"},
               {1123, "Autodesk Inventor 9"},
               {1125, "Autodesk Inventor 10"},
               {1138, "Autodesk Inventor 11"},
               {1139, "Autodesk Inventor 2008"},
               {1093, "CADdy++ 5.0"},
               {1102, "CADdy++ 5.1"},
               {1103, "CADdy++ 6.0"},
               {1096, "CATIA V5 R8"},
               {1112, "CATIA V5 R10-R12"},
               {1113, "CATIA V5 R13"},
               {1114, "CATIA V5 R14"},
               {1118, "CATIA V5 R15"},
               {1131, "CATIA V5 R16"},
               {1075, "MasterCAM 10"},
               {1110, "OneSpace Designer Mod. 12"},
               {1124, "OneSpace Designer Mod. 13"},
               {1132, "OneSpace Designer Mod. 14"},
               {1092, "Pro/ENGINEER 2000i"},
               {1087, "Pro/ENGINEER 2000i2"},
               {1069, "Pro/ENGINEER 2001"},
               {1073, "Pro/ENGINEER Wildfire 1.0"},
               {1074, "Pro/ENGINEER Wildfire 2.0"},
               {1076, "Pro/ENGINEER Wildfire 3.0"},
               {1094, "SolidWorks 2001"},
               {1095, "SolidWorks 2003"},
               {1106, "SolidWorks 2004"},
               {1107, "SolidWorks 2005"},
               {1117, "SolidWorks 2006"},
               {1134, "SolidWorks 2007"},
               {1121, "Unigraphics NX 1/2"},
               {1136, "Unigraphics NX 3"},
               {1137, "Unigraphics NX 4"},
               {1130, "ThinkDesigner 2005"},
               {1111, "Cimatron E5.x"},
               {1127, "Cimatron E6.x"},
               {1128, "Cimatron E7.x"},
               {1141, "Cimatron E8.x"},
               {1098, "Visi-Series 10"},
               {1115, "Visi-Series 12"},
               {1129, "Visi-Series 13"},
               {1135, "Visi-Series 14"},
               {1122, "HiCAD 2004"},
               {1126, "HiCAD 2005"},
               {1133, "HiCAD 2006"},
               {1091, "Pictures by PC"},
               {1104, "CADBAS"}});
        // Reaches the right button only while it is the last of the list; one appended after it
        // would be hidden in its place.
        c.back().hidden = true;  // "CADBAS"
        return c;
    }();
    return controls;
}

}  // namespace meru::viewer
