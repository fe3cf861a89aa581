/*
 * Turns standards into the bytes of a catalog database: each one becomes a block 1, which is
 * padded, scrambled and placed behind a header and an index. BlockBuilder grows several sections
 * side by side that refer to each other by number, and puts values and texts into shared pools;
 * these are written last, because the sections before them still add entries. checkDescription is
 * not called by buildDatabase, so a caller that wants duplicates refused runs it first. Icon files
 * store their counts big-endian, while the database's own numbers are little-endian.
 */
#include "meru/catalogwriter/catalog_writer.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <map>
#include <set>

#include "meru/atomic_file.h"
#include "meru/catalog/catalog_format.h"
#include "meru/catalogwriter/formula_compiler.h"

namespace meru::catalogwriter {

// Counts bytes, so an accented letter in UTF-8 takes two. A text of exactly size bytes passes and
// then fills its field with no zero behind it.
void checkFits(std::string_view value, size_t size, const std::string& field) {
    if (value.size() > size)
        throw WriterError(field + " takes at most " + std::to_string(size) + " characters, not " +
                          std::to_string(value.size()));
}

namespace {

namespace wdb = meru::catalog::wdb;

// Growing buffer that stores integers lowest byte first whatever the machine's own order: 0x20100
// becomes 00 01 02 00.
class Bytes {
public:
    void i32(int32_t v) {
        uint32_t u = static_cast<uint32_t>(v);
        for (int i = 0; i < 4; ++i) b_.push_back(static_cast<uint8_t>(u >> (8 * i)));
    }
    void u32(uint32_t v) { i32(static_cast<int32_t>(v)); }
    // Cuts a longer text silently and fills a shorter one with zeros; callers use checkFits first
    // where a cut must not happen.
    void fixed(std::string_view s, size_t n) {
        for (size_t i = 0; i < n; ++i) b_.push_back(i < s.size() ? static_cast<uint8_t>(s[i]) : 0);
    }
    void zeros(size_t n) { b_.insert(b_.end(), n, 0); }
    void raw(const std::vector<uint8_t>& v) { b_.insert(b_.end(), v.begin(), v.end()); }
    void raw(std::string_view s) { b_.insert(b_.end(), s.begin(), s.end()); }
    // Overwrites four bytes that must already exist: the buffer does not grow here, and at is not
    // checked.
    void put32(size_t at, int32_t v) {
        for (int i = 0; i < 4; ++i) b_[at + i] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
    }
    size_t size() const { return b_.size(); }
    std::vector<uint8_t>& data() { return b_; }

private:
    std::vector<uint8_t> b_;
};

// A counted section: its size (size field included) in front of the body.
void counted(Bytes& out, const Bytes& body) {
    // An empty body still gives a section, consisting of the number 4 alone.
    out.i32(static_cast<int32_t>(body.size() + 4));
    // data() has no const form; the cast is harmless because raw only reads.
    out.raw(const_cast<Bytes&>(body).data());
}
// A counted section whose records start at byte 8.
void countedRecords(Bytes& out, int32_t count, const Bytes& records) {
    // The 8 covers the size field and the count: two records of 8 bytes give 24, 2 and then 16
    // bytes.
    out.i32(static_cast<int32_t>(records.size() + 8));
    out.i32(count);
    out.raw(const_cast<Bytes&>(records).data());
}

// Gives the shortest text that reads back as v, such as 0.1. If that takes more than 15 characters
// it is rounded to 8 decimals in scientific form: one third becomes 3.33333333e-01.
std::string realText(double v) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    std::string s(buf, r.ptr);
    if (s.size() > 15) {
        r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 8);
        s.assign(buf, r.ptr);
    }
    return s;
}

// Collects the constants of one standard. Numbers are addressed by an index from 1, texts and
// names by their byte offset in the pool.
class Pools {
public:
    Pools() {
        // The zero byte at offset 0 is the empty text, which is why add can return 0 for it
        // without storing anything.
        text_.push_back('\0');
        name_.push_back('\0');
    }
    // Equal integers are not shared, unlike reals and texts: each call takes a new place.
    uint32_t integer(int32_t v) {
        ints_.push_back(v);
        return static_cast<uint32_t>(ints_.size());
    }
    uint32_t real(double v) {
        // The written text is the key, so two values that round to the same text share one entry.
        std::string t = realText(v);
        auto it = realIndex_.find(t);
        if (it != realIndex_.end()) return it->second;
        reals_.push_back(t);
        return realIndex_[t] = static_cast<uint32_t>(reals_.size());
    }
    uint32_t text(std::string_view t) { return add(text_, textIndex_, t); }
    uint32_t name(std::string_view t) { return add(name_, nameIndex_, t); }

