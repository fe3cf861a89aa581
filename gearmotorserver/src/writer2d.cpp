// The 2D writer: looks up every part in GPart, places it in the coordinates of the requested
// view, adjusts the draw order and writes the action string.
#include "request2d.h"

#include <algorithm>
#include <optional>

#include "action_string.h"
#include "text.h"

namespace ivelt {

using namespace text;

namespace {

// Turns the part list teile_, used from index 1 to anzahl_, into the "#GROUP#" action string of
// one view. Four passes run over the list and hand results on through members of the request:
// offsets from GPart first, then positions along the running chain end xLauf_, then changes to
// reihenfolge with a sort, then heights. The box and adapter are corrected between placement and
// sort, since they are remembered by index. lookupKey builds the GPart keys in the first two
// passes, and both start with a fresh LetterCursor so that the letters fall to the same parts.
std::string prefix3(const Teil& t) { return left(t.teilId, 3); }
std::string keyPrefix(const Teil& t) { return left(t.subId, 2); }

bool isSeriesCode(const std::string& s) { return oneOf(s, {"TA", "TE", "TI", "TU", "TO"}); }

// Parts of the gear group that sit by their own offset instead of following the chain.
bool isGearGroupPrefix(const std::string& p) { return oneOf(p, {"ZWH", "HWH", "HWV", "ZWV", "FLA", "FUS", "ADH"}); }

}  // namespace

// Takes the letters of ausfuehrung_ through a cursor shared by the whole pass. A loop here runs it
// to the end, so the first part that needs letters gets them and later parts get a bare key. The
// ABG5 cases must stay ahead of the general ABG cases, which would match them too.
std::string Request2D::lookupKey(const Teil& t, LetterCursor& c) const {
    const std::string p = prefix3(t);
    const std::string kp = keyPrefix(t);
    // L becomes U, O and U become L, other letters are dropped: TU06 with "HL" gives TU06U.
    auto mapped = [&](std::string key) {
        for (; c.pos < ausfuehrung_.size(); ++c.pos) {
            char l = ausfuehrung_[c.pos];
            if (l == 'L')
                key += 'U';
            else if (l == 'O' || l == 'U')
                key += 'L';
        }
        return key;
    };
    if (t.teilId == "ABG5" && oneOf(t.subId, {"TU03", "TU02"})) return mapped(motorgroesse_ + "/" + t.subId);
    if (t.teilId == "ABG5" && oneOf(t.subId, {"TU06", "TU04"})) return mapped(t.subId);
    // Leaves the cursor alone, so a later part can still take the letters.
    if (t.teilId == "ABG7" && t.subId == "TO09") return motorgroesse_ + "/" + t.subId;
    // Adds the first letter other than W and A: size Q08, TU03 and "WLH" give Q08/TU03L.
    if (p == "ABG" && oneOf(t.subId, {"TU03", "TU02", "TA06"})) {
        std::string key = motorgroesse_ + "/" + t.subId;
        for (; c.pos < ausfuehrung_.size(); ++c.pos) {
            char l = ausfuehrung_[c.pos];
            if (l != 'W' && l != 'A' && !c.taken) {
                key += l;
                c.taken = true;
            }
        }
        return key;
    }
    // Adds the first letter other than W and A, plus any later H: TI20 with "LOH" gives TI20LH.
    if (p == "ABG" && (kp == "TI" || kp == "TU")) {
        std::string key = t.subId;
        for (; c.pos < ausfuehrung_.size(); ++c.pos) {
            char l = ausfuehrung_[c.pos];
            if (l != 'W' && l != 'A' && (!c.taken || l == 'H')) {
                key += l;
                c.taken = true;
            }
        }
        return key;
    }
    if (p == "ABG" && kp == "TO") {
        std::string key = t.subId;
        for (; c.pos < ausfuehrung_.size(); ++c.pos)
            if (ausfuehrung_[c.pos] != 'W' && ausfuehrung_[c.pos] != 'A') key += ausfuehrung_[c.pos];
        return key;
    }
    return t.subId;
}

// The order matters: placement needs the offsets of the first pass, the box correction needs
// xMotor_ and the slots found in the second, and the sort in the third moves parts so that those
// slots no longer fit.
void Request2D::schreibe_Output() {
    result_.clear();
    writerFirstPass();
    writerSecondPass();
    correctBoxAndAdapter();
    writerThirdPass();
    writerFourthPass();
    writeOutput();
}

// Collects what must be known before a part is placed. Where several parts match, the last one
// sets the offset, except for xGetriebe_, which the first ABG or FUG fixes.
void Request2D::writerFirstPass() {
    LetterCursor cursor;
    bool firstMain = true;
    for (int i = 1; i <= anzahl_; ++i) {
        Teil& t = teile_[static_cast<size_t>(i)];
        const std::string key = lookupKey(t, cursor);
        const std::string p = prefix3(t);
        const std::string kp = keyPrefix(t);
        if (p == "ABG" && oneOf(kp, {"TA", "TI", "TU", "TO"})) yoAbtrieb_ = gpart("yo", t.teilId, key).real("yo");
        if (p == "VOR") yoVorstufe_ = gpart("yo", t.teilId, key).real("yo");
        if (t.teilId == "KG") yoGetriebe_ = gpart("yo", t.teilId, key).real("yo");
        if (p == "ABG" && oneOf(kp, {"TI", "TU", "TO"})) yAbtrieb_ = gpart("y", t.teilId, key).real("y");
        if (p == "ABG" || p == "FUG") {
            double x = gpart("x", t.teilId, key).real("x");
            if (firstMain) xGetriebe_ = endView() ? 0 : x;
            firstMain = false;
        }
        if (p == "ABG" && kp == "TA") {
            double x1 = gpart("x1", t.teilId, key).real("x1");
            x1Abtrieb_ = (ansicht_ == "R" || ansicht_ == "L") ? 0 : x1;
        }
        // The suffix goes into subId after this pass has built its key, so the second pass queries
        // GPart with the longer key.
        if (t.teilId == "HWVP" && oneOf(key, {"TA70", "TI70", "TI20", "TU06"}) && !zusatzCode_.empty())
            t.subId += zusatzCode_;
        if (t.teilId == "FUS") mitFUS_ = true;
    }
}

// Works in list order, because xLauf_, xBremse_, yAdapter_ and the flange state carry over from
// one part to the next.
void Request2D::writerSecondPass() {
    LetterCursor cursor;
    bool masterGesetzt = false;
    bool ersterAbtrieb = false;
    getriebePlatziert_ = false;
    xBremse_ = 0;
    for (int i = 1; i <= anzahl_; ++i) {
        Teil& t = teile_[static_cast<size_t>(i)];
        std::string key = lookupKey(t, cursor);
        // The G goes into the local key alone; subId keeps its value for the later passes.
        if (t.teilId == "KLK" && key == klemmkastenOption_ && bremseOhneK_) key += "G";
        const std::string p = prefix3(t);
        if (!masterGesetzt && (p == "FUG" || p == "ABG") && isSeriesCode(keyPrefix(t))) {
            t.kennung = "M";
            masterGesetzt = true;
        } else {
            t.kennung = "P";
        }
        auto row = gpartIfAny("x, xo, y, yo, Klassenname, Identnummer, Angle", t.teilId, key);
        if (!row) {
            // A part without a row stays in the list and is still written. It marks the request as
            // failed and does not move the chain on.
            fehler_ = true;
            setDigits(t);
            continue;
        }
        t.klassenname = row->text("Klassenname");
        t.identnummer = row->text("Identnummer");
        if (!endView()) {
            placeSideView(i, *row, key);
        } else {
            // End views: the chain is seen end-on.
            if (t.teilId != "DMST" && !isGearGroupPrefix(p)) {
                // The output offset changes sign with the side looked from: yAbtrieb_ 30 gives 30
                // in view R and -30 in view L.
                const double yA = ansicht_ == "R" ? yAbtrieb_ : -yAbtrieb_;
                if (p != "FUG" && p != "ABG" && seriesIn({"TU", "TI", "TO"})) {
                    t.x = yA;
                } else {
                    t.x = 0;
                    if (p == "ABG") {
                        // The first ABG stays at 0; a further one sits at the output offset.
                        if (ersterAbtrieb) t.x = yA;
                        ersterAbtrieb = true;
                    }
                }
            } else {
                placeEndView(t, *row, key);
            }
        }
        // Runs after the chain placement, whose x it replaces, and before placeCross, which adds
        // yoFPL_.
        if (t.teilId == "FPL") placeFootPlate(t, key);

        // Angle, terminal box and cross placement.
        if (t.drehwinkel == 0) t.drehwinkel = gpart("Angle", t.teilId, key).real("Angle");
        if (t.teilId == "KLK" || t.teilId == "QXE") {
            placeBox(t);
            // Stored after the adapter itself is placed, so it raises just the boxes that follow
            // in the list.
            if (t.teilId == "QXE") yAdapter_ = row->real("y");
        } else {
            placeCross(t, key);
        }
        setDigits(t);
    }
}

// Places a part along the drive train. Chained parts move xLauf_ on by their length; box, adapter
// and parts with an offset of their own leave it as it is.
void Request2D::placeSideView(int i, const DbRow& row, const std::string& key) {
    Teil& t = teile_[static_cast<size_t>(i)];
    const std::string p = prefix3(t);
    const std::string kp = keyPrefix(t);
    const bool keyTIUO = oneOf(kp, {"TI", "TU", "TO"});
    if (t.teilId == "KLK" || t.teilId == "QXE") {
        // Still relative to the motor; correctBoxAndAdapter finds the part by the slot kept here
        // and adds xMotor_.
        t.x = row.real("xo");
        (t.teilId == "KLK" ? boxSlot_ : adapterSlot_) = i;
        return;
    }
    // Taken before the motor moves the chain on, so this is the motor's start.
    if (t.teilId == "MOT" || t.teilId == "MOTK") xMotor_ = xLauf_;
    const bool ownOffset =
        oneOf(p, {"ADH", "FUS", "HWH", "HWV", "ZWV", "FLA"}) || t.teilId == "DMST" || (p == "ZWH" && keyTIUO);
    if (ownOffset) {
        // With a TI, TU or TO key the offset lies across the chain: x is 0 here, and placeEndView
        // or placeCross uses xo.
        t.x = keyTIUO ? 0 : row.real("xo");
        if (t.teilId == "DMST") t.x += xoDMST_;
        return;
    }
    const double xo = row.real("xo");
    // The first main part starts at the chain position without its xo; later parts add theirs.
    if (!getriebePlatziert_ && (p == "ABG" || p == "FUG")) {
        t.x = xLauf_;
        getriebePlatziert_ = true;
    } else {
        t.x = xo + xLauf_;
        // Behind a brake, GEB and WEL are measured from the brake's end instead of the chain's.
        if (xBremse_ > 0) {
            if (t.teilId == "GEB" && !(mid(key, 8) == "HL" && subIdWert_ == "050-150")) t.x = xBremse_;
            if (t.teilId == "WEL") t.x = xo + xBremse_;
            if (optionFB_ && (t.teilId == "HLA" || t.teilId == "HLN")) t.x = xo + xMotor_;
        }
    }
    // Returns before the chain is moved on, so this part does not lengthen it.
    if (p == "ZWH") {  // key prefix none of TI, TU, TO here
        t.x = xo + xGetriebe_;
        return;
    }
    const double xcol = row.real("x");
    // With xLauf_ 100, xo 5 and x 40 the part sits at 105 and the chain moves to 145. A part at 0
    // or below adds x alone: xLauf_ 0, xo -10 and x 60 give 60. The step counts from xLauf_, so a
    // part moved to the brake's end does not disturb it.
    if (t.x > 0) {
        xLauf_ = xo + xcol + xLauf_;
        if (oneOf(p, {"FLH", "BLH", "BRE", "BRZ"})) xBremse_ = xLauf_;
    } else {
        xLauf_ = xcol + xLauf_;
    }
}

// Tells whether a part sits mirrored about the output. The answer depends on state that
// consumeMirror clears, so it must be asked first.
bool Request2D::isMirrored(const Teil& t, const std::string& key) const {
    const std::string p = prefix3(t);
    if (t.teilId == "ADHH") return true;
    if (t.teilId == "DMST") return oneOf(dmstLage_, {"TUH", "TIH"});
    if (p == "ZWH") return true;
    if (p == "FUS") return oneOf(flanschSchluessel_, {"TU02HO", "TU02HU", "TU02HL"});
    // With FSH the three listed keys are mirrored at once. For other keys the first flange stays
    // plain while flanschV_ is true, and the next one is mirrored.
    if (p == "FLA") return flanschSchluessel_ == "FSH" && (oneOf(key, {"TI06", "TU03", "TU02"}) || !flanschV_);
    return false;
}

// Clears the key so that a second flange, foot or DMST is placed unmirrored.
void Request2D::consumeMirror(const Teil& t) {
    const std::string p = prefix3(t);
    if (p == "FLA" || p == "FUS") flanschSchluessel_.clear();
    if (t.teilId == "DMST") dmstLage_.clear();
}

// Sets x from the part's own offset. Keys other than TI, TU and TO stay at 0 and return before the
// DMST offset is added.
void Request2D::placeEndView(Teil& t, const DbRow& row, const std::string& key) {
    const std::string p = prefix3(t);
    if (!oneOf(keyPrefix(t), {"TI", "TU", "TO"})) {
        t.x = 0;
        return;
    }
    const double xo = row.real("xo");
    const double s = ansicht_ == "R" ? 1 : -1;  // view R, else L and X
    if (isMirrored(t, key)) {
        double x = 0;
        if (p == "FLA" || t.teilId == "DMST")
            x = s * xo;
        else if (p == "ZWH")
            x = -s * xo;
        else if (p == "ADH")
            x = s * xo;
        // With yAbtrieb_ 50 and xo 20 an FLA lands at 20 - 100 = -80 in view R and at 100 - 20 =
        // 80 in view L; a ZWH lands at -120 and 120. FUS has no branch above, so it lands at -100
        // or 100.
        t.x = ansicht_ == "R" ? x - 2 * yAbtrieb_ : 2 * yAbtrieb_ + x;
        consumeMirror(t);
    } else {
        t.x = s * xo;
        if (p == "FLA" && flanschSchluessel_ == "FSH") flanschV_ = false;
    }
    if (t.teilId == "DMST") t.x += xoDMST_;
}

void Request2D::placeFootPlate(Teil& t, const std::string& key) {
    if (seriesIn({"TU", "TI", "TE"})) {
        std::string l = lastOf(ausfuehrung_, "ULOR");
        // Without a matching letter footLetter_ keeps its earlier value, which the fourth pass may
        // use again.
        if (!l.empty()) footLetter_ = l;
    }
    // The view and key must have a row: an empty result ends the request.
    DbRow r =
        db_.row("SELECT Drehwinkel, xo, yo FROM FPL WHERE Ansicht = ? COLLATE NOCASE AND Getriebe = ? COLLATE NOCASE",
                {ansicht_, key + (seriesIn({"TU", "TI", "TE"}) ? footLetter_ : std::string())});
    t.x = r.real("xo") + xGetriebe_;
    yoFPL_ = r.real("yo");
}

void Request2D::placeBox(Teil& t) {
    DbRow motor = gpart("y, yo", "MOT", motorgroesse_);
    // Distance of the box from the centre line: adapter height 8, yo 10 and y 120 give 78.
    const double d = yAdapter_ + motor.real("yo") + motor.real("y") / 2;
    const double yA = yAbtrieb_;
    std::string view = ansicht_;
    // X has no row in the table and borrows that of V or L.
    if (view == "X") view = getriebeart_ == "TA" ? "V" : "L";
    // y, and in some cells x and angle, by view and position; an empty cell leaves the value.
    using Opt = std::optional<double>;
    const Opt no;
    struct Cell {
        double y;
        Opt x, angle;
    };
    struct ViewCells {
        const char* view;
        Cell cell[4];  // positions I, II, III, IV
    };
    const ViewCells table[] = {
        {"V", {{0, no, no}, {d, no, no}, {0, no, no}, {-d, no, no}}},
        {"O", {{yA - d, no, no}, {yA, no, no}, {yA + d, no, no}, {yA, no, no}}},
        {"U", {{d - yA, no, no}, {-yA, no, no}, {-d - yA, no, no}, {-yA, no, no}}},
        {"H", {{0, no, no}, {d, no, 180.0}, {0, no, no}, {-d, no, 180.0}}},
        {"R", {{0, yA - d, 0.0}, {d, no, 270.0}, {0, yA + d, 180.0}, {-d, no, 90.0}}},
        {"L", {{0, d - yA, 0.0}, {d, no, 90.0}, {0, -d - yA, 180.0}, {-d, no, 270.0}}},
    };
    static constexpr std::string_view kPositions[] = {"I", "II", "III", "IV"};
    int pos = -1;
    for (int k = 0; k < 4; ++k)
        if (klemmkastenlage_ == kPositions[k]) pos = k;
    // An unknown position leaves y, x and angle as they were.
    if (pos < 0) return;
    for (const ViewCells& r : table) {
        if (view != r.view) continue;
        const Cell& c = r.cell[pos];
        t.y = c.y;
        if (c.x) t.x = *c.x;
        if (c.angle) t.drehwinkel = *c.angle;
    }
}

// Works out y for views O and U; in other views y is 0 plus the DMST or FPL offset. Series outside
// this list return without those offsets.
void Request2D::placeCross(Teil& t, const std::string& key) {
    if (!seriesIn({"TE", "TI", "TU", "TO"})) {
        t.y = 0;
        return;
    }
    // The place of ABG0 in the draw order splits the chain: plain parts with a higher reihenfolge
    // sit at the output offset, the others at 0.
    const int posABG0 =
        db_.row("SELECT Position FROM Reihenfolge WHERE Id = ? COLLATE NOCASE", {"ABG0"}).integer("Position");
    const double xo = gpart("xo", t.teilId, key).real("xo");
    const std::string p = prefix3(t);
    const double yA = yAbtrieb_;
    if (ansicht_ == "O" || ansicht_ == "U") {
        const double s = ansicht_ == "O" ? 1 : -1;
        const bool plain = t.teilId != "DMST" && t.teilId != "FPL" && !isGearGroupPrefix(p);
        if (plain) {
            t.y = posABG0 < t.reihenfolge ? s * yA : 0;
        } else if (isMirrored(t, key)) {
            double y = 0;
            if (p == "FLA" || t.teilId == "DMST")
                y = -s * xo;
            else if (p == "ZWH")
                y = s * xo;
            else if (p == "ADH")
                y = -s * xo;
            // Mirrors as placeEndView does, but in y: yA 50 and xo 20 put an FLA at 80 in view O
            // and at -80 in view U.
            t.y = s * 2 * yA + y;
            consumeMirror(t);
        } else {
            t.y = getriebeart_ == "TE" ? 0 : s * xo;
            if (p == "FLA" && flanschSchluessel_ == "FSH") flanschV_ = false;
        }
    } else {
        t.y = 0;
    }
    if (t.teilId == "DMST") t.y += yoDMST_;
    if (t.teilId == "FPL") t.y += yoFPL_;
}

// Must run last for a part: it replaces the view letter by a digit and may overwrite the angle.
void Request2D::setDigits(Teil& t) {
    if (t.modus.empty()) t.modus = "1";
    t.einbauzustand = "1";
    t.darstellungsgrad = "2";
    const std::string p = prefix3(t);
    // A reference to t.ansicht itself: once a branch has assigned the digit, v no longer holds the
    // letter.
    const std::string& v = t.ansicht;
    if (v == "V")
        t.ansicht = "2";
    else if (v == "O")
        t.ansicht = "3";
    else if (v == "L")
        t.ansicht = "4";
    else if (v == "R")
        t.ansicht = "5";
    else if (v == "U")
        t.ansicht = "6";
    else if (v == "H") {
        t.ansicht = "7";
        if (ansicht_ != "H") {
            const bool keeps = oneOf(t.teilId, {"DMST", "ADHV", "ADHH", "FPL"}) ||
                               oneOf(p, {"ZWH", "HWH", "HWV", "ZWV", "FLA", "FUS"});
            // A part with letter H inside another view is turned round; the kinds listed above
            // keep their angle.
            if (!keeps) t.drehwinkel = 180;
        } else if (klemmkastenlage_ == "III") {
            if (oneOf(t.teilId, {"MOTK", "FLHB", "FLHK"})) t.modus = "2";
            if (oneOf(t.teilId, {"KLK", "KBK"}) && klemmkastenOption_.empty()) t.modus = "2";
        }
    } else if (v == "X") {
        if (seriesIn({"TU", "TI"}))
            t.ansicht = oneOf(p, {"HWH", "HWV", "ZWV"}) ? "7" : "4";
        else
            t.ansicht = "2";
        if (startsWith(t.teilId, "HW")) t.modus = "2";
    }
}

// Adds the motor's start to the offsets that placeSideView left relative to it.
void Request2D::correctBoxAndAdapter() {
    Teil& box = teile_[static_cast<size_t>(boxSlot_)];
    Teil& adapter = teile_[static_cast<size_t>(adapterSlot_)];
    if (mitQXE_) {
        // Saved first, because the next line overwrites it. Adapter 12, box 5 and xMotor_ 200 give
        // adapter 205 and box 217.
        const double a = adapter.x;
        adapter.x = box.x + xMotor_;
        box.x = a + box.x + xMotor_;
    } else {
        box.x += xMotor_;
    }
    teile_[0] = Teil{};  // slot 0 is never written
}

// Shifts draw order numbers by view, series and options, then sorts once after the loop; sorting
// inside it would move parts under the index.
void Request2D::writerThirdPass() {
    bool umsortieren = false, mitBremse = false, zwvPlus1 = false, zwvPlus05 = false;
    const std::string view = ansicht_;
    const char first = at(ausfuehrung_, 1);
    for (int i = 1; i <= anzahl_; ++i) {
        Teil& t = teile_[static_cast<size_t>(i)];
        const std::string p = prefix3(t);
        const std::string id = t.teilId;
        const int before = t.reihenfolge;
        if (getriebeart_ == "TA" && view == "U") {
            if (p == "ABG" && oneOf(left(t.subId, 4), {"TA90", "TA80"})) t.reihenfolge += 13;
            if (p == "HWV" || p == "HWH") t.reihenfolge += 9;
            if (p == "ZWH") t.reihenfolge += 500;
            if (p == "FLA") t.reihenfolge += 13;
        }
        if (id == "HLN" || id == "HLA") {
            // Overwrites subIdWert_, which placeSideView compares, so the second pass must be
            // finished by now.
            subIdWert_ = "0";
            std::string hl = hlLookup(subIdWert_).ansicht;
            // For Q08, "O" gives -35, "U" and "L" give 0, and "V" gives -35 unless mitBLHA_ is
            // set. The optionFB_ step comes on top: "V" without mitBLHA_ totals -55.
            if (motorgroesse_ == "Q08") {
                if (hl != "U" && hl != "L" && ((hl != "V" && hl != "R") || !mitBLHA_)) t.reihenfolge -= 35;
            } else if (hl == "O") {
                t.reihenfolge -= 25;
            }
            if ((hl == "V" || hl == "R") && optionFB_) t.reihenfolge -= 20;
            if (mid(anbauSchluessel_, 8) == "HL") {
                subIdWert_ = "050-150";
                hl = hlLookup(subIdWert_).ansicht;
                if (hl == "V" || hl == "U" || hl == "H") t.reihenfolge += 10;
            }
            umsortieren = true;
        }
        // This shift alone does not cause a sort; it takes effect when another part asks for one.
        if (id == "ZD") t.reihenfolge += 2;
        // Applies to a WEL or WELV that comes later in the list than the brake.
        if (id == "BRZK" || id == "BREK") mitBremse = true;
        if ((id == "WELV" || id == "WEL") && mitBremse) {
            const std::string& l = klemmkastenlage_;
            if ((l == "I" && view == "V") || (l == "II" && view == "O") || (l == "III" && view == "H") ||
                (l == "IV" && view == "U"))
                t.reihenfolge -= 31;
        }
        // Noted for the fourth pass, which moves ZWV along x.
        if (id == "ABG3" && doppelgetriebe_.empty()) {
            if (oneOf(t.subId, {"TE05", "TE04"})) zwvPlus1 = true;
            if (t.subId == "TE06") zwvPlus05 = true;
        }
        if (id == "ADHV" && keyPrefix(t) == "TA") t.x = t.y = 0;
        if (id == "ADHH" && keyPrefix(t) == "TA") {
            t.x = x1Abtrieb_;
            t.y = 0;
        }
        if (seriesIn({"TU", "TI"}) && id == "DMST" && at(ausfuehrung_, 2) == 'R') {
            if ((first == 'H' && view == "H") || (first == 'V' && view == "V")) t.reihenfolge += 20;
        }
        if ((id == "ZWH" || id == "ZWV") && mitFUS_) {
            if (first == 'U' && view == "O") t.reihenfolge += 7;
            if (first == 'L' && view == "R") t.reihenfolge += 15;
            if (first == 'O' && view == "U") t.reihenfolge += 15;
        }
        if (getriebeart_ == "TU" && oneOf(id, {"HWVS", "HWVP", "HWHS"}) &&
            oneOf(left(t.subId, 4), {"TU20", "TU10", "TU30", "TU40"}) && view == "L")
            t.reihenfolge += 6;
        if (id != "ZD" && t.reihenfolge != before) umsortieren = true;
    }
    zwvPlus1_ = zwvPlus1;
    zwvPlus05_ = zwvPlus05;
    if (umsortieren) bubbleSort(teile_.data(), anzahl_);
}

// Adds up the yo heights, except in views O and U. With yoAbtrieb_ 0, yoVorstufe_ 40 and
// yoGetriebe_ 10 in a single gear, a MOT rises by 50, a KG by 40 and a VOR by 0.
void Request2D::writerFourthPass() {
    bool masterGesehen = false, systemGesehen = false;
    const bool doppel = !doppelgetriebe_.empty();
    for (int i = 1; i <= anzahl_; ++i) {
        Teil& t = teile_[static_cast<size_t>(i)];
        const std::string id = t.teilId;
        const std::string p = prefix3(t);
        const std::string k2 = left(id, 2);
        const bool shaftOrMain = k2 == "ZW" || k2 == "HW" || p == "ABG" || p == "FUG";
        // In a double gear a later ABG takes the heights that the first one is spared.
        const bool abgAfterMaster = doppel && p == "ABG" && masterGesehen;
        if (ansicht_ != "O" && ansicht_ != "U") {
            if (yoAbtrieb_ != 0) {
                bool takes = !oneOf(id, {"FLA", "FPL", "FUS", "DMST", "ADHV", "ADHH"}) && !shaftOrMain;
                if (takes || abgAfterMaster) t.y += yoAbtrieb_;
            }
            if (yoVorstufe_ != 0) {
                bool takes = !oneOf(id, {"FLA", "FPL", "DMST", "VOR", "ADHV", "ADHH"}) && !shaftOrMain;
                if (takes || abgAfterMaster) t.y += yoVorstufe_;
            }
            {
                bool takes = !oneOf(id, {"FLA", "FPL", "DMST", "VOR", "SYSD", "KG", "ADHV", "ADHH"}) && !shaftOrMain;
                if (takes || abgAfterMaster || (doppel && p == "SYS" && systemGesehen)) t.y += yoGetriebe_;
            }
            if (doppel && systemGesehen) {
                bool takes = !oneOf(id, {"FLA", "FPL", "DMST", "VOR", "SYSD", "ZD", "ADHV", "ADHH"}) && !shaftOrMain;
                if (takes) t.y += yoSystemdeckel_;
            }
        }
        if (id == "FPL") {
            if (seriesIn({"TU", "TI"})) {
                std::string l = lastOf(ausfuehrung_, "ULO");
                if (!l.empty()) footLetter_ = l;
            }
            auto r = db_.first("SELECT yo FROM FPL WHERE Ansicht = ? COLLATE NOCASE AND Getriebe = ? COLLATE NOCASE",
                               {ansicht_, t.subId + (seriesIn({"TU", "TI"}) ? footLetter_ : std::string())});
            // Replaces the y set so far. Unlike in placeFootPlate, a missing row does not end the
            // request: the old value stays.
            if (r) t.y = r->real("yo");
        }
        // Set after the part's own heights, so both flags speak of earlier parts.
        if (p == "FUG" || p == "ABG") masterGesehen = true;
        if (p == "SYS") systemGesehen = true;
        if (id == "ZWV" && ansicht_ != "R" && ansicht_ != "L") {
            if (zwvPlus1_) t.x += 1;
            if (zwvPlus05_) t.x += 0.5;
        }
    }
}

void Request2D::writeOutput() {
    // The iterators start at 1 to keep the spare slot 0 out of the reversal.
    if (!(ansicht_ == "L" || (ansicht_ == "X" && seriesIn({"TU", "TI"}))))
        std::reverse(teile_.begin() + 1, teile_.begin() + 1 + anzahl_);
    ActionStringWriter w("#GROUP#", parameter_, NumberStyle::Padded);
    for (int i = 1; i <= anzahl_; ++i) {
        Teil& t = teile_[static_cast<size_t>(i)];
        // Negated here, once the passes have done their sums with the unmirrored x.
        if (ansicht_ == "H") t.x = -t.x;
        // An empty class name marks the request as failed, but the part is still written.
        if (t.klassenname.empty()) fehler_ = true;
        w.part(t.klassenname, t.identnummer, {t.kennung, t.ansicht, t.modus, t.einbauzustand, t.darstellungsgrad},
               {t.x, t.y, t.drehwinkel});
    }
    result_ = w.text();
}

}  // namespace ivelt
