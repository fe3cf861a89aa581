/*
 * Imports a STEP file as entity objects and builds them up to solids, all from within the
 * constructors. The read method runs the stages in a fixed order: records become entities, the
 * table is settled and indexed, lengths are scaled, references are resolved, then geometry,
 * solids, colours and assemblies follow. m_owned keeps the entities alive, while the table, the
 * index and the report lists hold bare pointers to them. An exception derived from std::exception
 * ends the import in fail, which keeps the first error text.
 */
#include "STEPReader.h"

#include <algorithm>

#include "CBRepSimpleSolid.h"
#include "Diagnostics.h"
#include "STEPEntityCast.h"
#include "STEPProgress.h"
#include "STEPReadClassTable.h"
#include "STEPReadGeometry.h"
#include "STEPReadParser.h"
#include "STEPReadProduct.h"
#include "STEPReadRecord.h"
#include "STEPReadTopology.h"

CSTEPData::CSTEPData(std::string inputName) {
    openInput(inputName);
    // When the file did not open, fail has already recorded the reason and there is nothing to
    // read.
    if (m_in) read();
}

CSTEPData::CSTEPData(std::istream& in) : m_in(&in), m_records(&in) { read(); }

CSTEPData::~CSTEPData() = default;

void CSTEPData::openInput(const std::string& name) {
    // Binary mode hands line ends to the record reader as they stand in the file, on Windows too.
    m_file.open(name, std::ios::binary);
    if (m_file)
        m_in = &m_file;
    else
        fail("cannot open " + name);
    m_records.SetInput(m_in);
}

void CSTEPData::fail(const std::string& text) {
    // Only the first failure sets m_error; later ones are just logged, so the caller sees the
    // cause and not its consequences.
    if (m_succeeded) m_error = text;
    m_succeeded = false;
    LogWarning("STEP: %s", text.c_str());
}

bool CSTEPData::ReadRecord(std::string& record) { return m_records.ReadRecord(record); }

CSTEPEntity* CSTEPData::GetEntity(int number) const {
    // The index answers when indexByNumber built one, otherwise the table is searched. A number
    // out of range, in a gap or of a removed entity gives null.
    if (!m_byNumber.empty())
        return number >= 0 && size_t(number) < m_byNumber.size() ? m_byNumber[size_t(number)] : nullptr;
    return m_table.Find(number);
}

CSTEPEntity* CSTEPData::FindEntity(std::string typeName, int number) const {
    // The lists by type are rebuilt on demand. Code that adds to or removes from m_table must set
    // m_byTypeStale, or this search returns entities that resolve has dropped.
    if (m_byTypeStale) {
        m_byType.clear();
        for (const auto& [n, e] : m_table) m_byType[e->TypeName()].push_back(e);
        m_byTypeStale = false;
    }
    const auto it = m_byType.find(ToUpper(std::move(typeName)));
    if (it == m_byType.end()) return nullptr;
    for (CSTEPEntity* e : it->second)
        if (e->RefersTo(number)) return e;
    return nullptr;
}

void CSTEPData::LogTypeCounts(const std::vector<CSTEPEntity*>& entities) {
    std::map<std::string, int> counts;
    for (const CSTEPEntity* e : entities) ++counts[e->TypeName()];
    for (const auto& [name, count] : counts) LogInfo("  %6d  %s", count, name.c_str());
}

void CSTEPData::LogEntities(const std::vector<CSTEPEntity*>& entities) {
    for (const CSTEPEntity* e : entities) LogInfo("  #%06d\t%s", e->Id(), e->TypeName().c_str());
}

void CSTEPData::read() {
    try {
        std::string record;
        bool data = false;
        while (!data && ReadRecord(record)) data = TrimBlanks(record) == "DATA";
        if (!data) {
            fail("no DATA section");
            return;
        }
        try {
            readDataSection();
        } catch (...) {
            m_table.Settle();  // the entities read so far stay in number order for the caller
            throw;
        }
        m_table.Settle();
        indexByNumber();
        // Scaling comes before buildAll, so that Build works on the scaled lengths.
        takeUnits();
        resolve();
        buildAll();
        refuseShellsWithFacesNotTaken();
        // A pass of its own, so that each entity has had its Build before the first BuildSolid
        // runs.
        for (const auto& [n, e] : m_table) e->BuildSolid(*this);
        colourPass();
        assemblyPass();
        traceSummary();
    } catch (const std::exception& e) {
        fail(e.what());
    }
}

