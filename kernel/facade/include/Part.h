// One part of the model: two entity databases (construction TDB and CAD database), the id
// counter of its entities, its current styles, surface styles, placement and bound.
#pragma once
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "Bound.h"
#include "CMat4.h"
#include "DxfImport.h"
#include "MRISOExport.h"
#include "SurfaceStyles.h"
#include "TDB.h"

class BOMPoint;
class CVec3;
class CStyleSurface;
class CPropSurface;
class SolidObject;

class MRISO_API Part {
public:
    Part();
    virtual ~Part();
    Part(const Part&) = delete;
    Part& operator=(const Part&) = delete;

    void draw(bool tdb, bool cad, bool solid);
    void updateBound();
    void updateVertexPoints();
    // The profile contours of the solids of the chosen databases, in the part's placement.
    void drawSldInf(bool tdb, bool cad);
    void dumpCSGTrees(std::ostream& out) { m_cad->dumpCSGTrees(out); }
    // New placement = translation (x, y, z) · rot_y(c) · rot_x(b) · rot_z(a) · old placement.
    void place(double x, double y, double z, double a, double b, double c, bool markTransformed);
    void setPlacement(const CMat4& m);
    void NURBSDeviation(double d) { m_NURBSDeviation = d; }
    CStyleSurface* findSurfaceStyle(const char* name) const;
    void addSurfaceStyle(std::unique_ptr<CStyleSurface> style);
    int groupIdOfEntity(const BasisPrimitiv* entity) const { return m_tdb->groupIdOfEntity(entity); }
    // Makes the lines, arcs, circles and polylines the reader gives of the file in the
    // construction database; the reader's result, 1 without a reader.
    int importDxfFile(const char* path, DxfImportReader reader);
    void countCSGWork() { m_cad->countCSGWork(); }
    void countCSGWorkConstruction() { m_tdb->countCSGWork(); }
    void evaluateCSG();
    void evaluateCSGConstruction();
    void exportSAT(SATRecords& bodies, SATRecords& records, bool cad);
    void exportVRML(std::ostream& out);
    // The used styles' STEP entities, then the solids of the CAD database (all) or of the
    // construction database (visible ones); returns the last id written.
    int exportSTEP(std::ostream& out, int lastId, std::vector<int>& items, std::vector<int>& styledItems, bool cad);
    // The box of the solids an export of the CAD database (cad) or of the construction database
    // writes, in the part's placement; empty without solids.
    Bound exportBound(bool cad) const;
    // The shortest edge longer than longerThan of the solids such an export writes as their faces.
    double exportShortestEdge(bool cad, double longerThan) const;
    // The solids such an export is to write: those of the database, and with the CAD database the
    // solid of a STEP import.
    int exportedSolids(bool cad) const;
    // The part's block of the exchange text (header, matrix, records, end marker), or with
    // groupsOnly the header and the CAD database's group blocks; block files go to tempFiles.
    // False when a block file could not be made.
    bool exportCAD(int cadSys, std::ostream& out, const CVec3& offset, bool groupsOnly, bool applyOffset,
                   std::vector<std::string>& tempFiles, int partNumber);
    int exportBlockCount() const;

    // Takes the next entity id.
    int takeEntityId() { return m_nextEntityId++; }
    void replaceTDB() { m_tdb = std::make_unique<TDB>(); }
    void replaceCAD() { m_cad = std::make_unique<TDB>(); }
    CMat4 placementMatrix() const { return CMat4(m_placement); }

    bool m_transformed = false;
    std::unique_ptr<TDB> m_tdb;
    std::unique_ptr<TDB> m_cad;
    std::unique_ptr<BasisPrimitiv> m_importedSolid;  // the B-rep solid of a STEP import
    std::vector<BOMPoint*> m_bomPoints;              // owned by the databases
    int m_nextEntityId = 1;
    int m_curveStyle = 0;
    int m_fillAreaStyle = 0;
    std::unique_ptr<Bound> m_bound;
    mriso::SurfaceStyles m_surfaceStyles;
    CStyleSurface* m_surfaceStyle = nullptr;
    // Named properties given to the part's entities (thread marks); the entities only point to them.
    std::vector<std::unique_ptr<CPropSurface>> m_properties;
    double m_placement[16];
    double m_NURBSDeviation;
    std::string m_supplier;

private:
    // The solid of a STEP import when an export of the CAD database (cad) writes it.
    const SolidObject* exportedImport(bool cad) const;
};
