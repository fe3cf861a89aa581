// A group: several catalogued parts generated one after the other into one drawing (2D) or one
// assembly (3D), each placed relative to the group's main part, with BOM lines and points.
#include <cmath>

#include "CMRISO13584.h"
#include "meru/parthost/bom_text.h"
#include "meru/parthost/kernel_port.h"
#include "meru/viewer/angle_factors.h"
#include "meru/viewer/catalog_glue.h"
#include "meru/viewer/direct_access_file.h"
#include "meru/viewer/part_document.h"
#include "meru/viewer/routines.h"
#include "meru/viewer/viewer_strings.h"
#include "tessaron/entrypoints.h"
#include "tessaron/part_call.h"

namespace meru::viewer {
namespace {

constexpr int kHiddenDashedInGroups = 0x40;

// The main part's place, from which the members' logical coordinates are measured. In 3D, or when
// no placement starts with M, the zeros stay and the logical coordinates equal the drawing's own.
struct GroupReference {
    double x = 0, y = 0, a = 0;  // a in radians
    bool found = false;
};

}  // namespace

// Works in two passes: the first looks up the main part, the second evaluates, requests and
// generates the members in list order. The first member to fail ends the loop, and the whole group
// is then dropped rather than kept in part.
void CappDoc::BuildGroup() {
    bool threeD = in.m_b3Dats;
    int fields = threeD ? 11 : 8;
    ClearDrawing(true);
    // Must follow ClearDrawing, which zeroes all of m_drawing, including the layer and colour
    // tables filled here.
    SetDxfPrefs(false);
    Tessaron_fixBOMPoints(0);
    m_drawing.logicalOrigin.z = 0;
    AddBOMLine(true);

    GroupReference ref;
    // The main part may stand anywhere in the list, yet the first member already needs its
    // position, so it is looked up before anything is generated.
    for (const auto& m : in.m_aGroupParts) {
        if (m.placement.empty() || m.placement.front() != 'M') continue;
        MemberPlacement p;
        if (ParseMemberPlacement(m.placement, threeD, p) != fields) {
            ErrorBox(591);
            in.m_nMode = ModeNone;
            return;
        }
        if (!threeD) ref = {p.reals[0], p.reals[1], p.reals[2] * kRadiansPerDegree, true};
        ref.found = true;
        break;
    }

    parthost::PartRequest r;
    bool failed = false;
    const size_t count = in.m_aGroupParts.size();
    for (size_t i = 0; i < count && !failed; ++i) {
        const GroupPart& m = in.m_aGroupParts[i];
        // A fresh request keeps one member's output elements out of the next. r is declared
        // outside the loop because the 2D BOM point at the end still uses the last request.
        r = parthost::PartRequest{};
        CatEvaluation e = catalogGlue().CatEvaluatePart(m.standard, m.record, PresetSlots(m.presets));
        ShowEngineMessages();
        if (e.status != 0) {
            if (e.status == -2) ErrorBox(527);
            failed = true;
            break;
        }
        m_strPartName = e.partName, m_strTitle2 = e.secondTitle, m_strDesignation = e.designation, m_strTitle = e.title;
        parthost::FillOutputElements(r, e.elements);
        MemberPlacement p;
        if (ParseMemberPlacement(m.placement, threeD, p) != fields) {
            ErrorBox(591);
            failed = true;
            break;
        }
        LinkedView link;
        link.view = catalogGlue().CatViewLink(m_strPartName, p.selection.view, link.angles);
        ShowEngineMessages();
        if (link.view == 0) link.angles = {};
        int32_t flags = GroupMemberFlags(i == 0, i + 1 == count, (prefs.m_flags & kHiddenDashedInGroups) != 0);
        FillGroupMemberRequest(r, p, threeD, link, flags);

        double x = threeD ? 0 : p.reals[0], y = threeD ? 0 : p.reals[1],
               a = threeD ? 0 : p.reals[2] * kRadiansPerDegree;
        m_drawing.partPosition = {x, y, 0};
        m_drawing.logicalCos = std::cos(a - ref.a), m_drawing.logicalSin = std::sin(a - ref.a);
        m_drawing.partAngle = a, m_drawing.partCos = std::cos(a), m_drawing.partSin = std::sin(a);
        // Turns the offset from the main part back by the main part's angle. With the main part at
        // (10, 0) turned 90 degrees and a member at (10, 5), the offset (0, 5) becomes the logical
        // origin (5, 0).
        m_drawing.logicalOrigin.x = (x - ref.x) * std::cos(ref.a) + (y - ref.y) * std::sin(ref.a);
        m_drawing.logicalOrigin.y = (y - ref.y) * std::cos(ref.a) - (x - ref.x) * std::sin(ref.a);

        if (!CallPartsProgram(r)) {
            failed = true;
            break;
        }
        const auto& t = p.reals;
        // m_drawing holds a zero position for a 3D member, so the kernel moves it here. A 2D
        // member already got its place through m_drawing and must not be moved twice.
        if (threeD)
            parthost::kernel::transformParts(*m_MRISO, t[0], t[1], t[2], t[3], t[4], t[5]);
        else
            parthost::kernel::transformParts(*m_MRISO, 0, 0, 0, 0, 0, 0);
        parthost::kernel::setSupp(*m_MRISO, GetCatalogName(), false);
        in.m_strBOMDesignation = m.bomDesignation.empty() ? "#NB#" : m.bomDesignation;
        AddBOMLine(false);
        if (threeD) {
            std::vector<std::string> lines = m.bomLines;
            AddBomPoint3D(lines, false);
        }
        if (i + 1 < count) {
            m_MRISO->AddPart();
            m_MRISO->DataType(2);
        }
    }
    if (threeD) parthost::kernel::updateBoundingBox(*m_MRISO);
    // The loop left the last member's position in m_drawing; the centre lines need the main
    // part's.
    if (!failed && ref.found) {
        m_drawing.partPosition = {ref.x, ref.y, 0};
        m_drawing.partCos = std::cos(ref.a), m_drawing.partSin = std::sin(ref.a);
        if (Tessaron_addLogicCenterLines(prefs.m_centerlineCoverage, prefs.m_centerlineMode) != 0) failed = true;
    }
    // The group's name becomes the heading at index 0, which is why the 2D list below starts at 1.
    in.m_astrBOM.insert(in.m_astrBOM.begin(), in.m_strFile);
    Tessaron_fixBOMPoints(1);
    if (in.m_bBOMMode && threeD) {
        std::vector<std::string> texts(12, " ");
        texts[2] = texts[5] = in.m_strFile;
        parthost::kernel::createAssemblyBom(*m_MRISO, in.m_strFile, in.m_astrGroupBOM, texts);
    }
    if (in.m_bBOMMode && !threeD) {
        std::vector<std::string> others;
        for (size_t i = 1; i < in.m_astrBOM.size(); ++i) others.emplace_back(parthost::FirstField(in.m_astrBOM[i]));
        AddBomPoint2D(r, others);
    }
    if (failed) {
        // This also empties in.m_astrBOM, so writeBomFile finds no lines for a failed group.
        ClearDrawing(true);
        m_bBatchFailed = true;  // a group that fails writes nothing, and the run's exit code says so
    }
    in.m_nMode = ModeNone;
    FinishGeneration(!failed, 5);
}

}  // namespace meru::viewer
