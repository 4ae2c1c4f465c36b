/*
 * Checks how ordinary display objects are drawn as an overlay on top of the GPU layer, and how
 * often that overlay is redrawn. Each test opens a small stage, clears the back buffer to red,
 * presents, and reads pixels back through drawToBitmapData. Compositing happens in present, so a
 * change to a display object shows in the pixels only after the next clear and present.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/GpuStage.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/Host.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/gpu/GpuContext.h"
#include "runtime/text/TextField.h"
#include "support/ManualLoop.h"

using namespace runtime;

class OverlayTest : public testing_support::ManualLoopTest {
protected:
    // A headless 32 by 32 stage; its context once it has come (null if it never does).
    Ref<display::Stage> stage;
    // The context does not come with the request but while the loop runs, hence the frame between
    // asking for it and reading it. Callers must check the result for null before use.
    Ref<gpu::GpuContext> openStage()
    {
        display::HostOptions options;
        options.width = 32;
        options.height = 32;
        stage = display::Host::instance().open(options);
        stage->gpuStages()[0]->requestGpuContext();
        loop().runFrames(1);
        return stage->gpuStages()[0]->gpuContext();
    }
    void TearDown() override
    {
        // The fixture lets go of its stage before the host closes, and the base class is torn down
        // last.
        stage = nullptr;
        display::Host::instance().close();
        ManualLoopTest::TearDown();
    }
};

TEST_F(OverlayTest, NativeObjectsAreCompositedOverTheGpuLayerOnPresent)
{
    auto context = openStage();
    ASSERT_TRUE(context);
    // The GPU layer sits 2 pixels right of the stage origin.
    stage->gpuStages()[0]->setX(2);
    // Starting at stage x = 2, a buffer 30 wide ends exactly at the stage's right edge, 2 + 30 =
    // 32.
    context->configureBackBuffer(30, 32, 0, false);
    auto shape = make<display::Shape>();
    shape->graphics().beginFill(0x0000FF);
    shape->graphics().drawRect(4, 4, 8, 8);
    stage->addChild(shape);

    context->clear(1, 0, 0, 1);
    context->present();
    display::BitmapData shot(30, 32, false, 0);
    context->drawToBitmapData(shot);
    // Buffer x is stage x minus 2. The rectangle covers stage columns 4 to 11, so buffer columns 2
    // to 9, with rows unchanged at 4 to 11; column 1 is stage column 3, just left of it.
    EXPECT_EQ(shot.getPixel32(2, 4), 0xFF0000FFu);     // stage (4, 4)
    EXPECT_EQ(shot.getPixel32(9, 11), 0xFF0000FFu);    // stage (11, 11)
    EXPECT_EQ(shot.getPixel32(10, 12), 0xFFFF0000u);   // stage (12, 12) is outside
    EXPECT_EQ(shot.getPixel32(1, 4), 0xFFFF0000u);

    shape->setVisible(false);
    context->clear(1, 0, 0, 1);
    context->present();
    context->drawToBitmapData(shot);
    // A hidden object leaves the overlay, so the red of the clear shows through again.
    EXPECT_EQ(shot.getPixel32(2, 4), 0xFFFF0000u);
}

// The layer is drawn again only when something the overlay shows changed; every frame
// between composites the last drawing over the freshly cleared back buffer.
TEST_F(OverlayTest, AnUnchangedOverlayIsCompositedWithoutBeingDrawnAgain)
{
    auto context = openStage();
    ASSERT_TRUE(context);
    context->configureBackBuffer(32, 32, 0, false);
    auto shape = make<display::Shape>();
    shape->graphics().beginFill(0x0000FF);
    shape->graphics().drawRect(0, 0, 4, 4);
    stage->addChild(shape);
    auto pixels = make<display::BitmapData>(2, 2, false, 0xFF00FF00);
    auto bitmap = make<display::Bitmap>(pixels);
    bitmap->setX(20);
    stage->addChild(bitmap);
    auto text = make<text::TextField>();
    text->setY(24);
    stage->addChild(text);

    display::BitmapData shot(32, 32, false, 0);
    // The clear wipes the previous picture, so an overlay pixel read back here must have been
    // composited by this very present.
    auto frame = [&] {
        context->clear(1, 0, 0, 1);
        context->present();
        context->drawToBitmapData(shot);
    };
    auto& host = display::Host::instance();
    frame();
    // The running count of overlay drawings is the baseline; checks below compare against it, not
    // against the number of frames.
    size_t drawn = host.overlayDraws();
    EXPECT_EQ(drawn, 1u);
    for (int i = 0; i < 3; ++i) {
        // What a page does every frame without changing anything.
        shape->setX(0);
        text->setWidth(100);
        frame();
        EXPECT_EQ(host.overlayDraws(), drawn) << "frame " << i;
        EXPECT_EQ(shot.getPixel32(1, 1), 0xFF0000FFu) << "frame " << i;
        EXPECT_EQ(shot.getPixel32(20, 0), 0xFF00FF00u) << "frame " << i;
    }

    // One edit to the scene, with the stage pixel that reveals it and the colour expected there
    // afterwards.
    struct Change {
        std::string what;
        std::function<void()> make;
        int x, y;
        uint32_t expected;
    };
    // The entries run in order and build on each other. Once the shape has moved to x = 8, a
    // rectangle drawn at its local (0, 8) covers stage (8, 8) to (9, 9), so (9, 9) is probed.
    // Removing the shape later uncovers red at (9, 1), which the first entry had turned blue.
    std::vector<Change> changes {
        { "moved", [&] { shape->setX(8); }, 9, 1, 0xFF0000FFu },
        { "shape drawn on", [&] { shape->graphics().drawRect(0, 8, 2, 2); }, 9, 9, 0xFF0000FFu },
        { "bitmap pixel set", [&] { pixels->setPixel32(0, 0, 0xFFFFFFFF); }, 20, 0, 0xFFFFFFFFu },
        { "bitmap replaced", [&] { bitmap->setBitmapData(make<display::BitmapData>(2, 2, false, 0xFF000000)); }, 21, 1, 0xFF000000u },
        { "text background", [&] { text->setBackground(true); }, 1, 25, 0xFFFFFFFFu },
        { "child removed", [&] { stage->removeChild(shape); }, 9, 1, 0xFFFF0000u },
        { "hidden", [&] { bitmap->setVisible(false); }, 20, 0, 0xFFFF0000u },
    };
    for (const Change& change : changes) {
        change.make();
        frame();
        // An edit costs exactly one drawing, in the first frame after it.
        EXPECT_EQ(host.overlayDraws(), drawn + 1) << change.what;
        EXPECT_EQ(shot.getPixel32(change.x, change.y), change.expected) << change.what;
        // The baseline moves up with each edit, so the second frame proves that the new drawing is
        // reused and still shows the change.
        drawn = host.overlayDraws();
        frame();
        EXPECT_EQ(host.overlayDraws(), drawn) << change.what << ", then unchanged";
        EXPECT_EQ(shot.getPixel32(change.x, change.y), change.expected) << change.what << ", then unchanged";
    }
}
