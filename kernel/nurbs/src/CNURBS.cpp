#include "CNURBS.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "WorkArray.h"

namespace {
constexpr double kKnotTolerance = 1e-10;
constexpr int kRecord = 4;  // w·x, w·y, w·z, w

// Accumulates f·P into the homogeneous sum S (single precision); the two records never overlap,
// which lets the compiler take the four components at once.
inline void addScaled(float* __restrict S, float f, const float* __restrict P) {
    for (int c = 0; c < kRecord; ++c) S[c] += f * P[c];
}

// A homogeneous record as one value of four lanes: each lane's products and sums are those of
// the single components.
using Record = float __attribute__((vector_size(4 * sizeof(float))));

inline Record recordAt(const float* P) {
    Record r;
    std::memcpy(&r, P, sizeof r);
    return r;
}

// The binomial coefficient (1 where k <= 0 or k >= n), inline for the derivative routines.
inline int binomial(int n, int k) {
    if (k <= 0 || k >= n) return 1;
    // The orders of the derivatives the evaluations take: a row of Pascal's triangle each.
    static constexpr int kSmall[5][5] = {{1}, {1, 1}, {1, 2, 1}, {1, 3, 3, 1}, {1, 4, 6, 4, 1}};
    if (n < 5) return kSmall[n][k];
    long long c = 1;  // C(n - k + i, i), exact at each step
    for (int i = 1; i <= k; ++i) c = c * (n - k + i) / i;
    return int(c);
}

inline int findSpan(int n, int p, float u, const float* U) {
    if (std::fabs(double(u) - U[n + 1]) < kKnotTolerance) return n;
    if (u < U[0] - kKnotTolerance || u > U[n + 1] + kKnotTolerance) return p;
    if (u < U[p]) return p;
    if (u >= U[n + 1]) return n;  // within the tolerance above the end: keeps the bisection finite
    int low = p;
    int high = n + 1;
    int mid = (low + high) / 2;
    while (!(U[mid] <= u && u < U[mid + 1])) {
        if (u < U[mid])
            high = mid;
        else
            low = mid;
        const int next = (low + high) / 2;
        if (next == mid) break;  // NaN parameter: no span holds it
        mid = next;
    }
    return mid;
}

// Piegl and Tiller's A2.2; left and right hold p + 1 values, each written before it is read.
// Degree > 0 fixes p at compile time, so that the loops of the usual degrees unroll.
template <int Degree = 0>
inline void basisFunctionsIn(int i, float u, int pGiven, const float* U, float* N, float* left, float* right) {
    const int p = Degree > 0 ? Degree : pGiven;
    N[0] = 1.0f;
    for (int j = 1; j <= p; ++j) {
        left[j] = u - U[i + 1 - j];
        right[j] = U[i + j] - u;
        float saved = 0.0f;
        for (int r = 0; r < j; ++r) {
            const float temp = N[r] / (right[r + 1] + left[j - r]);
            N[r] = saved + right[r + 1] * temp;
            saved = left[j - r] * temp;
        }
        N[j] = saved;
    }
}

template <int Degree>
inline void basisFunctionsOf(int i, float u, const float* U, float* N) {
    float left[Degree + 1] = {}, right[Degree + 1] = {};
    basisFunctionsIn<Degree>(i, u, Degree, U, N, left, right);
}

void basisFunctions(int i, float u, int p, const float* U, float* N) {
    constexpr int kFew = 8;
    if (p < kFew) {
        float left[kFew] = {}, right[kFew] = {};
        basisFunctionsIn(i, u, p, U, N, left, right);
        return;
    }
    WorkArray<float> left(p + 1), right(p + 1);
    basisFunctionsIn(i, u, p, U, N, left.data(), right.data());
}

inline CBRepPoint dehomogenise(const float* S) {
    const double w = S[3];
    return CBRepPoint(S[0] / w, S[1] / w, S[2] / w);
}
}  // namespace

