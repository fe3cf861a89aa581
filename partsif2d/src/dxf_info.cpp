// Information points and records: data arrays and "*MERU*" comment records.
#include "tessaron/internal/dxf_info.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "tessaron/internal/document_ops.h"
#include "tessaron/internal/dxf_input.h"

namespace tsdoc {
namespace {

// Process-wide state about the drawing read last: the InfoCollector constructor clears it, a T
// record taken into an information point sets it, and pointComments asks it when writing. Starting
// another collector between reading and writing therefore changes what is written.
bool g_tRecords = false;
constexpr size_t kPrefixLength = 12;  // "*MERU*01", blank, two-character tag, blank
constexpr int kMaxData = 32767;

// Text that parseInt refuses counts as 0, and a number beyond the int range is clamped, so the
// cast can't overflow. toInt16 clamps once more: "70000" gives 32767.
int toInt(std::string_view s) {
    long long v = 0;
    if (!parseInt(s, v)) return 0;
    return static_cast<int>(std::clamp<long long>(v, INT32_MIN, INT32_MAX));
}
int16_t toInt16(std::string_view s) { return static_cast<int16_t>(std::clamp(toInt(s), -32768, 32767)); }

double toReal(std::string_view s) {
    double v = 0;
    return parseReal(s, v) ? v : 0.0;
}

// The part after the first separator, "" when there is none.
std::string_view after(std::string_view s, char sep) {
    size_t i = s.find(sep);
    return i == std::string_view::npos ? std::string_view() : s.substr(i + 1);
}
std::string_view before(std::string_view s, char sep) { return s.substr(0, s.find(sep)); }

// Each toReal gets the whole rest of the text, not one field cut out, so this relies on parseReal
// reading the leading number and stopping at ";". Missing fields become 0, since after() gives ""
// once no separator is left.
DxfPoint threeReals(std::string_view s) {
    DxfPoint p;
    p.x = toReal(s);
    s = after(s, ';');
    p.y = toReal(s);
    s = after(s, ';');
    p.z = toReal(s);
    return p;
}

// Integer value of a double from a data array; out-of-range values count as -1.
long long dataInt(double v) {
    // The negated test also catches NaN, for which both comparisons are false; converting such a
    // value to an integer would be undefined.
    if (!(v >= -2147483648.0 && v <= 2147483647.0)) return -1;
    return static_cast<long long>(v);
}

// Reads the flat array of doubles that encodeInfoData lays out: numbers stand as they are, a text
// as its length followed by one double per byte. The position only moves forward, so the calls
// must come in the order of the writing. The array is borrowed and must outlive the reader.
class DataReader {
public:
    DataReader(const double* d, int n) : d_(d), n_(n < 0 ? 0 : n) {}
    bool number(int& v) {
        if (i_ >= n_) return false;
        v = static_cast<int>(dataInt(d_[i_++]));
        return true;
    }
    bool text(std::string& out) {
        int len;
        // The length is held against what is left before anything is resized or read, so a damaged
        // count can't run past the end. A length out of range arrives as -1 and is refused here
        // too.
        if (!number(len) || len < 0 || len > n_ - i_) return false;
        out.resize(len);
        for (int k = 0; k < len; ++k) out[k] = static_cast<char>(dataInt(d_[i_++]) & 0xFF);
        return true;
    }

private:
    const double* d_;
    int n_;
    int i_ = 0;
};

// Array places a text takes: its length plus one per byte, so "ab" takes 3. It must agree with
// putText, as encodeInfoData measures the array with it before building it.
size_t textSize(const std::string& s) { return s.size() + 1; }

void putText(std::vector<double>& d, const std::string& s) {
    d.push_back(static_cast<double>(s.size()));
    // Taken as unsigned char, so that bytes above 127 are stored as 128 to 255 and not as negative
    // numbers.
    for (unsigned char c : s) d.push_back(c);
}

std::string replaced(std::string s, char from, char to) {
    std::replace(s.begin(), s.end(), from, to);
    return s;
}

std::string withoutPrefix(const std::string& s, std::string_view prefix) {
    return s.compare(0, prefix.size(), prefix) == 0 ? s.substr(prefix.size()) : s;
}

// The format must hold exactly three conversions of doubles. With "%.6f" even the largest double
// takes 317 characters (sign, 309 digits, point, 6 decimals), so three of them with the short
// texts around them fit into the buffer.
std::string formatted(const char* format, double x, double y, double z) {
    char buf[1024];
    std::snprintf(buf, sizeof buf, format, x, y, z);
    return buf;
}

std::string record(const char* prefix, std::string_view value) {
    std::string s(prefix);
    s += value;
    return s;
}

std::string joined(std::initializer_list<std::string_view> fields, char sep = ';') {
    std::string s;
    bool first = true;
    for (std::string_view f : fields) {
        if (!first) s += sep;
        s += f;
        first = false;
    }
    return s;
}

// Splits an E text into its eight fields; an empty f4 becomes "1" and an empty f6 "0".
std::vector<std::string> eFields(const std::string& t) {
    std::vector<std::string> f;
    size_t from = 0;
    // Fields past the eighth are dropped and missing ones come out empty: "a||c" gives "a", "",
    // "c", "", "1", "", "0", "".
    while (f.size() < 8) {
        size_t bar = t.find('|', from);
        f.push_back(t.substr(from, bar == std::string::npos ? std::string::npos : bar - from));
        if (bar == std::string::npos) break;
        from = bar + 1;
    }
    f.resize(8);
    if (f[4].empty()) f[4] = "1";
    if (f[6].empty()) f[6] = "0";
    return f;
}

// Value and unit of a first field: "12[mm]" or "12 mm". Without a unit the whole field is the
// value.
void valueAndUnit(const std::string& f0, std::string& value, std::string& unit) {
    size_t bracket = f0.find('[');
    if (bracket != std::string::npos) {
        value = f0.substr(0, bracket);
        // Without a closing bracket all that follows "[" is the unit; text after a closing one is
        // dropped.
        size_t close = f0.find(']', bracket + 1);
        unit = f0.substr(bracket + 1, close == std::string::npos ? std::string::npos : close - bracket - 1);
        return;
    }
    std::string t = f0;
    while (!t.empty() && t.back() == ' ') t.pop_back();
    // Split at the last blank, so the value may hold blanks itself: "1 1/2 mm" gives "1 1/2" and
    // "mm". Trailing blanks went first, or the unit would come out empty.
    size_t blank = t.rfind(' ');
    if (blank == std::string::npos) {
        value = t;
        unit.clear();
    } else {
        value = t.substr(0, blank);
        unit = t.substr(blank + 1);
    }
}

// A text that goes into a field of an E record: the record's separators ";" and "|" (the reader
// joins E, EN and EM texts with "|") become ",".
std::string fieldText(const std::string& s) { return replaced(replaced(s, ';', ','), '|', ','); }

// Builds the comment lines of one information point in the order N, K, WN, S, T, E with its EN and
// EM, P. InfoCollector::comment needs N first, as it opens the record the others go into, and each
// E before its EN and EM.
std::vector<std::string> pointComments(const DxfInfoPointNode* node) {
    InfoData d;
    // The result isn't looked at: when the array ends early, the entries decoded up to there are
    // still written.
    decodeInfoData(node, d);
    bool origin = dxfOrigin();
    std::string a = fieldText(withoutPrefix(d.a, "A:"));
    std::string h = fieldText(withoutPrefix(d.h, "H:"));
    bool bom = d.name == "$$$" && !origin;
    std::vector<std::string> out;
    out.push_back(record("*MERU*01 N  ", bom ? d.name + a : d.name));
    out.push_back(formatted("*MERU*01 K  %.6f;%.6f;%.6f", node->insert.x, node->insert.y, node->insert.z));
    out.push_back("*MERU*01 WN 0.000000;0.000000;0.000000");
    out.push_back("*MERU*01 S  " + std::to_string(node->s));
    // A drawing read with T records gives its H and A texts back as T records; its E records
    // already hold their fields as read and are written as they came.
    if (origin && g_tRecords) {
        out.push_back(record("*MERU*01 T  ", d.h));
        out.push_back(record("*MERU*01 T  ", d.a));
    }
    for (size_t i = 0; i < d.e.size(); ++i) {
        const InfoData::Entry& e = d.e[i];
        std::string n = std::to_string(e.number);
        // The ";" are replaced before the split, while "|" must stay, as eFields cuts the text at
        // it.
        std::vector<std::string> f = eFields(origin ? e.text : replaced(e.text, ';', ','));
        std::string value, unit;
        valueAndUnit(f[0], value, unit);
        std::string body;
        if (origin)
            body = joined({n, f[0]});
        else if (bom)
            body = joined({n, f[0], a, "", h, "1", "", "0", ""});
        else
            body = joined({n, value, unit, f[3], h, f[4], f[5], f[6], f[7]});
        // Only the first E line carries the number of entries in front: with two entries numbered
        // 1 and 2 the lines begin "2;1;" and "2;". The collector skips that first field again.
        if (i == 0) body = std::to_string(d.e.size()) + ";" + body;
        out.push_back("*MERU*01 E  " + body);
        out.push_back("*MERU*01 EN " + n + ";" + f[1]);
        out.push_back("*MERU*01 EM " + n + ";" + f[2]);
    }
    for (const InfoData::PEntry& p : d.p)  // the first text ends at the first ";"
        out.push_back("*MERU*01 P  " + std::to_string(p.a) + "," + std::to_string(p.b) + "," +
                      replaced(p.first, ';', ',') + ";" + p.second);
    return out;
}

// Any kind but InfoRecord02 is written with the tag "03", so the caller must pass only nodes of
// these two kinds.
std::vector<std::string> recordComments(const DxfInfoRecordNode* node) {
    const char* tag = node->kind == dk::InfoRecord02 ? "02" : "03";
    std::string head = std::string("*MERU*") + tag;
    std::vector<std::string> out;
    out.push_back(head + " N  " + std::to_string(node->n));
    out.push_back(head + formatted(" K  %.6f;%.6f;%.6f", node->k.x, node->k.y, node->k.z));
    if (node->kind == dk::InfoRecord02)
        out.push_back(head + formatted(" WN %.6f;%.6f;%.6f", node->wn[0], node->wn[1], node->wn[2]));
    else
        out.push_back(head + " WN 0.000000;0.000000;0.000000");
    out.push_back(head + " S  " + std::to_string(node->s));
    return out;
}

}  // namespace

// The order of reading mirrors encodeInfoData: name, H, A, then the E entries, then the P entries.
// On false, `out` keeps what was read whole before the array ran out. A node without data fails at
// the name.
bool decodeInfoData(const DxfInfoPointNode* node, InfoData& out) {
    out = InfoData{};
    DataReader r(node->data, node->data ? node->dataCount : 0);
    if (!r.text(out.name) || !r.text(out.h) || !r.text(out.a)) return false;
    for (int i = 0; i < node->eCount; ++i) {
        InfoData::Entry e;
        if (!r.number(e.number) || !r.text(e.text)) return false;
        out.e.push_back(std::move(e));
    }
    for (int i = 0; i < node->pCount; ++i) {
        InfoData::PEntry p;
        if (!r.number(p.a) || !r.number(p.b) || !r.text(p.first) || !r.text(p.second)) return false;
        out.p.push_back(std::move(p));
    }
    return true;
}

// Packs the data into one array owned by the node. The limit of 32767 numbers comes from the
// 16-bit dataCount. Data too long loses whole entries from the end, P entries first, then E
// entries, and only then are the three texts cut.
bool encodeInfoData(const InfoData& in, DxfInfoPointNode* node) {
    InfoData d = in;
    auto size = [&] {
        size_t n = textSize(d.name) + textSize(d.h) + textSize(d.a);
        for (auto& e : d.e) n += 1 + textSize(e.text);
        for (auto& p : d.p) n += 2 + textSize(p.first) + textSize(p.second);
        return n;
    };
    while (size() > kMaxData && !d.p.empty()) d.p.pop_back();
    while (size() > kMaxData && !d.e.empty()) d.e.pop_back();
    // By now no entries are left if it is still too large. Three texts of 8000 bytes take 3 * 8001
    // = 24003 places, so the cuts are enough.
    for (std::string* t : {&d.name, &d.h, &d.a})
        if (size() > kMaxData) t->resize(std::min<size_t>(t->size(), 8000));
    std::vector<double> v;
    v.reserve(size());
    putText(v, d.name);
    putText(v, d.h);
    putText(v, d.a);
    for (auto& e : d.e) {
        v.push_back(e.number);
        putText(v, e.text);
    }
    for (auto& p : d.p) {
        v.push_back(p.a);
        v.push_back(p.b);
        putText(v, p.first);
        putText(v, p.second);
    }
    // The new array is made before the old one is freed, so a failure leaves the node as it was.
    // The old one goes to std::free, so node->data must come from malloc or be null.
    auto* data = static_cast<double*>(std::malloc(sizeof(double) * v.size()));
    if (!data) return false;
    std::copy(v.begin(), v.end(), data);
    std::free(node->data);
    node->data = data;
    node->dataCount = static_cast<int16_t>(v.size());
    node->eCount = static_cast<int16_t>(d.e.size());
    node->pCount = static_cast<int16_t>(d.p.size());
    return true;
}

bool tRecordsRead() { return g_tRecords; }

// One record as it is gathered from comment lines; emit turns it into a node. One type serves all
// three kinds: `n` and `wn` are for the 02 and 03 records, `texts`, `data` and `eSeen` for
// information points.
struct InfoCollector::Record {
    int kind = dk::InfoPoint;
    DxfPoint k{0, 0, 0};
    int16_t s = 0, n = 0;
    double wn[3] = {0, 0, 0};
    bool eSeen = false;
    std::vector<std::string> texts;  // H and A from T records
    InfoData data;
};

InfoCollector::InfoCollector() { g_tRecords = false; }

// records_ owns the records; current_ only points at some of them and frees nothing.
InfoCollector::~InfoCollector() {
    for (Record* r : records_) delete r;
}

// Takes one comment of the drawing. An N line opens a record, and the lines after it fill the
// latest record with the same number, so the three kinds may interleave. Lines that come before
// their N line are ignored, as are comments without the common prefix.
void InfoCollector::comment(std::string_view text) {
    if (text.substr(0, 6) != "*MERU*") return;
    std::string_view value = text.size() > kPrefixLength ? text.substr(kPrefixLength) : std::string_view();
    // A record is known by its prefix at the start: a value may hold any text, another prefix too.
    auto is = [&](std::string_view prefix) { return text.starts_with(prefix); };
    // The reader joins an entry's E, EN and EM texts with "|": a "|" inside one cannot be told
    // from those and is read as ",".
    auto field = [](std::string_view v) { return replaced(std::string(v), '|', ','); };
    auto start = [&](int slot, int kind) {
        auto r = std::make_unique<Record>();
        r->kind = kind;
        // The unique_ptr lets go only after the push, so a push_back that throws doesn't leak the
        // record.
        records_.push_back(r.get());
        current_[slot] = r.release();
        return current_[slot];
    };
    if (is("*MERU*01 N ")) {
        start(0, dk::InfoPoint)->data.name = value;
        return;
    }
    for (int slot = 1; slot <= 2; ++slot) {
        std::string head = slot == 1 ? "*MERU*02" : "*MERU*03";
        if (is(head + " N")) {
            start(slot, slot == 1 ? dk::InfoRecord02 : dk::InfoRecord03)->n = toInt16(value);
            return;
        }
        Record* r = current_[slot];
        if (!r) continue;
        if (is(head + " K"))
            r->k = threeReals(value);
        else if (is(head + " WN")) {
            DxfPoint w = threeReals(value);
            r->wn[0] = w.x, r->wn[1] = w.y, r->wn[2] = w.z;
        } else if (is(head + " S"))
            r->s = toInt16(value);
    }
    Record* p = current_[0];
    if (!p) return;
    if (is("*MERU*01 K")) {
        p->k = threeReals(value);
    } else if (is("*MERU*01 T ")) {
        g_tRecords = true;
        // The first T text is H and the second is A, the order pointComments writes them in;
        // further ones are ignored.
        if (p->texts.size() < 2) p->texts.emplace_back(value);
    } else if (is("*MERU*01 S")) {
        p->s = toInt16(value);
    } else if (is("*MERU*01 EN") || is("*MERU*01 EM")) {
        // The entry's own number before ";" is dropped, as the text goes to the last E entry read,
        // whatever its number. "12[mm]" followed by "1;abc" becomes "12[mm]|abc", which eFields
        // takes apart again.
        if (!p->data.e.empty()) {
            p->data.e.back().text += '|';
            p->data.e.back().text += field(after(value, ';'));
        }
    } else if (is("*MERU*01 E ")) {
        std::string_view rest = value;
        if (!p->eSeen) {
            p->eSeen = true;
            rest = after(value, ';');  // the announced E count is taken from the entries read
        }
        InfoData::Entry e;
        // For a first line "3;1;12[mm]" the rest is "1;12[mm]": number 1, text "12[mm]". Later ";"
        // stay in the text.
        e.number = toInt(before(rest, ';'));
        e.text = field(after(rest, ';'));
        p->data.e.push_back(std::move(e));
    } else if (is("*MERU*01 P")) {
        InfoData::PEntry pe;
        // Only the first two commas separate, so "1,2,a,b;c;d" gives 1, 2, "a,b" and "c;d". This
        // is why pointComments replaces ";" in the first text but leaves the second alone.
        pe.a = toInt(value);
        std::string_view rest = after(value, ',');
        pe.b = toInt(rest);
        rest = after(rest, ',');
        pe.first = before(rest, ';');
        pe.second = after(rest, ';');
        p->data.p.push_back(std::move(pe));
    }
}

// Appends a node for each record gathered, the last one read first, so the nodes stand in the
// reverse order of the comments. To be called once reading is done, as later lines no longer reach
// nodes already made.
void InfoCollector::emit(DrawingDocument* doc) {
    DxfLayerNode* layer0 = findLayer(doc, "0");
    for (auto it = records_.rbegin(); it != records_.rend(); ++it) {
        Record* r = *it;
        DrawingNode* node = nullptr;
        if (r->kind == dk::InfoPoint) {
            auto* ip = append<DxfInfoPointNode>(doc, dk::InfoPoint);
            if (!ip) continue;
            // Gives both texts a place even if fewer T lines came; a missing one is empty.
            r->texts.resize(2);
            r->data.h = r->texts[0];
            r->data.a = r->texts[1];
            ip->insert = r->k;
            ip->s = r->s;
            encodeInfoData(r->data, ip);
            node = ip;
        } else {
            auto* ir = append<DxfInfoRecordNode>(doc, static_cast<uint8_t>(r->kind));
            if (!ir) continue;
            ir->n = r->n;
            ir->k = r->k;
            ir->s = r->s;
            std::copy(r->wn, r->wn + 3, ir->wn);
            node = ir;
        }
        node->layer = layer0;
    }
}

// Only for nodes of the three information kinds: whatever isn't an InfoPoint is cast to a record
// node unchecked.
std::vector<std::string> infoComments(const DrawingNode* node) {
    if (node->kind == dk::InfoPoint) return pointComments(static_cast<const DxfInfoPointNode*>(node));
    return recordComments(static_cast<const DxfInfoRecordNode*>(node));
}

}  // namespace tsdoc
