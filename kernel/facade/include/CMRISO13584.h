// The kernel facade: one object holds the model (its parts), the engine settings that drawing,
// the CSG code and the exports consult, the reference system of the ISO 13584-31 operations and
// the state of a mesh-Boolean run. Hosts read and write several data members directly, so they
// are public and stay in this order.
#pragma once
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "BuildNotes.h"
#include "CSGRun.h"
#include "DxfImport.h"
#include "EngineContext.h"
#include "ExportReport.h"
#include "KernelSettings.h"
#include "MRISOExport.h"

class Part;
class CVec3;
class Bound;
class CMat4;
class BOMPoint;
class BasisPrimitiv;
class SolidObject;
class CBRepNURBSTrimmedSurface;
class CBRepNURBSCurve;
class CSGMessageWindow;
class Line;
class ObjectGroup;
class Circle_Arc;
class CStyleSurface;

class MRISO_API CMRISO13584 final : public mriso::EngineContext, public mriso::CSGRun {
public:
    CMRISO13584();
    ~CMRISO13584();
    CMRISO13584(const CMRISO13584&) = delete;
    CMRISO13584& operator=(const CMRISO13584&) = delete;

    // ---- Data members, in the order the hosts know them ----
    std::vector<std::unique_ptr<Part>> m_parts;  // the current part is the last
    int m_STEPAP = 0;
    int m_DataType = 0;
    bool m_TDBDraw = false;
    bool m_CADDraw = true;
    bool m_InvertFacets = false;
    int m_SurfaceModel = 1;
    std::unique_ptr<Bound> m_sceneBound;
    int m_CSGAlg = 1;
    CSGMessageWindow* m_MsgHWnd = nullptr;
    bool m_CSGFinished = false;
    bool m_CSGAborted = false;
    bool m_CSGValid = false;
    int m_CSGWork = 0;
    bool m_UseOtherDisplayLists = false;
    bool m_RegenDisplayLists = false;
    bool m_RegenOtherDisplayLists = false;
    bool m_DrawVertexPoints = false;
    bool m_LastConturOk = false;
    bool m_ExportConnPoints = false;
    bool m_ExportVEFHeader = false;
    bool m_ExportFrDes = false;
    int32_t m_CollectAsmParts = 0;
    double m_sceneTranslation[3] = {0, 0, 0};
    double m_sceneScale[3] = {1, 1, 1};
    double m_DefaultNURBSDeviation = 0.1;
    bool m_drawSldContours = false;
    std::unique_ptr<CMat4> m_refSystem;
    int m_solidsToWrite = 0;
    int m_CADSys = 0;
    int m_CADDYLengthPrecision = 10;
    int m_VISILengthPrecision = 20;
    int m_CADDYAnglePrecision = 3;
    bool m_CADDYAutoUNION = true;
    uint16_t m_ClipVersion = 1;
    std::string m_asmName;
    int m_asmTextCount = 0;
    std::vector<std::string> m_asmTexts;
    BOMPoint* m_asmBOMPoint = nullptr;
    bool m_asmInfoRead = false;
    double m_Alpha = 1.0;
    int m_GroupToDraw = -1;
    bool m_ExportBomPoints = false;
    bool m_ExportAsmBomPoints = false;
    bool m_NumberAsmParts = false;
    bool m_ImportingTID = false;
    bool m_ExportSolidProps = false;
    bool m_UsedByPlastor = false;

    // ---- Process-wide settings ----
protected:
    // The settings the entities read (KernelSettings.h), under the facade's names.
    static int& m_Rotation_slices;
    static int& m_Circlearc_slices;
    static int& m_Boundary_slices;

public:
    static double &m_wireRed, &m_wireGreen, &m_wireBlue;
    static sense_eval_t& m_SenseEval;
    static void (*&m_STEPProgressCallback)(int, int, int);  // STEPProgress.h
    // The NURBS drawing's state (NURBSDrawState.h), under the facade's names.
    static CBRepNURBSTrimmedSurface*& m_currentNURBSSurface;
    static CBRepNURBSCurve*& m_currentNURBSCurve;
    static std::set<SolidObject*>* m_deletedPrims;  // owned by the shared process objects
    static bool& m_importingSTEP;
    static bool& m_logRenderErrors;

