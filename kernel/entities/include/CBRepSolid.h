// The B-rep solids: solids bounded by explicit faces. CBRepSolid keeps the feature description in
// step with the solid when it is moved, mirrored or transformed; CBRepComposedSolid lists other
// B-rep solids without owning them. The solid the system builds is CBRepSimpleSolid.
#pragma once
#include <vector>

#include "SolidObject.h"

class MRISO_API CBRepSolid : public SolidObject {
public:
    CBRepSolid();
    CBRepSolid(int cadFlag, int id);
    CBRepSolid(const CBRepSolid&) = default;
    CBRepSolid& operator=(const CBRepSolid&) = delete;

    void DrawDaten() override;
    // Each changes the placement and the feature description, then brings a cached mesh along.
    void Mirror_ENT(double x1, double y1, double z1, double x2, double y2, double z2) override;
    void Move_ENT(double dx, double dy, double dz) override;
    void Transform(const CMat4& m) override;
    // Extends the box by the faces in local coordinates; nothing here.
    virtual void EncloseInto(Bound& box) const;
    // The faces placed by the solid's placement (the exact faces reach the solid's extent; the
    // local box may hold only the planar faces); the placed local box for a solid without faces.
    Bound PlacedBound() const override;

protected:
    // Extends the box by each face mapped by the placement; nothing here.
    virtual void EnclosePlacedFaces(Bound& box) const;

private:
    void placeBy(const CMat4& m, bool doublePrecision);
};

class MRISO_API CBRepComposedSolid : public CBRepSolid {
public:
    CBRepComposedSolid();
    // The copy starts with an empty list.
    CBRepComposedSolid(const CBRepComposedSolid& other);
    BasisPrimitiv* clone() const override { return new CBRepComposedSolid(*this); }

    void DrawDaten() override;
    void EncloseInto(Bound& box) const override;
    // The placed boxes of the listed solids.
    Bound PlacedBound() const override;
    // The solid stays the caller's and must outlive this one.
    void AddSolid(CBRepSolid* solid) { m_solids.push_back(solid); }
    const std::vector<CBRepSolid*>& Solids() const { return m_solids; }

private:
    std::vector<CBRepSolid*> m_solids;
};
