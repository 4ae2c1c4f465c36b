// The seclusion cell: states by record, one pane kept while it trains, one training request a
// pick, the result window and the start pane's token check.

#include "engine/display/Stage.h"
#include "engine/text/TextField.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/net/data/player/RoleBiguanRes.h"
#include "lumo/ui/components/VQHelpWindow.h"
#include "lumo/ui/displays/pop/DialogTest.h"
#include "lumo/ui/displays/qiyu/HubPageHeight.h"
#include "lumo/ui/displays/qiyu/xiulian/XiuLianCell.h"
#include "lumo/ui/displays/qiyu/xiulian/XiuLianPane.h"
#include "lumo/ui/displays/qiyu/xiulian/XiuLianResultPopWindow.h"
#include "lumo/ui/displays/qiyu/xiulian/XiuLianStartPane.h"
#include "runtime/JSON.h"

using lumo::game::dataCenter::ClientDataType;
using lumo::net::data::player::RoleBiguanRes;
using namespace lumo::ui::displays::qiyu::xiulian;

namespace {

// Builds the record that setData hands to the cell. The two fields together pick the state: a role
// with a delay above 0 is still training, a role with delay 0 has finished, and both at 0 mean
// nobody trains.
runtime::Value training(int32_t roleId, int32_t delay)
{
    auto r = runtime::make<RoleBiguanRes>();
    r->roleId = roleId;
    r->delay = delay;
    return runtime::Value(r);
}

}