int CNURBS::FindSpan(int n, int p, float u, const float* U) { return findSpan(n, p, u, U); }

int CNURBS::Binomial(int n, int k) { return binomial(n, k); }

void CNURBS::BasisFunctions(int i, float u, int p, const float* U, float* N) { basisFunctions(i, u, p, U, N); }

namespace {

// The basis functions and their derivatives of Piegl and Tiller's A2.3 in the given work arrays
// (zeroed, ndu w·w, left and right w, a 2·w for w = p + 1); Degree > 0 fixes p and Order >= 0 the
// order k at compile time, so that the loops of the usual degrees unroll into straight code.
template <int Degree, int Order = -1>
void basisDerivativesIn(int i, float u, int pGiven, int kGiven, const float* U, float* ders, float* ndu, float* left,
                        float* right, float* a) {
    const int p = Degree > 0 ? Degree : pGiven;
    const int k = Order >= 0 ? Order : kGiven;
    const int w = p + 1;
    auto NDU = [&](int r, int c) -> float& { return ndu[r * w + c]; };
    auto A = [&](int s, int c) -> float& { return a[s * w + c]; };
    auto D = [&](int r, int c) -> float& { return ders[r * w + c]; };

    NDU(0, 0) = 1.0f;
    for (int j = 1; j <= p; ++j) {
        left[j] = u - U[i + 1 - j];
        right[j] = U[i + j] - u;
        float saved = 0.0f;
        for (int r = 0; r < j; ++r) {
            NDU(j, r) = right[r + 1] + left[j - r];
            const float temp = NDU(r, j - 1) / NDU(j, r);
            NDU(r, j) = saved + right[r + 1] * temp;
            saved = left[j - r] * temp;
        }
        NDU(j, j) = saved;
    }
    for (int j = 0; j <= p; ++j) D(0, j) = NDU(j, p);

    for (int r = 0; r <= p; ++r) {
        int s1 = 0, s2 = 1;
        A(0, 0) = 1.0f;
        for (int kk = 1; kk <= k; ++kk) {
            float sum = 0.0f;
            const int rk = r - kk, pk = p - kk;
            if (r >= kk) {
                A(s2, 0) = A(s1, 0) / NDU(pk + 1, rk);
                sum = A(s2, 0) * NDU(rk, pk);
            }
            const int j1 = rk >= -1 ? 1 : -rk;
            const int j2 = (r - 1 <= pk) ? kk - 1 : p - r;
            for (int j = j1; j <= j2; ++j) {
                A(s2, j) = (A(s1, j) - A(s1, j - 1)) / NDU(pk + 1, rk + j);
                sum += A(s2, j) * NDU(rk + j, pk);
            }
            if (r <= pk) {
                A(s2, kk) = -A(s1, kk - 1) / NDU(pk + 1, r);
                sum += A(s2, kk) * NDU(r, pk);
            }
            D(kk, r) = sum;
            std::swap(s1, s2);
        }
    }
    float f = float(p);
    for (int kk = 1; kk <= k; ++kk) {
        for (int j = 0; j <= p; ++j) D(kk, j) *= f;
        f *= float(p - kk);
    }
}

template <int Degree, int Order = -1>
void basisDerivativesOf(int i, float u, int k, const float* U, float* ders) {
    constexpr int w = Degree + 1;
    float ndu[w * w] = {}, left[w] = {}, right[w] = {}, a[2 * w] = {};
    basisDerivativesIn<Degree, Order>(i, u, Degree, k, U, ders, ndu, left, right, a);
}

// The orders min(2, p) the curve projections take are compiled for their own.
void basisDerivatives(int i, float u, int p, int k, const float* U, float* ders) {
    switch (p) {
    case 1: return k == 1 ? basisDerivativesOf<1, 1>(i, u, k, U, ders) : basisDerivativesOf<1>(i, u, k, U, ders);
    case 2: return k == 2 ? basisDerivativesOf<2, 2>(i, u, k, U, ders) : basisDerivativesOf<2>(i, u, k, U, ders);
    case 3: return k == 2 ? basisDerivativesOf<3, 2>(i, u, k, U, ders) : basisDerivativesOf<3>(i, u, k, U, ders);
    default: {
        const int w = p + 1;
        WorkArray<float> ndu(w * w), left(w), right(w), a(2 * w);
        basisDerivativesIn<0>(i, u, p, k, U, ders, ndu.data(), left.data(), right.data(), a.data());
    }
    }
}

}  // namespace

