// The characteristic engine: evaluates a standard's characteristic table for one data record.
// It enters the record's values, applies the presets of the command file ("#FM#" NAME=VALUE),
// calculates dependent characteristics on demand (algorithm chains with decision trees, rules and
// lists of alternatives, asking the user through the characteristic dialogs where a rule leaves
// a choice) and produces the output list for the parts program, the titles, the designation, the
// part name and the eleven BOM texts. It also answers the view options of the table.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "meru/catalog/characteristic_table.h"
#include "meru/catalog/value_set.h"

namespace meru::catalog {

struct Preset {
    std::string name;   // up to 7 characters
    std::string value;  // up to 159 characters
};

struct OutputValue {
    std::string name;             // reported identifier, up to 6 characters; empty for constants
    std::string value;            // up to 64 characters
    int32_t type = 1;             // 1 integer, 2 real, 3 text
    int32_t characteristic = -1;  // -1 for constants
    bool isText() const { return type == 3; }
};

inline constexpr std::array<const char*, 11> kBomPlaceholders{"QQAM", "QQCO", "QQDI", "QQNA", "QQNR", "QQST",
                                                              "QQSU", "QQWI", "QQPI", "QQU1", "QQU2"};

struct Evaluation {
    int status = 0;  // 0 success, -1 cancelled, -2 the record is missing or output cannot be produced
    std::vector<OutputValue> elements;
    std::string title, secondTitle;  // up to 80
    std::string designation;         // up to 255
    std::string partName;            // up to 80
    std::array<std::string, 11> bomTexts;
};

// View options: bit sets of views, variations, installation states and degrees of illustration
// (degree bits: 0 "E", 1 "M", 2 "S").
struct ViewSelection {
    int view = -1, variation = -1, state = -1;
    int degree = -1;  // bit number, -1 none
};

// What the engine needs of its host: the questions a rule leaves open and a place for the
// engine's messages (the viewer's: characteristic_dialogs.h).
class EngineHost {
public:
    virtual ~EngineHost() = default;
    // 0 when a value was entered (copied into value); -1 when cancelled. A value that is not
    // empty on entry was rejected.
    virtual int askValue(std::string_view prompt, std::string_view rule, int valueType, std::string_view defaultText,
                         std::string& value) = 0;
    // The chosen position + 1; 0 when cancelled; -1 when nothing can be offered.
    virtual int askChoice(std::string_view prompt, const std::vector<std::string>& texts) = 0;
    // One line of the engine's messages (a characteristic that stays undefined).
    virtual void engineMessage(std::string_view line) = 0;
};

class CharacteristicEngine {
public:
    // askUser false: a value or choice that would have to be asked is declined at once (the
    // engine goes on without it, as after a cancelled question), and nothing is shown.
    CharacteristicEngine(const CharacteristicTable& table, EngineHost& host, bool askUser = true);

    // EvaluatePart: builds the value set of the record, resolves designation, part name and the
    // output list, and writes the output. The error flag (a cancelled question) turns any result
    // into -1.
    Evaluation EvaluatePart(int32_t recordKey, std::vector<Preset> presets);

    // The steps, for tests and the view dialog.
    bool BuildValueSet(int32_t recordKey, std::vector<Preset> presets);
    bool ResolveCharacteristic(int n);
    const ValueSet& values() const { return values_; }
    ValueSet& values() { return values_; }
    bool errorFlag() const { return error_; }

    // Output list number (group) of a part name, -1 when none.
    int GroupOfPartName(std::string_view partName) const;
    // Views: see the view options of the catalog glue.
    int ViewAlias(int group, int view) const;
    int ScanViews(int attribute, int group, char letter, int view, int variation, int state, uint32_t& set) const;
    int CountViewOptions(int attribute, int group, char letter, int view, int variation, int state,
                         uint32_t& set) const;
    // The linked view of a view of the part and its three angles; 0 when none.
    int ViewLink(std::string_view partName, int view, std::array<int32_t, 3>& angles) const;

private:
    enum class TreeResult { NoAssignment, Assigned, Missing, Fault };
    TreeResult RunDecisionTree(int first, int target, int& missing);
    // The target's number when the chain completed, the missing characteristic's number, or -1
    // for faulty code.
    int RunAlgorithms(int n);
    bool TakePreset(int n);
    void ResolveRule(int n);
    void ResolveList(int n, const RuleRecord& r);
    void ResolveSingleRule(int n, const RuleRecord& r);
    bool AskValue(int n, std::string_view rule, bool rejected);
    void ApplyAlternative(int n, const RuleRecord& r, int alternative);
    std::optional<int> MatchAlternative(int n, const RuleRecord& r, const std::vector<int>& offered,
                                        const std::vector<std::string>& texts) const;
    void SetFromText(CharacteristicValue& v, std::string_view text);
    int PrepareOutput(Evaluation& out);
    void CollectOutput(int list, Evaluation& out);
    void FillBomTexts(Evaluation& out);

    const CharacteristicTable& t_;
    EngineHost& host_;
    ValueSet values_;
    std::vector<Preset> presets_;
    std::vector<uint8_t> resolving_;
    int depth_ = 0;
    bool error_ = false;
    bool askUser_ = true;
};

}  // namespace meru::catalog