TEST(XiuLianCellStates, ARecordLeadsToItsStateAndANonsenseOneKeepsTheLast)
{
    // current is the state the cell holds before the record comes in; a row whose state equals its
    // current is one where the record is refused.
    struct Case {
        const char* key;
        int32_t roleId, delay, current, state;
    };
    // The key counts as well as the numbers: 0 and 0 under xiulianOpen give the start state, but
    // the same pair under xiulianResult gives the result state. The last three rows start from 1,
    // 2 and 0 and must end there, so a fixed fallback state could not pass them.
    const Case cases[] = {
        { "xiulianOpen", 0, 0, 1, XiuLianCell::XIULIAN_START },
        { "xiulianOpen", 5, 120, 0, XiuLianCell::XIULIAN_ZHONG },
        { "xiulianSelectRole", 5, 1, 0, XiuLianCell::XIULIAN_ZHONG },
        { "xiulianOpen", 5, 0, 1, XiuLianCell::XIULIAN_COMPLETE },
        { "xiulianResult", 0, 0, 1, XiuLianCell::XIULIAN_RESULT },
        { "xiulianOpen", 0, 30, 1, 1 },
        { "xiulianOpen", -1, 5, 2, 2 },
        { "xiulianOpen", 5, -3, 0, 0 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(XiuLianCell::stateOf(c.key, c.roleId, c.delay, c.current), c.state) << c.key << " " << c.roleId << " " << c.delay;
}

class XiuLianCellTest : public dialog_test::DialogTest {
protected:
    // Returns a cell that has finished building but has had no setData yet, which leaves it on its
    // start pane.
    runtime::Ref<XiuLianCell> shown()
    {
        auto cell = runtime::make<XiuLianCell>();
        engine->stage()->addChild(cell);
        cell->createUIWidthData();
        EXPECT_TRUE(waitFor([&] { return cell->built(); }));
        return cell;
    }
    // Gives null when the page on show is of another type, so one call both tests the type and
    // fetches the pane. The result shares ownership with the cell.
    template <class T>
    static runtime::Ref<T> pane(const XiuLianCell& cell)
    {
        return std::dynamic_pointer_cast<T>(cell.currentPage());
    }
    // Collects the role of each training request the server holds. Repeats stay in the list, so
    // its size shows a request sent twice.
    std::vector<int32_t> trainingRequests() const
    {
        std::vector<int32_t> roles;
        for (auto& request : server.requestsTo("cmd.php"))
            if (request.queryValue("moduleId") == "3" && request.queryValue("actId") == "21")
                roles.push_back(runtime::JSON::parse(request.formValue("data"))["roleId"].toInt32());
        return roles;
    }
};

TEST_F(XiuLianCellTest, ATrainingKeepsItsPaneAndTheResultOpensOnceAndGoesBackToStart)
{
    auto cell = shown();
    EXPECT_TRUE(pane<XiuLianStartPane>(*cell));
    EXPECT_DOUBLE_EQ(cell->height(), 700);
    cell->setData(ClientDataType::XIULIAN_OPEN.name, training(10010002, 120));
    // Holding this reference keeps the first pane alive, so a rebuilt pane could not take its
    // address and pass the pointer comparisons below.
    auto running = pane<XiuLianPane>(*cell);
    ASSERT_TRUE(running);
    EXPECT_TRUE(running->running());
    cell->setData(ClientDataType::XIULIAN_OPEN.name, training(10010002, 60));
    EXPECT_EQ(pane<XiuLianPane>(*cell), running);
    EXPECT_DOUBLE_EQ(running->totalTime(), 60);
    // Nonsense keeps the pane; an empty item is not even kept.
    cell->setData(ClientDataType::XIULIAN_OPEN.name, training(0, 30));
    cell->setData(ClientDataType::XIULIAN_OPEN.name, runtime::Value::null());
    cell->setData(ClientDataType::XIULIAN_OPEN.name, runtime::Value::newObject());
    EXPECT_EQ(pane<XiuLianPane>(*cell), running);
    // A role with delay 0 is the finished state. It is drawn by the same pane, which swaps its
    // running view for the finish button.
    cell->setData(ClientDataType::XIULIAN_OPEN.name, training(10010002, 0));
    EXPECT_EQ(pane<XiuLianPane>(*cell), running);
    EXPECT_FALSE(running->running());
    EXPECT_TRUE(running->finishButton());
    // The cell is back in its start state as soon as setData returns; the window is waited for
    // separately.
    cell->setData(ClientDataType::XIULIAN_RESULT.name, training(10010002, 0));
    EXPECT_EQ(cell->type(), XiuLianCell::XIULIAN_START);
    EXPECT_TRUE(pane<XiuLianStartPane>(*cell));
    ASSERT_TRUE(waitForPopUp<XiuLianResultPopWindow>());
    EXPECT_EQ(popUpCount(), 1u);
    // Drawn again by the list, the cell opens no second window.
    cell->removeDisExceptData();
    cell->createUIWidthData();
    // Gives a second window, if one were asked for, the frames to appear before the count.
    frames(2);
    EXPECT_EQ(popUpCount(), 1u);
}

TEST_F(XiuLianCellTest, APickSendsOneTrainingRequestHoweverOftenTheViewIsDrawn)
{
    // The connection must stand before the pick, because the request goes out as a result of
    // setData.
    connect();
    auto cell = shown();
    cell->setData(ClientDataType::XIULIAN_SELECT_ROLE.name, training(10010002, 1));
    auto running = pane<XiuLianPane>(*cell);
    ASSERT_TRUE(running);
    EXPECT_EQ(running->timeText()->text(), "00:00:01");
    ASSERT_TRUE(waitFor([&] { return trainingRequests().size() == 1; }));
    EXPECT_EQ(trainingRequests()[0], 10010002);
    // Paged away and back: drawn again, no second request.
    cell->removeDisExceptData();
    cell->createUIWidthData();
    EXPECT_TRUE(pane<XiuLianPane>(*cell));
    // Runs past the end of the one-second training, so neither the redraw nor the countdown's end
    // may send the request again.
    loop().advance(1500);
    frames(2);
    EXPECT_EQ(trainingRequests().size(), 1u);
}

TEST_F(XiuLianCellTest, WithoutTokensTheStartButtonOnlySaysSoAndHelpListsTheRules)
{
    auto cell = shown();
    auto start = pane<XiuLianStartPane>(*cell);
    ASSERT_TRUE(start);
    EXPECT_EQ(start->countText()->text(), "剩余青鸾令牌：0个");
    // Calls the button's handler directly. With 0 tokens it must stop at the notice, so no window
    // may be open afterwards.
    start->onlistener();
    ASSERT_FALSE(notices().empty());
    EXPECT_EQ(notices().back(), XiuLianStartPane::NO_TOKENS);
    EXPECT_EQ(popUpCount(), 0u);
    cell->showHelpWindow();
    // The help window loads no atlas: it is there once it is added.
    EXPECT_TRUE(waitFor([&] { return popUp<lumo::ui::components::VQHelpWindow>() != nullptr; }));
    std::string help = XiuLianCell::HELP_TEXT;
    EXPECT_NE(help.find("需要消耗青鸾令牌。\n\n2、"), std::string::npos);
    EXPECT_NE(help.find("规则如下：\n\t闭关修炼1层：30%\n"), std::string::npos);
    // The closing full stop takes three bytes in UTF-8, so the last three bytes are that one
    // character and no line break follows it.
    EXPECT_EQ(help.substr(help.size() - 3), "。");
}

// The hub's page height already ends above the bottom menu: the help button stands 80 units
// above that foot, not a menu's height higher again.
TEST_F(XiuLianCellTest, TheHelpButtonStandsEightyUnitsAboveThePageFootTheHubGives)
{
    // Set up before the cell is built, so that the hub's height is already there when the help
    // button is placed.
    HubPageHeight hub;
    auto cell = shown();
    auto& help = cell->helpButton();
    ASSERT_TRUE(help);
    // y plus height is the button's lower edge. At a scale of 1.5, for example, it must lie 120
    // stage units above the page foot.
    EXPECT_DOUBLE_EQ(help->y() + help->height(), hub.page - 80 * lumo::common::Constants::uiScale());
}
