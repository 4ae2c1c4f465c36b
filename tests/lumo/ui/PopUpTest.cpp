// Dialogs through the game's pop-up manager and the loading indicator, on the real shell.

#include <gtest/gtest.h>

#include "engine/display/Stage.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/common/TimerManager.h"
#include "lumo/ui/components/BgPage.h"
#include "lumo/ui/components/SmallPopupWindow.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQHelpWindow.h"
#include "lumo/ui/components/VQPopupWindow.h"
#include "lumo/ui/displays/title/SystemNoticeView.h"
#include "support/PageTest.h"
#include "toplevel/Scenario.h"

using lumo::ui::common::VQPopUpManager;
using lumo::ui::components::SmallPopupWindow;
using lumo::ui::components::VQHelpWindow;
using lumo::ui::components::VQPopupWindow;

namespace {

// The tag is how shown() tells one dialog from another, since the queue test compares tags and not
// pointers.
class Small : public SmallPopupWindow {
public:
    explicit Small(std::string tag) : tag(std::move(tag)) {}
    std::string tag;
};

// A framed dialog that chooses its size while it builds.
class Framed : public VQPopupWindow {
public:
    Framed() : VQPopupWindow(false, 2) {}

protected:
    // Runs while the window is being built, so 400 x 500 replaces any size given to configSize()
    // before that.
    void configUI() override { configSize(400, 500); }
};

// Packs both strings into one object under the keys "title" and "text", the form in which
// VQHelpWindow takes its content in these tests.
runtime::Value help(const char* title, const char* text)
{
    auto data = runtime::Value::newObject();
    data.asObject().set("title", runtime::Value(title));
    data.asObject().set("text", runtime::Value(text));
    return data;
}

class PopUp : public testing_support::PageTest {
protected:
    // Tags follow the order of the manager's list. Pop-ups of other types fail the cast and are
    // skipped, so an empty result means that no Small is open, not that nothing is.
    std::vector<std::string> shown() const
    {
        std::vector<std::string> tags;
        for (auto& popUp : toolkit::core::PopUpManager::popUps()) {
            if (auto small = std::dynamic_pointer_cast<Small>(popUp))
                tags.push_back(small->tag);
        }
        return tags;
    }
};

// A, B and C go in, and C is added with the head flag. The dialogs come out as B, A, C: the newest
// ordinary entry first, the head entry after all the others.
TEST_F(PopUp, TheDelayedQueueIsLastInFirstOutAndAHeadEntryComesLast)
{
    // With nothing queued, popDelay() must not raise the loading indicator, as no dialog would
    // come to end it.
    VQPopUpManager::popDelay();
    EXPECT_FALSE(Loading::isLoading());
    VQPopUpManager::addDelayPop(runtime::make<Small>("A"));
    VQPopUpManager::addDelayPop(runtime::make<Small>("B"));
    VQPopUpManager::addDelayPop(runtime::make<Small>("C"), true);
    // Adding only queues a dialog; none opens until popDelay() is called.
    EXPECT_TRUE(shown().empty());
    // Takes the last pop-up in the list and uses the cast without a check, so call it only after a
    // wait has shown that a Small is open.
    auto closeShown = [] { std::dynamic_pointer_cast<Small>(toolkit::core::PopUpManager::popUps().back())->closeWindow(); };
    // One call starts the whole chain. Each later dialog opens because the one before it was
    // closed, with no further popDelay() here.
    VQPopUpManager::popDelay();
    // Waits for the tag and for the indicator to go, so that a dialog is closed only once its
    // opening has finished.
    ASSERT_TRUE(waitFor([&] { return shown() == std::vector<std::string> { "B" } && !Loading::isLoading(); }));
    closeShown();
    ASSERT_TRUE(waitFor([&] { return shown() == std::vector<std::string> { "A" } && !Loading::isLoading(); }));
    closeShown();
    ASSERT_TRUE(waitFor([&] { return shown() == std::vector<std::string> { "C" } && !Loading::isLoading(); }));
    closeShown();
    EXPECT_TRUE(shown().empty());
    EXPECT_TRUE(VQPopUpManager::delayPopWindow.empty());
}

TEST_F(PopUp, AModalDialogIsCentredOverAHalfDarkOverlayAndBuildsFromTheSharedAtlas)
{
    auto window = runtime::make<VQHelpWindow>(help("标题", "one\ntwo"), true);
    // The size is already known before the window is shown: 640 - 20 gives 620 wide.
    EXPECT_DOUBLE_EQ(window->width(), 640 - 20);
    EXPECT_DOUBLE_EQ(window->height(), 874);
    ASSERT_TRUE(showPopUp(window));
    EXPECT_FALSE(Loading::isLoading());
    ASSERT_TRUE(window->titleField());
    EXPECT_EQ(window->titleField()->text(), "标题");
    ASSERT_TRUE(window->desc());
    EXPECT_EQ(window->desc()->text(), "one\ntwo");
    EXPECT_TRUE(window->closeButton());
    EXPECT_TRUE(ScenarioPlayer::holds(*engine, "popup:lumo.ui.components::VQHelpWindow")) << "a window that loads no atlas is built";
    auto& stage = engine->stage();
    // The overlay is looked for directly below the window in the stage's child list. The index
    // must therefore be above 0, or index - 1 would name no child.
    int32_t index = stage->getChildIndex(window.get());
    ASSERT_GT(index, 0);
    auto overlay = std::dynamic_pointer_cast<engine::display::DisplayObjectContainer>(stage->getChildAt(index - 1));
    ASSERT_TRUE(overlay);
    EXPECT_DOUBLE_EQ(overlay->width(), 640);
    EXPECT_DOUBLE_EQ(overlay->height(), 960);
    ASSERT_EQ(overlay->numChildren(), 1);
    // The half transparency sits on the overlay's single child, not on the overlay itself.
    EXPECT_DOUBLE_EQ(overlay->getChildAt(0)->alpha(), 0.5);
    // A window 620 wide centred on the 640 stage has its x near 10, and 10 + 310 = 320. The
    // tolerance of 1 leaves room for rounding.
    EXPECT_NEAR(window->x() + window->width() / 2, 320, 1);
    // No frame runs between closing and the checks, so disposal and removal from the list must
    // both happen inside closeWindow().
    window->closeWindow();
    EXPECT_TRUE(window->isDisposed());
    EXPECT_TRUE(toolkit::core::PopUpManager::popUps().empty());
}

TEST_F(PopUp, ClosingASmallDialogLeavesTheIndicatorAFramedOneHidesIt)
{
    auto small = runtime::make<Small>("S");
    ASSERT_TRUE(showPopUp(small));
    // Raised by hand while the dialog is open, so that its state after closeWindow() shows what
    // closing alone does to it.
    Loading::showLoading();
    small->closeWindow();
    EXPECT_TRUE(Loading::isLoading());
    auto framed = runtime::make<VQHelpWindow>(help("t", "x"));
    ASSERT_TRUE(showPopUp(framed));
    // Raised again, so the last check does not depend on what opening the framed dialog did to the
    // indicator left on above.
    Loading::showLoading();
    framed->closeWindow();
    EXPECT_FALSE(Loading::isLoading());
}

TEST_F(PopUp, AHelpWindowWithoutDataOpensEmpty)
{
    // An empty Value stands in for the data object. The text field must still be created, holding
    // an empty text.
    auto window = runtime::make<VQHelpWindow>(runtime::Value());
    ASSERT_TRUE(showPopUp(window));
    ASSERT_TRUE(window->desc());
    EXPECT_EQ(window->desc()->text(), "");
    window->closeWindow();
    EXPECT_TRUE(toolkit::core::PopUpManager::popUps().empty());
}

TEST_F(PopUp, WindowBasesHaveTheirSizeBeforeTheFrameAndLeaveTheGameBackgroundAlone)
{
    double u = lumo::common::Constants::uiScale();
    auto small = runtime::make<Small>("S");
    EXPECT_DOUBLE_EQ(small->width(), 623 * u);
    EXPECT_DOUBLE_EQ(small->height(), 354 * u);

    // The shared background's type and picture are noted before the framed window exists, then
    // compared after it is built. The window has a bgType and background of its own, and setting
    // them up must not reach the shared one.
    int32_t kind = ui()->bg->bgType;
    auto picture = ui()->bg->backgroundImage();
    auto framed = runtime::make<Framed>();
    EXPECT_EQ(framed->bgType(), -1);
    EXPECT_DOUBLE_EQ(framed->width(), 640 - 20 * u);
    // Before the frame a size is only kept; the one chosen while building wins.
    framed->configSize(300, 200);
    EXPECT_DOUBLE_EQ(framed->width(), 300);
    ASSERT_TRUE(showPopUp(framed));
    ASSERT_TRUE(framed->background());
    // The background follows the 400 x 500 from configUI(), not the 300 x 200 passed in before the
    // window was shown.
    EXPECT_DOUBLE_EQ(framed->background()->width(), 400);
    EXPECT_DOUBLE_EQ(framed->background()->height(), 500);
    EXPECT_EQ(ui()->bg->bgType, kind);
    EXPECT_EQ(ui()->bg->backgroundImage(), picture);

    // A close button asked for later stays when unasked, and closes at the first touch.
    EXPECT_FALSE(framed->closeButton());
    framed->setShowCloseBtn(true);
    ASSERT_TRUE(framed->closeButton());
    framed->setShowCloseBtn(false);
    ASSERT_TRUE(framed->closeButton());
    frames(2);
    // Bounds are taken in stage coordinates, the space in which touch() is given its point.
    auto bounds = framed->closeButton()->getBounds(engine->stage().get());
    // Only "began" has been sent when the checks run, so the close must not wait for the finger to
    // lift.
    touch("began", bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    EXPECT_FALSE(VQPopUpManager::isPopUp(framed.get()));
    EXPECT_TRUE(framed->isDisposed());
    // Ends the touch at the saved point, as the window and its button are already gone.
    touch("ended", bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
}

class LoadingIndicator : public testing_support::PageTest {
protected:
    // Adds one for each stage child that is a notice banner; a failed cast compares equal to
    // nullptr and adds zero.
    int notices() const
    {
        int count = 0;
        auto& stage = engine->stage();
        for (int32_t i = 0; i < stage->numChildren(); ++i)
            count += std::dynamic_pointer_cast<lumo::ui::displays::title::SystemNoticeView>(stage->getChildAt(i)) != nullptr;
        return count;
    }
};

TEST_F(LoadingIndicator, TimesOutAfterExactlySeventeenSecondsAndASecondShowKeepsIt)
{
    Loading::showLoading();
    // Stops one step short of the limit: 16999 is still on, and one more makes 17000, where the
    // indicator goes and a notice appears.
    loop().advance(16999);
    EXPECT_TRUE(Loading::isLoading());
    EXPECT_EQ(notices(), 0);
    loop().advance(1);
    EXPECT_FALSE(Loading::isLoading());
    EXPECT_EQ(notices(), 1);

    Loading::showLoading();
    loop().advance(10000);
    // A second show does not restart the count: 10000 + 6999 = 16999 is still on, and the next
    // step ends it. Had it restarted, the indicator would last until 27000.
    Loading::showLoading();
    loop().advance(6999);
    EXPECT_TRUE(Loading::isLoading());
    loop().advance(1);
    EXPECT_FALSE(Loading::isLoading());

    // Hidden just in time: no notice, and the next showing counts from nothing again.
    Loading::showLoading();
    loop().advance(16900);
    // Hiding must drop the running count. Otherwise the old limit would strike 100 after the new
    // showing and end it far too early.
    Loading::hideLoading();
    Loading::showLoading();
    loop().advance(16999);
    EXPECT_TRUE(Loading::isLoading());
    EXPECT_EQ(notices(), 0) << "the earlier banners have gone, and no new one came";
    loop().advance(1);
    EXPECT_FALSE(Loading::isLoading());
    EXPECT_EQ(notices(), 1);
}

}
