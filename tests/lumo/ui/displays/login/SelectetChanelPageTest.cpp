/*
 * Tests the server list a player sees after login, from the parsed reply to the chosen server. The
 * static sections() sorts the reply into recent and full lists and is tested without a stage; the
 * other tests put a panel on the stage, wait for its images and look at its buttons. buttons()
 * holds the recent ones first and the full list after them, so a server in both lists has two
 * buttons. Choosing a server writes to global variables and constants, which the tap test reads
 * and resets between taps.
 */
#include <gtest/gtest.h>

#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/game/GameClient.h"
#include "lumo/game/GlobalVars.h"
#include "lumo/ui/displays/login/LoginPage2.h"
#include "lumo/ui/displays/login/SelectetChanelPage.h"
#include "runtime/JSON.h"
#include "support/GameServerFixture.h"
#include "toolkit/controls/ScrollContainer.h"
#include "toplevel/RequestConfig.h"
#include "../entry/EntryPageTest.h"

namespace {

using lumo::common::Constants;
using lumo::ui::displays::login::SelectetChanelPage;

std::vector<std::string> names(const std::vector<runtime::Value>& entries)
{
    std::vector<std::string> out;
    // An undefined entry stands for a recent server that is not on offer. Writing it as "-" keeps
    // its place visible in the comparison.
    for (auto& e : entries)
        out.push_back(e.isUndefined() ? "-" : e["name"].toString());
    return out;
}

// The sections by the reply: recent ones last-login first, all by channel descending.
TEST(SelectetChanelPageSections, OrderGapsAndBadShapes)
{
    struct Case {
        const char* reply;
        // With last_login 7 and logined [3,7] the recent list is 7, 3: the last login moves to the
        // front and is not repeated. Without a logined list the recent section stays empty, even
        // when last_login names a server on offer.
        std::vector<std::string> recent, all;
    } cases[] = {
        { R"({"last_login":7,"logined":[3,7],"servers":{"3":{"name":"c","base":"b/"},"7":{"name":"g","base":"b/"}}})", { "g", "c" }, { "g", "c" } },
        { R"({"last_login":9,"logined":[3],"servers":{"3":{"name":"c","base":"b/"}}})", { "-", "c" }, { "c" } },
        { R"({"last_login":0,"logined":[],"servers":{"2":{"name":"b","base":"x"},"10":{"name":"j","base":"x"},"9":{"name":"i","base":"x"}}})", { "-" }, { "j", "i", "b" } },
        // No list of recent servers, servers that are no object, entries without a text base,
        // keys that are no number.
        { R"({"last_login":1,"servers":{"1":{"name":"a","base":"x"}}})", {}, { "a" } },
        { R"({"last_login":1,"logined":[1],"servers":[1,2]})", {}, {} },
        { R"({"last_login":1,"logined":[1,2],"servers":{"1":{"name":"a"},"2":{"name":"b","base":5},"x":{"name":"c","base":"y"},"3":"s"}})", { "-", "-" }, {} },
        { R"([1,2])", {}, {} },
    };
    // Channels are compared as numbers, giving 10, 9, 2; sorted as text, "9" would come first. An
    // entry without a text base is dropped from the full list, but a recent server that refers to
    // it still leaves a gap.
    for (const Case& c : cases) {
        auto s = SelectetChanelPage::sections(runtime::JSON::parse(c.reply));
        EXPECT_EQ(names(s.recent), c.recent) << c.reply;
        EXPECT_EQ(names(s.all), c.all) << c.reply;
    }
}

class SelectetChanelPageTest : public entry_test::EntryPageTest {
protected:
    runtime::Ref<SelectetChanelPage> show(const std::string& reply)
    {
        // The panel goes straight onto the stage without a login page around it. The tests measure
        // and tap its buttons, so the atlas must have loaded and two frames must have passed
        // before it is handed back.
        auto panel = runtime::make<SelectetChanelPage>(runtime::JSON::parse(reply));
        engine->stage()->addChild(panel);
        EXPECT_TRUE(waitFor([&] { return panel->atlasLoadComplete(); }));
        frames(2);
        return panel;
    }
    testing_support::GameServerFixture server;
};

TEST_F(SelectetChanelPageTest, ButtonsGoTwoToARowAndAnOddRecentRowPushesTheFullList)
{
    auto panel = show(R"({"last_login":3,"logined":[],"servers":{"3":{"name":"c","base":"b/"},"2":{"name":"b","base":"b/"},"1":{"name":"a","base":"b/"}}})");
    auto& b = panel->buttons();
    // One recent button for server 3 and three in the full list make four. The recent one leaves
    // half its row free, but b[1] starts a new row at x = 0 instead of filling it.
    ASSERT_EQ(b.size(), 4u);
    EXPECT_EQ(b[0]->x(), 0);
    EXPECT_EQ(b[1]->x(), 0);
    EXPECT_GT(b[2]->x(), 0);
    EXPECT_EQ(b[2]->y(), b[1]->y());
    EXPECT_EQ(b[3]->x(), 0);
    EXPECT_GT(b[3]->y(), b[2]->y());
    EXPECT_GT(b[1]->y(), b[0]->y() + b[0]->height());
}

// A recent server that is no longer offered keeps its cell: the one after it starts the next
// row rather than cover the first.
TEST_F(SelectetChanelPageTest, AGapKeepsItsCell)
{
    auto panel = show(R"({"last_login":3,"logined":[9,1],"servers":{"3":{"name":"c","base":"b/"},"1":{"name":"a","base":"b/"}}})");
    auto& b = panel->buttons();
    // The recent cells are server 3, the gap for 9, and server 1. The gap takes the right half of
    // the first row, so b[1] moves to the left of the second. No button is made for the gap: two
    // recent and two in the full list give four.
    ASSERT_EQ(b.size(), 4u);
    EXPECT_EQ(b[1]->x(), 0);
    EXPECT_GT(b[1]->y(), b[0]->y() + b[0]->height());
    EXPECT_GT(b[2]->y(), b[1]->y() + b[1]->height()) << "the full list starts below the recent rows";
}

// Every server's name can be read: no badge covers a caption, each caption fits its button,
// and a list longer than the panel follows an upward drag to its last button without choosing
// a server on the way.
TEST_F(SelectetChanelPageTest, EveryNameIsReadableAndTheListDragsToItsEnd)
{
    auto panel = show(R"({"last_login":3,"logined":[3,1],"servers":{
        "4":{"name":"维护中","base":"b/","weihu":true},"3":{"name":"云帆三区","base":"b/","xinfu":true},
        "2":{"name":"云帆二区","base":"b/","tuijian":true},"1":{"name":"云帆一区","base":"b/","baoman":true},
        "5":{"name":"云帆五区","base":"b/","tuijian":true},"6":{"name":"云帆六区","base":"b/","xinfu":true},"7":{"name":"云帆七区","base":"b/","baoman":true},
        "8":{"name":"云帆八区","base":"b/","tuijian":true}}})");
    // Two recent servers and eight in the full list.
    ASSERT_EQ(panel->buttons().size(), 10u);
    for (auto& button : panel->buttons()) {
        // The order of the children matters below: skin at 0, caption at 1, badge at 2.
        ASSERT_GE(button->numChildren(), 3);
        auto skin = button->getChildAt(0);
        auto caption = std::dynamic_pointer_cast<engine::text::TextField>(button->getChildAt(1));
        ASSERT_TRUE(caption);
        auto text = caption->textBounds();
        // The text bounds are relative to the caption. Adding its position brings them into the
        // button's coordinates, in which the badge is measured too.
        text.x += caption->x();
        text.y += caption->y();
        SCOPED_TRACE(caption->text());
        EXPECT_GE(text.x, 0);
        EXPECT_LE(text.right(), skin->width());
        auto badge = button->getChildAt(2)->getBounds(button.get());
        EXPECT_FALSE(badge.intersects(text)) << "the badge covers the name";
    }
    toolkit::controls::ScrollContainer* list = nullptr;
    for (int32_t i = 0; i < panel->numChildren() && !list; ++i)
        list = dynamic_cast<toolkit::controls::ScrollContainer*>(panel->getChildAt(i).get());
    ASSERT_TRUE(list);
    // If the list fitted its panel, the drag loop would be skipped and the test would say nothing
    // about dragging.
    ASSERT_GT(list->maxVerticalScrollPosition(), 0);
    for (int i = 0; i < 4 && list->verticalScrollPosition() < list->maxVerticalScrollPosition(); ++i) {
        auto box = list->getBounds(engine->stage().get());
        // The finger moves from 80 to 20 percent of the visible height, so each drag covers 60
        // percent of it. Four drags at most keep the loop finite if the list does not follow.
        drag(box.x + box.width / 2, box.y + box.height * 0.8, box.x + box.width / 2, box.y + box.height * 0.2, 20);
        loop().advance(1500);
        frames(2);
    }
    EXPECT_DOUBLE_EQ(list->verticalScrollPosition(), list->maxVerticalScrollPosition());
    EXPECT_TRUE(lumo::game::GlobalVars::serverId.empty()) << "a drag chose a server";
    auto last = panel->buttons().back()->getBounds(engine->stage().get());
    auto shown = list->getBounds(engine->stage().get());
    // One unit of tolerance for the bottom edge of the last button.
    EXPECT_LE(last.bottom(), shown.bottom() + 1);
}

