// The stamina prompt from a fight without stamina, and the challenge-count prompt.

#include <functional>

#include "engine/display/DisplayObjectContainer.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/data/player/BuyTiliRes.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/data/WarDataManager.h"
#include "lumo/ui/displays/pop/ChongZhiPopWindow.h"
#include "lumo/ui/displays/pop/DialogTest.h"
#include "lumo/ui/displays/pop/QuestTimePopWindow.h"
#include "lumo/ui/displays/pop/TiLiAddPopWindow.h"
#include "lumo/ui/displays/pop/YuanBaoNoticeWindow.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/JSON.h"

using lumo::ui::common::VQPopUpManager;
using lumo::ui::displays::pop::QuestTimePopWindow;
using lumo::ui::displays::pop::TiLiAddPopWindow;

namespace {

// Opens the two prompts the way the game does or directly, against the harness's server, and reads
// back what the client sent. The fixture and the data centre hold the same player record, so a
// test changes level, VIP or gold through player and the next window sees it.
class DialogsStamina : public dialog_test::DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        player = runtime::make<lumo::net::data::player::PlayerData>();
        // No stamina is what turns a request for a fight into the meal prompt.
        player->tili = 0;
        player->vip = 4;
        player->yuanbao = 25;
        player->yuanbao_charge = 60;
        // The player is in place before the connection is made, so whatever connecting sets off
        // finds these values.
        hub()->data()->player = player;
        connect();
    }
    // Goes through the war data's own fight request instead of building the window, so the path
    // from a refused fight to the prompt is tested as well.
    runtime::Ref<TiLiAddPopWindow> fightWithoutStamina()
    {
        hub()->data()->warData->requestFight(1, 1, 0);
        return waitForPopUp<TiLiAddPopWindow>();
    }
    // Builds the prompt for a mission whose three challenges are spent. refreshCount is the number
    // of resets already made; the gold check of the prompt depends on it.
    runtime::Ref<QuestTimePopWindow> usedUp(int32_t refreshCount)
    {
        auto mission = runtime::JSON::parse(R"({"challengeTimes": 3, "chapter": 2, "id": 5})");
        mission.set("refreshCount", refreshCount);
        VQPopUpManager::addPopUp(runtime::make<QuestTimePopWindow>(mission), true);
        return waitForPopUp<QuestTimePopWindow>();
    }
    // Picks out the requests of module 4, oldest first, as pairs of module and action. In these
    // tests action 9 asks for the day's meal count, 8 eats a meal and 7 resets a mission's count.
    // The list covers the whole test, so later checks include the earlier requests.
    std::vector<std::pair<int, int>> questRequests() const
    {
        std::vector<std::pair<int, int>> quest;
        for (auto& sent : gameRequests()) {
            if (sent.first == 4)
                quest.push_back(sent);
        }
        return quest;
    }
    runtime::Ref<lumo::net::data::player::PlayerData> player;
};

}

TEST_F(DialogsStamina, TheHintFollowsTheVipLevel)
{
    // The hint names the lowest of the levels 5, 7 and 9 that is above the player's own: 4 leads
    // to 5, while 5 already leads to 7. From 9 on there is nothing higher to offer and the hint is
    // left out.
    const std::pair<int32_t, const char*> cases[] = { { 0, "成为VIP5,每天可以吃6份文希料理哦~" }, { 4, "成为VIP5,每天可以吃6份文希料理哦~" },
        { 5, "成为VIP7,每天可以吃21份文希料理哦~" }, { 6, "成为VIP7,每天可以吃21份文希料理哦~" },
        { 7, "成为VIP9,每天可以吃46份文希料理哦~" }, { 8, "成为VIP9,每天可以吃46份文希料理哦~" }, { 9, "" }, { 12, "" } };
    for (auto& [vip, hint] : cases)
        EXPECT_EQ(TiLiAddPopWindow::countText(2, 6, vip), std::string("已吃2份（最多6份）") + hint) << vip;
    // The next meal's entry of the table: the first at none eaten, the last at five, and 20 past
    // either end.
    for (auto [used, price] : { std::pair { 0, 20 }, { 2, 60 }, { 5, 120 }, { 6, 20 }, { -1, 20 }, { 40, 20 } })
        EXPECT_EQ(TiLiAddPopWindow::priceOf(used), price) << used;
}