    // ---- Accessor pairs ----
    CSGMessageWindow* MsgHWnd() const override { return m_MsgHWnd; }
    void MsgHWnd(CSGMessageWindow* w) { m_MsgHWnd = w; }
    bool CSGFinished() const override { return m_CSGFinished; }
    void CSGFinished(bool v) override { m_CSGFinished = v; }
    bool CSGAborted() const override { return m_CSGAborted; }
    void CSGAborted(bool v) override { m_CSGAborted = v; }
    bool CSGValid() const { return m_CSGValid; }
    void CSGValid(bool v) override { m_CSGValid = v; }
    bool InvertFacets() const { return m_InvertFacets; }
    void InvertFacets(bool v) { m_InvertFacets = v; }
    bool UseOtherDisplayLists() const override { return m_UseOtherDisplayLists; }
    void UseOtherDisplayLists(bool v) { m_UseOtherDisplayLists = v; }
    bool RegenDisplayLists() const override { return m_RegenDisplayLists; }
    void RegenDisplayLists(bool v) { m_RegenDisplayLists = v; }
    bool RegenOtherDisplayLists() const override { return m_RegenOtherDisplayLists; }
    void RegenOtherDisplayLists(bool v) { m_RegenOtherDisplayLists = v; }
    bool DrawVertexPoints() const { return m_DrawVertexPoints; }
    void DrawVertexPoints(bool v) { m_DrawVertexPoints = v; }
    bool LastConturOk() const { return m_LastConturOk; }
    void LastConturOk(bool v) override { m_LastConturOk = v; }
    bool ExportConnPoints() const override { return m_ExportConnPoints; }
    void ExportConnPoints(bool v) { m_ExportConnPoints = v; }
    bool ExportVEFHeader() const { return m_ExportVEFHeader; }
    void ExportVEFHeader(bool v) { m_ExportVEFHeader = v; }
    bool ExportFrDes() const { return m_ExportFrDes; }
    void ExportFrDes(bool v) { m_ExportFrDes = v; }
    long CollectAsmParts() const { return m_CollectAsmParts; }
    void CollectAsmParts(long v) { m_CollectAsmParts = static_cast<int32_t>(v); }
    int CADSys() const override { return m_CADSys; }
    void CADSys(int v) { m_CADSys = v; }
    uint16_t ClipVersion() { return m_ClipVersion; }
    void ClipVersion(uint16_t v) { m_ClipVersion = v; }
    int CADDYLengthPrecision() const override { return m_CADDYLengthPrecision; }
    void CADDYLengthPrecision(int v) { m_CADDYLengthPrecision = v; }
    int CADDYAnglePrecision() const override { return m_CADDYAnglePrecision; }
    void CADDYAnglePrecision(int v) { m_CADDYAnglePrecision = v; }
    int CADDYAutoUNION() const { return m_CADDYAutoUNION ? 1 : 0; }
    void CADDYAutoUNION(bool v) { m_CADDYAutoUNION = v; }
    int VISILengthPrecision() const override { return m_VISILengthPrecision; }
    void VISILengthPrecision(int v) { m_VISILengthPrecision = v; }
    double Alpha() const override { return m_Alpha; }
    void Alpha(double v) { m_Alpha = v; }
    int GroupToDraw() const { return m_GroupToDraw; }
    void GroupToDraw(int v) { m_GroupToDraw = v; }
    bool ExportBomPoints() const override { return m_ExportBomPoints; }
    void ExportBomPoints(bool v) { m_ExportBomPoints = v; }
    bool ExportAsmBomPoints() const { return m_ExportAsmBomPoints; }
    void ExportAsmBomPoints(bool v) { m_ExportAsmBomPoints = v; }
    bool NumberAsmParts() const override { return m_NumberAsmParts; }
    void NumberAsmParts(bool v) { m_NumberAsmParts = v; }
    bool ImportingTID() const override { return m_ImportingTID; }
    void ImportingTID(bool v) { m_ImportingTID = v; }
    bool ExportSolidProps() const override { return m_ExportSolidProps; }
    void ExportSolidProps(bool v) { m_ExportSolidProps = v; }
    bool UsedByPlastor() const override { return m_UsedByPlastor; }
    void UsedByPlastor(bool v) { m_UsedByPlastor = v; }
    int STEPAP() const override { return m_STEPAP; }
    void STEPAP(int v) { m_STEPAP = v; }
    int DataType() const { return m_DataType; }
    void DataType(int v) { m_DataType = v; }
    int CSGAlg() const override { return m_CSGAlg; }
    void CSGAlg(int v) { m_CSGAlg = v; }
    int SurfaceModel() const override { return m_SurfaceModel; }
    void SurfaceModel(int v) override { m_SurfaceModel = v; }
    bool TDBDraw() const { return m_TDBDraw; }
    bool CADDraw() const { return m_CADDraw; }
    double DefaultNURBSDeviation() const { return m_DefaultNURBSDeviation; }
    // The current reference system of the ISO operations (what the flat entry points read).
    const CMat4& RefSystem() const override { return *m_refSystem; }
    // The current part's surface style; null without a part.
    CStyleSurface* CurrentSurfaceStyle() const override;
    mriso::CSGRun& CSGState() override { return *this; }

