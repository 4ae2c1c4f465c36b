// The mail page and its rows: the first 30 mails under four tabs, a new mailbox refilling the
// highlighted tab, the row's text and buttons by type and status, and the answers and claims
// written into the mail at once.

#include <gtest/gtest.h>

#include <malloc.h>

#include "engine/text/TextField.h"
#include "lumo/net/data/mail/MailItem.h"
#include "lumo/net/data/mail/MailList.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/components/VQTitlePanel.h"
#include "lumo/ui/data/WarDataManager.h"
#include "lumo/ui/displays/friend/LeaveMessegeWindow.h"
#include "lumo/ui/displays/mail/MailItemRender2.h"
#include "toolkit/controls/ListDataViewPort.h"
#include "lumo/ui/displays/mail/MailPage.h"
#include "runtime/gpu/textures/TextureBase.h"
#include "toolkit/data/ListCollection.h"
#include "../chat/ChatTest.h"

using lumo::net::data::mail::MailItem;
using lumo::net::data::mail::MailList;
using Row = lumo::ui::displays::mail::MailItemRender2;

namespace {

// Fixture for the mail tests: mails are built by mail(), put in the data center by holdMails(),
// shown by openMail() and read back through rows() and row(). A test holds its mails before
// opening the page, or sends them to the open page with sendDataToUI.
class MailTest : public chat_test::ChatTest {
protected:
    // The sender's id is 30 plus the type, so a window opened from a row can be traced to its
    // mail: type 5 gives player 35. The default content "c" is what the sentences quote as rank or
    // skill.
    static runtime::Ref<MailItem> mail(int type, int status, const char* content = "c", int time = 5)
    {
        auto item = runtime::make<MailItem>();
        item->type = type;
        item->status = status;
        item->serverid = 1;
        item->playerid = 30 + type;
        item->name = "寄件人";
        item->content = content;
        item->time = time;
        return item;
    }
    // The list takes the caller's own refs, not copies, which is how a test can read from its
    // MailItem the status a tapped row wrote.
    void holdMails(const std::vector<runtime::Ref<MailItem>>& mails)
    {
        auto list = runtime::make<MailList>();
        for (auto& m : mails)
            list->mails.push_back(m);
        hub()->data()->saveClintData("MailData", runtime::Value(list));
    }
    // Gives null when the page does not open, so callers assert the result before using it. The
    // three frames let the page lay out its list first.
    runtime::Ref<lumo::ui::displays::mail::MailPage> openMail()
    {
        if (!openPage("0107"))
            return nullptr;
        frames(3);
        return page<lumo::ui::displays::mail::MailPage>();
    }
    // A list without a provider counts as 0 rows, the same as an empty one.
    static size_t rows(const lumo::ui::displays::mail::MailPage& page)
    {
        auto& provider = page.list()->dataProvider();
        return provider ? provider->length() : 0;
    }
    // The list shows a few rows above the bottom menu: the row is scrolled into view first.
    runtime::Ref<Row> row(const lumo::ui::displays::mail::MailPage& page, int32_t index)
    {
        frames(2);
        page.list()->scrollToDisplayIndex(index, 0);
        frames(2);
        auto* port = page.list()->items();
        // A child's place in the viewport need not be its row number, so the row is found by its
        // own index(). Null means the row is not among the shown children.
        for (int32_t i = 0; port && i < port->numChildren(); ++i) {
            auto shown = std::dynamic_pointer_cast<Row>(port->getChildAt(i));
            if (shown && shown->index() == index)
                return shown;
        }
        return nullptr;
    }
};

class MailPage : public MailTest {};
class MailItemRender2 : public MailTest {};

struct RowCase {
    int type;
    int status;
    const char* body;    // after "寄件人\n"
    const char* main;    // the main button's icon, or null
    bool agree;
    const char* label;   // the shown label, or null
};

}

