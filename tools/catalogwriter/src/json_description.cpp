#include "meru/catalogwriter/json_description.h"

#include <nlohmann/json.hpp>

namespace meru::catalogwriter {
namespace {

using nlohmann::json;

std::string str(const json& j, const char* key, const std::string& fallback = {}) {
    return j.contains(key) ? j.at(key).get<std::string>() : fallback;
}
int num(const json& j, const char* key, int fallback = 0) { return j.contains(key) ? j.at(key).get<int>() : fallback; }

Value value(const json& j) {
    if (j.is_null()) return Empty{};
    if (j.is_number_integer()) return static_cast<int32_t>(j.get<int64_t>());
    if (j.is_number()) return j.get<double>();
    if (j.is_string()) return j.get<std::string>();
    throw WriterError("value must be null, a number or a text: " + j.dump());
}

std::string hexBytes(const std::string& hex) {
    std::string out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) out += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return out;
}

Characteristic characteristic(const json& j) {
    Characteristic c;
    c.id = str(j, "id");
    c.prompt = str(j, "prompt", c.id);
    c.kind = num(j, "kind");
    c.type = num(j, "type", 1);
    c.width = num(j, "width");
    c.decimals = num(j, "decimals");
    if (j.contains("algorithms")) {
        for (const auto& a : j.at("algorithms")) {
            Algorithm alg;
            for (const auto& d : a)
                alg.push_back({str(d, "if"), str(d, "then"), num(d, "goto", -1), num(d, "else", -1)});
            c.algorithms.push_back(std::move(alg));
        }
    }
    if (j.contains("rule")) {
        const json& r = j.at("rule");
        c.rule.list = r.value("list", false);
        c.rule.text = str(r, "text");
        c.rule.delimiterSet = num(r, "delimiterSet");
        c.rule.decimalsFrom = str(r, "decimalsFrom");
        if (r.contains("dependencies")) c.rule.dependencies = r.at("dependencies").get<std::vector<std::string>>();
        if (r.contains("alternatives"))
            for (const auto& a : r.at("alternatives")) c.rule.alternatives.push_back({str(a, "display"), value(a.at("value"))});
    }
    return c;
}

OutputElement element(const json& e) {
    if (e.is_string()) return OutputElement::of(e.get<std::string>());
    if (e.contains("int")) return OutputElement::ofInt(e.at("int").get<int32_t>());
    if (e.contains("real")) return OutputElement::ofReal(e.at("real").get<double>());
    if (e.contains("text")) return OutputElement::ofText(e.at("text").get<std::string>());
    throw WriterError("output element must be an identifier or {int|real|text}: " + e.dump());
}

Standard standard(const json& j) {
    Standard s;
    s.key = str(j, "key");
    s.folder = str(j, "folder");
    s.title = str(j, "title");
    s.secondTitle = str(j, "secondTitle");
    if (j.contains("revision")) s.revision = str(j, "revision");
    if (j.contains("delimiters")) {
        size_t d = 0;
        for (const auto& pair : j.at("delimiters")) {
            std::string p = pair.get<std::string>();
            if (d < s.delimiters.size() && p.size() == 2) s.delimiters[d] = {p[0], p[1]};
            ++d;
        }
    }
    for (const auto& c : j.value("characteristics", json::array())) s.characteristics.push_back(characteristic(c));
    s.columns = j.value("columns", std::vector<std::string>{});
    for (const auto& r : j.value("records", json::array())) {
        DataRecord d;
        d.key = r.at("key").get<int32_t>();
        for (const auto& v : r.value("values", json::array())) d.values.push_back(value(v));
        s.records.push_back(std::move(d));
    }
    s.designation = str(j, "designation");
    s.partName = str(j, "partName");
    s.bom = j.value("bom", std::vector<std::string>{});
    for (const auto& l : j.value("outputLists", json::array())) {
        OutputList o;
        o.name = str(l, "name");
        for (const auto& e : l.value("elements", json::array())) o.elements.push_back(element(e));
        s.outputLists.push_back(std::move(o));
    }
    for (const auto& v : j.value("viewRecords", json::array())) {
        ViewRecord r;
        r.group = num(v, "group");
        r.inUse = v.value("inUse", true);
        r.degree = str(v, "degree", "M").c_str()[0];
        r.view = static_cast<uint8_t>(num(v, "view", 2));
        r.variation = static_cast<uint8_t>(num(v, "variation"));
        r.state = static_cast<uint8_t>(num(v, "state"));
        s.viewRecords.push_back(r);
    }
    for (const auto& v : j.value("viewTexts", json::array()))
        s.viewTexts.push_back({num(v, "kind", 2), num(v, "group"), str(v, "name"), static_cast<uint8_t>(num(v, "number"))});
    for (const auto& v : j.value("viewLinks", json::array())) {
        ViewLink l;
        l.group = num(v, "group");
        l.view = static_cast<uint8_t>(num(v, "view"));
        l.linked = static_cast<uint8_t>(num(v, "linked"));
        if (v.contains("angles")) l.angles = v.at("angles").get<std::array<int32_t, 3>>();
        s.viewLinks.push_back(l);
    }
    if (j.contains("icons")) {
        std::vector<IconRecord> icons;
        for (const auto& i : j.at("icons")) {
            IconRecord r;
            r.type = str(i, "type");
            r.name = str(i, "name");
            r.data = i.contains("dataHex") ? hexBytes(str(i, "dataHex")) : str(i, "data");
            const json attributes = i.value("attributes", json::object());
            for (const auto& [k, v] : attributes.items()) r.attributes.emplace_back(k, v.get<std::string>());
            icons.push_back(std::move(r));
        }
        s.iconBlock = buildIconFile(icons);
    }
    return s;
}

}  // namespace

std::vector<Standard> parseDescription(std::string_view text) {
    try {
        json j = json::parse(text);
        std::vector<Standard> out;
        for (const auto& s : j.at("standards")) out.push_back(standard(s));
        return out;
    } catch (const json::exception& e) {
        throw WriterError(std::string("description: ") + e.what());
    }
}

}  // namespace meru::catalogwriter
