// The records of an ACIS SAT file (version 400): one object per record, numbered when the file is
// written, each writing itself as one line. References print as "$" and the referenced record's
// number, or "$-1" when null.
#pragma once
#include <initializer_list>
#include <iosfwd>
#include <string>

#include "CMat4.h"
#include "CVec3.h"
#include "MRISOExport.h"

class MRISO_API CACISGeneric {
public:
    virtual ~CACISGeneric() = default;
    virtual void SetIndex(int index) { m_index = index; }
    virtual int Index() const { return m_index; }
    virtual void Write(std::ostream& out) = 0;

protected:
    // The line of a record: "-<number> <kind>", then its fields each after a space, then " #".
    class Line {
    public:
        Line(const CACISGeneric& record, const char* kind);
        Line& refs(std::initializer_list<const CACISGeneric*> records);
        Line& words(const char* text);
        Line& fixed(std::initializer_list<double> values, int precision = 6);
        // Each value in full: the shortest text that reads back as the same double.
        Line& exact(std::initializer_list<double> values);
        // Appends the line (and its line end) to out.
        void write(std::ostream& out);

    private:
        std::string m_text;
    };
    Line line(const char* kind) const { return Line(*this, kind); }

private:
    int m_index = -1;
};

class CACISLump;
class CACISShell;
class CACISFace;
class CACISLoop;
class CACISCoedge;
class CACISEdge;
class CACISVertex;
class CACISPoint;
class CACISStraightCurve;
class CACISPlaneSurface;
class CACISRgbColorStAttribut;
class CACISTransform;

class MRISO_API CACISBody : public CACISGeneric {
public:
    explicit CACISBody(CACISLump* lump) : m_lump(lump) {}
    void Write(std::ostream& out) override;
    CACISLump* m_lump;
    CACISRgbColorStAttribut* m_attribute = nullptr;
    CACISTransform* m_transform = nullptr;
};

class MRISO_API CACISLump : public CACISGeneric {
public:
    explicit CACISLump(CACISShell* shell) : m_shell(shell) {}
    void Write(std::ostream& out) override;
    CACISShell* m_shell;
    CACISBody* m_body = nullptr;
};

class MRISO_API CACISShell : public CACISGeneric {
public:
    explicit CACISShell(CACISFace* firstFace) : m_firstFace(firstFace) {}
    void Write(std::ostream& out) override;
    CACISFace* m_firstFace;
    CACISLump* m_lump = nullptr;
    CACISShell* m_next = nullptr;  // the lump's next shell (a void of the solid)
};

class MRISO_API CACISFace : public CACISGeneric {
public:
    CACISFace(CACISPlaneSurface* surface, CACISLoop* loop) : m_surface(surface), m_loop(loop) {}
    void Write(std::ostream& out) override;
    CACISPlaneSurface* m_surface;
    CACISLoop* m_loop;
    CACISShell* m_shell = nullptr;
    CACISFace* m_next = nullptr;
};

class MRISO_API CACISLoop : public CACISGeneric {
public:
    explicit CACISLoop(CACISCoedge* firstCoedge) : m_firstCoedge(firstCoedge) {}
    void Write(std::ostream& out) override;
    CACISCoedge* m_firstCoedge;
    CACISFace* m_face = nullptr;
};

class MRISO_API CACISCoedge : public CACISGeneric {
public:
    CACISCoedge(CACISEdge* edge, bool forward) : m_edge(edge), m_forward(forward) {}
    void Write(std::ostream& out) override;
    CACISEdge* m_edge;
    bool m_forward;
    CACISCoedge* m_next = nullptr;
    CACISCoedge* m_previous = nullptr;
    CACISCoedge* m_partner = nullptr;
    CACISLoop* m_loop = nullptr;
};

class MRISO_API CACISEdge : public CACISGeneric {
public:
    CACISEdge(CACISStraightCurve* curve, CACISVertex* start, CACISVertex* end)
        : m_curve(curve), m_start(start), m_end(end) {}
    void Write(std::ostream& out) override;
    CACISStraightCurve* m_curve;
    CACISVertex* m_start;
    CACISVertex* m_end;
    CACISCoedge* m_coedge = nullptr;
};

class MRISO_API CACISVertex : public CACISGeneric {
public:
    explicit CACISVertex(CACISPoint* point) : m_point(point) {}
    void Write(std::ostream& out) override;
    CACISPoint* m_point;
    CACISEdge* m_edge = nullptr;
};

class MRISO_API CACISPoint : public CACISGeneric {
public:
    CACISPoint(double x, double y, double z) : m_p(x, y, z) {}
    void Write(std::ostream& out) override;
    CVec3 m_p;
};

class MRISO_API CACISStraightCurve : public CACISGeneric {
public:
    CACISStraightCurve(const CVec3& root, const CVec3& direction) : m_root(root), m_direction(direction) {}
    void Write(std::ostream& out) override;
    CVec3 m_root;
    CVec3 m_direction;
};

class MRISO_API CACISPlaneSurface : public CACISGeneric {
public:
    CACISPlaneSurface(const CVec3& root, const CVec3& normal, const CVec3& uDirection)
        : m_root(root), m_normal(normal), m_u(uDirection) {}
    void Write(std::ostream& out) override;
    CVec3 m_root;
    CVec3 m_normal;
    CVec3 m_u;
};

class MRISO_API CACISRgbColorStAttribut : public CACISGeneric {
public:
    CACISRgbColorStAttribut(double r, double g, double b) : m_red(r), m_green(g), m_blue(b) {}
    void Write(std::ostream& out) override;
    double m_red, m_green, m_blue;
    CACISGeneric* m_owner = nullptr;
};

class MRISO_API CACISTransform : public CACISGeneric {
public:
    explicit CACISTransform(const CMat4& m) : m_matrix(m) {}
    void Write(std::ostream& out) override;
    CMat4 m_matrix;
};