TEST_F(MailPage, TabsKeepTheirTypesAmongTheFirstThirtyMails)
{
    std::vector<runtime::Ref<MailItem>> mails;
    // Ten mails each of types 1, 2 and 3, followed by ten of type 4 at positions 30 to 39.
    for (int i = 0; i < 30; ++i)
        mails.push_back(mail(1 + i % 3, 0));
    for (int i = 0; i < 10; ++i)
        mails.push_back(mail(4, 1));
    // Position 3 held a type 1 mail (1 + 3 % 3), so nine of that type are left. Type 9 belongs to
    // none of tabs 1 to 3, yet still counts among the 30 rows of the opening tab.
    mails[3] = mail(9, 0);
    holdMails(mails);
    size_t before = server.requestsTo("cmd.php").size();
    auto mailPage = openMail();
    ASSERT_TRUE(mailPage);
    EXPECT_EQ(rows(*mailPage), 30u);
    // 19 is the nine mails left of type 1 plus ten of another type. The type 4 mails lie past the
    // first 30, which leaves tab 3 empty below.
    EXPECT_EQ(mailPage->listData(1)->length(), 19u);
    EXPECT_EQ(mailPage->listData(2)->length(), 10u);
    EXPECT_EQ(mailPage->listData(3)->length(), 0u);
    // A mailbox was held before the page opened, so 15/1, the request for one, must not be among
    // those sent.
    for (auto& sent : server.requestsTo("cmd.php"))
        EXPECT_NE(sent.queryValue("moduleId") + "/" + sent.queryValue("actId"), "15/1");
    (void)before;
}

TEST_F(MailPage, ANewMailboxRefillsTheHighlightedTabAndNoneHeldIsAskedFor)
{
    // No mailbox is held here, so opening the page has to send request 15/1 itself.
    auto mailPage = openMail();
    ASSERT_TRUE(mailPage);
    ASSERT_TRUE(waitForRequests("cmd.php", 2));
    bool asked = false;
    for (auto& sent : server.requestsTo("cmd.php"))
        asked = asked || (sent.queryValue("moduleId") == "15" && sent.queryValue("actId") == "1");
    EXPECT_TRUE(asked);
    EXPECT_EQ(rows(*mailPage), 0u);
    hub()->sendDataToUI("MailData", runtime::Value(runtime::make<MailList>()));
    // An empty mailbox still gives each tab a list of length 0, not a null one.
    for (int32_t tab = 0; tab < 4; ++tab)
        EXPECT_EQ(mailPage->listData(tab)->length(), 0u);
    expectScreen("mail_empty");

    // The last tab is highlighted before the new mailbox comes. Just one of the three mails is of
    // type 4, so one row shows that the tab was kept; a fall back to the first tab would show
    // three.
    mailPage->tabBar()->setSelectIndex(3);
    frames(3);
    holdMails({ mail(4, 1), mail(1, 0), mail(3, 0) });
    hub()->sendDataToUI("MailData", hub()->data()->getDataByType("MailData"));
    EXPECT_EQ(mailPage->tabBar()->selectIndex(), 3);
    EXPECT_EQ(rows(*mailPage), 1u);
    // Data that is no mailbox changes nothing.
    hub()->sendDataToUI("MailData", runtime::Value::newObject());
    EXPECT_EQ(rows(*mailPage), 1u);
    // About a second after a fill the list is back at its top.
    mailPage->list()->setVerticalScrollPosition(50);
    seconds(1.1);
    EXPECT_EQ(mailPage->list()->verticalScrollPosition(), 0);
}

TEST_F(MailItemRender2, TextAndButtonsFollowTypeAndStatus)
{
    // The table is checked on the static lookOf() and bodyText(), without a page. It covers
    // statuses that share a text but not a button (type 1 with 1 and 2) and a type with no look of
    // its own (9), which gives an empty body and no button.
    const RowCase cases[] = {
        { 1, 0, "对方在竞技场中挑战本战船，船员们齐心协力，将对方击败。", nullptr, false, nullptr },
        { 1, 1, "对方在竞技场中挑战本战船，船员们被对方击败，排名滑落至c。", "btn_jinji_upSkin", false, nullptr },
        { 1, 2, "对方在竞技场中挑战本战船，船员们被对方击败，排名滑落至c。", nullptr, false, nullptr },
        { 2, 0, "对方偷袭了本战船，想抢夺本战船的“c”技能碎片，船员们奋力反抗，击退对手。", nullptr, false, nullptr },
        { 2, 1, "对方偷袭了本战船，想抢夺本战船的“c”技能碎片，船员们奋力反抗，奈何不敌对手碎片被对方抢走。", "btn_fanji_upSkin", false, nullptr },
        { 3, 7, "c", "btn_msg_upSkin", false, nullptr },
        { 4, 1, "c", "btn_get", false, nullptr },
        { 4, 2, "c", nullptr, false, "已领取" },
        { 4, 0, "c", nullptr, false, nullptr },
        { 5, 0, "寄件人船长想加你为好友，与你一起冒险，共赴长风水道。", "btn_reject_upSkin", true, nullptr },
        { 5, 1, "寄件人船长想加你为好友，与你一起冒险，共赴长风水道。", "btn_msg_upSkin", false, "已同意" },
        { 5, 2, "寄件人船长想加你为好友，与你一起冒险，共赴长风水道。", "btn_msg_upSkin", false, "已拒绝" },
        { 9, 0, "", nullptr, false, nullptr },
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.status));
        auto& look = Row::lookOf(c.type, c.status);
        // A std::string must not be built from a null pointer, so null becomes "" on both sides. A
        // missing icon and an empty one therefore compare equal.
        EXPECT_EQ(std::string(look.icon ? look.icon : ""), std::string(c.main ? c.main : ""));
        EXPECT_EQ(look.agree, c.agree);
        auto item = mail(c.type, c.status);
        EXPECT_EQ(Row::bodyText(look.body, *item), c.body);
        // The label counts when it is both shown and has a text; either one missing is read as no
        // label.
        EXPECT_EQ(std::string(look.labelShown && look.labelText ? look.labelText : ""), std::string(c.label ? c.label : ""));
    }
}

