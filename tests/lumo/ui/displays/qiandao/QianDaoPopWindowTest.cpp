// The daily login gift window: its rows by day state, the claim, the manager's window and
// closing it.

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Image.h"
#include "lumo/common/Constants.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "lumo/common/image/ResTexturePool.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/data/player/DailyLoginRes.h"
#include "lumo/net/data/player/LoginGainRes.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/data/QianDaoManager.h"
#include "lumo/ui/displays/entry/EntryGolden.h"
#include "lumo/ui/displays/pop/DialogTest.h"
#include "lumo/ui/displays/qiandao/ItemIcon.h"
#include "lumo/ui/displays/qiandao/QianDaoListRender.h"
#include "lumo/ui/displays/qiandao/QianDaoPopWindow.h"
#include "lumo/ui/displays/qiandao/QianDayData.h"
#include "runtime/JSON.h"
#include "toolkit/data/ListCollection.h"
#include "toolkit/display/Scale9Image.h"

using lumo::net::data::player::DailyLoginRes;
using lumo::net::data::player::LoginGainRes;
using lumo::ui::common::VQPopUpManager;
using lumo::ui::displays::qiandao::ItemIcon;
using lumo::ui::displays::qiandao::QianDaoListRender;
using lumo::ui::displays::qiandao::QianDaoPopWindow;

