/*
 * Checks the announcement window from the fetched document to the finished cards. load() makes the
 * notice manager fetch the world's document or a scripted one, and open() then shows a window
 * whose list adds its cards over several frames. Tests that read the cards therefore wait with
 * built() first, while others look at the list in the middle of its build. The login case drives
 * the same window through the sign-in manager, with a fixed clock and a stored day.
 */
#include <gtest/gtest.h>

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/Texture.h"
#include "lumo/common/Constants.h"
#include "lumo/common/LocalParams.h"
#include "lumo/common/VQUtil.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/ui/common/layerScrollController/Layer.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/data/NoticeDataManager.h"
#include "lumo/ui/data/QianDaoManager.h"
#include "lumo/ui/displays/notice/GongGaoItemRender.h"
#include "lumo/ui/displays/notice/GongGaoList.h"
#include "lumo/ui/displays/notice/GongGaoPopWindow.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Date.h"
#include "support/GameServerFixture.h"
#include "toolkit/core/PopUpManager.h"
#include "toplevel/RequestConfig.h"
#include "../entry/EntryPageTest.h"

namespace {

using lumo::common::Constants;
using lumo::ui::fonts::FontSize;
namespace notice = lumo::ui::displays::notice;

// The announcement window with the announcements the notice manager read from the fixture
// world, or from a reply a case scripts.
class Announcements : public entry_test::EntryPageTest {
protected:
    void SetUp() override
    {
        EntryPageTest::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so it is checked
        // here before going on.
        if (HasFatalFailure())
            return;
        // The address is static: it points the announcement request at this test's server, and
        // TearDown clears it for the next one.
        RequestConfig::channelUrl = server.url("/account/");
    }
    void TearDown() override
    {
        toolkit::core::PopUpManager::removeAllPopup();
        RequestConfig::channelUrl.clear();
        EntryPageTest::TearDown();
    }
    // Looked up through the hub on each call, since the login case replaces the manager while it
    // runs.
    lumo::ui::data::NoticeDataManager& notices() { return *hub()->data()->noticeData; }
    // Loads the announcements: the world's, or `body` when given.
    void load(const std::string& body = {})
    {
        // Without a body nothing is scripted, so the server goes on answering as it did before the
        // call.
        if (!body.empty())
            server.replyText(body, 200, "/gonggao.php");
        notices().loadGongGao();
        // An ASSERT in this helper leaves the helper, not the calling test; the test then fails
        // but runs on.
        ASSERT_TRUE(waitFor([&] { return !notices().fetching(); }));
    }
    // The list goes in as raw JSON, so the caller supplies the brackets.
    static std::string document(const std::string& list) { return R"({"gonggao":)" + list + R"(,"show":"true","showLev":0})"; }
    static std::string entry(const std::string& title, const std::string& content)
    {
        // The texts are not escaped; a quote or a backslash in them would break the JSON.
        return R"({"title":")" + title + R"(","content":")" + content + R"(","time":"20200101","endtime":"20991231"})";
    }
    runtime::Ref<notice::GongGaoPopWindow> open()
    {
        auto window = runtime::make<notice::GongGaoPopWindow>();
        EXPECT_TRUE(showPopUp(window));
        EXPECT_TRUE(window->list());
        return window;
    }
    static std::vector<runtime::Ref<notice::GongGaoItemRender>> cards(notice::GongGaoList& list)
    {
        // An element that is no card becomes a null ref, so the result is as long as the list and
        // keeps its order.
        std::vector<runtime::Ref<notice::GongGaoItemRender>> all;
        for (int32_t i = 0; i < list.numElements(); ++i)
            all.push_back(std::dynamic_pointer_cast<notice::GongGaoItemRender>(list.getElementAt(i)));
        return all;
    }
    // False when the build does not finish within the wait.
    bool built(notice::GongGaoList& list)
    {
        return waitFor([&] { return !list.building(); });
    }

