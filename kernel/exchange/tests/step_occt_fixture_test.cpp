// Parts and assemblies written by OpenCASCADE import with OpenCASCADE's bounding boxes and
// colours, and their faces draw off-screen without GLU errors.
#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "CBRepSimpleSolid.h"
#include "CMRISO13584.h"
#include "Part.h"
#include "STEPReadTopology.h"
#include "STEPReader.h"
#include "nurbs_render_fixture.h"
#include "occt_fixtures.h"
#include "step_test_support.h"

namespace {

// Gives null when there is no fixture set, and each test then calls GTEST_SKIP itself, because
// that macro only leaves the function it stands in. A set that carries an error text marks the
// test as failed but is still returned.
const OcctFixtureSet* fixturesOrSkip() {
    const OcctFixtureSet* set = OcctFixtures();
    if (set) {
        EXPECT_TRUE(set->error.empty()) << set->error;
    }
    return set;
}

// Grows one box over the faces, each put through the delivery's transform, so the result is in the
// coordinates of the whole assembly, where the expected boxes are given too.
Bound deliveredBox(const STEPDelivery& d) {
    Bound box;
    for (const CBRepNURBSTrimmedSurface* face : d.shell->Surfaces()) EncloseSampled(*face, d.transform, box);
    return box;
}

// Solids are paired by index, so the reader has to deliver them in the order of the fixture list.
// The ASSERT checks leave only this function: after one fails, the caller still goes on to the
// next file.
void checkFile(const OcctFixtureSet& set, const std::string& file, const std::vector<OcctFixtureSolid>& solids) {
    SCOPED_TRACE(file);
    CSTEPData reader(set.path(file));
    ASSERT_TRUE(reader.Succeeded()) << reader.ErrorText();
    ASSERT_EQ(reader.Deliveries().size(), solids.size());
    for (size_t i = 0; i < solids.size(); ++i) {
        const STEPDelivery& d = reader.Deliveries()[i];
        const OcctFixtureSolid& e = solids[i];
        EXPECT_EQ(d.shell->Surfaces().size(), d.shell->m_faces.size()) << "faces not built";
        const Bound box = deliveredBox(d);
        const double got[6] = {box.MinX(), box.MinY(), box.MinZ(), box.MaxX(), box.MaxY(), box.MaxZ()};
        // The tolerance follows the longest side of the expected box, so a thin solid isn't held
        // to a tolerance near zero. With sides 200, 50 and 2, each coordinate may be off by 0.2.
        double size = 0;
        for (int k = 0; k < 3; ++k) size = std::max(size, e.box[k + 3] - e.box[k]);
        for (int k = 0; k < 6; ++k) EXPECT_NEAR(got[k], e.box[k], 1e-3 * size) << "solid " << i << " coordinate " << k;
        // Checks both ways: an uncoloured solid must have no style, and a coloured one must have
        // it before the style is dereferenced below.
        ASSERT_EQ(d.shell->m_style != nullptr, e.coloured);
        if (!e.coloured) continue;
        const float* diffuse = d.shell->m_style->Front().diffuse;
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(diffuse[k], e.rgb[k], 1e-4);
    }
}

TEST(OcctFixtures, SolidsHaveOpenCascadesBoxesAndColours) {
    const OcctFixtureSet* set = fixturesOrSkip();
    if (!set) GTEST_SKIP() << "meru_occtfixture not built";
    // With an empty map the loop below would run no check and the test would pass.
    ASSERT_FALSE(set->solids.empty());
    for (const auto& [file, solids] : set->solids) checkFile(*set, file, solids);
}

class OcctFixtureRender : public kerneltest::NurbsRenderTest {
protected:
    // Draws the delivered solids lit, seen along (1, 1, 1), fitted to the view; returns the
    // number of pixels drawn.
    int draw(const CSTEPData& reader) {
        Bound box;
        // The view is fitted to the placed solids, so this box has to use the same transforms as
        // the drawing loop below.
        for (const STEPDelivery& d : reader.Deliveries()) box.Enclose(deliveredBox(d));
        const double r = std::max({box.MaxX() - box.MinX(), box.MaxY() - box.MinY(), box.MaxZ() - box.MinZ()});
        orthoView(r, 4 * r);
        lookAlongDiagonal(box);
        for (const STEPDelivery& d : reader.Deliveries()) {
            double m[16];
            d.transform.Copy(m);
            // Push and pop keep one solid's placement from being multiplied into that of the next.
            // glMultMatrixd reads the 16 values column by column, so the picture depends on Copy
            // filling them in that order.
            glPushMatrix();
            glMultMatrixd(m);
            for (CBRepNURBSTrimmedSurface* face : d.shell->Surfaces()) face->Draw();
            glPopMatrix();
        }
        return drawnPixels();
    }
};

TEST_F(OcctFixtureRender, FacesDrawWithoutGluErrors) {
    const OcctFixtureSet* set = fixturesOrSkip();
    if (!set) GTEST_SKIP() << "meru_occtfixture not built";
    for (const auto& [file, solids] : set->solids) {
        SCOPED_TRACE(file);
        CSTEPData reader(set->path(file));
        ASSERT_TRUE(reader.Succeeded()) << reader.ErrorText();
        // The list outlives one pass of the loop, so it is emptied here to count only the errors
        // of this file's drawing.
        errors().clear();
        // More than half a percent of the view must be covered, which catches an empty picture: a
        // view of 400 by 400 needs over 800 pixels.
        EXPECT_GT(draw(reader), width_ * height_ / 200);
        // The message is evaluated only when the check fails, so front() isn't called on an empty
        // list.
        EXPECT_TRUE(errors().empty()) << errors().front();
        savePng("step_" + file.substr(0, file.find('.')));
    }
}

}  // namespace

