/*
 * Fills the numbered slots of a part request and works out codes and angles. Slots count from 1,
 * and each text slot is a run of 80 characters in one string, so text 2 covers offsets 80 to 159.
 */
#include "meru/parthost/part_request.h"

#include <cmath>
#include <cstdio>

#include "meru/catalog/number_text.h"

namespace meru::parthost {

void PartRequest::setText(int i, std::string_view t) {
    std::string padded(t.substr(0, kRequestTextWidth));
    padded.resize(kRequestTextWidth, ' ');
    // Swaps exactly 80 characters for 80, so the slots after it keep their offsets.
    texts.replace(static_cast<size_t>(i - 1) * kRequestTextWidth, kRequestTextWidth, padded);
}

std::string_view PartRequest::text(int i) const {
    return std::string_view(texts).substr(static_cast<size_t>(i - 1) * kRequestTextWidth, kRequestTextWidth);
}

char DegreeLetter(int degree) { return degree == 0 ? 'E' : degree == 1 ? 'M' : 'S'; }

int32_t ViewCode(int view, int variation) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d%d", view, variation);
    return static_cast<int32_t>(catalog::leadingIntOr0(buf));
}

void FillOutputElements(PartRequest& r, const std::vector<catalog::OutputValue>& elements) {
    // Slots 11 to 311 hold at most 301 elements; further ones are dropped.
    for (size_t k = 0; k < elements.size() && 11 + k <= kRequestSize; ++k) {
        int i = static_cast<int>(11 + k);
        if (elements[k].isText())
            r.setText(i, elements[k].value);
        else
            r.V(i) = catalog::leadingNumberOr0(elements[k].value);
    }
}

double NormalizeAngle(double angle) {
    // An infinity would stay infinite in the loops below and never end them.
    if (!std::isfinite(angle)) return angle;
    // Whole turns at once for far-off angles, then step by step as the stored angles expect.
    if (angle < -3.6e6) angle += std::floor(-angle / 360.0) * 360.0;
    if (angle > 3.6e6) angle -= std::floor(angle / 360.0) * 360.0;
    while (angle < 0) angle += 360.0;
    while (angle > 360) angle -= 360.0;
    return angle;
}

}  // namespace meru::parthost
