#include "CStyleSurface.h"

#include <GL/gl.h>

#include <ostream>

#include "EngineContext.h"
#include "FormatReal.h"

namespace {
constexpr float kDefaultAmbient[4] = {0.1f, 0.1f, 0.2f, 1.0f};
constexpr float kDefaultDiffuse[4] = {0.6f, 0.7f, 0.8f, 1.0f};
constexpr float kDefaultSpecular[4] = {0.3f, 0.3f, 0.3f, 1.0f};
constexpr float kDefaultEmission[4] = {0.0f, 0.0f, 0.0f, 1.0f};
constexpr float kDefaultShininess = 20.0f;

CStyleSurface::Side defaultSide() {
    CStyleSurface::Side s{};
    for (int i = 0; i < 4; ++i) {
        s.ambient[i] = kDefaultAmbient[i];
        s.diffuse[i] = kDefaultDiffuse[i];
        s.specular[i] = kDefaultSpecular[i];
        s.emission[i] = kDefaultEmission[i];
    }
    s.shininess = kDefaultShininess;
    return s;
}

void loadMaterial(GLenum face, const CStyleSurface::Side& s) {
    glMaterialfv(face, GL_AMBIENT, s.ambient);
    glMaterialfv(face, GL_DIFFUSE, s.diffuse);
    glMaterialfv(face, GL_SPECULAR, s.specular);
    glMaterialfv(face, GL_EMISSION, s.emission);
    glMaterialf(face, GL_SHININESS, s.shininess);
}
}  // namespace

CStyleSurface::CStyleSurface(const char* name)
    : m_name(name ? name : ""), m_front(defaultSide()), m_back(defaultSide()) {}

CStyleSurface::CStyleSurface(const ColourRow& colour) : m_front(defaultSide()), m_back(defaultSide()) {
    applyColourRule(colour.r, colour.g, colour.b);
}

CStyleSurface::CStyleSurface(const CStyleSurface& other)
    : m_name(other.m_name), m_front(other.m_front), m_back(other.m_back) {}

void CStyleSurface::set(float* c, double r, double g, double b, double a) {
    c[0] = static_cast<float>(r);
    c[1] = static_cast<float>(g);
    c[2] = static_cast<float>(b);
    c[3] = static_cast<float>(a);
}

void CStyleSurface::applyColourRule(double r, double g, double b) {
    FrontAmbient(r / 3, g / 3, b / 3, 1.0);
    BackAmbient(r / 3, g / 3, b / 3, 1.0);
    FrontDiffuse(0.9 * r, 0.9 * g, 0.9 * b, 1.0);
    BackDiffuse(0.9 * r, 0.9 * g, 0.9 * b, 1.0);
    FrontSpecular(0.3, 0.3, 0.3, 1.0);
    BackSpecular(0.3, 0.3, 0.3, 1.0);
    FrontEmission(0, 0, 0, 1.0);
    BackEmission(0, 0, 0, 1.0);
    FrontShininess(20);
    BackShininess(20);
}

void CStyleSurface::SetGLMaterial() {
    const mriso::EngineContext* engine = mriso::ActiveEngineContext();
    const float alpha = static_cast<float>(engine ? engine->Alpha() : 1.0);
    for (Side* s : {&m_front, &m_back}) {
        s->ambient[3] = s->diffuse[3] = s->specular[3] = s->emission[3] = alpha;
    }
    loadMaterial(GL_FRONT, m_front);
    loadMaterial(GL_BACK, m_back);
}

void CStyleSurface::ExportVRML(std::ostream& out) const {
    const char* end = "\r\n\r\n";
    out << "  appearance Appearance {" << end << "    material Material {" << end << "      diffuseColor "
        << FormatReal(m_front.diffuse[0]) << ' ' << FormatReal(m_front.diffuse[1]) << ' '
        << FormatReal(m_front.diffuse[2]) << end << "    }" << end << "  }" << end;
}

int CStyleSurface::ExportSTEP(std::ostream& out, int lastId, int mode, std::vector<int>& styledItems) {
    // Colours belong to AP214 (protocols 1 and 2) only.
    const mriso::EngineContext* engine = mriso::ActiveEngineContext();
    if (!engine || (engine->STEPAP() != 1 && engine->STEPAP() != 2)) return lastId;
    if (mode == 0) {
        const int n = lastId;
        out << '#' << n + 2 << "=COLOUR_RGB(''," << FormatReal(m_front.diffuse[0]) << ','
            << FormatReal(m_front.diffuse[1]) << ',' << FormatReal(m_front.diffuse[2]) << ");" << kStepLineEnd;
        out << '#' << n + 3 << "=FILL_AREA_STYLE_COLOUR('',#" << n + 2 << ");" << kStepLineEnd;
        out << '#' << n + 4 << "=FILL_AREA_STYLE('', (#" << n + 3 << "));" << kStepLineEnd;
        out << '#' << n + 5 << "=SURFACE_STYLE_FILL_AREA(#" << n + 4 << ");" << kStepLineEnd;
        out << '#' << n + 6 << "=SURFACE_SIDE_STYLE('',(#" << n + 5 << "));" << kStepLineEnd;
        out << '#' << n + 7 << "=SURFACE_STYLE_USAGE(.BOTH.,#" << n + 6 << ");" << kStepLineEnd;
        out << '#' << n + 8 << "=PRESENTATION_STYLE_ASSIGNMENT((#" << n + 7 << "));" << kStepLineEnd;
        m_stepId = n + 8;
        return m_stepId;
    }
    if (mode == 1) {
        // A style first met by a face is defined right there, so the styled item never refers to
        // a record that is not in the file.
        if (m_stepId < 0) {
            const int defined = ExportSTEP(out, lastId, 0, styledItems);
            out << '#' << defined + 1 << "=STYLED_ITEM('',(#" << m_stepId << "),#" << lastId << ");" << kStepLineEnd;
            styledItems.push_back(defined + 1);
            return defined + 1;
        }
        out << '#' << lastId + 1 << "=STYLED_ITEM('',(#" << m_stepId << "),#" << lastId << ");" << kStepLineEnd;
        styledItems.push_back(lastId + 1);
        return lastId + 1;
    }
    return -1;
}

namespace mriso {

CStyleSurface& selectionStyle() {
    static CStyleSurface style(ColourRow{"", 1, 1, 0});
    return style;
}

}  // namespace mriso
