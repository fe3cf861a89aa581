// The 3D part writers: one procedure for all gear series, steered by a table of the rules in
// which the series differ. Each looks up the parts in GPart, places them along the drive train
// and writes the "#GROUP_3D#" action string.
#include <initializer_list>

#include "action_string.h"
#include "codes.h"
#include "request3d.h"
#include "text.h"

namespace ivelt {

using namespace text;

// Runs one table-driven writer over parts_, used from index 1 to partCount_. schreibe_Output finds
// the series, sorts the parts and starts a Writer3D with the matching WriterRules row; gatherPass
// reads offsets, placePass sets positions and angles, correctBox shifts box and adapter, and
// heightPass adds heights in y. Values of one run live in Writer3D, while chain position, gear
// offsets and flange state live in the request and change as parts are placed. The list order must
// stay fixed between the passes, because box slots and mounting letters depend on it.
enum class KeyRule { None, TA, TI, TU, TO };
// Offset puts a part at its own xo, TA adds the output's x and turns the part, RulesG hands it to
// rulesG.
enum class GearPlacement { Offset, TA, RulesG };
// None leaves a foot plate where the chain put it.
enum class FootRule { None, TE, TI };

// A set of parts named by kind pair (first two characters), prefix (first three) or whole kind.
struct PartSet {
    std::initializer_list<std::string_view> pairs, prefixes, kinds;
    bool has(const GPartSlot& s) const {
        // A match in one of the three lists is enough: HWVP belongs to a set that names the pair
        // HW.
        return oneOf(left(s.kind, 2), pairs) || oneOf(left(s.kind, 3), prefixes) || oneOf(s.kind, kinds);
    }
};

struct WriterRules {
    std::string_view series;
    KeyRule keyRule;
    std::initializer_list<std::string_view> outputPrefixes;
    // gatherPass searches this text for " y," and "yo" to decide what to read, so the spelling
    // counts: "x, x1, yo" yields yo but not y.
    std::string_view firstOutputColumns;
    // Parts of this kind with one of accessoryKeys get the accessory code appended to their key;
    // empty switches the rule off.
    std::string_view accessoryKind;
    std::initializer_list<std::string_view> accessoryKeys;
    std::string_view masterSeries;  // empty: every first output part is the master
    bool boxBaseFromOutput;         // y0 = outputYo
    bool boxBaseZ;                  // z0 = -outputY
    PartSet gearGroup;
    GearPlacement gearPlacement;
    std::initializer_list<std::string_view> torqueArmKeys;
    std::string_view torqueArmSide;  // seriesSide that keeps the torque arm off the mirror
    // housingY also makes the first output part pass its offsets on; housingZ applies the z share
    // to the chain parts after it.
    bool housingY, housingZ;
    // Parts with this prefix are placed in the chain but do not lengthen it.
    std::string_view chainExemptPrefix;
    FootRule footRule;
    bool pairFootRule;  // TI, TU: flange and foot pairs placed by the writer variant
    bool flangeRuleF;   // TO: second "FSH" flange mirrored
    // The parts left out when heightPass adds the pre-stage height (A), the cover height (B) and
    // the second cover height of a double gear (C).
    PartSet groupA, groupB, groupC;
};

// The writers differ only in these rules.
const WriterRules kWriters[] = {
    {"TE",
     KeyRule::None,
     {"ABG", "FUG"},
     "x",
     "",
     {},
     "TE",
     false,
     false,
     {{}, {"ZWV", "FLA"}, {}},
     GearPlacement::Offset,
     {},
     "",
     false,
     false,
     "",
     FootRule::TE,
     false,
     false,
     {{"ZW", "HW"}, {"ABG", "FUG", "ADH"}, {"FLA", "FPL", "DMST", "VOR"}},
     {{"ZW", "HW"}, {"ABG", "FUG", "ADH"}, {"FLA", "FPL", "DMST", "VOR", "SYSD", "KG"}},
     {{"ZW", "HW"}, {"ABG", "FUG", "ADH"}, {"ZD", "SYSD", "DMST", "FPL", "FLA", "VOR"}}},
    {"TA",
     KeyRule::TA,
     {"ABG"},
     "x, x1, yo",
     "HWVP",
     {"TA70"},
     "TA",
     true,
     false,
     {{}, {"ZWV", "FLA", "HWV", "HWH", "ADH"}, {}},
     GearPlacement::TA,
     {},
     "",
     true,
     false,
     "ZWH",
     FootRule::None,
     false,
     false,
     {{"ZW", "HW"}, {"ABG"}, {"FLA", "VOR"}},
     {{"ZW", "HW"}, {"ABG"}, {"FLA", "VOR", "SYSD", "KG"}},
     {{"ZW", "HW"}, {"ABG"}, {"ZD", "SYSD", "FLA", "VOR"}}},
    {"TI",
     KeyRule::TI,
     {"ABG"},
     "x, y, yo",
     "HWVP",
     {"TI70", "TI20"},
     "TI",
     true,
     true,
     {{}, {"ZWV", "ZWH", "FLA", "FUS", "HWV", "HWH", "ADH"}, {"DMST"}},
     GearPlacement::RulesG,
     {"TI06"},
     "TIV",
     true,
     true,
     "",
     FootRule::TI,
     true,
     false,
     {{"ZW", "HW"}, {"ABG"}, {"FLA", "VOR"}},
     {{"ZW", "HW"}, {"ABG"}, {"FLA", "VOR", "SYSD", "KG", "FPL"}},
     {{"ZW", "HW"}, {"ABG"}, {"ZD", "SYSD", "FLA", "VOR"}}},
    {"TU",
     KeyRule::TU,
     {"ABG"},
     "x, y, yo",
     "HWVP",
     {"TU06"},
     "TU",
     true,
     true,
     {{}, {"ZWV", "ZWH", "FLA", "FUS", "HWV", "HWH", "ADH"}, {"DMST"}},
     GearPlacement::RulesG,
     {"TU02", "TU03", "TU04", "TU06"},
     "TUV",
     true,
     true,
     "",
     FootRule::TI,
     true,
     false,
     {{"ZW", "HW"}, {"ABG"}, {"FLA", "VOR", "FPL", "DMST"}},
     {{"ZW", "HW"}, {"ABG"}, {"FLA", "VOR", "FPL", "DMST", "SYSD", "KG"}},
     {{"ZW", "HW"}, {"ABG"}, {"ZD", "SYSD", "FLA", "VOR", "FPL", "DMST"}}},
    {"TO",
     KeyRule::TO,
     {"ABG"},
     "x, y, yo",
     "",
     {},
     "",
     true,
     true,
     {{}, {"ZWV", "ZWH", "FLA", "HWV", "HWH", "ADH"}, {"DMST"}},
     GearPlacement::RulesG,
     {},
     "",
     true,
     true,
     "",
     FootRule::TI,
     false,
     true,
     {{"ZW", "HW"}, {"ABG"}, {"FLA", "VOR", "FPL", "DMST"}},
     {{"ZW", "HW"}, {"ABG"}, {"FLA", "VOR", "FPL", "DMST", "SYSD", "KG"}},
     {{"ZW", "HW"}, {"ABG"}, {"ZD", "SYSD", "FLA", "VOR", "FPL", "DMST"}}},
};

const WriterRules& writerFor(std::string_view series) {
    for (const WriterRules& w : kWriters)
        if (w.series == series) return w;
    // Taken by index, so TE must stay the first row of kWriters.
    return kWriters[0];  // any other series: the TE writer
}

// State of one run. schreibe_Output creates it anew, so the zeros below hold at the start; the
// parts themselves are changed in place in the request.
struct Writer3D {
    Request3D& r;
    const WriterRules& w;