    // The first two counts are numbers of entries, the last two are bytes, ending zeros included.
    void write(Bytes& out) const {
        out.i32(static_cast<int32_t>(ints_.size()));
        for (int32_t v : ints_) out.i32(v);
        out.i32(static_cast<int32_t>(reals_.size()));
        for (const auto& r : reals_) out.fixed(r, wdb::kRealTextSize);
        out.i32(static_cast<int32_t>(text_.size()));
        out.raw(text_);
        out.i32(static_cast<int32_t>(name_.size()));
        out.raw(name_);
    }

private:
    // Stores each text once and returns its offset. In a new pool "AB" gets 1, "C" then gets 4,
    // and "AB" again gives 1.
    static uint32_t add(std::string& pool, std::map<std::string, uint32_t>& index, std::string_view t) {
        if (t.empty()) return 0;
        auto it = index.find(std::string(t));
        if (it != index.end()) return it->second;
        // A text's place is stored in a word's 30 bits.
        if (pool.size() > wdb::kPayloadMask) throw WriterError("the texts of a standard take more than 1 GiB");
        uint32_t at = static_cast<uint32_t>(pool.size());
        pool.append(t);
        pool.push_back('\0');
        index[std::string(t)] = at;
        return at;
    }
    std::vector<int32_t> ints_;
    std::vector<std::string> reals_;
    std::map<std::string, uint32_t> realIndex_;
    std::string text_, name_;
    std::map<std::string, uint32_t> textIndex_, nameIndex_;
};

// Builds the block of one standard. It keeps a reference to the Standard, which must outlive it,
// and its lambdas capture this, so it must not be copied or moved. build() is for one call: a
// second would append all records again.
class BlockBuilder {
public:
    explicit BlockBuilder(const Standard& s) : s_(s) {
        // Numbers are positions in the list. All are known before the first formula is compiled,
        // so formulas and rules can name a later characteristic.
        for (size_t i = 0; i < s.characteristics.size(); ++i)
            numbers_[s.characteristics[i].id] = static_cast<int32_t>(i);
        formulaPools_.characteristic = [this](std::string_view id) -> std::optional<int32_t> {
            auto it = numbers_.find(std::string(id));
            if (it == numbers_.end()) return std::nullopt;
            return it->second;
        };
        formulaPools_.real = [this](double v) { return pools_.real(v); };
        formulaPools_.text = [this](std::string_view t) { return pools_.text(t); };
    }

