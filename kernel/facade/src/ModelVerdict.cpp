/*
 * Turns the outcome of a STEP check into two texts: a failure that lists what is wrong with the
 * model, and a note that lists the optional pieces left out. Three sources feed them: the solid
 * faults of the export, the refusals and messages in the build notes, and the pieces marked as
 * left out. Whatever concerns an optional piece is gathered in one set and ends in the note,
 * except a solid fault other than empty or flat, which stays a failure. The helpers only word the
 * findings.
 */
#include "ModelVerdict.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "BasisPrimitiv.h"
#include "BuildNotes.h"
#include "CMRISO13584.h"
#include "CStyleSurface.h"
#include "ObjectGroup.h"
#include "Part.h"
#include "TDB.h"

namespace mriso {

namespace {

using Kind = exchange::SolidFault::Kind;

// Six significant digits, so 1234567 becomes 1.23457e+06; the longest such text fits well into the
// 32 characters.
std::string number(double x) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", x);
    return text;
}

// The innermost named group of the CAD database that holds the entity, "" for none.
bool findSet(const ObjectGroup& g, int id, const std::string& outer, std::string& set) {
    // A group without a name passes on the name of the group around it, so the entity still gets
    // the nearest named one.
    const std::string here = g.Name() ? std::string(g.Name()) : outer;
    for (int i = 0; i < g.entityCount(); ++i)
        if (g.entityAt(i)->Id() == id) {
            set = here;
            return true;
        }
    for (int i = 0; i < g.groupCount(); ++i)
        if (findSet(*g.groupAt(i), id, here, set)) return true;
    return false;
}

// "solid 12 (BRepSimpleSolid, style red, in set IVMAFB1KT)".
std::string solidName(const Part* part, int id) {
    std::string name = "solid " + std::to_string(id);
    // Without a part, a database or a matching entity the bare "solid 12" is the answer.
    const BasisPrimitiv* e = part && part->m_cad ? part->m_cad->findEntity(id) : nullptr;
    if (!e) return name;
    name += std::string(" (") + e->TypeName();
    if (e->Style()) name += ", style " + e->Style()->Name();
    std::string set;
    if (findSet(*part->m_cad->rootGroup(), id, "", set)) {
        while (!set.empty() && set.back() == ' ') set.pop_back();
        if (!set.empty()) name += ", in set " + set;
    }
    return name + ")";
}

std::string what(const exchange::SolidFault& f) {
    switch (f.kind) {
    case Kind::Empty: return "came out empty";
    case Kind::Flat: return "came out flat (without volume)";
    case Kind::Open: return "does not close";
    case Kind::InsideOut: return "is inside out (volume " + number(f.volume) + ")";
    case Kind::FoldsBack: return "is not a valid solid: a face's boundary turns straight back on itself";
    case Kind::PastBox: {
        const char* axis[3] = {"x", "y", "z"};
        // Sides repeat the axes after three, so side 4 gives 4 % 3 = 1, the y axis; volume and
        // whole carry coordinates for this kind.
        const std::string a = axis[f.side % 3];
        return "reaches past the box reported for it: its faces reach " + a + " = " + number(f.volume) +
               " where the box ends at " + a + " = " + number(f.whole);
    }
    case Kind::Sliver:
        return "holds a sliver: a piece of volume " + number(f.volume) + ", a vanishing share of its " +
               number(f.whole);
    }
    return {};
}

// "SLD_EXTRUSION (2 times), DIFFERENCE_SLD": the texts in their first order, each once with its count.
std::string counted(const std::vector<std::string>& texts, const char* quote) {
    std::vector<std::string> order;
    std::map<std::string, int> counts;
    // The count is 0 only at the first sight of a text, which is when it joins the order.
    for (const std::string& t : texts)
        if (counts[t]++ == 0) order.push_back(t);
    std::string out;
    for (const std::string& t : order) {
        if (!out.empty()) out += ", ";
        out += quote + t + quote;
        if (counts[t] > 1) out += " (" + std::to_string(counts[t]) + " times)";
    }
    return out;
}

void add(std::string& list, const std::string& item) { list += (list.empty() ? "" : "; ") + item; }

}  // namespace

ModelVerdict JudgeModel(const CMRISO13584& engine, const exchange::ExportReport& written) {
    const BuildNotes& notes = engine.BuildNotesOf();
    const Part* part = engine.CurrentPart();
    ModelVerdict verdict;
    std::set<int> missing;  // optional pieces that lost something
    std::vector<std::string> solids;
    for (const exchange::SolidFault& f : written.faults) {
        const int piece = notes.PieceOf(f.entity);
        // An optional piece that came out empty or flat counts as missing and fails nothing; its
        // other faults are worded like those of a required solid.
        if (piece >= 0 && (f.kind == Kind::Empty || f.kind == Kind::Flat))
            missing.insert(piece);
        else if (std::string text = solidName(part, f.entity) + " " + what(f);
                 std::find(solids.begin(), solids.end(), text) == solids.end())
            solids.push_back(std::move(text));  // a solid of two flat pieces is named once
    }
    for (const std::string& s : solids) add(verdict.failure, s);
    // A note made while an optional piece was built is that piece's; the others are the model's.
    auto outside = [&](const std::vector<BuildNotes::Note>& all) {
        std::vector<std::string> texts;
        for (const BuildNotes::Note& n : all) {
            if (n.piece >= 0)
                missing.insert(n.piece);
            else
                texts.push_back(n.text);
        }
        return texts;
    };
    // Both calls also add to missing, so they have to come before the note is put together below.
    const std::vector<std::string> refused = outside(notes.Refusals()), messages = outside(notes.Messages());
    for (size_t i = 0; i < notes.Pieces().size(); ++i)
        if (notes.Pieces()[i].leftOut) missing.insert(static_cast<int>(i));
    if (!refused.empty()) add(verdict.failure, "the kernel built no solid in " + counted(refused, ""));
    if (!messages.empty()) add(verdict.failure, "the kernel reported " + counted(messages, "\""));
    // A file refused before any solid was written (a model no model file holds) names its cause.
    if (written.stepSolids == 0 && !notes.IsPartsListOnly())
        add(verdict.failure,
            written.faults.empty() && !written.refusal.empty() ? written.refusal : "the model holds no solid");
    // The set names each piece once, in ascending index order, however many faults and notes it
    // collected.
    for (int piece : missing) add(verdict.note, "left out " + notes.Pieces()[static_cast<size_t>(piece)].text);
    return verdict;
}

// The check has finished before JudgeModel reads the notes and the current part, so the verdict
// sees the state after it.
ModelVerdict JudgeCurrentPart(CMRISO13584& engine) { return JudgeModel(engine, engine.CheckSTEP(true)); }

}  // namespace mriso
