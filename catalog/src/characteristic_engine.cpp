/*
 * Evaluates one data record on demand: record values and fixed characteristics are entered first,
 * and the others are worked out when something asks for them. ResolveCharacteristic is the hub. It
 * recurses through algorithm chains or rules into the characteristics they need and leaves each
 * result in the shared value set, where later requests find it. Presets are used up as their
 * characteristics come up, and questions go to the host. A declined question sets an error flag
 * that outlasts the step and decides the final status. BuildValueSet has to succeed before
 * anything can be resolved; the view queries at the end read only the table.
 */
#include "meru/catalog/characteristic_engine.h"

#include <algorithm>
#include <cmath>

#include "meru/catalog/catalog_format.h"
#include "meru/catalog/evaluator.h"
#include "meru/catalog/number_text.h"
#include "meru/catalog/rule_text.h"

namespace meru::catalog {
namespace {

constexpr size_t kOutputValueLength = 64;
// Deeper chains of dependencies than this are not resolved (the stack stays bounded).
constexpr int kMaxResolveDepth = 1000;
// Reported identifiers hold up to 7 characters, so "ABCDEFG" is put out as "ABCDEF".
constexpr size_t kOutputNameLength = 6;

std::string cut(std::string_view s, size_t n) { return std::string(s.substr(0, n)); }

// Scoped mark of a characteristic under resolution (dependency cycles end at a marked one) and
// the depth of the resolution.
class ResolvingMark {
public:
    // Marking in the constructor and clearing in the destructor keeps marks and depth balanced on
    // every return path of ResolveCharacteristic.
    ResolvingMark(std::vector<uint8_t>& marks, int n, int& depth) : marks_(marks), n_(n), depth_(depth) {
        marks_[n_] = 1;
        ++depth_;
    }
    ~ResolvingMark() {
        marks_[n_] = 0;
        --depth_;
    }

private:
    // Refers to the engine's own vector, which must not be resized or reassigned while a mark is
    // alive.
    std::vector<uint8_t>& marks_;
    int n_;
    int& depth_;
};

}  // namespace

// Table and host are held by reference and must outlive the engine.
CharacteristicEngine::CharacteristicEngine(const CharacteristicTable& table, EngineHost& host, bool askUser)
    : t_(table), host_(host), askUser_(askUser) {}

// The numbers are read from the stored text, after it was cut, so all three fields agree on the
// same characters. "12.5 mm" gives integer 12 and real 12.5 and keeps its text. A text without a
// leading number gives 0 and still counts as defined.
void CharacteristicEngine::SetFromText(CharacteristicValue& v, std::string_view text) {
    v.setText(text);
    if (v.type == wdb::kTypeText) {
        v.integer = 0;
        v.real = 0;
    } else {
        v.integer = leadingIntOr0(v.text);
        v.real = leadingNumberOr0(v.text);
    }
}

// Starts a fresh evaluation and drops the error flag of the previous one. When no record has the
// key, the value set stays empty and ResolveCharacteristic then refuses every number.
bool CharacteristicEngine::BuildValueSet(int32_t recordKey, std::vector<Preset> presets) {
    error_ = false;
    values_.clear();
    presets_ = std::move(presets);
    for (auto& p : presets_) {
        p.name = cut(p.name, 7);
        p.value = cut(p.value, kMaxValueText);
    }
    auto record = std::find_if(t_.dataRecords.begin(), t_.dataRecords.end(),
                               [&](const DataRecord& r) { return r.key == recordKey; });
    if (record == t_.dataRecords.end()) return false;
    values_.resize(t_.characteristics.size());
    resolving_.assign(t_.characteristics.size(), 0);
    for (size_t i = 0; i < values_.size(); ++i) {
        const Characteristic& c = t_.characteristics[i];
        values_[i].identifier = c.reported;
        values_[i].type = c.type;
        // Fixed characteristics start as defined and empty. ResolveCharacteristic has no way to
        // work one out, so one without a column in the record would otherwise stay undefined.
        if (c.kind == wdb::kKindFixed) values_[i].setText("");
    }
    // The i-th value word of a record belongs to the characteristic named by column i.
    for (int32_t i = 0; i < record->valueCount; ++i) {
        const Characteristic& c = t_.characteristics[static_cast<size_t>(t_.columns[static_cast<size_t>(i)])];
        CharacteristicValue& v = values_[static_cast<size_t>(t_.columns[static_cast<size_t>(i)])];
        uint32_t w = t_.valueWords[static_cast<size_t>(record->valueFirst + i)];
        // The selector picks the pool. For numbers the payload is a 1-based index, for texts it is
        // the offset itself. Payload 0 means an empty value and is handled first, so payload - 1
        // cannot wrap around.
        uint32_t sel = w >> wdb::kSelectorShift, payload = w & wdb::kPayloadMask;
        v.integer = 0;
        v.real = 0;
        if (payload == 0) {
            v.setText("");
        } else if (sel == 0) {
            v.integer = t_.integerPool[payload - 1];
            v.real = v.integer;
            // For integers the decimals field is the minimum number of digits: 7 with width 5 and
            // decimals 3 becomes "  007".
            v.setText(c.decimals > 0 ? formatIntPadded(v.integer, c.width, c.decimals) : formatInt(v.integer));
        } else if (sel == 1) {
            v.real = t_.realPool[payload - 1];
            // Record values are rounded, whereas ApplyAlternative truncates: 12.5 gives integer 13
            // here and 12 there.
            v.integer = roundToInt(v.real);
            v.setText(formatFixed(v.real, c.decimals));
        } else {
            v.setText(t_.text(payload));
        }
    }
    return true;
}

// Enters the first preset whose name equals the table identifier (not the reported one). The value
// is not checked here; for rule characteristics the check follows in ResolveList or
// ResolveSingleRule.
bool CharacteristicEngine::TakePreset(int n) {
    const std::string& id = t_.characteristics[static_cast<size_t>(n)].identifier;
    for (auto& p : presets_) {
        if (p.name != id) continue;
        SetFromText(values_[static_cast<size_t>(n)], p.value);
        // Blanking the name keeps a rejected preset from being entered again if the characteristic
        // is resolved a second time.
        p.name.assign(1, ' ');  // consumed
        return true;
    }
    return false;
}

// Walks from record d until an action has run, a false condition has no branch, or the code needs
// an undefined characteristic. In the last case its number goes to missing so that the caller can
// resolve it and start over.
CharacteristicEngine::TreeResult CharacteristicEngine::RunDecisionTree(int d, int target, int& missing) {
    // Every step moves to another record; more steps than records means a loop in the table.
    for (size_t steps = 0; steps <= t_.decisions.size(); ++steps) {
        if (d < 0 || static_cast<size_t>(d) >= t_.decisions.size()) return TreeResult::Fault;
        const DecisionRecord& rec = t_.decisions[static_cast<size_t>(d)];
        if (rec.condition != -1) {
            int r = EvaluateCode(t_, rec.condition, values_, -1);
            if (r == kEvalFault) return TreeResult::Fault;
            if (r < 0) {
                // Undoes the evaluator's encoding -n-1: a result of -5 names characteristic 4. The
                // fault value is negative too and has to be tested before this.
                missing = -r - 1;
                return TreeResult::Missing;
            }
            if (r == 0) {
                if (rec.falseBranch == -1) return TreeResult::NoAssignment;
                d = rec.falseBranch;
                continue;
            }
        }
        // A negative action is a jump: -12 continues at record 12. Record 0 cannot be reached this
        // way, because action 0 is a code start.
        if (rec.action < 0) {
            d = -rec.action;
            continue;
        }
        int r = EvaluateCode(t_, rec.action, values_, target);
        if (r == kEvalFault) return TreeResult::Fault;
        if (r < 0) {
            missing = -r - 1;
            return TreeResult::Missing;
        }
        // An action can run to its end and still leave the target undefined, so the value's state
        // decides.
        return values_[static_cast<size_t>(target)].defined() ? TreeResult::Assigned : TreeResult::NoAssignment;
    }
    return TreeResult::Fault;
}

// Runs every tree of the chain in order; an assignment does not end it, so a later tree can
// replace the value of an earlier one. Returning n means only that the chain was completed, not
// that n has a value.
int CharacteristicEngine::RunAlgorithms(int n) {
    int chain = t_.characteristics[static_cast<size_t>(n)].link;
    for (size_t steps = 0; chain != -1; ++steps) {
        if (steps >= t_.chains.size() || chain < 0 || static_cast<size_t>(chain) >= t_.chains.size()) return -1;
        const ChainRecord& c = t_.chains[static_cast<size_t>(chain)];
        int missing = -1;
        TreeResult r = RunDecisionTree(c.firstDecision, n, missing);
        if (r == TreeResult::Fault) {
            values_[static_cast<size_t>(n)].undefine();
            return -1;
        }
        if (r == TreeResult::Missing) {
            // Drops what earlier trees of the chain assigned. The chain is run again from its
            // first record once the needed characteristic is resolved, and a half-finished value
            // must not pass for the result.
            values_[static_cast<size_t>(n)].undefine();
            return missing;
        }
        chain = c.next;
    }
    return n;
}

// Returns at once for a defined value, so a characteristic is normally worked out, or asked for,
// only once per evaluation. Failure leaves it undefined.
bool CharacteristicEngine::ResolveCharacteristic(int n) {
    if (n < 0 || static_cast<size_t>(n) >= values_.size()) return false;
    CharacteristicValue& v = values_[static_cast<size_t>(n)];
    if (v.defined()) return true;
    if (resolving_[static_cast<size_t>(n)]) {
        host_.engineMessage("Characteristic '" + v.identifier +
                            "' depends on itself through its algorithms or rules; it stays undefined.");
        return false;
    }
    if (depth_ >= kMaxResolveDepth) {
        host_.engineMessage("Characteristic '" + v.identifier + "' depends on too many others; it stays undefined.");
        return false;
    }
    ResolvingMark mark(resolving_, n, depth_);
    const Characteristic& c = t_.characteristics[static_cast<size_t>(n)];
    if (c.kind == wdb::kKindCalculated) {
        // A preset takes precedence over the algorithms, which are then not run at all.
        if (TakePreset(n)) return true;
        int lastMissing = -1;
        // Each round runs the chain until it needs something undefined, resolves that and tries
        // again. If characteristic 5 needs 3 and then 8, the rounds return 3, 8 and 5. The same
        // number twice in a row means that it could not be resolved, which is why the result of
        // the recursive call can be ignored.
        for (size_t round = 0; round <= values_.size(); ++round) {
            int m = RunAlgorithms(n);
            if (m == n || m < 0 || m == lastMissing) break;
            lastMissing = m;
            ResolveCharacteristic(m);
        }
    } else if (c.kind == wdb::kKindRule) {
        ResolveRule(n);
    }
    return values_[static_cast<size_t>(n)].defined();
}

// Dependencies come first because their values are inserted into the rule's texts. The first one
// that fails stops the search.
void CharacteristicEngine::ResolveRule(int n) {
    const RuleRecord& r = t_.rules[static_cast<size_t>(t_.characteristics[static_cast<size_t>(n)].link)];
    bool dependenciesResolved = true;
    for (int32_t k = 0; k < r.depCount && dependenciesResolved; ++k) {
        int dep = t_.references[static_cast<size_t>(r.depFirst + k)].value;
        if (!values_[static_cast<size_t>(dep)].defined()) dependenciesResolved = ResolveCharacteristic(dep);
    }
    // The preset is entered even when a dependency failed; it then stands without having been
    // compared with the rule.
    TakePreset(n);
    if (!dependenciesResolved) return;
    if (r.form == wdb::kRuleFormList)
        ResolveList(n, r);
    else
        ResolveSingleRule(n, r);
}

// Alternatives are stored as pairs of references, display text first and value second, so
// alternative a starts at altFirst + 2 * a. The vectors offered and texts run in parallel and
// leave out alternatives whose text is empty or cannot be expanded.
void CharacteristicEngine::ResolveList(int n, const RuleRecord& r) {
    CharacteristicValue& v = values_[static_cast<size_t>(n)];
    std::vector<int> offered;  // alternative numbers in the order offered
    std::vector<std::string> texts;
    for (int a = 0; a < r.alternatives(); ++a) {
        std::string_view display = t_.text(t_.references[static_cast<size_t>(r.altFirst + 2 * a)].value);
        auto text = ExpandRuleText(display, t_, r, values_, false);
        if (!text || text->empty()) continue;
        offered.push_back(a);
        texts.push_back(*text);
    }
    // With nothing to offer, the characteristic becomes defined and empty; no question is asked
    // and no error is set.
    if (offered.empty()) {
        v.integer = 0;
        v.real = 0;
        v.setText("");
        return;
    }
    // A sole alternative is applied without a question, also in place of a preset that differs
    // from it.
    if (offered.size() == 1) {
        ApplyAlternative(n, r, offered[0]);
        return;
    }
    // Only a preset can have defined the value at this point. One that matches no alternative
    // leads to the question.
    if (v.defined()) {
        if (auto a = MatchAlternative(n, r, offered, texts)) {
            ApplyAlternative(n, r, *a);
            return;
        }
    }
    int choice = askUser_ ? host_.askChoice(t_.promptText(n), texts) : -1;
    // A cancelled or declined choice sets the flag that makes EvaluatePart return -1, whatever
    // else succeeds.
    if (choice <= 0) {
        error_ = true;
        v.undefine();
        return;
    }
    // The position offered maps back to its alternative, also when some expanded to nothing.
    ApplyAlternative(n, r, offered[static_cast<size_t>(choice - 1)]);
}

// Display texts are compared for all alternatives before any stored value, so a preset equal to
// one alternative's text and another's value selects the former.
std::optional<int> CharacteristicEngine::MatchAlternative(int n, const RuleRecord& r, const std::vector<int>& offered,
                                                          const std::vector<std::string>& texts) const {
    const CharacteristicValue& v = values_[static_cast<size_t>(n)];
    for (size_t i = 0; i < offered.size(); ++i)
        if (texts[i] == v.text) return offered[i];
    for (int a : offered) {
        const Reference& value = t_.references[static_cast<size_t>(r.altFirst + 2 * a + 1)];
        if (v.type == wdb::kTypeText) {
            if (value.kind == wdb::kRefText && t_.text(value.value) == v.text) return a;
        } else if (value.kind == wdb::kRefReal) {
            double x = t_.realPool[static_cast<size_t>(value.value - 1)];
            // The tolerance lets a number written with four decimals match: 0.3333 differs from
            // one third by about 0.000033 and is accepted.
            if (std::fabs(x - leadingNumberOr0(v.text)) < 0.00005) return a;
        }
    }
    return std::nullopt;
}

// Replaces the current value with the stored value of alternative a, not with its display text.
// Numeric characteristics accept real, integer and text references; text ones become empty unless
// the reference is a text.
void CharacteristicEngine::ApplyAlternative(int n, const RuleRecord& r, int a) {
    CharacteristicValue& v = values_[static_cast<size_t>(n)];
    const Reference& value = t_.references[static_cast<size_t>(r.altFirst + 2 * a + 1)];
    if (v.type == wdb::kTypeText) {
        v.integer = 0;
        v.real = 0;
        v.setText(value.kind == wdb::kRefText ? t_.text(value.value) : std::string_view());
        return;
    }
    double x = 0;
    if (value.kind == wdb::kRefReal)
        x = t_.realPool[static_cast<size_t>(value.value - 1)];
    else if (value.kind == wdb::kRefInteger)
        x = t_.integerPool[static_cast<size_t>(value.value - 1)];
    else if (value.kind == wdb::kRefText)
        x = leadingNumberOr0(t_.text(value.value));
    v.real = x;
    v.integer = truncToInt(x);
    // The number of decimals comes from the characteristic the rule names. With 1 decimal, 12.7
    // gives "12.7" for a real and "12" for an integer characteristic.
    int decimals = r.decimalsChar >= 0 ? t_.characteristics[static_cast<size_t>(r.decimalsChar)].decimals : 0;
    v.setText(v.type == wdb::kTypeInteger ? formatInt(v.integer) : formatFixed(x, decimals));
}

// The rule text sits in the first alternative reference. It is expanded only when the rule has
// dependencies; otherwise it is used exactly as stored.
void CharacteristicEngine::ResolveSingleRule(int n, const RuleRecord& r) {
    CharacteristicValue& v = values_[static_cast<size_t>(n)];
    std::string_view stored = t_.text(t_.references[static_cast<size_t>(r.altFirst)].value);
    std::optional<std::string> rule(std::string{stored});
    if (r.depCount > 0) {
        bool range = v.type != wdb::kTypeText && IsReferenceRange(stored, EffectiveDelimiters(t_, r));
        rule = ExpandRuleText(stored, t_, r, values_, range);
    }
    bool rejected = false;
    // A reference in the rule that cannot be filled in leaves the characteristic undefined and
    // discards a preset, but asks nothing and does not set the error flag.
    if (!rule) {
        v.undefine();
        return;
    }
    if (v.defined() && !CheckValue(*rule, v.type == wdb::kTypeText, v.text)) {
        rejected = true;
    }
    if (rejected || !v.defined()) {
        if (!AskValue(n, *rule, rejected)) {
            error_ = true;
            v.undefine();
        }
    }
}

// Obtains a value that satisfies the rule. A single admissible value is taken without a question,
// even when a preset was rejected. False means cancelled or declined, and the caller then sets the
// error flag.
bool CharacteristicEngine::AskValue(int n, std::string_view rule, bool rejected) {
    CharacteristicValue& v = values_[static_cast<size_t>(n)];
    AdmissibleValue admissible = FindAdmissibleValue(rule, v.type);
    if (admissible.single) {
        SetFromText(v, admissible.value);
        return true;
    }
    // A rejected value is handed to the dialog, which announces it (604) and clears it.
    std::string value = rejected ? v.text : std::string();
    v.undefine();
    if (!askUser_) return false;
    // Repeats until the answer passes the rule or the question is cancelled. A refused answer
    // stays in value, which tells the host on the next call that it was rejected.
    for (;;) {
        if (host_.askValue(t_.promptText(n), rule, v.type, admissible.value, value) != 0) return false;
        if (!value.empty() && CheckValue(rule, v.type == wdb::kTypeText, value)) break;
    }
    SetFromText(v, value);
    return true;
}

// The position in the output lists doubles as the group number of the view records. Callers should
// test for -1 before passing it to ScanViews, which takes -1 as any group.
int CharacteristicEngine::GroupOfPartName(std::string_view partName) const {
    for (size_t k = 0; k < t_.outputLists.size(); ++k)
        if (t_.name(t_.outputLists[k].nameOffset) == partName) return static_cast<int>(k);
    return -1;
}

// Resolves the designation, then the part name that selects the output list, then everything the
// list refers to. Returns the number of output values, or -2 as soon as a step fails.
int CharacteristicEngine::PrepareOutput(Evaluation& out) {
    if (!ResolveCharacteristic(t_.designationChar)) return -2;
    CharacteristicValue& part = values_[static_cast<size_t>(t_.partNameChar)];
    // With a single list there is nothing to select: the part name is set to the list's name and
    // its own algorithms or rule are not run.
    if (t_.outputLists.size() == 1) {
        part.integer = 0;
        part.real = 0;
        part.setText(t_.name(t_.outputLists[0].nameOffset));
    } else {
        ResolveCharacteristic(t_.partNameChar);
    }
    if (!part.defined() || part.text.empty()) return -2;
    int list = GroupOfPartName(part.text);
    if (list < 0) return -2;
    const OutputList& l = t_.outputLists[static_cast<size_t>(list)];
    // CollectOutput reads the values without resolving them, so all of them must be defined before
    // it is called.
    for (int32_t e = 0; e < l.count; ++e) {
        const Reference& ref = t_.references[static_cast<size_t>(l.first + e)];
        if (ref.kind == wdb::kRefCharacteristic && !ResolveCharacteristic(ref.value)) return -2;
    }
    FillBomTexts(out);
    CollectOutput(list, out);
    return static_cast<int>(out.elements.size());
}

// The slots follow the order of kBomPlaceholders, not that of the table. A placeholder the table
// lacks, or one that cannot be resolved, leaves its slot empty without failing the part, though a
// question cancelled here still sets the error flag.
void CharacteristicEngine::FillBomTexts(Evaluation& out) {
    for (size_t slot = 0; slot < kBomPlaceholders.size(); ++slot) {
        out.bomTexts[slot].clear();
        for (int32_t c : t_.bomChars) {
            if (t_.characteristics[static_cast<size_t>(c)].identifier != kBomPlaceholders[slot]) continue;
            if (ResolveCharacteristic(c)) out.bomTexts[slot] = values_[static_cast<size_t>(c)].text;
            break;
        }
    }
}

void CharacteristicEngine::CollectOutput(int list, Evaluation& out) {
    const OutputList& l = t_.outputLists[static_cast<size_t>(list)];
    for (int32_t e = 0; e < l.count; ++e) {
        const Reference& ref = t_.references[static_cast<size_t>(l.first + e)];
        OutputValue o;
        switch (ref.kind) {
        case wdb::kRefCharacteristic: {
            const CharacteristicValue& v = values_[static_cast<size_t>(ref.value)];
            o.name = cut(v.identifier, kOutputNameLength);
            // A numeric value can be defined and yet have no text, as with payload 0 in the
            // record; it is put out as "0".
            o.value = v.text.empty() && v.type != wdb::kTypeText ? "0" : cut(v.text, kOutputValueLength);
            o.type = v.type;
            o.characteristic = ref.value;
            break;
        }
        case wdb::kRefInteger:
            o.value = formatInt(t_.integerPool[static_cast<size_t>(ref.value - 1)]);
            o.type = wdb::kTypeInteger;
            break;
        case wdb::kRefReal:
            // Real constants have four decimals and a trailing blank: 12.5 becomes "12.5000 ".
            o.value = formatFixed(t_.realPool[static_cast<size_t>(ref.value - 1)], 4) + " ";
            o.type = wdb::kTypeReal;
            break;
        default:
            o.value = cut(t_.text(ref.value), kOutputValueLength);
            o.type = wdb::kTypeText;
            break;
        }
        out.elements.push_back(std::move(o));
    }
    out.title = cut(t_.name(t_.titleOffset), 80);
    out.secondTitle = cut(t_.name(t_.secondTitleOffset), 80);
    out.designation = cut(values_[static_cast<size_t>(t_.designationChar)].text, 255);
    out.partName = cut(values_[static_cast<size_t>(t_.partNameChar)].text, 80);
}

// Runs a complete evaluation and releases the value set afterwards, so values() is empty on
// return. To inspect single values, call BuildValueSet and ResolveCharacteristic instead.
Evaluation CharacteristicEngine::EvaluatePart(int32_t recordKey, std::vector<Preset> presets) {
    Evaluation out;
    if (!BuildValueSet(recordKey, std::move(presets))) {
        out.status = -2;
        return out;
    }
    int r = PrepareOutput(out);
    // The flag is tested after all steps and overrides both a success and a -2.
    if (error_) r = -1;
    if (r < 0) {
        out.status = r;
        out.elements.clear();
    }
    values_.clear();
    presets_.clear();
    return out;
}

// ---- Views ---------------------------------------------------------------------------------

int CharacteristicEngine::ViewAlias(int group, int view) const {
    // The first link of this group and view counts; 0 stands for no link.
    for (const auto& l : t_.viewLinks)
        if (l.group == group && l.view == view) return l.linked;
    return 0;
}

// Adds to set the bit of each option found in the records that pass the filters; -1, or 0 for the
// letter, switches a filter off. Bits already in set are kept and not counted, so start from an
// empty set to get the full number.
int CharacteristicEngine::ScanViews(int attribute, int group, char letter, int view, int variation, int state,
                                    uint32_t& set) const {
    int added = 0;
    for (const auto& r : t_.viewRecords) {
        if (r.inUse == 0) continue;
        if (group != -1 && r.group != group) continue;
        if (letter != 0 && r.degree != letter) continue;
        // A record also passes when the wanted view is linked to the record's view within its
        // group: with view 5 linked to 2, asking for 5 accepts the records of view 2.
        if (view != -1 && r.view != view && ViewAlias(r.group, view) != r.view) continue;
        if (variation != -1 && r.variation != variation) continue;
        if (state != -1 && r.state != state) continue;
        int bit = attribute == 0    ? r.view
                  : attribute == 1  ? r.variation
                  : attribute == 2  ? r.state
                  : r.degree == 'E' ? 0
                  : r.degree == 'M' ? 1
                  : r.degree == 'S' ? 2
                                    : -1;
        // Numbers above 31 have no bit in the set, and shifting by them would be undefined.
        if (bit < 0 || bit > 31) continue;
        if (!(set & (1u << bit))) {
            set |= 1u << bit;
            ++added;
        }
    }
    return added;
}

int CharacteristicEngine::CountViewOptions(int attribute, int group, char letter, int view, int variation, int state,
                                           uint32_t& set) const {
    // For degree "M" the question about degrees is answered without reading the records: set
    // becomes bit 1 alone. For the other attributes the letter is dropped, so records of every
    // degree count.
    if (letter == 'M') {
        if (attribute == 3) {
            set = 1u << 1;
            return 1;
        }
        letter = 0;
    }
    int count = ScanViews(attribute, group, letter, view, variation, state, set);
    if (attribute == 0 && view == -1) {
        // Views that exist only as links are offered as well: with view 5 linked to 2 and bit 2
        // set, bit 5 is added. Bits added here count for the higher views that follow.
        for (int v = 1; v <= 7; ++v) {
            int alias = ViewAlias(group, v);
            if (alias != 0 && alias < 32 && (set & (1u << alias)) && !(set & (1u << v))) {
                set |= 1u << v;
                ++count;
            }
        }
    }
    return count;
}

// A link is reported only if a view text of kind 5 exists for the same group and view. The last
// matching link wins, while ViewAlias takes the first. When the result is 0, angles is left
// unchanged.
int CharacteristicEngine::ViewLink(std::string_view partName, int view, std::array<int32_t, 3>& angles) const {
    int group = GroupOfPartName(partName);
    int linked = 0;
    for (const auto& vt : t_.viewTexts) {
        if (vt.kind != 5 || vt.group != group || vt.number != view) continue;
        for (const auto& l : t_.viewLinks) {
            if (l.group != group || l.view != view) continue;
            linked = l.linked;
            angles = l.angles;
        }
    }
    return linked;
}

}  // namespace meru::catalog
