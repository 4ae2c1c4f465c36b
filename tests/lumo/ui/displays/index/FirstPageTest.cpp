/*
 * Checks the home page as a player meets it: which feature buttons the server switches bring and
 * where they stand, the reward badge, the drifting ship, the sign-in panel, the crew strip, and
 * what happens when the page goes into the cache and comes back. Switches, level, line-up and
 * counts are put in place first and openHome then builds the page from them, so the order matters.
 * Later changes reach the open page through receiveData or its own methods. Expected positions are
 * computed from the interface scale and the stage width, so they hold for any screen size.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/components/listRender/HeadListRender.h"
#include "lumo/ui/displays/index/PanBox.h"
#include "lumo/ui/displays/qiandao/QianDaoPopWindow.h"
#include "lumo/idea/activity/ActivityDataManager.h"
#include "lumo/idea/fb/FBDataManager.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/displays/bottom/BottomPage.h"
#include "toolkit/data/ListCollection.h"
#include "HomeTest.h"

namespace {

using lumo::common::Constants;
using lumo::ui::components::listRender::HeadListRender;
using lumo::ui::displays::index::PanBox;

class FirstPage : public home_test::HomeTest {};

// A badge keeps its picture as child 0 and its number as child 1. The fallback text makes a wrong
// child show up as a readable mismatch and not as a null dereference.
std::string badgeText(engine::display::Sprite& badge)
{
    auto text = std::dynamic_pointer_cast<engine::text::TextField>(badge.getChildAt(1));
    return text ? text->text() : std::string("(no text)");
}

TEST_F(FirstPage, TheSwitchesChooseTheFeatureButtonsAndTheirSlots)
{
    struct Case {
        bool xbd, lt, fb;
    } cases[] = { { false, false, false }, { true, true, true }, { true, false, false }, { false, true, true } };
    for (const Case& c : cases) {
        switches(c.xbd, c.lt, c.fb);
        rewardCount(0);
        auto home = openHome();
        ASSERT_TRUE(home);
        const double u = Constants::uiScale();
        const double w = Constants::StageWidth();
        const double bw = home->rendaoBtn()->width();
        // The pitch of a row of four buttons with three equal gaps in the stage width less 40
        // units. With a width of 640, a scale of 1 and buttons 90 wide the gap is (640 - 40 - 360)
        // / 3 = 80, so the slots start at 0, 170, 340 and 510 before any margin.
        const double x1 = bw + (w - 40 * u - 4 * bw) / 3;
        const double rowY = home->list()->y() + home->list()->height() + 10 * u;
        EXPECT_DOUBLE_EQ(home->rendaoBtn()->x(), x1);
        EXPECT_DOUBLE_EQ(home->rendaoBtn()->y(), rowY);
        EXPECT_EQ(bool(home->lianyuedaoBtn()), c.xbd);
        EXPECT_EQ(bool(home->getRewardBtn()), c.lt);
        EXPECT_EQ(bool(home->fbBtn()), c.fb);
        if (c.xbd) {
            EXPECT_DOUBLE_EQ(home->lianyuedaoBtn()->x(), 2 * x1);
        }
        if (c.fb) {
            EXPECT_DOUBLE_EQ(home->fbBtn()->x(), 25 * u);
        }
        ASSERT_TRUE(home->activityBtn()) << "the pack's atlas holds btn_activity";
        EXPECT_DOUBLE_EQ(home->activityBtn()->x(), 3 * x1);
        // Reward and activity share the slot at 3 * x1; when both are there, the activity button
        // moves down by the reward button's height.
        if (c.lt) {
            EXPECT_DOUBLE_EQ(home->getRewardBtn()->x(), 3 * x1);
            EXPECT_DOUBLE_EQ(home->activityBtn()->y(), rowY + home->getRewardBtn()->height());
        } else {
            // Without the reward button the activity button takes its slot.
            EXPECT_DOUBLE_EQ(home->activityBtn()->y(), rowY);
        }
        // Leaves the home page so that the next round builds a new one from its own switches. The
        // tutorial is not finished here, so the page is not kept in the cache.
        ASSERT_TRUE(openPage("0101"));
    }
}

TEST_F(FirstPage, TheRewardBadgeFollowsTheCountsDigits)
{
    switches(false, true, false);
    // A stored count of 0 opens the page with the button but without a badge, the state the
    // updates below start from.
    rewardCount(0);
    auto home = openHome();
    ASSERT_TRUE(home);
    EXPECT_TRUE(home->getRewardBtn()->visible());
    EXPECT_FALSE(home->gainTip());
    const double u = Constants::uiScale();
    // Up to two digits the badge uses a picture from the atlas; the longer counts are 20 units
    // wide per digit, so 123 gives 60 and 1234 gives 80, times the scale.
    struct Case {
        int32_t num;
        const char* texture;
        double width; // NaN: the picture's own
    } cases[] = {
        { 7, "bg_point", NAN },
        { 42, "bg_point2", NAN },
        { 123, nullptr, 60 * u },
        { 1234, nullptr, 80 * u },
    };
    for (const Case& c : cases) {
        auto count = runtime::Value::newObject();
        count.set("num", c.num);
        home->receiveData("reward_items_update", count);
        // Fetched anew for each count, as an update may replace the badge.
        auto badge = home->gainTip();
        ASSERT_TRUE(badge) << c.num;
        EXPECT_EQ(badgeText(*badge), std::to_string(c.num));
        auto picture = badge->getChildAt(0);
        if (c.texture) {
            auto image = std::dynamic_pointer_cast<engine::display::Image>(picture);
            ASSERT_TRUE(image) << c.num;
            // Each picture of the atlas is a region of its own size.
            EXPECT_EQ(image->texture()->width(), iconTexture(c.texture)->width()) << c.num;
            EXPECT_EQ(image->texture()->height(), iconTexture(c.texture)->height()) << c.num;
        } else {
            EXPECT_DOUBLE_EQ(picture->width(), c.width) << c.num;
        }
        EXPECT_DOUBLE_EQ(picture->height(), 30 * u);
        // The badge is placed in the same coordinates as the button, not inside it, so the
        // button's position is part of the sum.
        EXPECT_DOUBLE_EQ(badge->x(), home->getRewardBtn()->x() + 75 * u);
        EXPECT_DOUBLE_EQ(badge->y(), home->getRewardBtn()->y() + 5 * u);
    }
    // A count of 0 takes the badge away and leaves the button shown.
    auto zero = runtime::Value::newObject();
    zero.set("num", 0);
    home->showGainTip(zero);
    EXPECT_FALSE(home->gainTip());
    EXPECT_TRUE(home->getRewardBtn()->visible());
    // Counts of other shapes: no badge, nothing thrown.
    for (runtime::Value bad : { runtime::Value("x"), runtime::Value(runtime::Value::newArray()), runtime::Value::null() }) {
        EXPECT_NO_THROW(home->showGainTip(bad));
        // No badge was up before these calls, so this proves that a malformed count does not
        // create one.
        EXPECT_FALSE(home->gainTip());
    }
}

TEST_F(FirstPage, WithoutTheRewardSwitchNoCountIsShown)
{
    switches(false, false, false);
    rewardCount(5);
    auto home = openHome();
    ASSERT_TRUE(home);
    // Neither the stored 5 nor an update may look for a place on the reward button, which does not
    // exist with the switch off.
    home->receiveData("reward_items_update", runtime::Value(runtime::Value::newObject()));
    EXPECT_FALSE(home->gainTip());
}

TEST_F(FirstPage, TheSecretShopButtonShowsExactlyForOneAndItsAbsenceIsHarmless)
{
    // The first switch has to be on, since the loop below dereferences the button it brings.
    switches(true, false, false);
    auto home = openHome();
    ASSERT_TRUE(home);
    // The values go from shown to hidden and back, so a button that could only be hidden, or only
    // shown, would fail.
    for (int32_t value : { 1, 2, 1, 0, -1 }) {
        home->setLianyuedaoBtnVisible(value);
        EXPECT_EQ(home->lianyuedaoBtn()->visible(), value == 1) << value;
    }
    // The switches are read when the page is built, so it must be left and opened again for the
    // button to be absent.
    ASSERT_TRUE(openPage("0101"));
    switches(false, false, false);
    home = openHome();
    ASSERT_TRUE(home);
    EXPECT_NO_THROW(home->setLianyuedaoBtnVisible(1));
    EXPECT_FALSE(home->lianyuedaoBtn());
}

TEST_F(FirstPage, TheShipStepsLeftBobsAndWrapsAtTheLeftEdge)
{
    auto home = openHome();
    ASSERT_TRUE(home);
    ASSERT_TRUE(home->sailing());
    auto& ship = *home->chuan();
    const double u = Constants::uiScale();
    // The wrap is tested against the whole-number width: a ship 120.7 wide turns at -120.
    const int32_t width = runtime::ecma::toInt32(ship.width());
    const double y0 = ship.y();
    ship.setX(100);
    // With an elapsed time of 0 the ship still moves by one step of u, so its speed goes by frames
    // and not by time.
    home->advanceTime(0);
    EXPECT_DOUBLE_EQ(ship.x(), 100 - u);
    // The jitter changes sign every frame and never moves more than the factor.
    const double y1 = ship.y();
    home->advanceTime(0);
    const double y2 = ship.y();
    EXPECT_LE(std::abs(y1 - y0), 1.0);
    EXPECT_LE(std::abs(y2 - y1), 1.0);
    // A product of 0 or less means the two moves have opposite signs, or that one of them was
    // zero.
    EXPECT_TRUE((y1 - y0) * (y2 - y1) <= 0);
    // A step that leaves it just right of −width keeps it; one that reaches −width wraps.
    ship.setX(-width + u + 0.5);
    home->advanceTime(0);
    EXPECT_DOUBLE_EQ(ship.x(), -width + 0.5);
    ship.setX(-width + u);
    home->advanceTime(0);
    EXPECT_DOUBLE_EQ(ship.x(), Constants::StageWidth());
}

TEST_F(FirstPage, TheSignInPanelSlidesOutHidesAndSlidesOutAgain)
{
    auto home = openHome();
    ASSERT_TRUE(home);
    auto& button = *home->activityBtn();
    const double u = Constants::uiScale();
    tapOn(button);
    auto panel = home->activityPanel();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->visible());
    auto seven = home->sevenSignBtn();
    auto month = home->monthSignBtn();
    ASSERT_TRUE(seven && month);
    // Advances the clock past the slide and then runs frames, so that the positions below are the
    // resting ones.
    loop().advance(250);
    frames(2);
    EXPECT_DOUBLE_EQ(panel->x(), button.x() - 220 * u);
    EXPECT_DOUBLE_EQ(month->x(), 110 * u);
    tapOn(button);
    // Hiding takes effect with the tap itself; no time is advanced before this check.
    EXPECT_FALSE(panel->visible());
    tapOn(button);
    EXPECT_TRUE(panel->visible());
    EXPECT_GT(panel->x(), button.x() - 220 * u) << "it starts again from the button";
    loop().advance(250);
    frames(2);
    EXPECT_DOUBLE_EQ(panel->x(), button.x() - 220 * u);
    // Sliding out again reuses the buttons built the first time.
    EXPECT_EQ(home->sevenSignBtn(), seven);
    EXPECT_EQ(home->monthSignBtn(), month);

    // The month's button asks the sign-in module for the month, with no check of its own.
    struct Recording : lumo::idea::activity::ActivityDataManager {
        // Overriding without calling the base class counts the request and keeps it from being
        // carried out.
        void requestOpen() override { ++opens; }
        int opens = 0;
    };
    auto recording = runtime::make<Recording>();
    // Replaced after the page was built, which works because the button looks the module up when
    // it is tapped.
    hub()->data()->activityDataM = recording;
    tapOn(*month);
    EXPECT_EQ(recording->opens, 1);
    tapOn(*seven);
    EXPECT_TRUE(lumo::ui::common::VQPopUpManager::getPopUpByClassName<lumo::ui::displays::qiandao::QianDaoPopWindow>());
}

TEST_F(FirstPage, TheRewardPageOpensOnlyWhenATouchOnTheButtonEnds)
{
    switches(false, true, true);
    rewardCount(3);
    auto home = openHome();
    ASSERT_TRUE(home);
    auto c = centreOf(*home->getRewardBtn());
    touch("began", c.x, c.y);
    // A small move while the finger is down must not open the page either; the frames that follow
    // give a premature opening time to show.
    touch("moved", c.x + 2, c.y);
    frames(2);
    EXPECT_EQ(ui()->nowPageIndex(), "01");
    touch("ended", c.x + 2, c.y);
    ASSERT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "0901"; }));

    // The dungeon list is asked for once; the request itself is the dungeon suite's.
    struct CountingFB : lumo::idea::fb::FBDataManager {
        void requestOpenFB() override { ++requests; }
        int requests = 0;
    };
    auto counting = runtime::make<CountingFB>();
    hub()->data()->fbDataM = counting;
    ASSERT_TRUE(openPage("01"));
    // The reference is taken again because the page opened now need not be the object held before.
    home = page<home_test::FirstPage>();
    tapOn(*home->fbBtn());
    EXPECT_EQ(counting->requests, 1);
}

TEST_F(FirstPage, TheHeadStripShowsTheStoredCrewAndAnyTeamValueIsHarmless)
{
    // Set before the page opens: the level decides the crew limit, and with it how many slots the
    // strip offers.
    player(1);
    team({ 10010001, 10010002 });
    auto home = openHome();
    ASSERT_TRUE(home);
    auto provider = home->list()->dataProvider();
    ASSERT_TRUE(provider);
    // Two members, the third open slot of a crew limit of 3, the lock.
    std::vector<std::string> types;
    for (int32_t i = 0; i < provider->length(); ++i)
        types.push_back(provider->getItemAt(i)["type"].toString());
    EXPECT_EQ(types, (std::vector<std::string> { "full", "full", "open", "lock" }));
    EXPECT_TRUE(std::dynamic_pointer_cast<HeadListRender>(home->list()->getRenderByIndex(0)));
    EXPECT_EQ(provider->getItemAt(0)["poolid"].toInt32(), home->poolid());

    for (runtime::Value bad : { runtime::Value(5), runtime::Value("team"), runtime::Value(runtime::Value::newObject()) }) {
        EXPECT_NO_THROW(home->receiveData("teamRes", bad));
        // A team value of the wrong shape must leave the strip with a provider; for null, below,
        // just the absence of an exception is required.
        ASSERT_TRUE(home->list()->dataProvider());
    }
    EXPECT_NO_THROW(home->receiveData("teamRes", runtime::Value::null()));
}

TEST_F(FirstPage, CachingStopsTheShipAndClearsTheDialRestoringResumesBoth)
{
    // Flag 19 ends the tutorial, and the page cache keeps the home page only after that. Without
    // it there would be no cached page to examine.
    lumo::ui::displays::guide::GuideManager::getInstance().finishOneGuide(19);
    auto home = openHome();
    ASSERT_TRUE(home);
    auto box = home->panBox();
    box->onTouchPanButton(*box->button(2));
    // Waits for the loading to end as well as for the page index, so the checks below do not run
    // halfway through the change.
    ASSERT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "03" && !Loading::isLoading(); }));
    EXPECT_TRUE(home->inCache());
    EXPECT_FALSE(home->sailing());
    EXPECT_FALSE(box->selectedButton());
    // Taken once the page is cached, so any drift in the five frames that follow shows that the
    // ship is still being advanced.
    const double x = home->chuan()->x();
    frames(5);
    EXPECT_DOUBLE_EQ(home->chuan()->x(), x) << "a cached page's ship stays";
    ASSERT_TRUE(openPage("01"));
    // The very same object comes back, which is what lets the ship go on from its old position.
    EXPECT_EQ(page<home_test::FirstPage>(), home);
    EXPECT_TRUE(home->sailing());
    // It goes on from where it stopped.
    EXPECT_LE(home->chuan()->x(), x);
    // Opening the page runs some frames, and each moves the ship by one scale unit; fewer than ten
    // steps are allowed for.
    EXPECT_GT(home->chuan()->x(), x - 10 * Constants::uiScale());
}

TEST_F(FirstPage, PicturesOfTheHomeScreenWithAndWithoutTheFirstTutorialStep)
{
    switches(true, true, true);
    player(3);
    team({ 10010001, 10010002 });
    rewardCount(3);
    hub()->data()->saveClintData("mailNewMessege", runtime::Value(2));
    ASSERT_TRUE(openHome());
    // The fixed random seed from HomeTest::SetUp makes the ship's jitter repeat, without which the
    // picture could differ from run to run.
    expectGolden("home");

    // The second picture reuses the page already open: the record is reset to its initial flags,
    // the bottom board is asked for the guide, and the overlay must have loaded its atlas before
    // the comparison.
    guideRecord(lumo::ui::displays::guide::GuideManager::INITIAL_GUIDE_INFO);
    ui()->bottomBoard->showGuideView();
    ASSERT_TRUE(guideShown());
    expectGolden("home_step0");
}

}
