/*
 * Turns the facts of one run into JSON text. Drawings are walked as linked lists of nodes: one
 * walk counts the entities under a key made of their properties, another picks out the information
 * entities and decodes their rows of doubles through a reader that keeps its own position and
 * checks bounds. The model and the drawing left by a refused part are added only when their
 * pointers are set. Nothing here owns or changes the facts, so the documents must stay alive
 * during the call.
 */
#include "report.h"

#include <map>
#include <nlohmann/json.hpp>

#include "tessaron/node_kinds.h"

namespace partrun {

namespace {

// The width a node was drawn with: the output puts each width on a layer of its own.
int widthOf(const DrawingNode* n) {
    static const int kWidth[5] = {1, 3, 2, 4, 5};
    return n->layerIndex < 5 ? kWidth[n->layerIndex] : 0;
}

// The entities counted by kind, width, font and group: "LINE w1 f1 g12" (group 0: none).
nlohmann::json entities(const DrawingDocument* doc) {
    std::map<std::string, int> counts;
    if (doc)
        for (const DrawingNode* n = doc->entities; n; n = n->next) {
            std::string key = std::string(DxfNodeKindName(n->kind)) + " w" + std::to_string(widthOf(n)) + " f" +
                              std::to_string(n->lineTypeIndex + 1) + " g" + std::to_string(n->group);
            ++counts[key];
        }
    return nlohmann::json(counts);
}

// The texts of an information entity: its data is a row of doubles, each text its length and
// one double per character (name, H text, A text, the numbered E entries, the P entries).
class InfoReader {
public:
    explicit InfoReader(const DxfInfoPointNode* n) : data_(n->data), count_(n->data ? n->dataCount : 0) {}
    bool number(int& v) {
        if (at_ >= count_) return false;
        v = static_cast<int>(data_[at_++]);
        return true;
    }
    bool text(std::string& t) {
        int n = 0;
        // The length has already been read, so count_ - at_ is what is left for characters. For
        // the row 3, 65, 66, 67 that is 4 - 1 = 3, and the text is "ABC"; a length of 4 would be
        // refused before a character is read.
        if (!number(n) || n < 0 || n > count_ - at_) return false;
        t.clear();
        for (int i = 0; i < n; ++i) t.push_back(static_cast<char>(static_cast<int>(data_[at_++])));
        return true;
    }

private:
    const double* data_;
    int count_;
    int at_ = 0;
};

nlohmann::json infoEntity(const DxfInfoPointNode* n) {
    InfoReader r(n);
    nlohmann::json j;
    std::string name, h, a;
    // The row has no separators, so the reads must follow the order in which it is laid out. One
    // failed read discards all that was decoded, as the position after it means nothing.
    if (!r.text(name) || !r.text(h) || !r.text(a)) return {{"unreadable", true}};
    j["texts"] = {name, h, a};
    j["point"] = {n->insert.x, n->insert.y};
    j["entries"] = nlohmann::json::array();
    for (int i = 0; i < n->eCount; ++i) {
        int number = 0;
        std::string text;
        if (!r.number(number) || !r.text(text)) return {{"unreadable", true}};
        j["entries"].push_back({{"number", number}, {"text", text}});
    }
    j["params"] = nlohmann::json::array();
    for (int i = 0; i < n->pCount; ++i) {
        int first = 0, second = 0;
        std::string name, value;
        if (!r.number(first) || !r.number(second) || !r.text(name) || !r.text(value)) return {{"unreadable", true}};
        j["params"].push_back({{"a", first}, {"b", second}, {"name", name}, {"value", value}});
    }
    return j;
}

nlohmann::json infoEntities(const DrawingDocument* doc) {
    nlohmann::json list = nlohmann::json::array();
    // The kind test is what makes the downcast valid; a null document gives an empty list.
    if (doc)
        for (const DrawingNode* n = doc->entities; n; n = n->next)
            if (n->kind == dk::InfoPoint) list.push_back(infoEntity(static_cast<const DxfInfoPointNode*>(n)));
    return list;
}

nlohmann::json model(const ModelFacts& m) {
    nlohmann::json j;
    j["sets"] = m.sets;
    j["solids"] = nlohmann::json::array();
    for (const SolidFacts& s : m.solids) {
        nlohmann::json e{{"id", s.id}, {"kind", s.kind}, {"style", s.style}, {"set", s.set}};
        if (s.hasBox) e["box"] = s.box;
        j["solids"].push_back(e);
    }
    j["bom_points"] = nlohmann::json::array();
    for (const BomFacts& b : m.bomPoints) {
        nlohmann::json e{{"point", b.point}, {"fields", b.fields}, {"number", b.number}};
        e["params"] = nlohmann::json::array();
        // A list of objects, not one object keyed by name, keeps the order and any repeated name.
        for (const auto& [name, value] : b.params) e["params"].push_back({{"name", name}, {"value", value}});
        j["bom_points"].push_back(e);
    }
    j["other_entities"] = m.otherEntities;
    return j;
}

}  // namespace

std::string reportJson(const RunFacts& f) {
    nlohmann::json j;
    j["family"] = f.family;
    j["code"] = f.code;
    j["status"] = f.status;
    j["messages"] = nlohmann::json::array();
    for (const MessageFacts& m : f.messages)
        j["messages"].push_back({{"level", m.level}, {"number", m.number}, {"text", m.text}});
    j["sets"] = f.sets;
    j["kernel_message_boxes"] = f.kernelMessageBoxes;
    j["kernel_messages"] = f.kernelMessages;
    j["entities"] = entities(f.doc);
    j["info"] = infoEntities(f.doc);
    if (f.refused) j["refused"] = {{"entities", entities(f.refused)}, {"info", infoEntities(f.refused)}};
    if (f.model) j["model"] = model(*f.model);
    if (!f.dxf.empty()) j["dxf"] = f.dxf;
    if (!f.step.empty()) j["step"] = f.step;
    // Hangs on the file name, not the count, so that a written file with 0 solids still shows the
    // number.
    if (!f.step.empty()) j["step_solids"] = f.stepSolids;
    if (f.stepEmptySolids) j["step_empty_solids"] = f.stepEmptySolids;
    if (f.stepFlatSolids) j["step_flat_solids"] = f.stepFlatSolids;
    if (f.stepLeftOutSolids) j["step_left_out_solids"] = f.stepLeftOutSolids;
    if (f.stepInsideOutSolids) j["step_inside_out_solids"] = f.stepInsideOutSolids;
    if (!f.failure.empty()) j["failure"] = f.failure;
    if (!f.note.empty()) j["note"] = f.note;
    if (!f.png.empty()) j["png"] = f.png;
    if (!f.pngError.empty()) j["png_error"] = f.pngError;
    // Characters from an information entity are single bytes, and one such as 228 alone is not
    // valid UTF-8. The replace handler writes U+FFFD for it, where the default would throw and
    // lose the report.
    return j.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

}  // namespace partrun
