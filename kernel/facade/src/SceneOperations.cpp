// Scene services of the facade: the scene bound and its drawing transformation, placing parts,
// and BOM points made in one call.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "Bound.h"
#include "CMRISO13584.h"
#include "CVec3.h"
#include "Part.h"

namespace {

// The smallest |2 / extent| over the three axes; a zero extent gives infinity and never wins,
// the empty bound gives 0.
double fitScale(const Bound& b) {
    const double extents[3] = {b.MaxX() - b.MinX(), b.MaxY() - b.MinY(), b.MaxZ() - b.MinZ()};
    double scale = HUGE_VAL;
    for (double e : extents) scale = std::min(scale, std::fabs(2.0 / e));
    return scale;
}

}  // namespace

void CMRISO13584::UpdateBoundingBox(CVec3& translation, double& scale) {
    // The bound object is kept (hosts may hold it); only its value is rebuilt.
    if (!m_sceneBound) m_sceneBound = std::make_unique<Bound>();
    Bound* bound = m_sceneBound.get();
    *bound = Bound();
    for (const auto& part : m_parts) {
        part->updateBound();
        bound->Enclose(*part->m_bound);
    }
    // The empty bound (minima the largest double, maxima its negative) has centre 0 and scale 0.
    translation = CVec3(-bound->CenterX(), -bound->CenterY(), -bound->CenterZ());
    scale = fitScale(*bound);
}

void CMRISO13584::UpdateBoundingBox() {
    CVec3 t;
    double scale = 0;
    UpdateBoundingBox(t, scale);
    m_sceneTranslation[0] = t.x;
    m_sceneTranslation[1] = t.y;
    m_sceneTranslation[2] = t.z;
    for (double& s : m_sceneScale) s = scale;
}

void CMRISO13584::PartBoundingBox(Part* part, double& minX, double& minY, double& minZ, double& maxX, double& maxY,
                                  double& maxZ) {
    Bound b;
    const bool listed = std::any_of(m_parts.begin(), m_parts.end(), [part](const auto& p) { return p.get() == part; });
    if (listed) {
        part->updateBound();
        b = *part->m_bound;
    }
    minX = b.MinX(), minY = b.MinY(), minZ = b.MinZ();
    maxX = b.MaxX(), maxY = b.MaxY(), maxZ = b.MaxZ();
}

void CMRISO13584::TransformParts(double x, double y, double z, double az, double ax, double ay) {
    for (const auto& part : m_parts)
        if (!part->m_transformed) part->place(x, y, z, az, ax, ay, true);
}

void CMRISO13584::TransformPart(double x, double y, double z, double az, double ax, double ay) {
    if (Part* part = CurrentPart()) part->place(x, y, z, az, ax, ay, false);
}

void CMRISO13584::SetTransformFlag(bool placed) {
    for (const auto& part : m_parts) part->m_transformed = placed;
}

int CMRISO13584::Add3DBOMPoint(int point, int count, char** texts, char* mainText, int number, int reserved,
                               int cadFlag) {
    const int id = INFGE1(point, number, reserved, cadFlag);
    if (id == 0) return 0;
    if (mainText) INFAD1(id, static_cast<int>(std::strlen(mainText)) + 1, mainText);
    for (int i = 0; texts && i < count; ++i)
        if (texts[i]) INFAD2(id, static_cast<int>(std::strlen(texts[i])) + 1, texts[i]);
    return id;
}
