/*
 * Reads the element file record by record and writes a German description of each element group to
 * the log. The leading code of a line decides: 866 sets the group's placement, 888 opens a group
 * with its BOM data, 999 logs and clears the group, and the codes in elementRules fill a numbered
 * slot. Elements wait in their slots, so nothing is logged about them, and no part file is looked
 * for, before the 999. Faulty records are noted in the report and left out. The umlauts in the log
 * texts are single bytes, not UTF-8.
 */
#include "launcher/element_check.h"

#include <fstream>

#include "CommandText.h"
#include "ElementFields.h"
#include "meru/fs.h"

namespace meru::launcher {

namespace {

using Fields = std::vector<std::string>;

// Targets of a field in a slot: reals 1-10, integers 1-3, the file name.
enum Target : int { R1 = 1, R7 = 7, I1 = 11, I2, I3, Name };

// Copies one field of the split line into a slot. Field 0 is the code and field 1 the element
// number, so the moves start at 2. With halve, half the value is stored: field 8 of an 830 record
// holding 10 gives R7 = 5, which is logged as the radius.
struct Move {
    int field;   // further field number, 1 after the code
    int target;  // Target
    bool halve = false;
};

// The field count includes the element number and must not be less than the highest field in
// moves. The check in hasFields then covers every f[m.field] that element reads.
struct RecordRule {
    int code;
    int fields;  // further fields the record has
    std::vector<Move> moves;
};

// Maps fields from 2 on to reals from 1 on: a count of 3 gives 2 to R1, 3 to R1 + 1 and 4 to R1 +
// 2.
std::vector<Move> pointMoves(int count) {
    std::vector<Move> m;
    for (int k = 0; k < count; ++k) m.push_back({2 + k, R1 + k});
    return m;
}

std::vector<Move> with(std::vector<Move> base, std::initializer_list<Move> more) {
    base.insert(base.end(), more);
    return base;
}

// Built once, on the first call. The rows may stand in any order, because runLine searches them
// one by one.
const std::vector<RecordRule>& elementRules() {
    static const std::vector<RecordRule> rules = {
        {801, 10, pointMoves(3)},
        {802, 10, pointMoves(6)},
        {804, 10, pointMoves(6)},
        {803, 10, with(pointMoves(3), {{5, R7, true}, {6, 8}, {7, 9}})},
        {830, 8, with(pointMoves(6), {{8, R7, true}})},
        {831, 10, pointMoves(9)},
        {832, 9, with(pointMoves(6), {{8, R7, true}, {9, 8}})},
        {837, 9, with(pointMoves(6), {{8, R7, true}, {9, 8}})},
        {833, 11, with(pointMoves(6), {{8, R7, true}, {9, 8}, {10, 9, true}, {11, 10}})},
        {834, 11, with(pointMoves(6), {{8, R7, true}, {9, 8}, {10, 9, true}, {11, 10}})},
        {835, 9, with(pointMoves(6), {{8, R7, true}, {9, 8, true}})},
        {836, 10, with(pointMoves(6), {{8, R7, true}, {9, 8}, {10, 9}})},
        {840, 4, {{2, I1}, {3, I2}, {4, R7}}},
        {841, 5, {{2, I1}, {3, I2}, {4, I3}, {5, R7}}},
        {851, 3, {{2, I1}, {3, I2}}},
        {852, 3, {{2, I1}, {3, I2}}},
        {853, 3, {{2, I1}, {3, I2}}},
        {860, 3, {{2, I1}, {3, Name}}},
    };
    return rules;
}

// Code 0 marks an empty slot, for which logElement writes nothing. Index 0 of both arrays stays
// unused.
struct Slot {
    int code = 0;
    std::array<double, 11> reals{};  // 1-based
    std::array<int, 4> ints{};       // 1-based
    std::string name;
};

struct BomInfo {
    double quantity = 0;
    std::string order, designation;
    int id = 0, colour = 0;
};

std::string f6(double v) { return mriso::FixedSix(v); }
std::string d(int v) { return std::to_string(v); }

std::string xyz(const Slot& s) { return "[" + f6(s.reals[1]) + ":" + f6(s.reals[2]) + ":" + f6(s.reals[3]) + "]"; }

// One object serves one run: slots, group placement and BOM data carry over from record to record.
// The input and the log function are held by reference and must outlive the object.
class ElementCheck {
public:
    ElementCheck(const ElementCheckInput& in, const LogLine& log) : in_(in), log_(log) {}

