// The CSG progress dialog's logic: synthetic worker messages against the percentage and the
// bar, and real runs of the worker, complete or cancelled from the dialog's own events.
#include <gtest/gtest.h>

#include <functional>

#include "CMRISO13584.h"
#include "meru/viewer/csg_progress.h"
#include "meru/viewer/frame_resources.h"
#include "meru/viewer/part_document.h"
#include "meru/viewer/view3d.h"
#include "meru/viewer/viewer_ui.h"
#include "model_fixture.h"

namespace meru::viewer {
namespace {

// Stands in for the dialog window and keeps the last value it was told, with -1 for never set.
// Closes are counted, so that closing twice would show.
class RecordingDisplay : public CsgProgressDisplay {
public:
    void setPercentText(const std::string& t) override { text = t; }
    void setBarRange(int r) override { range = r; }
    void setBarPosition(int p) override { position = p; }
    void close(bool c) override {
        ++closes;
        confirmed = c;
    }
    void pumpEvents() override {
        ++pumps;
        // The callback lets a test act in the middle of a run, as a user's click would.
        if (onPump) onPump();
    }
    std::string text;
    int range = -1, position = -1, closes = 0, pumps = 0;
    bool confirmed = false;
    std::function<void()> onPump;
};

TEST(CsgProgress, PercentAndBarFollowTheWorkersMessages) {
    CMRISO13584 kernel;
    // Each finished operation counts 100 and the running one adds its own percentage. {3, 1, 50}
    // is 150 of 300, so 50 %, and {3, 0, 10} is 10 of 300, cut down to 3 %. For 1000 operations,
    // 50000 of 100000 becomes 32767 of 65535.
    const struct {
        int operations, finished, percent;
        const char* text;
        int range, position;
    } cases[] = {
        {3, 1, 50, "50 %", 300, 150},
        {3, 0, 10, "3 %", 300, 10},
        {3, 2, 100, "100 %", 300, 300},
        {655, 0, 100, "0 %", 65500, 100},
        // Past 655 operations the bar's 16-bit range is scaled, not overflowed.
        {1000, 500, 0, "50 %", 65535, 32767},
        {100000, 99999, 100, "100 %", 65535, 65535},
    };
    for (const auto& c : cases) {
        RecordingDisplay display;
        CsgProgress progress(display, &kernel);
        progress.OnInitDialog();
        EXPECT_EQ(display.text, "0 %");
        progress.Begin(c.operations);
        // The finished messages go first because the percentage sent after them belongs to the
        // next operation.
        for (int i = 0; i < c.finished; ++i) progress.OnCSGFinished(kernel);
        progress.OnCSGProgress(kernel, c.percent);
        EXPECT_EQ(display.text, c.text) << c.operations << "/" << c.finished << "/" << c.percent;
        EXPECT_EQ(display.range, c.range) << c.operations;
        EXPECT_EQ(display.position, c.position) << c.operations << "/" << c.finished << "/" << c.percent;
        EXPECT_TRUE(kernel.CSGFinished() || c.finished == 0);
    }
}

TEST(CsgProgress, WithoutKernelTheFirstTickClosesAndLaterTicksDoNothing) {
    RecordingDisplay display;
    CsgProgress progress(display, nullptr);
    progress.OnInitDialog();
    // With no kernel there is nothing to calculate, so the dialog closes as confirmed. The tick
    // still counts as a start.
    progress.OnTimer();
    EXPECT_TRUE(progress.started());
    EXPECT_EQ(display.closes, 1);
    EXPECT_TRUE(display.confirmed);
    progress.OnTimer();
    EXPECT_EQ(display.closes, 1);
}

// The 3D view's "Precalculated representation" with the dialog as the host's CSG run.
class DialogHost : public DocumentHost {
public:
    void runCSGCalculation(CMRISO13584& kernel) override {
        CsgProgress progress(display, &kernel);
        // The callback refers to the local progress object, so it may only run while this function
        // does. It is set before OnTimer because the events are pumped in there.
        if (cancelAtFirstPump) display.onPump = [&] { progress.OnCancel(); };
        progress.OnInitDialog();
        // The calculation is over when OnTimer returns, so the counts can be copied before
        // progress goes out of scope.
        progress.OnTimer();
        operations = progress.operations();
        finished = progress.finished();
    }
    RecordingDisplay display;
    bool cancelAtFirstPump = false;
    int operations = -1, finished = -1;
};

class CsgProgressRun : public ::testing::Test, protected testing::DocumentFixture<DialogHost> {
protected:
    // Base classes are built before this member, so doc and host exist when the view receives
    // their addresses.
    View3DCore view{&doc, &host};
};

TEST_F(CsgProgressRun, WorkerRunFinishesAndSwitchesToTheMeshes) {
    testing::AddBlockDifference(*doc.m_MRISO);
    doc.m_bCSGPending = true;
    view.OnCommand(cmd::Simplified);
    view.OnCommand(cmd::Precalculated);
    EXPECT_EQ(host.operations, 1);
    EXPECT_EQ(host.finished, 1);
    // One block difference is one operation, so a full bar stands at 1 x 100.
    EXPECT_EQ(host.display.position, 100);
    EXPECT_EQ(host.display.text, "100 %");
    EXPECT_EQ(host.display.closes, 1);
    EXPECT_TRUE(host.display.confirmed);
    EXPECT_GT(host.display.pumps, 0);
    EXPECT_TRUE(doc.m_MRISO->CSGValid());
    EXPECT_EQ(doc.m_MRISO->CSGAlg(), 2);
    // The dialog's progress object is gone by now, so the kernel must not hold a message target
    // any longer.
    EXPECT_EQ(doc.m_MRISO->MsgHWnd(), nullptr);
}

TEST_F(CsgProgressRun, CancelKeepsTheImageBasedDisplay) {
    testing::AddBlockDifference(*doc.m_MRISO);
    doc.m_bCSGPending = true;
    host.cancelAtFirstPump = true;
    view.OnCommand(cmd::Simplified);
    view.OnCommand(cmd::Precalculated);
    EXPECT_EQ(host.display.closes, 1);
    EXPECT_FALSE(host.display.confirmed);
    EXPECT_FALSE(doc.m_MRISO->CSGValid());
    EXPECT_EQ(doc.m_MRISO->CSGAlg(), 1);
    // A cancelled calculation still counts as outstanding, unlike a completed one it leaves the
    // algorithm at 1.
    EXPECT_TRUE(doc.m_bCSGPending);
}

}  // namespace
}  // namespace meru::viewer
