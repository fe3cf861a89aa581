// An AutoCAD stand-in for the TSACAD13 tests: a small drawing database (block table with
// definitions, linetype and layer tables, entities with handles and sub-entities, system
// variables), scripted requests, keyword and point answers, the INSERT and LINETYPE commands,
// a log of the calls, and a DXF (R12) writer for what it holds.
#pragma once
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "meru/acad13/ads.h"

namespace meru::acad13::testing {

// A request that runs the registered function, then reports RTNORM to the loop.
constexpr int kRunCommand = 1000;

class RecordingAdsHost : public AdsHost {
public:
    RecordingAdsHost();

    // --- scripting
    std::deque<int> requests;  // ads_link results (kRunCommand runs the command); empty: -1
    std::deque<std::pair<int, std::string>> keywordAnswers;          // ads_getkword; empty: RTCAN
    std::deque<AdsPoint> points;                                     // ads_getpoint and the INSERT point pause
    std::deque<double> rotations;                                    // INSERT rotation pause (radians)
    std::set<std::string> acadLin = {"DASHED", "CENTER", "HIDDEN"};  // what "_LOAD" finds
    std::optional<ResBufList> geniusAnswer;                          // result of GENIUSPD; none: RTERROR
    std::set<std::string> refusedTypes;                              // entity types ads_entmake refuses
    // Called before each kRunCommand with its number (0 for the first): several cases can share
    // one start of the program, each preparing its run here.
    std::function<void(int run)> beforeRun;

    // --- what happened
    std::vector<std::string> calls;  // "name arg" per call, in order
    std::vector<std::string> alerts;
    std::vector<std::pair<std::string, ResBuf>> setvars;
    int commandsRun = 0;

    // --- the drawing
    struct Entity {
        int64_t handle = 0;
        ResBufList data;   // without -1 and 5
        bool sub = false;  // ATTRIB and SEQEND after an INSERT
    };
    struct BlockDef {
        std::string name;
        int16_t flags = 0;
        std::vector<ResBufList> entities;
    };
    std::map<std::string, ResBuf> sysvars;
    std::vector<BlockDef> blocks;  // complete definitions, in table order
    std::vector<std::string> linetypes = {"CONTINUOUS"};
    std::set<std::string> layers = {"0"};
    std::vector<Entity> entities;  // model space
    std::optional<BlockDef> openBlock;

    // A fresh drawing, answers and record for the next case; the link to the running program
    // (its requests, the registered command, the hook) stays.
    void StartOver();
    void AddBlock(const std::string& name, std::vector<ResBufList> entities = {});
    const BlockDef* Block(std::string_view name) const;
    std::vector<const Entity*> MainEntities() const;
    // The drawing as DXF R12 (AC1009), CR LF line ends.
    std::string WriteDxf() const;

    // --- AdsHost
    int ads_init(int argc, char** argv) override;
    int ads_link(int cbc) override;
    int ads_defun(std::string_view name, int16_t funcno) override;
    int ads_regfunc(std::function<int()> handler, int16_t funcno) override;
    int ads_retvoid() override;
    int ads_initget(int val, std::string_view keywords) override;
    int ads_getkword(std::string_view prompt, std::string& result) override;
    int ads_getpoint(const AdsPoint* base, std::string_view prompt, AdsPoint& result) override;
    int ads_alert(std::string_view text) override;
    int ads_getvar(std::string_view name, ResBuf& result) override;
    int ads_setvar(std::string_view name, const ResBuf& value) override;
    int ads_entmake(const ResBufList& entity) override;
    int ads_entlast(AdsName& result) override;
    std::optional<ResBufList> ads_entget(const AdsName& entity) override;
    int ads_entnext(const AdsName& entity, AdsName& result) override;
    int ads_entmod(const ResBufList& entity) override;
    int ads_command(const ResBufList& args) override;
    std::optional<ResBufList> ads_tblnext(std::string_view table, int rewind) override;
    std::optional<ResBufList> ads_tblsearch(std::string_view table, std::string_view name, int setnext) override;
    int ads_wcmatch(std::string_view string, std::string_view pattern) override;
    int ads_invoke(const ResBufList& args, std::optional<ResBufList>& result) override;
    void BringMainWindowToFront() override;

    std::vector<std::string> defined;  // ads_defun names
    int mainWindowRaised = 0;

private:
    bool Valid(const ResBufList& entity) const;
    int Insert(const ResBufList& args);
    int LoadLinetype(const ResBufList& args);
    Entity* Find(const AdsName& name);

    std::function<int()> handler_;
    int runs_ = 0;
    std::size_t tableCursor_ = 0;
    int64_t nextHandle_ = 0x20;
};

}  // namespace meru::acad13::testing