    void IncrCSGWork() override { ++m_CSGWork; }
    int DefaultSTEPAP() const { return 0; }
    int DefaultSTEPFacets() const { return 1; }
    int DefaultSegRot() const { return 20; }
    int DefaultSegCircle() const { return 20; }
    int DefaultSegSph() const { return 5; }
    static int getslices_rotation() { return m_Rotation_slices; }
    static int getslices_circlearc() { return m_Circlearc_slices; }
    static int getslices_boundary() { return m_Boundary_slices; }
    static void setslices_rotation(int n) { m_Rotation_slices = n; }
    static void setslices_circlearc(int n) { m_Circlearc_slices = n; }
    static void setslices_boundary(int n) { m_Boundary_slices = n; }

    // ---- Databases, parts and the reference system ----
    void CLEAR_TDB();
    void CLEAR_CAD();
    Part* CurrentPart() const;
    Part* AddPart();
    void SwitchToPart(Part* part);
    void RemovePart(Part* part);
    void REF_SYS_POSITION_RELATIVE(double* v);
    static void SET_SENSE_EVALUATION(bool clockwise);

    // ---- Scene services ----
    // Draws every part (or only the current one) into the current rendering context, scaled and
    // moved by the transformation of the last UpdateBoundingBox.
    void Draw(bool currentOnly);
    // Draw(false) of theISOEngine (for hosts that want a plain function).
    static void DrawCallback();
    void TDBDraw(bool on) { m_TDBDraw = on; }
    void CADDraw(bool on) { m_CADDraw = on; }
    void toggleDrawSldContours() { m_drawSldContours = !m_drawSldContours; }
    // Every part (or the current one) rebuilds the vertex points of its construction database.
    void UpdateVertexPoints(bool currentOnly);
    void setWireframeColor(double r, double g, double b);
    static void setupSegments(unsigned rotation, unsigned circleArc, unsigned boundary);
    // The CSG trees of every part's CAD database into "csgdump.txt" (and one "csgpoly%04d.txt" per
    // node with a mesh) in the debug folder: $MERU_DEBUG_DIR, else the temporary folder.
    void DumpCSGTrees();
    // Rebuilds the scene bound and the drawing transformation that fits it into the cube -1..1:
    // translation to the negated centre, one scale (the smallest 2 / extent); the empty scene
    // gives translation 0 and scale 0.
    void UpdateBoundingBox();
    // The same, handing the translation and the scale out instead of storing them.
    void UpdateBoundingBox(CVec3& translation, double& scale);
    // That part's rebuilt bound; a part not in the list gives the empty bound.
    void PartBoundingBox(Part* part, double& minX, double& minY, double& minZ, double& maxX, double& maxY,
                         double& maxZ);
    // The draw variant of the image-based CSG display: 0 stencil CSG, 1 all primitives plainly,
    // 2 and 3 wireframe. Like the viewport size and the progress callback it is the process-wide
    // display's (CCSGEngine.h), shared by every facade.
    int CSGDrawMode() const;
    void CSGDrawMode(int mode);
    // The viewport size in pixels that the image-based CSG display copies the depth buffer with;
    // the host sets it whenever its view changes size.
    void WinWidth(int width);
    void WinHeight(int height);
    // Progress of the image-based CSG display (phase, step, count), or none.
    void ProgressCallback(void (*callback)(int, int, int));
    // Places every part not placed yet (angles in degrees about z, x, y) and marks it placed.
    void TransformParts(double x, double y, double z, double az, double ax, double ay);
    // Places the current part the same way, without marking it.
    void TransformPart(double x, double y, double z, double az, double ax, double ay);
    void SetTransformFlag(bool placed);
    // A BOM point at the point with its main text and count further texts; its id, or 0.
    int Add3DBOMPoint(int point, int count, char** texts, char* mainText, int number, int reserved, int cadFlag);
    void CurrentPartNURBSDeviation(double deviation);

