// Designation analysis and part order of the 3D server.
#include "request3d.h"

#include <utility>

#include "action_string.h"
#include "codes.h"
#include "request_error.h"
#include "text.h"

namespace ivelt {

using namespace text;

namespace {

// Angle about the second axis by terminal-box position I..IV (position set A).
constexpr double kSetA[4] = {0, -90, 180, 90};
constexpr bool kSetAApplies[4] = {false, true, true, true};

// Calls f(group) for every "-"-separated group of s behind its first "-".
template <class F>
void forEachGroup(const std::string& s, F f) {
    // The text before the first dash is skipped: "X1-AB-C" gives "AB" and "C". Two dashes in a
    // row, or one at the end, give an empty group, so f must accept empty text.
    for (size_t dash = s.find('-'); dash != std::string::npos;) {
        size_t next = s.find('-', dash + 1);
        f(s.substr(dash + 1, next == std::string::npos ? std::string::npos : next - dash - 1));
        dash = next;
    }
}

// TE gears get a FUG kind for digit 1, and for digit 7 from TE70 to TE100: TE80 gives FUG7, TE60
// gives ABG7. An unlisted character, including the '\0' that at() returns past the end, gives an
// empty kind.
std::string outputKindFor(char digit, const std::string& series, const std::string& gearKey) {
    switch (digit) {
    case '0': return "ABG0";
    case '1': return series == "TE" ? "FUG1" : "ABG1";
    case '7': return (series == "TE" && oneOf(gearKey, {"TE70", "TE80", "TE90", "TE100"})) ? "FUG7" : "ABG7";
    case '2':
    case '3':
    case '4':
    case '5':
    case '6':
    case '8':
    case '9': return std::string("ABG") + digit;
    default: return {};
    }
}

// For these gear keys addFlanges and addFeet mostly add parts in pairs and choose a TU02H writer
// variant.
bool isPairKey(const std::string& key) { return oneOf(key, {"TU02", "TU03", "TI06"}); }

}  // namespace

// The database is held by reference and must outlive the request.
Request3D::Request3D(ViewDatabase& db, std::string parameter) : db_(db), parameter_(std::move(parameter)) {}

// The steps talk through members, so their order is fixed: the motor step needs the cover key of
// the gear step, the add-on step needs the motor size and flags, and sorting needs the complete
// part list.
std::string Request3D::run() {
    splitte_Parameter();
    if (!gearUnit_.empty()) analysiere_Getriebe();
    // A gear suffix alone is enough to enter the motor step, because the system cover and the
    // parts of a double gear are chosen there.
    if (!(gearSuffix_.empty() && motorToken_.empty())) analysiere_Motor();
    analysiere_Anbau();
    sortiere_Teile();
    schreibe_Output();
    // failed_ does not cut the analysis short, so a RequestError from an earlier step still takes
    // precedence over the error text.
    return failed_ ? std::string(kErrorResult) : result_;
}

// Slots are filled from index 1. The returned reference points into a fixed array, so it stays
// valid while more parts are added, but after sortiere_Teile it may show a different part.
GPartSlot& Request3D::addPart(std::string kind, std::string key) {
    // Tested before counting up: part 32 still fits, part 33 ends the request.
    if (partCount_ >= kMaxParts)
        throw RequestError("the designation needs more than " + std::to_string(kMaxParts) + " parts");
    GPartSlot& s = parts_[static_cast<size_t>(++partCount_)];
    s.kind = std::move(kind);
    s.key = std::move(key);
    return s;
}

// Sets angle2 from the box position, for example -90 for II. A negative index leaves the slot
// untouched.
void Request3D::positionSetA(GPartSlot& slot) const {
    int i = codes::positionIndex(boxPosition_);
    if (i >= 0 && kSetAApplies[i]) slot.angle2 = kSetA[i];
}

// A 1-based cursor i moves once through the text. If TU is a listed series, "TU04-12V/M1/B2 III
// $3D" gives gear unit "TU04-12V", motor "M1", add-on "B2", box position "III" and the 3D flag.
void Request3D::splitte_Parameter() {
    const std::string& p = parameter_;
    long i = 1;
    // Without a listed series i stays at 1, so the first token is taken as the motor and gearUnit_
    // remains empty.
    if (codes::isOneOf(left(p, 2), codes::kSeries)) {
        i = 3;
        gearUnit_ = left(p, 2) + readUntil(p, i, " /");
    }
    if (at(p, i) == '/') ++i;
    // A blank in this place means that the token is absent; the cursor stays on the blank and the
    // later token tests see it too.
    if (at(p, i) != ' ') motorToken_ = readUntil(p, i, " /");
    if (at(p, i) == '/') ++i;
    if (at(p, i) != ' ') {
        addOnToken_ = readUntil(p, i, " /");
        if (at(p, i) == '/') ++i;
        // This token ends only at a blank, so it can contain slashes, unlike the three before it.
        if (at(p, i) != ' ') extraToken_ = readUntil(p, i, " ");
    }
    // The first matching rule wins. Clearing a skipped extra token also opens the block below,
    // which then examines the add-on token instead.
    if (!extraToken_.empty()) {
        if (startsWith(extraToken_, codes::kVent))
            ventSuffix_ = "A";
        else if (codes::isOneOf(left(extraToken_, 3), codes::kAccessories))
            accessoryCode_ = left(extraToken_, 3);
        else if (startsWith(extraToken_, codes::kSkipExtra))
            extraToken_.clear();
    }
    // The add-on place may itself hold a vent or accessory mark. It is cleared after use so that
    // analysiere_Anbau does not read it as a brake or backstop.
    if (extraToken_.empty()) {
        if (startsWith(addOnToken_, codes::kVent)) {
            ventSuffix_ = "A";
            addOnToken_.clear();
        } else if (codes::isOneOf(left(addOnToken_, 3), codes::kAccessories)) {
            accessoryCode_ = left(addOnToken_, 3);
            addOnToken_.clear();
        }
    }
    skipBlanks(p, i);
    if (mid(p, i, 3) == "$3D") {
        threeD_ = true;
        i += 3;
    }
    if (at(p, i) == 'T' || at(p, i) == 'K') {
        std::string box = readUntil(p, i, "I");
        size_t d = 0;
        while (d < box.size() && !isDigit(box[d])) ++d;
        // Without digits both d and e end at box.size(), and the e > d test below then keeps
        // box[d] from being read.
        size_t e = d;
        while (e < box.size() && isDigit(box[e])) ++e;
        const std::string type = left(box.substr(0, d), 2);
        if (type == codes::kBoxCompact)
            terminalBox_ = codes::kBoxClassCompact;
        else if (type == codes::kBoxK || type == codes::kBoxT)
            terminalBox_ = codes::kBoxK;
        else if (type == codes::kBoxB)
            terminalBox_ = codes::kBoxB;
        // Only the first digit of the run is added, so 12 contributes 1. The compact class stays
        // without a digit.
        if (!terminalBox_.empty() && terminalBox_ != codes::kBoxClassCompact && e > d) terminalBox_ += box[d];
    }
    skipBlanks(p, i);
    if (at(p, i) == 'I') boxPosition_ = readUntil(p, i, " ");
    skipBlanks(p, i);
    // The 3D mark may also stand behind the box data. i is 1-based and find() is 0-based, hence i
    // - 1.
    if (static_cast<size_t>(i) <= p.size() && p.find("$3D", static_cast<size_t>(i - 1)) != std::string::npos)
        threeD_ = true;
}

// Reads the gear unit by place: key, option letters, dash, output digit, shaft digit, mount
// letters, dash, suffix. "TU04Z-52V-S" gives key TU04 with pre-stage, ABG5, shaft ZWH, mount
// letter V and suffix S.
void Request3D::analysiere_Getriebe() {
    gearKey_ = left(gearUnit_, 4);
    series_ = left(gearUnit_, 2);
    preStage_ = false;
    bool xFlag = false;
    const long n = static_cast<long>(gearUnit_.size());
    long pos = 5;
    while (pos <= n && at(gearUnit_, pos) != '-') {
        const char c = at(gearUnit_, pos);
        if (c == 'G') {
            // Takes everything up to two characters behind the G: "TU04G04" from "TU04G04-", or
            // "TU04G04Z" when a Z follows. That Z is stepped over here and so does not set
            // preStage_.
            doubleGear_ = left(gearUnit_, static_cast<size_t>(pos + 2));
            if (at(gearUnit_, pos + 3) == 'Z') {
                doubleGear_ += 'Z';
                pos += 4;
            } else {
                pos += 3;
            }
            continue;
        }
        // A zero directly extends the key, which is how TE100 arises from the four characters
        // TE10. The X test sees the key as built so far, so TE10X sets the flag and TE100X does
        // not.
        if (c == '0')
            gearKey_ += '0';
        else if (c == 'X' && (gearKey_ == "TO09" || gearKey_ == "TE10"))
            xFlag = true;
        else if (c == 'Z')
            preStage_ = true;
        ++pos;
    }
    // Steps from the dash to the output digit. If there was no dash, pos is past the end and the
    // reads below yield '\0'.
    ++pos;
    const std::string outputKind = outputKindFor(at(gearUnit_, pos), series_, gearKey_);
    ++pos;
    switch (at(gearUnit_, pos)) {
    case '1': shaftZWV_ = true; break;
    case '2': shaftZWH_ = true; break;
    // Digit 3 stands for both shafts and later produces two shaft parts.
    case '3': shaftZWV_ = shaftZWH_ = true; break;
    case '4': shaftHWVP_ = true; break;
    case '5': shaftHWHS_ = true; break;
    case '6': shaftHWVS_ = true; break;
    case '7': shaftZWVL_ = true; break;
    case '8': shaftZWHL_ = true; break;
    default: break;
    }
    ++pos;
    while (pos <= n && at(gearUnit_, pos) != '-') mountLetters_ += at(gearUnit_, pos++);
    // Mount letter A makes run() return the error text.
    if (contains(mountLetters_, 'A')) failed_ = true;
    if (at(gearUnit_, pos) == '-') gearSuffix_ = mid(gearUnit_, pos + 1);

    // The X form of the key is used for ZWV and ZWVL alone; the other shafts keep the plain gear
    // key.
    const std::string keyX = gearKey_ + (xFlag ? "X" : "");
    // The table holds pointers to keyX and gearKey_, so neither may change or go away before the
    // loop below has run.
    const std::pair<bool, std::pair<const char*, const std::string*>> shafts[] = {
        {shaftZWV_, {"ZWV", &keyX}},       {shaftZWH_, {"ZWH", &gearKey_}},   {shaftZWVL_, {"ZWVL", &keyX}},
        {shaftZWHL_, {"ZWHL", &gearKey_}}, {shaftHWVP_, {"HWVP", &gearKey_}}, {shaftHWHS_, {"HWHS", &gearKey_}},
        {shaftHWVS_, {"HWVS", &gearKey_}},
    };
    for (const auto& [flag, part] : shafts)
        if (flag) addPart(part.first + ventSuffix_, *part.second);
    addPart(outputKind, gearKey_);

    // Three cases for the cover key: with a pre-stage it comes from Vorstufe, where a missing row
    // ends the request; without pre-stage and suffix it is the gear key; with just a suffix it
    // stays empty.
    if (preStage_) {
        systemCoverKey_ = db_.row("SELECT Systemdeckel FROM Vorstufe WHERE Getriebe = ? COLLATE NOCASE", {gearKey_})
                              .text("Systemdeckel");
        addPart("VOR", gearKey_);
    } else if (gearSuffix_.empty()) {
        systemCoverKey_ = gearKey_;
    }
    addFlanges(outputKind);
    addFeet(outputKind);
    if (outputKind == "ABG5" && (series_ == "TI" || series_ == "TU")) addTorqueArm();
    // Double gears are left out here because waehle_Systemdeckel adds their KG and SNFL parts with
    // the key of the front gear.
    if (doubleGear_.empty() && gearSuffix_ == codes::kSuffixSN) {
        addPart("KG", preStage_ ? systemCoverKey_ + "Z" : gearKey_);
        addPart("SNFL", std::string(codes::kSuffixSN) + "-" + (preStage_ ? systemCoverKey_ : gearKey_));
    }
}

void Request3D::addFlanges(const std::string& outputKind) {
    // The fourth character of the kind becomes the key ending, so ABG2 gives "/2".
    const std::string slash = "/" + mid(outputKind, 4, 1);
    auto scan = [&] {
        vertical_ = contains(mountLetters_, 'V');
        horizontal_ = contains(mountLetters_, 'H');
    };
    auto asABG2 = [&] {
        // TA and TE gears, and units without mount letters, get one flange whatever the side.
        // Otherwise V and H add one each, and letters containing neither add none.
        if (series_ == "TA" || series_ == "TE" || mountLetters_.empty()) {
            addPart("FLA", gearKey_ + slash);
            return;
        }
        scan();
        if (vertical_) addPart("FLA", gearKey_ + slash);
        if (horizontal_) {
            writerVariant_ = "FSH";
            addPart("FLA", gearKey_ + slash);
        }
    };
    if (outputKind == "ABG2") {
        asABG2();
    } else if (outputKind == "ABG3" || outputKind == "ABG4") {
        if (outputKind == "ABG3" && oneOf(gearKey_, {"TE04", "TE05", "TE06"})) return;
        if (mountLetters_.empty()) {
            addPart("FLA", gearKey_ + slash);
        } else if (isPairKey(gearKey_)) {
            scan();
            if (vertical_) {
                // For a V side the plain flange in mode 2 comes before the one with the slash key;
                // for an H side the order is reversed. With both letters four flanges are added.
                addPart("FLA", gearKey_).mode2 = "2";
                addPart("FLA", gearKey_ + slash);
            }
            if (horizontal_) {
                addPart("FLA", gearKey_ + slash);
                addPart("FLA", gearKey_).mode2 = "2";
            }
            if (vertical_ || horizontal_) writerVariant_ = "TU02H";
        } else {
            asABG2();
        }
    } else if (oneOf(outputKind, {"ABG5", "ABG6", "ABG8"}) && isPairKey(gearKey_)) {
        addPart("FLA", gearKey_);
        addPart("FLA", gearKey_);
        writerVariant_ = "TU02H";
    } else if (outputKind == "ABG7" && isPairKey(gearKey_)) {
        // With V alone the first flange changes to mode 2, with H alone the second. With both or
        // neither, the two flanges keep mode 1.
        if (!mountLetters_.empty()) scan();
        GPartSlot& a = addPart("FLA", gearKey_);
        if (vertical_ && !horizontal_) a.mode2 = "2";
        GPartSlot& b = addPart("FLA", gearKey_);
        if (horizontal_ && !vertical_) b.mode2 = "2";
        writerVariant_ = "TU02H";
    }
}

void Request3D::addFeet(const std::string& outputKind) {
    // The last of U, L and O in the mount letters decides: "VLU" gives U.
    const std::string side = lastOf(mountLetters_, "ULO");
    // TI06 is caught here together with TU, so the TI branch below does not see it. TU04 gets one
    // FPL, TU02 two FUS.
    if (outputKind == "ABG1" && (series_ == "TU" || gearKey_ == "TI06")) {
        if (!isPairKey(gearKey_)) {
            addPart("FPL", gearKey_);
        } else {
            addPart("FUS", gearKey_);
            addPart("FUS", gearKey_);
            writerVariant_ = "TU02H" + side;
        }
    } else if (outputKind == "ABG1" && series_ == "TI") {
        if (!(oneOf(gearKey_, {"TI60", "TI70", "TI80", "TI90"}) && side == "U")) addPart("FPL", gearKey_);
    } else if (outputKind == "ABG9") {
        addPart("FPL", gearKey_);
    }
}

// V or H restarts the side text and L, O, R, U extend it, so "LVO" becomes "VO". Letters ahead of
// the last V or H are thereby dropped.
void Request3D::addTorqueArm() {
    std::string side;
    for (char c : mountLetters_) {
        if (c == 'V' || c == 'H')
            side = std::string(1, c);
        else if (c == 'L' || c == 'O' || c == 'R' || c == 'U')
            side += c;
    }
    seriesSide_ = series_ + left(side, 1);
    // These keys need an offset row for key plus side, such as "TU02VL", and a missing row ends
    // the request. Other gears keep offsets of 0.
    if (oneOf(gearKey_, {"TU02", "TU03", "TI06", "TU04", "TU06"})) {
        DbRow r = db_.row("SELECT xo, yo, zo FROM DMST WHERE Getriebeart = ? COLLATE NOCASE", {gearKey_ + side});
        dmstXo_ = r.real("xo");
        dmstYo_ = r.real("yo");
        dmstZo_ = r.real("zo");
    }
    addPart("DMST", gearKey_);
}

// Builds the motor keys, then adds cover, box and motor. The motor slot takes motorCode_ before
// the add-on step appends a brake code to it.
void Request3D::analysiere_Motor() {
    std::string kind = "MOT";
    if (!motorToken_.empty()) {
        size_t d = 0;
        while (d < motorToken_.size() && !isDigit(motorToken_[d])) ++d;
        size_t e = d;
        while (e < motorToken_.size() && isDigit(motorToken_[e])) ++e;
        const std::string digits = motorToken_.substr(d, e - d);
        // For a token with the adapter prefix, characters between the prefix and the digits are
        // dropped from the code.
        motorCode_ = (startsWith(motorToken_, codes::kMotor3D.adapter) ? std::string(codes::kMotor3D.adapter)
                                                                       : motorToken_.substr(0, d)) +
                     digits;
        // Compared before the adapter rule below rewrites motorCode_.
        motorDA_ = motorCode_ == codes::kMotor3D.motorDA09;
        // Leading zeros do not matter for the range test: 08 counts as 8.
        const long number = digitValue(digits);
        if (startsWith(motorToken_, codes::kMotor3D.adapter) || startsWith(motorToken_, codes::kMotor3D.adapterS) ||
            startsWith(motorToken_, codes::kMotor3D.adapterN)) {
            if (startsWith(motorToken_, codes::kMotor3D.adapter) && number >= 6 && number <= 8) adapterPart_ = true;
            // The first three characters are replaced by D: "ABC80" becomes "D80".
            motorCode_ = "D" + mid(motorCode_, 4);
        }
        motorCodeHl_ = motorCode_;
        // First letter of the final code plus the first digits of the token, such as "D80". This
        // is the key for covers and many add-on parts, so it must follow the adapter rule.
        motorSize_ = left(motorCode_, 1) + firstDigitRun(motorToken_);
    }
    // Needs motorSize_ and therefore comes after the block above. It also runs without a motor
    // token, since a double gear adds parts of its own.
    waehle_Systemdeckel();
    std::string lastUnflagged;
    forEachGroup(motorToken_, [&](const std::string& g) {
        if (g == codes::kFlangeB || g == codes::kFlangeV)
            flangeCover_ = true;
        else if (g == codes::kEncoder)
            encoder_ = true;
        else if (g == codes::kShaft)
            shaftPart_ = true;
        else if (g == codes::kOptionD)
            optionD_ = true;
        else {
            // A box group in the motor token replaces the terminal box read from the parameter.
            // Only the last group without a flag meaning counts for boxKeyK_ below.
            lastUnflagged = g;
            if (startsWith(g, codes::kBox1) || startsWith(g, codes::kBox3)) terminalBox_ = left(g, 4);
        }
    });
    if (startsWith(terminalBox_, codes::kBoxClassCompact)) kind = "MOTK";
    if (!terminalBox_.empty()) {
        // The motor size completes the box key, so it is appended before addiere_Klemmkasten uses
        // the key.
        terminalBox_ += motorSize_;
        if (startsWith(lastUnflagged, codes::kBox1) || startsWith(lastUnflagged, codes::kBox3)) boxKeyK_ = terminalBox_;
        addiere_Klemmkasten();
    }
    if (motorToken_.empty()) return;
    GPartSlot& motor = addPart(kind, motorCode_);
    positionSetA(motor);
    if (kind == "MOTK" && boxPosition_ == "III" && motorCode_ != codes::kMotor3D.motorDA09) motor.mode2 = "2";
    if (motorDA_) motor.angle2 += 90;
}

// Chooses the cover by gear and motor size. For a double gear it first adds the intermediate parts
// and the front gear.
void Request3D::waehle_Systemdeckel() {
    std::string coverKey;
    double* target = &coverYo_;
    if (!doubleGear_.empty()) {
        DbRow r = db_.row(
            "SELECT Systemdeckel, yo, Zwischendeckel, Vorschaltgetriebe FROM Doppelgetriebe"
            " WHERE Doppelgetriebe = ? COLLATE NOCASE",
            {doubleGear_});
        // A double gear has two offsets: this one goes to coverYo_, and the one from SYSD goes to
        // doubleGearCoverYo_ through target.
        coverYo_ = r.real("yo");
        const std::string pre = r.text("Vorschaltgetriebe");
        addPart("SYSD", r.text("Systemdeckel"));
        addPart("ZD", r.text("Zwischendeckel"));
        // This is a second output part; sortiere_Teile recognises it by the ABG prefix and moves
        // it behind the first.
        addPart("ABG3", pre);
        coverKey = pre + (oneOf(pre, {"TE04", "TE06"}) ? "" : "Z");
        if (gearSuffix_ == codes::kSuffixSN) {
            addPart("KG", pre + "Z");
            addPart("SNFL", std::string(codes::kSuffixSN) + "-" + pre);
        }
        target = &doubleGearCoverYo_;
    } else {
        coverKey = systemCoverKey_ + (preStage_ ? "Z" : "");
    }
    // first() is used rather than row() because a combination without a cover is allowed: no part
    // is added and the offset stays as it was.
    auto r = db_.first(
        "SELECT SYSDId, SYSDsubId, yo FROM SYSD WHERE Getriebe = ? COLLATE NOCASE AND Motor = ? COLLATE NOCASE",
        {coverKey, motorSize_});
    if (!r) return;
    *target = r->real("yo");
    addPart(r->text("SYSDId"), r->text("SYSDsubId"));
}

void Request3D::addiere_Klemmkasten() {
    if (startsWith(terminalBox_, codes::kBoxClassCompact)) return;
    if (adapterPart_) addPart("DXE", motorSize_);
    GPartSlot& box = addPart("KLK", terminalBox_);
    if ((startsWith(terminalBox_, codes::kBoxB) || startsWith(terminalBox_, codes::kBoxK)) && boxPosition_ == "III")
        box.mode2 = "2";
}

// brakeMark and coverMark record what the motor end already carries, so that the closing steps add
// neither a second BLH nor a needless STH.
void Request3D::analysiere_Anbau() {
    releaseClass_ = "0";
    bool brakeMark = false, coverMark = false;
    if (addOnToken_.empty()) {
        if (flangeCover_) {
            GPartSlot& s = addPart(encoder_ ? "FLHB" : "FLHK", motorSize_);
            positionSetA(s);
            if (s.kind == "FLHK" && boxPosition_ == "III") s.mode2 = "2";
            // Cleared because FLHB already stands for the encoder; otherwise a GEB part would
            // follow below.
            encoder_ = false;
        } else if (gearSuffix_.empty() && !motorToken_.empty() && !startsWith(motorToken_, codes::kMotor3D.motorDA)) {
            addPart("STH", motorSize_);
        }
        if (optionD_) {
            addPart("SH", motorSize_);
            // Cleared so that the optionD_ test near the end does not add SH twice.
            optionD_ = false;
        }
        coverMark = true;
    } else if (motorDA_) {
        // no part for this motor family
    } else if (addOnToken_[0] != 'Z' && addOnToken_[0] != 'E') {
        if (startsWith(addOnToken_, codes::kBackstopR)) backstopR_ = true;
        if (startsWith(addOnToken_, codes::kBackstopL)) backstopL_ = true;
    } else if (!flangeCover_) {
        addBrake(brakeMark, coverMark);
    } else {
        addBrakeWithFlangeCover();
        brakeMark = coverMark = true;
    }
    if (motorDA_) return;
    // Runs after the brake step, which may have cleared encoder_, so an encoder group in the
    // add-on token still takes effect.
    forEachGroup(addOnToken_, [&](const std::string& g) {
        if (g == codes::kEncoder) encoder_ = true;
    });
    if (backstopR_ || backstopL_) {
        addPart("BLH", motorSize_);
        if (motorSize_ != codes::kMotor3D.size08) addPart("RSP", motorSize_);
        coverMark = true;
    }
    if (encoder_) {
        // An encoder needs a cover below it; BLH is added if no earlier step has set the mark.
        if (!coverMark) {
            addPart("BLH", motorSize_);
            coverMark = true;
        }
        // The key contains the brake code and the HL ending if addBrake has appended them.
        addPart("GEB", motorCodeHl_);
    }
    if (!brakeMark && !coverMark) addPart("STH", motorSize_);
    if (optionD_) addPart("SH", motorSize_);
    if (shaftPart_) addPart("WEL", motorCode_);
}

namespace {

// code holds up to two letters plus the digits, digits the number alone, because
// addBrakeWithFlangeCover builds a different key from it.
struct BrakeCode {
    std::string code, digits;
    long next = 1;  // 1-based position behind the two further characters
};

// "EKB20xx-A" gives code "EK20", digits "20" and next 8, the place of the dash.
BrakeCode readBrakeCode(const std::string& token) {
    size_t d = 0;
    while (d < token.size() && !isDigit(token[d])) ++d;
    size_t e = d;
    while (e < token.size() && isDigit(token[e])) ++e;
    BrakeCode b;
    b.digits = token.substr(d, e - d);
    b.code = left(token.substr(0, d), 2) + b.digits;
    // e is the 0-based index behind the digits; + 1 makes it 1-based and + 2 passes the two
    // further characters.
    b.next = static_cast<long>(e) + 1 + 2;
    return b;
}

}  // namespace

// Expects a token beginning with Z or E, as its caller ensures. Extends the motor codes by the
// brake code, then adds cover, brake and release parts.
void Request3D::addBrake(bool& brakeMark, bool& coverMark) {
    const bool k = at(addOnToken_, 2) == 'K';
    const bool z = addOnToken_[0] == 'Z';
    std::string kind = k ? (z ? "BRZK" : "BREK") : (z ? "BRZ" : "BRE");
    if (!k) brakeNoK_ = true;
    const BrakeCode b = readBrakeCode(addOnToken_);
    // "D80" with brake "EK20" becomes "D80EK20". The coverACodes test below compares this extended
    // code, so the order matters.
    motorCode_ += b.code;
    motorCodeHl_ = motorCode_;
    long pos = b.next;
    const std::string group = mid(addOnToken_, pos, 2);
    if ((group == codes::kReleaseN || group == codes::kReleaseA) && codes::isOneOf(b.code, codes::kSmallBrakeCodes))
        releaseClass_ = codes::kReleaseRange;
    if (mid(addOnToken_, pos, 2) == codes::kReleaseA) {
        motorCodeHl_ += "HL";
        releaseA_ = true;
        // Moves past this mark so that the other release mark can follow directly; a token may set
        // both flags.
        pos += 2;
    }
    if (mid(addOnToken_, pos, 2) == codes::kReleaseN) {
        motorCodeHl_ += "HL";
        releaseN_ = true;
    }
    // Points to the slot that receives the angle below: the brake, or BLH when a small motor size
    // gets no separate brake part.
    GPartSlot* last = nullptr;
    if (!codes::isOneOf(motorCode_, codes::kMotor3D.coverACodes)) {
        last = &addPart("BLH", motorSize_);
        if (!codes::isOneOf(motorSize_, codes::kMotor3D.smallMotorSizes)) {
            last = &addPart(kind, b.code);
            positionSetA(*last);
        }
    } else {
        addPart("BLHA", motorSize_);
        last = &addPart(kind, b.code);
        positionSetA(*last);
    }
    if (kind == "BRE" || kind == "BRZ") {
        static constexpr double kAngles[4] = {90, 0, 270, 180};
        int i = codes::positionIndex(boxPosition_);
        if (i >= 0) last->angle2 = kAngles[i];
    }
    if (releaseA_) addPart("HLA", b.code);
    if (releaseN_) addPart("HLN", b.code);
    brakeMark = coverMark = true;
}

// FLHB takes the place of the brake and cover parts here, so no BRE or BRZ kind is added.
void Request3D::addBrakeWithFlangeCover() {
    if (at(addOnToken_, 2) != 'K') brakeNoK_ = true;
    GPartSlot& cover = addPart("FLHB", motorSize_);
    positionSetA(cover);
    if (boxPosition_ == "III") cover.mode2 = "2";
    const BrakeCode b = readBrakeCode(addOnToken_);
    // With a shaft part the brake code is held back, so the release parts below are keyed by the
    // bare motor code.
    if (!shaftPart_) motorCode_ += b.code;
    long pos = b.next;
    if (mid(addOnToken_, pos, 2) == codes::kReleaseA) {
        releaseA_ = true;
        addPart("HLA", motorCode_);
        pos += 2;
    }
    if (mid(addOnToken_, pos, 2) == codes::kReleaseN) {
        releaseN_ = true;
        addPart("HLN", motorCode_);
    }
    if (shaftPart_) {
        // The shaft key uses the first letter, an optional K and the digits: "EB20" adds "E20",
        // although readBrakeCode gives "EB20". WEL later uses the result.
        motorCode_ += addOnToken_[0];
        if (at(addOnToken_, 2) == 'K') motorCode_ += 'K';
        motorCode_ += b.digits;
    }
    encoder_ = false;
}

// Gives each part its place from Reihenfolge, then sorts. A kind without a row there ends the
// request.
void Request3D::sortiere_Teile() {
    bool seenOutput = false, seenCover = false;
    for (int i = 1; i <= partCount_; ++i) {
        GPartSlot& s = parts_[static_cast<size_t>(i)];
        s.position =
            db_.row("SELECT Position FROM Reihenfolge WHERE Id = ? COLLATE NOCASE", {s.kind}).integer("Position");
        const std::string prefix = left(s.kind, 3);
        // Parts are still in the order they were added, so the gear's own output comes first. A
        // later ABG part moves back by 16, for example from 5 to 21.
        if (prefix == "ABG" && seenOutput) s.position += 16;
        if (prefix == "SYS" && seenCover) s.position += 7;
        if (prefix == "ABG" || prefix == "FUG") seenOutput = true;
        if (prefix == "SYS") seenCover = true;
    }
    // Each pass brings the smallest remaining position forward to i - 1. The strict comparison
    // keeps parts of equal position in the order they were added, and slot 0 is not touched.
    for (int i = 2; i <= partCount_; ++i)
        for (int j = partCount_; j >= i; --j)
            if (parts_[static_cast<size_t>(j)].position < parts_[static_cast<size_t>(j - 1)].position)
                std::swap(parts_[static_cast<size_t>(j)], parts_[static_cast<size_t>(j - 1)]);
}

}  // namespace ivelt