    // Writer locals of one run.
    double outputY = 0, outputYo = 0, preStageYo = 0, boxBase = 0, adapterXo = 0, adapterY = 0, releaseX = 0;
    // 0 means that no such part was met; it points to the spare slot 0.
    int adapterSlot = 0, boxSlot = 0;
    bool zwvPlus1 = false, zwvPlusHalf = false;
    bool lettersTaken = false;  // the mounting letters are consumed once per pass

    GPartSlot& slot(int i) { return r.parts_[static_cast<size_t>(i)]; }
    bool isOutput(const GPartSlot& s) const { return oneOf(left(s.kind, 3), w.outputPrefixes); }

    // For rows that must exist: an empty result ends the request. Column names cannot be bound as
    // parameters, so they are put into the SQL text, while id and key are bound.
    DbRow gpart(std::string_view columns, const std::string& id, const std::string& key) {
        return r.db_.row("SELECT " + std::string(columns) +
                             " FROM GPart WHERE Id = ? COLLATE NOCASE AND SubId = ? COLLATE NOCASE",
                         {id, key});
    }

    // Leaves out A and W and returns the first letter, all letters, or the first plus any H.
    // "ALOH" gives L with (false, false), LH with (false, true) and LOH with (true, false).
    std::string takeLetters(bool all, bool everyH) {
        std::string out;
        if (lettersTaken) return out;
        // Set even when nothing is returned, so the first caller in a pass uses the letters up.
        lettersTaken = true;
        bool first = true;
        for (char c : r.mountLetters_) {
            if (c == 'A' || c == 'W') continue;
            if (all || first || (everyH && c == 'H')) out += c;
            first = false;
        }
        return out;
    }

