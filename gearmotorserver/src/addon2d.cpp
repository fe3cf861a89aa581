// Add-on parts (brake, hand release, covers, backstop, encoder, shaft end) and the part order of
// the 2D server.
#include "request2d.h"

#include "codes.h"
#include "text.h"

namespace ivelt {

using namespace text;

namespace {

// Angle by terminal-box position I..IV; a negative entry leaves the angle unchanged.
struct PositionAngles {
    int angle[4];
};
constexpr PositionAngles kXRule = {{-1, 90, 180, 270}};
constexpr PositionAngles kRRule = {{0, 270, 180, 90}};
constexpr PositionAngles kLRule = {{0, 90, 180, 270}};

void applyAngles(Teil& t, const PositionAngles& rule, const std::string& lage) {
    int i = codes::positionIndex(lage);
    if (i >= 0 && rule.angle[i] >= 0) t.drehwinkel = rule.angle[i];
}

// The brake text of an add-on section: letters before the first digit (at most two), the digits
// and two further characters; the code is the letters and digits.
struct BrakeText {
    std::string letters, digits, code;
    long next = 1;  // 1-based position behind the two further characters
};

// For "EK008AAHN" the letters are "EK", the digits "008" and the code "EK008"; the digits end at
// position 5, so next is 8, where "HN" starts. Without any digit, next lies behind the end of the
// text.
BrakeText readBrake(const std::string& anbau) {
    BrakeText b;
    size_t d = 0;
    while (d < anbau.size() && !isDigit(anbau[d])) ++d;
    size_t e = d;
    while (e < anbau.size() && isDigit(anbau[e])) ++e;
    b.letters = left(anbau.substr(0, d), 2);
    b.digits = anbau.substr(d, e - d);
    b.code = b.letters + b.digits;
    b.next = static_cast<long>(e) + 1 + 2;
    return b;
}

}  // namespace

// Besides the part's angle this changes the request's own klemmkastenansicht_, which stays "L" for
// later parts. It must run before applyBoxView, which copies that value into the part.
void Request2D::applyXRule(Teil& t) {
    if (!(seriesIn({"TU", "TI"}) && ansicht_ == "X")) return;
    klemmkastenansicht_ = "L";
    applyAngles(t, kXRule, klemmkastenlage_);
}

void Request2D::applyBoxView(Teil& t) {
    t.ansicht = klemmkastenansicht_;
    if (klemmkastenansicht_ != "H" && ansicht_ == "H") t.drehwinkel = 180;
}

void Request2D::applyRLRules(Teil& t) {
    if (ansicht_ == "R") applyAngles(t, kRRule, klemmkastenlage_);
    if (ansicht_ == "L") applyAngles(t, kLRule, klemmkastenlage_);
}

// The angle and order come from the database row unless a series rule overrides them. TU and TI
// seen from X keep the row's angle but force view "L"; TA and TE seen from X take the row's view,
// with angle 180 for position IV and 0 otherwise.
void Request2D::applyHandReleaseValues(Teil& t, const ViewRow& row) {
    t.drehwinkel = row.drehwinkel;
    t.reihenfolge = row.reihenfolge;
    if (seriesIn({"TU", "TI"}) && ansicht_ == "X") {
        t.ansicht = "L";
        return;
    }
    t.ansicht = row.ansicht;
    if (seriesIn({"TA", "TE"}) && ansicht_ == "X") t.drehwinkel = klemmkastenlage_ == "IV" ? 180 : 0;
}

// First one branch is chosen by the kind of add-on, then shared steps add what is still wanted.
// The branches steer those steps through blhAdded and sthWanted, and by clearing options they have
// already served, so that no cover or shaft part is added twice.
void Request2D::analysiere_Anbau() {
    bool blhAdded = false;
    bool sthWanted = true;
    if (anbau_.empty()) {
        if (optionFB_) {
            std::string kind = optionG_ ? "FLHB" : "FLHK";
            Teil& t = addPart(kind, motorgroesse_);
            applyXRule(t);
            if (kind == "FLHK" && ansicht_ == "H" && klemmkastenlage_ == "III")
                t.ansicht = "H";
            else
                applyBoxView(t);
            applyRLRules(t);
            // The option has been used up by choosing FLHB; left set, it would add a GEB part
            // below.
            optionG_ = false;
        } else if (getriebeZusatz_.empty() && !motor_.empty() &&
                   left(motor_, 2) != left(codes::kMotor2D.motorDA09, 2)) {
            addWithViewLetter("STH", motorgroesse_);
        }
        if (optionD_) {
            addWithViewLetter("SH", motorgroesse_);
            optionD_ = false;
        }
        // No BLH has been added here. The flag is set so that the shared steps add neither a BLH
        // nor a second STH.
        blhAdded = true;
    } else if (motorQA09_) {
        return;
    } else if (anbau_[0] != 'Z' && anbau_[0] != 'E') {
        if (left(anbau_, 2) == codes::kBackstopR) rueckRR_ = true;
        if (left(anbau_, 2) == codes::kBackstopL) rueckRL_ = true;
    } else if (optionFB_) {
        sthWanted = false;
        addBrakeWithFlangeCover();
        blhAdded = true;
    } else {
        sthWanted = false;
        addBrake(blhAdded);
    }

    // Reached with the QA09 motor when the add-on section is empty; its parts are complete at this
    // point.
    if (motorQA09_) return;
    // Looks at each segment behind a dash, not at the text before the first one. In "RR-G" the
    // dash is at index 2, no other follows, and the rest "G" switches the option on.
    for (size_t dash = anbau_.find('-'); dash != std::string::npos;) {
        size_t next = anbau_.find('-', dash + 1);
        if (anbau_.substr(dash + 1, next == std::string::npos ? std::string::npos : next - dash - 1) == codes::kEncoder)
            optionG_ = true;
        dash = next;
    }
    if (rueckRR_ || rueckRL_) {
        addWithViewLetter("BLH", motorgroesse_);
        if (motorgroesse_ != codes::kMotor2D.size08) addWithViewLetter("RSP", motorgroesse_);
        blhAdded = true;
    }
    if (optionG_) {
        if (!blhAdded) addWithViewLetter("BLH", motorgroesse_);
        ViewRow hl = hlLookup(std::string(codes::kReleaseRange));
        Teil& t = addPart("GEB", anbauSchluessel_);
        t.ansicht = hl.ansicht;
        t.drehwinkel = hl.drehwinkel;
    }
    if (sthWanted && !blhAdded) addWithViewLetter("STH", motorgroesse_);
    if (optionD_) addWithViewLetter("SH", motorgroesse_);
    if (optionZW_) addWithViewLetter("WEL", motorSchluessel_);
}

void Request2D::addBrakeWithFlangeCover() {
    if (at(anbau_, 2) != 'K') bremseOhneK_ = true;
    Teil& t = addPart("FLHB", motorgroesse_);
    applyXRule(t);
    if (ansicht_ == "H" && klemmkastenlage_ == "III")
        t.ansicht = "H";
    else
        applyBoxView(t);
    applyRLRules(t);
    const BrakeText b = readBrake(anbau_);
    // Without the ZW option the brake code joins the key before the hand release is added, so the
    // release part carries it. With ZW the key is extended after the loop, and the release part
    // gets the key without the brake.
    if (!optionZW_) motorSchluessel_ += b.code;
    long pos = b.next;
    struct Release {
        std::string_view code;
        const char* kind;
        bool Request2D::*flag;
    };
    static constexpr Release kReleases[] = {{codes::kReleaseA, "HLA", &Request2D::mitHLA_},
                                            {codes::kReleaseN, "HLN", &Request2D::mitHLN_}};
    // The codes are tried in table order at the current position, and a hit moves on by two
    // characters: "HAHN" gives both HLA and HLN, "HN" alone gives HLN.
    for (const Release& r : kReleases) {
        if (mid(anbau_, pos, 2) != r.code) continue;
        this->*r.flag = true;
        subIdWert_ = "0";
        ViewRow hl = hlLookup(subIdWert_);
        Teil& h = addPart(r.kind, motorSchluessel_);
        applyHandReleaseValues(h, hl);
        pos += 2;
    }
    if (optionZW_) {
        motorSchluessel_ += anbau_[0];
        if (at(anbau_, 2) == 'K') motorSchluessel_ += 'K';
        motorSchluessel_ += b.digits;
    }
    // Drops an option set earlier. The dash scan in analysiere_Anbau runs after this and can set
    // it again for a segment of the add-on text.
    optionG_ = false;
}

void Request2D::addBrake(bool& blhAdded) {
    const bool k = at(anbau_, 2) == 'K';
    std::string kind = k ? "BREK" : "BRE";
    if (!k) bremseOhneK_ = true;
    if (anbau_[0] == 'Z') kind = k ? "BRZK" : "BRZ";
    const BrakeText b = readBrake(anbau_);
    motorSchluessel_ += b.code;
    // Keeps the key of motor and brake for a GEB part that analysiere_Anbau may add later; a hand
    // release extends it by "HL".
    anbauSchluessel_ = motorSchluessel_;
    const std::string release = mid(anbau_, b.next, 2);
    if (release == codes::kReleaseN || release == codes::kReleaseA) {
        anbauSchluessel_ += "HL";
        // Small brakes share one row for the whole range, others use row "0": E075 looks up
        // "050-150", E200 looks up "0".
        subIdWert_ = codes::isOneOf(b.code, codes::kSmallBrakeCodes) ? std::string(codes::kReleaseRange) : "0";
        const bool a = release == codes::kReleaseA;
        (a ? mitHLA_ : mitHLN_) = true;
        ViewRow hl = hlLookup(subIdWert_);
        Teil& h = addPart(a ? "HLA" : "HLN", b.code);
        applyHandReleaseValues(h, hl);
    }
    bool withBrake;
    // The full code is tested before the size, because it is the exception: Q08 is a size that
    // goes without a brake part, but "Q08E008" gets the cover BLHA and its brake.
    if (codes::isOneOf(motorSchluessel_, codes::kMotor2D.coverACodes)) {
        addWithViewLetter("BLHA", motorgroesse_);
        mitBLHA_ = true;
        withBrake = true;
    } else {
        addWithViewLetter("BLH", motorgroesse_);
        withBrake = !codes::isOneOf(motorgroesse_, codes::kMotor2D.smallMotorSizes);
    }
    blhAdded = true;
    if (!withBrake) return;
    Teil& t = addPart(kind, b.code);
    applyXRule(t);
    if (kind == "BRZ" || kind == "BRE") {
        t.ansicht = bremsenansicht_;
        t.drehwinkel = bremsenwinkel_;
    } else {
        applyBoxView(t);
        applyRLRules(t);
    }
}

// Gives each part its place and then sorts. An ABG that follows another ABG or a FUG moves back by
// 16, a repeated SYS by 7; with a listed place of 10, a second ABG lands on 26. The seen flags are
// set after the tests, so the first of a kind is not moved.
void Request2D::sortiere_Teile() {
    bool seenMain = false, seenSys = false;
    for (int i = 1; i <= anzahl_; ++i) {
        Teil& t = teile_[static_cast<size_t>(i)];
        if (auto p = reihenfolgePosition(t.teilId)) t.reihenfolge = *p;
        const std::string prefix = left(t.teilId, 3);
        if (prefix == "ABG" && seenMain) t.reihenfolge += 16;
        if (prefix == "SYS" && seenSys) t.reihenfolge += 7;
        if (prefix == "ABG" || prefix == "FUG") seenMain = true;
        if (prefix == "SYS") seenSys = true;
    }
    bubbleSort(teile_.data(), anzahl_);
}

}  // namespace ivelt
