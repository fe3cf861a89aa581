// Entry points that build lines, polygons and vectors.
#include <vector>

#include "geom_util.h"
#include "tessaron/entrypoints.h"
#include "tessaron/internal/construct.h"
#include "tessaron/internal/frame.h"

namespace {

// Turns identifiers, distances and coordinates into line, polygon and vector entities. The entry
// points share one path inside ep::guard: stop if an error is pending, test the pointers before
// reading through them, resolve identifiers to kinds, refuse wrong kinds, gather points in a local
// array and pass them to ep::store. A zero from ep::lookup, or true from ep::refuseKind or
// ep::badMode, ends the call with 0. LINC2L also changes its two input lines. The polygon builders
// keep their points in a PointBuffer, which this limit switches from its own array to an allocated
// block.
constexpr int kInPlacePoints = 256;

// Polygon points: up to 256 in place, more in a block obtained for the call.
class PointBuffer {
public:
    // A count of 256 still fits in place and 257 takes a block. If the allocation gives null,
    // get() returns null too, so callers test it before they write any point.
    PointBuffer(int count, const char* name) {
        if (count <= kInPlacePoints) {
            p_ = local_;
        } else {
            heap_ = static_cast<TsPoint*>(TsKrnlMalloc(sizeof(TsPoint) * static_cast<size_t>(count), name));
            p_ = heap_;
        }
    }
    // Runs on every way out of the entry point, including the early error returns, so callers
    // never free the points themselves. heap_ is still null when the points were kept in place.
    ~PointBuffer() { TsKrnlFree(heap_); }
    // A copy would free the same block twice, or hold a p_ that points into the array of another
    // object.
    PointBuffer(const PointBuffer&) = delete;
    PointBuffer& operator=(const PointBuffer&) = delete;
    TsPoint* get() { return p_; }

private:
    TsPoint local_[kInPlacePoints];
    TsPoint* heap_ = nullptr;
    // Points either into this object or to its block, so it must not be used after the buffer is
    // gone.
    TsPoint* p_ = nullptr;
};

}  // namespace