    // L becomes U, O and U become L, the rest is dropped: "HLO" gives UL. Shares lettersTaken with
    // takeLetters, so a pass gets one or the other.
    std::string mappedLetters() {
        std::string out;
        if (lettersTaken) return out;
        lettersTaken = true;
        for (char c : r.mountLetters_) {
            if (c == 'L')
                out += 'U';
            else if (c == 'O' || c == 'U')
                out += 'L';
        }
        return out;
    }

    // Parts that are not outputs use their key as it is. For outputs the call may use up the
    // mounting letters, so make it once per part and pass, in list order.
    std::string queryKey(const GPartSlot& s) {
        if (!isOutput(s)) return s.key;
        const bool pair = oneOf(s.key, {"TU02", "TU03"});
        switch (w.keyRule) {
        case KeyRule::None: return s.key;
        case KeyRule::TA: return s.key == "TA06" ? s.key + "/" + r.motorSize_ + takeLetters(false, false) : s.key;
        case KeyRule::TI: return s.key + takeLetters(false, true);
        // With motor size Q08 and letters "HL", TU03 gives TU03/Q08U on ABG5 and TU03/Q08H on
        // another kind. ABG5 is tested first because the next rule would catch its pair keys as
        // well.
        case KeyRule::TU:
            if (s.kind == "ABG5" && pair) return s.key + "/" + r.motorSize_ + mappedLetters();
            if (pair) return s.key + "/" + r.motorSize_ + (r.mountLetters_.empty() ? "" : takeLetters(false, false));
            if (s.kind == "ABG5" && oneOf(s.key, {"TU04", "TU06"})) return s.key + mappedLetters();
            return s.key + takeLetters(false, true);
        case KeyRule::TO:
            // Takes no letters, so a later output part can still have them.
            if (s.kind == "ABG7" && s.key == "TO09") return s.key + "/" + r.motorSize_;
            return s.key + takeLetters(true, false);
        }
        return s.key;
    }

