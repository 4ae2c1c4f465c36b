// No page or dialog the scenarios reach traps the player: each page leaves through the bottom
// menu or its own return button, Escape on a page asks whether to quit and leaves the page as
// it was, and each dialog on the back-key queue closes with Escape as with its close button.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/display/DisplayObjectContainer.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/idea/activity/monthsign/MonthSignData.h"
#include "lumo/idea/activity/monthsign/MonthSignWindow.h"
#include "lumo/idea/fb/EnterFBWindow.h"
#include "lumo/net/data/banghui/BangEvents.h"
#include "lumo/net/data/banghui/BangWarPrize.h"
#include "lumo/net/data/banghui/BangWarRankList.h"
#include "lumo/net/data/banghui/BanghuiDetail.h"
#include "lumo/net/data/banghui/BanghuiMemberList.h"
#include "lumo/net/data/huodong/ZhaoCaiResult.h"
#include "lumo/net/data/message/MessageChatItem.h"
#include "lumo/net/data/player/EquipData.h"
#include "lumo/net/data/player/EquipSmeltRes.h"
#include "lumo/net/data/player/FriendInfo.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/net/data/player/RoleBiguanRes.h"
#include "lumo/net/data/player/RoleData.h"
#include "lumo/net/data/player/SkillData.h"
#include "lumo/net/data/player/TeamData.h"
#include "lumo/ui/common/ReturnPanelHandler.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/PopupFrame.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQHelpWindow.h"
#include "lumo/ui/displays/bag/BaoXiangInfoWindow.h"
#include "lumo/ui/displays/bag/ItemInfoWindow.h"
#include "lumo/ui/displays/bag/LiBaoInfoWindow.h"
#include "lumo/ui/displays/baoshi/GemstoneLevelUpPopWindow.h"
#include "lumo/ui/displays/baoshi/GemstoneSelectPopWindow.h"
#include "lumo/ui/displays/chat/SendMessageWindow.h"
#include "lumo/ui/displays/chenghao/ChengHaoInfo.h"
#include "lumo/ui/displays/chenghao/ChengHaoUpGrade.h"
#include "lumo/ui/displays/chongzhiyouli/ChongZhiYouLiPopWindow.h"
#include "lumo/ui/displays/chongzhu/FenJieResultPopWindow.h"
#include "lumo/ui/displays/create/TeamCreateWindow.h"
#include "lumo/ui/displays/equip/jinglian/JingLianReslutPopWindow.h"
#include "lumo/ui/displays/family/FamilyCaiQuanPopWindow.h"
#include "lumo/ui/displays/family/FamilyCaiQuanZhanJiPopWindow.h"
#include "lumo/ui/displays/family/FamilyCreatePopWindow.h"
#include "lumo/ui/displays/family/FamilyInfoPopWindow.h"
#include "lumo/ui/displays/family/FamilyModifyNoticePopWindow.h"
#include "lumo/ui/displays/family/FamilyRenMingPopWindow.h"
#include "lumo/ui/displays/family/chuangguan/FamilyFenPeiPop.h"
#include "lumo/ui/displays/family/chuangguan/FamilyGuanZhanAndLingJiangPopWindow.h"
#include "lumo/ui/displays/family/chuangguan/FamilySelectMemberPopWindow.h"
#include "lumo/ui/displays/family/chuangguan/FamilyZhanKuangPopWindow.h"
#include "lumo/ui/displays/family/chuangguan/FamilyZhanLiPinJILuPopWindow.h"
#include "lumo/ui/displays/friend/AttentionInfoWindow.h"
#include "lumo/ui/displays/friend/EnemyInfoWindow.h"
#include "lumo/ui/displays/friend/FriendInfoWindow.h"
#include "lumo/ui/displays/friend/LeaveMessegeWindow.h"
#include "lumo/ui/displays/kuafu/TeamRoleAddExpPopWindow.h"
#include "lumo/ui/displays/kuafu/TeamRoleAddExpResultPopWindow.h"
#include "lumo/ui/displays/notice/BugLaBaPopWindow.h"
#include "lumo/ui/displays/notice/GongGaoPopWindow.h"
#include "lumo/ui/displays/pk/FriendInviteView.h"
#include "lumo/ui/displays/pk/HuiFuYiZhiWindow.h"
#include "lumo/ui/displays/pop/BuyItemPop.h"
#include "lumo/ui/displays/pop/CanJuanSuccessPopWindow2.h"
#include "lumo/ui/displays/pop/CangMingWindow.h"
#include "lumo/ui/displays/pop/CashShopBuyResult.h"
#include "lumo/ui/displays/pop/ChongZhiPopWindow.h"
#include "lumo/ui/displays/pop/DialogTest.h"
#include "lumo/ui/displays/pop/NoticePopWindow.h"
#include "lumo/ui/displays/pop/RandomResPopWindow.h"
#include "lumo/ui/displays/pop/RankPopWindow.h"
#include "lumo/ui/displays/pop/RongHeHelpWindow.h"
#include "lumo/ui/displays/pop/ShowTeamPopWindow.h"
#include "lumo/ui/displays/pop/VipContentPop.h"
#include "lumo/ui/displays/pop/ZhaoCaiResultWindow.h"
#include "lumo/ui/displays/qiandao/QianDaoPopWindow.h"
#include "lumo/ui/displays/qiyu/RealmHelpPopWindow.h"
#include "lumo/ui/displays/qiyu/XuYuanResultWindow.h"
#include "lumo/ui/displays/qiyu/XueZhanRankWindow.h"
#include "lumo/ui/displays/qiyu/ZhiDianResultWindow.h"
#include "lumo/ui/displays/qiyu/caiquan/CaiQuanFailedTipWindow.h"
#include "lumo/ui/displays/qiyu/caiquan/CaiQuanPopWindow.h"
#include "lumo/ui/displays/qiyu/caiquan/CaiQuanResultWindow.h"
#include "lumo/ui/displays/qiyu/kaorou/KaoRouDuiHuanResultPopWindow.h"
#include "lumo/ui/displays/qiyu/kaorou/KaoRouKaiChiResultPopWindow.h"
#include "lumo/ui/displays/qiyu/langhuanfudi/PrizePopWindow.h"
#include "lumo/ui/displays/qiyu/luoxu/LuoXuPaiHangWindow.h"
#include "lumo/ui/displays/qiyu/tanbao/TanBaoGainwidow.h"
#include "lumo/ui/displays/qiyu/xiulian/XiuLianResultPopWindow.h"
#include "lumo/ui/displays/skill/SkillInfoPanel.h"
#include "lumo/ui/displays/subTeam/NoticePopWindow2.h"
#include "lumo/ui/displays/subTeam/SubTeamPopWindow.h"
#include "lumo/ui/displays/suzhan/SuZhanPopWindow.h"
#include "lumo/ui/displays/team/BuZhenPage.h"
#include "lumo/ui/displays/team/ChuanGongPopWindow.h"
#include "lumo/ui/displays/team/FlyInfoPanel.h"
#include "lumo/ui/displays/team/RoleInfoPanel.h"
#include "lumo/ui/displays/team/RonghePopWindow.h"
#include "runtime/JSON.h"
#include "toolkit/core/PopUpManager.h"

