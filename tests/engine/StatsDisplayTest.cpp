/*
 * Checks the statistics panel's text, timing and place on the stage. Some tests build a
 * StatsDisplay by itself and feed it enter-frame events or numbers by hand, so the expected text
 * is exact; others ask the engine to show the panel and look it up among the stage's children. The
 * last test builds its own engine on a manual loop, to ask for the panel before the root exists.
 */
#include <string>

#include "RenderFixture.h"
#include "engine/core/StatsDisplay.h"
#include "engine/display/Quad.h"
#include "engine/events/EnterFrameEvent.h"
#include "runtime/display/GpuStage.h"
#include "support/ManualLoop.h"

using engine::core::StatsDisplay;
using engine::events::EnterFrameEvent;
using runtime::Ref;
using runtime::make;

namespace {

class StatsDisplayTest : public render_test::RenderTest {
protected:
    // The panel, when the engine has put it on the stage.
    StatsDisplay* panel()
    {
        // Searches direct children and returns a borrowed pointer, or null while the panel is off
        // the stage.
        auto& stage = *engine->stage();
        for (int i = 0; i < stage.numChildren(); ++i)
            if (auto* p = dynamic_cast<StatsDisplay*>(stage.getChildAt(i).get()))
                return p;
        return nullptr;
    }

    static void frames(StatsDisplay& display, int count, double passedTime)
    {
        for (int i = 0; i < count; ++i) {
            EnterFrameEvent event("enterFrame", passedTime);
            display.onEnterFrame(event);
        }
    }

    static std::string line(const StatsDisplay& display, int index)
    {
        std::string text = display.text();
        // A pass drops one line. Past the last line find gives npos, and npos + 1 wraps to 0, so
        // the last line comes back again instead of an error.
        for (int i = 0; i < index; ++i)
            text = text.substr(text.find('\n') + 1);
        return text.substr(0, text.find('\n'));
    }
};

}

TEST_F(StatsDisplayTest, FirstTextShowsZerosAndTheMemory)
{
    auto display = make<StatsDisplay>();
    EXPECT_EQ(line(*display, 0), "FPS: 0.0");
    EXPECT_EQ(line(*display, 1).rfind("MEM: ", 0), 0u);
    EXPECT_GT(std::stod(line(*display, 1).substr(5)), 1.0);
    EXPECT_EQ(line(*display, 2), "DRW: 0");
    EXPECT_EQ(display->blendMode(), "none");
    EXPECT_DOUBLE_EQ(display->width(), 50);
    EXPECT_DOUBLE_EQ(display->height(), 25);
}

TEST_F(StatsDisplayTest, RefreshesOnlyAfterMoreThanOneSecond)
{
    auto display = make<StatsDisplay>();
    // 5 is set here and 3 is shown below: the refresh takes two off the count, while updateText
    // prints the number it is given.
    display->setDrawCount(5);
    // 128 frames of 1/128 s sum to exactly 1.0: not yet.
    frames(*display, 128, 1.0 / 128);
    EXPECT_EQ(line(*display, 0), "FPS: 0.0");
    // 1/128 is exact in binary, so no rounding tips the sum over early. Frame 129 makes it 1.0078
    // s, and 129 / 1.0078 is 128.
    frames(*display, 1, 1.0 / 128);
    EXPECT_EQ(line(*display, 0), "FPS: 128");
    EXPECT_EQ(line(*display, 2), "DRW: 3");
    // The counters start again: 61 frames in 1.0167 s.
    frames(*display, 61, 1.0167 / 61);
    // Had the first 129 frames still counted, this would read about 94.
    EXPECT_EQ(line(*display, 0), "FPS: 60.0");
}