extern "C" {

// The order of the arguments is kept: point1 becomes the first point of the line and point2 the
// second.
int32_t LIN2PT(int32_t* point1, int32_t* point2, int32_t* mode) {
    static const char* kName = "LIN2PT";
    return ep::guard(kName, [&]() -> int32_t {
        if (ep::pending()) return 0;
        if (!point1 || !point2 || !mode) return ep::missing(kName);
        int32_t k1 = ep::lookup(kName, *point1);
        if (!k1) return 0;
        int32_t k2 = ep::lookup(kName, *point2);
        if (!k2) return 0;
        // The second argument of refuseKind is the position of the entity in the argument list.
        // Evaluation stops at the first refusal, so one call doesn't go on to test the other point
        // or the mode.
        if (ep::refuseKind(kName, 1, k1, {tk::PNT}) || ep::refuseKind(kName, 2, k2, {tk::PNT}) ||
            ep::badMode(kName, mode))
            return 0;
        TsPoint p[2];
        if (TsKrnlGetpktENT(*point1, 1, &p[0]) != 0 || TsKrnlGetpktENT(*point2, 1, &p[1]) != 0)
            return ep::fail(kName, 5);
        return ep::store(kName, tk::LIN, 2, p, *mode);
    });
}

int32_t LINC2L(double* dist1, double* dist2, int32_t* line1, int32_t* line2, int32_t* mode) {
    static const char* kName = "LINC2L";
    return ep::guard(kName, [&]() -> int32_t {
        if (ep::pending()) return 0;
        if (!dist1 || !dist2 || !line1 || !line2 || !mode) return ep::missing(kName);
        // The last argument tells which of the two distances was below the tolerance. Both are
        // tested before any entity is looked up.
        if (*dist1 < tc::Tol) return ep::fail(kName, 144, 1);
        if (*dist2 < tc::Tol) return ep::fail(kName, 144, 2);
        int32_t k1 = ep::lookup(kName, *line1);
        if (!k1) return 0;
        int32_t k2 = ep::lookup(kName, *line2);
        if (!k2) return 0;
        if (ep::marked(*line1) || ep::marked(*line2)) return ep::fail(kName, 121);
        if (ep::refuseKind(kName, 1, k1, {tk::LIN}) || ep::refuseKind(kName, 2, k2, {tk::LIN}) ||
            ep::badMode(kName, mode))
            return 0;
        TsPoint a[2], b[2];
        if (TsKrnlGetpktENT(*line1, 2, a) != 0 || TsKrnlGetpktENT(*line2, 2, b) != 0) return ep::fail(kName, 5);
        // Works on the copies in a and b. Result 2 becomes error 5, while any other nonzero result
        // ends the call with 0 and no number set here; the call is given the entry point's name.
        int rc = TsKrnlLinc2l(a, b, *dist1, *dist2, kName);
        if (rc == 2) return ep::fail(kName, 5);
        if (rc != 0) return 0;
        // The stored lines are changed from here on, which is why the checks and the calculation
        // come first.
        if (TsKrnlModPktent(*line1, tk::LIN, 2, a, 0) != 0 || TsKrnlModPktent(*line2, tk::LIN, 2, b, 0) != 0)
            return ep::fail(kName, 5);
        // The new line joins the second point of line1 to the first point of line2, both taken
        // after the calculation has adjusted them.
        TsPoint c[2] = {a[1], b[0]};
        return ep::store(kName, tk::LIN, 2, c, *mode);
    });
}

int32_t LINPLD(int32_t* point, double* length, int32_t* vector, int32_t* mode) {
    static const char* kName = "LINPLD";
    return ep::guard(kName, [&]() -> int32_t {
        if (ep::pending()) return 0;
        if (!point || !length || !vector || !mode) return ep::missing(kName);
        if (*length < tc::Tol) return ep::fail(kName, 148);
        int32_t kp = ep::lookup(kName, *point);
        if (!kp) return 0;
        int32_t kv = ep::lookup(kName, *vector);
        if (!kv) return 0;
        if (ep::marked(*vector)) return ep::fail(kName, 55);
        if (ep::refuseKind(kName, 1, kp, {tk::PNT}) || ep::refuseKind(kName, 2, kv, {tk::VEC}) ||
            ep::badMode(kName, mode))
            return 0;
        TsPoint p[2], v[2], u;
        if (TsKrnlGetpktENT(*point, 1, &p[0]) != 0 || TsKrnlGetpktENT(*vector, 2, v) != 0) return ep::fail(kName, 5);
        // Just the direction of the vector counts, not its length. From (1,2,0) with a vector from
        // (0,0,0) to (3,4,0) and length 10, the unit direction is (0.6,0.8,0) and the line ends at
        // (7,10,0).
        if (!tg::unit(tg::sub(v[1], v[0]), &u)) return 0;
        p[1] = tg::add(p[0], tg::mul(*length, u));
        return ep::store(kName, tk::LIN, 2, p, *mode);
    });
}

int32_t LINPTC(int32_t* point, int32_t* circle, int32_t* mode) {
    static const char* kName = "LINPTC";
    return ep::guard(kName, [&]() -> int32_t {
        if (ep::pending()) return 0;
        if (!point || !circle || !mode) return ep::missing(kName);
        int32_t kp = ep::lookup(kName, *point);
        if (!kp) return 0;
        int32_t kc = ep::lookup(kName, *circle);
        if (!kc) return 0;
        if (ep::refuseKind(kName, 1, kp, {tk::PNT}) || ep::refuseKind(kName, 2, kc, {tk::CIR, tk::ARC}) ||
            ep::badMode(kName, mode))
            return 0;
        // l[0] is the given point on input; the calculation supplies the other end. Circles and
        // arcs are both read as four points, so the kind is passed along to tell them apart.
        TsPoint l[2], c[4];
        if (TsKrnlGetpktENT(*point, 1, &l[0]) != 0 || TsKrnlGetpktENT(*circle, 4, c) != 0) return ep::fail(kName, 5);
        int rc = TsKrnlLinptc(c, kc, l);
        if (rc == 2) return ep::fail(kName, 5);
        if (rc != 0) return 0;
        return ep::store(kName, tk::LIN, 2, l, *mode);
    });
}

int32_t LINT2C(int32_t* circle1, int32_t* circle2, int32_t* mode) {
    static const char* kName = "LINT2C";
    return ep::guard(kName, [&]() -> int32_t {
        if (ep::pending()) return 0;
        if (!circle1 || !circle2 || !mode) return ep::missing(kName);
        int32_t k1 = ep::lookup(kName, *circle1);
        if (!k1) return 0;
        int32_t k2 = ep::lookup(kName, *circle2);
        if (!k2) return 0;
        if (ep::refuseKind(kName, 1, k1, {tk::CIR, tk::ARC}) || ep::refuseKind(kName, 2, k2, {tk::CIR, tk::ARC}) ||
            ep::badMode(kName, mode))
            return 0;
        TsPoint a[4], b[4], l[2];
        if (TsKrnlGetpktENT(*circle1, 4, a) != 0 || TsKrnlGetpktENT(*circle2, 4, b) != 0) return ep::fail(kName, 5);
        TsPlacement pl;
        // A placement is made from the first circle and the second one is tested against it, so
        // the tangent calculation is reached only when both fit one system. Error 59 means the
        // placement could not be made, 62 that the second circle failed the test.
        if (TsKrnlCsAxis(&a[0], &a[3], &a[1], nullptr, &pl) != 0) return ep::fail(kName, 59);
        if (TsKrnlCirInCs(&b[0], &b[3], &pl) != 0) return ep::fail(kName, 62);
        int rc = TsKrnlLint2c(a, k1, b, k2, l);
        if (rc == 2) return ep::fail(kName, 5);
        if (rc != 0) return 0;
        return ep::store(kName, tk::LIN, 2, l, *mode);
    });
}

int32_t PGNCAR(int32_t* count, double* x, double* y, double* z, int32_t* mode) {
    static const char* kName = "PGNCAR";
    return ep::guard(kName, [&]() -> int32_t {
        if (ep::pending()) return 0;
        if (!count || !x || !y || !z || !mode) return ep::missing(kName);
        // Two points are the least accepted. The test also keeps zero and negative counts away
        // from the buffer and the loops.
        if (*count <= 1) return ep::fail(kName, 153, *count);
        if (ep::badMode(kName, mode)) return 0;
        PointBuffer buf(*count, kName);
        TsPoint* p = buf.get();
        if (!p) return ep::fail(kName, 5);
        // The coordinates are given in the active local system and converted in place after
        // packing. Each of x, y and z must hold count values.
        if (TsKrnlVpack(*count, x, y, z, p) != 0 || TsKrnlAcs2gcs(*count, p) != 0) return ep::fail(kName, 5);
        return ep::store(kName, tk::PGN, *count, p, *mode);
    });
}

int32_t PGNPTS(int32_t* count, int32_t* points, int32_t* mode) {
    static const char* kName = "PGNPTS";
    return ep::guard(kName, [&]() -> int32_t {
        if (ep::pending()) return 0;
        if (!count || !points || !mode) return ep::missing(kName);
        // A polygon needs two points at least, as for PGNCAR.
        if (*count <= 1) return ep::fail(kName, 153, *count);
        // All identifiers are checked before the buffer is made. The position reported for a wrong
        // kind is that in the list, counted from 1: points[2] is reported as 3.
        for (int i = 0; i < *count; ++i) {
            int32_t k = ep::lookup(kName, points[i]);
            if (!k) return 0;
            if (ep::refuseKind(kName, i + 1, k, {tk::PNT})) return 0;
        }
        if (ep::badMode(kName, mode)) return 0;
        PointBuffer buf(*count, kName);
        TsPoint* p = buf.get();
        if (!p) return ep::fail(kName, 5);
        // Points read from entities go to the store as they are, without the conversion PGNCAR
        // needs for coordinates given by the caller.
        for (int i = 0; i < *count; ++i)
            if (TsKrnlGetpktENT(points[i], 1, &p[i]) != 0) return ep::fail(kName, 5);
        return ep::store(kName, tk::PGN, *count, p, *mode);
    });
}

// Takes no mode and stores with mode 0, as vectors are always construction entities. The vector
// runs from base to tip, and DUPMOV and MOVVEC take the displacement in that sense.
int32_t VECGEN(int32_t* base, int32_t* tip) {
    static const char* kName = "VECGEN";
    return ep::guard(kName, [&]() -> int32_t {
        if (ep::pending()) return 0;
        if (!base || !tip) return ep::missing(kName);
        int32_t k1 = ep::lookup(kName, *base);
        if (!k1) return 0;
        int32_t k2 = ep::lookup(kName, *tip);
        if (!k2) return 0;
        if (ep::refuseKind(kName, 1, k1, {tk::PNT}) || ep::refuseKind(kName, 2, k2, {tk::PNT})) return 0;
        TsPoint p[2];
        if (TsKrnlGetpktENT(*base, 1, &p[0]) != 0 || TsKrnlGetpktENT(*tip, 1, &p[1]) != 0) return ep::fail(kName, 5);
        return ep::store(kName, tk::VEC, 2, p, 0);
    });
}

}  // extern "C"
