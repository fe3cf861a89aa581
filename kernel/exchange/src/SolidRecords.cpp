// The records a solid writes into the exchange text and the CADBAS text: its feature descriptions,
// the extrusion as record 1 and the revolution as record 2.
#include <ostream>
#include <string>

#include "CSldInf.h"
#include "Diagnostics.h"
#include "ExportReport.h"
#include "SolidObject.h"

namespace {

// A description whose profile spans no plane has no normal to write: it is left out, and the
// exchange text, which would lack the solid, is refused.
bool writable(const CSldInfSketched& feature, int id) {
    CVec3 n;
    if (feature.ProfileNormal(n)) return true;
    LogWarning("CAD Export: solid %i has a profile without a plane; its feature is not written", id);
    std::string& refusal = mriso::exchange::CurrentReport().refusal;
    if (refusal.empty())
        refusal = "the profile of solid " + std::to_string(id) + " spans no plane: its feature has no normal";
    return false;
}

}  // namespace

void SolidObject::_exportProE(std::ostream& out, bool tool, int operation) {
    const CMat4 placement = PlacementMatrix();
    auto prepare = [&](CSldInfSketched& f) {
        f.SetPlacement(placement);
        f.m_style = Style();
        f.m_property = Property();
        f.SetOperandFlag(tool);
        f.SetOperation(operation);
    };
    if (m_extrusion && writable(*m_extrusion, Id())) {
        prepare(*m_extrusion);
        out << "1\n";
        m_extrusion->ExportProE(out);
    }
    if (m_revolution && writable(*m_revolution, Id())) {
        prepare(*m_revolution);
        out << "2\n";
        m_revolution->ExportProE(out);
    }
}

void SolidObject::_exportSldWorks(std::ostream& out) { _exportProE(out, false, 3); }

void SolidObject::_exportCadBas(std::ostream& out, int& counter, CMat4 m) {
    const int body = ++counter;
    out << "BODY(" << body << ")\n";
    const CMat4 placement = PlacementMatrix();
    if (m_extrusion && writable(*m_extrusion, Id())) {
        m_extrusion->SetPlacement(placement);
        m_extrusion->ExportCadBas(out, counter, m);
    }
    if (m_revolution && writable(*m_revolution, Id())) {
        m_revolution->SetPlacement(placement);
        m_revolution->ExportCadBas(out, counter, m);
    }
    out << "END_BODY(" << body << ")\n";
}
