// Output records: every drawn entity becomes an array of doubles (length, kind, visibility level,
// geometry placed and scaled, attributes) that DxfAddKernelRecord turns into document nodes.
#include <cmath>
#include <cstring>

#include "tessaron/internal/construct.h"
#include "tessaron/internal/info.h"
#include "tessaron/internal/messages.h"
#include "tessaron/internal/packets.h"
#include "tessaron/internal/session.h"
#include "tessaron/internal/store.h"
#include "tessaron/internal/vec.h"

namespace {

// Builds the array of doubles for one drawn entity. The entry function wraps the entity, scale and
// placement in a Builder and picks a function by kind, which typically reads the points or data,
// scales and places them, then calls start to size and zero the record before writing geometry and
// attributes. Radii, conic parameters and axes are worked out from the placed points, so they need
// no scaling of their own. A contour calls the entry function again for its members and joins
// their records. A failure is reported where it arises and becomes 1 at the entry.
struct Builder {
    int32_t id;
    const TsEntry& entry;
    const double* scale;
    const TsPlacement* pl;
    TsRecord& rec;
    const char* name;

    void start(int kind, size_t size) {
        // Drops whatever the record held and zeroes it, so a slot that no builder writes reads as
        // 0; values written before this call are lost.
        rec.assign(size, 0.0);
        rec[trk::Length] = static_cast<double>(size);
        rec[trk::Kind] = kind;
        rec[trk::Level] = entry.attr.level;
    }
    void put(int at, const TsPoint& p) {
        rec[at] = p.x;
        rec[at + 1] = p.y;
        rec[at + 2] = p.z;
    }
    void putAxes(int at, const TsPlacement& a) {
        for (int i = 0; i < 3; ++i) put(at + 3 * i, a.ax[i]);
    }
    // Fills hide, colour, font (when the kind has one), width, 2 and group from `at` on.
    void attrs(int at, bool font) {
        const TsAttr& a = entry.attr;
        rec[at++] = a.hide;
        rec[at++] = a.colour;
        if (font) rec[at++] = a.font;
        rec[at++] = a.width;
        rec[at++] = 2;
        rec[at] = a.group;
    }
    // Reads n packet points and places and scales them.
    bool points(int n, TsPoint* pts) {
        // pts must have room for n points. An entity that holds more than n is refused by the
        // read, not cut.
        if (TsKrnlGetpktENT(id, n, pts) != 0) {
            TsKrnlReport(tl::Fatal, 38, name, id);
            return false;
        }
        return place(n, pts);
    }
    bool place(int n, TsPoint* pts) {
        if (TsKrnlCsScalePnts(pl, scale, n, pts) == 0) return true;
        return fail(5);
    }
    bool fail(int number) {
        TsKrnlReport(tl::Error, number, name, id);
        return false;
    }
    bool data(std::vector<unsigned char>& d) {
        int size = TsKrnlReadRecordSize(id);
        d.assign(static_cast<size_t>(size > 0 ? size : 0), 0);
        // An entity without data counts as a failure, so an empty contour or text yields no
        // record.
        if (size <= 0 || TsKrnlReadEnt(id, nullptr, size, d.data()) != 0) {
            TsKrnlReport(tl::Fatal, 38, name, id);
            return false;
        }
        return true;
    }
};

bool pntRec(Builder& b) {
    TsPoint p;
    if (!b.points(1, &p)) return false;
    b.start(trk::Pnt, trk::pnt::Size);
    b.put(trk::pnt::P, p);
    b.rec[trk::pnt::Hide] = b.entry.attr.hide;
    b.rec[trk::pnt::Colour] = b.entry.attr.colour;
    b.rec[trk::pnt::Marker] = b.entry.attr.marker;
    b.rec[trk::pnt::Width] = b.entry.attr.width;
    b.rec[trk::pnt::Width + 1] = 2;
    b.rec[trk::pnt::Group] = b.entry.attr.group;
    return true;
}

bool linRec(Builder& b) {
    TsPoint p[2];
    if (!b.points(2, p)) return false;
    b.start(trk::Lin, trk::lin::Size);
    b.put(trk::lin::P1, p[0]);
    b.put(trk::lin::P2, p[1]);
    b.rec[trk::lin::Hatch] = b.entry.attr.marker == 99 ? 1 : 0;
    b.attrs(trk::lin::Hide, true);
    return true;
}

bool pgnRec(Builder& b) {
    int n = TsKrnlDefPntCnt(b.id, tk::PGN);
    if (n < 1) return b.fail(5);
    std::vector<TsPoint> p(static_cast<size_t>(n));
    if (!b.points(n, p.data())) return false;
    // Twelve slots beside the coordinates: 4 points give 24 doubles, and Count3 then holds 12, the
    // number of coordinates and not of points.
    b.start(trk::Pgn, 3 * static_cast<size_t>(n) + 12);
    b.attrs(trk::pgn::Hide, true);
    b.rec[trk::pgn::Count3] = 3.0 * n;
    for (int i = 0; i < n; ++i) b.put(trk::pgn::Pts + 3 * i, p[static_cast<size_t>(i)]);
    return true;
}

// Circles and arcs: centre, start, end and a point on the normal; the own system gives the axes.
bool cirRec(Builder& b, bool arc) {
    TsPoint p[4];
    if (!b.points(4, p)) return false;
    double r = 0, s = 0, e = 0;
    TsPlacement own;
    // A radius of 1e-10 or less has no circle: the builder fails instead of leaving the record empty.
    if (TsKrnlArcData(p, &r, &s, &e, &own) != 0) return b.fail(arc ? 5 : 59);
    if (!arc) {
        b.start(trk::Cir, trk::cir::Size);
        b.rec[trk::cir::R] = r;
        b.put(trk::cir::C, p[0]);
        b.putAxes(trk::cir::Axes, own);
        b.attrs(trk::cir::Hide, true);
        return true;
    }
    b.start(trk::Arc, trk::arc::Size);
    b.rec[trk::arc::A] = s;
    b.rec[trk::arc::B] = e;
    b.rec[trk::arc::R] = r;
    b.put(trk::arc::P1, p[1]);
    b.put(trk::arc::P2, p[2]);
    b.put(trk::arc::C, p[0]);
    b.putAxes(trk::arc::Axes, own);
    b.attrs(trk::arc::Hide, true);
    return true;
}

// Conics: parameters, centre (vertex) and axes; they reach the document only by dissolving.
bool conRec(Builder& b) {
    int kind = b.entry.kind;
    // Must agree with fixedCount in the packet code: an ellipse is stored as six points, a
    // hyperbola or parabola as four.
    int n = kind == tk::ELL ? 6 : 4;
    TsPoint p[6];
    if (!b.points(n, p)) return false;
    double a = 0, bb = 0, s = 0, e = 0;
    TsPlacement own;
    int r = kind == tk::ELL   ? TsKrnlEllData(p, &a, &bb, &s, &e, &own)
            : kind == tk::HYP ? TsKrnlHypData(p, &a, &bb, &s, &e, &own)
                              : TsKrnlParData(p, &a, &s, &e, &own);
    if (r != 0) return b.fail(66);
    bool parabola = kind == tk::PAR;
    b.start(kind == tk::ELL   ? trk::Ell
            : kind == tk::HYP ? trk::Hyp
                              : trk::Par,
            parabola ? trk::con::ParabolaSize : trk::con::ConicSize);
    // The parabola has one parameter fewer, so what follows sits one slot lower: its attributes
    // begin at 26, those of the other two at 27.
    int at = trk::con::Par;
    b.rec[at++] = a;
    if (!parabola) b.rec[at++] = bb;
    b.rec[at++] = s;
    b.rec[at++] = e;
    b.put(at, own.org);
    b.putAxes(at + 3, own);
    b.attrs(parabola ? 26 : 27, true);
    return true;
}

// Texts: the packet's system gives origin and axes; height scales with the drawing.
bool txtRec(Builder& b) {
    std::vector<unsigned char> d;
    if (!b.data(d)) return false;
    // The data is a 96-byte placement, four ints at 96, six doubles at 112 and the characters from
    // 160 on. The minimum of 168 keeps the copies below inside the buffer and the subtraction of
    // 160 from wrapping.
    if (d.size() < 168) return b.fail(5);
    TsPlacement sys;
    std::memcpy(&sys, d.data(), sizeof sys);
    int32_t ints[4];
    double dbl[6];
    std::memcpy(ints, d.data() + 96, sizeof ints);
    std::memcpy(dbl, d.data() + 112, sizeof dbl);
    // Takes the smaller of the stored count and the bytes present: 168 bytes with a count of 20
    // give 8 characters; a negative count gives none.
    size_t n = std::min(static_cast<size_t>(std::max(ints[0], 0)), d.size() - 160);
    // Axes are directions, which a point transformation would also shift, so the tips, origin plus
    // axis, are placed along with the origin and subtracted again. Normalising then removes the
    // scale: an origin at 10 and a tip at 11, doubled to 20 and 22, differ by 2, which becomes 1.
    TsPoint pts[4] = {sys.org, {}, {}, {}};
    for (int i = 0; i < 3; ++i) TsKrnlVadd(&sys.org, &sys.ax[i], &pts[i + 1]);
    if (!b.place(4, pts)) return false;
    TsPlacement out;
    out.org = pts[0];
    for (int i = 0; i < 3; ++i) {
        TsPoint v;
        TsKrnlVsub(&pts[i + 1], &pts[0], &v);
        if (TsKrnlVunt(&v, &out.ax[i]) != 0) return b.fail(5);
    }
    // A null scale counts as 1. Lengths take the factor; the proportion, being a ratio, does not.
    double factor = b.scale ? *b.scale : 1.0;
    b.start(trk::Txt, trk::txt::Codes + n);
    b.put(trk::txt::O, out.org);
    b.putAxes(trk::txt::Axes, out);
    b.rec[trk::txt::Hide] = b.entry.attr.hide;
    b.rec[trk::txt::Colour] = b.entry.attr.colour;
    b.rec[trk::txt::Width] = b.entry.attr.width;
    double* pm = &b.rec[trk::txt::Params];
    pm[0] = ints[0];
    pm[1] = ints[1];
    pm[2] = ints[2];
    pm[3] = dbl[0] * factor;                       // height
    pm[4] = dbl[1];                                // proportion
    pm[5] = dbl[2] * factor;                       // character spacing
    pm[6] = std::atan2(out.ax[0].y, out.ax[0].x);  // angle of the X axis, radians
    pm[7] = ints[3];                               // justification
    pm[8] = dbl[5] * factor;                       // line spacing
    b.rec[trk::txt::Group - 1] = 2;
    b.rec[trk::txt::Group] = b.entry.attr.group;
    b.rec[trk::txt::Count] = static_cast<double>(n);
    for (size_t i = 0; i < n; ++i) b.rec[trk::txt::Codes + i] = static_cast<unsigned char>(d[160 + i]);
    return true;
}

void putText(TsRecord& r, const std::string& t) {
    r.push_back(static_cast<double>(t.size()));
    // Going through unsigned char keeps codes above 127 positive. "AB" becomes 2, 65, 66, the form
    // InfoReader::text reads back.
    for (unsigned char c : t) r.push_back(c);
}

// Information points: the record is sized from the entity's data.
bool infRec(Builder& b) {
    TsInfo info;
    if (TsKrnlReadInfo(b.id, &info) != 0) {
        TsKrnlReport(tl::Fatal, 38, b.name, b.id);
        return false;
    }
    TsPoint p = info.system.org;
    if (!b.place(1, &p)) return false;
    // Sizes the fixed part alone; the variable data is appended, so its first value lands at Data,
    // where the reader begins.
    b.start(trk::Inf, trk::inf::Data);
    b.put(trk::inf::P, p);
    b.rec[trk::inf::Subtype] = info.header.subtype;
    b.rec[trk::inf::S] = info.header.sValue;
    b.rec[trk::inf::Hide] = b.entry.attr.hide;
    b.rec[trk::inf::Colour] = b.entry.attr.colour;
    b.rec[trk::inf::Marker] = b.entry.attr.marker;
    b.rec[trk::inf::Width] = b.entry.attr.width;
    b.rec[trk::inf::Width + 1] = 2;
    b.rec[trk::inf::Group] = b.entry.attr.group;
    b.rec[trk::inf::N] = info.header.nValue;
    // The order must match info() in the document code: name, hText, aText, then a number and a
    // text per e entry, then two numbers and two texts per p entry.
    if (info.header.subtype == 1) {
        b.rec[trk::inf::ECount] = static_cast<double>(info.e.size());
        b.rec[trk::inf::PCount] = static_cast<double>(info.p.size());
        putText(b.rec, info.name);
        putText(b.rec, info.hText);
        putText(b.rec, info.aText);
        for (const auto& e : info.e) {
            b.rec.push_back(e.number1);
            putText(b.rec, e.text1);
        }
        for (const auto& e : info.p) {
            b.rec.push_back(e.number1);
            b.rec.push_back(e.number2);
            putText(b.rec, e.text1);
            putText(b.rec, e.text2);
        }
        // Tells the reader where the data ends: a name of "AB", two empty texts and no entries
        // take 3 + 1 + 1 = 5 slots.
        b.rec[trk::inf::DataCount] = static_cast<double>(b.rec.size() - trk::inf::Data);
    } else if (info.header.subtype == 2) {
        b.rec.push_back(info.values.empty() ? 0.0 : info.values[0]);
    }
    // start stored the size of the fixed part, so the length is set again after the last append.
    b.rec[trk::Length] = static_cast<double>(b.rec.size());
    return true;
}

// Contours: a header and one record per member, each with its own length.
bool ctrRec(Builder& b) {
    std::vector<unsigned char> d;
    if (!b.data(d)) return false;
    b.start(trk::Ctr, trk::ctr::First);
    b.attrs(trk::ctr::Hide, true);
    b.rec[trk::ctr::Members - 1] = 1;
    int members = 0;
    // The data is a list of 4-byte entity ids; zero entries are skipped, and bytes after the last
    // full four are ignored.
    for (size_t at = 0; at + 4 <= d.size(); at += 4) {
        int32_t m;
        std::memcpy(&m, d.data() + at, 4);
        if (m == 0) continue;
        TsEntry e;
        if (TsKrnlReadEnt(m, &e, 0, nullptr) != 0) return b.fail(5);
        // Members outside the range from point to parabola are left out, and so are marked ones,
        // such as lines whose ends coincide. A contour lies outside that range, so the recursion
        // goes one level deep.
        if (e.kind < tk::PNT || e.kind > tk::PAR || e.marker != 0) continue;
        TsRecord sub;
        // The member gets its own record because start wipes the one it is given. One failed
        // member fails the whole contour; its builder has already reported why.
        if (TsKrnlGenRecord(m, e, b.scale, b.pl, sub) != 0) return false;
        b.rec.insert(b.rec.end(), sub.begin(), sub.end());
        ++members;
    }
    b.rec[trk::ctr::Members] = members;
    b.rec[trk::Length] = static_cast<double>(b.rec.size());
    return true;
}

// Silhouettes, hatches and sets leave no node: their record is the header alone.
bool headerRec(Builder& b, int kind) {
    // Five slots, of which length, kind and level are filled; the attributes are not written.
    b.start(kind, 5);
    return true;
}

const char* builderName(int32_t kind) {
    // Indexed by the entity kind, so the order and the blanks must follow the tk values and the
    // table must reach kLast.
    static const char* names[] = {"",
                                  "TsKrnlGenPntRec",
                                  "TsKrnlGenLinRec",
                                  "TsKrnlGenPgnRec",
                                  "TsKrnlGenCirRec",
                                  "TsKrnlGenArcRec",
                                  "TsKrnlGenEllRec",
                                  "TsKrnlGenHypRec",
                                  "TsKrnlGenParRec",
                                  "TsKrnlGenCtrRec",
                                  "TsKrnlGenSilRec",
                                  "TsKrnlGenTxtRec",
                                  "TsKrnlGenHatRec",
                                  "",
                                  "",
                                  "",
                                  "TsKrnlGenSetRec",
                                  "TsKrnlGenInfRec"};
    return kind >= 0 && kind <= tk::kLast ? names[kind] : "";
}

}  // namespace