TEST_F(MailItemRender2, AnswersAndClaimsStayWithTheMailWhenTheRowIsRebuilt)
{
    auto request = mail(5, 0);
    auto prize = mail(4, 1);
    auto defeat = mail(2, 1);
    // The order of the mails gives the row numbers used below: request 0, prize 1, defeat 2.
    holdMails({ request, prize, defeat, mail(3, 0, "hi", 59) });
    auto mailPage = openMail();
    ASSERT_TRUE(mailPage);
    auto first = row(*mailPage, 0);
    ASSERT_TRUE(first && first->mainButton() && first->agreeButton());
    EXPECT_LT(first->agreeButton()->x(), first->mainButton()->x());
    EXPECT_FALSE(first->replyButton()->visible());
    // Counted before the first tap, so that the requests sent while the page opened are left out
    // of the check further down.
    size_t before = server.requestsTo("cmd.php").size();
    tapOn(*first->agreeButton());
    EXPECT_EQ(request->status, 1);
    EXPECT_EQ(first->label()->text(), "已同意");
    EXPECT_TRUE(first->replyButton()->visible());
    EXPECT_FALSE(first->mainButton()->visible());
    tapOn(*first->replyButton());
    auto message = waitForPopUp<lumo::ui::displays::friend_::LeaveMessegeWindow>();
    ASSERT_TRUE(message);
    // 35 is 30 plus type 5: the window is addressed to the sender of the request.
    EXPECT_EQ(message->playerId(), 35);
    // The message window is removed so that it does not lie over the row tapped next.
    toolkit::core::PopUpManager::removeAllPopup();

    auto second = row(*mailPage, 1);
    ASSERT_TRUE(second && second->mainButton());
    tapOn(*second->mainButton());
    EXPECT_EQ(prize->status, 2);
    EXPECT_EQ(second->label()->text(), "已领取");
    Loading::hideLoading();

    auto third = row(*mailPage, 2);
    ASSERT_TRUE(third && third->mainButton());
    tapOn(*third->mainButton());
    // "0107" is the id openMail() opened, kept so that the fight knows which page it came from.
    EXPECT_EQ(hub()->data()->warData->fightFromPage, "0107");
    // Unlike the answer and the claim, the counter-attack leaves the status as it was, which is
    // why the rebuilt row below has its button again.
    EXPECT_EQ(defeat->status, 1);

    // The taps above must bring at least three new requests. They are looked up by module and act
    // below, so their order does not matter.
    ASSERT_TRUE(waitForRequests("cmd.php", before + 3));
    std::vector<std::string> sent;
    auto all = server.requestsTo("cmd.php");
    for (size_t i = before; i < all.size(); ++i)
        sent.push_back(all[i].queryValue("moduleId") + "/" + all[i].queryValue("actId"));
    EXPECT_NE(std::find(sent.begin(), sent.end(), "21/7"), sent.end());
    EXPECT_NE(std::find(sent.begin(), sent.end(), "15/5"), sent.end());
    EXPECT_NE(std::find(sent.begin(), sent.end(), "13/3"), sent.end());

    // Rebuilt before the next mailbox: the answered request and the claim keep their look, the
    // counter-attack offers itself again.
    first->setData(first->data());
    EXPECT_EQ(first->label()->text(), "已同意");
    // After a rebuild the button does not exist at all, whereas the tap above merely hid the main
    // button.
    EXPECT_FALSE(first->agreeButton());
    second->setData(second->data());
    EXPECT_FALSE(second->mainButton());
    EXPECT_EQ(second->label()->text(), "已领取");
    third->setData(third->data());
    EXPECT_TRUE(third->mainButton() && third->mainButton()->visible());
    // A recycled row given a system mail shows no reply button.
    auto data = runtime::Value::newObject();
    data.set("mailItem", runtime::Value(mail(4, 0)));
    // A row's data carries the mail and the atlas its pictures come from; the atlas is borrowed
    // from the row's present data.
    data.set("atlas", first->data()["atlas"]);
    first->setData(data);
    EXPECT_FALSE(first->replyButton());
    EXPECT_FALSE(first->mainButton());
}