void CNURBS::BasisDerivatives(int i, float u, int p, int k, const float* U, float* ders) {
    basisDerivatives(i, u, p, k, U, ders);
}

namespace {
// The point of a curve of a degree fixed at compile time.
template <int Degree>
CBRepPoint curvePointOf(int n, const float* U, const float* P, float u) {
    const int span = findSpan(n, Degree, u, U);
    float N[Degree + 1] = {};
    basisFunctionsOf<Degree>(span, u, U, N);
    float Cw[kRecord] = {0, 0, 0, 0};
    for (int j = 0; j <= Degree; ++j) addScaled(Cw, N[j], P + kRecord * (span - Degree + j));
    return dehomogenise(Cw);
}
}  // namespace

void CNURBS::CurvePoint(int n, int p, const float* U, const float* P, float u, CBRepPoint& C) {
    switch (p) {
    case 1: C = curvePointOf<1>(n, U, P, u); return;
    case 2: C = curvePointOf<2>(n, U, P, u); return;
    case 3: C = curvePointOf<3>(n, U, P, u); return;
    default: break;
    }
    const int span = findSpan(n, p, u, U);
    WorkArray<float> N(p + 1);
    basisFunctions(span, u, p, U, N.data());
    float Cw[kRecord] = {0, 0, 0, 0};
    for (int j = 0; j <= p; ++j) addScaled(Cw, N[j], P + kRecord * (span - p + j));
    C = dehomogenise(Cw);
}

namespace {
// The homogeneous sum of A4.3 over the bases of the point's spans.
template <int UDegree, int VDegree>
void surfacePointOfBases(int n, int uspan, const float* Nu, int vspan, const float* Nv, const float* P, double* S) {
    const int rowLength = n + 1;
    float Sw[kRecord] = {0, 0, 0, 0};
    for (int l = 0; l <= VDegree; ++l) {
        float temp[kRecord] = {0, 0, 0, 0};
        const int row = vspan - VDegree + l;
        for (int k = 0; k <= UDegree; ++k)
            addScaled(temp, Nu[k], P + kRecord * (row * rowLength + uspan - UDegree + k));
        addScaled(Sw, Nv[l], temp);
    }
    const double w = Sw[3];
    S[0] = Sw[0] / w, S[1] = Sw[1] / w, S[2] = Sw[2] / w;
}

// The point of a surface of degrees fixed at compile time.
template <int UDegree, int VDegree>
CBRepPoint surfacePointOf(int n, const float* U, int m, const float* V, const float* P, float u, float v) {
    const int uspan = findSpan(n, UDegree, u, U);
    const int vspan = findSpan(m, VDegree, v, V);
    float Nu[UDegree + 1] = {}, Nv[VDegree + 1] = {};
    basisFunctionsOf<UDegree>(uspan, u, U, Nu);
    basisFunctionsOf<VDegree>(vspan, v, V, Nv);
    double point[3];
    surfacePointOfBases<UDegree, VDegree>(n, uspan, Nu, vspan, Nv, P, point);
    return CBRepPoint(point[0], point[1], point[2]);
}

template <int UDegree>
bool surfacePointOfVDegree(int n, const float* U, int m, int q, const float* V, const float* P, float u, float v,
                           CBRepPoint& S) {
    switch (q) {
    case 1: S = surfacePointOf<UDegree, 1>(n, U, m, V, P, u, v); return true;
    case 2: S = surfacePointOf<UDegree, 2>(n, U, m, V, P, u, v); return true;
    case 3: S = surfacePointOf<UDegree, 3>(n, U, m, V, P, u, v); return true;
    default: return false;
    }
}

// False where the degrees are beyond those compiled for.
bool fixedSurfacePoint(int n, int p, const float* U, int m, int q, const float* V, const float* P, float u, float v,
                       CBRepPoint& S) {
    switch (p) {
    case 1: return surfacePointOfVDegree<1>(n, U, m, q, V, P, u, v, S);
    case 2: return surfacePointOfVDegree<2>(n, U, m, q, V, P, u, v, S);
    case 3: return surfacePointOfVDegree<3>(n, U, m, q, V, P, u, v, S);
    default: return false;
    }
}
}  // namespace

