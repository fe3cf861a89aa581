// What the TO 3D drivers pass to the models: the PartValues elements, argument by argument, and
// the points they place the models and components at.
#pragma once
#include <cstdint>
#include <string>

namespace to_test {

constexpr int32_t kKT1Solid11[] = {13, 14, 15, 17, 18, 19, 22, 24, 25, 29, 30, 34, 35, 36, 37, 39, 40, 41,
                                   42, 43, 44, 46, 47, 50, 53, 57, 61, 65, 67, 68, 69, 70, 73, 74, 75, 94};
constexpr int32_t kKT1Solid13[] = {37, 40, 43, 94, 25, 17, 18, 38, 35, 52, 61, 39, 41, 50, 53,
                                   44, 27, 70, 69, 13, 14, 22, 15, 96, 97, 74, 75, 24, 67, 73};
constexpr int32_t kAN1Part1[] = {40, 58, 59, 62, 78, 79, 86, 87, 91, 81, 82, 84, 88};
constexpr int32_t kKT1Part1[] = {18, 39, 43, 53, 83, 85, 89, 90, 94};
constexpr int32_t kKT2Solid11[] = {13, 14, 15, 17, 18, 19, 22, 24, 25, 29, 30, 34, 35, 37, 38, 39, 40,
                                   41, 42, 44, 47, 50, 61, 65, 67, 68, 69, 70, 73, 74, 75, 94, 96};
constexpr int32_t kKT2Solid13[] = {37, 38, 39, 40, 41, 44, 61, 50, 55, 94, 72, 48, 49, 17, 18,
                                   13, 69, 70, 14, 15, 73, 74, 75, 52, 22, 24, 67, 96, 68};

// The addresses of the listed elements (v(k) is the address of V(k)), in order.
template <class ValueAt, size_t N>
void argsOf(ValueAt v, const int32_t (&elements)[N], double** a) {
    for (size_t i = 0; i < N; ++i) a[i] = v(elements[i]);
}

// A style text of the drivers: the name in a 40-character field.
inline std::string styleField(const char* name) {
    std::string s(name);
    s.resize(40, ' ');
    return s;
}

// The variant code as the drivers pass it: the first three characters of the text, left-adjusted.
inline std::string variantCode(const char* text, size_t length) {
    std::string s(text, length);
    const size_t first = s.find_first_not_of(' ');
    s = first == std::string::npos ? std::string() : s.substr(first);
    s.resize(3, ' ');
    return s;
}

}  // namespace to_test