    std::vector<uint8_t> build() {
        // This and buildHeader both add references, so both must run before refs_ is written
        // below.
        prepareCharacteristics();
        Bytes header = buildHeader();
        Bytes out;
        // The revision field ends in its zero: it holds one character less than its bytes.
        checkFits(s_.revision, wdb::kRevisionSize - 1, "standard '" + s_.key + "': \"revision\"");
        out.fixed(s_.revision, wdb::kRevisionSize);
        counted(out, header);
        counted(out, Bytes());  // section B
        counted(out, refs_);
        counted(out, Bytes());  // section D
        // The first two are sizes in bytes, the third is the number of records in each of the two
        // tables.
        out.i32(static_cast<int32_t>(chars_.size()));
        out.i32(static_cast<int32_t>(prompts_.size()));
        out.i32(static_cast<int32_t>(s_.characteristics.size()));
        out.i32(0);
        out.raw(chars_.data());
        out.raw(prompts_.data());
        Bytes columns;
        for (const auto& id : s_.columns) {
            columns.i32(number(id));
            columns.i32(0);
        }
        countedRecords(out, static_cast<int32_t>(s_.columns.size()), columns);
        counted(out, Bytes());  // F
        counted(out, Bytes());  // G
        counted(out, Bytes());  // H
        countedRecords(out, chainCount_, chains_);
        countedRecords(out, decisionCount_, decisions_);
        // The section's size is in bytes, while decisions point into it by word.
        counted(out, code_);
        out.i32(0);  // size group 2
        out.i32(0);
        countedRecords(out, ruleCount_, rules_);
        for (int i = 0; i < wdb::kSizeGroup3; ++i) out.i32(0);
        counted(out, Bytes());  // M
        writeData(out);
        writeViews(out);
        out.zeros(wdb::kFixedBlockSize);
        // Has to follow writeData and writeViews, which still put values and names into the pools.
        pools_.write(out);
        // data() returns a reference, so without the move the whole block would be copied.
        return std::move(out.data());
    }

private:
    int32_t number(const std::string& id) const {
        auto it = numbers_.find(id);
        if (it == numbers_.end()) throw WriterError("standard " + s_.key + ": unknown characteristic '" + id + "'");
        return it->second;
    }
    // Appends a reference and returns its number, counted from 0. Rules and output lists are
    // stored as a first number and a count, so the references of one list must be added in one run
    // with no others in between.
    int32_t ref(int32_t kind, int32_t value) {
        refs_.i32(kind);
        refs_.i32(value);
        return refCount_++;
    }
    int32_t valueRef(const Value& v) {
        if (auto* i = std::get_if<int32_t>(&v)) return ref(wdb::kRefInteger, static_cast<int32_t>(pools_.integer(*i)));
        if (auto* d = std::get_if<double>(&v)) return ref(wdb::kRefReal, static_cast<int32_t>(pools_.real(*d)));
        if (auto* t = std::get_if<std::string>(&v)) return ref(wdb::kRefText, static_cast<int32_t>(pools_.text(*t)));
        // An absent value becomes a reference to the empty text at place 0.
        return ref(wdb::kRefText, 0);
    }
    // Appends the compiled words and returns the number of the first one, counted in words over
    // all formulas of the standard. Compiling also adds the formula's constants to the pools.
    int32_t emitCode(const std::string& formula) {
        int32_t start = codeWords_;
        std::vector<uint32_t> code;
        try {
            code = compileFormula(formula, formulaPools_);
        } catch (const WriterError& e) {
            // The compiler sees only the formula, so the place in the description is added to its
            // message here.
            throw WriterError("standard " + s_.key + ", characteristic " + current_ + ": " + e.what());
        }
        for (uint32_t w : code) {
            code_.u32(w);
            ++codeWords_;
        }
        return start;
    }

    // Adds one chain record per algorithm, linked by number, and returns the first. Three
    // algorithms added when chainCount_ is 5 get the links 6, 7 and -1, and the result is 5.
    int32_t addChain(const std::vector<Algorithm>& algorithms) {
        if (algorithms.empty())
            throw WriterError("standard " + s_.key + ": calculated characteristic without algorithm");
        int32_t first = chainCount_;
        for (size_t a = 0; a < algorithms.size(); ++a) {
            const Algorithm& alg = algorithms[a];
            if (alg.empty()) throw WriterError("standard " + s_.key + ": empty algorithm");
            // Decisions are numbered within their algorithm in the description but across the
            // whole standard in the file; adding base converts one to the other.
            int32_t base = decisionCount_;
            for (const auto& d : alg) {
                int32_t cond = d.condition.empty() ? -1 : emitCode(d.condition);
                // With base 10, gotoDecision 2 is stored as -12, the minus sign telling it from a
                // place in the code. The action text is then ignored and not compiled.
                int32_t action = d.gotoDecision >= 0 ? -(base + d.gotoDecision) : emitCode(d.action);
                decisions_.i32(cond);
                decisions_.i32(action);
                decisions_.i32(d.elseDecision >= 0 ? base + d.elseDecision : -1);
                ++decisionCount_;
            }
            chains_.i32(a + 1 < algorithms.size() ? chainCount_ + 1 : -1);
            chains_.zeros(12);
            chains_.i32(base);
            chains_.i32(0);
            ++chainCount_;
        }
        return first;
    }