namespace {

using lumo::ui::common::ReturnPanelHandler;
using lumo::ui::common::VQPopUpManager;

// Shared moves for pages and dialogs in a connected game: pressing Escape, clearing what is open,
// finding buttons and leaving a page. The helpers leave no question open behind them, so that one
// page or dialog cannot affect the check of the next.
class EveryPageCloses : public dialog_test::ConnectedDialogTest {
protected:
    void SetUp() override
    {
        ConnectedDialogTest::SetUp();
        // A fatal failure in the base set-up only returns from that function, so it is asked for
        // here before the player is touched. Level 20 and 3000 yuanbao are the state in which all
        // pages and dialogs below are opened.
        if (!HasFatalFailure())
            playerOfLevel(20).yuanbao = 3000;
    }
    // The game may still hold the panel of an earlier question after it was closed, so a pointer
    // alone does not mean that a question is open.
    bool exitAsked() const { return game->exitPopUpPnl() && !game->exitPopUpPnl()->isDisposed(); }
    void closeExitQuestion()
    {
        // Does nothing when no question is open, so tests can call it whether or not Escape asked.
        if (auto question = game->exitPopUpPnl(); question && !question->isDisposed())
            VQPopUpManager::removePopUp(question.get(), true);
        // Gives the removal two frames to take effect before the next check.
        frames(2);
    }
    void closeAllPopUps()
    {
        // `auto` makes a copy of the manager's list. Removing a pop-up changes that list, and the
        // copy keeps the loop valid and the remaining pop-ups alive until their turn.
        for (auto open = VQPopUpManager::popUps(); auto& popUp : open)
            VQPopUpManager::removePopUp(popUp.get(), true);
        frames(2);
    }
    // The buttons of a dialog, in the order of its display tree.
    static std::vector<runtime::Ref<lumo::ui::components::VQButton>> buttonsOf(engine::display::DisplayObject& root)
    {
        // Holds references and not raw pointers: a tap on one button may dispose of the dialog
        // while the caller is still going through the rest.
        std::vector<runtime::Ref<lumo::ui::components::VQButton>> found;
        // A std::function because the lambda calls itself for nested containers.
        std::function<void(engine::display::DisplayObject&)> walk = [&](engine::display::DisplayObject& at) {
            auto* container = dynamic_cast<engine::display::DisplayObjectContainer*>(&at);
            // An object that cannot hold children ends this branch of the walk.
            if (!container)
                return;
            for (int32_t i = 0; i < container->numChildren(); ++i) {
                auto child = container->getChildAt(i);
                // A button is collected and not searched further, so its own label and images are
                // passed over. The root itself is not tested, only what lies below it.
                if (auto button = std::dynamic_pointer_cast<lumo::ui::components::VQButton>(child))
                    found.push_back(button);
                else if (child)
                    walk(*child);
            }
        };
        walk(root);
        return found;
    }
    // A tap where the player taps, then frames until the shell has left the page (or a while).
    bool tapLeaves(double x, double y, const std::string& from)
    {
        // The coordinates are stage positions, so the tap reaches whatever lies on top there, as a
        // finger would; a button covered by something else makes the wait fail.
        tap(x, y);
        // A changed page code is not enough, since the next page may still be loading; a caller
        // that goes on earlier would act during the loading. The result is false when the limit
        // passes.
        return waitFor([&] { return ui()->nowPageIndex() != from && !Loading::isLoading(); }, 5000);
    }
    // Escape on a page of no queued panel asks whether to quit and leaves the page.
    void expectEscapeOnlyAsks(const std::string& code)
    {
        // With a panel on the queue Escape would close that panel and never reach the question.
        // This assertion returns from the helper alone, so the calling test goes on with its next
        // check.
        ASSERT_EQ(ReturnPanelHandler::inst().size(), 0u) << "no page is on the back-key queue";
        backKey();
        EXPECT_TRUE(exitAsked()) << "Escape asks whether to quit";
        EXPECT_EQ(ui()->nowPageIndex(), code) << "and leaves the page";
        // Closed here because the caller taps the page next, and the question would still be in
        // front of it.
        closeExitQuestion();
    }
};

// The bottom menu's home button and, from the home page, its crew button.
constexpr double HOME_X = 34, HOME_Y = 920;
// Needed because the home button cannot show that the home page is left: it leads to the page that
// is already open.
constexpr double CREW_X = 140, CREW_Y = 920;

// Goes through the pages in one running game, so a page is opened from wherever the one before it
// led: the home page leaves to the crew, the others back to home.
TEST_F(EveryPageCloses, EveryPageLeavesByTheBottomMenuAndEscapeOnlyAsksToQuit)
{
    // The page codes the scenarios reach that show the bottom menu. The full-screen line-up
    // "0201" has its own test below; the boss and guild fight playbacks ("0502", "0515") leave
    // when their fight ends, as their own tests show.
    const char* const pages[] = { "01", "02", "03", "04", "05", "06", "07", "09", "0101", "0102", "0103", "0104",
        "0105", "0106", "0107", "0108", "0109", "0110", "0203", "0205", "0207", "0401", "0402", "0501",
        "0503", "0504", "0505", "0506", "0507", "0508", "0509", "0510", "0511", "0512", "0513", "0514",
        "0516", "0517", "0600", "0901", "0902", "9901", "9902" };
    for (const char* code : pages) {
        SCOPED_TRACE(std::string("page ") + code);
        // Cleared before the page opens and again after it, because opening a page can bring up
        // pop-ups of its own, which would take the Escape or the tap meant for the page.
        closeAllPopUps();
        // Recorded as a failure and skipped, not asserted, so one page that does not open leaves
        // the pages after it tested.
        if (!openPage(code)) {
            ADD_FAILURE() << "does not open";
            continue;
        }
        closeAllPopUps();
        expectEscapeOnlyAsks(code);
        // Compared as a std::string, since comparing the two char pointers would compare addresses
        // and not the text.
        const bool home = std::string(code) == "01";
        // The message reads the current page only when the check fails, so it names where the tap
        // really led.
        EXPECT_TRUE(home ? tapLeaves(CREW_X, CREW_Y, code) : tapLeaves(HOME_X, HOME_Y, code))
            << "the bottom menu leaves it; now " << ui()->nowPageIndex();
        if (!home) {
            // Leaving is not enough for these pages: the home button has to end at "01" and not at
            // some other page.
            EXPECT_EQ(ui()->nowPageIndex(), "01");
        }
    }
}

// The full-screen line-up shows no bottom menu: its cancel button leads back.
TEST_F(EveryPageCloses, TheLineUpLeavesByItsCancelButton)
{
    ASSERT_TRUE(openPage("0201"));
    closeAllPopUps();
    // The same Escape rule holds without the bottom menu, so it is checked before the way out is
    // tried.
    expectEscapeOnlyAsks("0201");
    auto lineUp = page<lumo::ui::displays::team::BuZhenPage>();
    // Both the page type and its button are asserted, because the next line dereferences the
    // button.
    ASSERT_TRUE(lineUp && lineUp->cancelBtn());
    // Tapped at the button's own place and not at fixed coordinates, so a moved button is still
    // found, provided it is on the stage.
    tapOn(*lineUp->cancelBtn());
    EXPECT_TRUE(waitFor([&] { return ui()->nowPageIndex() != "0201"; }, 5000)) << "the cancel button leaves it";
}

// Each dialog of the back-key queue closes with Escape, and the next Escape asks to quit.
TEST_F(EveryPageCloses, EveryQueuedDialogClosesWithEscape)
{
    // The dialogs are opened over the home page, which puts nothing on the back-key queue itself;
    // a size of 1 below therefore means the dialog alone.
    ASSERT_TRUE(openPage("01"));
    closeAllPopUps();
    using Make = std::function<runtime::Ref<lumo::ui::components::VQToolkitControl>()>;
    // Factories and not finished dialogs, so that a dialog is built when its turn comes and the
    // one before it is gone.
    const std::pair<const char*, Make> dialogs[] = {
        { "realm help", [] { return runtime::make<lumo::ui::displays::qiyu::RealmHelpPopWindow>(); } },
        { "stake shortage tip", [] { return runtime::make<lumo::ui::displays::qiyu::caiquan::CaiQuanFailedTipWindow>("1"); } },
        { "seven-day sign-in", [] { return runtime::make<lumo::ui::displays::qiandao::QianDaoPopWindow>(); } },
        { "dice board gains", [] { return runtime::make<lumo::ui::displays::qiyu::tanbao::TanBaoGainwidow>(); } },
    };
    for (const auto& [name, make] : dialogs) {
        SCOPED_TRACE(name);
        auto dialog = make();
        // Without a shown dialog the Escape below would bring up the quit question and the checks
        // after it would mislead, so the test ends here.
        ASSERT_TRUE(showPopUp(dialog));
        EXPECT_EQ(ReturnPanelHandler::inst().size(), 1u) << "it is on the back-key queue while open";
        backKey();
        // Closing takes effect over the following frames, so the disposed state is read after two
        // of them.
        frames(2);
        EXPECT_TRUE(dialog->isDisposed()) << "Escape closes it";
        EXPECT_EQ(popUpCount(), 0u);
        EXPECT_FALSE(exitAsked()) << "and asks nothing";
        // A dialog has to take its entry off the queue as it closes. An entry left behind would
        // swallow the next Escape, which the second press below also shows.
        EXPECT_EQ(ReturnPanelHandler::inst().size(), 0u);
        backKey();
        EXPECT_TRUE(exitAsked()) << "the next Escape asks whether to quit";
        // Also readies the next row: a question still open would raise the pop-up count and take
        // its Escape.
        closeExitQuestion();
    }
}

// Every dialog the scenarios reach closes through what the player has: Escape when it is on the
// back-key queue, else the close button of its frame; one with neither traps the player.
TEST_F(EveryPageCloses, EveryDialogTheScenariosReachClosesAsThePlayerCloses)
{
    using namespace lumo::ui::displays;
    namespace data = lumo::net::data;
    using runtime::JSON;
    using runtime::make;
    using runtime::Value;
    ASSERT_TRUE(openPage("01"));
    closeAllPopUps();
    // Makes a new record with each call, so the three dialogs that show a friend, an enemy or a
    // followed player do not share one.
    auto friendInfo = [] {
        auto info = make<data::player::FriendInfo>();
        info->name = "江映雪";
        return info;
    };
    // A role with its default values, which is enough to open and close the dialogs that take one.
    auto role = [] { return make<data::player::RoleData>(); };
    using Make = std::function<runtime::Ref<lumo::ui::components::VQToolkitControl>()>;
    // Many rows pass empty objects, empty lists or default records, so a dialog must be able to
    // open and close with almost no data. The rows marked [&] use the two helpers above by
    // reference, which holds because the table is used within this test.
    const std::pair<const char*, Make> dialogs[] = {
        { "follow info", [&] { return make<friend_::AttentionInfoWindow>(friendInfo()); } },
        { "enemy info", [&] { return make<friend_::EnemyInfoWindow>(friendInfo()); } },
        { "friend info", [&] { return make<friend_::FriendInfoWindow>(friendInfo()); } },
        { "leave message", [] { return make<friend_::LeaveMessegeWindow>(2, 77, "海盗"); } },
        { "send window", [] { return make<chat::SendMessageWindow>(0); } },
        { "horn offer", [] { return make<notice::BugLaBaPopWindow>(make<data::message::MessageChatItem>()); } },
        { "horn quantity", [] { return make<pop::BuyItemPop>(JSON::parse(R"({"itemid": 27010002, "price": 20, "count": 1})")); } },
        { "box from info", [] { return make<bag::BaoXiangInfoWindow>(JSON::parse("[]"), false); } },
        { "item info", [] { return make<bag::ItemInfoWindow>(JSON::parse(R"({"itemid": 27010002, "count": 1})")); } },
        { "pack info", [] { return make<bag::LiBaoInfoWindow>(JSON::parse("[]")); } },
        { "stakes bet", [] { return make<qiyu::caiquan::CaiQuanPopWindow>(); } },
        { "stakes result", [] { return make<qiyu::caiquan::CaiQuanResultWindow>(true, 0); } },
        { "auto-battle notice", [] { return make<pop::CangMingWindow>(false, 0, [] {}); } },
        { "recharge offers", [] { return make<pop::ChongZhiPopWindow>(); } },
        { "rebate window", [] { return make<chongzhiyouli::ChongZhiYouLiPopWindow>(); } },
        { "experience transfer stones", [] { return make<team::ChuanGongPopWindow>(); } },
        { "dungeon entry", [] { return make<lumo::idea::fb::EnterFBWindow>(Value::newObject()); } },
        { "guild throw", [] { return make<family::FamilyCaiQuanPopWindow>(true, false); } },
        { "guild duel records", [] { return make<family::FamilyCaiQuanZhanJiPopWindow>(make<data::banghui::BangEvents>()); } },
        { "guild creation", [] { return make<family::FamilyCreatePopWindow>(); } },
        { "guild spoils quantity", [] { return make<family::chuangguan::FamilyFenPeiPop>(); } },
        { "guild watch and claim", [] { return make<family::chuangguan::FamilyGuanZhanAndLingJiangPopWindow>(make<data::banghui::BangWarPrize>()); } },
        { "guild info", [] { return make<family::FamilyInfoPopWindow>(make<data::banghui::BanghuiDetail>()); } },
        { "guild notice editor", [] { return make<family::FamilyModifyNoticePopWindow>(); } },
        { "guild appointment", [] { return make<family::FamilyRenMingPopWindow>("海盗", 1001, 77); } },
        { "guild member picker", [] { return make<family::chuangguan::FamilySelectMemberPopWindow>(make<data::banghui::BanghuiMemberList>()); } },
        { "guild war status", [] { return make<family::chuangguan::FamilyZhanKuangPopWindow>(0, make<data::banghui::BangWarRankList>()); } },
        { "guild spoils record", [] { return make<family::chuangguan::FamilyZhanLiPinJILuPopWindow>(make<data::banghui::BangEvents>()); } },
        { "smelt result", [] { return make<chongzhu::FenJieResultPopWindow>(make<data::player::EquipSmeltRes>()); } },
        { "ascension", [&] { return make<team::FlyInfoPanel>(role(), nullptr, 0); } },
        { "arena invite", [] { return make<pk::FriendInviteView>(JSON::parse(R"({"name": "江映雪", "serverid": 1001, "playerid": 77})"), true); } },
        { "gem merge", [] { return make<baoshi::GemstoneLevelUpPopWindow>(JSON::parse(R"({"itemid": 27020001, "count": 4})")); } },
        { "gem select", [] { return make<baoshi::GemstoneSelectPopWindow>(60, "g", 1); } },
        { "announcement", [] { return make<notice::GongGaoPopWindow>(); } },
        { "refine result", [] { return make<equip::jinglian::JingLianReslutPopWindow>(Value::newObject()); } },
        { "feast exchange result", [] { return make<qiyu::kaorou::KaoRouDuiHuanResultPopWindow>(JSON::parse("[]")); } },
        { "feast catch", [] { return make<qiyu::kaorou::KaoRouKaiChiResultPopWindow>(0, 10); } },
        { "month sign-in", [] { return make<lumo::idea::activity::monthsign::MonthSignWindow>(make<lumo::idea::activity::monthsign::MonthSignData>()); } },
        { "reset confirm", [] { return make<pop::NoticePopWindow>("提示", "重置副本"); } },
        { "activation prompt", [] { return make<subTeam::NoticePopWindow2>("提示", "需要守护之泪", [] {}); } },
        { "dig prize", [] { return make<qiyu::langhuanfudi::PrizePopWindow>(); } },
        { "random reward", [] { return make<pop::RandomResPopWindow>(Value::newObject()); } },
        { "fusion materials", [] { return make<team::RonghePopWindow>(JSON::parse("[]")); } },
        { "boss line-up", [] { return make<pop::ShowTeamPopWindow>(make<data::player::TeamData>()); } },
        { "skill info", [] { return make<skill::SkillInfoPanel>(nullptr, 0); } },
        { "quick battle", [] { return make<suzhan::SuZhanPopWindow>(); } },
        { "sub-team bonus", [] { return make<subTeam::SubTeamPopWindow>(); } },
        { "experience card result", [] { return make<kuafu::TeamRoleAddExpResultPopWindow>(Value::newObject()); } },
        { "feast crew picker", [] { return make<kuafu::TeamRoleAddExpPopWindow>(); } },
        { "vip page", [] { return make<pop::VipContentPop>(); } },
        { "seclusion result", [] { return make<qiyu::xiulian::XiuLianResultPopWindow>(make<data::player::RoleBiguanRes>()); } },
        { "prayer result", [] { return make<qiyu::XuYuanResultWindow>(Value::newObject()); } },
        { "trial ranking", [] { return make<qiyu::XueZhanRankWindow>(); } },
        { "guidance result", [] { return make<qiyu::ZhiDianResultWindow>(Value::newObject()); } },
        { "member info", [&] { return make<team::RoleInfoPanel>(role()); } },
        { "fortune roll", [] { return make<pop::ZhaoCaiResultWindow>(make<data::huodong::ZhaoCaiResult>()); } },
        { "boss ranking", [] { return make<qiyu::luoxu::LuoXuPaiHangWindow>(); } },
        { "energy window", [] { return make<pk::HuiFuYiZhiWindow>(Value::newObject()); } },
        { "crew filter", [] { return make<pop::RankPopWindow>(0); } },
    };
    for (const auto& [name, build] : dialogs) {
        SCOPED_TRACE(name);
        // At the top of the loop, so that a dialog which stayed open in the last row is removed
        // and is not counted against this one.
        closeAllPopUps();
        auto dialog = build();
        // A dialog that cannot be shown is recorded under its name and the loop moves on, which
        // keeps the remaining rows tested.
        if (!showPopUp(dialog)) {
            ADD_FAILURE() << "does not build";
            continue;
        }
        // The cast gives null for a dialog that is not built on the common frame, and such a
        // dialog then counts as having no close button.
        auto frame = std::dynamic_pointer_cast<lumo::ui::components::PopupFrame>(dialog);
        auto close = frame ? frame->closeButton() : nullptr;
        // The order of the cases matters: a queued dialog is tried with Escape alone, even if it
        // also has a close button. Pressing Escape with an empty queue would ask whether to quit
        // and close nothing.
        if (ReturnPanelHandler::inst().size() > 0) {
            backKey();
        } else if (close && close->stage() && close->visible()) {
            // Reached only for a button that is on the stage and visible, since a hidden one is no
            // way out for the player.
            tapOn(*close);
        } else {
            // No close button: one of its own buttons (its OK, its cancel) leads out.
            for (auto& button : buttonsOf(*dialog)) {
                // An earlier button may have closed the dialog; the list still holds the others,
                // but they no longer belong to anything on the stage.
                if (dialog->isDisposed())
                    break;
                // Asked again for each button at its turn, because a tap before it may have hidden
                // or removed it.
                if (button->stage() && button->visible())
                    tapOn(*button);
                // Lets the tap take effect, so that the disposed check at the top of the next turn
                // sees its result and no further button is tried without need.
                frames(2);
            }
            // A help text without buttons closes on a tap anywhere on it.
            if (!dialog->isDisposed() && dialog->stage())
                tapOn(*dialog);
        }
        // Needed for the Escape and close button cases, which have not waited yet, and for the
        // final tap on the dialog itself.
        frames(2);
        EXPECT_TRUE(dialog->isDisposed()) << "it traps the player: Escape, its close button and its own buttons leave it open";
        // Catches an Escape that went past the dialog to the game, or a button that led to the
        // quit question instead of closing.
        EXPECT_FALSE(exitAsked()) << "closing it asks nothing";
        // Runs after a failed check as well, so that a question raised by this row cannot reach
        // the next one.
        closeExitQuestion();
    }
}

}
