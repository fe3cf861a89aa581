// A planar face with an outer loop and any number of inner loops (holes): the profile that
// extrusions and revolutions sweep, and their end faces. It is drawn and triangulated by the GLU
// tessellator with the odd winding rule.
#pragma once
#include <memory>
#include <vector>

#include "CBRepContur.h"
#include "CBRepPolygon.h"

class Surface;

class MRISO_API CBRepHolePolygon : public CBRepPolygon {
public:
    CBRepHolePolygon();
    // Loops from the surface's outer and inner contours; the normal stays unset until UpdateNormal.
    explicit CBRepHolePolygon(const Surface* surface);
    CBRepHolePolygon(const CBRepHolePolygon&) = delete;
    CBRepHolePolygon& operator=(const CBRepHolePolygon&) = delete;
    ~CBRepHolePolygon() override;

    // Both keep a clone; the argument stays the caller's.
    void SetOuterContour(CBRepContur* loop);
    void AddInnerContour(CBRepContur* loop);
    CBRepContur* OuterContour() const { return m_outer.get(); }
    CBRepContur* InnerContour(int i) const { return m_inner[static_cast<size_t>(i)].get(); }
    int InnerContourCount() const { return static_cast<int>(m_inner.size()); }
    int SerialNumber() const { return m_serial; }
    // The face normal, computed first when it is not there yet; (0, 0, 0) without an outer loop.
    CBRepPoint PlaneNormal();

    void Draw() override;
    void EncloseInto(Bound& bound) const override;
    void EnclosePlaced(const CMat4& m, Bound& bound) const override;
    CBRepSurface* Clone() const override;
    void Triangles(std::vector<CCSGTriangle>& list) override;
    std::size_t ExpectedTriangles() const override;
    void VertexPoints(std::vector<CBRepPoint>& points) const override;
    void Translate(double dx, double dy, double dz) override;
    void Transform(double* m) override;
    void Flip() override;
    // The outer loop's normal becomes the face normal.
    void UpdateNormal() override;
    virtual void TransformSource(double* m);
    void DebugPrint() const override;

    // Traces inner loops that lie above the outer loop's plane.
    void CheckInnerContours();

protected:
    const CBRepPoint* planePoint() const override;

private:
    // The outer loop, then the inner loops in order.
    template <class F>
    void forEachLoop(F f) const;
    template <class F>
    void forEachLoop(F f);

    static int m_counter;
    int m_serial = 0;
    std::unique_ptr<CBRepContur> m_outer;
    std::vector<std::unique_ptr<CBRepContur>> m_inner;
};
