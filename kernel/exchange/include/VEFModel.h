// What the exchange-text reader makes of a text before it touches the kernel: parts with their
// feature descriptions (profiles of points and arcs, extrusions, revolutions, CSG nodes) and their
// BOM points. Reading is complete before anything is built; a text that does not read throws
// mriso::vef::ParseError, which names where and why, and leaves nothing behind. Building rebuilds each object through
// the facade's ISO 13584-31 operations in the current part.
#pragma once
#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BOMInfo.h"
#include "CMat4.h"
#include "CVec3.h"
#include "MRISOExport.h"

class CMRISO13584;

namespace mriso::vef {

// A text that is not a readable exchange text: the position in the text where reading stopped
// and what is wrong there ("the extrusion's length is 'P', not a finite number").
struct ParseError {
    std::size_t pos = 0;
    std::string why;
};

class TextCursor;

}  // namespace mriso::vef

class MRISO_API CkiSldInfSegment {
public:
    explicit CkiSldInfSegment(int kind) : m_kind(kind) {}
    virtual ~CkiSldInfSegment() = default;
    virtual CVec3 Location() const = 0;
    virtual void Move(const CVec3& offset) = 0;
    int Kind() const { return m_kind; }

private:
    int m_kind;  // 0 point, 1 arc
};

class MRISO_API CkiSldInfPoint : public CkiSldInfSegment {
public:
    CkiSldInfPoint() : CkiSldInfSegment(0) {}
    CVec3 Location() const override { return m_point; }
    void Move(const CVec3& offset) override { m_point += offset; }

    CVec3 m_point;
};

class MRISO_API CkiSldInfCircleArc : public CkiSldInfSegment {
public:
    CkiSldInfCircleArc() : CkiSldInfSegment(1) {}
    CVec3 Location() const override { return m_centre; }
    void Move(const CVec3& offset) override { m_centre += offset; }
    // centre + r cos(a) d + r sin(a) normalise(n x d), a in degrees.
    CVec3 PointAt(double degrees) const;
    bool IsFullCircle() const;

    CVec3 m_centre, m_normal, m_reference;
    double m_radius = 0, m_beginAngle = 0, m_endAngle = 0;
};

using CkiSegments = std::vector<std::unique_ptr<CkiSldInfSegment>>;

class MRISO_API CkiSldInf {
public:
    virtual ~CkiSldInf() = default;
    // Builds the entity in the current part's TDB; its id (0 when the kernel refused it).
    virtual int Build(CMRISO13584& engine) = 0;
    virtual void Read(mriso::vef::TextCursor& in) = 0;
    // What the record is, for a message ("the extrusion").
    virtual const char* Name() const = 0;

    int m_id = 0;
    std::size_t m_textPos = 0;  // where its record starts in the text
};

class MRISO_API CkiSldInfSketched : public CkiSldInf {
public:
    int Build(CMRISO13584& engine) override { return BuildProfile(engine); }
    void Read(mriso::vef::TextCursor& in) override;
    int BuildProfile(CMRISO13584& engine);
    static int BuildContour(CMRISO13584& engine, const CkiSegments& segments);
    void MoveAll(const CVec3& offset);

    CkiSegments m_outer;
    std::vector<CkiSegments> m_holes;
    CVec3 m_normal;
    int m_style = -1;  // -1 the plain style, else a row of the colour table
};

class MRISO_API CkiSldInfExtrusion : public CkiSldInfSketched {
public:
    int Build(CMRISO13584& engine) override;
    void Read(mriso::vef::TextCursor& in) override;
    const char* Name() const override { return "the extrusion"; }

    CVec3 m_direction;
    double m_length = 0;
};

class MRISO_API CkiSldInfRevolution : public CkiSldInfSketched {
public:
    int Build(CMRISO13584& engine) override;
    void Read(mriso::vef::TextCursor& in) override;
    const char* Name() const override { return "the revolution"; }

    CVec3 m_axis1, m_axis2;
    double m_angle = 0;
};

class MRISO_API CkiSldInfCSGNode : public CkiSldInf {
public:
    static constexpr int kLeaf = 999;
    explicit CkiSldInfCSGNode(int kind, int depth = 0) : m_kind(kind), m_depth(depth) {}
    int Build(CMRISO13584& engine) override;
    void Read(mriso::vef::TextCursor& in) override;
    const char* Name() const override;

    int m_kind;  // 10 union, 11 intersection, 12 difference, 999 leaf
    std::unique_ptr<CkiSldInfCSGNode> m_first, m_second;
    std::unique_ptr<CkiSldInfSketched> m_leaf;

private:
    std::unique_ptr<CkiSldInfCSGNode> readOperand(mriso::vef::TextCursor& in);
    int m_depth;
};

class MRISO_API CkiBomPoint {
public:
    virtual ~CkiBomPoint() = default;
    void Read(mriso::vef::TextCursor& in);
    // Builds the point and its BOM point in the TDB; their ids, for the caller to fix.
    std::array<int, 2> Build(CMRISO13584& engine);
    void BuildAssemblyPoint(CMRISO13584& engine);

    CVec3 m_position;
    int m_number = 0;
    BOMInfo m_info;
    std::vector<BOMInfo> m_partInfos;
    std::vector<BOMParam> m_params;
};

class MRISO_API CkiPart {
public:
    virtual ~CkiPart() = default;
    void Read(mriso::vef::TextCursor& in);
    // Builds the features and the BOM points in text order and fixes them in the CAD database.
    void Build(CMRISO13584& engine);
    bool IsEmpty() const { return m_features.empty(); }
    const CkiBomPoint* FirstBomPoint() const { return m_bomPoints.empty() ? nullptr : m_bomPoints.front().get(); }
    // The block as the writer's block file held it (matrix to end marker, CR LF lines); nothing
    // when the text ended before the end marker.
    const std::optional<std::string>& Block() const { return m_block; }

    CMat4 m_placement;
    std::vector<std::unique_ptr<CkiSldInf>> m_features;
    std::vector<std::unique_ptr<CkiBomPoint>> m_bomPoints;

private:
    std::vector<bool> m_order;  // per record in text order: true a feature, false a BOM point
    std::optional<std::string> m_block;
};

class MRISO_API CkiAsm {
public:
    virtual ~CkiAsm() = default;
    void Read(mriso::vef::TextCursor& in);

    std::vector<std::unique_ptr<CkiPart>> m_parts;
    std::unique_ptr<CkiBomPoint> m_bomPoint;
};

namespace mriso::vef {

// The exchange text into the facade (see ImportCAD): false, with the model unchanged, when the
// text is refused or does not read; refusal (when given) then tells why, naming the line
// ("line 17: the extrusion's length is 'P', not a finite number").
MRISO_API bool ImportExchangeText(CMRISO13584& engine, const char* text, std::string* refusal = nullptr);

}  // namespace mriso::vef
