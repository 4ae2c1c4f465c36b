// The page and control bases on the real shell: build on loaded atlases, the page completion,
// routed data, the release bag, deferred calls, the page cache hooks and the request guard.

#include <gtest/gtest.h>

#include "engine/animation/Juggler.h"
#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/textures/Texture.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/common/TimerManager.h"
#include "lumo/common/image/ResTexturePool.h"
#include "lumo/common/image/ResTexturePoolItem.h"
#include "lumo/ui/components/BgPage.h"
#include "lumo/ui/components/UIWindow.h"
#include "lumo/ui/displays/guide/GuideManager.h"
#include "lumo/ui/uiatlas/VQUIAtlasManager.h"
#include "runtime/Log.h"
#include "support/PageTest.h"
#include "support/PageTestSamplePage.h"

using lumo::common::TimerManager;
using lumo::ui::components::VQToolkitControl;
using runtime::Value;
using testing_support::SamplePage;
using testing_support::SampleRecord;

namespace {

constexpr const char* SAMPLE = "9990";
constexpr const char* OTHER = "9991";

// Adds nothing of its own; opening it makes the shell leave the page under test.
class OtherPage : public lumo::ui::displays::UIWindow {
public:
    static constexpr const char* NAME = "page_test::OtherPage";
    std::string className() const override { return NAME; }
};

// A page of each game background kind.
template <int32_t Kind>
class Backdrop : public lumo::ui::displays::UIWindow {
public:
    // The name does not depend on Kind, so the four backdrops share it and are told apart by the
    // ids they are registered under.
    static constexpr const char* NAME = "page_test::Backdrop";
    Backdrop() : UIWindow(Kind) {}
    std::string className() const override { return NAME; }

protected:
    // As every page: its atlases (here only the background's) are loaded once declared.
    void initialize() override
    {
        UIWindow::initialize();
        loadAtlas();
    }
};

// A bare control that exposes the deferred calls.
class Deferring : public VQToolkitControl {
public:
    using VQToolkitControl::callater;
    std::string className() const override { return "page_test::Deferring"; }
};

class PageBase : public testing_support::PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        registerPage<SamplePage>(SAMPLE);
        registerPage<OtherPage>(OTHER);
    }
    // A failed opening is recorded but does not stop the test, so the result can be null and
    // callers assert on it before use.
    runtime::Ref<SamplePage> openSample()
    {
        EXPECT_TRUE(openPage(SAMPLE));
        return page<SamplePage>();
    }
};

TEST_F(PageBase, APageBuildsOnceItsAtlasIsInAndThenCompletesTheSwitch)
{
    // swapPage returns before the page is built, which makes the state in between visible: no
    // atlas yet, the page hidden and the loading indicator up. The indicator going away is then
    // the sign that the switch is complete.
    ui()->swapPage(SAMPLE);
    auto sample = page<SamplePage>();
    ASSERT_TRUE(sample);
    EXPECT_FALSE(sample->atlasLoadComplete());
    EXPECT_FALSE(sample->visible());
    EXPECT_TRUE(Loading::isLoading());
    ASSERT_TRUE(waitFor([&] { return !Loading::isLoading(); }));
    EXPECT_TRUE(sample->atlasLoadComplete());
    EXPECT_TRUE(sample->button);
    EXPECT_TRUE(sample->visible());
    // The page left was not one to keep, so it went.
    EXPECT_FALSE(page<lumo::ui::displays::UIWindow>() != sample);
    // Just the new page is left in the view, so the switch did not leave the old one behind it.
    EXPECT_EQ(ui()->stageView()->numChildren(), 1);
}

TEST_F(PageBase, DataBeforeTheBuildArrivesOnceAfterItAndWrongTypesAreTracedNotCast)
{
    std::vector<std::string> traces;
    runtime::setTraceSink([&](std::string_view line) { traces.emplace_back(line); });
    ui()->swapPage(SAMPLE);
    auto sample = page<SamplePage>();
    // Two values under one key before the build: the later one replaces the earlier, so the page
    // shows 2. Until then shownValue keeps its initial -1, which proves that nothing was delivered
    // early.
    sample->receiveData("SampleData", Value(runtime::make<SampleRecord>(1)));
    sample->receiveData("SampleData", Value(runtime::make<SampleRecord>(2)));
    sample->receiveData("SampleCount", Value(7));
    EXPECT_EQ(sample->shownValue, -1);
    ASSERT_TRUE(waitFor([&] { return !Loading::isLoading(); }));
    EXPECT_EQ(sample->shownValue, 2);
    EXPECT_EQ(sample->shownCount.toInt32(), 7);

    auto wrongTypeTraces = [&] {
        int wrong = 0;
        // Each comparison counts as 0 or 1, so the sum is the number of matching lines.
        for (auto& line : traces)
            wrong += line.find("\"SampleData\" has the wrong type") != std::string::npos;
        return wrong;
    };
    // Nothing stored yet is no wrong type: a title bar asks for the player before login ends.
    sample->receiveData("SampleData", Value());
    sample->receiveData("SampleData", Value::null());
    EXPECT_EQ(wrongTypeTraces(), 0);
    // Two values of different wrong types under the same key give one trace between them, and the
    // last good value, 2, stays in place.
    sample->receiveData("SampleData", Value("not a record"));
    sample->receiveData("SampleData", Value(3));
    EXPECT_EQ(sample->shownValue, 2);
    // The sink refers to the local vector, so it is removed before the test ends.
    runtime::setTraceSink(nullptr);
    EXPECT_EQ(wrongTypeTraces(), 1);
}

