#include "part_records.h"

#include "mriso13584w/entrypoints.h"
#include "tessaron/entrypoints.h"
#include "tivrend/checked.h"

namespace tivrend {

namespace {

constexpr int32_t kConstruction = 0;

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
// For the 3D interface: the trimmed text, a NUL when the field has room for it, and blanks up to
// the width. A text that fills its field is passed whole, without a NUL.
std::string terminated(const std::string& s, size_t width) {
    std::string t = trimmed(s).substr(0, width);
    if (t.size() < width) t.push_back('\0');
    return field(t, width);
}
int32_t TextLength(const std::string& s) { return static_cast<int32_t>(trimmed(s).size()); }

}  // namespace

BomTexts ReadBomTexts(char* texts, int32_t b) {
    auto text = [&](int32_t k, size_t width) { return std::string(PartTextAt(texts, k), width); };
    BomTexts t;
    t.order = text(b, 30);
    t.desc1 = text(b + 1, 80);
    t.desc2 = text(b + 2, 80);
    t.desc3 = text(b + 3, 80);
    t.shortText = text(b + 4, 21);
    t.weight = text(b + 5, 30);
    t.supplier = field("Tivrend Ivelt GmbH", 21);
    if (blank(t.order)) t.order = t.desc2.substr(0, 30);
    if (!blank(t.weight)) t.weightWithUnit = field(trimmed(t.weight) + " kg", 60);
    return t;
}

void WriteBomPoint(const BomTexts& t, double dx, double dy, double dz) {
    std::string shortText = terminated(t.shortText, 21), supplier = terminated(t.supplier, 21);
    std::string desc1 = terminated(t.desc1, 80), desc2 = terminated(t.desc2, 80), desc3 = terminated(t.desc3, 80);
    std::string order = terminated(t.order, 30);
    std::string weight =
        t.weightWithUnit.empty() ? std::string(1, '\0') + std::string(59, ' ') : terminated(t.weightWithUnit, 60);
    std::string quantity = field(std::string("1") + '\0', 21);
    std::string supplierCode = t.supplierCode, blankText = t.blankText;
    int32_t cad = kConstruction, number = 1, zero = 0, one = 1;
    double x = 0, y = 0, z = 0;
    int32_t origin = PNT_CARTESIAN_ABSOLUTE(&x, &y, &z, &cad);
    int32_t point = PNT_CARTESIAN_RELATIVE(&origin, &dx, &dy, &dz, &cad);
    int32_t bom = INFGE_1(&point, &number, &zero, &cad);
    INFAD_BOMINFO(&bom, supplierCode.data(), 3, supplier.data(), 21, order.data(), 30, desc2.data(), 80, desc1.data(),
                  80, desc3.data(), 80, weight.data(), 60, blankText.data(), 1, quantity.data(), 21, shortText.data(),
                  21, blankText.data(), 1, blankText.data(), 1, &one);
    if (!blank(t.weight)) {
        std::string name = field(std::string("stl_weight") + '\0', 80);
        std::string value = field(trimmed(t.weight) + '\0', 110);
        int32_t minus = -1;
        INFAD_PARAM(&bom, &minus, &minus, name.data(), 80, value.data(), 110, blankText.data(), 1);
    }
    FIX_ENT(&one, &bom);
}

void WriteInformationEntity(const BomTexts& t, int32_t p, bool move, double dx, double dy) {
    int32_t mode = kConstruction;
    double zero = 0, one = 1;
    int32_t o = PNTCRE(&p, &zero, &zero, &zero, &mode);
    int32_t x = PNTCRE(&o, &one, &zero, &zero, &mode);
    int32_t y = PNTCRE(&o, &zero, &one, &zero, &mode);
    int32_t l = LCSGEN(&o, &x, &y);
    if (move) MOVREL(&l, &dx, &dy, &zero);
    std::string t1 = field("TVL" + t.desc2.substr(0, 77), 80);
    std::string t2 = field("H:" + t.supplier, 80);
    std::string t3 = field("A:" + t.desc2.substr(0, 78), 80);
    int32_t n1 = TextLength(t1), n2 = TextLength(t2), n3 = TextLength(t3), s = 0;
    int32_t info = INFGE1(&l, &n1, t1.data(), 80, &n2, t2.data(), 80, &n3, t3.data(), 80, &s, &mode);
    if (move) {
        double back[2] = {-dx, -dy};
        MOVREL(&l, &back[0], &back[1], &zero);
    }

    std::string main = field(trimmed(t.desc1) + " [" + trimmed(t.order) + "]", 110);
    main = field(trimmed(main) + "|" + trimmed(t.desc3), 110);
    main = field(trimmed(main) + "|" + trimmed(t.weightWithUnit), 110);
    int32_t number = 1, mainLength = TextLength(main);
    INFAD1(&info, &number, &mainLength, main.data(), 110);
    if (!blank(t.weight)) {
        std::string name = field("stl_weight", 80);
        std::string weight = t.weight;
        int32_t ten = 10, weightLength = TextLength(t.weight);
        INFAD2(&info, &number, &number, &ten, name.data(), 80, &weightLength, weight.data(), 30);
    }
    int32_t count = 1;
    FIXENT(&count, &info);
}

}  // namespace tivrend
