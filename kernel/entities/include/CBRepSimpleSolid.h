// The B-rep solid the system builds: every face is held twice, as a planar polygon (for the
// triangle mesh and for drawing with surface model 0) and as a NURBS face (for drawing with surface
// model 1 and for STEP). Solids are made by extruding or revolving a planar profile, by joining
// swept solids (a pipe), or face by face by the STEP reader. Faces and box are in local
// coordinates; the placement maps them onto the world.
#pragma once
#include <memory>
#include <vector>

#include "CBRepSolid.h"
#include "CVec3.h"
#include "ReferenceEntities.h"

class CBRepSurface;
class CBRepHolePolygon;

class MRISO_API CBRepSimpleSolid : public CBRepSolid {
public:
    // An empty solid without feature description, filled face by face.
    CBRepSimpleSolid();
    // The profile moved along the direction (any length) by the length. The profile stays the
    // caller's. A direction or length of zero, or a profile loop without a normal, is refused:
    // the solid is left without faces (Refused() is true) and the reason is traced.
    CBRepSimpleSolid(CBRepHolePolygon* profile, Direction direction, double length, int cadFlag, int id, bool endFace,
                     bool startFace);
    // The profile turned about the axis by the angle in degrees; end faces only below a full turn.
    // An axis without direction or an angle of zero is refused as above, and so is a profile that
    // crosses the axis (a side or a corner on it is no crossing) unless the caller keeps it.
    enum class AcrossAxis { refused, kept };
    CBRepSimpleSolid(CBRepHolePolygon* profile, SAxis axis, double angle, int cadFlag, int id, bool startFace,
                     bool endFace, AcrossAxis acrossAxis = AcrossAxis::refused);
    // The faces of every solid (in their local coordinates) and one plain copy of each as a
    // component; the solids stay the caller's.
    CBRepSimpleSolid(std::vector<CBRepSimpleSolid*> solids, int cadFlag, int id);
    CBRepSimpleSolid(const CBRepSimpleSolid& other);
    CBRepSimpleSolid& operator=(const CBRepSimpleSolid& other);
    ~CBRepSimpleSolid() override;

    BasisPrimitiv* clone() const override { return new CBRepSimpleSolid(*this); }
    void DrawDaten() override;
    // The planar faces always make a mesh: the run leaves it to be made when first asked for (the
    // file writers make their compact one instead, about a thirteenth of its size); an aborted run
    // releases a mesh made.
    void EvaluateCSG() override;
    void _exportProE(std::ostream& out, bool operand, int operation) override;
    void _exportSldWorks(std::ostream& out) override;
    void _exportCadBas(std::ostream& out, int& number, CMat4 m) override;
    void Mirror_ENT(double x1, double y1, double z1, double x2, double y2, double z2) override;
    void Move_ENT(double dx, double dy, double dz) override;
    void Transform(const CMat4& m) override;
    // Surface model 1: the NURBS faces and their closed shell (the mesh when no face is written);
    // model 0: the mesh.
    int ExportSTEP(std::ostream& out, const CMat4& m, int id, std::vector<int>& items,
                   std::vector<int>& styledItems) override;
    double ShortestEdgeSTEP(const CMat4& m, double longerThan) const override;
    // A solid of NURBS faces alone (read from STEP): the closed meshes of its outer shell and of
    // each void, stitched from its faces' triangles; any other solid: its mesh.
    void ExportSAT(SATRecords& bodies, SATRecords& records, const CMat4& placement) override;
    void ExportVRML(std::ostream& out, const CMat4& placement) override;
    void UpdateVertexPoints() override;
    void DrawBox() override;
    // The planar faces' triangles placed in the world, degenerate ones removed.
    CCSGPolyhedron* CSGPolyhedron() const override;
    // The cached mesh's corners, or the planar faces' triangles made as CSGPolyhedron makes them,
    // one face at a time, without caching a mesh.
    CompactMesh WriterMesh() override;
    // A revolution: the mesh of its side loops widened to enclose the turned surface (the
    // planar faces' mesh lies inside it); any other solid: the planar faces' mesh.
    CCSGPolyhedron* CSGRemovedPolyhedron() const override;
    void drawSldInf() override;
    void EncloseInto(Bound& box) const override;
    void EnclosePlacedFaces(Bound& box) const override;

    // Each takes ownership of the face.
    virtual void AddSurface(CBRepSurface* face);
    virtual void AddNURBSSurface(CBRepSurface* face);
    // A new box around the faces.
    virtual void UpdateBound();

    // A solid with voids holds its outer shell's NURBS faces first, then each void's faces from
    // its start (an index into NURBSFaces()). A reversed void's faces face out of the void, into
    // the solid (as a file's void shell is written before its orientation turns it inward).
    struct Void {
        std::size_t start;
        bool reversed;
    };
    // The NURBS faces added from now on bound a void.
    void StartVoid(bool reversed) { m_voids.push_back({m_nurbsFaces.size(), reversed}); }
    const std::vector<Void>& Voids() const { return m_voids; }

    using Faces = std::vector<std::unique_ptr<CBRepSurface>>;
    const Faces& PlanarFaces() const { return m_planarFaces; }
    const Faces& NURBSFaces() const { return m_nurbsFaces; }
    const std::vector<std::unique_ptr<SolidObject>>& Components() const { return m_components; }
    int SerialNumber() const { return m_serial; }
    bool NoFeature() const { return m_noFeature; }
    bool Refused() const { return m_refused; }

    static int m_counter;

private:
    // The sum of the planar faces' expected triangles.
    std::size_t expectedTriangles() const;
    void buildExtrusion(CBRepHolePolygon& profile, const Direction& direction, double length, bool endFace,
                        bool startFace);
    void buildRevolution(CBRepHolePolygon& profile, const SAxis& axis, double angle, bool startFace, bool endFace,
                         AcrossAxis acrossAxis);
    // A profile without holes whose loop of straight sides crosses itself: the extrusion of each
    // simple loop it falls into, so that every region it encloses is solid. False (nothing built)
    // for any other profile.
    bool extrudeCrossedLoop(CBRepHolePolygon& profile, const CVec3& normal, const Direction& direction, double length,
                            bool endFace, bool startFace);
    // What a revolution's enclosing mesh is made from, in local coordinates.
    struct Turn {
        std::vector<std::vector<CVec3>> loops;  // the side loops, outer first
        std::vector<bool> flips;                // per loop, as its side faces
        CVec3 normal, origin, axis;
        double angle = 0;
        int segments = 1;
        bool reversed = false;
    };
    void refuse(const char* reason);
    void copyContents(const CBRepSimpleSolid& other);
    const Faces* drawnFaces() const;

    int m_serial = 0;
    Faces m_planarFaces;
    Faces m_nurbsFaces;
    std::vector<Void> m_voids;
    bool m_noFeature = false;
    std::vector<std::unique_ptr<SolidObject>> m_components;
    bool m_refused = false;
    std::shared_ptr<const Turn> m_turn;  // a revolution's; shared by copies
};