    // Adds the references of the dependencies as one run and those of the alternatives as the
    // next, then a record that points to both, and returns the rule's number.
    int32_t addRule(const Characteristic& c) {
        const Rule& r = c.rule;
        int32_t depFirst = refCount_;
        for (const auto& d : r.dependencies) ref(wdb::kRefCharacteristic, number(d));
        int32_t altFirst = refCount_;
        // Counts references, not alternatives: each has a display text and a value, so three
        // alternatives give 6.
        int32_t altTwice = 0;
        if (r.list) {
            for (const auto& a : r.alternatives) {
                ref(wdb::kRefText, static_cast<int32_t>(pools_.text(a.display)));
                valueRef(a.value);
                altTwice += 2;
            }
        } else {
            // A single rule is stored like a list with one alternative whose display text and
            // value are the same text.
            int32_t t = static_cast<int32_t>(pools_.text(r.text));
            ref(wdb::kRefText, t);
            ref(wdb::kRefText, t);
            altTwice = 2;
        }
        rules_.i32(r.list ? wdb::kRuleFormList : 1);
        rules_.i32(r.decimalsFrom.empty() ? -1 : number(r.decimalsFrom));
        rules_.i32(r.delimiterSet);
        rules_.zeros(8);
        rules_.i32(static_cast<int32_t>(r.dependencies.size()));
        rules_.i32(depFirst);
        rules_.i32(altTwice);
        rules_.i32(altFirst);
        return ruleCount_++;
    }

    // Writes one prompt record and one characteristic record per entry, in the same order, so
    // promptNo is also the characteristic's number.
    void prepareCharacteristics() {
        int32_t promptNo = 0;
        for (const auto& c : s_.characteristics) {
            if (c.id.empty()) throw WriterError("standard '" + s_.key + "': a characteristic without \"id\"");
            checkFits(c.id, 8,
                      "standard '" + s_.key + "', characteristic " + std::to_string(promptNo + 1) + ": \"id\"");
            // Must be set before addChain, as emitCode names it in error messages.
            current_ = c.id;
            // Stays -1 for fixed and column kinds; otherwise it is the number of the first chain
            // or of the rule.
            int32_t link = -1;
            if (c.kind == wdb::kKindCalculated) link = addChain(c.algorithms);
            if (c.kind == wdb::kKindRule) link = addRule(c);
            // Only the place of the prompt text, at byte 16, is filled in; the zeros around it
            // bring the record to kPromptSize.
            prompts_.zeros(16);
            prompts_.i32(static_cast<int32_t>(pools_.name(c.prompt)));
            prompts_.zeros(wdb::kPromptSize - 20);
            chars_.fixed(c.id, 8);
            chars_.i32(promptNo++);
            chars_.i32(c.kind);
            chars_.i32(c.type);
            chars_.i32(link);
            chars_.zeros(8);
            chars_.i32(static_cast<int32_t>(pools_.name(c.id)));
            chars_.i32(c.width);
            chars_.i32(c.decimals);
        }
    }

    Bytes buildHeader() {
        Bytes h;
        // counted puts the 4-byte size field in front later, so h begins at byte 4 of the section.
        // Offsets count from the section's start and are lowered by 4: offset 20 is byte 16 of h.
        h.zeros(wdb::kHdrOutputLists - 4 + wdb::kOutputListSize * s_.outputLists.size());
        auto put = [&](size_t offset, int32_t v) { h.put32(offset - 4, v); };
        for (int d = 0; d < wdb::kDelimiterSets; ++d) {
            // The two characters take bytes 2 and 3 of a 4-byte slot; bytes 0 and 1 stay zero.
            h.data()[wdb::kHdrDelimiters - 4 + 4 * d + 2] = static_cast<uint8_t>(s_.delimiters[d][0]);
            h.data()[wdb::kHdrDelimiters - 4 + 4 * d + 3] = static_cast<uint8_t>(s_.delimiters[d][1]);
        }
        put(wdb::kHdrSecondTitle, static_cast<int32_t>(pools_.name(s_.secondTitle)));
        put(wdb::kHdrTitle, static_cast<int32_t>(pools_.name(s_.title)));
        // number throws for an unknown identifier, so the designation, and likewise the part name
        // below, must name a characteristic of the standard.
        put(wdb::kHdrDesignation, number(s_.designation));
        if (s_.bom.size() > wdb::kBomSlots) throw WriterError("standard " + s_.key + ": more than 11 BOM texts");
        // Unused slots get -1, because 0 is the number of the first characteristic.
        for (int k = 0; k < wdb::kBomSlots; ++k)
            put(wdb::kHdrBom + 4 * k, k < static_cast<int>(s_.bom.size()) ? number(s_.bom[k]) : -1);
        put(wdb::kHdrPartName, number(s_.partName));
        put(wdb::kHdrOutputListCount, static_cast<int32_t>(s_.outputLists.size()));
        for (size_t k = 0; k < s_.outputLists.size(); ++k) {
            const auto& l = s_.outputLists[k];
            // Taken before the elements are added, so it is the number of this list's first
            // reference.
            int32_t first = refCount_;
            for (const auto& e : l.elements) {
                switch (e.kind) {
                case OutputElement::Kind::Characteristic: ref(wdb::kRefCharacteristic, number(e.id)); break;
                case OutputElement::Kind::Integer: valueRef(Value(e.integer)); break;
                case OutputElement::Kind::Real: valueRef(Value(e.real)); break;
                case OutputElement::Kind::Text: valueRef(Value(e.text)); break;
                }
            }
            size_t at = wdb::kHdrOutputLists + wdb::kOutputListSize * k;
            put(at, static_cast<int32_t>(pools_.name(l.name)));
            put(at + 4, static_cast<int32_t>(l.elements.size()));
            put(at + 8, first);
        }
        return h;
    }

