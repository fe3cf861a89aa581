#include "te_root.h"

#include <algorithm>

#include "mriso13584w/entrypoints.h"
#include "tessaron/entrypoints.h"
#include "tivrend/checked.h"

namespace tivrend::te {

namespace {

constexpr int32_t kConstruction = 0;

int32_t TextLength(const std::string& s);

std::string trimmed(std::string s) {
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}
// The text cut or padded with blanks to the width.
std::string field(std::string s, size_t width) {
    s.resize(width, ' ');
    return s;
}
bool blank(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }
// For the 3D interface: the trimmed text, a NUL and blanks up to the width.
std::string terminated(const std::string& s, size_t width) {
    std::string t = trimmed(s).substr(0, width - 1);
    t.push_back('\0');
    return field(t, width);
}

struct BomTexts {
    std::string order, desc1, desc2, desc3, shortText, weight;
    std::string supplierCode = "TVL";
    std::string supplier = field("Tivrend Ivelt GmbH", 21);
    std::string blankText = " ";
    std::string weightWithUnit;  // 60 characters, or empty for a blank weight text
};

BomTexts readBomTexts(char* texts, int b) {
    auto text = [&](int k, size_t width) { return std::string(PartTextAt(texts, k), width); };
    BomTexts t;
    t.order = text(b, 30);
    t.desc1 = text(b + 1, 80);
    t.desc2 = text(b + 2, 80);
    t.desc3 = text(b + 3, 80);
    t.shortText = text(b + 4, 21);
    t.weight = text(b + 5, 30);
    if (blank(t.order)) t.order = t.desc2.substr(0, 30);
    if (!blank(t.weight)) t.weightWithUnit = field(trimmed(t.weight) + " kg", 60);
    return t;
}

void writeBomPoint(const BomTexts& t, Offset3d offset) {
    std::string shortText = terminated(t.shortText, 21), supplier = terminated(t.supplier, 21);
    std::string desc1 = terminated(t.desc1, 80), desc2 = terminated(t.desc2, 80), desc3 = terminated(t.desc3, 80);
    std::string order = terminated(t.order, 30);
    std::string weight = t.weightWithUnit.empty() ? std::string(1, '\0') + std::string(59, ' ')
                                                  : terminated(t.weightWithUnit, 60);
    std::string quantity = field(std::string("1") + '\0', 21);
    int32_t cad = kConstruction, number = 1, zero = 0, one = 1;
    double x = 0, y = 0, z = 0;
    int32_t origin = PNT_CARTESIAN_ABSOLUTE(&x, &y, &z, &cad);
    int32_t point = PNT_CARTESIAN_RELATIVE(&origin, &offset.dx, &offset.dy, &offset.dz, &cad);
    int32_t bom = INFGE_1(&point, &number, &zero, &cad);
    INFAD_BOMINFO(&bom, t.supplierCode.data(), 3, supplier.data(), 21, order.data(), 30, desc2.data(), 80,
                  desc1.data(), 80, desc3.data(), 80, weight.data(), 60, t.blankText.data(), 1, quantity.data(), 21,
                  shortText.data(), 21, t.blankText.data(), 1, t.blankText.data(), 1, &one);
    if (!blank(t.weight)) {
        std::string name = field(std::string("stl_weight") + '\0', 80);
        std::string value = field(trimmed(t.weight) + '\0', 110);
        int32_t minus = -1;
        INFAD_PARAM(&bom, &minus, &minus, name.data(), 80, value.data(), 110, t.blankText.data(), 1);
    }
    FIX_ENT(&one, &bom);
}

void writeInformationEntity(const BomTexts& t, int32_t p, bool move, double shift) {
    int32_t mode = kConstruction;
    double zero = 0, one = 1;
    int32_t o = PNTCRE(&p, &zero, &zero, &zero, &mode);
    int32_t x = PNTCRE(&o, &one, &zero, &zero, &mode);
    int32_t y = PNTCRE(&o, &zero, &one, &zero, &mode);
    int32_t l = LCSGEN(&o, &x, &y);
    double down = -shift;
    if (move) MOVREL(&l, &zero, &down, &zero);
    std::string t1 = field("TVL" + t.desc2.substr(0, 77), 80);
    std::string t2 = field("H:" + t.supplier, 80);
    std::string t3 = field("A:" + t.desc2.substr(0, 78), 80);
    int32_t n1 = TextLength(t1), n2 = TextLength(t2), n3 = TextLength(t3), s = 0;
    int32_t info = INFGE1(&l, &n1, t1.data(), 80, &n2, t2.data(), 80, &n3, t3.data(), 80, &s, &mode);
    if (move) MOVREL(&l, &zero, &shift, &zero);

    std::string main = field(trimmed(t.desc1) + " [" + trimmed(t.order) + "]", 110);
    main = field(trimmed(main) + "|" + trimmed(t.desc3), 110);
    main = field(trimmed(main) + "|" + trimmed(t.weightWithUnit), 110);
    int32_t number = 1, mainLength = TextLength(main);
    INFAD1(&info, &number, &mainLength, main.data(), 110);
    if (!blank(t.weight)) {
        std::string name = field("stl_weight", 80);
        int32_t ten = 10, weightLength = TextLength(t.weight);
        INFAD2(&info, &number, &number, &ten, name.data(), 80, &weightLength, t.weight.data(), 30);
    }
    int32_t count = 1;
    FIXENT(&count, &info);
}

int32_t TextLength(const std::string& s) { return static_cast<int32_t>(trimmed(s).size()); }

}  // namespace

void RunTeRoot(const Family& family, int32_t* control, double* values, char* texts, int32_t* status) {
    Request r;
    int32_t code = PartControlAt(control, 2);
    r.view = code / 10;
    r.mode = code - 10 * r.view;
    int32_t setLength = 10;
    SETBGN(&setLength, family.setName, 10);
    for (int32_t k = 11; k <= family.lastValue; ++k)
        if (std::find(family.skippedValues.begin(), family.skippedValues.end(), k) == family.skippedValues.end())
            r.v.set(k, PartValueAt(values, k));
    BomTexts t = readBomTexts(texts, family.lastValue + 1);

    if (r.mode == 1 || r.mode == 3) {
        int32_t none = 0, mode = kConstruction;
        WIDENT(&none, nullptr, &r.width);
        FONENT(&none, nullptr, &r.font);
        double zero = 0;
        r.point2d = PNTCAB(&zero, &zero, &zero, &mode);
        if (r.view == 1) {
            writeBomPoint(t, family.bomOffset(r));
        } else {
            double shift = 0;
            if (r.view == 2 || r.view == 4 || r.view == 5 || r.view == 7) shift = family.offsetA(r);
            if (r.view == 3 || r.view == 6) shift = family.offsetB(r);
            bool move = r.view >= 2 && r.view <= 7;
            writeInformationEntity(t, r.point2d, move, shift);
        }
        if (!family.handOver(r)) *status = 3;
    } else {
        *status = 3;
    }
    CLRTMP();
    SETEND(&setLength, family.setName, 10);
}

}  // namespace tivrend::te