    ElementCheckReport run() {
        // The start placement encloses the whole log. The count is kept so that the reset at the
        // end takes back the same number of steps; with 0 steps there is no reset line.
        const int startCount = logPlacement(in_.start, log_);
        std::ifstream file = meru::fs::openInput(in_.elementFile);
        if (!file) {
            report_.unopened.push_back(in_.elementFile);
            report_.result = -1;
            return report_;
        }
        std::string line;
        int number = 0;
        for (;;) {
            const mriso::LineRead r = mriso::ReadCommandLine(file, line);
            if (r == mriso::LineRead::End) break;
            // Counts every line read, blank ones and unknown codes too, so that the numbers in
            // refused match the file.
            ++number;
            // An overlong line ends the reading; the records before it keep their effect.
            if (r == mriso::LineRead::TooLong) {
                refuse(number, "the line is too long");
                break;
            }
            runLine(number, mriso::SplitElementFields(line));
        }
        if (startCount > 0) logPlacementReset(startCount, log_);
        return report_;
    }

private:
    void refuse(int line, const std::string& why) {
        report_.refused.push_back("line " + std::to_string(line) + ": " + why);
    }

    // f also holds the code, hence the strict comparison: an 801 record needs 10 fields, so f must
    // have at least 11 entries. Surplus fields are accepted.
    bool hasFields(int line, const Fields& f, int code, int needed) {
        if (static_cast<int>(f.size()) > needed) return true;
        refuse(line, "record " + d(code) + " needs " + d(needed) + " fields after its code, it has " +
                         d(static_cast<int>(f.size()) - 1));
        return false;
    }

    // Expects at least one entry in f. The three group codes have no row in the table and are
    // handled before the search.
    void runLine(int line, const Fields& f) {
        const int code = mriso::LeadingInteger(f[0]);
        if (code == 866) return groupPlacement(line, f);
        if (code == 888) return groupHeader(line, f);
        if (code == 999) return groupEnd();
        for (const RecordRule& rule : elementRules())
            if (rule.code == code) return element(line, f, rule);
        // codes of no record carry no meaning here
    }

    void element(int line, const Fields& f, const RecordRule& rule) {
        if (!hasFields(line, f, rule.code, rule.fields)) return;
        const int n = mriso::LeadingInteger(f[1]);
        // Must come before any use of n as an index into slots_.
        if (n < 0 || n >= kElementSlots) {
            refuse(line, "element number " + f[1] + " lies outside 0 to " + d(kElementSlots - 1));
            return;
        }
        // Filled apart and stored only at the end, so a refused record leaves the slot as it was.
        // A repeated number replaces the earlier element completely.
        Slot s;
        s.code = rule.code;
        for (const Move& m : rule.moves) {
            const std::string& text = f[m.field];
            // Name has to be tested first: its value 14 also passes the test for integers, and
            // would give index 4 in an array that ends at 3. I2 = 12 gives ints[2].
            if (m.target == Name)
                s.name = text;
            else if (m.target >= I1)
                s.ints[m.target - I1 + 1] = mriso::LeadingInteger(text);
            else
                s.reals[m.target] = mriso::LeadingReal(text) / (m.halve ? 2.0 : 1.0);
        }
        if (rule.code == 860) {
            // The name is later joined to partFolder, so anything but a plain file name is refused
            // here.
            if (!mriso::IsPlainElementFileName(s.name)) {
                refuse(line, "part file name \"" + s.name + "\" is not a plain file name");
                return;
            }
            for (int k = 0; k < 3; ++k) {
                s.reals[1 + k] = group_.offset[k];
                s.reals[4 + k] = group_.rotation[k];
            }
        }
        slots_[n] = s;
        if (n > highest_) highest_ = n;
    }

    // Fields 2 to 4 are the offset, 5 to 7 the rotation. The end of a group does not clear them:
    // they hold for later groups until the next 866.
    void groupPlacement(int line, const Fields& f) {
        if (!hasFields(line, f, 866, 10)) return;
        for (int k = 0; k < 3; ++k) {
            group_.offset[k] = mriso::LeadingReal(f[2 + k]);
            group_.rotation[k] = mriso::LeadingReal(f[5 + k]);
        }
    }