TEST_F(SelectetChanelPageTest, ATapChoosesTheServerOnceInTwoSeconds)
{
    RequestConfig::channelUrl = server.baseUrl();
    lumo::game::GlobalVars::openId = "open-9";
    auto panel = show(R"({"last_login":4,"logined":[4],"servers":{"4":{"server_id":"12","name":"四区","ip":"127.0.0.1","port":)"
        + std::to_string(server.port()) + R"(,"base":")" + server.baseUrl() + R"("}}})");
    // Server 4 is both recent and in the full list, hence two buttons for one server.
    ASSERT_EQ(panel->buttons().size(), 2u);
    auto& button = *panel->buttons()[0];
    tapOn(button);
    EXPECT_EQ(lumo::game::GlobalVars::serverId, "12");
    EXPECT_EQ(lumo::game::GlobalVars::serverName, "四区");
    // Two numbers must not be mixed up: server_id "12" becomes the game server's ID, while the key
    // 4 under "servers" becomes the channel.
    EXPECT_EQ(Constants::Config_ServerID(), 12);
    EXPECT_EQ(Constants::Config_ServerPort(), server.port());
    EXPECT_EQ(Constants::Config_Channel, 4);
    EXPECT_EQ(Constants::Config_CmdURL(), server.baseUrl() + "cmd.php");
    EXPECT_FALSE(lumo::game::GameClient::inst().isAutoConnected);
    ASSERT_TRUE(waitFor([&] { return server.requestsTo("recent_login.php").size() == 1; }));
    // Despite its name, the server_id field of this request carries the channel 4, not the 12 from
    // the reply.
    EXPECT_EQ(server.requestsTo("recent_login.php")[0].formValue("server_id"), "4");
    // The day's announcement is fetched with the choice.
    EXPECT_TRUE(waitFor([&] { return server.requestsTo("gonggao.php").size() == 1; }));
    // The loading screen is taken down and the ID cleared by hand, so an empty serverId after the
    // next tap can be put down to the two-second pause alone.
    Loading::hideLoading();
    lumo::game::GlobalVars::serverId.clear();
    tapOn(button);
    EXPECT_TRUE(lumo::game::GlobalVars::serverId.empty());
    loop().advance(2000);
    tapOn(button);
    EXPECT_EQ(lumo::game::GlobalVars::serverId, "12");
    // A touch that slides sideways is no tap.
    Loading::hideLoading();
    lumo::game::GlobalVars::serverId.clear();
    loop().advance(2000);
    auto c = centreOf(button);
    // A slide of 11 units along either axis is refused, whereas 4 across and 6 down still counts
    // as a tap.
    drag(c.x, c.y, c.x + 11, c.y);
    EXPECT_TRUE(lumo::game::GlobalVars::serverId.empty());
    // Nor one that slides up or down, which drags the list; a finger's wobble still taps.
    drag(c.x, c.y, c.x, c.y + 11);
    EXPECT_TRUE(lumo::game::GlobalVars::serverId.empty());
    // No time is advanced after the two refused slides, so they must not have started the
    // two-second pause themselves.
    drag(c.x, c.y, c.x + 4, c.y + 6);
    EXPECT_EQ(lumo::game::GlobalVars::serverId, "12");
    panel->removeFromParent(true);
    // The choice had switched automatic connection off; removing the panel has to switch it on
    // again.
    EXPECT_TRUE(lumo::game::GameClient::inst().isAutoConnected);
}

}
