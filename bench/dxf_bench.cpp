// DXF writer and reader on a drawing of 20,000 entities (lines, arcs, texts, polylines), ASCII
// and binary. In the same run ezdxf (python) and dxflib read the same ASCII file; the ratios of
// their read times to ours are printed at the end.
#include <benchmark/benchmark.h>

#include <dxflib/dl_creationadapter.h>
#include <dxflib/dl_dxf.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>

#include "median_reporter.h"
#include "meru/fs.h"
#include "meru/process.h"
#include "tessaron/drawing_document.h"
#include "tessaron/internal/document_ops.h"

namespace {

constexpr int kEntities = 20000;
const char* const kLineTypes[8] = {"CONTINUOUS", "", "", "DASHED", "DASHDOT", "", "", "DASHDOT"};
const char* const kLayers[5] = {"TESSARON_SOLID", "TESSARON_SOLID_HIDDEN", "TESSARON_SOLID_SYMBOLIC", "TESSARON_CUTTED",
                                "TESSARON_CENTERLINE"};

// Prepares a zeroed document, for building a drawing as well as for reading one. appendPos points
// into the document itself, so a prepared document must not be copied or moved: the copy would
// still point at the first one's entities.
void viewerTables(DrawingDocument* d) {
    d->appendPos = &d->entities;
    d->importScale = 1.0;
    d->decimals = 6;
    d->flagWord = 0x10;
    for (auto& c : d->colourTable) c = 6;
    for (int i = 0; i < 8; ++i) d->lineTypeNames[i] = kLineTypes[i];
    for (int i = 0; i < 5; ++i) d->layerNames[i] = kLayers[i];
    d->defaultLayerName = "0";
}

// A quarter each of lines, arcs, texts and polylines of four vertices, spread on a grid.
void buildDrawing(DrawingDocument* d) {
    viewerTables(d);
    for (int i = 0; i < kEntities; ++i) {
        // 200 entities to a row, 10 apart: i = 4321 lands in column 121 and row 21, at x =
        // 1210.123456 and y = 210.654321. The fractions use all six decimals that viewerTables
        // sets, so coordinates do not shrink to short round numbers in the ASCII file.
        double x = (i % 200) * 10.0 + 0.123456, y = (i / 200) * 10.0 + 0.654321;
        // Every fifth entity gets font 4, the others 1, and the layer cycles through 1 to 3. As 5
        // and 3 share no factor with the four kinds, lines, arcs and polylines each meet every
        // combination; texts use fixed values.
        int font = 1 + (i % 5 == 0 ? 3 : 0), layer = 1 + i % 3;
        switch (i % 4) {
        case 0: {
            auto* l = tsdoc::append<DxfLineNode>(d, dk::Line);
            l->start = {x, y, 0};
            l->end = {x + 7.5, y + 3.25, 0};
            DxfMapAttributes(d, l, 1, font, layer);
            break;
        }
        case 1: {
            auto* a = tsdoc::append<DxfArcNode>(d, dk::Arc);
            a->centre = {x, y, 0};
            a->radius = 3.5;
            // Seven start angles from 0 to 1.5, each arc spanning 2.0: i = 5 runs from 1.25 to
            // 3.25.
            a->startAngle = 0.25 * (i % 7);
            a->endAngle = a->startAngle + 2.0;
            DxfArcBox(d, a, false);
            DxfMapAttributes(d, a, 1, font, layer);
            break;
        }
        case 2: {
            auto* t = tsdoc::append<DxfTextNode>(d, dk::Text);
            // The two remainders vary the text: i = 102 gives "M5x11 DIN 912".
            std::string s = "M";
            s += std::to_string(i % 97);
            s += "x";
            s += std::to_string(i % 13);
            s += " DIN 912";
            t->text = tsdoc::dupText(s);
            // The longest text, such as "M96x12 DIN 912", has 14 characters, far within int16_t.
            t->length = static_cast<int16_t>(s.size());
            t->insert = t->align = {x, y, 0};
            t->height = 2.5;
            t->widthFactor = 1;
            t->rotation = i % 2 ? 90 : 0;
            DxfMapAttributes(d, t, 1, 1, 1);
            break;
        }
        default: {
            auto* p = tsdoc::append<DxfPolylineNode>(d, dk::Polyline);
            // In DXF, flag 1 marks a closed polyline, so the first vertex is not repeated at the
            // end.
            p->polyFlags = 1;
            DxfMapAttributes(d, p, 1, font, layer);
            for (int k = 0; k < 4; ++k) {
                auto* v = tsdoc::append<DxfVertexNode>(d, dk::Vertex);
                // k = 0 to 3 gives the offsets (0, 0), (5, 0), (5, 4) and (0, 4), a rectangle
                // walked counter-clockwise.
                v->point = {x + (k == 1 || k == 2 ? 5 : 0), y + (k >= 2 ? 4 : 0), 0};
                // Taken from the polyline, so its attributes have to be mapped before this loop.
                v->layer = p->layer;
                v->colour = p->colour;
            }
            // DXF ends the vertices of a polyline with a SEQEND entity, so this node has to follow
            // the last vertex directly.
            auto* s = tsdoc::append<DrawingNode>(d, dk::Seqend);
            s->layer = p->layer;
            break;
        }
        }
    }
    // Written out by hand from the grid, 200 columns and 100 rows of 10 units; a change to
    // kEntities or to the spacing has to be carried over here.
    d->extMin = {0, 0, 0};
    d->extMax = {2000, 1000, 0};
}

struct Files {
    std::filesystem::path dir, ascii, binary;
};
// The paths are empty until main fills them, which it does before any benchmark runs.
Files& files() {
    static Files f;
    return f;
}

// The drawing is built once outside the loop, so only writing is timed. Each iteration replaces
// the file with the same drawing, which leaves the read benchmarks a valid input.
void BM_WriteAscii(benchmark::State& state) {
    DrawingDocument d{};
    buildDrawing(&d);
    for (auto _ : state) DxfWriteFile(&d, files().ascii.c_str());
    DxfClearFile(&d);
}

void BM_WriteBinary(benchmark::State& state) {
    DrawingDocument d{};
    buildDrawing(&d);
    // A negative number of decimals selects the binary form; main does the same for its second
    // file.
    d.decimals = -1;
    for (auto _ : state) DxfWriteFile(&d, files().binary.c_str());
    DxfClearFile(&d);
}

// Every iteration starts from a fresh document, since reading into a used one would add to its
// entities. Setting up the tables and freeing the document are therefore part of the measured
// time.
void readOurs(benchmark::State& state, const std::filesystem::path& file) {
    for (auto _ : state) {
        DrawingDocument d{};
        viewerTables(&d);
        DxfReadFile(&d, file.c_str());
        benchmark::DoNotOptimize(d.entities);
        DxfClearFile(&d);
    }
}
void BM_ReadAscii(benchmark::State& state) { readOurs(state, files().ascii); }
void BM_ReadBinary(benchmark::State& state) { readOurs(state, files().binary); }

// Only counts what dxflib reports and stores nothing, so its time is that of parsing and
// callbacks. A polyline of four vertices adds 5, one for itself and one for each vertex.
class Counter : public DL_CreationAdapter {
public:
    long n = 0;
    void addLine(const DL_LineData&) override { ++n; }
    void addArc(const DL_ArcData&) override { ++n; }
    void addText(const DL_TextData&) override { ++n; }
    void addPolyline(const DL_PolylineData&) override { ++n; }
    void addVertex(const DL_VertexData&) override { ++n; }
};

void BM_DxflibReadAscii(benchmark::State& state) {
    for (auto _ : state) {
        Counter c;
        DL_Dxf dxf;
        dxf.in(files().ascii.string(), &c);
        benchmark::DoNotOptimize(c.n);
    }
}

BENCHMARK(BM_WriteAscii)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteBinary)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAscii)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadBinary)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DxflibReadAscii)->Unit(benchmark::kMillisecond);