    // ---- Visibility, groups and transforms (the current part's construction database) ----
    void ShowEntity(int id);
    void HideEntity(int id);
    void ShowGroup(int id);
    void HideGroup(int id);
    // Destroys the group with its entities and sub-groups; a group that is open (or holds an open
    // group) is refused with a trace.
    void DeleteGroup(int id);
    void SetGroupTransform(int id, const CMat4& m);
    // Transforms the entity, or every entity of the group and its sub-groups.
    void Transform(int id, const CMat4& m);
    // The placement of a solid or CSG tree; the identity (with a trace) for anything else.
    CMat4 Transformation(int id);

    // ---- Selection and picked objects ----
    // Face kinds of the picking names: 3 NURBS face, 5 planar face with holes, 6 simple planar
    // face, 7 mesh triangle; face is the object the pick named.
    void SelectEntity(int id, bool flag);
    void ToggleEntitySelection(int id);
    void SelectAll(bool flag);
    void ToggleAll(bool unused);
    void SelectFace(int kind, void* face, bool flag);
    // Kind 7: every triangle of the CSG tree's result mesh in the plane of the given one.
    void SelectCoplanarFaces(int kind, void* face, int id, bool flag);
    bool PlaneParams(int kind, void* face, double& px, double& py, double& pz, double& nx, double& ny, double& nz);
    bool AxisParams(int kind, void* face, double& px, double& py, double& pz, double& dx, double& dy, double& dz);
    bool Radius(int kind, void* face, double& r);
    void SelectPoint(void* point, bool flag);
    // False (outputs untouched) for a null point.
    bool PointCoords(void* point, double& x, double& y, double& z);

    // ---- Groups and sets ----
    void FIX_ENT(int count, int* ids);
    void REMOVE_ENT(int id);
    void CLOSE_GROUP();
    void CLOSE_GRP() { CLOSE_GROUP(); }
    int CREATE_GROUP();
    int CREATE_GRP() { return CREATE_GROUP(); }
    int GATHER_ENT_GRP(int count, int* ids);
    void ADD_ENT_GRP(int groupId, int id);
    void REMOVE_ENT_GRP(int id);
    void REOPEN_GRP(int groupId);
    void OPEN_SET(int unused, char* name);
    void CLOSE_SET();
    void InspectGroup();
    int Group(BasisPrimitiv* entity);

    // ---- Mesh-Boolean runs ----
    // The number of Boolean operations the calculation will run (CSG trees of the CAD databases).
    int CSGWork();
    // Evaluates the CSG trees of every part's CAD database through the worker; CSGValid tells
    // whether all of them have their meshes.
    void CSGCalculation();
    // The same over the current part's construction database.
    int CSGWorkPlastor();
    void CSGCalculationPlastor();

    // ---- Model files ----
    // The solids of every part (or of the current one) as an ACIS SAT, VRML 2.0 or STEP file; cad
    // picks the CAD databases (all entities) instead of the TDBs (visible entities). ExportSTEP
    // returns the last id the solids used.
    void ExportSAT(const char* path, bool cad, bool currentOnly);
    void ExportVRML(const char* path, bool currentOnly);
    int ExportSTEP(const char* path, bool cad, bool currentOnly);
    // Whether the last export wrote its whole file, how many solids it had to leave out, how many
    // it found empty (a Boolean result with nothing left) or flat (without volume), which it wrote
    // as nothing, and how many solids a STEP file holds (a mesh solid in pieces is one a piece).
    bool LastExportWritten() const { return m_lastExportWritten; }
    int LastExportSolidsLeftOut() const { return m_lastExport.solidsLeftOut; }
    int LastExportEmptySolids() const { return m_lastExport.emptySolids; }
    int LastExportFlatSolids() const { return m_lastExport.flatSolids; }
    int LastExportSolidsWritten() const { return m_lastExport.stepSolids; }
    // Why the last export wrote nothing although it could have: its file would not have held the
    // model (none of its solids, or solids collapsed); empty otherwise.
    const std::string& LastExportRefusal() const { return m_lastExport.refusal; }
    // All the last export met, each fault by the solid it is in.
    const mriso::exchange::ExportReport& LastExportReport() const { return m_lastExport; }
    // What a STEP export of every part (or of the current one) would meet, nothing written.
    mriso::exchange::ExportReport CheckSTEP(bool currentOnly);