    void groupHeader(int line, const Fields& f) {
        if (!hasFields(line, f, 888, 7)) return;
        bomMode_ = mriso::LeadingInteger(f[2]);
        // With mode 0 the old BOM values stay in place, which has no effect because logGroup reads
        // them for modes 1 and 2 alone.
        if (bomMode_ != 0) {
            bom_.quantity = mriso::LeadingReal(f[3]);
            bom_.order = f[4];
            bom_.designation = f[5];
            bom_.id = mriso::LeadingInteger(f[6]);
            bom_.colour = mriso::LeadingInteger(f[7]);
        }
        // Sets the range that logGroup and groupEnd walk through back to its start, so a header
        // belongs before its elements.
        highest_ = 0;
    }

    void groupEnd() {
        const int count = logPlacement(group_, log_);
        logGroup();
        // Written even when logGroup stopped early, so the placement lines of the group are always
        // paired with their reset.
        if (count > 0) logPlacementReset(count, log_);
        for (int i = 0; i <= highest_; ++i) slots_[i] = Slot{};
    }

    // Goes by element number, not by order in the file; gaps are empty slots, and slot 0 is not
    // logged. A missing part file ends the group's lines, the BOM line included.
    void logGroup() {
        for (int i = 1; i <= highest_; ++i)
            if (!logElement(i, slots_[i])) return;
        if ((bomMode_ == 1 || bomMode_ == 2) && in_.bomLogSwitch == 0)
            log_("\nAnh\xE4ngen der Stuecklisteninfo als Attribut:\nAnzahl :[" + f6(bom_.quantity) +
                 "]\nBestellnummer:[" + bom_.order + "]\nBenennumng:[" + bom_.designation + "]\nID-Nummer:[" +
                 d(bom_.id) + "]\nFarbnummer:[" + d(bom_.colour) + "]");
    }

    // Writes the element's lines; false when a part file is missing (the group's lines end).
    bool logElement(int i, const Slot& s) {
        const auto& r = s.reals;
        const auto& n = s.ints;
        const std::string as = " als Element " + d(i);
        switch (s.code) {
        case 801: log_("Erzeuge Punkt " + xyz(s) + as); break;
        case 802:
            log_("Erzeuge Linie P1" + xyz(s) + " P2[" + f6(r[4]) + ":" + f6(r[5]) + ":" + f6(r[6]) + "]" + as);
            break;
        case 803: {
            // A difference of 0 or of a full turn or more in either direction counts as a full
            // circle. Angles 0 and 360 give a circle, 30 and 90 an arc, and 270 and 90 give -180,
            // an arc too.
            const double sweep = r[9] - r[8];
            if (sweep >= 360 || sweep <= -360 || sweep == 0)
                log_("Erzeuge Vollkreis P1" + xyz(s) + " Radius[" + f6(r[7]) + "]" + as);
            else
                log_("Erzeuge Kreisbogen P1" + xyz(s) + " r[" + f6(r[7]) + "] sw[" + f6(r[8]) + "] ew[" + f6(r[9]) +
                     "]" + as);
            break;
        }
        case 830: log_("Erzeuge Kugel P1" + xyz(s) + " Radius[" + f6(r[7]) + "]" + as); break;
        case 831: {
            // Two placements are nested: the element's own, then a shift by half its length along
            // x, so a length of 20 shifts by 10. The counts are added because one reset line takes
            // back both.
            int count = logPlacement(basePlacement(s), log_);
            count += logPlacement({{r[7] / 2, 0, 0}, {}}, log_);
            log_("Erzeuge Quader L[" + f6(r[7]) + "] B[" + f6(r[8]) + "] H[" + f6(r[9]) + "]" + as);
            if (count > 0) logPlacementReset(count, log_);
            break;
        }
        case 832: placed(s, "Erzeuge Zylinder Radius[" + f6(r[7]) + "] H\xF6he[" + f6(r[8]) + "]" + as); break;
        case 833:
            placed(s, "Erzeuge Aussengewinde DG[" + f6(r[7]) + "] LG[" + f6(r[8]) + "] DK[" + f6(r[9]) + "] LK[" +
                          f6(r[10]) + "]" + as);
            break;
        case 834:
            placed(s, "Erzeuge Innengewinde DG[" + f6(r[7]) + "] LG[" + f6(r[8]) + "] DK[" + f6(r[9]) + "] LK[" +
                          f6(r[10]) + "]" + as);
            break;
        case 835: placed(s, "Erzeuge Torus DG[" + f6(r[7]) + "] DK[" + f6(r[8]) + "]" + as + " "); break;
        case 836:
            placed(s, "Erzeuge Kegelstumpf D[" + f6(r[7]) + "] H[" + f6(r[8]) + "] Wkl[" + f6(r[9]) + "]" + as);
            break;
        case 837: placed(s, "Erzeuge Kegel D[" + f6(r[7]) + "] H[" + f6(r[8]) + "]" + as); break;
        case 840:
            log_("Erzeuge Extrusion der Elemente [" + d(n[1]) + "] bis [" + d(n[2]) + "] um Hoehe[" + f6(r[7]) + "]" +
                 as + " ");
            break;
        case 841:
            log_("Erzeuge Rotationskoerper der Elemente [" + d(n[1]) + "] bis [" + d(n[2]) + "] um Element [" +
                 d(n[3]) + "] mit Winkel [" + f6(r[7]) + "]" + as + " ");
            break;
        case 851: log_("Vereinigen von Koerper [" + d(n[1]) + "] mit Koerper [" + d(n[2]) + "]" + as); break;
        case 852: log_("Abziehen von Koerper [" + d(n[1]) + "] den Koerper [" + d(n[2]) + "]" + as); break;
        case 853: log_("Schnittmenge zwischen Koerper [" + d(n[1]) + "] und Koerper [" + d(n[2]) + "]" + as); break;
        case 860: {
            // Only the value 1 selects ".sat"; every other number means ".x_t". The file is opened
            // just to see whether it can be read.
            const stdfs::path path = in_.partFolder / (s.name + (n[1] == 1 ? ".sat" : ".x_t"));
            if (!meru::fs::openInput(path)) {
                report_.unopened.push_back(path);
                return false;
            }
            log_("Importiere Datei [" + s.name + "]  Extension-Kennung [" + d(n[1]) + "]" + as + " ");
            break;
        }
        default: break;  // 804 and empty slots write nothing
        }
        return true;
    }