    testing_support::GameServerFixture server { { .world = true, .release = {} } };
};

class GongGaoPopWindow : public Announcements {};
class GongGaoList : public Announcements {};
class GongGaoItemRender : public Announcements {};

TEST_F(GongGaoPopWindow, IsNearlyTheStageHighAndItsListSeventyUnitsNarrower)
{
    load();
    auto window = open();
    const double u = Constants::uiScale();
    // The margins are given in units and scaled to the stage, so the expected sizes use the same
    // factor.
    EXPECT_DOUBLE_EQ(window->height(), Constants::StageHeight - 35 * u);
    EXPECT_DOUBLE_EQ(window->width(), Constants::StageWidth() - 20 * u);
    EXPECT_DOUBLE_EQ(window->list()->width(), window->width() - 70 * u);
    EXPECT_EQ(window->titleField()->text(), "公 告");
}

TEST_F(GongGaoPopWindow, ClosingItStopsTheBuildAndNothingIsAddedAfterwards)
{
    std::string many;
    // Forty entries are more than the frames before the close can turn into cards, so the window
    // is closed in the middle of the build.
    for (int i = 0; i < 40; ++i)
        many += (i ? "," : "") + entry("t" + std::to_string(i), "c");
    load(document("[" + many + "]"));
    auto window = open();
    // The test takes its own ref so that the list can still be asked after its window has closed.
    auto list = window->list().ref();
    ASSERT_TRUE(list->building());
    window->closeWindow();
    EXPECT_TRUE(toolkit::core::PopUpManager::popUps().empty());
    EXPECT_FALSE(list->building());
    const int32_t count = list->numElements();
    // A build still running would add cards during these ten frames.
    frames(10);
    EXPECT_EQ(list->numElements(), count);
    // Fewer than 40 shows that the close really cut the build short; otherwise the check above
    // would prove nothing.
    EXPECT_LT(count, 40);
}

TEST_F(GongGaoPopWindow, Golden)
{
    // A page is opened first so that the picture has a fixed background behind the window.
    ASSERT_TRUE(openPage("01"));
    load();
    auto window = open();
    ASSERT_TRUE(built(*window->list()));
    frames(4);
    expectGolden("announcement");
}

// At login the sign-in manager asks for the day's announcement: it opens on a new day, or every
// time the document says "show", for a player at the document's level; the day it opened is kept.
TEST_F(GongGaoPopWindow, OpensAtLoginOnANewDayOrWhenTheDocumentSaysSo)
{
    using lumo::ui::data::QianDaoManager;
    // Months count from 0 in runtime::Date, so 11 is December, as the key "2026.12.17" shows.
    const double noon = runtime::Date(2026, 11, 17, 12).getTime();
    const std::string today = QianDaoManager::dateKey(noon);
    EXPECT_EQ(today, "2026.12.17");
    // Each case gives the day stored before the login, the document's show flag, and the player's
    // level, against a document level of 2. The last case would open by both its day and its flag,
    // but level 1 is below 2.
    struct Case {
        const char* stored;
        const char* show;
        int32_t level;
        bool opens;
    } cases[] = {
        { "", "false", 3, true },
        { "2026.12.16", "false", 3, true },
        { "2026.12.17", "false", 3, false },
        { "2026.12.17", "true", 3, true },
        { "", "true", 1, false },
    };
    auto& params = lumo::common::LocalParams::getInstance();
    for (const Case& c : cases) {
        std::string label = std::string(c.stored) + " " + c.show + " " + std::to_string(c.level);
        params.writeString("gonggao", c.stored, true);
        // A new run: nothing shown yet.
        hub()->data()->noticeData = runtime::make<lumo::ui::data::NoticeDataManager>();
        auto signIn = runtime::make<QianDaoManager>();
        // The clock is fixed before the window is asked for, so the result does not depend on the
        // day the test runs.
        signIn->localClock = [noon] { return noon; };
        load(R"({"gonggao":[)" + entry("a", "b") + R"(],"show":")" + c.show + R"(","showLev":2})");
        signIn->openNoticePopWindow(false, c.level);
        frames(2);
        auto popUps = toolkit::core::PopUpManager::popUps();
        // An ASSERT, because front() below needs a pop-up to be there.
        ASSERT_EQ(popUps.size(), c.opens ? 1u : 0u) << label;
        EXPECT_EQ(signIn->noticePopOpened(), c.opens) << label;
        // "-" tells a missing value from an empty one: in the last case the stored "" has to be
        // read back as "". When nothing opens, the stored day stays as it was.
        EXPECT_EQ(params.readString("gonggao").value_or("-"), c.opens ? today : c.stored) << label;
        if (!c.opens)
            continue;
        EXPECT_EQ(popUps.front()->className(), notice::GongGaoPopWindow::NAME);
        // Once a run.
        signIn->openNoticePopWindow(false, c.level);
        EXPECT_EQ(toolkit::core::PopUpManager::popUps().size(), 1u) << label;
        // Cleared so that the next case counts its pop-ups from zero.
        toolkit::core::PopUpManager::removeAllPopup();
    }
}

TEST_F(GongGaoList, ThreeAnnouncementsMakeThreeCardsInThreeFramesStackedInOrder)
{
    load(document("[" + entry("第一", "一") + "," + entry("第二", "二") + "," + entry("第三", "三") + "]"));
    auto window = open();
    auto list = window->list();
    const double u = Constants::uiScale(), rh = Constants::RationScreenHeight;
    const double board = Constants::MainBoardHeight();
    // The height while the cards are still to come; once they are built it is one rh larger, as
    // checked below.
    EXPECT_DOUBLE_EQ(list->height(), board - 100 * u - 40 * rh);
    int32_t before = list->numElements();
    for (int frame = 0; frame < 3; ++frame) {
        frames(1);
        // A frame may add one card at most, counted from what the list held when the window
        // opened.
        EXPECT_LE(list->numElements(), before + 1);
        before = list->numElements();
    }
    ASSERT_TRUE(built(*list));
    auto all = cards(*list);
    ASSERT_EQ(all.size(), 3u);
    const char* titles[] = { "第一", "第二", "第三" };
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(all[i]->titleField()->text(), titles[i]);
        // The first card is at 0 and each later one starts at the foot of the one before, plus a
        // gap of 3 put through numberDPITransPC.
        double expectedY = i == 0 ? 0 : all[i - 1]->y() + all[i - 1]->renderHeight() + lumo::common::VQUtil::numberDPITransPC(3);
        EXPECT_DOUBLE_EQ(all[i]->y(), expectedY) << i;
    }
    EXPECT_DOUBLE_EQ(list->height(), board - 100 * u - 39 * rh);
    for (const std::string& name : list->layerNames()) {
        EXPECT_FALSE(list->getLayerTouchable(name)) << name;
        // The text layer is the one layer that is not flattened for scrolling.
        EXPECT_EQ(list->getLayer(name)->scrollFlatten(), name != "LayerText") << name;
    }
}

