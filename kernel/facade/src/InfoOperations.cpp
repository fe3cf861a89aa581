// The information functions of the facade: connection and BOM points, their records, the
// assembly's BOM point, supplier names and the checks the hosts run before an export.
#include <algorithm>
#include <cstring>

#include "CMRISO13584.h"
#include "CreateFrame.h"
#include "Diagnostics.h"
#include "InfoPoints.h"
#include "ObjectGroup.h"
#include "Part.h"
#include "Point.h"
#include "ReferenceEntities.h"
#include "STEPReadParser.h"

namespace {

// World axes for BOM points that are made from a bare position and so have no orientation of their
// own.
const CVec3 kWorldX(1, 0, 0);
const CVec3 kWorldY(0, 1, 0);

Position positionOf(const System& s) { return Position(s.Origin(), s.XDirection(), s.YDirection()); }

// The part's BOM points that still exist (a point deleted with its database leaves the list).
std::vector<BOMPoint*>& bomPoints(Part& part) { return BOMPoint::Prune(part.m_bomPoints); }

// Stops at the first point with the id and returns null when there is none; the callers treat null
// as nothing to do.
BOMPoint* findBomPoint(Part& part, int id) {
    for (BOMPoint* p : bomPoints(part))
        if (p->Id() == id) return p;
    return nullptr;
}

// Visits all points that carry the id, where findBomPoint stops at the first. The loop runs over
// the part's own list, so f must not add or remove points.
template <typename F>
void forEachBomPoint(Part& part, int id, F&& f) {
    for (BOMPoint* p : bomPoints(part))
        if (p->Id() == id) f(*p);
}

// Up to size - 1 characters of the text, ending at a NUL.
std::string sizedText(const char* text, int size) {
    // The size counts the terminator: "ABCDEF" with size 5 gives "ABCD". strnlen keeps the read
    // within size - 1 characters when the text has no NUL there, and a size of 1 or less gives an
    // empty text.
    if (!text || size <= 1) return {};
    return std::string(text, strnlen(text, static_cast<size_t>(size - 1)));
}

// The first BOM point of the part that is fixed in its CAD database.
BOMPoint* firstFixedBomPoint(Part& part) {
    // The order of the list decides. Points that are not found in the CAD database are passed
    // over, even when they come first.
    for (BOMPoint* p : bomPoints(part))
        if (part.m_cad->findEntity(p->Id())) return p;
    return nullptr;
}

// A text made up of blanks counts as empty, so it does not satisfy CheckBomInfos.
bool filled(const BOMInfo& info, int text) { return !TrimBlanks(info.Text(text)).empty(); }

}  // namespace

// Returns the id of the new point, or 0 when the number does not name a system entity.
int CMRISO13584::INFGE2(int system, int number, int cad) {
    mriso::CreateFrame frame(*this);
    const System* s = frame.findAs<System>(system, TYPE_SYSTEM);
    if (!s) {
        LogError("INFGE2: no system entity %i found in TDB", system);
        return 0;
    }
    Position position = positionOf(*s);
    auto point = std::make_unique<ConnPoint>(&position, number, cad, frame.nextId());
    // Ownership goes to the frame with the move, so the log line below uses the local position and
    // not the point.
    const int id = frame.registerAfter(std::move(point), cad);
    LogInfo("INFGE2: new ConnPoint %i at <%g,%g,%g> with id %i created", id, position.O().x, position.O().y,
            position.O().z, number);
    return id;
}