    static Placement basePlacement(const Slot& s) {
        return {{s.reals[1], s.reals[2], s.reals[3]}, {s.reals[4], s.reals[5], s.reals[6]}};
    }

    // Encloses the line between the element's placement and its reset; an element with six zeros
    // gets the line alone.
    void placed(const Slot& s, const std::string& line) {
        const int count = logPlacement(basePlacement(s), log_);
        log_(line);
        if (count > 0) logPlacementReset(count, log_);
    }

    const ElementCheckInput& in_;
    const LogLine& log_;
    ElementCheckReport report_;
    std::array<Slot, kElementSlots> slots_{};
    Placement group_;
    BomInfo bom_;
    int bomMode_ = 0;
    // Highest element number stored since the last header; bounds the loops that log and clear the
    // slots.
    int highest_ = 0;
};

}  // namespace

// The offset counts as one step however many axes it moves, and each non-zero rotation as one
// more: offset 5, 0, 0 with rotation 0, 0, 30 returns 2. Callers hand this count to
// logPlacementReset.
int logPlacement(const Placement& p, const LogLine& log) {
    int count = 0;
    if (p.offset[0] != 0 || p.offset[1] != 0 || p.offset[2] != 0) {
        log("Bezugspunktverschiebung nach X = " + f6(p.offset[0]) + " : Y = " + f6(p.offset[1]) +
            " : Z = " + f6(p.offset[2]) + "\n");
        ++count;
    }
    static const char* const kAxes[] = {"X", "Y", "Z"};
    for (int k = 0; k < 3; ++k) {
        if (p.rotation[k] == 0) continue;
        log(std::string("Drehen um ") + kAxes[k] + " =>" + f6(p.rotation[k]) + " Grad\n");
        ++count;
    }
    return count;
}

void logPlacementReset(int count, const LogLine& log) {
    // The literal is split after \xFC because a hex escape takes in every hex digit that follows,
    // and the "c" of the next part is one.
    log("Bezugspunktverschiebung " + d(count) +
        " mal zur\xFC"
        "cksetzen\n");
}

ElementCheckReport checkElementFile(const ElementCheckInput& input, const LogLine& log) {
    return ElementCheck(input, log).run();
}

}  // namespace meru::launcher