void CNURBS::SurfacePoint(int n, int p, const float* U, int m, int q, const float* V, const float* P, float u, float v,
                          CBRepPoint& S) {
    if (fixedSurfacePoint(n, p, U, m, q, V, P, u, v, S)) return;
    const int uspan = findSpan(n, p, u, U);
    const int vspan = findSpan(m, q, v, V);
    WorkArray<float> Nu(p + 1), Nv(q + 1);
    basisFunctions(uspan, u, p, U, Nu.data());
    basisFunctions(vspan, v, q, V, Nv.data());
    double point[3];
    SurfacePointOfBases(n, p, uspan, Nu.data(), q, vspan, Nv.data(), P, point);
    S = CBRepPoint(point[0], point[1], point[2]);
}

void CNURBS::SurfacePointOfBases(int n, int p, int uspan, const float* Nu, int q, int vspan, const float* Nv,
                                 const float* P, double* S) {
    const int rowLength = n + 1;
    float Sw[kRecord] = {0, 0, 0, 0};
    for (int l = 0; l <= q; ++l) {
        float temp[kRecord] = {0, 0, 0, 0};
        const int row = vspan - q + l;
        for (int k = 0; k <= p; ++k) addScaled(temp, Nu[k], P + kRecord * (row * rowLength + uspan - p + k));
        addScaled(Sw, Nv[l], temp);
    }
    const double w = Sw[3];
    S[0] = Sw[0] / w, S[1] = Sw[1] / w, S[2] = Sw[2] / w;
}

void CNURBS::CurveDerivatives(int n, int p, const float* U, const float* P, float u, int d, float* CKw) {
    const int du = std::min(d, p);
    for (int k = p + 1; k <= d; ++k)
        for (int c = 0; c < kRecord; ++c) CKw[kRecord * k + c] = 0.0f;
    const int span = findSpan(n, p, u, U);
    WorkArray<float> nders((du + 1) * (p + 1));
    basisDerivatives(span, u, p, du, U, nders.data());
    for (int k = 0; k <= du; ++k) {
        float* out = CKw + kRecord * k;
        for (int c = 0; c < kRecord; ++c) out[c] = 0.0f;
        for (int j = 0; j <= p; ++j) addScaled(out, nders[k * (p + 1) + j], P + kRecord * (span - p + j));
    }
}

