/*
 * Flattens the group tree of each of the engine's parts into one ModelFacts: walk goes down from
 * the root group and sorts entities into BOM points, solids or a bare count. The result holds only
 * copied strings and numbers, so it outlives the engine.
 */
#include "model_facts.h"

#include "BOMInfo.h"
#include "CMRISO13584.h"
#include "CStyleSurface.h"
#include "InfoPoints.h"
#include "ObjectGroup.h"
#include "Part.h"
#include "SolidExtent.h"

namespace partrun {

namespace {

// The solid's box placed by the part.
bool boxOf(BasisPrimitiv& e, const Part& part, std::array<double, 6>& out) {
    Bound b = mriso::SolidExtent(e);
    // The caller's array stays untouched here, so hasBox alone tells a missing box from one of
    // zeros.
    if (b.IsEmpty()) return false;
    b.Transform(part.m_placement);
    out = {b.MinX(), b.MinY(), b.MinZ(), b.MaxX(), b.MaxY(), b.MaxZ()};
    return true;
}

BomFacts bomFacts(const BOMPoint& p) {
    BomFacts f;
    // Taken without the part's placement, unlike the boxes of solids.
    const CVec3 o = p.GetPosition().O();
    f.point = {o.x, o.y, o.z};
    for (int i = 0; i < BOMInfo::kTextCount; ++i) f.fields.push_back(p.Info().Text(i));
    f.number = p.Info().Number();
    for (const BOMParam& param : p.Params()) f.params.emplace_back(param.Name(), param.Value());
    return f;
}

void walk(const ObjectGroup& g, const std::string& set, const Part& part, ModelFacts& m) {
    // An unnamed group passes on the enclosing name: solids in an unnamed group under "A" get "A".
    const std::string here = g.Name() ? std::string(g.Name()) : set;
    if (g.Name()) m.sets.push_back(here);
    for (int i = 0; i < g.entityCount(); ++i) {
        BasisPrimitiv& e = *g.entityAt(i);
        if (const auto* bom = dynamic_cast<const BOMPoint*>(&e)) {
            m.bomPoints.push_back(bomFacts(*bom));
        } else if (e.Type() >= TYPE_SOLID && e.Type() != TYPE_EMPTY_SOLID) {
            SolidFacts s;
            s.id = e.Id();
            s.kind = e.TypeName();
            s.style = e.Style() ? e.Style()->Name() : "";
            s.set = here;
            s.hasBox = boxOf(e, part, s.box);
            m.solids.push_back(std::move(s));
        } else {
            // Empty solids are counted here too.
            ++m.otherEntities;
        }
    }
    for (int i = 0; i < g.groupCount(); ++i) walk(*g.groupAt(i), here, part, m);
}

}  // namespace

ModelFacts readModel(CMRISO13584& engine) {
    ModelFacts m;
    for (const auto& part : engine.m_parts) walk(*part->m_cad->rootGroup(), "", *part, m);
    return m;
}

}  // namespace partrun
