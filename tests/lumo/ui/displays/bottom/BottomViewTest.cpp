/*
 * Drives the bottom menu inside a running home page and checks which entries its strip holds, when
 * a touch counts as a tap, how scrolling moves the strip and its arrows, and where the guide
 * points. The tests change the player, the fragment count or the scroll position, then read back
 * the menu or the current page index. Setting a level or a count only stores it, so the tests
 * follow it with a "playerData" message that makes the menu rebuild its entries. Scrolls and
 * glides need time and frames to pass before positions are read.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/display/Image.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/common/DataPersistenceServer.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/components/bottomMenu/BtnBottomMenuItem.h"
#include "lumo/ui/data/SkillDataManager.h"
#include "lumo/ui/displays/bottom/BottomPage.h"
#include "lumo/ui/displays/bottom/BottomView.h"
#include "lumo/ui/displays/bottom/IndexBottomView.h"
#include "lumo/ui/displays/guide/GameGuide.h"
#include "lumo/ui/displays/guide/GuideManager.h"
#include "toolkit/data/ListCollection.h"
#include "lumo/ui/displays/index/HomeTest.h"

namespace {

using lumo::common::Constants;
using lumo::ui::components::bottomMenu::BtnBottomMenuItem;
using lumo::ui::displays::guide::GuideManager;

// Within this namespace the fixture hides the view class of the same name, so the view's type is
// written out in full below.
class BottomView : public home_test::HomeTest {
protected:
    runtime::Ref<lumo::ui::displays::bottom::BottomView> menu() { return ui()->bottomBoard->bottomButtons(); }
    // Reads the entry codes in strip order from the data provider, so entries scrolled out of
    // sight are listed too.
    std::vector<std::string> codes()
    {
        std::vector<std::string> all;
        auto provider = menu()->list()->dataProvider();
        for (int32_t i = 0; i < provider->length(); ++i)
            all.push_back(provider->getItemAt(i).as<BtnBottomMenuItem>()->index());
        return all;
    }
    void fragments(int32_t count) { hub()->data()->skillData->onCanjuanNumChange(count); }
};

// The fight entry "09" needs level 11 or at least one fragment, and a player record in either
// case: 3 fragments without a player give nothing, level 5 with 1 fragment gives the entry. The
// next case drops to 0 fragments at the same level, which proves that the entry is also taken away
// again.
TEST_F(BottomView, TheFightEntryComesWithLevelElevenOrAFragment)
{
    const std::vector<std::string> without { "02", "03", "04", "05", "06", "0506" };
    const std::vector<std::string> with { "02", "03", "04", "09", "05", "06", "0506" };
    struct Case {
        int32_t level; // 0: no player record
        int32_t fragments;
        bool fire;
    } cases[] = { { 0, 3, false }, { 10, 0, false }, { 11, 0, true }, { 5, 1, true }, { 5, 0, false }, { 30, 0, true } };
    ASSERT_TRUE(openHome());
    for (const Case& c : cases) {
        if (c.level)
            player(c.level);
        else
            hub()->data()->player = nullptr;
        fragments(c.fragments);
        // The message carries an empty value, so the menu has to take level and fragments from the
        // shared data; both must be stored before it is sent.
        menu()->receiveData("playerData", runtime::Value());
        EXPECT_EQ(menu()->haveFire(), c.fire) << c.level << " " << c.fragments;
        EXPECT_EQ(codes(), c.fire ? with : without) << c.level << " " << c.fragments;
        EXPECT_EQ(menu()->teamBtn()->index(), "02");
        EXPECT_EQ(menu()->warBtn()->index(), "03");
        // The fight entry pushes this one from position 4 to 5, so a button looked up by a fixed
        // position would be the wrong one in half of the cases.
        EXPECT_EQ(menu()->storeBtn()->index(), "06");
    }
}

// The limit is on sideways travel alone and is itself allowed: 10 pixels still tap and 10.5 do
// not, while 30 pixels downwards make no difference.
TEST_F(BottomView, AnEntryTapsUnlessTheFingerTravelsMoreThanTenPixelsSideways)
{
    ASSERT_TRUE(openHome());
    struct Case {
        double dx, dy;
        bool taps;
    } cases[] = { { 10.5, 0, false }, { -11, 0, false }, { 10, 0, true }, { 0, 30, true }, { -10, -20, true } };
    for (const Case& c : cases) {
        // The strip settles first: a touch that begins while it still glides only stops it.
        loop().advance(2000);
        frames(3);
        // Whole pixels, so that the travel is exactly what the case says.
        auto centre = centreOf(*menu()->warBtn());
        centre.x = std::round(centre.x);
        touch("began", centre.x, centre.y);
        touch("moved", centre.x + c.dx, centre.y + c.dy);
        // The finger returns to the centre before it lifts, so a refused tap can only come from
        // the travel seen on the way, not from where the touch ended.
        touch("ended", centre.x, centre.y);
        if (c.taps) {
            EXPECT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "03" && !Loading::isLoading(); })) << c.dx << " " << c.dy;
            // The tap left the home page, and the next case expects to start there.
            ASSERT_TRUE(openPage("01"));
        } else {
            frames(3);
            EXPECT_EQ(ui()->nowPageIndex(), "01") << c.dx;
        }
    }
    // A release by another finger than the one that began on an entry does nothing.
    auto team = centreOf(*menu()->teamBtn());
    auto war = centreOf(*menu()->warBtn());
    touch("began", team.x, team.y, 1);
    touch("began", war.x, war.y, 2);
    touch("ended", team.x, team.y, 1);
    frames(3);
    EXPECT_EQ(ui()->nowPageIndex(), "01");
    // The second finger began on this entry, so its own release still completes the tap.
    touch("ended", war.x, war.y, 2);
    EXPECT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "03"; }));
}

// At a scroll of exactly 100 the right arrow still shows; at 100.5 the left one takes over. The
// strip then moves from 5 units left of the home button's edge to 20 units right of it, 25 units
// in all, which makes room for the left arrow.
TEST_F(BottomView, TheHintsTurnBeyondAHundredPixelsOfScroll)
{
    ASSERT_TRUE(openHome());
    auto& list = *menu()->list();
    const double u = Constants::uiScale();
    const double home = menu()->indexBtn()->width();
    EXPECT_TRUE(menu()->rightArrow()->visible());
    EXPECT_FALSE(menu()->leftArrow()->visible());
    list.setHorizontalScrollPosition(100);
    // The arrows and the strip's place are read only after a frame has run with the new scroll
    // position.
    frames(1);
    EXPECT_TRUE(menu()->rightArrow()->visible());
    EXPECT_FALSE(menu()->leftArrow()->visible());
    EXPECT_DOUBLE_EQ(list.x(), home - 5 * u);
    list.setHorizontalScrollPosition(100.5);
    frames(1);
    EXPECT_FALSE(menu()->rightArrow()->visible());
    EXPECT_TRUE(menu()->leftArrow()->visible());
    EXPECT_DOUBLE_EQ(list.x(), home + 20 * u);
}

// The end is reached by a drag, by the arrow and by a call, each at two levels, because level 11
// adds an entry and so changes how far the strip can scroll.
TEST_F(BottomView, AtTheStripsEndEveryEntryShownIsWholeAndTheLeftArrowCoversNone)
{
    ASSERT_TRUE(openHome());
    enum class Way { Drag, RightArrow, Guide };
    for (int32_t level : { 1, 11 }) {
        for (Way way : { Way::Drag, Way::RightArrow, Way::Guide }) {
            player(level);
            menu()->receiveData("playerData", runtime::Value());
            // The previous round left the strip at its end, so each round returns it to the start
            // and lets it come to rest.
            menu()->list()->srollToTop();
            loop().advance(2000);
            frames(3);
            if (way == Way::Drag)
                drag(560, 925, 60, 925, 20);
            else if (way == Way::RightArrow)
                tapOn(*menu()->rightArrow());
            else
                menu()->list()->srollToBottom();
            // A drag can leave the strip gliding and the other two ways may animate, so time
            // passes before the end position is compared.
            loop().advance(3000);
            frames(3);
            auto& list = *menu()->list();
            ASSERT_DOUBLE_EQ(list.horizontalScrollPosition(), list.maxHorizontalScrollPosition()) << level;
            ASSERT_TRUE(menu()->leftArrow()->visible());
            // The strip clips its entries to its own width.
            const double stripLeft = list.localToGlobal({ 0, 0 }).x;
            const double stripRight = list.localToGlobal({ list.width(), 0 }).x;
            const auto arrow = menu()->leftArrow()->getBounds(menu()->stage());
            int32_t shown = 0;
            auto provider = list.dataProvider();
            for (int32_t i = 0; i < provider->length(); ++i) {
                auto entry = provider->getItemAt(i).as<BtnBottomMenuItem>();
                if (!entry->stage())
                    continue;
                const auto box = entry->getBounds(menu()->stage());
                const double left = box.x, right = box.x + box.width;
                // Entries wholly outside the strip are skipped, with half a pixel for rounding.
                // With the left edge at 100, an entry ending at 100.4 counts as hidden, but one
                // ending at 100.6 counts as shown and then fails as cut.
                if (right <= stripLeft + 0.5 || left >= stripRight - 0.5)
                    continue;
                ++shown;
                EXPECT_GE(left, stripLeft - 0.5) << level << " entry " << entry->index() << " cut on the left";
                EXPECT_LE(right, stripRight + 0.5) << level << " entry " << entry->index() << " cut on the right";
                EXPECT_LE(arrow.x + arrow.width, left + 0.5) << level << " entry " << entry->index() << " under the left arrow";
            }
            // Without a minimum, the checks in the loop would also pass if no entry had been
            // measured.
            EXPECT_GE(shown, 4) << level;
            // The last entry is shown at the end.
            auto last = provider->getItemAt(provider->length() - 1).as<BtnBottomMenuItem>();
            ASSERT_TRUE(last->stage());
            const auto lastBox = last->getBounds(menu()->stage());
            EXPECT_LE(lastBox.x + lastBox.width, stripRight + 0.5) << level;
        }
    }
    // At rest the strip stands where it always did.
    menu()->list()->srollToTop();
    frames(2);
    EXPECT_DOUBLE_EQ(menu()->list()->x(), menu()->indexBtn()->width() - 5 * Constants::uiScale());
    // Together with the x above, this puts the strip's right end 32 units short of the stage's
    // right edge: 5 from the shift and 27 from the width.
    EXPECT_DOUBLE_EQ(menu()->list()->width(), Constants::StageWidth() - menu()->indexBtn()->width() - 27 * Constants::uiScale());
}

TEST_F(BottomView, ASidewaysDragOnThePageAnEntryOpenedLeavesTheStripAtRest)
{
    ASSERT_TRUE(openHome());
    loop().advance(2000);
    frames(3);
    // The entry keeps its tap's release: the strip never saw that touch end.
    tapOn(*menu()->warBtn());
    ASSERT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "03" && !Loading::isLoading(); }));
    frames(3);
    // The drag runs at y 500, well above the menu, so the strip may move only if it still believes
    // that the earlier touch is down.
    drag(560, 500, 80, 500, 20);
    loop().advance(3000);
    frames(3);
    EXPECT_EQ(menu()->list()->horizontalScrollPosition(), 0);
    EXPECT_TRUE(menu()->rightArrow()->visible());
}

// With two steps pending, the guide must take the lowest index and leave the other for later.
TEST_F(BottomView, OnlyTheFirstPendingStepIsShownAndItsEntryOpensItsPage)
{
    ASSERT_TRUE(openHome());
    // Steps 0 and 3 both pending.
    guideRecord("0,0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
    auto& guide = GuideManager::getInstance();
    ASSERT_TRUE(guide.isNeedGuide(0) && guide.isNeedGuide(3));
    menu()->showGuideView();
    ASSERT_TRUE(guideShown());
    EXPECT_EQ(guide.gameGuide()->index(), 0);
    auto war = menu()->warBtn();
    auto centre = war->localToGlobal({ war->width() / 2, war->height() / 2 });
    auto& circle = *guide.gameGuide()->circle();
    // The circle is centred on the entry, shifted 10 units to the right.
    EXPECT_NEAR(circle.x() + circle.width() / 2, centre.x + 10 * Constants::uiScale(), 0.5);
    // The tap lands in the middle of the circle and must do two things: open the entry's page and
    // mark step 0 as done.
    tap(circle.x() + circle.width() / 2, circle.y() + circle.height() / 2);
    EXPECT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "03"; }));
    EXPECT_FALSE(guide.isNeedGuide(0));
}

// Home is opened once, after the first level and the team are set; the second level changes the
// strip of the page already open. The two levels and two ends give four pictures.
TEST_F(BottomView, PicturesAtTheStartAndEndWithAndWithoutTheFightEntry)
{
    for (int32_t level : { 1, 11 }) {
        player(level);
        team({ 10010001 });
        if (level == 1) {
            ASSERT_TRUE(openHome());
        }
        menu()->receiveData("playerData", runtime::Value());
        const std::string name = level == 1 ? "bottom_menu" : "bottom_menu_fire";
        menu()->list()->srollToTop();
        expectGolden(name + "_start");
        menu()->list()->srollToBottom();
        expectGolden(name + "_end");
    }
}

// TEST_F names its suite after the fixture, so this empty class gives the page tests their own
// suite while they keep the helpers above.
class BottomPage : public BottomView {};

TEST_F(BottomPage, PlacesTheMenuOnTheStageBottomAndSwapsTheHomeBar)
{
    auto& board = *ui()->bottomBoard;
    // Checked before any page is opened, so the menu's place does not depend on the home page.
    EXPECT_DOUBLE_EQ(menu()->y(), 876);
    EXPECT_EQ(Constants::MainBoardHeight(), 876);
    ASSERT_TRUE(openHome());
    auto bar = board.indexButtons();
    EXPECT_EQ(bar->parent(), &board);
    ASSERT_TRUE(openPage("02"));
    EXPECT_FALSE(bar->parent());
    ASSERT_TRUE(openPage("01"));
    // Leaving home only detaches the bar. The same object must come back, not a new one, or
    // anything it holds would be lost.
    EXPECT_EQ(board.indexButtons(), bar);
    EXPECT_EQ(bar->parent(), &board);
}

}