TEST_F(MailItemRender2, AgesReadInTheLargestWholeUnit)
{
    struct Age {
        int seconds;
        const char* text;
    };
    // The values sit on the edges of the units. 0 is raised to one second, and 86399 seconds, one
    // short of a day, is cut down to 23 hours, not rounded up.
    const Age ages[] = { { 0, "1秒前" }, { 59, "59秒前" }, { 60, "1分钟前" }, { 86399, "23小时前" }, { 86400, "1天前" } };
    std::vector<runtime::Ref<MailItem>> mails;
    for (const Age& a : ages)
        mails.push_back(mail(3, 0, "c", a.seconds));
    holdMails(mails);
    auto mailPage = openMail();
    ASSERT_TRUE(mailPage);
    for (size_t i = 0; i < std::size(ages); ++i) {
        SCOPED_TRACE(ages[i].seconds);
        auto shown = row(*mailPage, int32_t(i));
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->timeText()->text(), ages[i].text);
        EXPECT_EQ(shown->text()->text(), "寄件人\nc");
    }
}

// A mailbox delivered a thousand times in one frame (each a reply's own records) leaves the
// page as one delivery does: the rows' textures, the C library's heap and the page's held
// timers stay where they were, and the list is back at its top a second after the last.
TEST_F(MailPage, AThousandMailboxesInOneFrameHoldWhatOneDoes)
{
    // The number goes into the content, so types 2 and 3, whose texts quote it, need newly drawn
    // text with each delivery. A type 1 mail with status 0 reads the same each time.
    auto box = [](int n) {
        auto list = runtime::make<MailList>();
        for (int i = 0; i < 30; ++i)
            list->mails.push_back(mail(1 + i % 3, 0, ("第" + std::to_string(n) + "封").c_str()));
        return runtime::Value(list);
    };
    hub()->data()->saveClintData("MailData", box(0));
    auto mailPage = openMail();
    ASSERT_TRUE(mailPage);
    hub()->sendDataToUI("MailData", box(1));
    frames(3);
    // The baselines are taken after one delivery has been drawn, so the cost of the page itself is
    // already in them.
    const size_t textures = runtime::gpu::textures::TextureBase::liveBytes();
    // arena and hblkhd add up to the memory the C library has taken from the system, by growing
    // the heap and by mapping. It is the footprint, not the bytes in use.
    const size_t heap = mallinfo2().arena + mallinfo2().hblkhd;
    const size_t held = mailPage->bag().size();
    // Deliveries 2 to 1001 make a thousand, with no frame between them.
    for (int n = 2; n < 1002; ++n)
        hub()->sendDataToUI("MailData", box(n));
    frames(3);
    EXPECT_EQ(rows(*mailPage), 30u);
    EXPECT_LE(runtime::gpu::textures::TextureBase::liveBytes(), textures + textures / 4);
    // The allowance is 16 MiB, about 16.8 KB for each of the thousand deliveries, so growth beyond
    // that rate fails the test.
    EXPECT_LT(mallinfo2().arena + mallinfo2().hblkhd, heap + (16u << 20));
    // One more held entry is allowed; a timer kept for each delivery would add a thousand.
    EXPECT_LE(mailPage->bag().size(), held + 1);
    mailPage->list()->setVerticalScrollPosition(50);
    seconds(1.1);
    EXPECT_EQ(mailPage->list()->verticalScrollPosition(), 0);
}
