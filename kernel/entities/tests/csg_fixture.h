// Solids for the CSG tree tests: named boxes (A, B, ... with ids 1, 2, ...) that write their name
// as their CAD texts and give their surface as twelve triangles; trees written and read as small
// expressions: letters, '|' union, '&' intersection, '-' difference, parentheses, left to right.
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "CCSGPolyhedron.h"
#include "CSG_Tree.h"
#include "SolidObject.h"

class NamedBox : public SolidObject {
public:
    NamedBox(char name, const Bound& box) : SolidObject(0, name - 'A' + 1) {
        setType(TYPE_BLOCK);
        SetBox(box);
    }
    BasisPrimitiv* clone() const override { return new NamedBox(*this); }
    char Name() const { return static_cast<char>('A' + Id() - 1); }

    void _exportProE(std::ostream& out, bool operand, int operation) override {
        out << Name() << ' ' << operand << ' ' << operation << "\r\n";
    }
    void _exportSldWorks(std::ostream& out) override { out << Name() << "\r\n"; }
    void _exportCadBas(std::ostream& out, int& number, CMat4) override { out << Name() << ' ' << ++number << "\r\n"; }

    CCSGPolyhedron* CSGPolyhedron() const override {
        const Bound& b = *Box();
        CCSGPoint c[8];
        for (int i = 0; i < 8; ++i) {
            const CVec3 p =
                PlacePoint(i & 1 ? b.MaxX() : b.MinX(), i & 2 ? b.MaxY() : b.MinY(), i & 4 ? b.MaxZ() : b.MinZ());
            c[i] = CCSGPoint(p.x, p.y, p.z);
        }
        static const int faces[12][3] = {{0, 2, 3}, {0, 3, 1}, {4, 5, 7}, {4, 7, 6}, {0, 1, 5}, {0, 5, 4},
                                         {2, 6, 7}, {2, 7, 3}, {0, 4, 6}, {0, 6, 2}, {1, 3, 7}, {1, 7, 5}};
        auto* mesh = new CCSGPolyhedron();
        for (const auto& f : faces) mesh->Triangles().emplace_back(c[f[0]], c[f[1]], c[f[2]]);
        return mesh;
    }

private:
    NamedBox(const NamedBox&) = default;
};

// Builds trees from expressions over the named boxes; every operation gets the next id from 100.
class TreeBuilder {
public:
    void box(char name, const Bound& b) { boxes_[name] = std::make_unique<NamedBox>(name, b); }
    NamedBox& solid(char name) { return *boxes_.at(name); }

    std::unique_ptr<BasisPrimitiv> build(const std::string& expression) {
        pos_ = 0;
        text_ = expression;
        return expr();
    }
    std::unique_ptr<CSG_Tree> tree(const std::string& expression) {
        auto e = build(expression);
        return std::unique_ptr<CSG_Tree>(dynamic_cast<CSG_Tree*>(e.release()));
    }

private:
    static int kindOf(char op) {
        return op == '|' ? CSG_Tree_Node::UNION : op == '&' ? CSG_Tree_Node::INTERSECTION : CSG_Tree_Node::DIFFERENCE;
    }
    std::unique_ptr<BasisPrimitiv> term() {
        const char c = text_[pos_++];
        if (c == '(') {
            auto e = expr();
            ++pos_;  // ')'
            return e;
        }
        return std::unique_ptr<BasisPrimitiv>(boxes_.at(c)->clone());
    }
    std::unique_ptr<BasisPrimitiv> expr() {
        auto left = term();
        while (pos_ < text_.size() && text_[pos_] != ')') {
            const char op = text_[pos_++];
            auto right = term();
            left = CSG_Tree::Combine(kindOf(op), *left, *right, 0, nextId_++, 0);
        }
        return left;
    }
    std::map<char, std::unique_ptr<NamedBox>> boxes_;
    std::string text_;
    size_t pos_ = 0;
    int nextId_ = 100;
};

// The subtree as an expression: leaves by name ("0" for an empty solid), operations in
// parentheses; new placeholders (ids from 500) follow their operation as ":id".
inline std::string Expression(const CSG_Tree_Node* n) {
    if (!n) return "?";
    if (n->IsLeaf()) {
        const BasisPrimitiv* p = n->Primitive();
        if (!p) return "?";
        if (p->Type() == TYPE_EMPTY_SOLID) return "0";
        return std::string(1, static_cast<char>('A' + p->Id() - 1));
    }
    static const char ops[] = {'&', '-', '|'};
    std::string s = "(" + Expression(n->Left()) + ops[n->Kind()] + Expression(n->Right()) + ")";
    if (n->Primitive() && n->Primitive()->Id() >= CSG_Tree::kFirstPlaceholderId)
        s += ":" + std::to_string(n->Primitive()->Id());
    return s;
}