void CSTEPData::readDataSection() {
    std::string record;
    STEPRecord r;
    while (ReadRecord(record)) {
        if (!SplitSTEPRecord(record, r)) break;
        const std::string upper = ToUpper(r.complex ? r.parameters : r.keyword);
        // Must come before the entity is created, because r.parameters is moved away there. The
        // keyword is not moved and stays usable for the error text.
        m_units.Note(r.number, upper, r.complex, r.parameters);
        try {
            enter(r.complex ? CreateSTEPComplexEntity(r.number, r.parameters)
                            : CreateSTEPEntity(r.number, r.keyword, std::move(r.parameters)));
        } catch (const STEPParseError& e) {
            // A parse error whose text already starts with '#' names its entity and passes
            // unchanged; others get a prefix such as "#12 LINE: ".
            const std::string where = "#" + std::to_string(r.number) + " " + (r.complex ? "[compound]" : r.keyword);
            const std::string what = e.what();
            throw STEPParseError(what.rfind('#', 0) == 0 ? what : where + ": " + what);
        }
    }
    // Reads the remaining input to its end without using it.
    while (ReadRecord(record)) {
    }
}

void CSTEPData::enter(std::unique_ptr<CSTEPEntity> entity) {
    CSTEPEntity* e = entity.get();
    // Ownership is taken before the type is looked at, so unknown entities live on for the report
    // too. They stay out of the table, and GetEntity does not find them.
    m_owned.push_back(std::move(entity));
    if (STEPEntityAs<CSTEPUnknown>(e)) {
        m_ignored.push_back(e);
        return;
    }
    m_table.Add(e->Id(), e);
    m_byTypeStale = true;
    m_read.push_back(e);
}

void CSTEPData::indexByNumber() {
    m_byNumber.clear();
    if (m_table.empty() || m_table.FirstNumber() < 0) return;
    // Numbers spread wider than this are looked up in the table: the index stays a small multiple
    // of the entities.
    const size_t last = size_t(m_table.LastNumber());
    // With 1000 entities the index is built up to number 5024; beyond that GetEntity searches the
    // table.
    if (last > 4 * m_table.size() + 1024) return;
    m_byNumber.assign(last + 1, nullptr);
    for (const auto& [n, e] : m_table) m_byNumber[size_t(n)] = e;
}

// Drops entities until the references of the rest hold. A sweep removes those without the valid
// mark and lowers it on the others, so ResolveReferences has to set it anew in each round. One
// removal can break the reference of another entity, hence the repetition; it ends because each
// further round needs at least one removal. The last sweep leaves the mark lowered on the
// survivors.
void CSTEPData::resolve() {
    const auto sweep = [this] {
        const bool removed = m_table.RemoveIf([this](const STEPEntityTable::Entry& entry) {
            const auto& [number, e] = entry;
            if (e->IsValid()) {
                e->SetValid(false);
                return false;
            }
            m_unusable.push_back(e);
            // Cleared at once, so that GetEntity no longer hands out the dropped entity in the
            // next round.
            if (!m_byNumber.empty()) m_byNumber[size_t(number)] = nullptr;
            return true;
        });
        if (removed) m_byTypeStale = true;
        return removed;
    };
    sweep();
    do {
        for (const auto& [n, e] : m_table) {
            e->ClearBlame();
            e->ResolveReferences(*this);
        }
    } while (sweep());
}

void CSTEPData::buildAll() {
    const int n = int(m_table.size());
    int i = 0;
    for (const auto& [number, e] : m_table) {
        if (mriso::step::progressCallback) mriso::step::progressCallback(0, i, n);
        ++i;
        // An entity that fails here stays in the table, with its error text kept under its number.
        // The STEPGeometryError handler has to stand first, or the general one would take the
        // exception and the import would go on.
        try {
            e->Build(*this);
        } catch (const STEPGeometryError&) {
            throw;  // geometry no model holds refuses the file, not the face alone
        } catch (const std::exception& ex) {
            LogInfo("STEP: #%d %s not built: %s", number, e->TypeName().c_str(), ex.what());
            m_unusable.push_back(e);
            m_buildErrors[number] = ex.what();
        }
    }
}

void CSTEPData::takeUnits() {
    // Throws when the length units cannot be settled, which ends the import before anything is
    // scaled.
    m_units.Settle();
    for (const auto& [n, e] : m_table) e->ScaleLengths(m_units.MillimetresPerUnit());
}

void CSTEPData::traceSummary() {
    if (!meru::trace::enabled()) return;  // traces only: the counts would walk every entity for nothing
    const std::string dashes(80, '-');
    LogInfo("\n%s\n", dashes.c_str());
    LogInfo("\nSTEP imported:\n");
    LogInfo("\nread entities:\n");
    LogTypeCounts(m_read);
    LogInfo("\nignored entities:\n");
    LogTypeCounts(m_ignored);
    LogInfo("\nunusable entities:\n");
    // Holds both the entities resolve dropped and those whose Build failed.
    LogTypeCounts(m_unusable);
    LogInfo("%s", "");
    LogEntities(m_unusable);
    LogInfo("\n%s\n", dashes.c_str());
}