namespace {

// Feeds login states and claim results straight into the manager, as if the server had answered,
// and checks the window that follows. The manager decides whether a window opens and keeps the
// state; the rows read it. Claims travel the other way, from a tap on a row to the harness's
// server, where claims() finds them.
class QianDaoPopWindowTest : public dialog_test::ConnectedDialogTest {
protected:
    lumo::ui::data::QianDaoManager& manager() { return *hub()->data()->qiandaoPopData; }
    // Builds a state record from JSON. loginStat has one number per day, the first for day 1: 0 is
    // locked, 1 is ready to claim and 2 is claimed.
    static runtime::Ref<DailyLoginRes> state(const char* json)
    {
        auto res = runtime::make<DailyLoginRes>();
        res->fromObject(runtime::JSON::parse(json));
        return res;
    }
    // The result of a claim. Here day counts from 1, whereas dayState() counts from 0.
    static runtime::Ref<LoginGainRes> gain(int32_t day, int32_t status)
    {
        auto res = runtime::make<LoginGainRes>();
        res->day = day;
        res->status = status;
        return res;
    }
    // Adds the window without the manager, so it opens whatever the login state is.
    runtime::Ref<QianDaoPopWindow> openFromHome()
    {
        VQPopUpManager::addPopUp(runtime::make<QianDaoPopWindow>(), true);
        return waitForPopUp<QianDaoPopWindow>();
    }
    // The renderers on view, in day order.
    std::vector<runtime::Ref<QianDaoListRender>> rows(QianDaoPopWindow& window)
    {
        frames(2);
        std::vector<runtime::Ref<QianDaoListRender>> found;
        for (int32_t i = 0; i < 7; ++i) {
            // A position without a renderer fails the cast and is left out, so the result can be
            // shorter than seven. Check its size before taking a row by index.
            if (auto row = std::dynamic_pointer_cast<QianDaoListRender>(window.list()->getRenderByIndex(i)))
                found.push_back(row);
        }
        std::sort(found.begin(), found.end(), [](auto& a, auto& b) { return a->tdata()->day < b->tdata()->day; });
        return found;
    }
    // The form data of each claim sent so far, as JSON text. Module 3 with action 15 marks a claim
    // among the other commands.
    std::vector<std::string> claims() const
    {
        std::vector<std::string> days;
        for (auto& request : server.requestsTo("cmd.php")) {
            if (request.queryValue("moduleId") == "3" && request.queryValue("actId") == "15")
                days.push_back(request.formValue("data"));
        }
        return days;
    }
};

TEST_F(QianDaoPopWindowTest, TheHomeWindowHasItsTitleRowsAndCloseButtonAndClosesByEither)
{
    // Both ways of closing run through the same checks, and the second round also shows that the
    // window can be opened again after it was closed.
    for (bool byBackKey : { false, true }) {
        auto window = openFromHome();
        ASSERT_TRUE(window);
        EXPECT_EQ(window->titleField()->text(), "每日签到");
        ASSERT_TRUE(window->closeButton());
        ASSERT_TRUE(window->list());
        EXPECT_EQ(window->list()->dataProvider()->length(), 7);
        if (byBackKey)
            backKey();
        else
            tapOn(*window->closeButton());
        frames(2);
        EXPECT_FALSE(popUp<QianDaoPopWindow>()) << (byBackKey ? "back key" : "close button");
        // A window that left its entry behind would catch a later press of the back key.
        EXPECT_EQ(lumo::ui::common::ReturnPanelHandler::inst().size(), 0u);
    }
}

TEST_F(QianDaoPopWindowTest, RowsShowTheStateOfEachDayAndTheGiftsOfTheTable)
{
    // Day 2 is ready, which is what makes the manager open the window.
    manager().onQianDaoResult(state(R"({"loginStat": [2, 1, 0]})"));
    auto window = waitForPopUp<QianDaoPopWindow>();
    ASSERT_TRUE(window);
    auto shown = rows(*window);
    ASSERT_GE(shown.size(), 4u);
    // Days past the state's list are locked.
    const char* buttons[] = { "lingqu", "btn_2_day", "btn_3_day_disable", "btn_4_day_disable" };
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(shown[i]->getbtnImg(), buttons[i]) << i;
    // The space between the right edge of the button picture and the right edge of the row. It
    // differs by state: 35 units for the claimed mark and 25 for the day button.
    auto right = [](QianDaoListRender& row) { return row.bg()->x() + row.bg()->width() - row.btnImg()->x() - row.btnImg()->width(); };
    double u = lumo::common::Constants::uiScale();
    EXPECT_NEAR(right(*shown[0]), 35 * u, 0.01);
    EXPECT_NEAR(right(*shown[1]), 25 * u, 0.01);
    // Day 1: silver (smallest picture whatever the amount) with its badge, and an item.
    ASSERT_EQ(shown[0]->items().size(), 2u);
    EXPECT_EQ(shown[0]->items()[0]->itemid(), ItemIcon::TYPE_YINBI);
    ASSERT_TRUE(shown[0]->items()[0]->numText());
    EXPECT_EQ(shown[0]->items()[0]->numText()->text(), "5000");
    // The second gift is a single item, known by its own id instead of one of the icon types.
    EXPECT_EQ(shown[0]->items()[1]->itemid(), 24010001);
}

TEST_F(QianDaoPopWindowTest, OnlyATapOnAReadyDaysButtonClaimsAndOnlyOnce)
{
    manager().onQianDaoResult(state(R"({"loginStat": [2, 1, 0]})"));
    auto window = waitForPopUp<QianDaoPopWindow>();
    ASSERT_TRUE(window);
    auto shown = rows(*window);
    ASSERT_GE(shown.size(), 3u);
    // Three taps that must do nothing: a claimed day, a locked day, and the ready day's row
    // outside its button.
    tapOn(*shown[0]->btnImg());
    tapOn(*shown[2]->btnImg());
    tapOn(*shown[1]->bg());
    EXPECT_TRUE(claims().empty());
    tapOn(*shown[1]->btnImg());
    // The second tap comes before the claim has been waited for, so the row has to refuse it
    // without help from a new state.
    tapOn(*shown[1]->btnImg());
    ASSERT_TRUE(waitFor([&] { return !claims().empty(); }));
    // The wait above ends with the first claim; these frames give a second one time to show up.
    frames(5);
    auto sent = claims();
    ASSERT_EQ(sent.size(), 1u);
    // The day goes out counted from 1, though the row's index is 1 as well only because it is the
    // second.
    EXPECT_EQ(runtime::JSON::parse(sent[0])["day"].toNumber(), 2);
}

TEST_F(QianDaoPopWindowTest, AHoverOrADragAcrossTheButtonClaimsNothing)
{
    manager().onQianDaoResult(state(R"({"loginStat": [1]})"));
    auto window = waitForPopUp<QianDaoPopWindow>();
    ASSERT_TRUE(window);
    auto shown = rows(*window);
    ASSERT_FALSE(shown.empty());
    frames(2);
    // Touches are given in stage coordinates, so the button is measured against the stage, not
    // against its row.
    auto bounds = shown[0]->btnImg()->getBounds(engine->stage().get());
    double x = bounds.x + bounds.width / 2, y = bounds.y + bounds.height / 2;
    // A hover has no press behind it, and the three touches after it make one drag that ends 40 to
    // the left of where it began. Neither is a tap.
    touch("hover", x, y);
    touch("began", x, y);
    touch("moved", x - 40, y);
    touch("ended", x - 40, y);
    frames(3);
    EXPECT_TRUE(claims().empty());
}

TEST_F(QianDaoPopWindowTest, TheManagerOpensOneWindowForAReadyDayAndItsClaimResultsRedrawIt)
{
    // Two claimed days and a locked one leave nothing to collect, so no window opens. The next
    // state changes day 3 to ready and opens it.
    manager().onQianDaoResult(state(R"({"loginStat": [2, 2, 0]})"));
    frames(3);
    EXPECT_FALSE(popUp<QianDaoPopWindow>());
    manager().onQianDaoResult(state(R"({"loginStat": [2, 2, 1]})"));
    auto window = waitForPopUp<QianDaoPopWindow>();
    ASSERT_TRUE(window);
    EXPECT_EQ(manager().pop, window);
    // The same state again while the window is open must reuse it, not stack another on top.
    manager().onQianDaoResult(state(R"({"loginStat": [2, 2, 1]})"));
    frames(3);
    EXPECT_EQ(popUpCount(), 1u);

    // Day 3 is stored at index 2. The row then changes to the claimed picture without a new state
    // from the server.
    manager().onLoginGainRes(gain(3, 2));
    EXPECT_EQ(manager().dayState(2), 2);
    EXPECT_EQ(rows(*window)[2]->getbtnImg(), "lingqu");

    window->closeWindow();
    frames(2);
    // The manager must let go of the closed window, or it would take it for an open one when the
    // next state arrives.
    EXPECT_FALSE(manager().pop);
}

TEST_F(QianDaoPopWindowTest, WithoutAStorePlatformEveryStateOpensTheWindow)
{
    platforms::PlatformConstants::platformFlag = -1;
    // There is no ready day here, which kept the window shut in the test before; with the flag at
    // -1 it opens all the same.
    manager().onQianDaoResult(state(R"({"loginStat": [2, 2]})"));
    EXPECT_TRUE(waitForPopUp<QianDaoPopWindow>());
}

TEST_F(QianDaoPopWindowTest, BadStatesAndClaimResultsChangeNothingStored)
{
    // A result before any state has no list to write into.
    manager().onLoginGainRes(gain(1, 2));
    EXPECT_TRUE(manager().qianDaoDays().isNull());
    // A state that is no list is all locked, and opens nothing.
    for (const char* bad : { R"({"loginStat": "1"})", R"({"loginStat": 1})", R"({"loginStat": null})", R"({})" }) {
        manager().onQianDaoResult(state(bad));
        frames(2);
        EXPECT_FALSE(popUp<QianDaoPopWindow>()) << bad;
        EXPECT_EQ(manager().dayState(0), 0) << bad;
    }
    manager().onQianDaoResult(state(R"({"loginStat": [1, 0]})"));
    // As indexes these would be -1, -4 and 366. The first two lie before the list and the third
    // would stretch it far past its end, so all are dropped and the size stays 2.
    for (int32_t day : { 0, -3, 367 })
        manager().onLoginGainRes(gain(day, 2));
    EXPECT_EQ(manager().dayState(0), 1);
    EXPECT_EQ(manager().dayState(1), 0);
    EXPECT_EQ(manager().qianDaoDays().as<DailyLoginRes>()->loginStat->size(), 2u);
    // A day past the list's end extends it.
    manager().onLoginGainRes(gain(4, 2));
    // Day 4 goes to index 3 of a list of two. The gap at index 2 is filled and reads as locked.
    EXPECT_EQ(manager().dayState(3), 2);
    EXPECT_EQ(manager().dayState(2), 0);
}

TEST_F(QianDaoPopWindowTest, ASecondWindowStillDrawsFromTheAtlasAfterTheFirstClosed)
{
    auto first = openFromHome();
    ASSERT_TRUE(first);
    // Held across the closing of the first window, to see whether the same atlas still works for
    // the second.
    auto atlas = first->getAtlas("ui_qiandao");
    ASSERT_TRUE(atlas);
    first->closeWindow();
    frames(2);
    auto second = openFromHome();
    ASSERT_TRUE(second);
    ASSERT_TRUE(second->imgTxt());
    auto texture = atlas->getTexture("title_bg");
    ASSERT_TRUE(texture);
    // A texture object can outlive its picture data, so the base is checked too and not just the
    // lookup by name.
    EXPECT_TRUE(texture->base());
    EXPECT_FALSE(rows(*second).empty());
}

TEST_F(QianDaoPopWindowTest, RewardIconsTakeThePileOfTheirAmountAndABadge)
{
    // The window holds the gift atlas the icons draw from.
    auto window = openFromHome();
    ASSERT_TRUE(window);
    // The amounts are chosen to show different piles: the first four fall into the four gold sizes
    // and the next three into the three silver ones. The last is an ordinary item, whose 12345
    // gives the badge 1万.
    const std::pair<int32_t, int32_t> icons[] = { { ItemIcon::TYPE_YUANBAO, 100 }, { ItemIcon::TYPE_YUANBAO, 300 },
        { ItemIcon::TYPE_YUANBAO, 1000 }, { ItemIcon::TYPE_YUANBAO, 5000 }, { ItemIcon::TYPE_YINBI, 300000 },
        { ItemIcon::TYPE_YINBI, 1000000 }, { ItemIcon::TYPE_YINBI, 2000000 }, { 24010001, 12345 } };
    auto strip = runtime::make<engine::display::Sprite>();
    // A plain ground over the window, so the picture holds the icons alone.
    strip->addChild(runtime::make<engine::display::Quad>(640, 960, 0x202020));
    // The icons take their textures through this pool, so it has to exist before them and is
    // released after the strip is gone.
    const int32_t pool = lumo::common::image::ResTexturePool::getInstance().addOnePool({});
    double u = lumo::common::Constants::uiScale();
    for (size_t i = 0; i < std::size(icons); ++i) {
        auto icon = runtime::make<ItemIcon>(icons[i].first, pool, nullptr, runtime::Value::null(), icons[i].second);
        // Four to a row, 150 units apart across and 200 down. Icon 5 stands in column 1 of the
        // second row, at 170 and 450 units.
        icon->setX((20 + double(i % 4) * 150) * u);
        icon->setY((250 + double(i / 4) * 200) * u);
        icon->drawNumbg(icons[i].second);
        strip->addChild(icon);
    }
    engine->stage()->addChild(strip);
    // Pictures that arrive late would be missing from the comparison, so loading has to finish
    // first.
    ASSERT_TRUE(waitFor([&] { return !lumo::ui::common::Loading::isLoading(); }));
    frames(5);
    EXPECT_EQ(entry_test::compareStageAtHalfSize(*engine, "reward_icons", "lumo/golden/activities"), "");
    // Takes the icons down along with the strip; doing this after the release would leave them
    // drawing from a pool that is gone.
    strip->removeFromParent(true);
    lumo::common::image::ResTexturePool::getInstance().releaseOnePool(pool);
}

// A count badge stands on its picture's upper right corner: a wide count grows it leftwards, and
// it must still leave the middle of the picture, where the silver's sign is, to be read. The
// day-one gift is 5000 silver beside a single item.
TEST_F(QianDaoPopWindowTest, ACountBadgeLeavesTheMiddleOfItsPictureClear)
{
    auto window = openFromHome();
    ASSERT_TRUE(window);
    auto shown = rows(*window);
    ASSERT_FALSE(shown.empty());
    ASSERT_GE(shown.front()->items().size(), 2u);
    auto& silver = *shown.front()->items()[0];
    auto& next = *shown.front()->items()[1];
    ASSERT_EQ(silver.itemid(), ItemIcon::TYPE_YINBI);
    ASSERT_TRUE(silver.numBg() && silver.numText() && silver.pile());
    EXPECT_EQ(silver.numText()->text(), "5000");
    // From the narrowest label to wide ones. 990000 is written 99万 and 1000000 is written 100万.
    for (int32_t count : { 5000, 9999, 1, 20, 10000, 990000, 1000000 }) {
        SCOPED_TRACE(count);
        auto icon = runtime::make<ItemIcon>(ItemIcon::TYPE_YINBI, 0, nullptr, runtime::Value::null(), count);
        icon->drawNumbg(count);
        // The pile draws itself once on the stage.
        engine->stage()->addChild(icon);
        frames(1);
        ASSERT_TRUE(icon->numBg() && icon->pile());
        // Measured inside the icon, so its place on the stage does not matter and the numbers can
        // be compared with fixed units.
        auto badge = icon->numBg()->getBounds(icon.get());
        // The pile's last layer is its picture, over its frame and tile.
        auto pile = dynamic_cast<engine::display::DisplayObjectContainer*>(icon->pile().get());
        ASSERT_TRUE(pile && pile->numChildren() > 0);
        auto picture = pile->getChildAt(pile->numChildren() - 1)->getBounds(icon.get());
        EXPECT_GE(badge.x, picture.x + picture.width / 2) << "the badge reaches over the picture's middle";
        EXPECT_LE(icon->numText()->textBounds().width, badge.width) << "the count is cut";
        const double u = lumo::common::Constants::uiScale();
        // The right edge stays at 110 units for all these counts. A wider label moves the left
        // edge instead, which is why the check against the picture's middle is needed.
        EXPECT_DOUBLE_EQ(badge.x + badge.width, 110 * u) << "the right edge moved";
        EXPECT_GE(badge.width, 31 * u) << "narrower than the badge picture's corners";
        // Removed before the next count, so the stage holds one test icon at a time.
        icon->removeFromParent(true);
    }
    // In the row, the badge stays clear of the item beside it.
    auto badge = silver.numBg()->getBounds(shown.front().get());
    EXPECT_LE(badge.x + badge.width, next.x());
}

// Needs no window or harness: the choice of pile and the badge text depend on type and count
// alone.
TEST(QianDaoItemIcon, PilesBadgesAndSize)
{
    // Each limit belongs to the smaller pile: 100 still gives yuanbao_l and 101 gives yuanbao. The
    // pairs on both sides of a limit catch a comparison that is off by one.
    const std::tuple<int32_t, int32_t, const char*> piles[] = { { ItemIcon::TYPE_YUANBAO, 0, "yuanbao_l" },
        { ItemIcon::TYPE_YUANBAO, 100, "yuanbao_l" }, { ItemIcon::TYPE_YUANBAO, 101, "yuanbao" },
        { ItemIcon::TYPE_YUANBAO, 300, "yuanbao" }, { ItemIcon::TYPE_YUANBAO, 301, "yuanbao_b" },
        { ItemIcon::TYPE_YUANBAO, 1000, "yuanbao_b" }, { ItemIcon::TYPE_YUANBAO, 1001, "yuanbao_la" },
        { ItemIcon::TYPE_YINBI, 300000, "yinbi_s" }, { ItemIcon::TYPE_YINBI, 300001, "yinbi" },
        { ItemIcon::TYPE_YINBI, 1000000, "yinbi" }, { ItemIcon::TYPE_YINBI, 1000001, "yinbi_b" } };
    for (auto& [id, count, picture] : piles)
        EXPECT_STREQ(ItemIcon::pileOf(id, count), picture) << id << " " << count;
    // A type without piles gives a null pointer, so callers must check before using the name.
    EXPECT_EQ(ItemIcon::pileOf(ItemIcon::TYPE_SKILL, 5), nullptr);
    // Up to 9999 the number is written out. From 10000 on it is given in whole units of 万 with the
    // rest cut off, not rounded: 19999 / 10000 gives 1.
    const std::pair<int32_t, const char*> badges[] = { { 5, "5" }, { 9999, "9999" }, { 10000, "1万" }, { 19999, "1万" },
        { 100000, "10万" }, { 123456789, "12345万" } };
    for (auto& [count, text] : badges)
        EXPECT_EQ(ItemIcon::badgeText(count), text) << count;
}

}
