// The transfer stone pop-up: a row per stone with its owned count and use or buy button, counts
// that follow the bag by item id, and using a stone for the transfer page.

#include "engine/text/TextField.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/ItemIcon.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/data/BagDataManager.h"
#include "lumo/ui/displays/team/ChuanGongBagRender.h"
#include "lumo/ui/displays/team/ChuanGongPopWindow.h"
#include "lumo/ui/displays/team/CultivationTest.h"
#include "lumo/ui/displays/team/DiscipleTransPage.h"
#include "runtime/JSON.h"

using lumo::ui::displays::team::ChuanGongPopWindow;
using lumo::ui::displays::team::DiscipleTransPage;
using runtime::Value;

namespace {

class ChuanGongPopWindowTest : public cultivation_test::CultivationTest {
protected:
    runtime::Ref<ChuanGongPopWindow> showStones()
    {
        auto pop = runtime::make<ChuanGongPopWindow>();
        EXPECT_TRUE(showPopUp(pop));
        frames(3);
        return pop;
    }
    Value bag(const std::string& items)
    {
        return Value(manager_test::record<lumo::net::data::player::ItemBagData>(R"({"items": )" + items + "}"));
    }
};

// A "TeShu" table that lacks the first stone: the pop-up is left with the other one.
class ChuanGongPopWindowShortTest : public ChuanGongPopWindowTest {
protected:
    runtime::Value tables() const override
    {
        return runtime::JSON::parse(R"({"TeShu": {"25050002": {"name": "Hi", "info": {"name": "Hi", "desc": "all of it"},
            "spec": {"type": "chuancheng", "params": {"ratio": 100}}}}})");
    }
};

}

TEST_F(ChuanGongPopWindowTest, EachStoneShowsItsCountAndUseOrBuy)
{
    storeItems(25050001, 3);
    auto pop = showStones();
    ASSERT_EQ(pop->cells().size(), 2u);
    EXPECT_EQ(pop->cells()[0]->numText()->text(), "数量：3");
    EXPECT_EQ(pop->cells()[0]->count(), 3);
    EXPECT_EQ(pop->cells()[1]->numText()->text(), "数量：0");
    EXPECT_EQ(pop->cells()[1]->count(), 0);

    // A bag update counts by item id; a stone no longer held keeps its last count.
    pop->setData("BagData", bag(R"([{"itemid": 25050002, "quantity": 2}])"));
    EXPECT_EQ(pop->cells()[1]->numText()->text(), "数量：2");
    EXPECT_EQ(pop->cells()[0]->count(), 3);
}

TEST_F(ChuanGongPopWindowTest, UsingAStoneGivesItToTheTransferPageAndCloses)
{
    roles().selectRole = runtime::JSON::parse(R"({"role_id": 10010001, "name": "Ab", "quality": 1, "level": 1, "exp": 0})");
    roles().roleTransFrom = runtime::JSON::parse(R"({"role_id": 10010003, "name": "Cd", "quality": 2, "level": 3, "exp": 10})");
    center()->bagData->selectJuanZhou = 25050002;
    storeItems(25050001, 3);
    auto page = open<DiscipleTransPage>("01010103");
    ASSERT_TRUE(page && page->itemCell());
    tapOn(*page->itemCell());
    frames(3);
    auto pop = roles().chuangongPop.lock();
    ASSERT_TRUE(pop);
    auto stones = std::dynamic_pointer_cast<ChuanGongPopWindow>(pop);
    ASSERT_TRUE(stones && stones->cells().size() == 2u);
    tapOn(*stones->cells()[0]->button());
    frames(3);
    EXPECT_EQ(center()->bagData->selectJuanZhou, 25050001);
    EXPECT_EQ(page->itemName()->text(), "传承石");
    EXPECT_FALSE(roles().chuangongPop.lock());
}

TEST_F(ChuanGongPopWindowShortTest, AStoneWithoutItsRecordLeavesOneRowCountedById)
{
    storeItems(25050002, 4);
    auto pop = showStones();
    ASSERT_EQ(pop->cells().size(), 1u);
    EXPECT_EQ(pop->cells()[0]->itemId(), 25050002);
    EXPECT_EQ(pop->cells()[0]->numText()->text(), "数量：4");
    pop->setData("BagData", bag(R"([{"itemid": 25050001, "quantity": 9}, {"itemid": 25050002, "quantity": 1}])"));
    EXPECT_EQ(pop->cells()[0]->count(), 1);
}