TEST_F(DialogsStamina, AFightWithoutStaminaOpensTheMealWhichAsksForTheDaysCountAndBuys)
{
    auto window = fightWithoutStamina();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->titleField()->text(), "体力不足");
    // The world answers the day's count (2 of 6): the third meal's price shows.
    ASSERT_TRUE(waitFor([&] { return window->countField()->text().rfind("已吃2份", 0) == 0; }));
    // Two eaten and a player of VIP 4, so the hint is the one for VIP5.
    EXPECT_EQ(window->countField()->text(), "已吃2份（最多6份）成为VIP5,每天可以吃6份文希料理哦~");
    EXPECT_EQ(window->priceField()->text(), "价格：　　60");
    // Opening the prompt has sent the question for the count and nothing else.
    EXPECT_EQ(questRequests(), (std::vector<std::pair<int, int>> { { 4, 9 } }));
    expectGoldenOf(*window, "TiLiAddPopWindow");
    // 25 gold passes the client's check of 20 although the meal costs 60: the server decides.
    tapOn(*window->eatButton());
    EXPECT_FALSE(VQPopUpManager::isPopUp(window.get()));
    EXPECT_TRUE(hub()->data()->warData->tiliPop.expired());
    // The server's answer raises the count from 2 to 3, which shows that the purchase went through
    // there and was not merely sent.
    ASSERT_TRUE(waitFor([&] { return hub()->data()->tili && hub()->data()->tili->used == 3; }));
    EXPECT_EQ(questRequests(), (std::vector<std::pair<int, int>> { { 4, 9 }, { 4, 8 } }));
}

// The meal's name in its large letters needs a 250-unit field to stay on one line; the challenge-limit prompt's ten
// title characters take the smaller H2 size to stay clear of the close button.
TEST_F(DialogsStamina, TheMealsNameAndTheLimitTitleFitTheirPlaces)
{
    const double u = lumo::common::Constants::uiScale();
    auto window = fightWithoutStamina();
    ASSERT_TRUE(window);
    engine::text::TextField* meal = nullptr;
    // Searches the whole tree under the window, since the meal's field has no accessor used here.
    // It is a std::function because a lambda cannot call itself by name. The text must match
    // exactly, so the hint, which contains the same words, is passed over.
    std::function<void(engine::display::DisplayObject&)> find = [&](engine::display::DisplayObject& object) {
        if (auto* field = dynamic_cast<engine::text::TextField*>(&object); field && field->text() == "文希料理")
            meal = field;
        if (auto* container = dynamic_cast<engine::display::DisplayObjectContainer*>(&object)) {
            for (int32_t i = 0; i < container->numChildren(); ++i)
                find(*container->getChildAt(i));
        }
    };
    find(*window);
    ASSERT_TRUE(meal);
    EXPECT_NEAR(meal->width(), 250 * u, 1);
    EXPECT_LE(meal->textBounds().x + meal->textBounds().width, meal->width());
    EXPECT_LE(meal->textBounds().y + meal->textBounds().height, meal->height()) << "one line, inside its field";
    // Clears the meal prompt away so that the next one stands alone.
    toolkit::core::PopUpManager::removeAllPopup();

    auto limit = usedUp(2);
    ASSERT_TRUE(limit && limit->titleField());
    EXPECT_EQ(limit->titleField()->fontSize(), lumo::ui::fonts::FontSize::H2());
}

