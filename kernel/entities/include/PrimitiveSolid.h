// What the primitive solids (sphere, cylinder, cone, block) share: their exact NURBS faces in
// local coordinates, the GLU quadrics they draw with, and the drawing frame that chooses between
// the two surface models.
#pragma once
#include <memory>
#include <vector>

#include "SolidObject.h"

struct GLUquadric;
class CBRepNURBSTrimmedSurface;
class CBRepHolePolygon;
class Contur;

namespace mriso {
struct MRISO_API QuadricDeleter {
    void operator()(GLUquadric* q) const;
};
using Quadric = std::unique_ptr<GLUquadric, QuadricDeleter>;
// Smooth normals, no texture coordinates, outside orientation, filled.
MRISO_API Quadric newQuadric();
}  // namespace mriso

class MRISO_API PrimitiveSolid : public SolidObject {
public:
    using Faces = std::vector<std::unique_ptr<CBRepNURBSTrimmedSurface>>;

    PrimitiveSolid(double x, double y, double z, int cadFlag, int id, int styleNumber);
    // Clones the faces that are NURBS faces.
    PrimitiveSolid(const PrimitiveSolid& other);
    ~PrimitiveSolid() override;

    // Model 0 draws from the parameters, model 1 the exact faces, any other value nothing.
    void DrawDaten() override;
    // A transformed primitive drops its cached mesh: the next use tessellates the new placement.
    void Transform(const CMat4& m) override;
    // Surface model 1: the exact faces and their closed shell (the mesh when no face is written);
    // model 0: the mesh.
    int ExportSTEP(std::ostream& out, const CMat4& m, int id, std::vector<int>& items,
                   std::vector<int>& styledItems) override;
    double ShortestEdgeSTEP(const CMat4& m, double longerThan) const override;

    const Faces& NURBSFaces() const { return m_faces; }

protected:
    // The geometry of surface model 0, in local coordinates.
    virtual void drawParametric() = 0;
    virtual bool usesCurveStyle() const { return false; }
    void addFace(CBRepNURBSTrimmedSurface* face);
    // The feature profile: the contour of the segments (given in profile order) as a face.
    static std::unique_ptr<CBRepHolePolygon> profileFace(std::vector<std::unique_ptr<BasisPrimitiv>> segments,
                                                         std::unique_ptr<Contur>& contour);
    void setPlacementColumns(const CVec3& x, const CVec3& y, const CVec3& z, const CVec3& t);
    // The profile is built in world coordinates for the feature texts; its drawn outline is taken
    // back into local coordinates, which the drawing places like the solid.
    void localiseOutline();

    Faces m_faces;
};

// The wire-frame unit sphere.
MRISO_API void DrawSphere();