    // ---- The build notes of the part being built (see BuildNotes.h) ----
    const BuildNotes& BuildNotesOf() const { return m_buildNotes; }
    BuildNotes& BuildNotesOf() { return m_buildNotes; }
    void ResetBuildNotes() { m_buildNotes = {}; }

    // ---- Points and directions ----
    int DIR_COMPONENT(double x, double y, double z, int cad);
    int PNT_BEGIN_ENT(int entity, int cad);
    int PNT_END_ENT(int entity, int cad);
    int PNT_CENTRE_ARC(int arc, int cad);
    int DIR_2_PNT(int first, int second, int cad);
    int PNT_CARTESIAN_ABSOLUTE(double x, double y, double z, int cad);
    int PNT_CARTESIAN_RELATIVE(int point, double dx, double dy, double dz, int cad);
    int PNT_POLAR_ABSOLUTE(double firstAngle, double secondAngle, double distance, int cad);
    int PNT_POLAR_RELATIVE(int point, double firstAngle, double secondAngle, double distance, int cad);
    int PNT_INTERSECTION_2_ENT(int first, int second, int cad);

    // ---- Lines ----
    int LIN_2_PNT(int first, int second, int cad);
    int LIN_PNT_LENGTH_DIR(int point, double length, int direction, int cad);
    int LIN_CHAMFER_2_LIN(double firstDistance, double secondDistance, int first, int second, int cad);
    int LIN_TANGENTIAL_ARC(int point, int arc, int cad);
    int LIN_TANGENTIAL_2_ARC(int first, int second, int cad);
    int SPNT_2_LINES(int first, int second, int cad);

    // ---- Circles, arcs and polylines ----
    int CIRCLE_RAD_A2P(double radius, int system, bool sense, int cad);
    int ARC_RAD_2_PNT_A2P(double radius, int first, int second, int system, bool sense, int cad);
    int ARC_RAD_3_PNT(double radius, int start, int end, int side, int cad);
    int ARC_3_PNT(int start, int intermediate, int end, int cad);
    int PLN_PNT_LIST(int count, int* ids, int cad);

    // ---- Fillets ----
    int ARC_FILLET_2_ENT(int first, int second, double radius, int cad);
    // The fillet cases: a new unregistered arc owned by the caller (or null); the curves are trimmed.
    Circle_Arc* arc_fillet_2_ent(Line* first, Line* second, double radius, int cad);
    Circle_Arc* arc_fillet_2_ent(Circle_Arc* arc, Line* line, double radius, int cad, bool arcFirst);
    Circle_Arc* arc_fillet_2_ent(Circle_Arc* first, Circle_Arc* second, double radius, int cad);

    // ---- Axes, coordinate systems and contours ----
    int A1P_2_PNT(int point1, int point2, int cad);
    int A1P_GEN(int point, int direction, int cad);
    int A2P_3_PNT(int centre, int axisPoint, int refPoint, int cad);
    int CTR_GEN(int count, int* ids, int cad, bool reorder);
    int APS_GEN(int outer, int count, int* inner, int cad);

    // ---- Transformations and copies ----
    void SHIFT_DISPLACEMENT_ENT(int id, double dx, double dy, double dz);
    void ROTATE_ENT(int id, int point, double angle1, double angle2, double angle3);
    void MIRROR_ENT(int id, int line);
    void AXISROTATE_ENT(int id, int point, double ax, double ay, double az, double angle);
    int DUP_ENT(int id, int cad);
    int DUP_MIRROR_ENT(int id, int line, int cad);
    int DUP_ROTATE_ENT(int id, int point, double angle1, double angle2, double angle3, int cad);
    int DUP_SHIFT_DISPLACEMENT_ENT(int id, double dx, double dy, double dz, int cad);
    int DUP_SHIFT_DIR_ENT(int id, int direction, double length, int cad);