    // Reads offsets ahead of placement, since a gear group part may stand before the output part
    // whose offset it needs.
    void gatherPass() {
        lettersTaken = false;
        bool firstOutput = true;
        for (int i = 1; i <= r.partCount_; ++i) {
            GPartSlot& s = slot(i);
            const std::string key = queryKey(s);
            // In a double gear the second output part does not change these offsets.
            if (firstOutput && isOutput(s)) {
                firstOutput = false;
                DbRow row = gpart(w.firstOutputColumns, s.kind, key);
                r.firstOutputX_ = row.real("x");
                if (w.firstOutputColumns.find(" y,") != std::string_view::npos) outputY = row.real("y");
                if (w.firstOutputColumns.find("yo") != std::string_view::npos) outputYo = row.real("yo");
            }
            if (s.kind == "VOR") preStageYo = gpart("yo", s.kind, key).real("yo");
            if (s.kind == "KG") r.coverYo_ = gpart("yo", s.kind, key).real("yo");
            // The key was built above, so the suffix first counts in placePass.
            if (!w.accessoryKind.empty() && s.kind == w.accessoryKind && oneOf(s.key, w.accessoryKeys))
                s.key += r.accessoryCode_;
            // Noted for heightPass, which moves ZWV along x.
            if (w.series == "TE" && s.kind == "ABG3" && r.doubleGear_.empty()) {
                if (oneOf(s.key, {"TE04", "TE05"})) zwvPlus1 = true;
                if (s.key == "TE06") zwvPlusHalf = true;
            }
        }
    }

    // Places adapter or box at distance d from the centre line, on the side given by the box
    // position. x stays relative to the motor until correctBox runs.
    void placeBox(int i, GPartSlot& s, const DbRow& row) {
        if (s.kind == "DXE") {
            adapterY = row.real("y");
            adapterXo = row.real("xo");
            adapterSlot = i;
            s.x = adapterXo;
        } else {
            boxSlot = i;
            s.x = row.real("xo");
        }
        DbRow motor = gpart("y, yo", "MOT", r.motorSize_);
        // With boxBase 0, yo 10 and y 120 this is 70; after an adapter with y 8 the box gets 78.
        const double d = boxBase + motor.real("yo") + motor.real("y") / 2;
        const double y0 = w.boxBaseFromOutput ? outputYo : 0;
        const double z0 = w.boxBaseZ ? -outputY : 0;
        const std::string& p = r.boxPosition_;
        if (p == "I") {
            s.y = y0;
            s.z = z0 + d;
        } else if (p == "II") {
            s.y = y0 + d;
            s.z = z0;
            s.angle2 = -90;
        } else if (p == "III") {
            s.y = y0;
            s.z = z0 - d;
            s.angle2 = 180;
        } else if (p == "IV") {
            s.y = y0 - d;
            s.z = z0;
            s.angle2 = 90;
        }
        // Set after the adapter has used the old value. The box sits on the adapter when it
        // follows it in the list.
        if (s.kind == "DXE") boxBase = adapterY;
    }

    // Parts placed here do not follow the chain and leave chainX_ as it is.
    void placeGearGroup(GPartSlot& s, const DbRow& row) {
        const double xo = row.real("xo");
        if (w.gearPlacement == GearPlacement::Offset) {
            s.x = xo;
            return;
        }
        if (w.gearPlacement == GearPlacement::TA) {
            // firstOutputX_ comes from gatherPass, so the output part need not have been placed
            // yet.
            s.x = xo + r.firstOutputX_;
            s.y = 0;
            s.angle2 = 180;
            s.angle3 = 180;
            return;
        }
        rulesG(s, xo);
    }