TEST_F(GongGaoList, AnythingButAListOfAnnouncementsShowsAnEmptyList)
{
    const char* replies[] = {
        "",                                 // before any load (nothing read)
        "not json",
        R"({"gonggao":{"title":"x"}})",
        R"({"gonggao":[]})",
        R"({"gonggao":[1,"two",null,[3]]})", // entries that are not announcements
    };
    for (const char* reply : replies) {
        // The empty string stands for no load at all, so the first round opens the window on a
        // manager that has read nothing. It has to come first, as the later rounds load into the
        // same manager.
        if (*reply)
            load(reply);
        auto window = open();
        frames(5);
        EXPECT_EQ(window->list()->numElements(), 0) << reply;
        EXPECT_FALSE(window->list()->building()) << reply;
        window->closeWindow();
    }
}

TEST_F(GongGaoItemRender, ACardKeepsItsLeastHeightOrGrowsWithItsBody)
{
    std::string longBody;
    for (int i = 0; i < 12; ++i)
        longBody += "每周四上午例行维护，维护期间无法登录游戏。";
    // The third entry has its dates but neither title nor content.
    load(document("[" + entry("短", "一行") + "," + entry("长", longBody) + R"(,{"time":"20200101","endtime":"20991231"}])"));
    auto window = open();
    ASSERT_TRUE(built(*window->list()));
    auto all = cards(*window->list());
    ASSERT_EQ(all.size(), 3u);
    const double n = FontSize::NORMAL();
    // The texture's own height is used because the background image is stretched to the card, so
    // its height() already includes the result. The least height is that picture scaled to the
    // screen plus three normal font sizes.
    const double least = all[0]->background()->texture()->height() * Constants::RationScreenHeight + 3 * n;
    EXPECT_DOUBLE_EQ(all[0]->renderHeight(), least);
    EXPECT_DOUBLE_EQ(all[0]->background()->height(), least);
    EXPECT_GT(all[1]->renderHeight(), least);
    // The background has to grow with the card, or the long body would run out below it.
    EXPECT_DOUBLE_EQ(all[1]->background()->height(), all[1]->renderHeight());
    // An entry without title or body shows empty texts.
    EXPECT_EQ(all[2]->titleField()->text(), "");
    EXPECT_EQ(all[2]->contentField()->text(), "");
    EXPECT_DOUBLE_EQ(all[2]->renderHeight(), least);
}

}