    // An absent value is the word 0. Integers use tag 0 as well, but their pool index starts at 1,
    // which keeps the two apart.
    uint32_t valueWord(const Value& v) {
        if (auto* i = std::get_if<int32_t>(&v)) return wdb::word(0, pools_.integer(*i));
        if (auto* d = std::get_if<double>(&v)) return wdb::word(1, pools_.real(*d));
        if (auto* t = std::get_if<std::string>(&v)) return wdb::word(2, pools_.text(*t));
        return 0;
    }

    void writeData(Bytes& out) {
        Bytes records, words;
        int32_t wordCount = 0;
        for (const auto& r : s_.records) {
            // A shorter record is accepted here and stored with its own count; checkRecords is
            // stricter and refuses it.
            if (r.values.size() > s_.columns.size())
                throw WriterError("standard " + s_.key + ": record with more values than columns");
            records.i32(r.key);
            records.zeros(24);
            records.i32(static_cast<int32_t>(r.values.size()));
            // Place of the record's first value, counted in words: after a record with 3 values
            // the next one starts at 3.
            records.i32(wordCount);
            for (const auto& v : r.values) {
                words.u32(valueWord(v));
                ++wordCount;
            }
        }
        countedRecords(out, static_cast<int32_t>(s_.records.size()), records);
        counted(out, words);
    }

    void writeViews(Bytes& out) {
        Bytes rec, txt, lnk;
        for (const auto& v : s_.viewRecords) {
            rec.zeros(12);
            rec.i32(v.group);
            rec.i32(v.inUse ? 1 : 0);
            rec.zeros(4);
            rec.data().push_back(static_cast<uint8_t>(v.degree));
            rec.data().push_back(v.view);
            rec.data().push_back(v.variation);
            rec.data().push_back(v.state);
        }
        for (const auto& t : s_.viewTexts) {
            txt.i32(t.kind);
            txt.zeros(8);
            txt.i32(t.group);
            txt.i32(static_cast<int32_t>(pools_.name(t.name)));
            txt.data().push_back(t.number);
            // Brings the single byte before it to a full 4 bytes, for a text record of 24.
            txt.zeros(3);
        }
        for (const auto& l : s_.viewLinks) {
            lnk.i32(l.group);
            lnk.data().push_back(l.view);
            lnk.data().push_back(l.linked);
            lnk.zeros(2);
            for (int32_t a : l.angles) lnk.i32(a);
        }
        // The three sizes are in bytes and stand together ahead of the data. A view record takes
        // 28 bytes and a link 20, so two view records give 56.
        out.i32(static_cast<int32_t>(rec.size()));
        out.i32(static_cast<int32_t>(txt.size()));
        out.i32(static_cast<int32_t>(lnk.size()));
        for (int i = 3; i < wdb::kSizeGroup4; ++i) out.i32(0);
        out.raw(rec.data());
        out.raw(txt.data());
        out.raw(lnk.data());
    }

    const Standard& s_;
    std::string current_;  // the characteristic being prepared
    std::map<std::string, int32_t> numbers_;
    FormulaPools formulaPools_;
    Pools pools_;
    Bytes refs_, chars_, prompts_, chains_, decisions_, code_, rules_;
    // Each count is also the number that the next record of its section will get, so it must rise
    // with every record appended.
    int32_t refCount_ = 0, chainCount_ = 0, decisionCount_ = 0, codeWords_ = 0, ruleCount_ = 0;
};

