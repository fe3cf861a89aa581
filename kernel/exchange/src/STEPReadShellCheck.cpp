// The reader's check that every closed shell keeps all its faces: a solid with a face missing is
// no solid, so the file is refused naming the face and what the reader could not take in it.
#include <set>

#include "STEPEntityCast.h"
#include "STEPReadParser.h"
#include "STEPReadTopology.h"
#include "STEPReader.h"

namespace {

// Reference chains of a file are short; a longer one is cut.
constexpr int kLongestChain = 64;

std::string named(const CSTEPEntity& e) { return "#" + std::to_string(e.Id()) + " " + e.TypeName(); }

const CSTEPEntity* findIn(const std::vector<CSTEPEntity*>& entities, int number) {
    for (const CSTEPEntity* e : entities)
        if (e->Id() == number) return e;
    return nullptr;
}

}  // namespace

// The face numbered so as the shell's refusal names it, with why it is not in the table: it names
// nothing, is of a class the reader does not read, or was removed because of an entity it refers
// to, which is followed to the first one that is not itself removed (or to one met before).
std::string CSTEPData::whyNotTaken(int number) const {
    const std::string face = "#" + std::to_string(number);
    if (const CSTEPEntity* unknown = findIn(m_ignored, number))
        return named(*unknown) + " is of a class the reader does not read";
    const CSTEPEntity* e = findIn(m_unusable, number);
    if (!e) return face + " names no entity";
    const std::string why = named(*e) + " is not taken";
    std::set<int> met{number};
    for (int step = 0; step < kLongestChain; ++step) {
        const int next = e->Blame();
        if (next == CSTEPEntity::kNoBlame) return why + ": " + named(*e) + " cannot be taken as written";
        const std::string from = ": " + named(*e) + " refers to #" + std::to_string(next);
        const CSTEPEntity* removed = findIn(m_unusable, next);
        if (const CSTEPEntity* kept = GetEntity(next); kept && !removed)
            return why + from + " " + kept->TypeName() + ", which it cannot take";
        if (const CSTEPEntity* unknown = findIn(m_ignored, next); unknown && !removed)
            return why + from + " " + unknown->TypeName() + ", of a class the reader does not read";
        if (!removed) return why + from + ", which names no entity";
        if (!met.insert(next).second) return why + from + " " + removed->TypeName() + ", which it cannot take";
        e = removed;
    }
    return why;
}

void CSTEPData::refuseShellsWithFacesNotTaken() {
    for (const CSTEPEntity* e : m_read) {
        const auto* shell = STEPEntityAs<const CSTEPClosedShell>(e);
        const bool inTable = GetEntity(e->Id()) == e;
        if (!shell || (!inTable && !findIn(m_unusable, e->Id()))) continue;
        for (int n : shell->m_faceNumbers) {
            const CSTEPEntity* face = GetEntity(n);
            std::string why;
            if (!face)
                why = whyNotTaken(n);
            else if (!STEPEntityAs<const CSTEPAdvancedFace>(face))
                why = named(*face) + " is no face";
            else if (!static_cast<const CSTEPAdvancedFace*>(face)->TrimmedSurface()) {
                const auto error = m_buildErrors.find(n);
                why = named(*face) + " was not built" +
                      (error == m_buildErrors.end() ? std::string() : ": " + error->second);
            }
            if (!why.empty()) throw STEPGeometryError(named(*shell) + ": face " + why);
        }
    }
}
