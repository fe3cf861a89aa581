// Slide files: binary AutoCAD slides and the comma-separated text vector format.
#pragma once
#include <cstdio>
#include <vector>

#include "tessaron/drawing_document.h"

namespace tsdoc {

// Appends LINE, CIRCLE, ARC and TEXT nodes of a slide picture with the document's colours on
// its default layer, widening the extents. Vectors are collected in runs of up to four
// connected points.
class SlideOutput {
public:
    explicit SlideOutput(DrawingDocument* doc);
    // The current colour, a pen attribute 1 to 10 (0: none); a change flushes the run.
    void colour(int pen);
    int colour() const { return pen_; }
    bool vector(DxfPoint from, DxfPoint to);
    bool flush();
    bool circle(DxfPoint centre, double radius);
    bool arc(DxfPoint centre, double radius, double startAngle, double endAngle);
    bool text(DxfPoint insert, double height, double rotation, const char* text, size_t length);
    // The last point of the current run (the run is empty: nothing).
    bool runEndsAt(const DxfPoint& p) const;

private:
    bool finish(DrawingNode* node);
    DrawingDocument* doc_;
    int pen_ = 0;
    std::vector<DxfPoint> run_;
};

// Result codes of DxfReadSlideFile.
constexpr int kSlideRead = 0;
constexpr int kSlideNotSlide = 1;
constexpr int kSlideNotOpened = 2;
constexpr int kSlideNoMemory = 3;

int readBinarySlide(DrawingDocument* doc, FILE* file);
int readTextSlide(DrawingDocument* doc, FILE* file);

}  // namespace tsdoc
