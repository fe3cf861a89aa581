/*
 * Turns the JSON text into the Standard structures from which the database is built, checking each
 * whole number's range before it is narrowed to its field. parseDescription() walks the standards,
 * and standard() fills one of them with the help of characteristic(), value() and element(). The
 * path to the current entry, such as "standard 'S', record 2", is handed down as text so that a
 * message can name the place. Failures arise either as the JSON library's exceptions or as
 * WriterError, and parseDescription() turns the first kind into the second.
 */
#include "meru/catalogwriter/json_description.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "meru/catalog/catalog_format.h"

namespace meru::catalogwriter {
namespace {

using nlohmann::json;
namespace wdb = meru::catalog::wdb;

// The fallback is for an absent key only. A key that holds something other than a text, null
// included, makes get() throw.
std::string str(const json& j, const char* key, const std::string& fallback = {}) {
    return j.contains(key) ? j.at(key).get<std::string>() : fallback;
}

// A whole number from lo to hi; anything else is refused, naming the entry and the field.
int64_t whole(const json& v, int64_t lo, int64_t hi, const std::string& what) {
    bool inRange = false;
    int64_t out = 0;
    // This test must come before is_number_integer(), which is also true for unsigned numbers.
    // Comparing as uint64_t keeps a number above INT64_MAX from turning negative in the cast; it
    // relies on hi not being negative.
    if (v.is_number_unsigned()) {  // every integer from 0 up
        uint64_t u = v.get<uint64_t>();
        inRange = u <= static_cast<uint64_t>(hi) && static_cast<int64_t>(u) >= lo;
        out = inRange ? static_cast<int64_t>(u) : 0;
    } else if (v.is_number_integer()) {
        out = v.get<int64_t>();
        inRange = out >= lo && out <= hi;
    } else if (v.is_number_float()) {
        double d = v.get<double>();
        // 2.0 passes as 2, while 1.5 is refused here whatever the range is.
        if (d != std::floor(d)) throw WriterError(what + " must be a whole number, not " + v.dump());
        inRange = d >= static_cast<double>(lo) && d <= static_cast<double>(hi);
        // The cast is made only after the range test, because converting a double such as 1e20 to
        // int64_t is undefined.
        out = inRange ? static_cast<int64_t>(d) : 0;
    } else {
        throw WriterError(what + " must be a whole number, not " + v.dump());
    }
    if (!inRange)
        throw WriterError(what + " " + v.dump() + " is not from " + std::to_string(lo) + " to " + std::to_string(hi));
    return out;
}

constexpr int64_t kMin32 = INT32_MIN, kMax32 = INT32_MAX;

// A field of an entry: `where` names the entry ("standard DIN912, characteristic D").
class Fields {
public:
    // Holds a reference to the entry, so a Fields object must not outlive the JSON value it reads.
    Fields(const json& j, std::string where) : j_(j), where_(std::move(where)) {}
    int32_t integer(const char* key, int32_t fallback, int64_t lo = kMin32, int64_t hi = kMax32) const {
        // The limits apply to a value in the description, not to the fallback. A key that is
        // present with null is refused, not replaced by the fallback.
        return j_.contains(key) ? static_cast<int32_t>(whole(j_.at(key), lo, hi, field(key))) : fallback;
    }
    uint8_t byte(const char* key, uint8_t fallback) const {
        return static_cast<uint8_t>(integer(key, fallback, 0, 255));
    }
    std::string field(const char* key) const { return where_ + ": \"" + key + "\""; }
    const std::string& where() const { return where_; }

private:
    const json& j_;
    std::string where_;
};

// The way a number is written decides its type: 8 becomes an int32_t, 8.0 a double. A whole number
// beyond 32 bits is refused and does not become a double.
Value value(const json& j, const std::string& what) {
    if (j.is_null()) return Empty{};
    if (j.is_number_integer()) return static_cast<int32_t>(whole(j, kMin32, kMax32, what));
    if (j.is_number()) return j.get<double>();
    if (j.is_string()) return j.get<std::string>();
    throw WriterError(what + " must be null, a number or a text: " + j.dump());
}

std::string hexBytes(const std::string& hex, const std::string& what) {
    // An even length also keeps pair + 2 within the text in the loop below.
    if (hex.size() % 2 != 0) throw WriterError(what + " has an odd number of hexadecimal digits");
    std::string out;
    for (size_t i = 0; i < hex.size(); i += 2) {
        unsigned byte = 0;
        const char* pair = hex.data() + i;
        auto r = std::from_chars(pair, pair + 2, byte, 16);
        // from_chars stops without an error after the first digit of '0g', so the end pointer has
        // to be checked as well.
        if (r.ec != std::errc() || r.ptr != pair + 2)
            throw WriterError(what + " holds '" + hex.substr(i, 2) + "', not two hexadecimal digits");
        out += static_cast<char>(byte);
    }
    return out;
}

Characteristic characteristic(const json& j, const std::string& standardWhere) {
    Characteristic c;
    // The id is read first because every later message about this characteristic quotes it.
    c.id = str(j, "id");
    Fields f(j, standardWhere + ", characteristic '" + c.id + "'");
    c.prompt = str(j, "prompt", c.id);
    c.kind = f.integer("kind", 0, wdb::kKindFixed, wdb::kKindRule);
    c.type = f.integer("type", 1, wdb::kTypeInteger, wdb::kTypeText);
    c.width = f.integer("width", 0);
    c.decimals = f.integer("decimals", 0, 0, kMaxDecimals);
    if (j.contains("algorithms")) {
        for (const auto& a : j.at("algorithms")) {
            Algorithm alg;
            for (const auto& d : a) {
                // The algorithm is appended only after its steps are read, so size() + 1 is its
                // number counted from 1.
                Fields df(d, f.where() + ", algorithm " + std::to_string(c.algorithms.size() + 1));
                // goto and else are -1 when the step does not give them.
                alg.push_back({str(d, "if"), str(d, "then"), df.integer("goto", -1), df.integer("else", -1)});
            }
            c.algorithms.push_back(std::move(alg));
        }
    }
    if (j.contains("rule")) {
        const json& r = j.at("rule");
        Fields rf(r, f.where() + ", rule");
        c.rule.list = r.value("list", false);
        c.rule.text = str(r, "text");
        // Sets are numbered from 0, so the highest number allowed is one less than their count.
        c.rule.delimiterSet = rf.integer("delimiterSet", 0, 0, wdb::kDelimiterSets - 1);
        c.rule.decimalsFrom = str(r, "decimalsFrom");
        if (r.contains("dependencies")) c.rule.dependencies = r.at("dependencies").get<std::vector<std::string>>();
        if (r.contains("alternatives"))
            for (const auto& a : r.at("alternatives"))
                c.rule.alternatives.push_back({str(a, "display"), value(a.at("value"), rf.field("value"))});
    }
    return c;
}

// A plain text is an identifier, while a literal text needs the {"text": ...} form. If an object
// has several of the keys, the first in the order int, real, text is used.
OutputElement element(const json& e, const std::string& where) {
    if (e.is_string()) return OutputElement::of(e.get<std::string>());
    if (e.contains("int")) return OutputElement::ofInt(Fields(e, where).integer("int", 0));
    if (e.contains("real")) return OutputElement::ofReal(e.at("real").get<double>());
    if (e.contains("text")) return OutputElement::ofText(e.at("text").get<std::string>());
    throw WriterError(where + ": output element must be an identifier or {int|real|text}: " + e.dump());
}

Standard standard(const json& j) {
    Standard s;
    s.key = str(j, "key");
    const std::string where = "standard '" + s.key + "'";
    s.folder = str(j, "folder");
    s.title = str(j, "title");
    s.secondTitle = str(j, "secondTitle");
    // Without the key, the revision that Standard starts with is kept. The delimiters work the
    // same way, pair by pair: giving two pairs leaves the later ones as they were.
    if (j.contains("revision")) s.revision = str(j, "revision");
    if (j.contains("delimiters")) {
        const json& pairs = j.at("delimiters");
        // Checked before the loop, which writes to the fixed-size s.delimiters without a test of
        // its own.
        if (pairs.size() > s.delimiters.size())
            throw WriterError(where + ": \"delimiters\" holds " + std::to_string(pairs.size()) + " pairs, more than " +
                              std::to_string(s.delimiters.size()));
        size_t d = 0;
        for (const auto& pair : pairs) {
            std::string p = pair.get<std::string>();
            // size() counts bytes, so a single character that takes two bytes in UTF-8 also
            // passes.
            if (p.size() != 2)
                throw WriterError(where + ": \"delimiters\" " + std::to_string(d + 1) +
                                  " must be two characters, not " + std::to_string(p.size()));
            s.delimiters[d++] = {p[0], p[1]};
        }
    }
    for (const auto& c : j.value("characteristics", json::array()))
        s.characteristics.push_back(characteristic(c, where));
    s.columns = j.value("columns", std::vector<std::string>{});
    for (const auto& r : j.value("records", json::array())) {
        DataRecord d;
        Fields rf(r, where + ", record " + std::to_string(s.records.size() + 1));
        // Without this check a missing key would silently become record key 0.
        if (!r.contains("key")) throw WriterError(rf.where() + " has no \"key\"");
        d.key = rf.integer("key", 0);
        for (const auto& v : r.value("values", json::array()))
            d.values.push_back(value(v, rf.where() + ", value " + std::to_string(d.values.size() + 1)));
        s.records.push_back(std::move(d));
    }
    s.designation = str(j, "designation");
    s.partName = str(j, "partName");
    s.bom = j.value("bom", std::vector<std::string>{});
    for (const auto& l : j.value("outputLists", json::array())) {
        OutputList o;
        o.name = str(l, "name");
        for (const auto& e : l.value("elements", json::array()))
            o.elements.push_back(element(e, where + ", output list '" + o.name + "'"));
        s.outputLists.push_back(std::move(o));
    }
    for (const auto& v : j.value("viewRecords", json::array())) {
        Fields vf(v, where + ", view record " + std::to_string(s.viewRecords.size() + 1));
        ViewRecord r;
        r.group = vf.integer("group", 0);
        r.inUse = v.value("inUse", true);
        const std::string degree = str(v, "degree", "M");
        // Checked before degree[0] is taken, so neither an empty nor a longer text is cut down to
        // a character.
        if (degree.size() != 1)
            throw WriterError(vf.field("degree") + " must be one character, not " + std::to_string(degree.size()));
        r.degree = degree[0];
        r.view = vf.byte("view", 2);
        r.variation = vf.byte("variation", 0);
        r.state = vf.byte("state", 0);
        s.viewRecords.push_back(r);
    }
    for (const auto& v : j.value("viewTexts", json::array())) {
        Fields vf(v, where + ", view text " + std::to_string(s.viewTexts.size() + 1));
        s.viewTexts.push_back({vf.integer("kind", 2), vf.integer("group", 0), str(v, "name"), vf.byte("number", 0)});
    }
    for (const auto& v : j.value("viewLinks", json::array())) {
        Fields vf(v, where + ", view link " + std::to_string(s.viewLinks.size() + 1));
        ViewLink l;
        l.group = vf.integer("group", 0);
        l.view = vf.byte("view", 0);
        l.linked = vf.byte("linked", 0);
        if (v.contains("angles")) {
            const json& a = v.at("angles");
            if (!a.is_array() || a.size() != 3) throw WriterError(vf.field("angles") + " must hold three numbers");
            // The angles are whole numbers too: 90.0 is taken as 90 and 22.5 is refused.
            for (size_t k = 0; k < 3; ++k)
                l.angles[k] = static_cast<int32_t>(whole(a[k], kMin32, kMax32, vf.field("angles")));
        }
        s.viewLinks.push_back(l);
    }
    // An empty "icons" list still goes through buildIconFile(); only an absent key leaves
    // s.iconBlock untouched.
    if (j.contains("icons")) {
        std::vector<IconRecord> icons;
        for (const auto& i : j.at("icons")) {
            IconRecord r;
            r.type = str(i, "type");
            r.name = str(i, "name");
            std::string iconWhere = where + ", icon '" + r.name + "'";
            // When both are given, dataHex is used and data is ignored. Errors from hexBytes()
            // already carry the full path, so this runs outside the try block that adds the
            // standard's name.
            r.data = i.contains("dataHex") ? hexBytes(str(i, "dataHex"), iconWhere + ": \"dataHex\"") : str(i, "data");
            // items() refers to the object it iterates over, so the copy returned by value() needs
            // a name that lives through the loop. The library keeps keys sorted, so the attributes
            // arrive in that order and not in the file's.
            const json attributes = i.value("attributes", json::object());
            for (const auto& [k, v] : attributes.items()) r.attributes.emplace_back(k, v.get<std::string>());
            icons.push_back(std::move(r));
        }
        try {
            s.iconBlock = buildIconFile(icons);
        } catch (const WriterError& e) {
            // The message from buildIconFile() names the icon but not the standard, which is added
            // in front here.
            throw WriterError(where + ", " + e.what());
        }
    }
    return s;
}

}  // namespace

// Returns either all standards or none. checkDescription() runs last because it is given the
// complete list.
std::vector<Standard> parseDescription(std::string_view text) {
    try {
        json j = json::parse(text);
        std::vector<Standard> out;
        for (const auto& s : j.at("standards")) out.push_back(standard(s));
        checkDescription(out);
        // A WriterError from the calls above passes the handler below unchanged; only the JSON
        // library's exceptions get the "description: " prefix.
        return out;
    } catch (const json::exception& e) {
        throw WriterError(std::string("description: ") + e.what());
    }
}

}  // namespace meru::catalogwriter
