#include <gtest/gtest.h>

#include "runtime/display/BitmapData.h"
#include "runtime/display/GpuStage.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/Host.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/gpu/GpuContext.h"
#include "support/ManualLoop.h"

using namespace runtime;

class OverlayTest : public testing_support::ManualLoopTest {};

TEST_F(OverlayTest, NativeObjectsAreCompositedOverTheGpuLayerOnPresent)
{
    display::HostOptions options;
    options.width = 32;
    options.height = 32;
    auto stage = display::Host::instance().open(options);
    auto gpuStage = stage->gpuStages()[0];
    gpuStage->requestGpuContext();
    loop().runFrames(1);
    auto context = gpuStage->gpuContext();
    ASSERT_TRUE(context);
    // The GPU layer sits 2 pixels right of the stage origin.
    gpuStage->setX(2);
    context->configureBackBuffer(30, 32, 0, false);
    auto shape = make<display::Shape>();
    shape->graphics().beginFill(0x0000FF);
    shape->graphics().drawRect(4, 4, 8, 8);
    stage->addChild(shape);

    context->clear(1, 0, 0, 1);
    context->present();
    display::BitmapData shot(30, 32, false, 0);
    context->drawToBitmapData(shot);
    EXPECT_EQ(shot.getPixel32(2, 4), 0xFF0000FFu);     // stage (4, 4)
    EXPECT_EQ(shot.getPixel32(9, 11), 0xFF0000FFu);    // stage (11, 11)
    EXPECT_EQ(shot.getPixel32(10, 12), 0xFFFF0000u);   // stage (12, 12) is outside
    EXPECT_EQ(shot.getPixel32(1, 4), 0xFFFF0000u);

    shape->setVisible(false);
    context->clear(1, 0, 0, 1);
    context->present();
    context->drawToBitmapData(shot);
    EXPECT_EQ(shot.getPixel32(2, 4), 0xFFFF0000u);
    stage = nullptr;
    display::Host::instance().close();
}
