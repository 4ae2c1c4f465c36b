// The shared game background: any picture covers the 640 x 960 stage, centred; a replaced
// picture is released, and neither a null one nor the one already shown changes anything.

#include <gtest/gtest.h>

#include "engine/display/Image.h"
#include "engine/textures/Texture.h"
#include "lumo/ui/components/BgPage.h"
#include "support/PageTest.h"

using engine::display::Image;
using lumo::ui::displays::BgPage;

namespace {

class ShellBackground : public testing_support::PageTest {
protected:
    // A plain coloured picture of the wanted size, as these tests depend on the dimensions and not
    // on the content.
    static runtime::Ref<Image> picture(int width, int height)
    {
        return runtime::make<Image>(engine::textures::Texture::fromColor(width, height, 0xFF336699));
    }
};

// The scale is the larger of 640 / width and 960 / height, so both sides are covered, and the
// overhang is split evenly. For 640 x 640 that is 1.5: the picture becomes 960 wide and x is (640
// - 960) / 2 = -160. For 645 x 960, x would be -2.5 and is rounded down to -3, not towards zero.
TEST_F(ShellBackground, APictureCoversTheStageCentredWithOddDifferencesRoundedDown)
{
    struct Case {
        int width, height;
        double scale, x, y;
    };
    const Case cases[] = {
        { 640, 1136, 1.0, 0, -88 },
        { 320, 480, 2.0, 0, 0 },
        { 1000, 960, 1.0, -180, 0 },
        { 645, 960, 1.0, -3, 0 },
        { 640, 640, 1.5, -160, 0 },
    };
    auto page = runtime::make<BgPage>();
    // One page serves all the cases, so each picture after the first also replaces another and
    // must again land at child index 0.
    for (const Case& c : cases) {
        auto image = picture(c.width, c.height);
        page->setBackgroundImage(image);
        EXPECT_DOUBLE_EQ(image->scaleX(), c.scale) << c.width << "x" << c.height;
        EXPECT_DOUBLE_EQ(image->scaleY(), c.scale);
        EXPECT_DOUBLE_EQ(image->x(), c.x) << c.width << "x" << c.height;
        EXPECT_DOUBLE_EQ(image->y(), c.y) << c.width << "x" << c.height;
        EXPECT_EQ(page->getChildIndex(image.get()), 0);
    }
    page->dispose();
}

TEST_F(ShellBackground, AReplacedPictureIsReleasedAndTheShownOneOrNullChangesNothing)
{
    auto page = runtime::make<BgPage>();
    page->dispose(); // nothing shown: nothing to release
    page = runtime::make<BgPage>();
    auto first = picture(640, 960);
    // Held separately so that its count of images can still be read after the picture is released.
    auto firstTexture = first->texture();
    page->setBackgroundImage(first);
    page->setBackgroundImage(nullptr);
    // Setting the shown picture again must not release it as if it were being replaced.
    page->setBackgroundImage(first);
    EXPECT_EQ(firstTexture->numImages(), 1) << "the picture shown is kept, not disposed";
    EXPECT_EQ(page->numChildren(), 2); // the static-image holder and the picture
    EXPECT_EQ(first->parent(), page.get());

    auto second = picture(320, 480);
    page->setBackgroundImage(second);
    EXPECT_EQ(firstTexture->numImages(), 0);
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(page->getChildIndex(second.get()), 0);
    auto secondTexture = second->texture();
    // Disposing the page also releases the picture it still shows.
    page->dispose();
    EXPECT_EQ(secondTexture->numImages(), 0);
}

TEST_F(ShellBackground, TheShellsBackgroundShowsAPictureFromTheStart)
{
    auto& bg = ui()->bg;
    ASSERT_TRUE(bg);
    auto& shown = bg->backgroundImage();
    ASSERT_TRUE(shown);
    EXPECT_EQ(bg->getChildIndex(shown.get()), 0);
    // Only a lower limit is checked, since covering the stage may leave the picture larger than
    // it.
    EXPECT_GE(shown->width(), 640);
    EXPECT_GE(shown->height(), 960);
}

}
