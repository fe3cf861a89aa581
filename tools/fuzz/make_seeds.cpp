// Writes the seed inputs of the fuzz corpora from the catalog writer's fixtures:
//   meru-fuzz-seeds DIR  -> DIR/catalog_block/*.bin, DIR/icon_file/*.bin
#include <cstdio>
#include <filesystem>

#include "meru/catalogwriter/catalog_writer.h"

namespace cw = meru::catalogwriter;

// Builds the description behind both catalog_block seeds: main writes it whole, then a copy cut to
// its first three characteristics.
static cw::Standard seedStandard() {
    cw::Standard s;
    s.key = "SEED";
    s.title = "Seed";
    s.secondTitle = "Seed, second";
    // BEZ, PN and D must stay in front: the cut copy keeps just these, and its columns,
    // designation and part name still refer to them.
    s.characteristics = {
        {"BEZ", "Designation", 1, 3, 0, 0, {}, {}},
        {"PN", "Part name", 0, 3, 0, 0, {}, {}},
        {"D", "Diameter", 1, 2, 0, 2, {}, {}},
        {"L",
         "Length",
         2,
         2,
         0,
         1,
         {{{"D > 5 and not D = 7", "D * 2 + sqrt(16)", -1, 1}, {"", "max(D, 3) ^ 2", -1, -1}},
          {{"text(D) = '2.5'", "", 0, -1}}},
         {}},
        {"T", "Text", 2, 3, 0, 0, {{{"", "concat(str(BEZ), '-', slice(range(1, 3), 'ABCD'))", -1, -1}}}, {}},
    };
    cw::Characteristic r{"R", "Rule", 3, 2, 0, 1, {}, {}};
    r.rule.text = "[$D.:100/R10]";
    // Names the characteristic that the rule text refers to as $D.
    r.rule.dependencies = {"D"};
    s.characteristics.push_back(r);
    cw::Characteristic l{"F", "Form", 3, 3, 0, 0, {}, {}};
    l.rule.list = true;
    l.rule.alternatives = {{"Form A", std::string("A")}, {"Form $BEZ.", std::string("B")}};
    s.characteristics.push_back(l);
    s.columns = {"BEZ", "D"};
    // Values follow the order of columns: record 1 has BEZ "M8" and D 2.5, record 2 has no BEZ and
    // D 7. Neither D meets L's first condition, as 2.5 is not above 5 and 7 is excluded.
    s.records = {{1, {std::string("M8"), 2.5}}, {2, {cw::Empty{}, 7.0}}};
    s.designation = "BEZ";
    s.partName = "PN";
    s.bom = {"BEZ", "D"};
    // One element of each kind: a characteristic, an integer, a real and a text.
    s.outputLists = {{"PART",
                      {cw::OutputElement::of("D"), cw::OutputElement::ofInt(3), cw::OutputElement::ofReal(2.5),
                       cw::OutputElement::ofText("x")}}};
    s.viewRecords = {{0, true, 'M', 2, 1, 0}, {0, true, 'E', 3, 0, 1}};
    s.viewTexts = {{2, 0, "Variation 1", 1}, {5, 0, "Linked", 3}};
    s.viewLinks = {{0, 3, 2, {90, 0, 0}}};
    return s;
}

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    namespace stdfs = std::filesystem;
    stdfs::path dir = argv[1];
    stdfs::create_directories(dir / "catalog_block");
    stdfs::create_directories(dir / "icon_file");
    cw::writeFile(dir / "catalog_block" / "seed.bin", cw::buildCharacteristicBlock(seedStandard()));
    cw::Standard small = seedStandard();
    small.characteristics.resize(3);
    // The full lists are replaced because the copy is meant to be minimal; records and columns
    // stay, since they use only BEZ and D.
    small.bom = {"BEZ"};
    small.outputLists = {{"PART", {cw::OutputElement::of("D")}}};
    small.viewRecords.clear();
    small.viewTexts.clear();
    small.viewLinks.clear();
    cw::writeFile(dir / "catalog_block" / "small.bin", cw::buildCharacteristicBlock(small));
    // A hex escape takes in every hex digit that follows it. The texts after \xff and \x84 start
    // with T, L and n, which end the escape; one starting with A to F would need a split literal.
    std::vector<cw::IconRecord> icons = {
        {"VIEW", "PART", std::string("\x0a\x0a\x50\x0a\x50\x50\xff\x10\x10\x20\x20", 11), {{"ans", "2"}, {"dsg", "M"}}},
        {"FM", "Diameter", std::string("\xff\xff\xff\xffTESSARON"), {{"height", "10"}}},
        {"FM", "L\x84nge", std::string("\xff\xff\xff\xffLength text"), {}},
        {"MAIN", "skipped", "x", {}},
        {"CL", "PART", "", {}},
    };
    cw::writeFile(dir / "icon_file" / "seed.bin", cw::buildIconFile(icons));
    std::printf("seeds written to %s\n", argv[1]);
    return 0;
}
