// What the entities, the NURBS faces and the writers ask of the engine they are built, drawn,
// evaluated or written for: its drawing and export switches, its reference system, the current
// part's surface style and the state of its mesh-Boolean run (CSGRun.h). The facade implements it
// and, when it is constructed, installs the lookup of the active engine (theISOEngine); until then
// there is none.
#pragma once
#include "MRISOExport.h"

class CMat4;
class CStyleSurface;

namespace mriso {

class CSGRun;

class MRISO_API EngineContext {
public:
    // ---- Drawing ----
    virtual double Alpha() const = 0;
    virtual int SurfaceModel() const = 0;
    virtual void SurfaceModel(int model) = 0;
    virtual bool UseOtherDisplayLists() const = 0;
    virtual bool RegenDisplayLists() const = 0;
    virtual bool RegenOtherDisplayLists() const = 0;

    // ---- Building ----
    // The reference system of the ISO operations.
    virtual const CMat4& RefSystem() const = 0;
    // The current part's surface style; null without a part.
    virtual CStyleSurface* CurrentSurfaceStyle() const = 0;
    virtual void LastConturOk(bool ok) = 0;
    virtual bool UsedByPlastor() const = 0;
    // The state of the engine's mesh-Boolean run.
    virtual CSGRun& CSGState() = 0;

    // ---- Exports ----
    virtual int STEPAP() const = 0;
    virtual bool ExportBomPoints() const = 0;
    virtual bool ExportConnPoints() const = 0;
    virtual bool ExportSolidProps() const = 0;
    virtual bool NumberAsmParts() const = 0;
    virtual int CADSys() const = 0;
    virtual int CADDYLengthPrecision() const = 0;
    virtual int VISILengthPrecision() const = 0;
    virtual int CADDYAnglePrecision() const = 0;

protected:
    ~EngineContext() = default;
};

using EngineLookup = EngineContext* (*)();

// Installs the lookup of the active engine (the facade does, at its construction).
MRISO_API void InstallEngineLookup(EngineLookup lookup);
// The active engine, or null.
MRISO_API EngineContext* ActiveEngineContext();

}  // namespace mriso

// The surface model of the active engine; 1 without one.
inline int CurrentSurfaceModel() {
    const mriso::EngineContext* engine = mriso::ActiveEngineContext();
    return engine ? engine->SurfaceModel() : 1;
}