TEST_F(DialogsStamina, NoMealsLeftOrTooLittleGoldSendsNothing)
{
    // Replaces the server's answer before the window opens, because the window asks for the count
    // as it opens.
    server.replyAction(4, 9, R"({"total": 2, "used": 2})");
    auto window = fightWithoutStamina();
    ASSERT_TRUE(window);
    // Wait for the answer first: the refusal depends on used having reached total, which the
    // window does not know until then.
    ASSERT_TRUE(waitFor([&] { return window->countField()->text().rfind("已吃2份（最多2份）", 0) == 0; }));
    tapOn(*window->eatButton());
    EXPECT_EQ(notices().back(), "本日补充体力次数已用完~");
    EXPECT_FALSE(VQPopUpManager::isPopUp(window.get()));

    // 5 gold fails even the client's check of 20, so the purchase stops before any request.
    player->yuanbao = 5;
    auto poor = fightWithoutStamina();
    ASSERT_TRUE(poor);
    tapOn(*poor->eatButton());
    EXPECT_TRUE(waitForPopUp<lumo::ui::displays::pop::YuanBaoNoticeWindow>());
    // Leaves time for a request that should not come. Action 9 is still allowed in the list, as
    // both windows asked for their count; action 8 must not be there.
    frames(5);
    for (auto& sent : questRequests())
        EXPECT_NE(sent.second, 8);
}

TEST_F(DialogsStamina, TheArenaButtonLeavesForTheArena)
{
    // The arena opens from level 5.
    player->level = 10;
    auto window = fightWithoutStamina();
    ASSERT_TRUE(window);
    tapOn(*window->arenaButton());
    EXPECT_FALSE(VQPopUpManager::isPopUp(window.get()));
    EXPECT_EQ(ui()->nowPageIndex(), "05");
}

TEST_F(DialogsStamina, BelowVipThreeTheMissionPromptOffersTheRechargeWindow)
{
    // One level below the 3 from which a reset can be bought, so OK leads to the recharge window
    // and sends nothing.
    player->vip = 2;
    auto window = usedUp(2);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->titleField()->text(), "达到今日挑战次数上限");
    EXPECT_EQ(window->descField()->text(), "您今天已经挑战 3 次，达到上限。\nVIP3可花费 30元宝 把次数归零，快去充值。");
    expectGolden(*window->background(), "QuestTimePopWindow");
    tapOn(*window->okButton());
    EXPECT_FALSE(VQPopUpManager::isPopUp(window.get()));
    EXPECT_TRUE(waitForPopUp<lumo::ui::displays::pop::ChongZhiPopWindow>());
    EXPECT_TRUE(questRequests().empty());
}

TEST_F(DialogsStamina, FromVipThreeTheCountIsResetWhenTheGoldCheckPasses)
{
    player->vip = 3;
    player->yuanbao = 2;
    auto window = usedUp(2);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->descField()->text(), "您今天已经挑战 3 次，达到上限。\nVIP3可花费 30元宝 把次数归零，");
    // The check asks for refreshCount + 1 = 3 gold.
    tapOn(*window->okButton());
    EXPECT_TRUE(waitForPopUp<lumo::ui::displays::pop::YuanBaoNoticeWindow>());
    toolkit::core::PopUpManager::removeAllPopup();
    // Exactly the amount asked for, so the check has to accept equality; 2 gold was refused above.
    player->yuanbao = 3;
    auto again = usedUp(2);
    ASSERT_TRUE(again);
    tapOn(*again->okButton());
    ASSERT_TRUE(waitFor([&] { return !questRequests().empty(); }));
    EXPECT_EQ(questRequests(), (std::vector<std::pair<int, int>> { { 4, 7 } }));
    // The newest command is the reset. Its data names the mission by the chapter and id given in
    // usedUp(), the id under the key mission.
    auto sent = server.requestsTo("cmd.php").back();
    auto data = runtime::JSON::parse(sent.formValue("data"));
    EXPECT_EQ(data["chapter"].toInt32(), 2);
    EXPECT_EQ(data["mission"].toInt32(), 5);
    // Cancel must close the prompt as well, here for a mission not reset before.
    auto closing = usedUp(0);
    ASSERT_TRUE(closing && closing->cancelButton());
    tapOn(*closing->cancelButton());
    EXPECT_FALSE(VQPopUpManager::isPopUp(closing.get()));
}