    // Places a part across the chain through z. The values set first are defaults for the
    // unmirrored side; the rules below overwrite them, so they must come later. x changes here for
    // DMST alone.
    void rulesG(GPartSlot& s, double xo) {
        const double y2 = 2 * outputY;
        const std::string prefix = left(s.kind, 3);
        s.z = -xo;
        if (s.kind != "DMST") s.angle3 = 90;
        if (s.kind == "DMST" && !oneOf(s.key, w.torqueArmKeys)) {
            bool sideH = false;
            for (char c : r.mountLetters_) {
                if (c == 'H') {
                    sideH = true;
                    // The mirrored side: xo 20 and outputY 50 give 20 - 100 = -80 instead of -20.
                    s.z = xo - y2;
                    s.angle2 = 180;
                } else if (c == 'L')
                    s.angle1 = 0;
                else if (c == 'O')
                    s.angle1 = 270;
                else if (c == 'R')
                    s.angle1 = 180;
                else if (c == 'U')
                    s.angle1 = 90;
            }
            // Done after the loop, so H acts wherever it stands: "HO" and "OH" both give -270.
            if (sideH) s.angle1 = -s.angle1;
        } else if (s.kind == "DMST") {
            // Added to what the slot holds; z is already -xo at this point.
            s.x += r.dmstXo_;
            s.y += r.dmstYo_;
            s.z += r.dmstZo_;
            if (r.seriesSide_ != w.torqueArmSide) s.z -= y2;
            for (char c : r.mountLetters_) {
                if (c == 'O') s.angle1 = 270;
                if (c == 'U') {
                    s.angle3 = 180;
                    s.angle1 = 90;
                }
            }
        }
        if (prefix == "ZWV") s.angle2 = 180;
        if (prefix == "ZWH") {
            // With xo 20 and outputY 50 this gives -120.
            s.z = -y2 - xo;
            s.angle3 = 270;
        }
        if (w.pairFootRule && (prefix == "FUS" || prefix == "FLA")) footRule(s, xo, y2);
        if (w.flangeRuleF && prefix == "FLA" && r.writerVariant_ == "FSH") {
            // While vertical_ is true, the first flange keeps z = -xo and clears the flag; the
            // next one is mirrored.
            if (r.vertical_) {
                r.vertical_ = false;
            } else {
                s.z = xo - y2;
                s.angle3 = 270;
            }
        }
    }

    // Sets a flange or foot on the plain side (z = -xo) or the mirrored side (z = xo - y2). Both
    // kinds share writerVariant_, which the mirrored case changes, so the second part of a pair
    // goes to the plain side.
    void footRule(GPartSlot& s, double xo, double y2) {
        std::string& v = r.writerVariant_;
        const bool fus = left(s.kind, 3) == "FUS";
        const bool tu02h = oneOf(v, {"TU02H", "TU02HL", "TU02HU", "TU02HO"});
        if (!tu02h && v != "FSH") {
            s.z = -xo;
            // Variants other than TU02 end here; with TU02 a foot is also turned by the mounting
            // letters.
            if (v != "TU02") {
                s.angle3 = 90;
                return;
            }
            s.angle3 = 0;
            if (fus)
                for (char c : r.mountLetters_) {
                    if (c == 'L')
                        s.angle1 = -90;
                    else if (c == 'O')
                        s.angle1 = 180;
                    else if (c == 'U')
                        s.angle1 = 0;
                }
            return;
        }
        s.z = xo - y2;
        if (!tu02h) {
            s.angle3 = -90;
        } else {
            s.angle3 = 180;
            // L turns the foot by 90 here and by -90 on the plain side. With several letters the
            // last match counts.
            if (fus)
                for (char c : r.mountLetters_) {
                    if (c == 'L')
                        s.angle1 = 90;
                    else if (c == 'O')
                        s.angle1 = 180;
                    else if (c == 'U')
                        s.angle1 = 0;
                }
        }
        // v refers to the request's variant. The next flange or foot then takes the plain side,
        // with angle3 0 after a TU02H variant and 90 after FSH.
        v = tu02h ? "TU02" : "";
    }

    // Overwrites the place the chain gave the foot plate, whose length already counts in chainX_.
    // A missing FPL row ends the request.
    void placeFootPlate(GPartSlot& s) {
        if (w.footRule == FootRule::TE) {
            // Without L or R the side is empty and the bare key is queried.
            const std::string side = lastOf(r.mountLetters_, "LR");
            DbRow f = r.db_.row("SELECT xo, yo, zo FROM FPL WHERE Getriebe = ? COLLATE NOCASE", {s.key + side});
            s.x = f.real("xo") + r.firstOutputX_;
            s.y = f.real("yo");
            s.z = f.real("zo");
            s.angle2 = 90;
            if (side == "R") s.angle3 = 180;
        } else if (w.footRule == FootRule::TI) {
            const std::string side = lastOf(r.mountLetters_, "ULO");
            DbRow f =
                r.db_.row("SELECT Drehwinkel, xo, yo, zo FROM FPL WHERE Getriebe = ? COLLATE NOCASE", {s.key + side});
            s.x = f.real("xo") + r.firstOutputX_;
            s.y = f.real("yo");
            s.z = f.real("zo");
            s.angle1 = f.real("Drehwinkel");
        }
    }

