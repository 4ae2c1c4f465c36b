// Pictures of the shell's dialogs and the loading indicator over a plain grey page, so that
// they change only when the dialogs or the indicator do.

#include <gtest/gtest.h>

#include <functional>

#include "engine/animation/Juggler.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "lumo/ui/components/SmallPopupWindow.h"
#include "lumo/ui/components/VQPopupWindow.h"
#include "runtime/display/BitmapData.h"
#include "runtime/gpu/GpuContext.h"
#include "support/GoldenImage.h"
#include "lumo/common/image/ResTexturePool.h"
#include "lumo/common/image/ResTexturePoolItem.h"
#include "support/PageTest.h"
#include "support/PageTestSamplePage.h"

namespace {

// configUI sets a title and adds nothing else, so the picture holds what the base window draws
// itself and does not follow the contents of a real dialog.
class TitledPopup : public lumo::ui::components::VQPopupWindow {
public:
    TitledPopup() : VQPopupWindow(true) {}
protected:
    void configUI() override { setTitle("提示"); }
};

class TitledSmall : public lumo::ui::components::SmallPopupWindow {
public:
    TitledSmall() : SmallPopupWindow(true) {}
protected:
    void configUI() override { setTitle("提示"); }
};

class WidgetGolden : public testing_support::PageTest {
protected:
    // The base set-up has to come first, because the lines after it use the game and engine that
    // it leaves ready.
    void SetUp() override
    {
        PageTest::SetUp();
        // The login page behind changes with its own work; a grey page stands in for it.
        game->setVisible(false);
        // Index 0 puts the grey beneath whatever else is on the stage, and 640 by 960 is the size
        // expectGolden reads back, so no part of the picture is left without a known background.
        engine->stage()->addChildAt(runtime::make<engine::display::Quad>(640, 960, 0x808080), 0);
    }
    // Runs two frames before drawing, so that changes the test has just made have had frames to
    // take effect, then reads the rendered picture back and compares it. The comparison returns a
    // text, empty on a match; checking it against "" puts the reason for a mismatch into the
    // failure message.
    void expectGolden(const std::string& name)
    {
        frames(2);
        engine->render();
        runtime::display::BitmapData picture(640, 960, true, 0);
        engine->context()->drawToBitmapData(picture);
        EXPECT_EQ(testing_support::compareWithGolden(picture, "lumo/golden/" + name, 4), "");
    }
};

TEST_F(WidgetGolden, AFramedDialog)
{
    auto window = runtime::make<TitledPopup>();
    ASSERT_TRUE(showPopUp(window));
    // An indicator still showing would be drawn into the dialog's picture, so the test stops here
    // instead of comparing it.
    ASSERT_FALSE(Loading::isLoading());
    expectGolden("ui_popup_window.png");
}

TEST_F(WidgetGolden, ASmallDialog)
{
    auto window = runtime::make<TitledSmall>();
    ASSERT_TRUE(showPopUp(window));
    // Here the indicator is taken down rather than asserted absent, which keeps it out of the
    // picture whether or not opening the dialog brought it up.
    Loading::hideLoading();
    expectGolden("ui_small_window.png");
}

TEST_F(WidgetGolden, TheLoadingIndicator)
{
    Loading::showLoading(10, "正在连接服务器");
    expectGolden("ui_loading.png");
}

TEST_F(WidgetGolden, TheSamplePageWithTabsButtonsIconLabelsABarBoxesAndLayeredRows)
{
    // Full screen: the page alone, without the shell's boards.
    game->setVisible(true);
    registerPage<testing_support::SampleWidgetPage>("9995", lumo::ui::GameUI::FULL_SCREEN);
    ASSERT_TRUE(openPage("9995"));
    auto sample = page<testing_support::SampleWidgetPage>();
    ASSERT_TRUE(sample);
    ASSERT_TRUE(waitFor([&] { return sample->tabs->atlasLoadComplete(); }));
    // The pool may be null, and the wait below then ends at once; otherwise it lasts until the
    // pool's textures have stopped loading, as icons arriving late would change the picture.
    auto pool = lumo::common::image::ResTexturePool::getInstance().getPoolByIndex(sample->poolId);
    ASSERT_TRUE(waitFor([&] { return !pool || !pool->loading(); }));
    frames(2);
    EXPECT_EQ(sample->tabShown, 0);
    // The button's pulse is stopped where it is, so the picture does not follow the clock.
    engine->juggler()->removeTweens(sample->button.get());
    // Removing the tween leaves alpha at whatever value the pulse had reached, so it is set to a
    // fixed value before the picture is taken.
    sample->button->setAlpha(1);
    expectGolden("ui_sample_page.png");
}

// The mark on the content's lower right corner is a faint flourish: the panel and the rows
// on it show through, with no frame or light strip standing over them.
TEST_F(WidgetGolden, TheContentsCornerMarkLetsThePanelShowThrough)
{
    game->setVisible(true);
    registerPage<testing_support::SampleWidgetPage>("9995", lumo::ui::GameUI::FULL_SCREEN);
    ASSERT_TRUE(openPage("9995"));
    auto sample = page<testing_support::SampleWidgetPage>();
    ASSERT_TRUE(sample);
    ASSERT_TRUE(waitFor([&] { return sample->tabs->atlasLoadComplete(); }));
    frames(2);
    auto* stage = engine->stage().get();
    // Bounds are taken in stage coordinates because they serve below as pixel positions in the 640
    // by 960 picture.
    auto content = sample->tabs->contentBg()->getBounds(stage);
    engine::display::DisplayObject* mark = nullptr;
    // Walks the display tree depth first and recognises the mark by shape: an image narrower than
    // half the content whose right and bottom edges meet the content's exactly. If several match,
    // the last one visited is kept. It is a std::function because the lambda has to call itself.
    std::function<void(engine::display::DisplayObject*)> find = [&](engine::display::DisplayObject* o) {
        auto b = o->getBounds(stage);
        if (dynamic_cast<engine::display::Image*>(o) && b.width < content.width / 2 && b.x + b.width == content.x + content.width
            && b.y + b.height == content.y + content.height)
            mark = o;
        if (auto c = dynamic_cast<engine::display::DisplayObjectContainer*>(o))
            for (int i = 0; i < c->numChildren(); ++i)
                find(c->getChildAt(i).get());
    };
    find(sample->tabs.get());
    ASSERT_TRUE(mark) << "no corner mark on the content's lower right";
    auto shot = [&] {
        engine->render();
        runtime::display::BitmapData picture(640, 960, true, 0);
        engine->context()->drawToBitmapData(picture);
        return picture;
    };
    // The first shot must come before the mark is hidden; the two pictures are then meant to
    // differ by the mark alone.
    runtime::display::BitmapData with = shot();
    mark->setVisible(false);
    sample->tabs->flatten(); // the panel draws from its compiled picture
    runtime::display::BitmapData without = shot();
    auto b = mark->getBounds(stage);
    int changed = 0, lighter = 0, pixels = 0;
    // The loops are clamped to the picture, so a mark reaching past the stage edge does not lead
    // to reads outside it.
    for (int y = std::max(0, int(b.y)); y < std::min(960, int(b.y + b.height)); ++y) {
        for (int x = std::max(0, int(b.x)); x < std::min(640, int(b.x + b.width)); ++x) {
            uint32_t p = with.getPixel32(x, y), q = without.getPixel32(x, y);
            int most = 0, gain = 0;
            // Compares the three colour channels and leaves out alpha in the top byte. For
            // 0x404040 against 0x303030 each channel differs by 16, so most is 16 and gain is 48,
            // and neither limit is passed; at 17 per channel they are 17 and 51, and the pixel
            // counts as both changed and lighter.
            for (int shift : { 0, 8, 16 }) {
                int d = int((p >> shift) & 0xFF) - int((q >> shift) & 0xFF);
                most = std::max(most, std::abs(d));
                // gain keeps the sign, so a darker channel offsets a lighter one, whereas most
                // takes the size of the difference in either direction.
                gain += d;
            }
            changed += most > 16;
            lighter += gain > 48;
            ++pixels;
        }
    }
    // With no pixels compared, the check on lighter would pass without having looked at anything.
    ASSERT_GT(pixels, 0);
    EXPECT_EQ(lighter, 0) << "the mark lays a light strip over the panel";
    // A share of the pixels may change, but less than a quarter: of 1000 pixels, 249 pass and 250
    // fail.
    EXPECT_LT(changed, pixels / 4) << "the mark covers the panel (" << changed << " of " << pixels << " pixels)";
}

}