// Highest byte first, the opposite of Bytes::i32: 258 becomes 00 00 01 02.
void appendBigEndian(std::vector<uint8_t>& b, int32_t v) {
    uint32_t u = static_cast<uint32_t>(v);
    for (int i = 3; i >= 0; --i) b.push_back(static_cast<uint8_t>(u >> (8 * i)));
}

// Scrambles a block with the padding the readers read past it.
std::vector<uint8_t> scrambled(const std::vector<uint8_t>& plain, uint32_t key) {
    std::vector<uint8_t> b(plain);
    // The zeros are added before scrambling, so the padding is scrambled along with the block.
    b.resize(wdb::paddedBlockSize(plain.size()), 0);
    wdb::scramble(b.data(), b.size(), key);
    return b;
}

void checkCharacteristics(const Standard& s, const std::string& where) {
    std::set<std::string> ids;
    for (const Characteristic& c : s.characteristics) {
        if (!ids.insert(c.id).second) throw WriterError(where + ": characteristic '" + c.id + "' is given twice");
        for (size_t a = 0; a < c.algorithms.size(); ++a) {
            int32_t n = static_cast<int32_t>(c.algorithms[a].size());
            for (size_t k = 0; k < c.algorithms[a].size(); ++k) {
                const Decision& d = c.algorithms[a][k];
                // With 3 decisions, -1 to 2 pass while 3 and -2 are refused. Without this check
                // addChain would turn a 3 into the first decision of whatever algorithm follows.
                if (d.gotoDecision >= n || d.elseDecision >= n || d.gotoDecision < -1 || d.elseDecision < -1)
                    throw WriterError(where + ", characteristic '" + c.id + "', algorithm " + std::to_string(a + 1) +
                                      ", decision " + std::to_string(k + 1) + ": continues outside its " +
                                      std::to_string(n) + " decisions");
            }
        }
    }
}

void checkRecords(const Standard& s, const std::string& where) {
    std::set<int32_t> keys;
    for (size_t i = 0; i < s.records.size(); ++i) {
        const DataRecord& r = s.records[i];
        std::string record = where + ", record " + std::to_string(i + 1) + " (key " + std::to_string(r.key) + ")";
        // insert reports false in second when the key was already in the set.
        if (!keys.insert(r.key).second) throw WriterError(record + ": the key is given twice");
        if (r.values.size() != s.columns.size())
            throw WriterError(record + ": " + std::to_string(r.values.size()) + " values for " +
                              std::to_string(s.columns.size()) + " columns");
    }
}

}  // namespace

void checkDescription(const std::vector<Standard>& standards) {
    if (standards.empty()) throw WriterError("the description holds no standards");
    std::set<std::pair<std::string, std::string>> seen;
    for (const Standard& s : standards) {
        std::string where = "standard '" + s.key + "'";
        // The pair is what must be unique: the same key may appear in two folders.
        if (!seen.insert({s.folder, s.key}).second)
            throw WriterError(where + " is given twice in folder '" + s.folder + "'");
        checkCharacteristics(s, where);
        checkRecords(s, where);
    }
}

std::vector<uint8_t> buildCharacteristicBlock(const Standard& s) { return BlockBuilder(s).build(); }

// Reserves the index first, as its size follows from the number of entries, and fills in each
// entry once the places of its blocks are known.
Database buildDatabase(const std::vector<RawEntry>& entries, uint32_t version) {
    Database db;
    Bytes out;
    out.fixed(wdb::kSignature, 13);
    out.u32(version);
    db.indexOffset = static_cast<int32_t>(wdb::kMinFileSize);
    out.i32(db.indexOffset);
    out.i32(static_cast<int32_t>(entries.size()));
    // The signature and three numbers make 13 + 4 + 4 + 4 = 25 bytes. kHeaderSize must equal that
    // for the index to start at indexOffset.
    out.zeros(wdb::kMinFileSize - wdb::kHeaderSize);
    size_t indexAt = out.size();
    out.zeros(wdb::kIndexEntrySize * entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        const RawEntry& e = entries[i];
        EntryLayout l;
        l.block1Offset = static_cast<int32_t>(out.size());
        // The length before padding. The next block begins after the padded bytes, so its offset
        // can be larger than this offset plus this length.
        l.block1Length = static_cast<int32_t>(e.block1.size());
        out.raw(scrambled(e.block1, wdb::kBlock1Key));
        // Without a block 2 nothing is appended, and its offset and length stay 0 in the index.
        if (!e.block2.empty()) {
            l.block2Offset = static_cast<int32_t>(out.size());
            l.block2Length = static_cast<int32_t>(e.block2.size());
            out.raw(scrambled(e.block2, wdb::kBlock2Seed));
        }
        size_t at = indexAt + wdb::kIndexEntrySize * i;
        // Folder and key are cut at 8 bytes here; the overload for standards refuses longer ones
        // beforehand.
        for (size_t k = 0; k < 8; ++k) {
            out.data()[at + k] = k < e.folder.size() ? static_cast<uint8_t>(e.folder[k]) : 0;
            out.data()[at + 8 + k] = k < e.key.size() ? static_cast<uint8_t>(e.key[k]) : 0;
        }
        out.put32(at + 16, l.block1Offset);
        out.put32(at + 20, l.block1Length);
        out.put32(at + 24, l.block2Offset);
        out.put32(at + 28, l.block2Length);
        db.layout.push_back(l);
    }
    db.bytes = std::move(out.data());
    return db;
}