    // ---- Solids and the distance of two points ----
    int SPH_GEN(double radius, int point, int cad);
    int CYL_GEN(double radius, double height, int axis, int cad);
    int CON_GEN(double angle, double height, double topRadius, int axis, int cad);
    int BLK_GEN(double width, double height, double depth, int system, int cad);
    int SLD_EXTRUSION(int surface, int direction, double depth, int cad);
    int SLD_REVOLUTION(int surface, double angle, int axis, int cad);
    int SLD_THREAD(int surface, double angle, int axis, int textLength, char* text, int cad);
    int SLD_PIPE(int polyline, int surface, double radius, int cad);
    // kind: 0 intersection, 1 difference (first minus second), 2 union. An id may name a group: its
    // entities are joined by unions first.
    int BOOL_SLD(int first, int second, int cad, int kind);
    int UNION_SLD(int first, int second, int cad);
    int INTERSECTION_SLD(int first, int second, int cad);
    int DIFFERENCE_SLD(int first, int second, int cad);
    double DISTANCE_2_PNT(int point1, int point2);

    // ---- Retrieval and styles ----
    void ENT_RETRIEVE_BEGIN(int id, double* x, double* y, double* z);
    void ENT_RETRIEVE_END(int id, double* x, double* y, double* z);
    void ARC_RETRIEVE_SENSE(int id, int* sense);
    void PNT_RETRIEVE_COORDINATE(int id, double* xyz, int* count);
    void PNT_RETRIEVE_COORDINATE(int id, double* x, double* y, double* z);
    void SET_CURVE_STYLE(int unused, int style);
    void SET_FILL_AREA_STYLE(int unused, int style);
    void SET_SURFACE_STYLE(int unused, char* unusedText, int nameLength, char* name);
    void CHG_SURFACE_STYLE(int id, int unused, char* unusedText, int nameLength, char* name);
    const char* SurfaceStyle(int id);
    void CHG_ORIENTATION_ENT(int id);

    // ---- CADBAS command files and mould-parts element files ----
    // Builds the solids of a CADBAS command file in the current part; 1 when the file cannot be
    // opened, else 0 (also when reading stopped at a profile that gives no surface).
    int ImportCBMn(const char* path);
    // Builds the parts of a mould-parts element file: 1 file not opened or a part-file record met,
    // 2 a thread record too short, 3 a thread size of 0.001 or less (progressAtError then holds the
    // progress count), else minus the number of Boolean records read. maxBooleanPerPart receives the
    // largest number of Boolean records within one part. ImportingTID is left set for the caller.
    int ImportKavex(const char* path, int& maxBooleanPerPart, int& progressAtError);
    // Reads the file's lines, arcs, circles and polylines into the current part through the
    // installed reader; the reader's result (1 without a reader), the scene box updated on 0 or 4.
    int ImportDxfFile(const char* path);
    // The DXF reader of the host's 2D interface; null removes it.
    static void DxfReader(DxfImportReader reader);

    // ---- STEP files ----
    // Reads the file's solids, one part each (the part current at the start takes the first and
    // the colours); false, with the model unchanged, when the file cannot be read or holds no solid.
    bool ImportSTEP(const char* fileName);
    // Why the last STEP import read nothing ("#12 CLOSED_SHELL: face #99 names no entity"); empty
    // after an import that read its solids.
    const std::string& LastSTEPRefusal() const { return m_lastSTEPRefusal; }
    // The point-merging copy: points within tolerance of each other are moved to their mean.
    bool ReadWriteSTEP(const char* inputName, const char* outputName, double tolerance);
    static void STEPProgressCallback(void (*callback)(int, int, int)) { m_STEPProgressCallback = callback; }

