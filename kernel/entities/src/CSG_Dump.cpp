// The debug dump of CSG trees: the as-built tree's nodes with running numbers, and the mesh of
// each evaluated node as a file of its own.
#include <cstdio>
#include <ostream>
#include <sstream>
#include <string>

#include "CCSGPolyhedron.h"
#include "CSG_Tree.h"
#include "CSG_Tree_Node.h"
#include "DebugFiles.h"

namespace {

// Shared by all trees and not reset by a dump, so numbering runs on until SetDumpNumber is called.
int g_dumpNumber = 1;

const char* dumpWord(int kind) {
    switch (kind) {
    case CSG_Tree_Node::INTERSECTION: return "INTERSECTION";
    case CSG_Tree_Node::DIFFERENCE: return "DIFFERENCE";
    case CSG_Tree_Node::UNION: return "UNION";
    default: return "PRIMITIV";
    }
}

// The number is padded to four digits: 7 gives csgpoly0007.txt.
void writeMeshFile(int number, const CCSGPolyhedron& mesh) {
    char name[32];
    std::snprintf(name, sizeof name, "csgpoly%04d.txt", number);
    std::ostringstream text;
    text << mesh;
    mriso::WriteDebugFile(name, text.str());
}

}  // namespace

void CSG_Tree::SetDumpNumber(int number) { g_dumpNumber = number; }

int CSG_Tree::TakeDumpNumber() { return g_dumpNumber++; }

// Evaluating first fills the mesh caches that the walk over the nodes then writes out.
void CSG_Tree::DumpPolyhedra(std::ostream& out) {
    if (!m_asBuiltRoot) return;
    m_asBuiltRoot->Evaluate();
    m_asBuiltRoot->DumpPolyhedra(out, 0);
}

// Takes its number before descending, so a parent is numbered ahead of its children, left before
// right. The listing and the file name share that number; a node without a mesh is listed but gets
// no file.
void CSG_Tree_Node::DumpPolyhedra(std::ostream& out, int depth) const {
    const int number = CSG_Tree::TakeDumpNumber();
    out << std::string(static_cast<size_t>(depth) * 4, ' ') << number << ' ' << dumpWord(m_kind) << '\n';
    if (m_mesh) writeMeshFile(number, *m_mesh);
    if (m_left) m_left->DumpPolyhedra(out, depth + 1);
    if (m_right) m_right->DumpPolyhedra(out, depth + 1);
}