// Returns 0 for a complete record, 1 when a builder failed and 2 for a kind without a builder.
// With 2, nothing is reported and rec is left as it came; after 1 it may be partly filled and must
// not be used.
int TsKrnlGenRecord(int32_t id, const TsEntry& entry, const double* scale, const TsPlacement* pl, TsRecord& rec) {
    Builder b{id, entry, scale, pl, rec, builderName(entry.kind)};
    bool ok = false;
    switch (entry.kind) {
    case tk::PNT: ok = pntRec(b); break;
    case tk::LIN: ok = linRec(b); break;
    case tk::PGN: ok = pgnRec(b); break;
    case tk::CIR: ok = cirRec(b, false); break;
    case tk::ARC: ok = cirRec(b, true); break;
    case tk::ELL:
    case tk::HYP:
    case tk::PAR: ok = conRec(b); break;
    case tk::TXT: ok = txtRec(b); break;
    case tk::INF: ok = infRec(b); break;
    case tk::CTR: ok = ctrRec(b); break;
    case tk::SIL: ok = headerRec(b, trk::Sil); break;
    case tk::HAT: ok = headerRec(b, trk::Hat); break;
    case tk::SET: ok = headerRec(b, trk::Set); break;
    default: return 2;
    }
    return ok ? 0 : 1;
}
