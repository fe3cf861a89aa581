#include "SATRecords.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <numeric>
#include <ostream>
#include <string>

#include "ExchangeText.h"

namespace {

// The lines go out in pieces of about this size: a body of any size holds no more of its text.
constexpr std::size_t kSatChunk = 1 << 16;

// Record lines: "-<number> <kind>", then the fields each after a space, then " #" and the line end.
class Lines {
public:
    explicit Lines(std::ostream& out) : m_out(out) { m_text.reserve(kSatChunk + 1024); }

    Lines& start(int index, const char* kind) {
        m_text += '-';
        number(index);
        m_text += ' ';
        m_text += kind;
        return *this;
    }
    Lines& refs(std::initializer_list<int> records) {
        for (int r : records) {
            m_text += " $";
            number(r);
        }
        return *this;
    }
    Lines& words(const char* text) {
        m_text += ' ';
        m_text += text;
        return *this;
    }
    Lines& fixed(std::initializer_list<double> values, int precision = 6) {
        for (double v : values) {
            m_text += ' ';
            mriso::text::AppendFixed(m_text, v, precision);
        }
        return *this;
    }
    // Each value in full: the shortest text that reads back as the same double.
    Lines& exact(std::initializer_list<double> values) {
        for (double v : values) {
            m_text += ' ';
            mriso::text::AppendShortest(m_text, v);
        }
        return *this;
    }
    void end() {
        m_text += " #";
        m_text += mriso::text::kLineEnd;
        if (m_text.size() >= kSatChunk) flush();
    }
    void flush() {
        m_out.write(m_text.data(), std::streamsize(m_text.size()));
        m_text.clear();
    }

private:
    void number(int n) {
        char digits[16];
        const char* end = std::to_chars(digits, digits + sizeof digits, n).ptr;
        m_text.append(digits, std::size_t(end - digits));
    }

    std::ostream& m_out;
    std::string m_text;
};

constexpr int kNone = -1;

}  // namespace

// The first field after the kind is the attribute, unset but on the body.
void CACISBody::Write(std::ostream& out) {
    Lines lines(out);
    lines.start(Index(), "body").refs({m_records.Attribute(), m_records.Lump(), kNone, m_records.Transform()}).end();
    lines.flush();
}

// The records' numbers, from Index on: the attribute, the transform, the lump and the shells,
// then the faces, the single pieces' edges, the pairs' edges and the vertices, each group last
// made first (the order a body's records have always had in our files).
int CACISMeshRecords::facesStart() const { return Index() + 3 + int(m_shellFaces.size()); }
int CACISMeshRecords::singlesStart() const { return facesStart() + 3 * int(m_faces.size()); }
int CACISMeshRecords::pairsStart() const { return singlesStart() + 3 * (int(m_edges.size()) - m_pairs); }
int CACISMeshRecords::verticesStart() const { return pairsStart() + 4 * m_pairs; }
int CACISMeshRecords::Count() const { return verticesStart() + 2 * int(m_points.size()) - Index(); }

int CACISMeshRecords::face(int f) const { return facesStart() + 3 * (int(m_faces.size()) - 1 - f); }

// A pair writes its other coedge, its leading coedge, the edge and the curve; a single piece its
// coedge, the edge and the curve.
int CACISMeshRecords::edge(int e) const {
    if (e < m_pairs) return pairsStart() + 4 * (m_pairs - 1 - e) + 2;
    return singlesStart() + 3 * (int(m_edges.size()) - 1 - e) + 1;
}

int CACISMeshRecords::coedge(int piece) const {
    const Piece& p = m_pieces[std::size_t(piece)];
    if (p.edge >= m_pairs) return edge(p.edge) - 1;
    return edge(p.edge) - (p.leading ? 1 : 2);
}

int CACISMeshRecords::vertex(int v) const { return verticesStart() + 2 * (int(m_points.size()) - 1 - v); }