    void placeChainPart(GPartSlot& s, const DbRow& row, const std::string& key, bool& firstOutputPlaced) {
        const double xo = row.real("xo");
        if (!firstOutputPlaced && isOutput(s)) {
            firstOutputPlaced = true;
            // The first output starts at the chain position without its xo. Its offsets then serve
            // the chain parts after it, not itself.
            s.x = r.chainX_;
            if (w.housingY) {
                r.gearY_ = outputYo;
                r.gearZ_ = outputY;
            }
        } else {
            s.x = xo + r.chainX_;
            // Behind a brake, GEB sits at the brake's end without its xo, WEL with it. An HL key
            // in the kReleaseRange class stays in the chain.
            if (s.kind == "GEB" && releaseX > 0 && (mid(key, 8) != "HL" || r.releaseClass_ != codes::kReleaseRange))
                s.x = releaseX;
            if (s.kind == "WEL" && releaseX > 0) s.x = xo + releaseX;
            if ((s.kind == "HLN" || s.kind == "HLA") && r.flangeCover_) s.x = xo + r.motorStartX_;
            if (w.housingY) s.y = r.gearY_;
            if (w.housingZ) s.z = -r.gearZ_;
        }
        const std::string prefix = left(s.kind, 3);
        if (w.chainExemptPrefix.empty() || prefix != w.chainExemptPrefix) {
            // With chainX_ 100, xo 5 and x 40 the part sits at 105 and the chain moves to 145. A
            // part at 0 or below adds x alone.
            if (s.x > 0) {
                r.chainX_ += row.real("x") + xo;
                // The end of the latest brake part becomes the reference for a GEB or WEL after
                // it.
                if (oneOf(prefix, {"FLH", "BLH", "BRE", "BRZ"})) releaseX = r.chainX_;
            } else {
                r.chainX_ += row.real("x");
            }
        }
        // These parts turn with the terminal box; an unknown position keeps their angle.
        if (oneOf(s.kind, {"HLN", "HLA", "GEB"})) {
            static constexpr std::string_view kPositions[] = {"I", "II", "III", "IV"};
            static constexpr double kAngles[] = {90, 0, -90, 180};
            for (int k = 0; k < 4; ++k)
                if (r.boxPosition_ == kPositions[k]) s.angle2 = kAngles[k];
        }
    }

    void placePass() {
        // Offers the letters again, so the same output part gets the same key as in gatherPass.
        lettersTaken = false;
        bool masterSet = false;
        bool firstOutputPlaced = false;
        for (int i = 1; i <= r.partCount_; ++i) {
            GPartSlot& s = slot(i);
            std::string key = queryKey(s);
            if (s.kind == "KLK" && key == r.boxKeyK_ && r.brakeNoK_) key += "G";
            s.letter = "P";
            // With an empty masterSeries the first output part becomes master whatever its key.
            if (!masterSet && isOutput(s) && (w.masterSeries.empty() || left(s.key, 2) == w.masterSeries)) {
                s.letter = "M";
                masterSet = true;
            }
            auto row = r.db_.first(
                "SELECT x, xo, y, yo, z, Klassenname, Identnummer FROM GPart"
                " WHERE Id = ? COLLATE NOCASE AND SubId = ? COLLATE NOCASE",
                {s.kind, key});
            if (!row) {
                // The part stays in the list and is still written; the chain does not move on for
                // it.
                r.failed_ = true;
                continue;
            }
            s.className = row->text("Klassenname");
            s.identNumber = row->text("Identnummer");
            if (s.kind == "DXE" || s.kind == "KLK") {
                placeBox(i, s, *row);
                continue;
            }
            // Taken before the motor is placed, so it is the motor's start, which correctBox and
            // the HLN or HLA rule need.
            if (s.kind == "MOT" || s.kind == "MOTK") r.motorStartX_ = r.chainX_;
            if (w.gearGroup.has(s))
                placeGearGroup(s, *row);
            else
                placeChainPart(s, *row, key, firstOutputPlaced);
            if (s.kind == "FPL") placeFootPlate(s);
        }
    }

