// Motor, system cover and terminal box of the 2D server.
#include "request2d.h"

#include "codes.h"
#include "text.h"

namespace ivelt {

using namespace text;

// Also runs with an empty motor_ when the gear unit has an addition. The cover is then still
// chosen, but no motor part is added.
void Request2D::analysiere_Motor() {
    std::string kind = "MOT";
    std::string key;
    size_t afterDigits = 0;  // index behind the motor's size digits
    if (!motor_.empty()) {
        size_t d = 0;
        while (d < motor_.size() && !isDigit(motor_[d])) ++d;
        size_t e = d;
        while (e < motor_.size() && isDigit(motor_[e])) ++e;
        // The search for options starts here, so a dash in front of the size digits does not open
        // a segment.
        afterDigits = e;
        const std::string digits = motor_.substr(d, e - d);
        key = startsWith(motor_, codes::kMotor2D.adapter) ? std::string(codes::kMotor2D.adapter) : motor_.substr(0, d);
        key += digits;
        // Compared before the adapter branches below replace the front of the key with "Q".
        if (key == codes::kMotor2D.motorDA09) motorQA09_ = true;
        const long size = digitValue(digits);
        if (startsWith(motor_, codes::kMotor2D.adapter)) {
            // True for sizes 6, 7 and 8; addiere_Klemmkasten then adds a QXE part next to the box.
            mitQXE_ = size > 5 && size < 9;
            key = "Q" + mid(key, 4);
        } else if (startsWith(motor_, codes::kMotor2D.adapterS) || startsWith(motor_, codes::kMotor2D.adapterN)) {
            key = "Q" + mid(key, 4);
        }
        motorSchluessel_ = anbauSchluessel_ = key;
        motorgroesse_ = left(key, 1) + firstDigitRun(motor_);
    }
    // Needs motorgroesse_ from the block above as the motor key of SYSD. Running it here also puts
    // the cover parts in slots before the box and the motor, which decides their order when order
    // keys are equal.
    waehle_Systemdeckel();

    // Option segments behind the size digits.
    std::string head;
    for (size_t dash = motor_.find('-', afterDigits); dash != std::string::npos;) {
        size_t next = motor_.find('-', dash + 1);
        std::string seg = motor_.substr(dash + 1, next == std::string::npos ? std::string::npos : next - dash - 1);
        if (seg == codes::kFlangeB || seg == codes::kFlangeV)
            optionFB_ = true;
        else if (seg == codes::kEncoder)
            optionG_ = true;
        else if (seg == codes::kShaft)
            optionZW_ = true;
        else if (seg == codes::kOptionD)
            optionD_ = true;
        else {
            head = left(seg, 2);
            // A box named among the motor options replaces the one read from the designation's own
            // box group.
            if (head == codes::kBox1 || head == codes::kBox3) klemmkasten_ = left(seg, 4);
        }
        dash = next;
    }
    // A compact box gets no slot of its own, since addiere_Klemmkasten returns early for it; the
    // motor kind MOTK stands for both.
    if (startsWith(klemmkasten_, codes::kBoxClassCompact)) kind = "MOTK";
    if (!klemmkasten_.empty()) {
        // The KLK key is the box code followed by the motor size. klemmkastenOption_ takes the
        // completed key and must be set before the call below, which tests it.
        klemmkasten_ += motorgroesse_;
        if (head == codes::kBox1 || head == codes::kBox3) klemmkastenOption_ = klemmkasten_;
        addiere_Klemmkasten();
    }
    if (motor_.empty()) return;

    Teil& t = addPart(kind, key);
    if (seriesIn({"TU", "TI"}) && ansicht_ == "X") {
        klemmkastenansicht_ = "L";
        if (klemmkastenlage_ == "II")
            t.drehwinkel = 90;
        else if (klemmkastenlage_ == "III")
            t.drehwinkel = 180;
        else if (klemmkastenlage_ == "IV")
            t.drehwinkel = 270;
    }
    const bool qa09 = key == codes::kMotor2D.motorDA09;
    if (ansicht_ == "H" && klemmkastenlage_ == "III" && kind == "MOTK" && !qa09) {
        t.ansicht = "H";
    } else {
        // The motor DA09 keeps the requested view letter and skips both the half turn and
        // applyRLRules. The others follow the view that addiere_Klemmkasten read from KLK.
        t.ansicht = qa09 ? ansicht_ : klemmkastenansicht_;
        if (klemmkastenansicht_ != "H" && ansicht_ == "H" && !qa09) t.drehwinkel = 180;
    }
    if (!qa09) applyRLRules(t);
}

void Request2D::waehle_Systemdeckel() {
    std::string coverKey;
    // Selects the field that receives yo of the SYSD row. For a double unit yoGetriebe_ is already
    // taken by the Doppelgetriebe row, so the cover offset goes to yoSystemdeckel_.
    double* offset = &yoGetriebe_;
    if (!doppelgetriebe_.empty()) {
        DbRow r = db_.row(
            "SELECT yo, Systemdeckel, Zwischendeckel, Vorschaltgetriebe FROM Doppelgetriebe"
            " WHERE Doppelgetriebe = ? COLLATE NOCASE",
            {doppelgetriebe_});
        yoGetriebe_ = r.real("yo");
        const std::string vorschalt = r.text("Vorschaltgetriebe");
        addWithViewLetter("SYSD", r.text("Systemdeckel"));
        addWithViewLetter("ZD", r.text("Zwischendeckel"));
        addWithViewLetter("ABG3", vorschalt);
        // The cover key of the front unit ends in "Z" except for two sizes: TE05 gives "TE05Z",
        // TE06 stays "TE06".
        coverKey = vorschalt + (oneOf(vorschalt, {"TE06", "TE04"}) ? "" : "Z");
        if (getriebeZusatz_ == "SN") {
            addWithViewLetter("KG", vorschalt + "Z");
            addWithViewLetter("SNFL", "SN-" + vorschalt);
        }
        offset = &yoSystemdeckel_;
    } else {
        coverKey = systemdeckelSchluessel_ + (vorstufe_ ? "Z" : "");
    }
    auto r = db_.first(
        "SELECT yo, SYSDId, SYSDsubId FROM SYSD WHERE Getriebe = ? COLLATE NOCASE AND Motor = ? COLLATE NOCASE",
        {coverKey, motorgroesse_});
    // Without a row for this pair no cover is added and the selected offset keeps its value.
    if (!r) return;
    *offset = r->real("yo");
    addWithViewLetter(r->text("SYSDId"), r->text("SYSDsubId"));
}

void Request2D::addiere_Klemmkasten() {
    DbRow r = db_.row(
        "SELECT Klemmkastenansicht, Bremsenansicht, Bremsenwinkel, Reihenfolge FROM KLK"
        " WHERE Ansicht = ? COLLATE NOCASE AND Klemmkastenlage = ? COLLATE NOCASE",
        {ansicht_, klemmkastenlage_});
    // Set before the return for compact boxes, because the motor part still reads
    // klemmkastenansicht_.
    klemmkastenansicht_ = r.text("Klemmkastenansicht");
    bremsenansicht_ = r.text("Bremsenansicht");
    bremsenwinkel_ = r.integer("Bremsenwinkel");
    const int order = r.integer("Reihenfolge");
    if (startsWith(klemmkasten_, codes::kBoxClassCompact)) return;

    const bool taXIII = getriebeart_ == "TA" && ansicht_ == "X" && klemmkastenlage_ == "III";
    const bool hIII = ansicht_ == "H" && klemmkastenlage_ == "III";
    Teil& box = addPart("KLK", klemmkasten_);
    if (seriesIn({"TU", "TI"}) && ansicht_ == "X") klemmkastenansicht_ = "L";
    box.ansicht = klemmkastenansicht_;
    // In this one case fixed order keys replace those of the tables: the adapter gets 1 and the
    // box 2, so the adapter sorts first.
    box.reihenfolge = taXIII ? 2 : order;
    if ((startsWith(klemmkasten_, codes::kBoxB) || startsWith(klemmkasten_, codes::kBoxK)) && hIII) box.ansicht = "H";
    if (!klemmkastenOption_.empty() && hIII) box.drehwinkel = 180;
    if (mitQXE_) {
        Teil& adapter = addPart("QXE", motorgroesse_);
        DbRow q = db_.row(
            "SELECT Adapteransicht, Reihenfolge FROM QXE"
            " WHERE Ansicht = ? COLLATE NOCASE AND Klemmkastenlage = ? COLLATE NOCASE",
            {ansicht_, klemmkastenlage_});
        if (hIII) adapter.drehwinkel = 180;
        adapter.ansicht = (seriesIn({"TU", "TI"}) && ansicht_ == "X") ? std::string("L") : q.text("Adapteransicht");
        adapter.reihenfolge = taXIII ? 1 : q.integer("Reihenfolge");
    }
}

}  // namespace ivelt