namespace {

// A round trip judged from outside: the engine writes a copy, then a separate process reads it and
// prints what it found. One engine serves all three files, so a file must also work after the ones
// before it.
TEST(OcctFixtures, MergedCopiesReadInOpenCascade) {
    const OcctFixtureSet* set = fixturesOrSkip();
    if (!set) GTEST_SKIP() << "meru_occtfixture not built";
    CMRISO13584 engine;
    for (const char* file : {"box_holes.step", "assembly.step", "rational_cylinder.step"}) {
        SCOPED_TRACE(file);
        const std::string copy = set->path(std::string("merged_") + file);
        ASSERT_TRUE(engine.ReadWriteSTEP(set->path(file).c_str(), copy.c_str(), 0.001));
        const auto result = meru::process::run(meru::testing::binDir() / "meru_occtfixture", {"--read", copy});
        ASSERT_TRUE(result.status.exitedWith(0)) << result.err;
        // The output is read as the solid count, then the three minima, then the three maxima of
        // one box around everything.
        std::istringstream line(result.out);
        int solids = 0;
        double box[6];
        line >> solids >> box[0] >> box[1] >> box[2] >> box[3] >> box[4] >> box[5];
        const std::vector<OcctFixtureSolid>& expected = set->solids.at(file);
        EXPECT_EQ(size_t(solids), expected.size());
        for (int k = 0; k < 3; ++k) {
            // The start values lie beyond any coordinate, so the first solid replaces both. Two
            // solids spanning 0 to 10 and 30 to 40 on an axis give 0 and 40, with a tolerance of
            // 0.04 on that axis.
            double lo = 1e300, hi = -1e300;
            for (const OcctFixtureSolid& e : expected) lo = std::min(lo, e.box[k]), hi = std::max(hi, e.box[k + 3]);
            EXPECT_NEAR(box[k], lo, 1e-3 * (hi - lo));
            EXPECT_NEAR(box[k + 3], hi, 1e-3 * (hi - lo));
        }
    }
    EXPECT_FALSE(engine.ReadWriteSTEP("/nonexistent/in.stp", set->path("never.stp").c_str(), 0.1));
}

}  // namespace