    void correctBox() {
        GPartSlot& box = slot(boxSlot);
        GPartSlot& adapter = slot(adapterSlot);
        if (r.adapterPart_) {
            // Saved first, because the next line overwrites it. Adapter 10, box 4 and motor start
            // 300 give adapter 304 and box 314.
            const double a = adapter.x;
            adapter.x = box.x + r.motorStartX_;
            box.x = a + box.x + r.motorStartX_;
        } else {
            box.x += r.motorStartX_;
        }
        // Without a box or adapter the writes above went to this slot, hence the reset.
        r.parts_[0] = GPartSlot{};  // slot 0 is never written
    }

    // Raises parts in y unless their rule group leaves them out. With preStageYo 40 and coverYo_
    // 10 in a single gear, a MOT rises by 50, a KG by 40 and a VOR by 0.
    void heightPass() {
        bool seenOutput = false, seenCover = false;
        const bool doubleGear = !r.doubleGear_.empty();
        for (int i = 1; i <= r.partCount_; ++i) {
            GPartSlot& s = slot(i);
            const std::string prefix = left(s.kind, 3);
            // ABG is in all three groups, yet in a double gear a later ABG takes the first two
            // heights.
            const bool outputAfterOutput = doubleGear && prefix == "ABG" && seenOutput;
            if (preStageYo != 0 && (!w.groupA.has(s) || outputAfterOutput)) s.y += preStageYo;
            if (!w.groupB.has(s) || outputAfterOutput || (doubleGear && prefix == "SYS" && seenCover))
                s.y += r.coverYo_;
            if (doubleGear && seenCover && !w.groupC.has(s)) s.y += r.doubleGearCoverYo_;
            if (w.series == "TE" && s.kind == "ZWV") {
                if (zwvPlus1) s.x += 1;
                if (zwvPlusHalf) s.x += 0.5;
            }
            // Updated after the part's own heights, so the flags speak of earlier parts.
            if (isOutput(s)) seenOutput = true;
            if (prefix == "SYS") seenCover = true;
        }
    }

    // Placement needs the gathered offsets, and the box correction needs the slots and the motor's
    // start that placement finds.
    void run() {
        gatherPass();
        placePass();
        correctBox();
        heightPass();
    }
};

void Request3D::schreibe_Output() {
    ActionStringWriter out("#GROUP_3D#", parameter_, NumberStyle::General);
    if (partCount_ > 0) {
        std::string found;
        // Runs before the sort: the first series code in the unsorted list decides. Without one,
        // the last part's key prefix is used, and writerFor falls back to TE if it has no row for
        // it.
        for (int i = 1; i <= partCount_ && found.empty(); ++i)
            if (codes::isOneOf(left(parts_[static_cast<size_t>(i)].key, 2), codes::kSeries))
                found = left(parts_[static_cast<size_t>(i)].key, 2);
        series_ = found.empty() ? left(parts_[static_cast<size_t>(partCount_)].key, 2) : found;
    }
    sortiere_Teile();
    Writer3D{*this, writerFor(series_)}.run();
    for (int i = 1; i <= partCount_; ++i) {
        GPartSlot& s = parts_[static_cast<size_t>(i)];
        if (threeD_) s.mode2 = "3";
        // Covers parts whose GPart row was not found; they are written all the same.
        if (s.className.empty()) failed_ = true;
        out.part(s.className, s.identNumber, {s.letter, s.mode1, s.mode2, s.mode3, s.mode4},
                 {s.x, s.y, s.z, s.angle1, s.angle2, s.angle3});
    }
    result_ = out.text();
}

}  // namespace ivelt
