// The world boss's manager: what a prize gives, and where the player goes when a fight's
// playback ends or the battle is over for them.

#include <gtest/gtest.h>

#include "lumo/net/data/worldboss/WorldBossFightPrize.h"
#include "lumo/net/data/worldboss/WorldBossPaihangPrize.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/data/WarDataManager.h"
#include "lumo/ui/displays/bag/LiBaoInfoWindow.h"
#include "lumo/ui/displays/qiyu/luoxu/LuoXuManager.h"
#include "support/ManagerTest.h"
#include "toolkit/core/PopUpManager.h"

using lumo::ui::displays::qiyu::luoxu::LuoXuManager;
namespace worldboss = lumo::net::data::worldboss;

namespace {

template <class T>
runtime::Value record(const char* json)
{
    auto r = runtime::make<T>();
    r->fromObject(runtime::JSON::parse(json));
    return runtime::Value(r);
}

TEST(LuoXuManagerPrizes, EachPrizeListsItsItemsOfAtLeastOneInOrder)
{
    struct Case {
        int32_t type;
        runtime::Value prize;
        const char* items;
    };
    const Case cases[] = {
        { 2, record<worldboss::WorldBossPaihangPrize>(R"({"yinbi":5000,"yuanbao":0,"quantity":2,"hunPoId":0,"hunPoCount":0})"),
            R"([{"itemid":25070001,"quantity":2},{"itemid":-2,"quantity":5000}])" },
        { 2, record<worldboss::WorldBossPaihangPrize>(R"({"yinbi":0,"yuanbao":10,"quantity":0,"hunPoId":31010001,"hunPoCount":3})"),
            R"([{"itemid":-1,"quantity":10},{"itemid":31010001,"quantity":3}])" },
        { 1, record<worldboss::WorldBossFightPrize>(R"({"quantity":0,"yinbi":300})"), R"([{"itemid":-2,"quantity":300}])" },
        { 1, record<worldboss::WorldBossFightPrize>(R"({"quantity":-1,"yinbi":0})"), "[]" },
        // A record of another kind than its type says gives nothing.
        { 1, record<worldboss::WorldBossPaihangPrize>(R"({"yinbi":5})"), "[]" },
        { 3, runtime::Value(), "[]" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(runtime::JSON::stringify(LuoXuManager::prizeItems(c.type, c.prize)), c.items);
}

class LuoXuManagerTest : public testing_support::ManagerTest {
protected:
    LuoXuManager& boss() { return *center()->luoxuData; }
    size_t giftWindows() const
    {
        size_t n = 0;
        for (auto& p : toolkit::core::PopUpManager::popUps())
            n += std::dynamic_pointer_cast<lumo::ui::displays::bag::LiBaoInfoWindow>(p) != nullptr;
        return n;
    }
    bool reaches(const char* code) { return waitFor([&] { return ui()->nowPageIndex() == code; }, 5000); }
};

// A playback that ends before any prize came used to leave the player on the fight screen.
TEST_F(LuoXuManagerTest, EveryBossPlaybackReturnsToTheFightPageUntilTheBattleIsOver)
{
    boss().showPrizeNow();
    EXPECT_TRUE(reaches("0502"));
    EXPECT_EQ(giftWindows(), 0u);

    boss().showPrize(1, record<worldboss::WorldBossFightPrize>(R"({"quantity":1,"yinbi":200})"), false);
    EXPECT_EQ(giftWindows(), 0u) << "a fight prize waits for the playback";
    ASSERT_TRUE(openPage("01"));
    boss().showPrizeNow();
    EXPECT_TRUE(reaches("0502"));
    EXPECT_EQ(giftWindows(), 1u);
    EXPECT_FALSE(boss().hasPendingPrize());
    toolkit::core::PopUpManager::removeAllPopup();

    settle();
    center()->warData->jumpRound = 0;
    boss().showPrize(2, record<worldboss::WorldBossPaihangPrize>(R"({"yinbi":0,"quantity":0})"), true);
    EXPECT_TRUE(boss().over);
    EXPECT_TRUE(reaches("09"));
    EXPECT_EQ(giftWindows(), 0u) << "nothing of at least one: no window, but out of the battle";
    EXPECT_EQ(center()->warData->jumpRound, 4);
    settle();
    EXPECT_EQ(sentActions().back(), (std::pair { 27, 8 }));

    // A playback ending after the battle is over stays on the hub.
    boss().showPrizeNow();
    frames(3);
    EXPECT_EQ(ui()->nowPageIndex(), "09");
}

}
