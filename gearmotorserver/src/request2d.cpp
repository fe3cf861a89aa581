// Request flow and the designation parser of the 2D server.
#include "request2d.h"

#include "action_string.h"
#include "codes.h"
#include "request_error.h"
#include "text.h"

namespace ivelt {

using namespace text;

// Keeps a reference to the database, which must outlive the request.
Request2D::Request2D(ViewDatabase& db, std::string parameter) : db_(db), parameter_(std::move(parameter)) {}

// The order matters: the gear unit sets getriebeZusatz_, which can call for the motor step even
// without a motor, and the series and cover key that this step reads.
void Request2D::analyse() {
    splitte_Parameter();
    if (!getriebe_.empty()) analysiere_Getriebe();
    if (!getriebeZusatz_.empty() || !motor_.empty()) analysiere_Motor();
    analysiere_Anbau();
}

std::string Request2D::run() {
    analyse();
    sortiere_Teile();
    schreibe_Output();
    return fehler_ ? std::string(kErrorResult) : result_;
}

// One cursor, counted from 1, moves through the text. A section that is absent stays empty, and a
// blank at the cursor ends the groups separated by slashes.
Request2D::Sections Request2D::split(std::string_view p) {
    Sections s;
    long pos = 1;
    // Gear unit: a series code and everything up to a blank or a slash.
    if (codes::isOneOf(left(p, 2), codes::kSeries)) {
        pos = 3;
        s.getriebe = left(p, 2) + readUntil(p, pos, " /");
    }
    if (at(p, pos) == '/') ++pos;
    if (at(p, pos) != ' ') s.motor = readUntil(p, pos, " /");
    if (at(p, pos) == '/') ++pos;
    if (at(p, pos) != ' ') {
        s.anbau = readUntil(p, pos, " /");
        if (at(p, pos) == '/') ++pos;
        if (at(p, pos) != ' ') {
            // Reads up to a blank only, so a further slash stays inside this section.
            s.zusatz = readUntil(p, pos, " ");
            if (startsWith(s.zusatz, codes::kVent))
                s.avPraefix = "A";
            else if (codes::isOneOf(left(s.zusatz, 3), codes::kAccessories))
                s.zusatzCode = left(s.zusatz, 3);
            else if (startsWith(s.zusatz, codes::kSkipExtra))
                s.zusatz.clear();
        }
    }
    // The option may stand in the add-on place.
    if (s.zusatz.empty()) {
        // The add-on is cleared once it is recognised as an option, so that it is not also taken
        // for an add-on. zusatz itself stays empty.
        if (startsWith(s.anbau, codes::kVent)) {
            s.avPraefix = "A";
            s.anbau.clear();
        } else if (codes::isOneOf(left(s.anbau, 3), codes::kAccessories)) {
            s.zusatzCode = left(s.anbau, 3);
            s.anbau.clear();
        }
    }
    skipBlanks(p, pos);
    // Terminal box: a group beginning with "T" or "K", up to the position group.
    if (at(p, pos) == 'T' || at(p, pos) == 'K') {
        std::string box = readUntil(p, pos, "I");
        size_t d = 0;
        while (d < box.size() && !isDigit(box[d])) ++d;
        size_t e = d;
        while (e < box.size() && isDigit(box[e])) ++e;
        std::string type = left(box.substr(0, d), 2);
        if (type == codes::kBoxCompact)
            s.klemmkasten = codes::kBoxClassCompact;
        else if (type == codes::kBoxK || type == codes::kBoxT)
            s.klemmkasten = codes::kBoxK;
        else if (type == codes::kBoxB)
            s.klemmkasten = codes::kBoxB;
        // Only the first digit is kept, so "16" adds "1"; the motor size is appended later by
        // analysiere_Motor. A compact box takes no digit.
        if (e > d && !s.klemmkasten.empty() && s.klemmkasten != codes::kBoxClassCompact) s.klemmkasten += box[d];
    }
    skipBlanks(p, pos);
    if (at(p, pos) == 'I') s.klemmkastenlage = readUntil(p, pos, " ");
    skipBlanks(p, pos);
    if (static_cast<size_t>(pos) <= p.size() && at(p, pos) != ' ' && !isDigit(at(p, pos))) s.ansicht = at(p, pos);
    if (s.ansicht.empty()) {
        // Search from the end; a designation without the blank it looks for has no view letter.
        auto stepBack = [&](long& k) {
            --k;
            if (k < 1) throw RequestError("the designation has no view letter: \"" + std::string(p) + "\"");
        };
        long k = static_cast<long>(p.size());
        if (k < 1) throw RequestError("the designation is empty");
        while (at(p, k) != ' ') stepBack(k);
        // A last group that ends in a digit or is longer than one character is no view letter, so
        // the group before it is used. In "A 1 X 90" k stops at the blank at 6, steps over it and
        // the X to the blank at 4, and the view is "X".
        if (isDigit(at(p, static_cast<long>(p.size()))) || static_cast<long>(p.size()) - k > 1) {
            while (at(p, k) == ' ') stepBack(k);
            while (at(p, k) != ' ') stepBack(k);
        }
        // An "I" here belongs to a box position, so the view stays empty.
        if (at(p, k + 1) != 'I') s.ansicht = at(p, k + 1);
    }
    return s;
}

void Request2D::splitte_Parameter() {
    Sections s = split(parameter_);
    getriebe_ = s.getriebe;
    motor_ = s.motor;
    anbau_ = s.anbau;
    zusatz_ = s.zusatz;
    avPraefix_ = s.avPraefix;
    zusatzCode_ = s.zusatzCode;
    klemmkasten_ = s.klemmkasten;
    klemmkastenlage_ = s.klemmkastenlage;
    ansicht_ = s.ansicht;
}

// --- slots ---------------------------------------------------------------------------------

Teil& Request2D::addPart(std::string kind, std::string key) {
    // Slots are used from 1 to kMaxParts. The array never grows, so a returned reference stays
    // valid while further parts are added.
    if (anzahl_ >= kMaxParts)
        throw RequestError("the designation needs more than " + std::to_string(kMaxParts) + " parts");
    Teil& t = teile_[static_cast<size_t>(++anzahl_)];
    t.teilId = std::move(kind);
    t.subId = std::move(key);
    return t;
}

Teil& Request2D::addWithViewLetter(std::string kind, std::string key) {
    Teil& t = addPart(std::move(kind), std::move(key));
    t.ansicht = ansicht_;
    return t;
}

Teil& Request2D::addWithLookup(std::string kind, std::string key, ViewTable table, const std::string& lookupKey) {
    // Queried first, so a slot is taken only once the row has been read.
    ViewRow row = viewLookup(table, lookupKey);
    Teil& t = addPart(std::move(kind), std::move(key));
    t.ansicht = row.ansicht;
    t.reihenfolge = row.reihenfolge;
    t.drehwinkel = row.drehwinkel;
    return t;
}

void Request2D::bubbleSort(Teil* slots, int count) {
    // slots[1..count]; neighbours swap only when the later is strictly smaller, so equal keys
    // keep their order.
    for (int i = 2; i <= count; ++i)
        for (int j = count; j >= i; --j)
            if (slots[j].reihenfolge < slots[j - 1].reihenfolge) std::swap(slots[j], slots[j - 1]);
}

bool Request2D::seriesIn(std::initializer_list<std::string_view> set) const { return oneOf(getriebeart_, set); }

// View X counts as an end view only for TU and TI.
bool Request2D::endView() const {
    return ansicht_ == "R" || ansicht_ == "L" || (ansicht_ == "X" && seriesIn({"TU", "TI"}));
}

}  // namespace ivelt
