// A named surface style: OpenGL material colours for front and back faces and their shininess.
#pragma once
#include <iosfwd>
#include <string>
#include <vector>

#include "MRISOExport.h"

struct ColourRow {
    const char* name;
    double r, g, b;
};

class MRISO_API CStyleSurface {
public:
    explicit CStyleSurface(const char* name);
    // A style without name whose colours follow the colour rule.
    explicit CStyleSurface(const ColourRow& colour);
    CStyleSurface(const CStyleSurface& other);
    CStyleSurface& operator=(const CStyleSurface&) = delete;
    virtual ~CStyleSurface() = default;

    const std::string& Name() const { return m_name; }
    void Name(const std::string& name) { m_name = name; }
    void FrontAmbient(double r, double g, double b, double a) { set(m_front.ambient, r, g, b, a); }
    void FrontDiffuse(double r, double g, double b, double a) { set(m_front.diffuse, r, g, b, a); }
    void FrontSpecular(double r, double g, double b, double a) { set(m_front.specular, r, g, b, a); }
    void FrontEmission(double r, double g, double b, double a) { set(m_front.emission, r, g, b, a); }
    void BackAmbient(double r, double g, double b, double a) { set(m_back.ambient, r, g, b, a); }
    void BackDiffuse(double r, double g, double b, double a) { set(m_back.diffuse, r, g, b, a); }
    void BackSpecular(double r, double g, double b, double a) { set(m_back.specular, r, g, b, a); }
    void BackEmission(double r, double g, double b, double a) { set(m_back.emission, r, g, b, a); }
    void FrontShininess(double s) { m_front.shininess = static_cast<float>(s); }
    void BackShininess(double s) { m_back.shininess = static_cast<float>(s); }

    struct Side {
        float ambient[4];
        float diffuse[4];
        float specular[4];
        float emission[4];
        float shininess;
    };
    const Side& Front() const { return m_front; }
    const Side& Back() const { return m_back; }

    // Sets every alpha to the active engine's Alpha() (kept) and loads both materials into OpenGL.
    void SetGLMaterial();
    void ExportVRML(std::ostream& out) const;
    // Mode 0 writes the style's definition, mode 1 a styled item for the entity lastId.
    int ExportSTEP(std::ostream& out, int lastId, int mode, std::vector<int>& styledItems);

    bool m_used = false;
    int m_stepId = -1;

private:
    static void set(float* c, double r, double g, double b, double a);
    void applyColourRule(double r, double g, double b);

    std::string m_name;
    Side m_front;
    Side m_back;
};

// A named property attached to an entity (the thread operation names its solid with one).
class MRISO_API CPropSurface {
public:
    explicit CPropSurface(const char* name) : m_name(name ? name : "") {}
    virtual ~CPropSurface() = default;
    const std::string& Name() const { return m_name; }

private:
    std::string m_name;
};

namespace mriso {
// The process-wide style selected entities are drawn with (yellow by the colour rule).
MRISO_API CStyleSurface& selectionStyle();
}  // namespace mriso
