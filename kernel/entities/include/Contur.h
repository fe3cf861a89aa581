// A closed planar contour: private copies of Line, Circle_Arc, PLine and Point segments chained
// end to begin. The contour chains its segments (order and direction), tests closure and
// planarity, closes small gaps, and forwards the entity interface to its segments.
#pragma once
#include <deque>
#include <memory>

#include "BasisPrimitiv.h"
#include "SegmentSource.h"

class MRISO_API Contur : public BasisPrimitiv {
public:
    Contur();
    Contur(int cadFlag, int id, int styleNumber);
    Contur(const Contur& other);
    Contur& operator=(const Contur&) = delete;
    ~Contur() override;

    // Puts a clone of the entity at the front of the list; the contour is no longer chained.
    void AddSegment(BasisPrimitiv* entity);
    // Adds the entity or the group (its entities, then its child groups, recursively) of the
    // database (a part's construction database).
    void InsertSegment(int id, const mriso::SegmentSource& source);

    void SortSegments();
    void ComputeBounds();
    bool IsClosed();
    void SnapSegmentEnds();
    bool IsPlanar();
    // 16 doubles in column-major order: Lines and arcs are mapped, points and polylines kept.
    void ApplyMatrix(const double* m);

    BasisPrimitiv* clone() const override { return new Contur(*this); }
    void DrawDaten() override;
    void Mirror_ENT(double x1, double y1, double z1, double x2, double y2, double z2) override;
    void Move_ENT(double dx, double dy, double dz) override;
    void Transform(const CMat4& m) override;
    void ChangeOrientation() override;
    double BeginX() const override { return m_bounds[0]; }
    double EndX() const override { return m_bounds[3]; }
    double BeginY() const override { return m_bounds[1]; }
    double EndY() const override { return m_bounds[4]; }
    double BeginZ() const override { return m_bounds[2]; }
    double EndZ() const override { return m_bounds[5]; }
    CVec3 BeginPoint() const override;
    CVec3 EndPoint() const override;

    int SegmentCount() const { return static_cast<int>(m_segments.size()); }
    BasisPrimitiv* SegmentAt(int index) const { return m_segments[static_cast<size_t>(index)].get(); }
    bool IsChained() const { return m_chained; }
    // Turns the list of a closed contour so that it starts with the segment of that id (nothing
    // changes when no segment has it).
    void StartWith(int segmentId);
    // The largest gap between one segment's end and the next one's begin of a closed contour.
    double closureTolerance() const;

private:
    std::deque<std::unique_ptr<BasisPrimitiv>> m_segments;  // the list, first segment first
    double m_bounds[6];                                     // minimum x, y, z, maximum x, y, z
    bool m_chained = false;
};

// Checks that the id names a contour segment (types 1 to 4) or a group of them in the database;
// an unsupported entity clears the active engine's LastConturOk flag.
MRISO_API bool CheckConturSegment(int id, const mriso::SegmentSource* tdb);