void CACISMeshRecords::Write(std::ostream& out) {
    Lines lines(out);
    const int body = m_body ? m_body->Index() : kNone;
    lines.start(Attribute(), "rgb_color-st-attrib")
        .refs({kNone, kNone, kNone, body})
        .fixed({m_colour[0], m_colour[1], m_colour[2]})
        .end();
    // The placement in full: six decimals made a scale of 1e-100 all zeros and took 1.1 % of the
    // volume from one of 1.234567e-4.
    const CMat4& m = m_transform;
    lines.start(Transform(), "transform")
        .refs({kNone})
        .exact({m.M(0, 0), m.M(0, 1), m.M(0, 2), m.M(1, 0), m.M(1, 1), m.M(1, 2), m.M(2, 0), m.M(2, 1), m.M(2, 2),
                m.M(0, 3), m.M(1, 3), m.M(2, 3)})
        .words("1 no_rotate no_reflect no_shear")
        .end();

    // The shells were made as their first faces came, and are numbered last made first.
    const int shells = int(m_shellFaces.size());
    std::vector<int> made(static_cast<std::size_t>(shells));
    std::iota(made.begin(), made.end(), 0);
    std::sort(made.begin(), made.end(),
              [&](int a, int b) { return m_shellFaces[std::size_t(a)] < m_shellFaces[std::size_t(b)]; });
    std::vector<int> shellRecord(static_cast<std::size_t>(shells));
    for (int k = 0; k < shells; ++k) shellRecord[std::size_t(made[std::size_t(k)])] = Lump() + shells - k;
    lines.start(Lump(), "lump").refs({kNone, kNone, shells ? shellRecord[0] : kNone, body}).end();
    for (int k = shells - 1; k >= 0; --k) {
        const int s = made[std::size_t(k)];
        const int next = s + 1 < shells ? shellRecord[std::size_t(s + 1)] : kNone;
        lines.start(shellRecord[std::size_t(s)], "shell")
            .refs({kNone, next, kNone, face(m_shellFaces[std::size_t(s)]), kNone, Lump()})
            .end();
    }

    for (int f = int(m_faces.size()) - 1; f >= 0; --f) {
        const Face& t = m_faces[std::size_t(f)];
        const int n = face(f);
        lines.start(n, "face")
            .refs({kNone, t.next < 0 ? kNone : face(t.next), n + 1, shellRecord[std::size_t(t.shell)], kNone, n + 2})
            .words("forward single")
            .end();
        lines.start(n + 1, "loop").refs({kNone, kNone, coedge(t.begin), n}).end();
        const CVec3& w0 = m_points[std::size_t(t.corner[0])];
        const CVec3& w1 = m_points[std::size_t(t.corner[1])];
        const CVec3& w2 = m_points[std::size_t(t.corner[2])];
        const CVec3 c = (w0 + w1 + w2) / 3.0;
        CVec3 normal = (w1 - w0) ^ (w2 - w0);
        normal = normal / normal.Length();
        const CVec3 u = w0 - c;
        lines.start(n + 2, "plane-surface")
            .refs({kNone})
            .fixed({c.x, c.y, c.z, normal.x, normal.y, normal.z, u.x, u.y}, 15)
            .fixed({u.z}, 5)
            .words("forward_v I I I I")
            .end();
    }

    // A coedge: its ring neighbours on the face's loop, its partner on the edge.
    auto writeCoedge = [&](int piece, int partner) {
        const Piece& p = m_pieces[std::size_t(piece)];
        const Face& t = m_faces[std::size_t(p.face)];
        const int next = piece + 1 < t.end ? piece + 1 : t.begin;
        const int previous = piece > t.begin ? piece - 1 : t.end - 1;
        const Piece& lead = m_pieces[std::size_t(m_edges[std::size_t(p.edge)].leading)];
        lines.start(coedge(piece), "coedge")
            .refs({kNone, coedge(next), coedge(previous), partner < 0 ? kNone : coedge(partner), edge(p.edge)})
            .words(p.leading || p.first == lead.first ? "forward" : "reversed")
            .refs({face(p.face) + 1, kNone})
            .end();
    };
    auto writeEdge = [&](int e) {
        const Piece& lead = m_pieces[std::size_t(m_edges[std::size_t(e)].leading)];
        const int n = edge(e);
        lines.start(n, "edge")
            .refs({kNone, vertex(lead.first), vertex(lead.second), coedge(m_edges[std::size_t(e)].leading), n + 1})
            .words("forward")
            .end();
        const CVec3& a = m_points[std::size_t(lead.first)];
        CVec3 direction = m_points[std::size_t(lead.second)] - a;
        direction = direction / direction.Length();
        lines.start(n + 1, "straight-curve")
            .refs({kNone})
            .fixed({a.x, a.y, a.z})
            .fixed({direction.x, direction.y, direction.z}, 15)
            .words("I I")
            .end();
    };
    for (int e = int(m_edges.size()) - 1; e >= m_pairs; --e) {
        writeCoedge(m_edges[std::size_t(e)].leading, kNone);
        writeEdge(e);
    }
    for (int e = m_pairs - 1; e >= 0; --e) {
        const Edge& pair = m_edges[std::size_t(e)];
        writeCoedge(pair.other, pair.leading);
        writeCoedge(pair.leading, pair.other);
        writeEdge(e);
    }

    for (int v = int(m_points.size()) - 1; v >= 0; --v) {
        const int n = vertex(v);
        const int e = m_vertexEdge[std::size_t(v)];
        lines.start(n, "vertex").refs({kNone, e < 0 ? kNone : edge(e), n + 1}).end();
        const CVec3& p = m_points[std::size_t(v)];
        lines.start(n + 1, "point").refs({kNone}).fixed({p.x, p.y, p.z}).end();
    }
    lines.flush();
}
