// Bodies of the information-point entry points and of the other entry points that prepare text
// or flag arguments for the kernel. They are templates over the engine so that tests can watch
// the arguments reach a recording engine; the entry points instantiate them with the kernel's.
#pragma once
#include <array>
#include <string>

#include "forward.h"
#include "text_argument.h"

namespace isoflat {

using TwelveTexts = std::array<TextArg, 12>;

// A copy of `length` + 1 bytes: the text up to its hidden length or first NUL, NUL-filled to the
// end, so that the kernel may read the whole size it is told.
inline std::string SizedCopy(TextArg arg) {
    std::string copy = BoundedText(arg);
    copy.resize(static_cast<size_t>(arg.length > 0 ? arg.length : 0), '\0');
    return copy;
}

inline std::array<std::string, 12> TrimAll(const TwelveTexts& texts) {
    std::array<std::string, 12> out;
    for (size_t i = 0; i < texts.size(); ++i) out[i] = TrimTextArgument(texts[i]);
    return out;
}

template <class E>
int32_t InfGe1(E* engine, int32_t point, int32_t number, int32_t unused, int32_t cad) {
    return forwardTo(engine, 0, "INFGE_1", [&](auto& e) { return e.INFGE1(point, number, unused, cad); });
}

template <class E>
int32_t InfGe2(E* engine, int32_t placement, int32_t number, int32_t cad) {
    return forwardTo(engine, 0, "INFGE_2", [&](auto& e) { return e.INFGE2(placement, number, cad); });
}

// The kernel takes the count before the list and the CAD flag last; the entry point's order is
// placement, number, CAD flag, list, count.
template <class E>
int32_t InfGe2Mf(E* engine, int32_t placement, int32_t number, int32_t cad, int32_t* ids, int32_t count) {
    return forwardTo(engine, 0, "INFGE2_MF", [&](auto& e) { return e.INFGE2_MF(placement, number, count, ids, cad); });
}

// INFAD_1 and INFAD_2 tell the kernel the hidden length plus one, the size of a copy with its NUL.
template <class E>
int32_t InfAd1(E* engine, int32_t id, TextArg text) {
    return forwardTo(engine, 0, "INFAD_1", [&](auto& e) {
        std::string copy = SizedCopy(text);
        const int32_t size = static_cast<int32_t>(copy.size()) + 1;
        return e.INFAD1(id, size, copy.data());
    });
}

template <class E>
int32_t InfAd2(E* engine, int32_t id, TextArg text) {
    return forwardTo(engine, 0, "INFAD_2", [&](auto& e) {
        std::string copy = SizedCopy(text);
        const int32_t size = static_cast<int32_t>(copy.size()) + 1;
        return e.INFAD2(id, size, copy.data());
    });
}

template <class E>
void InfAdBomInfo(E* engine, int32_t id, const TwelveTexts& texts, int32_t flag) {
    forwardVoidTo(engine, "INFAD_BOMINFO", [&](auto& e) {
        const auto t = TrimAll(texts);
        e.INFAD_BOMINFO(id, t[0].c_str(), t[1].c_str(), t[2].c_str(), t[3].c_str(), t[4].c_str(), t[5].c_str(),
                        t[6].c_str(), t[7].c_str(), t[8].c_str(), t[9].c_str(), t[10].c_str(), t[11].c_str(), flag);
    });
}

template <class E>
int32_t InfAdPartInfo(E* engine, int32_t id, const TwelveTexts& texts, int32_t flag) {
    return forwardTo(engine, -1, "INFAD_PARTINFO", [&](auto& e) {
        const auto t = TrimAll(texts);
        return e.INFAD_PARTINFO(id, t[0].c_str(), t[1].c_str(), t[2].c_str(), t[3].c_str(), t[4].c_str(), t[5].c_str(),
                                t[6].c_str(), t[7].c_str(), t[8].c_str(), t[9].c_str(), t[10].c_str(), t[11].c_str(),
                                flag);
    });
}

template <class E>
void InfAdAsmInfo(E* engine, const TwelveTexts& texts) {
    forwardVoidTo(engine, "INFAD_ASMINFO", [&](auto& e) {
        const auto t = TrimAll(texts);
        e.CreateASMBOM(t[0].c_str(), t[1].c_str(), t[2].c_str(), t[3].c_str(), t[4].c_str(), t[5].c_str(), t[6].c_str(),
                       t[7].c_str(), t[8].c_str(), t[9].c_str(), t[10].c_str(), t[11].c_str());
    });
}

// The three parameter texts reach the kernel as bounded copies (the kernel reads C strings).
template <class E>
void InfAdParam(E* engine, int32_t id, int32_t value1, int32_t value2, TextArg t1, TextArg t2, TextArg t3) {
    forwardVoidTo(engine, "INFAD_PARAM", [&](auto& e) {
        const std::string a = BoundedText(t1), b = BoundedText(t2), c = BoundedText(t3);
        e.INFAD_PARAM(id, value1, value2, a.c_str(), b.c_str(), c.c_str());
    });
}

// The set name reaches the kernel as a bounded copy; the leading integer is not used.
template <class E>
void OpenSet(E* engine, TextArg name) {
    forwardVoidTo(engine, "OPEN_SET", [&](auto& e) {
        std::string copy = BoundedText(name);
        e.OPEN_SET(0, copy.data());
    });
}

// The kernel always arranges the listed curves into one chain first.
template <class E>
int32_t CtrGen(E* engine, int32_t count, int32_t* ids, int32_t cad) {
    return forwardTo(engine, 0, "CTR_GEN", [&](auto& e) { return e.CTR_GEN(count, ids, cad, true); });
}

}  // namespace isoflat
