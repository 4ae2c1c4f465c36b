/*
 * Tests the guild home, which shows either the player's own guild or a choice between creating and
 * joining one, depending on the record received. openGuild() opens the page and waits for one of
 * the two views; open() then hands in a made-up record to switch the view, level or post. Each
 * such record replaces the view, so the content is fetched from the page again after open(). The
 * checks cover the fields, where the buttons lead, the notice answers and who may edit the notice.
 */
#include <gtest/gtest.h>
#include "engine/display/Image.h"

#include "engine/text/TextField.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/net/data/SwitchSetting.h"
#include "lumo/net/data/banghui/BangRes.h"
#include "lumo/net/data/banghui/BanghuiOpenInfo.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/data/MessageDataManager.h"
#include "lumo/ui/displays/family/FamilyContent.h"
#include "lumo/ui/displays/family/FamilyCreateOrJoinContent.h"
#include "lumo/ui/displays/family/FamilyCreatePopWindow.h"
#include "lumo/ui/displays/family/FamilyModifyNoticePopWindow.h"
#include "lumo/ui/displays/family/FamilyPage.h"
#include "runtime/Strings.h"
#include "GuildTest.h"

namespace {

namespace family = lumo::ui::displays::family;
using lumo::game::dataCenter::ClientDataType;
using lumo::net::data::banghui::BanghuiOpenInfo;

class FamilyPage : public guild_test::GuildTest {
protected:
    // Either view ends the wait, because which one appears depends on the answer. Tests that need
    // the guild view assert familyContent() as well.
    runtime::Ref<family::FamilyPage> openGuild()
    {
        if (!openPage("0506"))
            return nullptr;
        auto shown = page<family::FamilyPage>();
        waitFor([&] { return shown && (shown->familyContent() || shown->createOrJoin()); });
        settle();
        return shown;
    }
    // The defaults describe a level 3 guild led by the player. No notice is set, which the test of
    // the default notice relies on.
    static runtime::Ref<BanghuiOpenInfo> record(int32_t id, int32_t level = 3, int32_t myrank = 1)
    {
        auto info = runtime::make<BanghuiOpenInfo>();
        info->banghui_id = id;
        info->level = level;
        info->myrank = myrank;
        info->name = "小盟";
        return info;
    }
    void open(const runtime::Ref<BanghuiOpenInfo>& info)
    {
        hub()->sendDataToUI(ClientDataType::FAMILY_OPEN, info);
        frames(2);
    }
    // How many guild views the page holds in its tree.
    static int views(family::FamilyPage& shown)
    {
        // Walks the page's whole display tree and adds 1 for each object of either view type.
        // Counting in the tree finds an old view that was left on the page even if the page no
        // longer refers to it. The lambda is a std::function so that it can call itself.
        int n = 0;
        std::function<void(engine::display::DisplayObject&)> walk = [&](engine::display::DisplayObject& object) {
            n += dynamic_cast<family::FamilyContent*>(&object) || dynamic_cast<family::FamilyCreateOrJoinContent*>(&object);
            if (auto* container = dynamic_cast<engine::display::DisplayObjectContainer*>(&object))
                for (int32_t i = 0; i < container->numChildren(); ++i)
                    walk(*container->getChildAt(i));
        };
        walk(shown);
        return n;
    }
};

TEST_F(FamilyPage, ShowsTheOwnGuildWithItsLevelRowAndTheFourteenNewestEvents)
{
    auto shown = openGuild();
    ASSERT_TRUE(shown && shown->familyContent());
    auto& content = *shown->familyContent();
    EXPECT_EQ(content.nameField()->text(), "远洋之盟");
    EXPECT_EQ(content.levelField()->text(), "3");
    EXPECT_EQ(content.membersField()->text(), "人数：7/30");
    EXPECT_EQ(content.expField()->text(), "经验：4200/6000");
    EXPECT_EQ(content.noticeField()->text(), "联盟公告：每日建设，周末猜拳");
    // Events and their ages stand in two separate fields, one line per event, so both must split
    // into the same number of pieces for the lines to match.
    auto lines = runtime::str::split(content.eventsField()->text(), "\n");
    auto ages = runtime::str::split(content.agesField()->text(), "\n");
    ASSERT_EQ(lines.size(), 15u); // fourteen lines and the empty piece after the last break
    ASSERT_EQ(ages.size(), 15u);
    EXPECT_EQ(lines[0], "潮声 建设了联盟，联盟经验增加100");
    EXPECT_EQ(ages[0], "刚刚");
    EXPECT_EQ(family().myRank, 1);
    EXPECT_EQ(hub()->data()->familyId, 101);
    // Opening the page asks for the guild exactly once.
    EXPECT_EQ(sentCount(1), 1u);
    // No stage challenge button while its switch is off.
    EXPECT_FALSE(content.button("chuangguan"));
    expectGolden("guild_home", "lumo/golden/guild/pages");
}

TEST_F(FamilyPage, ButtonsOpenTheGuildPagesOrSayWhyNot)
{
    // Each case fills either page or notice and leaves the other null. The two caiquan cases sit
    // on both sides of its limit: level 1 is refused, level 2 opens the page.
    const struct {
        const char* button;
        int32_t level;
        const char* page;   // the page opened, or
        const char* notice; // the notice shown
    } cases[] = {
        { "zhanzheng", 3, nullptr, "暂未开放敬请期待" },
        { "zhanlipin", 3, nullptr, "暂未开放敬请期待" },
        { "caiquan", 1, nullptr, "2级联盟开启" },
        { "caiquan", 2, "0512", nullptr },
        { "jianshe", 3, "0511", nullptr },
        { "chengyuan", 3, "0510", nullptr },
        { "guanli", 3, "0508", nullptr },
        { "paihang", 3, "0509", nullptr },
        { "liaotian", 3, "0110", nullptr },
    };
    for (const auto& c : cases) {
        // The page is opened anew for each case, because a successful tap leaves it for another
        // one.
        auto shown = openGuild();
        ASSERT_TRUE(shown);
        open(record(101, c.level));
        auto button = shown->familyContent()->button(c.button);
        ASSERT_TRUE(button) << c.button;
        // Set back to 0 before every tap, so the 1 checked after the loop can only come from the
        // last case, liaotian.
        hub()->data()->msgData->chatIndex = 0;
        tapOn(*button);
        frames(2);
        if (c.notice) {
            EXPECT_EQ(lastNotice(), c.notice) << c.button;
            EXPECT_EQ(ui()->nowPageIndex(), "0506") << c.button;
        } else {
            waitFor([&] { return ui()->nowPageIndex() == c.page; });
            EXPECT_EQ(ui()->nowPageIndex(), c.page) << c.button;
        }
    }
    EXPECT_EQ(hub()->data()->msgData->chatIndex, 1);
}

TEST_F(FamilyPage, EachAnswerReplacesTheViewShownBefore)
{
    auto shown = openGuild();
    ASSERT_TRUE(shown);
    // Ids from 1 up give the guild view, 0 and below the choice view. The order covers the same
    // view twice in a row (0, then -1) and a change in both directions; the count must be 1 each
    // time.
    for (int32_t id : { 0, -1, 101, 0 }) {
        open(record(id));
        EXPECT_EQ(views(*shown), 1) << id;
        EXPECT_EQ(bool(shown->familyContent()), id >= 1) << id;
        EXPECT_EQ(bool(shown->createOrJoin()), id < 1) << id;
    }
    // A null record changes nothing.
    hub()->sendDataToUI("familyopen", runtime::Value::null());
    // The last id above was 0, so the choice view has to be there still.
    frames(2);
    ASSERT_TRUE(shown->createOrJoin());
    // The choice view's buttons are the only ones taking taps now.
    settle();
    ASSERT_TRUE(shown->createOrJoin()->joinButton());
    tapOn(*shown->createOrJoin()->joinButton());
    EXPECT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "0507"; }));
}