// The median of three ezdxf reads of the file, timed inside python (no interpreter start-up).
double ezdxfSeconds(const std::filesystem::path& file) {
    // With -c, python puts the file path into sys.argv[1]. Index 1 of the three sorted times is
    // their median.
    const char* script =
        "import sys, time, ezdxf\n"
        "times = []\n"
        "for _ in range(3):\n"
        "    t = time.perf_counter(); doc = ezdxf.readfile(sys.argv[1]); n = len(doc.modelspace())\n"
        "    times.append(time.perf_counter() - t)\n"
        "print(sorted(times)[1])\n";
    auto r = meru::process::run("/usr/bin/python3", {"-c", script, file.string()});
    // -1 marks a failed run, for instance when ezdxf is not installed; main then leaves out the
    // ratio.
    if (!r.status.exitedWith(0)) return -1;
    return std::atof(r.out.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    auto dir = meru::fs::RunFolder::create("dxfbench");
    if (!dir) return 1;
    files() = {dir->path(), *dir / "drawing.dxf", *dir / "drawing_bin.dxf"};
    {
        // Both files are written before the benchmarks start, so the readers have their input even
        // when a filter leaves out the write benchmarks.
        DrawingDocument d{};
        buildDrawing(&d);
        DxfWriteFile(&d, files().ascii.c_str());
        d.decimals = -1;
        DxfWriteFile(&d, files().binary.c_str());
        DxfClearFile(&d);
    }
    benchmark::Initialize(&argc, argv);
    meru::bench::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    double ours = reporter.Seconds("BM_ReadAscii");
    double dxflib = reporter.Seconds("BM_DxflibReadAscii");
    double ezdxf = ezdxfSeconds(files().ascii);
    std::printf("\nASCII file of %d entities: %.1f KiB\n", kEntities,
                std::filesystem::file_size(files().ascii) / 1024.0);
    std::printf("read times (ms): ours %.2f, dxflib %.2f, ezdxf %.2f\n", ours * 1e3, dxflib * 1e3, ezdxf * 1e3);
    // Without a time for our own reader there is nothing to divide by, so both ratios are left
    // out.
    if (ours > 0) {
        std::printf("dxflib / ours: %.1f\n", dxflib / ours);
        if (ezdxf > 0) std::printf("ezdxf / ours: %.1f\n", ezdxf / ours);
    }
    benchmark::Shutdown();
    return 0;
}