Database buildDatabase(const std::vector<Standard>& standards, uint32_t version) {
    std::vector<RawEntry> entries;
    for (const auto& s : standards) {
        if (s.key.empty()) throw WriterError("a standard without \"key\"");
        // entries holds the standards already built, so the message counts from 1.
        checkFits(s.key, 8, "standard " + std::to_string(entries.size() + 1) + ": \"key\"");
        checkFits(s.folder, 8, "standard '" + s.key + "': \"folder\"");
        entries.push_back({s.folder, s.key, buildCharacteristicBlock(s), s.iconBlock});
    }
    return buildDatabase(entries, version);
}

// Turns the failure result of writeFileAtomic into a WriterError that carries its message.
void writeFile(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
    std::string error;
    if (!meru::fs::writeFileAtomic(file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                                   &error))
        throw WriterError(error);
}

// Writes name and value each as a length and zero-ended bytes, the length counting the zero.
// "name" with "AB" takes 4 + 5 + 4 + 3 = 16 bytes.
std::vector<uint8_t> iconAttribute(const std::string& name, const std::string& value) {
    std::vector<uint8_t> b;
    appendBigEndian(b, static_cast<int32_t>(name.size() + 1));
    b.insert(b.end(), name.begin(), name.end());
    b.push_back(0);
    appendBigEndian(b, static_cast<int32_t>(value.size() + 1));
    b.insert(b.end(), value.begin(), value.end());
    b.push_back(0);
    return b;
}

// Writes both counts as given without comparing them with body, which is what lets a test make
// them disagree.
std::vector<uint8_t> buildIconRecordRaw(int32_t bodyLength, int32_t attributeCount, const std::string& type,
                                        const std::vector<uint8_t>& body) {
    std::vector<uint8_t> b;
    appendBigEndian(b, bodyLength);
    appendBigEndian(b, attributeCount);
    // The type field has six bytes but takes at most five characters, so the last one stays zero.
    for (size_t k = 0; k < 6; ++k) b.push_back(k < type.size() && k < 5 ? static_cast<uint8_t>(type[k]) : 0);
    b.insert(b.end(), body.begin(), body.end());
    return b;
}

std::vector<uint8_t> buildIconFile(const std::vector<IconRecord>& records) {
    std::vector<uint8_t> file(std::begin(wdb::kIconMagic), std::end(wdb::kIconMagic));
    for (const auto& r : records) {
        // buildIconRecordRaw would cut a longer type without notice.
        checkFits(r.type, 5, "icon '" + r.name + "': \"type\"");
        std::vector<uint8_t> body = iconAttribute("name", r.name);
        auto data = iconAttribute("data", r.data);
        body.insert(body.end(), data.begin(), data.end());
        for (const auto& [n, v] : r.attributes) {
            auto a = iconAttribute(n, v);
            body.insert(body.end(), a.begin(), a.end());
        }
        // The 2 stands for the name and data attributes, which always come first: three further
        // attributes give 5. The body length leaves out the 14 bytes that buildIconRecordRaw puts
        // in front.
        auto rec = buildIconRecordRaw(static_cast<int32_t>(body.size()), static_cast<int32_t>(2 + r.attributes.size()),
                                      r.type, body);
        file.insert(file.end(), rec.begin(), rec.end());
    }
    return file;
}

}  // namespace meru::catalogwriter
