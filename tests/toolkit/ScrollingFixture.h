/*
 * Gives scrolling tests a view port whose size they control, and a fixture that scripts touches,
 * moves the loop's time on and counts logged names. The view port keeps whatever scroll position
 * and visible size it is given, so a test can read back what was written. Touches are queued
 * first; frames() or seconds() then moves the loop forward.
 */
#pragma once

#include "ToolkitFixture.h"

#include <algorithm>

#include "engine/events/TouchProcessor.h"
#include "toolkit/controls/IViewPort.h"
#include "toolkit/system/DeviceCapabilities.h"

namespace toolkit_test {

// A view port whose content has a fixed size; a change of size is reported as "resize".
class FixedViewPort : public toolkit::core::ToolkitControl, public toolkit::controls::IViewPort {
public:
    double contentWidth = 0;
    double contentHeight = 0;

    // Stores the size before applying it, because draw() applies the stored pair again; a size
    // passed only to setSizeInternal would be lost at the next draw.
    void setContentSize(double width, double height)
    {
        contentWidth = width;
        contentHeight = height;
        setSizeInternal(width, height, false);
    }

    double visibleWidth() override { return mVisibleWidth; }
    void setVisibleWidth(double value) override { mVisibleWidth = value; }
    // The limits stay 0 whatever is set, and the visible size is not clamped to them.
    double minVisibleWidth() const override { return 0; }
    void setMinVisibleWidth(double) override {}
    double maxVisibleWidth() const override { return 0; }
    void setMaxVisibleWidth(double) override {}
    double visibleHeight() override { return mVisibleHeight; }
    void setVisibleHeight(double value) override { mVisibleHeight = value; }
    double minVisibleHeight() const override { return 0; }
    void setMinVisibleHeight(double) override {}
    double maxVisibleHeight() const override { return 0; }
    void setMaxVisibleHeight(double) override {}
    double horizontalScrollPosition() const override { return mHorizontal; }
    void setHorizontalScrollPosition(double value) override { mHorizontal = value; }
    double verticalScrollPosition() const override { return mVertical; }
    void setVerticalScrollPosition(double value) override { mVertical = value; }
    double horizontalScrollStep() const override { return 1; }
    double verticalScrollStep() const override { return 1; }

protected:
    void draw() override { setSizeInternal(contentWidth, contentHeight, false); }

private:
    // NaN marks a size not yet set; test it with std::isnan, since NaN is unequal even to itself.
    double mVisibleWidth = std::numeric_limits<double>::quiet_NaN();
    double mVisibleHeight = std::numeric_limits<double>::quiet_NaN();
    double mHorizontal = 0;
    double mVertical = 0;
};

// The toolkit fixture with the engine driven by the loop, so frame time, timers and the
// platform clock agree; touches come from the scripted touch source.
class ScrollingTest : public ToolkitTest {
protected:
    void SetUp() override
    {
        ToolkitTest::SetUp();
        engine->start();
        // Written again before each test, so a value changed by one test does not carry into the
        // next.
        toolkit::system::DeviceCapabilities::dpi() = 163;
    }

    void touch(const char* phase, double x, double y, int32_t id = 0)
    {
        engine->touchProcessor()->enqueue(id, phase, x, y);
    }
    void frames(int n = 1) { loop().runFrames(n); }
    // The loop counts in milliseconds, so seconds(0.25) advances it by 250.
    void seconds(double s) { loop().advance(s * 1000); }
    // Matches whole strings only and gives 0 for a name that was never logged.
    int count(const std::string& type) const { return static_cast<int>(std::count(log.begin(), log.end(), type)); }

    std::vector<std::string> log;
};

}
