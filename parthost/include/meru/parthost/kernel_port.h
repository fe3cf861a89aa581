// What a host of the parts programs (the viewer's part document, the generator) asks of the
// geometry kernel, in its terms: paths as strings, BOM texts as vectors, the results it tests. Each
// call goes straight to the facade, so a facade member that changes its signature breaks the build
// of the viewer and the generator rather than turning a feature off at run time.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "CMRISO13584.h"

namespace meru::parthost::kernel {

// Whether any part of the model holds a solid in its CAD database (a CSG tree counts; a Boolean
// result found empty does not) or read from a STEP file: a model of curves, points or BOM points
// alone gives no model file.
bool holdsSolids(const CMRISO13584& k);
// Whether the parts of the model from the given one on hold a solid or a BOM point (a model that
// is its parts-list entry alone).
bool holdsSolidOrBomPoint(const CMRISO13584& k, std::size_t firstPart);

inline void setCSGDrawMode(CMRISO13584& k, int mode) { k.CSGDrawMode(mode); }

inline int importDxfFile(CMRISO13584& k, const std::string& path) { return k.ImportDxfFile(path.c_str()); }

inline bool importCAD(CMRISO13584& k, const char* path) { return k.ImportCAD(path); }

// Why the last exchange-text import read nothing, naming the line (empty when it does not tell).
inline std::string cadRefusal(const CMRISO13584& k) { return k.LastCADRefusal(); }

inline bool importSTEP(CMRISO13584& k, const std::string& path) { return k.ImportSTEP(path.c_str()); }

inline void stepProgress(CMRISO13584& k, void (*callback)(int, int, int)) { k.STEPProgressCallback(callback); }

inline int importKavex(CMRISO13584& k, const std::string& path, int& count, int& record) {
    return k.ImportKavex(path.c_str(), count, record);
}

inline int importCBMn(CMRISO13584& k, const std::string& path) { return k.ImportCBMn(path.c_str()); }

// Why the last STEP import read nothing, as the kernel tells it (empty when it does not).
inline std::string stepRefusal(const CMRISO13584& k) { return k.LastSTEPRefusal(); }

// Supplier names of the parts that are not installation spaces.
inline std::vector<std::string> suppliersOutsideInstallationSpace(CMRISO13584& k) {
    std::vector<std::string> out;
    for (int i = 0; i < k.GetSupps(); ++i) {
        const char* s = k.GetSupp(i);
        if (!k.IsEinbauraum(i)) out.emplace_back(s ? s : "");
    }
    return out;
}

inline void transformParts(CMRISO13584& k, double x, double y, double z, double az, double ax, double ay) {
    k.TransformParts(x, y, z, az, ax, ay);
}

inline void updateBoundingBox(CMRISO13584& k) { k.UpdateBoundingBox(); }

inline void setSupp(CMRISO13584& k, const std::string& name, bool all) { k.SetSupp(name.c_str(), all); }

inline int pointAtOrigin(CMRISO13584& k) { return k.PNT_CARTESIAN_ABSOLUTE(0.0, 0.0, 0.0, 0); }

inline int add3DBOMPoint(CMRISO13584& k, int point, std::vector<std::string> lines, std::string text) {
    std::vector<char*> ptrs;
    for (auto& l : lines) ptrs.push_back(l.data());
    return k.Add3DBOMPoint(point, static_cast<int>(ptrs.size()), ptrs.data(), text.data(), 1, 0, 0);
}

// The twelve BOM texts of a BOM point.
inline void infadBomInfo(CMRISO13584& k, int id, const std::vector<std::string>& t) {
    k.INFAD_BOMINFO(id, t[0].c_str(), t[1].c_str(), t[2].c_str(), t[3].c_str(), t[4].c_str(), t[5].c_str(),
                    t[6].c_str(), t[7].c_str(), t[8].c_str(), t[9].c_str(), t[10].c_str(), t[11].c_str(), 1);
}

// The assembly's BOM designation and lines (copies), then its BOM point.
inline void createAssemblyBom(CMRISO13584& k, const std::string& designation, const std::vector<std::string>& lines,
                              const std::vector<std::string>& t) {
    k.m_asmName = designation;
    k.m_asmTextCount = static_cast<int>(lines.size());
    k.m_asmTexts = lines;
    k.CreateASMBOM(t[0].c_str(), t[1].c_str(), t[2].c_str(), t[3].c_str(), t[4].c_str(), t[5].c_str(), t[6].c_str(),
                   t[7].c_str(), t[8].c_str(), t[9].c_str(), t[10].c_str(), t[11].c_str());
}

// The model files: true only when the file was opened and written in full.
inline bool exportSTEP(CMRISO13584& k, const std::string& path) {
    k.ExportSTEP(path.c_str(), true, false);
    return k.LastExportWritten();
}

inline bool exportSAT(CMRISO13584& k, const std::string& path) {
    k.ExportSAT(path.c_str(), true, false);
    return k.LastExportWritten();
}

// Why the last model file was not written although it could have been (it would not have held the
// model); empty when it was, or when it could not be written at all.
inline std::string lastExportRefusal(const CMRISO13584& k) { return k.LastExportRefusal(); }

// The exchange text as a file of its own, as a q run writes it for an output file ending in
// ".vef": the records of code 5, the dialect most 3D CAD systems of the export take and the one
// the viewer's own import reads back ("CSG").
inline constexpr int kExchangeTextCode = 5;

inline bool exportExchangeText(CMRISO13584& k, const std::string& path) {
    return k.ExportCADtoFile(kExchangeTextCode, path.c_str(), false);
}

// The pending mesh Booleans; without the calculation the results count as not valid.
inline void csgCalculation(CMRISO13584& k) { k.CSGCalculation(); }

}  // namespace meru::parthost::kernel