TEST_F(StatsDisplayTest, NumbersBelow100HaveOneDecimalAndHalvesRoundUp)
{
    StatsDisplay display;
    struct Case {
        double fps, memory;
        int draws;
        const char* text;
    };
    // The format is chosen before rounding: 99.95 is below 100, keeps its decimal and becomes
    // 100.0, while 100.5 has none and becomes 101. 60.25 and 0.25 are exact ties in binary, so
    // they show the rounding direction.
    const Case cases[] = {
        { 60.25, 99.95, 0, "FPS: 60.3\nMEM: 100.0\nDRW: 0" },
        { 0.25, 100.5, 7, "FPS: 0.3\nMEM: 101\nDRW: 7" },
        { 99.94, 100, -2, "FPS: 99.9\nMEM: 100\nDRW: -2" },
    };
    for (const Case& c : cases) {
        display.updateText(c.fps, c.memory, c.draws);
        EXPECT_EQ(display.text(), c.text);
    }
}

TEST_F(StatsDisplayTest, ShowAndHideKeepOnePanel)
{
    EXPECT_FALSE(engine->showStats());
    engine->showStatsAt("right", "bottom");
    ASSERT_TRUE(panel());
    EXPECT_TRUE(engine->showStats());
    EXPECT_FALSE(panel()->touchable());
    EXPECT_DOUBLE_EQ(panel()->x(), kWidth - 50);
    EXPECT_DOUBLE_EQ(panel()->y(), kHeight - 25);
    StatsDisplay* shown = panel();

    engine->setShowStats(false);
    EXPECT_EQ(panel(), nullptr);
    engine->showStatsAt("center", "center", 0.5);
    EXPECT_FALSE(engine->showStats()) << "moved but left off the stage";
    // At half scale the panel is 25 x 12.5, and the centred position is cut to whole numbers.
    EXPECT_DOUBLE_EQ(shown->x(), static_cast<int>((kWidth - 25) / 2));
    EXPECT_DOUBLE_EQ(shown->y(), static_cast<int>((kHeight - 12.5) / 2));

    engine->stage()->addChild(make<engine::display::Quad>(5.0, 5.0));
    engine->setShowStats(true);
    // The same object returns, above the quad added in the meantime.
    EXPECT_EQ(panel(), shown);
    EXPECT_EQ(engine->stage()->getChildIndex(shown), engine->stage()->numChildren() - 1);

    engine->render();
    EXPECT_EQ(shown->drawCount(), engine->support()->drawCount());
}

TEST_F(StatsDisplayTest, Golden)
{
    engine->stage()->setColor(0x808080);
    engine->showStatsAt("left", "top");
    ASSERT_TRUE(panel());
    // Fixed numbers, since a real memory reading would change the picture from run to run.
    panel()->updateText(59.9, 42.5, 3);
    expectMatchesGolden(*renderAndRead(), "stats_display");
}

class StatsBeforeContextTest : public testing_support::ManualLoopTest {};

TEST_F(StatsBeforeContextTest, WaitsForTheRoot)
{
    auto stage = runtime::display::Stage::create(64, 64);
    auto engine = make<engine::core::Engine>(
        engine::core::RootClass::of<engine::display::Sprite>("engine.display::Sprite"), stage);
    engine->showStatsAt("right", "top");
    engine->showStatsAt("right", "bottom");
    EXPECT_FALSE(engine->showStats());
    for (int i = 0; i < 20 && !engine->root(); ++i)
        loop().advance(1);
    ASSERT_TRUE(engine->root());
    EXPECT_TRUE(engine->showStats());
    auto& engineStage = *engine->stage();
    auto* display = dynamic_cast<StatsDisplay*>(engineStage.getChildAt(engineStage.numChildren() - 1).get());
    ASSERT_TRUE(display);
    // The second request replaced the first: 64 - 50 = 14 and 64 - 25 = 39, the bottom corner.
    EXPECT_DOUBLE_EQ(display->x(), 14);
    EXPECT_DOUBLE_EQ(display->y(), 39);
    EXPECT_EQ(engineStage.numChildren(), 2) << "one panel however often it was asked for";
    engine->dispose();
}