namespace {

// Piegl and Tiller's A3.6 over homogeneous records, the basis derivatives in Nu and Nv (zeroed,
// (min(d, p) + 1)·(p + 1) and (min(d, q) + 1)·(q + 1) values) and q + 1 records in temp; UDegree
// and VDegree > 0 fix p and q, Order >= 0 the order d at compile time, so that the loops of the
// usual degrees unroll.
template <int UDegree, int VDegree, int Order = -1>
void surfaceDerivativesIn(int n, int pGiven, const float* U, int m, int qGiven, const float* V, const float* P, float u,
                          float v, int dGiven, float* SKLw, float* Nu, float* Nv, Record* temp) {
    const int p = UDegree > 0 ? UDegree : pGiven, q = VDegree > 0 ? VDegree : qGiven;
    const int d = Order >= 0 ? Order : dGiven;
    const int du = std::min(d, p), dv = std::min(d, q);
    const int w = d + 1;
    auto entry = [&](int k, int l) { return SKLw + kRecord * (k * w + l); };
    for (int k = 0; k <= d; ++k)
        for (int l = 0; l <= d; ++l)
            for (int c = 0; c < kRecord; ++c) entry(k, l)[c] = 0.0f;

    const int uspan = findSpan(n, p, u, U);
    const int vspan = findSpan(m, q, v, V);
    if constexpr (UDegree > 0 && VDegree > 0 && Order >= 0) {
        basisDerivativesOf<UDegree, std::min(Order, UDegree)>(uspan, u, du, U, Nu);
        basisDerivativesOf<VDegree, std::min(Order, VDegree)>(vspan, v, dv, V, Nv);
    } else if constexpr (UDegree > 0 && VDegree > 0) {
        basisDerivativesOf<UDegree>(uspan, u, du, U, Nu);
        basisDerivativesOf<VDegree>(vspan, v, dv, V, Nv);
    } else {
        basisDerivatives(uspan, u, p, du, U, Nu);
        basisDerivatives(vspan, v, q, dv, V, Nv);
    }
    const int rowLength = n + 1;
    for (int k = 0; k <= du; ++k) {
        for (int s = 0; s <= q; ++s) {
            Record t = {0, 0, 0, 0};
            const float* row = P + kRecord * ((vspan - q + s) * rowLength + uspan - p);
            for (int r = 0; r <= p; ++r) t += Nu[k * (p + 1) + r] * recordAt(row + kRecord * r);
            temp[s] = t;
        }
        const int dd = std::min(d - k, dv);
        for (int l = 0; l <= dd; ++l) {
            Record out = recordAt(entry(k, l));
            for (int s = 0; s <= q; ++s) out += Nv[l * (q + 1) + s] * temp[s];
            std::memcpy(entry(k, l), &out, sizeof out);
        }
    }
}

// The derivatives up to the second of a surface of the given degrees, in fixed work arrays; the
// second order, which the projections take, is compiled for its own.
template <int UDegree, int VDegree>
void surfaceDerivativesOf(int n, const float* U, int m, const float* V, const float* P, float u, float v, int d,
                          float* SKLw) {
    float Nu[3 * (UDegree + 1)] = {}, Nv[3 * (VDegree + 1)] = {};
    Record temp[VDegree + 1] = {};
    if (d == 2)
        surfaceDerivativesIn<UDegree, VDegree, 2>(n, UDegree, U, m, VDegree, V, P, u, v, d, SKLw, Nu, Nv, temp);
    else
        surfaceDerivativesIn<UDegree, VDegree>(n, UDegree, U, m, VDegree, V, P, u, v, d, SKLw, Nu, Nv, temp);
}

template <int UDegree>
bool surfaceDerivativesOfVDegree(int n, const float* U, int m, int q, const float* V, const float* P, float u, float v,
                                 int d, float* SKLw) {
    switch (q) {
    case 1: surfaceDerivativesOf<UDegree, 1>(n, U, m, V, P, u, v, d, SKLw); return true;
    case 2: surfaceDerivativesOf<UDegree, 2>(n, U, m, V, P, u, v, d, SKLw); return true;
    case 3: surfaceDerivativesOf<UDegree, 3>(n, U, m, V, P, u, v, d, SKLw); return true;
    default: return false;
    }
}

// False where the degrees or the order are beyond those compiled for.
bool fixedSurfaceDerivatives(int n, int p, const float* U, int m, int q, const float* V, const float* P, float u,
                             float v, int d, float* SKLw) {
    if (d > 2) return false;
    switch (p) {
    case 1: return surfaceDerivativesOfVDegree<1>(n, U, m, q, V, P, u, v, d, SKLw);
    case 2: return surfaceDerivativesOfVDegree<2>(n, U, m, q, V, P, u, v, d, SKLw);
    case 3: return surfaceDerivativesOfVDegree<3>(n, U, m, q, V, P, u, v, d, SKLw);
    default: return false;
    }
}

}  // namespace

