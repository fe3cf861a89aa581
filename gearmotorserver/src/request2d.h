// One request of the 2D drawing server: the designation is split into its sections, the
// component parts of gear unit, motor, system cover, terminal box and add-ons are collected into
// up to 32 part slots with their view, order key and angle, sorted, placed and written as a
// "#GROUP#" action string. A Request2D lives for one request only, so every request starts from
// the cleared state.
#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "view_database.h"

namespace ivelt {

// One part slot.
struct Teil {
    std::string kennung;           // part marker: "M" master, "P" the others
    std::string teilId;            // part kind (Id in GPart and Reihenfolge)
    std::string subId;             // part key (SubId in GPart)
    std::string ansicht;           // view letter, or view number once written
    std::string modus;             // mode digit
    std::string einbauzustand;     // installation state
    std::string darstellungsgrad;  // degree of representation
    std::string klassenname;
    std::string identnummer;
    double x = 0, y = 0;
    double drehwinkel = 0;
    int reihenfolge = 0;  // order key
};

// The view lookups on tables with the columns Ansicht, a key column, a view column,
// Reihenfolge and Drehwinkel.
enum class ViewTable { ADHV, ADHH, ZWV, ZWH, HWV, FLA, FPL, DMST };

struct ViewRow {
    std::string ansicht;
    int reihenfolge = 0;
    int drehwinkel = 0;
    double xo = 0, yo = 0;  // DMST only
};

inline constexpr int kMaxParts = 32;

class Request2D {
public:
    Request2D(ViewDatabase& db, std::string parameter);
    // The action string, or "#ERROR#" when a part has no GPart row or no class name.
    // A RequestError ends the request.
    std::string run();

    // The designation sections, for tests.
    struct Sections {
        std::string getriebe, motor, anbau, zusatz, avPraefix, zusatzCode, klemmkasten, klemmkastenlage, ansicht;
    };
    static Sections split(std::string_view parameter);

    // The analysis steps alone (designation, gear unit, motor, add-ons), without order and writer;
    // then the collected slots 1..count() in the order of addition.
    void analyse();
    int count() const { return anzahl_; }
    const Teil& slot(int i) const { return teile_[static_cast<size_t>(i)]; }

private:
    // Analysis (designation, gear unit, motor, add-ons, order).
    void splitte_Parameter();
    void analysiere_Getriebe();
    void addFlanges(const std::string& mainCode, const std::string& groesse);
    void addFootPlates(const std::string& mainCode, const std::string& groesse);
    void addDMST(const std::string& groesse);
    void analysiere_Motor();
    void waehle_Systemdeckel();
    void addiere_Klemmkasten();
    void analysiere_Anbau();
    void addBrakeWithFlangeCover();
    void addBrake(bool& blhAdded);
    void sortiere_Teile();

    // Slot helpers.
    Teil& addPart(std::string kind, std::string key);
    Teil& addWithViewLetter(std::string kind, std::string key);
    Teil& addWithLookup(std::string kind, std::string key, ViewTable table, const std::string& lookupKey);
    void addFlangePair(const std::string& firstKey, bool firstMode2, const std::string& secondKey, bool secondMode2);
    void applyXRule(Teil& t);
    void applyBoxView(Teil& t);
    void applyRLRules(Teil& t);
    void applyHandReleaseValues(Teil& t, const ViewRow& row);
    static void bubbleSort(Teil* first, int count);

    // Lookups.
    ViewRow viewLookup(ViewTable table, const std::string& key);
    ViewRow hlLookup(const std::string& subIdWert);
    std::optional<int> reihenfolgePosition(const std::string& id);
    DbRow gpart(std::string_view columns, const std::string& id, const std::string& key);
    std::optional<DbRow> gpartIfAny(std::string_view columns, const std::string& id, const std::string& key);

    // Writer (placement and output).
    struct LetterCursor {
        size_t pos = 0;
        bool taken = false;
    };
    std::string lookupKey(const Teil& t, LetterCursor& cursor) const;
    void schreibe_Output();
    void writerFirstPass();
    void writerSecondPass();
    void placeSideView(int i, const DbRow& row, const std::string& key);
    void placeEndView(Teil& t, const DbRow& row, const std::string& key);
    void placeFootPlate(Teil& t, const std::string& key);
    void placeBox(Teil& t);
    void placeCross(Teil& t, const std::string& key);
    void setDigits(Teil& t);
    void correctBoxAndAdapter();
    void writerThirdPass();
    void writerFourthPass();
    void writeOutput();
    bool isMirrored(const Teil& t, const std::string& key) const;
    void consumeMirror(const Teil& t);
    bool endView() const;
    bool seriesIn(std::initializer_list<std::string_view> set) const;

    ViewDatabase& db_;
    std::string parameter_;
    std::string result_;

    std::array<Teil, kMaxParts + 1> teile_{};  // slot 0 stays empty
    int anzahl_ = 0;

    // Designation sections.
    std::string getriebe_, motor_, anbau_, zusatz_, avPraefix_, zusatzCode_;
    std::string klemmkasten_, klemmkastenlage_, ansicht_;
    // Gear unit.
    std::string getriebeart_, ausfuehrung_, getriebeZusatz_, doppelgetriebe_;
    std::string systemdeckelSchluessel_, flanschSchluessel_, dmstLage_;
    bool vorstufe_ = false;
    double xoDMST_ = 0, yoDMST_ = 0;
    bool mitZWV_ = false, mitZWVL_ = false, mitZWH_ = false, mitZWHL_ = false;
    bool mitHWVP_ = false, mitHWVS_ = false, mitHWHS_ = false, mitADH_ = false;
    bool flanschV_ = false, flanschH_ = false;
    // Motor, cover, terminal box.
    double yoGetriebe_ = 0, yoSystemdeckel_ = 0;
    std::string motorgroesse_, motorSchluessel_, anbauSchluessel_, klemmkastenOption_;
    std::string klemmkastenansicht_, bremsenansicht_;
    int bremsenwinkel_ = 0;
    bool motorQA09_ = false, mitQXE_ = false;
    bool optionFB_ = false, optionG_ = false, optionZW_ = false, optionD_ = false;
    // Add-ons.
    std::string subIdWert_;
    bool rueckRR_ = false, rueckRL_ = false, bremseOhneK_ = false;
    bool mitHLA_ = false, mitHLN_ = false, mitBLHA_ = false;

    bool fehler_ = false;

    // Writer state of the request.
    double xLauf_ = 0, xMotor_ = 0, xGetriebe_ = 0, yoFPL_ = 0;
    double yoAbtrieb_ = 0, yoVorstufe_ = 0, yAbtrieb_ = 0, x1Abtrieb_ = 0;
    bool mitFUS_ = false;
    double xBremse_ = 0, yAdapter_ = 0;
    int boxSlot_ = 0, adapterSlot_ = 0;
    bool getriebePlatziert_ = false;
    bool zwvPlus1_ = false, zwvPlus05_ = false;
    std::string footLetter_;  // letter of the foot-plate key, kept from plate to plate
};

}  // namespace ivelt
