/*
 * Checks a prompt that shows how many of an item the bag holds. Static and unshown prompts cover
 * the number format and the height, then one prompt is taken through showing, OK, a changed count
 * and closing. The prompt and the test share the bag record through the data hub, so a count
 * edited here appears at the next updateNum().
 */
#include <gtest/gtest.h>

#include "lumo/common/Constants.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/net/data/player/ItemBagData.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/displays/subTeam/NoticePopWindow2.h"
#include "lumo/ui/displays/team/CrewTest.h"
#include "runtime/JSON.h"
#include "engine/text/TextField.h"

namespace subTeam = lumo::ui::displays::subTeam;
using lumo::common::Constants;

namespace {

class NoticePopWindow2 : public crew_test::CrewTest {};

}

TEST_F(NoticePopWindow2, CountsAndHeightsFollowTheTextAndTheBag)
{
    EXPECT_EQ(subTeam::NoticePopWindow2::countText(9999), "9999");
    EXPECT_EQ(subTeam::NoticePopWindow2::countText(10000), "1万");
    // Counts from 10000 up are cut to whole units of 万, not rounded: 25999 gives 2.
    EXPECT_EQ(subTeam::NoticePopWindow2::countText(25999), "2万");
    const double u = Constants::uiScale();
    // The item name at the start of the text gives 430, the same name further in gives 460.
    EXPECT_DOUBLE_EQ(subTeam::NoticePopWindow2("提示", "守护之泪开头", nullptr).height(), 430 * u);
    EXPECT_DOUBLE_EQ(subTeam::NoticePopWindow2("提示", "需要守护之泪", nullptr).height(), 460 * u);

    auto bag = runtime::make<lumo::net::data::player::ItemBagData>();
    bag->fromObject(runtime::JSON::parse(R"({"items": [{"itemid": 24000067, "quantity": 3}]})"));
    hub()->data()->saveClintData(lumo::game::dataCenter::ClientDataType::BAG_DATA, bag);
    int ok = 0;
    auto prompt = runtime::make<subTeam::NoticePopWindow2>("提示", "需要守护之泪", [&] { ++ok; }, false, 24000067, -1);
    ASSERT_TRUE(showPopUp(prompt));
    ASSERT_TRUE(prompt->numText());
    EXPECT_EQ(prompt->numText()->text(), "3");
    // OK without closing: the prompt waits for the answer and shows the count then held.
    prompt->clickOk();
    EXPECT_EQ(ok, 1);
    EXPECT_TRUE(popUp<subTeam::NoticePopWindow2>());
    // Editing the record alone changes no text; updateNum() has to read it again.
    bag->items[0]->quantity = 12000;
    prompt->updateNum();
    EXPECT_EQ(prompt->numText()->text(), "1万");
    // Closed, it has no icon to put a count on.
    prompt->closeWindow();
    prompt->updateNum();
    EXPECT_FALSE(prompt->numText());
}