void CNURBS::SurfaceDerivatives(int n, int p, const float* U, int m, int q, const float* V, const float* P, float u,
                                float v, int d, float* SKLw) {
    if (fixedSurfaceDerivatives(n, p, U, m, q, V, P, u, v, d, SKLw)) return;
    const int du = std::min(d, p), dv = std::min(d, q);
    WorkArray<float> Nu((du + 1) * (p + 1)), Nv((dv + 1) * (q + 1));
    WorkArray<Record> temp(std::size_t(q) + 1);
    surfaceDerivativesIn<0, 0>(n, p, U, m, q, V, P, u, v, d, SKLw, Nu.data(), Nv.data(), temp.data());
}

void CNURBS::RationalCurveDerivatives(const float* CKw, int d, float* CK) {
    const float w0 = CKw[3];
    for (int k = 0; k <= d; ++k) {
        float A[3] = {CKw[kRecord * k], CKw[kRecord * k + 1], CKw[kRecord * k + 2]};
        for (int i = 1; i <= k; ++i) {
            const float f = float(binomial(k, i)) * CKw[kRecord * i + 3];
            for (int c = 0; c < 3; ++c) A[c] -= f * CK[kRecord * (k - i) + c];
        }
        for (int c = 0; c < 3; ++c) CK[kRecord * k + c] = A[c] / w0;
    }
}

namespace {

// Piegl and Tiller's A4.4; Order >= 0 fixes d at compile time, so that the loops of the order the
// projections take unroll.
template <int Order>
void rationalSurfaceDerivativesIn(const float* SKLw, int dGiven, float* SKL) {
    const int d = Order >= 0 ? Order : dGiven;
    const int w = d + 1;
    auto hom = [&](int k, int l) { return SKLw + kRecord * (k * w + l); };
    auto rat = [&](int k, int l) { return SKL + kRecord * (k * w + l); };
    const float w00 = hom(0, 0)[3];
#pragma GCC unroll 4
    for (int k = 0; k <= d; ++k) {
#pragma GCC unroll 4
        for (int l = 0; l <= d - k; ++l) {
            float A[3] = {hom(k, l)[0], hom(k, l)[1], hom(k, l)[2]};
#pragma GCC unroll 4
            for (int j = 1; j <= l; ++j) {
                const float f = float(binomial(l, j)) * hom(0, j)[3];
                for (int c = 0; c < 3; ++c) A[c] -= f * rat(k, l - j)[c];
            }
#pragma GCC unroll 4
            for (int i = 1; i <= k; ++i) {
                const float f = float(binomial(k, i)) * hom(i, 0)[3];
                for (int c = 0; c < 3; ++c) A[c] -= f * rat(k - i, l)[c];
                float B[3] = {0, 0, 0};
#pragma GCC unroll 4
                for (int j = 1; j <= l; ++j) {
                    const float g = float(binomial(l, j)) * hom(i, j)[3];
                    for (int c = 0; c < 3; ++c) B[c] += g * rat(k - i, l - j)[c];
                }
                for (int c = 0; c < 3; ++c) A[c] -= float(binomial(k, i)) * B[c];
            }
            float* out = rat(k, l);
            for (int c = 0; c < 3; ++c) out[c] = A[c] / w00;
            out[3] = 1.0f;
        }
    }
}

}  // namespace

void CNURBS::RationalSurfaceDerivatives(const float* SKLw, int d, float* SKL) {
    if (d == 2)
        rationalSurfaceDerivativesIn<2>(SKLw, d, SKL);
    else
        rationalSurfaceDerivativesIn<-1>(SKLw, d, SKL);
}
