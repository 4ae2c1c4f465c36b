/*
 * Checks how static pictures are added to a control and to a window, which share the idea of a
 * flattened holder sprite but differ in units and in how they treat a missing texture. A control
 * multiplies positions by the screen ratios and returns null for an unknown name, while a window
 * takes stage pixels as given and throws. The fixture sets unequal ratios and builds a one-colour
 * atlas. Tests add pictures, inspect the holder, and render the stage to see whether the baked
 * result really shows them.
 */
#include <gtest/gtest.h>

#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/ScreenRatios.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/EngineFixture.h"
#include "lumo/ui/components/UIWindow.h"
#include "lumo/ui/components/VQToolkitControl.h"
#include "lumo/ui/components/WidgetAtlas.h"
#include "runtime/Errors.h"
#include "runtime/display/BitmapData.h"
#include "runtime/gpu/GpuContext.h"
#include "support/Thrown.h"

using engine::display::ScreenRatios;
using lumo::ui::components::VQToolkitControl;
using lumo::ui::displays::UIWindow;
using runtime::Ref;
using testing_support::messageOf;

namespace {

class StaticImages : public common_test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // The two ratios differ, so swapped axes or a skipped conversion would give a wrong
        // position.
        ScreenRatios::RationScreenWidth = 0.5;
        ScreenRatios::RationScreenHeight = 0.25;
        atlas = widget_test::colourAtlas({ { "a", 8, 8 }, { "b", 8, 8 } }, 0xFF20C040);
    }
    void TearDown() override
    {
        // The ratios are static and outlive the fixture, so the former values go back for later
        // tests.
        ScreenRatios::RationScreenWidth = ratios[0];
        ScreenRatios::RationScreenHeight = ratios[1];
        EngineTest::TearDown();
    }

    // The stage drawn and read back, in unmultiplied ARGB.
    Ref<runtime::display::BitmapData> picture()
    {
        // Rendering comes first because the read-back copies what has been drawn to the context.
        engine->render();
        auto bitmap = runtime::make<runtime::display::BitmapData>(stageWidth, stageHeight, true, 0);
        engine->context()->drawToBitmapData(*bitmap);
        return bitmap;
    }

    // Filled when the fixture is constructed, which is before SetUp overwrites the ratios.
    const double ratios[2] = { ScreenRatios::RationScreenWidth, ScreenRatios::RationScreenHeight };
    Ref<engine::textures::TextureAtlas> atlas;
};

}

TEST_F(StaticImages, AControlsStaticPicturesLieBeneathItsChildrenAtDesignUnitsAndShowOnceBakedAgain)
{
    auto control = runtime::make<VQToolkitControl>();
    engine->stage()->addChild(control);
    const auto& holder = control->staticImageSprite();
    auto child = runtime::make<engine::display::Quad>(4, 4, 0x0000FF);
    // Moved well to the right, clear of the pixel that is sampled later.
    child->setX(200);
    control->addChild(child);

    auto first = control->addStaticImageMXY(atlas, "a");
    ASSERT_TRUE(first);
    // Draws once with just the first picture, so the second has to get into a holder that was
    // already baked.
    picture();
    auto second = control->addStaticImageMXY(atlas, "b", 30, 40, 2, 0.5);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->parent(), holder.get());
    EXPECT_EQ(holder->numChildren(), 2);
    // The holder stays at the bottom although the quad was added to the control before any
    // picture.
    EXPECT_EQ(control->getChildIndex(holder.get()), 0);
    // Design units times ratio: 30 * 0.5 = 15 across and 40 * 0.25 = 10 down. The scale factors 2
    // and 0.5 pass through unchanged.
    EXPECT_DOUBLE_EQ(second->x(), 15);
    EXPECT_DOUBLE_EQ(second->y(), 10);
    EXPECT_DOUBLE_EQ(second->scaleX(), 2);
    EXPECT_DOUBLE_EQ(second->scaleY(), 0.5);
    EXPECT_FALSE(second->touchable());
    EXPECT_FALSE(first->touchable());
    EXPECT_TRUE(holder->isFlattened());

    // The picture added after the first bake shows: the holder was baked again with it.
    const auto shown = picture();
    // One pixel inside the second picture, whose corner is at (15, 10).
    EXPECT_EQ(shown->getPixel32(16, 11), 0xFF20C040u);
    control->dispose();
}

TEST_F(StaticImages, AControlAddsNothingForATextureItsAtlasLacksOrOnceDisposed)
{
    auto control = runtime::make<VQToolkitControl>();
    engine->stage()->addChild(control);
    const auto holder = control->staticImageSprite();
    ASSERT_TRUE(control->addStaticImageMXY(atlas, "a"));

    EXPECT_EQ(control->addStaticImageMXY(atlas, "missing", 10, 10), nullptr);
    EXPECT_EQ(holder->numChildren(), 1);
    EXPECT_TRUE(holder->isFlattened());
    // A null atlas is an error, whereas an unknown name just gives null; neither adds a child.
    EXPECT_THROW(control->addStaticImageMXY(nullptr, "a"), runtime::ArgumentError);
    EXPECT_EQ(holder->numChildren(), 1);

    control->dispose();
    EXPECT_EQ(control->addStaticImageMXY(atlas, "a"), nullptr);
}

TEST_F(StaticImages, AWindowPlacesStaticPicturesAtStagePixelsAndAMissingTextureIsAnError)
{
    auto window = runtime::make<UIWindow>(-1);
    engine->stage()->addChild(window);
    const auto& holder = window->staticImageSprite();

    auto image = window->addStaticImageXY(atlas, "a", 12, 7, 3, 0.25);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->parent(), holder.get());
    // Kept as passed; with the ratios applied, 12 and 7 would have become 6 and 1.75.
    EXPECT_DOUBLE_EQ(image->x(), 12);
    EXPECT_DOUBLE_EQ(image->y(), 7);
    EXPECT_DOUBLE_EQ(image->scaleX(), 3);
    EXPECT_DOUBLE_EQ(image->scaleY(), 0.25);
    EXPECT_FALSE(image->touchable());
    EXPECT_TRUE(holder->isFlattened());
    const auto shown = picture();
    // At a vertical scale of 0.25 the 8-pixel picture is just 2 pixels high, so the sample is
    // taken in its first row, 7.
    EXPECT_EQ(shown->getPixel32(13, 7), 0xFF20C040u);

    EXPECT_EQ(messageOf<runtime::ArgumentError>([&] { window->addStaticImageXY(atlas, "missing"); }), "Texture cannot be null");
    EXPECT_THROW(window->addStaticImageXY(nullptr, "a"), runtime::ArgumentError);
    // The failed calls leave the holder as it was, with one picture and still flattened.
    EXPECT_EQ(holder->numChildren(), 1);
    EXPECT_TRUE(holder->isFlattened());
    window->dispose();
}