TEST_F(PageBase, ClosingAPageReleasesEverythingItHeld)
{
    // The count before opening is the baseline. It must rise while the page is open and return to
    // exactly this number after it closes.
    size_t ticksBefore = TimerManager::getInstance().size();
    auto sample = openSample();
    ASSERT_TRUE(sample);
    auto* juggler = engine->juggler().get();
    int32_t pool = sample->poolId;
    EXPECT_GT(TimerManager::getInstance().size(), ticksBefore);
    ASSERT_TRUE(lumo::common::image::ResTexturePool::getInstance().getPoolByIndex(pool));
    // Taken while the page is open, so that the pool can still be asked afterwards whether it was
    // released.
    auto poolItem = lumo::common::image::ResTexturePool::getInstance().getPoolByIndex(pool);
    // Lets the page's interval fire at least once. Without that, an unchanged count after closing
    // would prove nothing.
    loop().advance(1000);
    int intervals = sample->intervals;
    EXPECT_GT(intervals, 0);

    ASSERT_TRUE(openPage(OTHER));
    EXPECT_TRUE(sample->isDisposed());
    EXPECT_EQ(sample->bag().size(), 0u);
    EXPECT_EQ(TimerManager::getInstance().size(), ticksBefore);
    EXPECT_TRUE(poolItem->released());
    EXPECT_FALSE(juggler->contains(nullptr));
    // A resize and three more seconds of timers are sent after the page has closed, and neither
    // may change its counters.
    engine->stage()->dispatchEventWith(engine::events::Event::RESIZE);
    loop().advance(3000);
    EXPECT_EQ(sample->resizes, 0);
    EXPECT_EQ(sample->intervals, intervals);
    // Nothing reaches it any more, and disposing again is harmless.
    sample->receiveData("SampleData", Value(runtime::make<SampleRecord>(9)));
    EXPECT_NE(sample->shownValue, 9);
    sample->dispose();
}

TEST_F(PageBase, AParkedPageGetsNothingAndComesBackWithoutASecondBuild)
{
    lumo::ui::displays::guide::GuideManager::getInstance().finishOneGuide(19);
    ASSERT_TRUE(openPage("01"));
    auto home = page<lumo::ui::displays::UIWindow>();
    ASSERT_TRUE(home);
    ASSERT_TRUE(openPage("0101"));
    // A parked page is kept alive in the cache but is off the stage and has no parent. That is the
    // difference from a page that is closed and disposed.
    EXPECT_FALSE(home->isDisposed());
    EXPECT_TRUE(home->inCache());
    EXPECT_FALSE(home->inStage);
    EXPECT_EQ(home->parent(), nullptr);

    ASSERT_TRUE(openPage("01"));
    // Getting back the same object is what shows that no new page was made.
    EXPECT_EQ(page<lumo::ui::displays::UIWindow>(), home);
    EXPECT_TRUE(home->inStage);
}

