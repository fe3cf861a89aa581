// The records of an ACIS SAT file (version 400), numbered when the file is written. A record
// object stands for one or more records (Count) and writes them, one line each. References print
// as "$" and the referenced record's number, or "$-1" when null.
#pragma once
#include <array>
#include <iosfwd>
#include <vector>

#include "CMat4.h"
#include "CVec3.h"
#include "MRISOExport.h"

class MRISO_API CACISGeneric {
public:
    virtual ~CACISGeneric() = default;
    virtual void SetIndex(int index) { m_index = index; }
    // The number of the object's first record.
    virtual int Index() const { return m_index; }
    // How many records the object stands for, numbered from Index on.
    virtual int Count() const { return 1; }
    virtual void Write(std::ostream& out) = 0;

private:
    int m_index = -1;
};

class CACISMeshRecords;

// A body: its colour, transform and lump are the first records of its mesh's.
class MRISO_API CACISBody : public CACISGeneric {
public:
    explicit CACISBody(const CACISMeshRecords& records) : m_records(records) {}
    void Write(std::ostream& out) override;

private:
    const CACISMeshRecords& m_records;
};

// Every record of one mesh body but the body itself, in file order: the colour, the transform,
// the lump, its shells, then per face its face, loop and plane, per edge its coedges, edge and
// straight curve, per vertex the vertex and its point. The object holds the mesh's numbers only;
// each line is made as it is written.
class MRISO_API CACISMeshRecords : public CACISGeneric {
public:
    // One face of the mesh: its corners (vertex numbers), the run of its pieces [begin, end) in
    // loop order, its shell (in chain order) and the next face of that shell (-1: the last).
    struct Face {
        int corner[3];
        int begin, end;
        int shell;
        int next;
    };
    // One side piece between two vertices, on a face, on an edge: it is either the edge's leading
    // piece (its forward coedge comes first) or the other one.
    struct Piece {
        int first, second;
        int face;
        int edge;
        bool leading;
    };
    // An edge of two pieces (a pair) or of one (other -1): pairs come first.
    struct Edge {
        int leading, other;
    };

    int Count() const override;
    void Write(std::ostream& out) override;

    const CACISBody* m_body = nullptr;
    std::vector<CVec3> m_points;    // each vertex's position
    std::vector<int> m_vertexEdge;  // each vertex's first edge, -1 if none
    std::vector<Piece> m_pieces;
    std::vector<Edge> m_edges;
    int m_pairs = 0;  // edges of two pieces, the first of m_edges
    std::vector<Face> m_faces;
    std::vector<int> m_shellFaces;  // each shell's first face, in chain order
    std::array<double, 3> m_colour{};
    CMat4 m_transform;

    // Record numbers, from Index on.
    int Attribute() const { return Index(); }
    int Transform() const { return Index() + 1; }
    int Lump() const { return Index() + 2; }

private:
    int face(int f) const;
    int coedge(int piece) const;
    int edge(int e) const;
    int vertex(int v) const;
    int facesStart() const;
    int singlesStart() const;
    int pairsStart() const;
    int verticesStart() const;
};
