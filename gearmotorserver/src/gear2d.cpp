// Gear-unit analysis of the 2D server: the gear unit's parts from its designation section.
#include "request2d.h"

#include "text.h"

namespace ivelt {

using namespace text;

namespace {

// Main-part code from the first digit after the "-".
std::string mainPartCode(char digit, const std::string& series, const std::string& groesse) {
    // The non-empty codes are three letters plus the digit in fourth place, which addFlanges cuts
    // out again for its "/n" keys. Any other character gives an empty code that matches no branch
    // of addFlanges or addFootPlates.
    switch (digit) {
    case '0': return "ABG0";
    case '1': return (series == "TE" || series == "TO") ? "FUG1" : "ABG1";
    case '7': return (series == "TE" && oneOf(groesse, {"TE80", "TE70", "TE90", "TE100"})) ? "FUG7" : "ABG7";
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

// Sizes whose flanges are added as an FSH and FSV pair and whose feet take two FUS parts instead
// of one FPL plate.
bool isPairSize(const std::string& groesse) { return oneOf(groesse, {"TU03", "TU02", "TI06"}); }

}  // namespace

// Reads the designation once from left to right, then adds the parts from the flags collected.
// "TU06Z-37V-SN" gives series TU, size TU06, vorstufe_ set, main code ABG3, mitZWVL_ from the 7,
// ausfuehrung_ "V" and getriebeZusatz_ "SN".
void Request2D::analysiere_Getriebe() {
    flanschSchluessel_.clear();
    dmstLage_.clear();
    std::string groesse = left(getriebe_, 4);
    getriebeart_ = left(getriebe_, 2);
    vorstufe_ = false;
    bool xFlag = false;
    // Positions count from 1, so 5 is the first character behind the four-character size.
    long pos = 5;
    const long n = static_cast<long>(getriebe_.size());
    while (pos <= n && at(getriebe_, pos) != '-') {
        char c = at(getriebe_, pos);
        if (c == 'G') {
            // The double-unit key is everything up to two characters behind the G. With "TE06G04Z"
            // the G is at 5, the key becomes "TE06G04", then the Z at 8 is appended and skipped,
            // so it does not set vorstufe_.
            doppelgetriebe_ = left(getriebe_, static_cast<size_t>(pos + 2));
            if (at(getriebe_, pos + 3) == 'Z') {
                doppelgetriebe_ += 'Z';
                pos += 4;
            } else {
                pos += 3;
            }
            continue;
        }
        // A zero behind the four characters belongs to the size: "TE10" followed by "0" becomes
        // "TE100". The X test sees the size as extended so far, so "TE10X" sets the flag and
        // "TE100X" does not.
        if (c == '0')
            groesse += '0';
        else if (c == 'X' && (groesse == "TO09" || groesse == "TE10"))
            xFlag = true;
        else if (c == 'Z')
            vorstufe_ = true;
        ++pos;
    }
    ++pos;  // past the "-"
    const char firstDigit = at(getriebe_, pos);
    // Must follow the loop above, because the choice between FUG7 and ABG7 compares the completed
    // size, such as TE100.
    const std::string mainCode = mainPartCode(firstDigit, getriebeart_, groesse);
    ++pos;
    // The second digit selects the attached parts. It is consumed even when it selects none, so
    // the letters behind it start at the same place.
    switch (at(getriebe_, pos)) {
    case '1': mitZWV_ = true; break;
    case '2': mitZWH_ = true; break;
    case '3': mitZWV_ = mitZWH_ = true; break;
    case '4': mitHWVP_ = true; break;
    case '5': mitHWHS_ = true; break;
    case '6': mitHWVS_ = true; break;
    case '7': mitZWVL_ = true; break;
    case '8': mitZWHL_ = true; break;
    default: break;
    }
    ++pos;
    while (pos <= n && at(getriebe_, pos) != '-') {
        char c = at(getriebe_, pos);
        ausfuehrung_ += c;
        if (c == 'A') mitADH_ = true;
        ++pos;
    }
    if (mitADH_) {
        if (mitHWVS_)
            addWithLookup("ADHV", groesse, ViewTable::ADHV, getriebeart_);
        else if (mitHWHS_)
            addWithLookup("ADHH", groesse, ViewTable::ADHH, getriebeart_);
        else
            addPart("", groesse);  // no kind: the writer finds no GPart row for it
    }
    if (at(getriebe_, pos) == '-') {
        ++pos;
        getriebeZusatz_ = mid(getriebe_, pos);
    }
    const std::string keyX = groesse + (xFlag ? "X" : "");
    // The slot key carries the size, while the view row is found by the series alone. ZWVL and
    // ZWHL share the view tables of ZWV and ZWH, and only the two V kinds take the X suffix.
    if (mitZWV_) addWithLookup(avPraefix_ + "ZWV", keyX, ViewTable::ZWV, getriebeart_);
    if (mitZWH_) addWithLookup(avPraefix_ + "ZWH", groesse, ViewTable::ZWH, getriebeart_);
    if (mitZWVL_) addWithLookup(avPraefix_ + "ZWVL", keyX, ViewTable::ZWV, getriebeart_);
    if (mitZWHL_) addWithLookup(avPraefix_ + "ZWHL", groesse, ViewTable::ZWH, getriebeart_);
    if (mitHWVP_) addWithLookup(avPraefix_ + "HWVP", groesse, ViewTable::HWV, getriebeart_);
    if (mitHWHS_) addWithLookup(avPraefix_ + "HWHS", groesse, ViewTable::HWV, getriebeart_);
    if (mitHWVS_) addWithLookup(avPraefix_ + "HWVS", groesse, ViewTable::HWV, getriebeart_);

    addWithViewLetter(mainCode, groesse);

    if (vorstufe_) {
        // waehle_Systemdeckel builds its cover key from this value, so the gear unit has to be
        // analysed before the motor.
        systemdeckelSchluessel_ =
            db_.row("SELECT Systemdeckel FROM Vorstufe WHERE Getriebe = ? COLLATE NOCASE", {groesse})
                .text("Systemdeckel");
        addWithViewLetter("VOR", groesse);
    } else if (getriebeZusatz_.empty()) {
        systemdeckelSchluessel_ = groesse;
    }

    addFlanges(mainCode, groesse);
    addFootPlates(mainCode, groesse);
    if (mainCode == "ABG5" && seriesIn({"TU", "TI"})) addDMST(groesse);

    // Covers the single unit only. For a double unit waehle_Systemdeckel adds KG and SNFL, since
    // their keys come from the Doppelgetriebe row.
    if (doppelgetriebe_.empty() && getriebeZusatz_ == "SN") {
        addWithViewLetter("KG", vorstufe_ ? systemdeckelSchluessel_ + "Z" : groesse);
        addWithViewLetter("SNFL", "SN-" + (vorstufe_ ? systemdeckelSchluessel_ : groesse));
    }
}

// Adds the FSH part first and the FSV part second, each with its own mode. In view R the half turn
// is added to the angle from the table, so 90 becomes 270.
void Request2D::addFlangePair(const std::string& firstKey, bool firstMode2, const std::string& secondKey,
                              bool secondMode2) {
    Teil& a = addWithLookup("FLA", firstKey, ViewTable::FLA, "FSH");
    if (firstMode2) a.modus = "2";
    if (ansicht_ == "R") a.drehwinkel += 180;
    Teil& b = addWithLookup("FLA", secondKey, ViewTable::FLA, "FSV");
    if (secondMode2) b.modus = "2";
    if (ansicht_ == "R") b.drehwinkel += 180;
    flanschSchluessel_ = "FSH";
}

void Request2D::addFlanges(const std::string& mainCode, const std::string& groesse) {
    // "ABG3" gives "/3", so the numbered key of size TU03 is "TU03/3".
    const std::string n = "/" + mid(mainCode, 4, 1);
    const bool hasV = contains(ausfuehrung_, 'V');
    const bool hasH = contains(ausfuehrung_, 'H');
    if (mainCode == "ABG2" || mainCode == "ABG4" || (mainCode == "ABG3" && !oneOf(groesse, {"TE04", "TE05", "TE06"}))) {
        if (ausfuehrung_.empty()) {
            addWithLookup("FLA", groesse + n, ViewTable::FLA, getriebeart_);
        } else if ((mainCode == "ABG3" || mainCode == "ABG4") && isPairSize(groesse)) {
            // With both letters present both calls run and four parts result. V puts mode 2 on the
            // FSH part and H on the FSV part, and that part uses the plain size while its partner
            // uses the numbered key.
            flanschV_ = hasV;
            flanschH_ = hasH;
            if (hasV) addFlangePair(groesse, true, groesse + n, false);
            if (hasH) addFlangePair(groesse + n, false, groesse, true);
        } else if (seriesIn({"TE", "TA"})) {
            // TE and TA get one flange whatever the letters are, and flanschV_ and flanschH_ stay
            // false.
            addWithLookup("FLA", groesse + n, ViewTable::FLA, getriebeart_);
        } else {
            flanschV_ = hasV;
            flanschH_ = hasH;
            if (hasV) addWithLookup("FLA", groesse + n, ViewTable::FLA, getriebeart_ + "V");
            if (hasH) {
                addWithLookup("FLA", groesse + n, ViewTable::FLA, getriebeart_ + "H");
                flanschSchluessel_ = "FSH";
            }
        }
    } else if (oneOf(mainCode, {"ABG5", "ABG6", "ABG8"}) && isPairSize(groesse)) {
        addFlangePair(groesse, false, groesse, false);
    } else if (mainCode == "ABG7" && isPairSize(groesse)) {
        // Mode 2 needs exactly one of the letters: V alone marks the FSH part, H alone the FSV
        // part, and both or neither leave the two unmarked.
        addFlangePair(groesse, hasV && !hasH, groesse, hasH && !hasV);
    }
}

void Request2D::addFootPlates(const std::string& mainCode, const std::string& groesse) {
    if (mainCode == "ABG1" && (getriebeart_ == "TU" || groesse == "TI06")) {
        if (!isPairSize(groesse)) {
            addWithLookup("FPL", groesse, ViewTable::FPL, groesse + lastOf(ausfuehrung_, "UL"));
        } else {
            const std::string letter = lastOf(ausfuehrung_, "ULO");
            // The lookup keys begin with "TU02" for all three pair sizes; only the slot key
            // carries the real size.
            addWithLookup("FUS", groesse, ViewTable::FLA, "TU02H" + letter);
            addWithLookup("FUS", groesse, ViewTable::FLA, "TU02V" + letter);
            flanschSchluessel_ = "TU02H" + letter;
        }
    } else if (mainCode == "ABG1" && getriebeart_ == "TI") {
        const std::string letter = lastOf(ausfuehrung_, "ULO");
        // These four sizes get no foot plate when the letter is U.
        if (!(oneOf(groesse, {"TI60", "TI70", "TI80", "TI90"}) && letter == "U"))
            addWithLookup("FPL", groesse, ViewTable::FPL, groesse + letter);
    } else if (mainCode == "ABG9") {
        addWithLookup("FPL", groesse, ViewTable::FPL, groesse + lastOf(ausfuehrung_, "LR"));
    }
}

void Request2D::addDMST(const std::string& groesse) {
    std::string side;
    // V or H restarts the collection, so the last of them wins together with the letters behind
    // it: "VLHO" ends as "HO", and dmstLage_ becomes the series plus "H".
    for (char c : ausfuehrung_) {
        if (c == 'V' || c == 'H')
            side = std::string(1, c);
        else if (c == 'L' || c == 'O' || c == 'R' || c == 'U')
            side += c;
    }
    dmstLage_ = getriebeart_ + left(side, 1);
    // The listed sizes have view keys of their own; other sizes share the key of their series, so
    // TU08 with side "HO" looks up "TUHO".
    const std::string base = oneOf(groesse, {"TU03", "TU02", "TI06", "TU04", "TU06"}) ? groesse : getriebeart_;
    // Calls viewLookup directly because the row's xo and yo are needed too. A slot has no field
    // for them, so they are kept in the request.
    ViewRow row = viewLookup(ViewTable::DMST, base + side);
    Teil& t = addPart("DMST", groesse);
    t.ansicht = row.ansicht;
    t.reihenfolge = row.reihenfolge;
    t.drehwinkel = row.drehwinkel;
    xoDMST_ = row.xo;
    yoDMST_ = row.yo;
}

}  // namespace ivelt