TEST_F(PageBase, DeferredCallsFollowTheirArgumentLists)
{
    auto control = runtime::make<Deferring>();
    engine->stage()->addChild(control);
    std::vector<std::string> calls;
    auto record = [&](const char* name) {
        return [&calls, name](const runtime::ValueArray& args) { calls.push_back(name + std::to_string(args.size())); };
    };
    frames(1);
    // An empty function is not queued, so the control does not even start listening for frames.
    control->callater(VQToolkitControl::CallaterFun {});
    EXPECT_FALSE(control->hasEventListener(engine::events::Event::ENTER_FRAME));
    control->callater(record("none"));
    // A call given an empty list is dropped, and so is one with five arguments. A call given no
    // list at all runs with none, and one with two arguments runs with two.
    control->callater(record("empty"), runtime::ValueArray {});
    control->callater(record("five"), runtime::ValueArray { 1, 2, 3, 4, 5 });
    control->callater(record("two"), runtime::ValueArray { 1, 2 });
    // An exception in one deferred call must not stop those queued behind it, so "after" still
    // runs.
    control->callater([](const runtime::ValueArray&) { throw std::runtime_error("boom"); });
    control->callater(record("after"));
    frames(1);
    EXPECT_EQ(calls, (std::vector<std::string> { "none0", "two2", "after0" }));
    // The dropped and failing calls have left the queue too, not just the ones that ran.
    EXPECT_EQ(control->pendingCalls(), 0u);

    control->callater(record("late"));
    // Disposing before the next frame cancels what is waiting, so the count stays at three.
    control->dispose();
    frames(2);
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(PageBase, NoTapReachesAButtonBeneathTheLoadingIndicator)
{
    auto sample = openSample();
    ASSERT_TRUE(sample);
    frames(2);
    double x = sample->button->x() + sample->button->width() / 2;
    double y = sample->button->y() + sample->button->height() / 2;
    // Shows that the point really hits the button before the indicator is put above it.
    tap(x, y);
    EXPECT_EQ(sample->taps, 1);
    Loading::showLoading();
    tap(x, y);
    // Two fingers overlap here, so that a second touch cannot get through while the first is held
    // back.
    touch("began", x, y, 1);
    touch("began", x + 2, y, 2);
    touch("ended", x, y, 1);
    touch("ended", x + 2, y, 2);
    EXPECT_EQ(sample->taps, 1);
    Loading::hideLoading();
    // The blocked touches leave nothing behind: the next tap counts once, giving 2.
    tap(x, y);
    EXPECT_EQ(sample->taps, 2);

    // A control added above the indicator (a dialog raised meanwhile) keeps its taps.
    Loading::showLoading();
    auto above = runtime::make<lumo::ui::components::VQButton>();
    above->setDefaultSkin(runtime::make<engine::display::Image>(engine::textures::Texture::fromColor(100, 60, 0xFF3060A0)));
    above->setX(400);
    above->setY(700);
    int aboveTaps = 0;
    above->addEventListener(engine::events::Event::TRIGGERED, runtime::Listener::fn([&] { ++aboveTaps; }));
    engine->stage()->addChild(above);
    frames(2);
    // The skin is 100 by 60 at 400, 700, so 450, 730 is its centre. The page's own button stays
    // blocked while this one answers.
    tap(450, 730);
    EXPECT_EQ(aboveTaps, 1);
    tap(x, y);
    EXPECT_EQ(sample->taps, 2);
    Loading::hideLoading();
    // Removed before the test ends, because its listener refers to the local counter.
    above->removeFromParent(true);
}

TEST_F(PageBase, APageChoosesTheGameBackgroundByItsKind)
{
    registerPage<Backdrop<-1>>("9981");
    registerPage<Backdrop<0>>("9982");
    registerPage<Backdrop<1>>("9983");
    registerPage<Backdrop<2>>("9984");
    auto& bg = ui()->bg;
    // Kind 0 is opened first so that there is a picture for kind -1 to leave in place.
    ASSERT_TRUE(openPage("9982"));
    EXPECT_EQ(bg->bgType, 0);
    auto main = bg->backgroundImage();
    ASSERT_TRUE(main);
    // None of its own: the kind is recorded and the picture stays.
    ASSERT_TRUE(openPage("9981"));
    EXPECT_EQ(bg->bgType, -1);
    EXPECT_EQ(bg->backgroundImage(), main);
    ASSERT_TRUE(openPage("9983"));
    EXPECT_EQ(bg->bgType, 1);
    auto first = bg->backgroundImage();
    ASSERT_TRUE(first);
    EXPECT_NE(first, main);
    EXPECT_EQ(first->parent(), bg.get());
    ASSERT_TRUE(openPage("9984"));
    EXPECT_EQ(bg->bgType, 2);
    EXPECT_NE(bg->backgroundImage(), first);
    // The held reference shows that the old picture was taken off the background once the next
    // kind replaced it.
    EXPECT_EQ(first->parent(), nullptr);
    // Without a window background of its own a page is 0 high and takes no width.
    auto shown = page<Backdrop<2>>();
    ASSERT_TRUE(shown);
    EXPECT_DOUBLE_EQ(shown->height(), 0);
    // Setting a width must leave the height at 0, since there is no background to scale.
    shown->setWidth(300);
    EXPECT_DOUBLE_EQ(shown->height(), 0);
    EXPECT_FALSE(shown->background());
}

TEST_F(PageBase, ADebouncedPushReachesTheShownPageOnceAndAClosedOneNever)
{
    // Ties the key to the page class, so the hub knows where to deliver it.
    hub()->registerUiWithData("SampleData", lumo::ui::components::PageClass::of<SamplePage>());
    auto sample = openSample();
    ASSERT_TRUE(sample);
    // Two pushes within the same 1000 milliseconds: nothing arrives at once, and after 1100 the
    // later value, 5, is what the page shows.
    hub()->sendDataToUI("SampleData", Value(runtime::make<SampleRecord>(4)), 1000);
    hub()->sendDataToUI("SampleData", Value(runtime::make<SampleRecord>(5)), 1000);
    EXPECT_EQ(sample->shownValue, -1);
    loop().advance(1100);
    EXPECT_EQ(sample->shownValue, 5);

    // This push is still waiting when the page closes. Even after the delay has run out the
    // disposed page keeps 5.
    hub()->sendDataToUI("SampleData", Value(runtime::make<SampleRecord>(6)), 1000);
    ASSERT_TRUE(openPage(OTHER));
    ASSERT_TRUE(sample->isDisposed());
    loop().advance(2000);
    EXPECT_EQ(sample->shownValue, 5);
}

}