TEST_F(FamilyPage, ANoticeChangeIsConfirmedOnlyOnTheOwnGuildAndOnlyWhenAccepted)
{
    auto shown = openGuild();
    ASSERT_TRUE(shown && shown->familyContent());
    // Stands for a text the editor has sent. The answers below are given only a value, so the page
    // must take the new notice from here.
    family().curNotice = "新的公告";
    auto res = runtime::make<lumo::net::data::banghui::BangRes>();
    // A value of 0 is a refusal: no notice pops up.
    res->value = 0;
    hub()->sendDataToUI(ClientDataType::FAMILY_CHANGE_NOTICE_RES, res);
    frames(2);
    EXPECT_TRUE(notices().empty());
    res = runtime::make<lumo::net::data::banghui::BangRes>();
    res->value = 1;
    hub()->sendDataToUI(ClientDataType::FAMILY_CHANGE_NOTICE_RES, res);
    frames(2);
    EXPECT_EQ(lastNotice(), "修改公告成功");
    EXPECT_EQ(shown->familyContent()->noticeField()->text(), "联盟公告：新的公告");

    // With id 0 the page shows the choice view and has no notice field. The same accepted answer
    // must now be ignored, which is seen by comparing counts, as the earlier notice is still in
    // the list.
    open(record(0));
    size_t before = notices().size();
    hub()->sendDataToUI(ClientDataType::FAMILY_CHANGE_NOTICE_RES, res);
    frames(2);
    EXPECT_EQ(notices().size(), before);
}

TEST_F(FamilyPage, OnlyTheLeaderOpensTheNoticeEditorAndAnEmptyNoticeReadsAsTheDefault)
{
    auto shown = openGuild();
    ASSERT_TRUE(shown);
    // The leader's post comes last: it alone needs the atlas, so the other posts are checked
    // before a possible skip, and the editor it opens cannot cover the page for a later case.
    for (int32_t post : { 2, 3, 4, 0, 1 }) {
        if (post == 1 && !packHasAtlas("ui_messege"))
            GTEST_SKIP() << "the notice editor's atlas is not in the pack yet";
        open(record(101, 3, post));
        auto& content = *shown->familyContent();
        EXPECT_EQ(content.noticeField()->text(), family::FamilyContent::DEFAULT_NOTICE);
        EXPECT_EQ(family().myRank, post);
        tapOn(*content.noticeBackground());
        frames(2);
        EXPECT_EQ(bool(popUp<family::FamilyModifyNoticePopWindow>()), post == 1) << post;
    }
}

TEST_F(FamilyPage, TheStageChallengeButtonFollowsItsSwitch)
{
    // The switch has to be in place before the page opens, as the button is looked for in the
    // first view built.
    auto setting = runtime::make<lumo::net::data::SwitchSetting>();
    setting->openBTDZ = true;
    lumo::game::GlobalVars::setting = setting;
    auto shown = openGuild();
    ASSERT_TRUE(shown && shown->familyContent());
    EXPECT_TRUE(shown->familyContent()->button("chuangguan"));
    expectGolden("guild_home_btdz", "lumo/golden/guild/pages");
    // The setting is global and would otherwise still be switched on in the tests that follow.
    lumo::game::GlobalVars::setting = nullptr;
}

}
