// What the part document asks of the geometry kernel. The kernel's members arrive step by step;
// each call here is made only when the facade has the member (a template on the facade type
// checks its signature), and otherwise traces "<name>: not available" and reports failure, so the
// document works with whatever the kernel offers.
#pragma once
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "meru/trace.h"

class CMRISO13584;

namespace meru::viewer::kernel {

// Whether any part of the model holds a solid in its CAD database (a CSG tree counts; a Boolean
// result found empty does not) or read from a STEP file: a model of curves, points or BOM points
// alone gives no model file.
bool holdsSolids(const CMRISO13584& k);
// Whether the parts of the model from the given one on hold a solid or a BOM point (a model that
// is its parts-list entry alone).
bool holdsSolidOrBomPoint(const CMRISO13584& k, std::size_t firstPart);

inline void notAvailable(const char* name) { meru::trace::printf("%s: not available\n", name); }

template <class K>
void setCSGDrawMode(K& k, int mode) {
    if constexpr (requires { k.CSGDrawMode(mode); })
        k.CSGDrawMode(mode);
    else
        notAvailable("CSGDrawMode");
}

template <class K>
int importDxfFile(K& k, const std::string& path) {
    if constexpr (requires { k.ImportDxfFile(path.c_str()); }) return k.ImportDxfFile(path.c_str());
    notAvailable("ImportDxfFile");
    return 1;
}

template <class K>
bool importCAD(K& k, const char* path) {
    if constexpr (requires { k.ImportCAD(path); }) return k.ImportCAD(path);
    notAvailable("ImportCAD");
    return false;
}

template <class K>
bool importSTEP(K& k, const std::string& path) {
    if constexpr (requires { k.ImportSTEP(path.c_str()); }) return k.ImportSTEP(path.c_str());
    notAvailable("ImportSTEP");
    return false;
}

template <class K>
void stepProgress(K& k, void (*callback)(int, int, int)) {
    if constexpr (requires { k.STEPProgressCallback(callback); }) k.STEPProgressCallback(callback);
}

template <class K>
int importKavex(K& k, const std::string& path, int& count, int& record) {
    if constexpr (requires { k.ImportKavex(path.c_str(), count, record); })
        return k.ImportKavex(path.c_str(), count, record);
    notAvailable("ImportKavex");
    return 1;
}

template <class K>
int importCBMn(K& k, const std::string& path) {
    if constexpr (requires { k.ImportCBMn(path.c_str()); }) return k.ImportCBMn(path.c_str());
    notAvailable("ImportCBMn");
    return 1;
}

// Supplier names of the parts that are not installation spaces.
template <class K>
std::vector<std::string> suppliersOutsideInstallationSpace(K& k) {
    std::vector<std::string> out;
    if constexpr (requires {
                      k.GetSupps();
                      k.GetSupp(0);
                      k.IsEinbauraum(0);
                  }) {
        for (int i = 0; i < k.GetSupps(); ++i) {
            const char* s = k.GetSupp(i);
            if (!k.IsEinbauraum(i)) out.emplace_back(s ? s : "");
        }
    } else {
        notAvailable("GetSupps");
    }
    return out;
}

template <class K>
void transformParts(K& k, double x, double y, double z, double az, double ax, double ay) {
    if constexpr (requires { k.TransformParts(x, y, z, az, ax, ay); })
        k.TransformParts(x, y, z, az, ax, ay);
    else
        notAvailable("TransformParts");
}

template <class K>
void updateBoundingBox(K& k) {
    if constexpr (requires { k.UpdateBoundingBox(); })
        k.UpdateBoundingBox();
    else
        notAvailable("UpdateBoundingBox");
}

template <class K>
void setSupp(K& k, const std::string& name, bool all) {
    if constexpr (requires { k.SetSupp(name.c_str(), all); })
        k.SetSupp(name.c_str(), all);
    else
        notAvailable("SetSupp");
}

template <class K>
int pointAtOrigin(K& k) {
    return k.PNT_CARTESIAN_ABSOLUTE(0.0, 0.0, 0.0, 0);
}

template <class K>
int add3DBOMPoint(K& k, int point, std::vector<std::string> lines, std::string text) {
    std::vector<char*> ptrs;
    for (auto& l : lines) ptrs.push_back(l.data());
    if constexpr (requires { k.Add3DBOMPoint(point, 0, ptrs.data(), text.data(), 1, 0, 0); })
        return k.Add3DBOMPoint(point, static_cast<int>(ptrs.size()), ptrs.data(), text.data(), 1, 0, 0);
    notAvailable("Add3DBOMPoint");
    return 0;
}

template <class K>
void infadBomInfo(K& k, int id, const std::vector<std::string>& t) {
    if constexpr (requires { k.INFAD_BOMINFO(id, "", "", "", "", "", "", "", "", "", "", "", "", 1); })
        k.INFAD_BOMINFO(id, t[0].c_str(), t[1].c_str(), t[2].c_str(), t[3].c_str(), t[4].c_str(), t[5].c_str(),
                        t[6].c_str(), t[7].c_str(), t[8].c_str(), t[9].c_str(), t[10].c_str(), t[11].c_str(), 1);
    else
        notAvailable("INFAD_BOMINFO");
}

// The assembly's BOM designation and lines (copies), then its BOM point.
template <class K>
void createAssemblyBom(K& k, const std::string& designation, const std::vector<std::string>& lines,
                       const std::vector<std::string>& t) {
    k.m_asmName = designation;
    k.m_asmTextCount = static_cast<int>(lines.size());
    k.m_asmTexts = lines;
    if constexpr (requires { k.CreateASMBOM("", "", "", "", "", "", "", "", "", "", "", ""); }) {
        k.CreateASMBOM(t[0].c_str(), t[1].c_str(), t[2].c_str(), t[3].c_str(), t[4].c_str(), t[5].c_str(), t[6].c_str(),
                       t[7].c_str(), t[8].c_str(), t[9].c_str(), t[10].c_str(), t[11].c_str());
    } else {
        notAvailable("CreateASMBOM");
    }
}

// The model files: true only when the file was opened and written in full.
template <class K>
bool exportSTEP(K& k, const std::string& path) {
    if constexpr (requires {
                      k.ExportSTEP(path.c_str(), true, false);
                      { k.LastExportWritten() } -> std::convertible_to<bool>;
                  }) {
        k.ExportSTEP(path.c_str(), true, false);
        return k.LastExportWritten();
    }
    notAvailable("ExportSTEP");
    return false;
}

template <class K>
bool exportSAT(K& k, const std::string& path) {
    if constexpr (requires {
                      k.ExportSAT(path.c_str(), true, false);
                      { k.LastExportWritten() } -> std::convertible_to<bool>;
                  }) {
        k.ExportSAT(path.c_str(), true, false);
        return k.LastExportWritten();
    }
    notAvailable("ExportSAT");
    return false;
}

// Why the last model file was not written although it could have been (it would not have held the
// model); empty when it was, or when it could not be written at all.
template <class K>
std::string lastExportRefusal(const K& k) {
    if constexpr (requires {
                      { k.LastExportRefusal() } -> std::convertible_to<std::string>;
                  })
        return k.LastExportRefusal();
    return {};
}

// The exchange text as a file of its own, as a q run writes it for an output file ending in
// ".vef": the records of code 5, the dialect most 3D CAD systems of the export take and the one
// the viewer's own import reads back ("CSG").
inline constexpr int kExchangeTextCode = 5;

template <class K>
bool exportExchangeText(K& k, const std::string& path) {
    if constexpr (requires {
                      { k.ExportCADtoFile(kExchangeTextCode, path.c_str(), false) } -> std::convertible_to<bool>;
                  })
        return k.ExportCADtoFile(kExchangeTextCode, path.c_str(), false);
    notAvailable("ExportCADtoFile");
    return false;
}

// The pending mesh Booleans; without the calculation the results count as not valid.
template <class K>
void csgCalculation(K& k) {
    if constexpr (requires { k.CSGCalculation(); })
        k.CSGCalculation();
    else
        notAvailable("CSGCalculation");
}

}  // namespace meru::viewer::kernel
