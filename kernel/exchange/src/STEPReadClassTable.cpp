/*
 * Turns a record's number and text into an entity object whose class depends on its keyword. A
 * simple record is looked up by its whole upper-cased keyword in a hash map filled from a constant
 * table. A complex one has its text searched for a few keywords in turn. Both ways end in a row's
 * factory, or in CSTEPUnknown when no row matches, so an unlisted keyword is not an error here and
 * the result is not null.
 */
#include "STEPReadClassTable.h"

#include <string_view>
#include <unordered_map>

#include "STEPReadBSpline.h"
#include "STEPReadConics.h"
#include "STEPReadGeometry.h"
#include "STEPReadOffsetSurface.h"
#include "STEPReadParser.h"
#include "STEPReadProduct.h"
#include "STEPReadSolids.h"
#include "STEPReadSweptSurface.h"
#include "STEPReadTopology.h"

namespace {

using Factory = std::unique_ptr<CSTEPEntity> (*)(int, std::string, std::string);

// Constructors have no address, so each class gets an instance of this function, and all instances
// share the Factory signature that the tables store. T must derive from CSTEPEntity and take these
// three arguments.
template <class T>
std::unique_ptr<CSTEPEntity> make(int number, std::string typeName, std::string parameters) {
    return std::make_unique<T>(number, std::move(typeName), std::move(parameters));
}

struct ClassRow {
    // Must be in upper case: the record's text is upper-cased before the comparison, the row is
    // not.
    const char* keyword;
    Factory factory;
};

// Row order has no effect here, as the match is on the whole keyword. Two keywords may share a
// class, as SURFACE_CURVE and SEAM_CURVE do; the keyword passed to the constructor still tells
// them apart.
constexpr ClassRow kSimpleClasses[] = {
    {"CARTESIAN_POINT", make<CSTEPCartesianPoint>},
    {"DIRECTION", make<CSTEPDirection>},
    {"AXIS2_PLACEMENT_3D", make<CSTEPAxis2Placement3D>},
    {"PLANE", make<CSTEPPlane>},
    {"VERTEX_POINT", make<CSTEPVertexPoint>},
    {"VECTOR", make<CSTEPVector>},
    {"LINE", make<CSTEPLine>},
    {"EDGE_CURVE", make<CSTEPEdgeCurve>},
    {"SURFACE_CURVE", make<CSTEPSurfaceCurve>},
    {"SEAM_CURVE", make<CSTEPSurfaceCurve>},
    {"ORIENTED_EDGE", make<CSTEPOrientedEdge>},
    {"EDGE_LOOP", make<CSTEPEdgeLoop>},
    {"VERTEX_LOOP", make<CSTEPVertexLoop>},
    {"FACE_BOUND", make<CSTEPFaceBound>},
    {"FACE_OUTER_BOUND", make<CSTEPFaceOuterBound>},
    {"ADVANCED_FACE", make<CSTEPAdvancedFace>},
    {"CIRCLE", make<CSTEPCircle>},
    {"CYLINDRICAL_SURFACE", make<CSTEPCylindricalSurface>},
    {"CONICAL_SURFACE", make<CSTEPConicalSurface>},
    {"SPHERICAL_SURFACE", make<CSTEPSphericalSurface>},
    {"TOROIDAL_SURFACE", make<CSTEPToroidalSurface>},
    {"B_SPLINE_SURFACE_WITH_KNOTS", make<CSTEPBSplineSurfaceWithKnots>},
    {"SURFACE_OF_REVOLUTION", make<CSTEPSurfaceOfRevolution>},
    {"SURFACE_OF_LINEAR_EXTRUSION", make<CSTEPSurfaceOfLinearExtrusion>},
    {"OFFSET_SURFACE", make<CSTEPOffsetSurface>},
    {"AXIS1_PLACEMENT", make<CSTEPAxis1Placement>},
    {"B_SPLINE_CURVE_WITH_KNOTS", make<CSTEPBSplineCurveWithKnots>},
    {"QUASI_UNIFORM_CURVE", make<CSTEPQuasiUniformCurve>},
    {"ELLIPSE", make<CSTEPEllipse>},
    {"HYPERBOLA", make<CSTEPHyperbola>},
    {"PARABOLA", make<CSTEPParabola>},
    {"CLOSED_SHELL", make<CSTEPClosedShell>},
    {"MANIFOLD_SOLID_BREP", make<CSTEPManifoldSolidBRep>},
    {"BREP_WITH_VOIDS", make<CSTEPBrepWithVoids>},
    {"ORIENTED_CLOSED_SHELL", make<CSTEPOrientedClosedShell>},
    {"ADVANCED_BREP_SHAPE_REPRESENTATION", make<CSTEPAdvancedBRepShapeRepr>},
    {"SHAPE_REPRESENTATION_RELATIONSHIP", make<CSTEPShapeReprRel>},
    {"SHAPE_REPRESENTATION", make<CSTEPShapeRepresentation>},
    {"CONTEXT_DEPENDENT_SHAPE_REPRESENTATION", make<CSTEPContextDepShapeRepr>},
    {"PRODUCT_DEFINITION_SHAPE", make<CSTEPProductDefinitionShape>},
    {"NEXT_ASSEMBLY_USAGE_OCCURRENCE", make<CSTEPNextAssemblyUsageOcc>},
    {"ITEM_DEFINED_TRANSFORMATION", make<CSTEPItemDefinedTransformation>},
    {"STYLED_ITEM", make<CSTEPStyledItem>},
    {"PRESENTATION_STYLE_ASSIGNMENT", make<CSTEPPresentationStyleAssignment>},
    {"SURFACE_STYLE_USAGE", make<CSTEPSurfaceStyleUsage>},
    {"SURFACE_SIDE_STYLE", make<CSTEPSurfaceSideStyle>},
    {"SURFACE_STYLE_FILL_AREA", make<CSTEPSurfaceStyleFillArea>},
    {"FILL_AREA_STYLE", make<CSTEPFillAreaStyle>},
    {"FILL_AREA_STYLE_COLOUR", make<CSTEPFillAreaStyleColour>},
    {"COLOUR_RGB", make<CSTEPColourRGB>},
    {"DRAUGHTING_PRE_DEFINED_COLOUR", make<CSTEPDraughtingPreDefColour>},
};

// Searched in this order in the upper-cased text of a complex record.
constexpr ClassRow kComplexClasses[] = {
    {"RATIONAL_B_SPLINE_SURFACE", make<CSTEPRationalBSplineSurface>},
    {"RATIONAL_B_SPLINE_CURVE", make<CSTEPRationalBSplineCurve>},
    {"REPRESENTATION_RELATIONSHIP_WITH_TRANSFORMATION", make<CSTEPReprRelWithTrans>},
};

const std::unordered_map<std::string_view, Factory>& simpleClasses() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid. The language makes this initialisation happen once even with several threads.
    static const std::unordered_map<std::string_view, Factory> table = [] {
        std::unordered_map<std::string_view, Factory> t;
        // The keys are views of the string literals in the rows, which outlive the map. If a
        // keyword stood in two rows, emplace would keep the first.
        for (const ClassRow& row : kSimpleClasses) t.emplace(row.keyword, row.factory);
        return t;
    }();
    return table;
}

}  // namespace

std::unique_ptr<CSTEPEntity> CreateSTEPEntity(int number, const std::string& keyword, std::string parameters) {
    const auto& table = simpleClasses();
    const auto it = table.find(ToUpper(keyword));
    if (it == table.end()) return std::make_unique<CSTEPUnknown>(number, keyword, std::move(parameters));
    // The entity gets the keyword as written, not the upper-cased one: "Circle" finds the row
    // CIRCLE but is passed on as "Circle".
    return it->second(number, keyword, std::move(parameters));
}

std::unique_ptr<CSTEPEntity> CreateSTEPComplexEntity(int number, const std::string& text) {
    const std::string upper = ToUpper(text);
    // The first row found wins, even if a later keyword is also present. The entity gets the row's
    // keyword as its type name and the whole text in its original case.
    for (const ClassRow& row : kComplexClasses)
        if (FindKeyword(row.keyword, upper) >= 0) return row.factory(number, row.keyword, text);
    return std::make_unique<CSTEPUnknown>(number, "[compound]", std::string());
}