int CMRISO13584::INFGE2_MF(int system, int number, int count, int* systems, int cad) {
    mriso::CreateFrame frame(*this);
    const System* s = frame.findAs<System>(system, TYPE_SYSTEM);
    if (!s) {
        LogError("INFGE2_MF: no system entity %i found in TDB", system);
        return 0;
    }
    std::vector<Position> snaps;
    // A null systems array means no snap positions, whatever count says.
    for (int i = 0; i < count && systems; ++i) {
        const System* snap = frame.findAs<System>(systems[i], TYPE_SYSTEM);
        if (!snap) {
            LogError("INFGE2_MF: no system entity %i found in TDB (snap position)", systems[i]);
            // The snap systems are resolved before the point is made, so an unknown one ends the
            // call with nothing registered.
            return 0;
        }
        snaps.push_back(positionOf(*snap));
    }
    Position position = positionOf(*s);
    auto point = std::make_unique<ConnPointMF>(&position, number, snaps, cad, frame.nextId());
    const int id = frame.registerAfter(std::move(point), cad);
    LogInfo("INFGE2_MF: new ConnPointMF %i at <%g,%g,%g> with id %i created", id, position.O().x, position.O().y,
            position.O().z, number);
    LogInfo("INFGE2_MF: %i snap positions:", static_cast<int>(snaps.size()));
    for (size_t i = 0; i < snaps.size(); ++i) {
        const Position& p = snaps[i];
        LogInfo("INFGE2_MF: %i: o<%g, %g, %g>  dx<%g, %g, %g>  dy<%g, %g, %g> dz<%g, %g, %g>", static_cast<int>(i),
                p.O().x, p.O().y, p.O().z, p.DX().x, p.DX().y, p.DX().z, p.DY().x, p.DY().y, p.DY().z, p.DZ().x,
                p.DZ().y, p.DZ().z);
    }
    return id;
}

int CMRISO13584::INFGE1(int point, int number, int, int cad) {
    mriso::CreateFrame frame(*this);
    const Point* p = frame.findAs<Point>(point, TYPE_POINT);
    if (!p) {
        LogError("INFGE1: no system entity %i found in TDB", point);
        return 0;
    }
    Position position(p->BeginPoint(), kWorldX, kWorldY);
    auto bom = std::make_unique<BOMPoint>(&position, number, cad, frame.nextId());
    // The part's list holds a plain pointer beside the owner. It must be taken before the move
    // below empties bom; bomPoints later removes entries whose point is gone.
    frame.part().m_bomPoints.push_back(bom.get());
    const int id = frame.registerAfter(std::move(bom), cad);
    LogInfo("INFGE1: new BOMPoint %i at <%g,%g,%g> with id %i created", id, position.O().x, position.O().y,
            position.O().z, number);
    return id;
}

// The result is 0 whether or not a BOM point has the id; with an unknown id the text is dropped.
// size includes the terminator, as sizedText expects.
int CMRISO13584::INFAD1(int bomPoint, int size, char* text) {
    if (BOMPoint* p = findBomPoint(*CurrentPart(), bomPoint)) p->SetMainText(sizedText(text, size));
    return 0;
}

int CMRISO13584::INFAD2(int bomPoint, int size, char* text) {
    if (BOMPoint* p = findBomPoint(*CurrentPart(), bomPoint)) p->AddFurtherText(sizedText(text, size));
    return 0;
}

void CMRISO13584::INFAD_BOMINFO(int bomPoint, const char* t0, const char* t1, const char* t2, const char* t3,
                                const char* t4, const char* t5, const char* t6, const char* t7, const char* t8,
                                const char* t9, const char* t10, const char* t11, int number) {
    if (BOMPoint* p = findBomPoint(*CurrentPart(), bomPoint))
        p->SetInfo(BOMInfo(t0, t1, t2, t3, t4, t5, t6, t7, t8, t9, t10, t11, number));
}

int CMRISO13584::INFAD_PARTINFO(int bomPoint, const char* t0, const char* t1, const char* t2, const char* t3,
                                const char* t4, const char* t5, const char* t6, const char* t7, const char* t8,
                                const char* t9, const char* t10, const char* t11, int number) {
    BOMPoint* p = findBomPoint(*CurrentPart(), bomPoint);
    // Here an unknown BOM point is reported, as -1, while INFAD_BOMINFO passes over it silently.
    if (!p) return -1;
    return p->AddPartInfo(BOMInfo(t0, t1, t2, t3, t4, t5, t6, t7, t8, t9, t10, t11, number));
}

void CMRISO13584::INFAD_PARAM(int bomPoint, int first, int second, const char* name, const char* value,
                              const char* third) {
    // Built once and then added to all points with the id, so they receive the same values.
    const BOMParam param(first, second, name, value, third);
    forEachBomPoint(*CurrentPart(), bomPoint, [&](BOMPoint& p) { p.AddParam(param); });
}

