// The intermediate flanges' base plate end-on: the square V19 with corners filleted V21 united with
// the lobe circle V20, which is the TU gear units' square-circle outline: the circle crossing the
// square's sides gives both, a circle reaching past the square's corners the circle alone, one
// inside the square the filleted square.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "fl5.h"
#include "tivrend/shared2d.h"

namespace tivrend::sy {

bool Fl5LobesCrossSides(double D, double B) { return D > B && D < B * std::sqrt(2.0); }

double Fl5BaseFillet(double D, double B, double r) {
    if (!Fl5LobesCrossSides(D, B)) return r;
    const double h = B / 2, piece = h - std::sqrt(D * D / 4 - h * h);
    return std::min(r, piece);
}

void Fl5BasePlateView(int32_t* W, int32_t* F, int32_t* R, double* D, double* B, double* r) {
    double fillet = Fl5BaseFillet(*D, *B, *r);
    IVTUGH2KT_VIEW2_B(W, F, R, D, B, &fillet);
}

}  // namespace tivrend::sy
