// What parts and groups write into the exchange text: the part block (header, matrix, records,
// end marker) and the group walk in its flat and its block form.
#include <ostream>
#include <sstream>

#include "CMRISO13584.h"
#include "ExchangeFiles.h"
#include "ExchangeHeader.h"
#include "GLMatrix.h"
#include "InfoPoints.h"
#include "ObjectGroup.h"
#include "Part.h"
#include "TDB.h"
#include "WrittenReals.h"

namespace {

constexpr int kHeaderVersion = 0x0104;

void writeMatrix(std::ostream& out, const CMat4& m) {
    for (int r = 0; r < 4; ++r) out << m.M(r, 0) << ' ' << m.M(r, 1) << ' ' << m.M(r, 2) << ' ' << m.M(r, 3) << '\n';
}

void writeBlockEnd(std::ostream& out) { out << "\n99999\n"; }

// The stream precision of a part for the target system.
void applyPartPrecision(std::ostream& out, const CMRISO13584& engine) {
    // Systems in neither branch keep the precision the stream came with.
    const int sys = engine.CADSys();
    if (sys == 11)
        out.precision(engine.CADDYLengthPrecision());
    else if (sys == 0 || sys == 5 || (sys >= 45 && sys <= 48))
        out.precision(engine.VISILengthPrecision());
}

// The count lives in the engine so that the whole recursive walk shares it; without an engine a
// static dummy gives the callers something to write to.
int& solidsToWrite() {
    static int none = 0;
    return theISOEngine ? theISOEngine->m_solidsToWrite : none;
}

bool caddyUnions() { return theISOEngine && theISOEngine->CADSys() == 11 && theISOEngine->CADDYAutoUNION() != 0; }

// Unlike the flat walk this neither writes the "10" lines nor lowers the count of solids.
void writeOwnEntities(const ObjectGroup& group, int cadSys, std::ostream& out) {
    for (int i = 0; i < group.entityCount(); ++i) group.entityAt(i)->_exportCAD(cadSys, out, false, 0);
}

// A block: four matrix rows, the records, the end marker.
template <typename F>
void writeBlock(std::ostream& out, const CMat4& placement, F&& records) {
    writeMatrix(out, placement);
    records(out);
    writeBlockEnd(out);
}

}  // namespace

bool ObjectGroup::exportVEF(int cadSys, std::ostream& out, bool hierarchy, std::vector<std::string>& tempFiles) {
    if (!hierarchy) {
        for (int i = 0; i < entityCount(); ++i) {
            // With three solids the counter reads 3, 2 and 1, so the line precedes the first two
            // and not the last. TDB::exportVEF has to set the counter before the walk.
            if (caddyUnions() && solidsToWrite() > 1) out << "10\n";
            entityAt(i)->_exportCAD(cadSys, out, false, 0);
            --solidsToWrite();
        }
        for (int i = 0; i < groupCount(); ++i) groupAt(i)->exportVEF(cadSys, out, false, tempFiles);
        return true;
    }
    // The child is written in flat form: groups nested in it share its block and its matrix, and
    // their own placements are not written.
    auto childBlock = [&](ObjectGroup& child, std::ostream& s) {
        writeBlock(s, child.Placement(), [&](std::ostream& o) { child.exportVEF(cadSys, o, false, tempFiles); });
    };
    auto ownBlock = [&](std::ostream& s) {
        writeBlock(s, Placement(), [&](std::ostream& o) { writeOwnEntities(*this, cadSys, o); });
    };
    if (!theISOEngine || !theISOEngine->ExportVEFHeader()) {
        for (int i = 0; i < groupCount(); ++i) childBlock(*groupAt(i), out);
        if (entityCount() > 0) ownBlock(out);
        return true;
    }
    // Each block into a file of its own, listed in "fnm.tmp" with its group number.
    auto dir = mriso::ExchangeTempDir();
    if (!dir) return false;
    std::ostringstream list;
    auto writeBlockFile = [&](long listNumber, auto&& writeInto) {
        auto file = mriso::NewExchangeTempFile();
        if (!file) return false;
        // Recorded before the write, so that the caller knows the file even if writing fails.
        tempFiles.push_back(file->string());
        std::ostringstream block;
        mriso::WatchWrittenReals(block);
        writeInto(block);
        list << listNumber << ' ' << file->string() << '\n';
        return mriso::WriteExchangeText(*file, block.str());
    };
    bool ok = true;
    // Stops at the first block that fails; out receives nothing in this form.
    for (int i = 0; i < groupCount() && ok; ++i)
        ok = writeBlockFile(groupAt(i)->Id(), [&](std::ostream& s) { childBlock(*groupAt(i), s); });
    if (ok && entityCount() > 0) ok = writeBlockFile(0, ownBlock);
    // The list is written first and ok tested after it, so it appears even after a failed block,
    // with the entries gathered so far.
    return mriso::WriteExchangeText(*dir / "fnm.tmp", list.str()) && ok;
}

bool TDB::exportVEF(int cadSys, std::ostream& out, bool hierarchy, std::vector<std::string>& tempFiles) {
    solidsToWrite() = m_root->countSolids();
    return m_root->exportVEF(cadSys, out, hierarchy, tempFiles);
}

int Part::exportBlockCount() const { return m_cad->rootGroup()->blockCount(); }

bool Part::exportCAD(int cadSys, std::ostream& out, const CVec3& offset, bool groupsOnly, bool applyOffset,
                     std::vector<std::string>& tempFiles, int partNumber) {
    CMRISO13584* engine = theISOEngine;
    if (engine) {
        applyPartPrecision(out, *engine);
        if (engine->ClipVersion() >= kHeaderVersion && !BOMPoint::Prune(m_bomPoints).empty())
            mriso::WritePartHeader(out, m_bomPoints, *m_cad, partNumber);
    }
    // Returns before the part's matrix and end marker, because each block brings its own pair.
    if (groupsOnly) return m_cad->exportVEF(cadSys, out, true, tempFiles);
    mriso::GLMatrix m;
    // The offset is subtracted: an offset of (10, 0, 0) moves by -10 in x. System 12 gets the
    // placement without it.
    if (applyOffset && (!engine || engine->CADSys() != 12)) m.translate(-offset.x, -offset.y, -offset.z);
    m.multiply(m_placement);
    writeMatrix(out, m.toCMat4());
    bool ok = true;
    // An imported solid takes the place of m_cad's entities, which are then not written.
    if (m_importedSolid)
        m_importedSolid->_exportCAD(cadSys, out, false, 0);
    else
        ok = m_cad->exportVEF(cadSys, out, false, tempFiles);
    // Written even if the walk failed, so that the block is closed in either case.
    writeBlockEnd(out);
    return ok;
}
