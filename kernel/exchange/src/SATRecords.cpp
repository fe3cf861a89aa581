#include "SATRecords.h"

#include <ostream>

#include "ExchangeText.h"

CACISGeneric::Line::Line(const CACISGeneric& record, const char* kind) {
    // Appended in order: GCC 12 warns of an overlap where a literal precedes a temporary string.
    m_text = "-";
    m_text += std::to_string(record.Index());
    m_text += ' ';
    m_text += kind;
}

CACISGeneric::Line& CACISGeneric::Line::refs(std::initializer_list<const CACISGeneric*> records) {
    for (const CACISGeneric* r : records) m_text += " $" + std::to_string(r ? r->Index() : -1);
    return *this;
}

CACISGeneric::Line& CACISGeneric::Line::words(const char* text) {
    m_text += ' ';
    m_text += text;
    return *this;
}

CACISGeneric::Line& CACISGeneric::Line::fixed(std::initializer_list<double> values, int precision) {
    for (double v : values) {
        m_text += ' ';
        mriso::text::AppendFixed(m_text, v, precision);
    }
    return *this;
}

CACISGeneric::Line& CACISGeneric::Line::exact(std::initializer_list<double> values) {
    for (double v : values) {
        m_text += ' ';
        mriso::text::AppendShortest(m_text, v);
    }
    return *this;
}

void CACISGeneric::Line::write(std::ostream& out) {
    m_text += " #";
    out.write(m_text.data(), std::streamsize(m_text.size()));
    out << mriso::text::kLineEnd;
}

// Each record: its kind, then its fields; the first field after the kind is the attribute, unset
// but on the body.

void CACISBody::Write(std::ostream& out) { line("body").refs({m_attribute, m_lump, nullptr, m_transform}).write(out); }

void CACISLump::Write(std::ostream& out) { line("lump").refs({nullptr, nullptr, m_shell, m_body}).write(out); }

void CACISShell::Write(std::ostream& out) {
    line("shell").refs({nullptr, m_next, nullptr, m_firstFace, nullptr, m_lump}).write(out);
}

void CACISFace::Write(std::ostream& out) {
    line("face").refs({nullptr, m_next, m_loop, m_shell, nullptr, m_surface}).words("forward single").write(out);
}

void CACISLoop::Write(std::ostream& out) { line("loop").refs({nullptr, nullptr, m_firstCoedge, m_face}).write(out); }

void CACISCoedge::Write(std::ostream& out) {
    line("coedge")
        .refs({nullptr, m_next, m_previous, m_partner, m_edge})
        .words(m_forward ? "forward" : "reversed")
        .refs({m_loop, nullptr})
        .write(out);
}

void CACISEdge::Write(std::ostream& out) {
    line("edge").refs({nullptr, m_start, m_end, m_coedge, m_curve}).words("forward").write(out);
}

void CACISVertex::Write(std::ostream& out) { line("vertex").refs({nullptr, m_edge, m_point}).write(out); }

void CACISPoint::Write(std::ostream& out) { line("point").refs({nullptr}).fixed({m_p.x, m_p.y, m_p.z}).write(out); }

void CACISStraightCurve::Write(std::ostream& out) {
    line("straight-curve")
        .refs({nullptr})
        .fixed({m_root.x, m_root.y, m_root.z})
        .fixed({m_direction.x, m_direction.y, m_direction.z}, 15)
        .words("I I")
        .write(out);
}

void CACISPlaneSurface::Write(std::ostream& out) {
    line("plane-surface")
        .refs({nullptr})
        .fixed({m_root.x, m_root.y, m_root.z, m_normal.x, m_normal.y, m_normal.z, m_u.x, m_u.y}, 15)
        .fixed({m_u.z}, 5)
        .words("forward_v I I I I")
        .write(out);
}

void CACISRgbColorStAttribut::Write(std::ostream& out) {
    line("rgb_color-st-attrib").refs({nullptr, nullptr, nullptr, m_owner}).fixed({m_red, m_green, m_blue}).write(out);
}

// The placement in full: six decimals made a scale of 1e-100 all zeros and took 1.1 % of the
// volume from one of 1.234567e-4.
void CACISTransform::Write(std::ostream& out) {
    const CMat4& m = m_matrix;
    line("transform")
        .refs({nullptr})
        .exact({m.M(0, 0), m.M(0, 1), m.M(0, 2), m.M(1, 0), m.M(1, 1), m.M(1, 2), m.M(2, 0), m.M(2, 1), m.M(2, 2),
                m.M(0, 3), m.M(1, 3), m.M(2, 3)})
        .words("1 no_rotate no_reflect no_shear")
        .write(out);
}