void CMRISO13584::ClearBOMPoint(int bomPoint) {
    forEachBomPoint(*CurrentPart(), bomPoint, [](BOMPoint& p) { p.Clear(); });
}

void CMRISO13584::CreateASMBOM(const char* t0, const char* t1, const char* t2, const char* t3, const char* t4,
                               const char* t5, const char* t6, const char* t7, const char* t8, const char* t9,
                               const char* t10, const char* t11) {
    // The first call wins: later calls leave the existing point and its texts as they are.
    if (m_asmBOMPoint) return;
    Position origin(CVec3(0, 0, 0), kWorldX, kWorldY);
    // The point is held by the engine and is not put into any part's list, so functions that walk
    // the parts, such as SetAllBOMInfosVisibility, do not reach it.
    m_asmBOMPoint = new BOMPoint(&origin, 1, 0, 1);
    m_asmBOMPoint->SetInfo(BOMInfo(t0, t1, t2, t3, t4, t5, t6, t7, t8, t9, t10, t11, 1));
}

void CMRISO13584::SetAllBOMInfosVisibility(bool visible) {
    for (auto& part : m_parts)
        for (BOMPoint* p : bomPoints(*part)) p->SetVisible(visible);
}

int CMRISO13584::CheckBomInfos() {
    // A single part needs text 2 filled on its first fixed BOM point. In an assembly each part may
    // have text 2 or text 5 filled, so a part with only text 5 passes there but not on its own.
    if (m_DataType == 1) {
        const BOMPoint* p = firstFixedBomPoint(*CurrentPart());
        return p && filled(p->Info(), 2) ? 1 : 0;
    }
    // The test for an empty list matters, because the loop below would otherwise run zero times
    // and report success.
    if (m_DataType != 2 || m_parts.empty()) return 0;
    for (auto& part : m_parts) {
        const BOMPoint* p = firstFixedBomPoint(*part);
        if (!p || (!filled(p->Info(), 2) && !filled(p->Info(), 5))) return 0;
    }
    return 1;
}

// A null name counts as empty and so clears the supplier. With allParts false only the current
// part changes.
void CMRISO13584::SetSupp(const char* name, bool allParts) {
    const std::string text = name ? name : "";
    if (!allParts) {
        CurrentPart()->m_supplier = text;
        return;
    }
    for (auto& part : m_parts) part->m_supplier = text;
}

int CMRISO13584::GetSupps() { return static_cast<int>(m_parts.size()); }

// Null stands both for an index out of range and for a part without a supplier. Otherwise the
// pointer leads into the part's own string and is valid until that supplier changes or the part
// goes.
const char* CMRISO13584::GetSupp(int index) {
    if (index < 0 || index >= GetSupps()) return nullptr;
    const std::string& name = m_parts[static_cast<size_t>(index)]->m_supplier;
    return name.empty() ? nullptr : name.c_str();
}

bool CMRISO13584::IsEinbauraum(int index) {
    if (index < 0 || index >= GetSupps()) return false;
    const auto& points = bomPoints(*m_parts[static_cast<size_t>(index)]);
    // Looks at the first point still in the list, whether fixed or not, and compares text 5
    // exactly, including case.
    return !points.empty() && points.front()->Info().Text(5) == "Einbauraum";
}

int CMRISO13584::CountBoolOperations() {
    if (m_DataType == 1) return CurrentPart()->m_cad->rootGroup()->maxBoolOperations();
    if (m_DataType != 2) return 0;
    // An assembly reports its largest part, not the sum: parts with 3 and 5 operations give 5.
    int most = 0;
    for (auto& part : m_parts) most = std::max(most, part->m_cad->rootGroup()->maxBoolOperations());
    return most;
}

// The low eight bits are the second number and the bits above them the first, both written in
// decimal: 0x010A gives "1.10". The caller releases the text with delete[].
char* CMRISO13584::MakeClipVersion() const {
    const std::string text = std::to_string(m_ClipVersion >> 8) + "." + std::to_string(m_ClipVersion & 0xff);
    char* out = new char[text.size() + 1];
    std::memcpy(out, text.c_str(), text.size() + 1);
    return out;
}