namespace {

TEST(OcctFixtures, ImportFillsOnePartPerSolid) {
    const OcctFixtureSet* set = fixturesOrSkip();
    if (!set) GTEST_SKIP() << "meru_occtfixture not built";
    CMRISO13584 engine;
    // Count, current part and styles are taken before the import, since the checks below measure
    // what it added.
    const size_t before = engine.m_parts.size();
    Part* first = engine.CurrentPart();
    const size_t stylesBefore = first->m_surfaceStyles.size();
    ASSERT_TRUE(engine.ImportSTEP(set->path("assembly.step").c_str()));
    const std::vector<OcctFixtureSolid>& expected = set->solids.at("assembly.step");
    ASSERT_EQ(engine.m_parts.size(), before + expected.size());
    EXPECT_EQ(first->m_surfaceStyles.size(), stylesBefore + 1);  // the colour of the part
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        // The first solid goes into the part that was last before the import, hence the minus one.
        // With one part before and two solids, parts 0 and 1 are filled and part 2 is the new
        // empty one.
        const auto* solid = dynamic_cast<CBRepSimpleSolid*>(engine.m_parts[before - 1 + i]->m_importedSolid.get());
        ASSERT_NE(solid, nullptr);
        // The faces are held in the solid's own coordinates, so they need its placement before
        // they can be compared with the expected box.
        const CMat4 placement(solid->PlacementArray());
        Bound box;
        for (const auto& face : solid->NURBSFaces())
            EncloseSampled(dynamic_cast<const CBRepNURBSTrimmedSurface&>(*face), placement, box);
        const double got[6] = {box.MinX(), box.MinY(), box.MinZ(), box.MaxX(), box.MaxY(), box.MaxZ()};
        const OcctFixtureSolid& e = expected[i];
        for (int k = 0; k < 6; ++k) EXPECT_NEAR(got[k], e.box[k], 1e-3 * (e.box[3] - e.box[0])) << k;
        ASSERT_NE(solid->Style(), nullptr);
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(solid->Style()->Front().diffuse[k], e.rgb[k], 1e-4);
        // The part's box holds the solid in its placement, as OpenCASCADE's box of the occurrence.
        double part[6];
        engine.PartBoundingBox(engine.m_parts[before - 1 + i].get(), part[0], part[1], part[2], part[3], part[4],
                               part[5]);
        for (int k = 0; k < 6; ++k) EXPECT_NEAR(part[k], e.box[k], 1e-3 * (e.box[3] - e.box[0])) << k;
    }
    // The import ends on a fresh part without a solid, ready for further work.
    EXPECT_EQ(engine.CurrentPart(), engine.m_parts.back().get());
    EXPECT_EQ(engine.CurrentPart()->m_importedSolid, nullptr);
    // Both flags are static and shared by all engines, so a value left over from this import would
    // carry into later work.
    EXPECT_TRUE(CMRISO13584::m_logRenderErrors);
    EXPECT_FALSE(CMRISO13584::m_importingSTEP);

    // A failed import leaves the model as it was.
    const std::string empty = set->path("no_solid.step");
    // The temporary stream is destroyed at the end of this statement, so the file is flushed and
    // closed before ImportSTEP opens it. Its only record is a point, which gives no solid.
    std::ofstream(empty) << StepFile("#1=CARTESIAN_POINT('',(0.,0.,0.));\n");
    const size_t parts = engine.m_parts.size();
    for (const std::string& path : {std::string("/nonexistent/part.stp"), empty, set->path("fixtures.txt")})
        EXPECT_FALSE(engine.ImportSTEP(path.c_str())) << path;
    EXPECT_EQ(engine.m_parts.size(), parts);
    // The flag has to be reset on the failing paths too, not just after a successful import.
    EXPECT_FALSE(CMRISO13584::m_importingSTEP);
}

}  // namespace