    // ---- Information points, BOM records and supplements ----
    int INFGE2(int system, int number, int cad);
    int INFGE2_MF(int system, int number, int count, int* systems, int cad);
    int INFGE1(int point, int number, int unused, int cad);
    // Size is the text's length plus one: size - 1 characters are taken (less at a NUL).
    int INFAD1(int bomPoint, int size, char* text);
    int INFAD2(int bomPoint, int size, char* text);
    void INFAD_BOMINFO(int bomPoint, const char* t0, const char* t1, const char* t2, const char* t3, const char* t4,
                       const char* t5, const char* t6, const char* t7, const char* t8, const char* t9, const char* t10,
                       const char* t11, int number);
    int INFAD_PARTINFO(int bomPoint, const char* t0, const char* t1, const char* t2, const char* t3, const char* t4,
                       const char* t5, const char* t6, const char* t7, const char* t8, const char* t9, const char* t10,
                       const char* t11, int number);
    void INFAD_PARAM(int bomPoint, int first, int second, const char* name, const char* value, const char* third);
    void ClearBOMPoint(int bomPoint);
    void CreateASMBOM(const char* t0, const char* t1, const char* t2, const char* t3, const char* t4, const char* t5,
                      const char* t6, const char* t7, const char* t8, const char* t9, const char* t10, const char* t11);
    void SetAllBOMInfosVisibility(bool visible);
    int CheckBomInfos();
    void SetSupp(const char* name, bool allParts);
    int GetSupps();
    // Null for an index outside the list of parts.
    const char* GetSupp(int index);
    // False for an index outside the list of parts.
    bool IsEinbauraum(int index);
    int CountBoolOperations();
    void CopyEntity(int id);
    void CopyGroup(int group);
    int CopyGroupN(int group);
    void CopyToGroup(ObjectGroup* target, BasisPrimitiv* entity);
    void CopyToGroup(ObjectGroup* target, ObjectGroup* source);
    // "major.minor" of the clip version; the caller frees the text with delete[].
    char* MakeClipVersion() const;

    // ---- CAD exchange export ----
    // The exchange text for the target CAD system into the file; false when it could not be made
    // (the file is then not written).
    bool ExportCADtoFile(int code, const char* path, bool groups);
    // The exchange text onto the clipboard (the file kept as "MRtmp.tid" unless deleteTemporary);
    // code 51 then starts the outside converter. False when a step failed.
    bool ExportCAD(int code, bool deleteTemporary, bool groups);
    // Reads an exchange text ("CSG", one part or an assembly, with or without the block table)
    // from the file, or from the clipboard when path is null, and replaces the model by its parts.
    // False, with the model unchanged, when the text is refused or does not read.
    bool ImportCAD(const char* path);
    // Why the last ImportCAD read nothing, naming the line of the text ("line 17: the extrusion's
    // length is 'P', not a finite number"); empty after an import that built its model, or when
    // there was no text to read.
    const std::string& LastCADRefusal() const { return m_lastCADRefusal; }
    // The whole file, or the clipboard text, as a new[] text that the caller frees; null when there
    // is none.
    char* ReadDataFromFile(const char* path);
    char* ReadDataFromClipboard();
    const char* CADSysName(int code) const;

protected:
    void fixEntity(int id);
    // The copy of an entity or the flattened copy of a group (its id), each copy made listed.
    int duplicate(int id, int cad, std::vector<BasisPrimitiv*>* copies);
    void shiftTargets(const std::vector<BasisPrimitiv*>& targets, double dx, double dy, double dz);
    void mirrorTargets(const std::vector<BasisPrimitiv*>& targets, const BasisPrimitiv& line);
    void rotateTargets(const std::vector<BasisPrimitiv*>& targets, const BasisPrimitiv& point, double angle1,
                       double angle2, double angle3);

private:
    template <typename F>
    void forExportedParts(bool currentOnly, F&& f);
    void finishExport(bool written);

    // The placed box and the number of the solids an export of every part (or of the current one) writes.
    Bound exportedBox(bool cad, bool currentOnly);
    int exportedSolids(bool cad, bool currentOnly);
    // Refuses a model file of a model no model file holds (ModelSpaceRefusal, PlacementRefusal):
    // true, with the export finished as not written and its reason, when it does.
    bool refuseModelSpace(bool cad, bool currentOnly);
    // A fresh export report with the precision a STEP file of the chosen solids declares.
    void startSTEPReport(bool cad, bool currentOnly);
    // The STEP records of the solids of every part (or of the current one) after the header.
    int writeSTEPSolids(std::ostream& out, bool cad, bool currentOnly, std::vector<int>& shapeItems,
                        std::vector<int>& styledItems);

    bool m_lastExportWritten = false;
    mriso::exchange::ExportReport m_lastExport;
    std::string m_lastSTEPRefusal;
    std::string m_lastCADRefusal;
    BuildNotes m_buildNotes;
};

// Places an entity of the current part (the mould-parts import): shifted to (x, y, z), then turned
// about that point by c, b and a (through ROTATE_ENT's first, third and second angle).
MRISO_API void PlaceEntity(CMRISO13584* engine, int id, double x, double y, double z, double a, double b, double c);

MRISO_API extern CMRISO13584* theISOEngine;

MRISO_API extern int nMRISO13584;
MRISO_API int fnMRISO13584();
