#include "SATRecords.h"

#include <ostream>

#include "ExchangeText.h"

using mriso::text::AppendFixed;

namespace {
// " %f" of each value.
void fixed(std::string& s, std::initializer_list<double> values, int precision = 6) {
    for (double v : values) {
        s += ' ';
        AppendFixed(s, v, precision);
    }
}
}  // namespace

void CACISGeneric::writeLine(std::ostream& out, const std::string& line) {
    out.write(line.data(), std::streamsize(line.size()));
    out << mriso::text::kLineEnd;
}

void CACISBody::Write(std::ostream& out) {
    writeLine(out, "-" + std::to_string(Index()) + " body " + ref(m_attribute) + " " + ref(m_lump) + " $-1 " +
                       ref(m_transform) + " #");
}

void CACISLump::Write(std::ostream& out) {
    writeLine(out, head("lump") + "$-1 " + ref(m_shell) + " " + ref(m_body) + " #");
}

void CACISShell::Write(std::ostream& out) {
    writeLine(out, head("shell") + "$-1 $-1 " + ref(m_firstFace) + " $-1 " + ref(m_lump) + " #");
}

void CACISFace::Write(std::ostream& out) {
    writeLine(out, head("face") + ref(m_next) + " " + ref(m_loop) + " " + ref(m_shell) + " $-1 " + ref(m_surface) +
                       " forward single #");
}

void CACISLoop::Write(std::ostream& out) {
    writeLine(out, head("loop") + "$-1 " + ref(m_firstCoedge) + " " + ref(m_face) + " #");
}

void CACISCoedge::Write(std::ostream& out) {
    writeLine(out, head("coedge") + ref(m_next) + " " + ref(m_previous) + " " + ref(m_partner) + " " + ref(m_edge) +
                       (m_forward ? " forward " : " reversed ") + ref(m_loop) + " $-1 #");
}

void CACISEdge::Write(std::ostream& out) {
    writeLine(out, head("edge") + ref(m_start) + " " + ref(m_end) + " " + ref(m_coedge) + " " + ref(m_curve) +
                       " forward #");
}

void CACISVertex::Write(std::ostream& out) {
    writeLine(out, head("vertex") + ref(m_edge) + " " + ref(m_point) + " #");
}

void CACISPoint::Write(std::ostream& out) {
    std::string s = "-" + std::to_string(Index()) + " point $-1";
    fixed(s, {m_p.x, m_p.y, m_p.z});
    writeLine(out, s + " #");
}

void CACISStraightCurve::Write(std::ostream& out) {
    std::string s = "-" + std::to_string(Index()) + " straight-curve $-1";
    fixed(s, {m_root.x, m_root.y, m_root.z});
    fixed(s, {m_direction.x, m_direction.y, m_direction.z}, 15);
    writeLine(out, s + " I I #");
}

void CACISPlaneSurface::Write(std::ostream& out) {
    std::string s = "-" + std::to_string(Index()) + " plane-surface $-1";
    fixed(s, {m_root.x, m_root.y, m_root.z, m_normal.x, m_normal.y, m_normal.z, m_u.x, m_u.y}, 15);
    fixed(s, {m_u.z}, 5);
    writeLine(out, s + " forward_v I I I I #");
}

void CACISRgbColorStAttribut::Write(std::ostream& out) {
    std::string s = head("rgb_color-st-attrib") + "$-1 $-1 " + ref(m_owner);
    fixed(s, {m_red, m_green, m_blue});
    writeLine(out, s + " #");
}

void CACISTransform::Write(std::ostream& out) {
    const CMat4& m = m_matrix;
    std::string s = "-" + std::to_string(Index()) + " transform $-1";
    fixed(s, {m.M(0, 0), m.M(0, 1), m.M(0, 2), m.M(1, 0), m.M(1, 1), m.M(1, 2), m.M(2, 0), m.M(2, 1), m.M(2, 2),
              m.M(0, 3), m.M(1, 3), m.M(2, 3)});
    writeLine(out, s + " 1 no_rotate no_reflect no_shear #");
}
