// The bag row: the action each kind offers and what it does, the open-ten button by VIP level,
// and the gift-pack preview.

#include <gtest/gtest.h>

#include <algorithm>

#include "BagTestBase.h"
#include "engine/text/TextField.h"
#include "lumo/net/data/player/ItemData.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/displays/bag/BagItemRender.h"
#include "lumo/ui/common/layerScrollController/LayerScrollContainer.h"
#include "lumo/ui/displays/bag/BagPanel.h"
#include "lumo/ui/displays/bag/ItemKinds.h"
#include "lumo/ui/displays/bag/LiBaoInfoWindow.h"
#include "lumo/ui/displays/entry/EntryGolden.h"
#include "lumo/net/data/player/RoleBagData.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/displays/kuafu/TeamRoleAddExpPopWindow.h"
#include "lumo/ui/displays/kuafu/TeamRoleAddListRender.h"
#include "lumo/ui/displays/pop/UseItemPop.h"
#include "toolkit/data/ListCollection.h"

using lumo::net::data::player::ItemData;
using lumo::ui::displays::bag::BagItemRender;
using lumo::ui::displays::bag::BagPanel;
using lumo::ui::displays::bag::LiBaoInfoWindow;
using namespace bag_test;

namespace {

// Fixture for tests that find rows by item id rather than by position, so they do not depend on
// the order the page sorts the bag into.
class BagItemRenderTest : public BagTestBase {
protected:
    // Stores the bag before the page opens, then waits for the atlas and the list and gives the
    // rows two more frames. The page is returned even if the wait ran out, so each test asserts on
    // it and on the row controls it needs.
    runtime::Ref<BagPanel> open(const std::vector<std::string>& items)
    {
        storeBag(items);
        EXPECT_TRUE(openPage("0105"));
        auto p = page<BagPanel>();
        waitFor([&] { return p && p->atlasLoadComplete() && p->list(); });
        frames(2);
        return p;
    }
    runtime::Ref<BagItemRender> row(const BagPanel& p, int32_t itemid)
    {
        for (auto& r : p.rows()) {
            if (r && r->itemData() && r->itemData()->itemid == itemid)
                return r;
        }
        // ADD_FAILURE records the failure without leaving the function, which a method with a
        // return value needs. The test goes on with null, so callers assert on the row before they
        // use it.
        ADD_FAILURE() << "no row " << itemid;
        return nullptr;
    }
    // {itemid, quantity} of each entry of a preview.
    static std::vector<std::pair<int32_t, int32_t>> entries(const runtime::Value& list)
    {
        // A null preview gives an empty vector here, just as an empty array would. The preview
        // test therefore checks isNull separately to tell "no window" from "nothing listed".
        std::vector<std::pair<int32_t, int32_t>> out;
        for (size_t i = 0; list.isArray() && i < list.length(); ++i) {
            auto it = list[i].as<ItemData>();
            out.push_back({ it->itemid, it->quantity });
        }
        return out;
    }
};

TEST_F(BagItemRenderTest, EachKindShowsItsCaptionOrNoButton)
{
    using lumo::ui::displays::bag::itemKindOf;
    struct Case {
        int32_t itemid;
        const char* rowIcon;
        bool shown;
        const char* windowCaption;
    } cases[] = {
        { PACK, "btn_open_upSkin", true, "text_kaiqi" },
        { BOX, "btn_open_upSkin", true, "text_kaiqi" },
        { KEY, "btn_open_upSkin", true, "text_kaiqi" },
        { INHERIT, "btn_chuancheng_upSKin", true, "text_chuancheng" },
        { PRACTICE, "btn_xiulian_upSKin", true, "text_xiulian" },
        { RENAME, "btn_use_upSkin", true, "text_shiyong" },
        { AID, nullptr, false, nullptr },
        // Crew fragments and skills keep the plain button in a row and offer nothing in a window.
        { 13000001, nullptr, true, nullptr },
    };
    // The kinds are looked up by id alone, before any page is open. EXPECT_STREQ takes two null
    // pointers as equal and null against a string as a failure, so nullptr in a case means that
    // the kind must have no icon or caption.
    for (const auto& c : cases) {
        const auto& kind = itemKindOf(c.itemid);
        EXPECT_STREQ(kind.rowIcon, c.rowIcon) << c.itemid;
        EXPECT_EQ(!kind.rowHidden, c.shown) << c.itemid;
        EXPECT_STREQ(kind.windowCaption, c.windowCaption) << c.itemid;
    }
    auto p = open({ item(AID), item(EXP_CARD, 3), item(BOX) });
    ASSERT_TRUE(p);
    auto aid = row(*p, AID), card = row(*p, EXP_CARD), box = row(*p, BOX);
    ASSERT_TRUE(aid && aid->button() && card && card->button() && box && box->button());
    // A hidden button still exists: the assertion above needs aid->button() to be non-null, and
    // only its visibility differs from the other rows.
    EXPECT_FALSE(aid->button()->visible());
    // The experience card is an aid, yet it offers its use.
    EXPECT_TRUE(card->button()->visible());
    EXPECT_TRUE(box->button()->visible());
}

TEST_F(BagItemRenderTest, BoxesAndKeysOpenTenFromVipSix)
{
    runtime::Ref<BagPanel> p;
    // The page is opened once, at VIP 5. For VIP 6 the same stored bag is sent to the UI again, so
    // the ten button has to appear on a page that is already showing, not just on a newly opened
    // one.
    for (int32_t vip : { 5, 6 }) {
        setVip(vip);
        if (!p) {
            p = open({ item(BOX, 3), item(KEY), item(PACK) });
            ASSERT_TRUE(p);
        } else {
            hub()->sendDataToUI("BagData", stored("BagData"));
            frames(3);
        }
        for (int32_t id : { BOX, KEY }) {
            auto r = row(*p, id);
            ASSERT_TRUE(r && r->button());
            EXPECT_EQ(r->tenButton() != nullptr, vip >= 6) << id << " at VIP " << vip;
            if (!r->tenButton())
                continue;
            // The ten button sits level with the plain button and to its left.
            EXPECT_DOUBLE_EQ(r->tenButton()->y(), r->button()->y());
            EXPECT_LT(r->tenButton()->x(), r->button()->x());
        }
        // A gift pack gets no ten button at either level, so the VIP level alone does not bring it
        // out.
        auto pack = row(*p, PACK);
        ASSERT_TRUE(pack);
        EXPECT_EQ(pack->tenButton(), nullptr);
    }
    // The picture is compared after the loop has left the page at VIP 6 and before the tap below
    // can change anything on the stage.
    EXPECT_EQ(entry_test::compareStageAtHalfSize(*engine, "bag_vip6", "lumo/golden/bag"), "");
    // Ten even with three owned: the server decides.
    auto box = row(*p, BOX);
    ASSERT_TRUE(box && box->tenButton());
    tapOn(*box->tenButton());
    auto ten = sentOf(7, 6);
    ASSERT_EQ(ten.size(), 1u);
    EXPECT_EQ(ten[0]["itemid"].toInt32(), BOX);
    EXPECT_EQ(ten[0]["count"].toInt32(), 10);
}

TEST_F(BagItemRenderTest, TheActionUsesOpensTheCardWindowRenamesOrGoesToCultivation)
{
    // Three items fit in the list without scrolling, which matters because tapOn touches the point
    // where a control lies and does not bring it into view.
    auto p = open({ item(BOX), item(EXP_CARD, 3), item(PRACTICE) });
    ASSERT_TRUE(p);
    auto box = row(*p, BOX), expCard = row(*p, EXP_CARD), practice = row(*p, PRACTICE);
    ASSERT_TRUE(box && box->button() && expCard && expCard->button() && practice && practice->button());
    tapOn(*box->button());
    // Using one box sends action 2 of module 7 with data 1. This request stays in the record, so
    // the later checks for a size of 1 mean that neither the card nor the practice scroll sent
    // another.
    auto used = sentOf(7, 2);
    ASSERT_EQ(used.size(), 1u);
    EXPECT_EQ(used[0]["itemid"].toInt32(), BOX);
    EXPECT_EQ(used[0]["data"].toInt32(), 1);

    tapOn(*expCard->button());
    auto card = popUpOf<lumo::ui::displays::kuafu::TeamRoleAddExpPopWindow>();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->mode(), lumo::ui::displays::kuafu::TeamRoleAddExpPopWindow::Mode::ExpCard);
    EXPECT_EQ(sentOf(7, 2).size(), 1u);
    // The card window has to go before the next tap, since the practice button is on the page
    // beneath it.
    toolkit::core::PopUpManager::removeAllPopup();

    tapOn(*practice->button());
    EXPECT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "0101"; }));
    EXPECT_EQ(sentOf(7, 2).size(), 1u);
}

// Four cards of the experience-card range, each its own record.
class ExpCardUseTest : public BagItemRenderTest {
protected:
    // Adds ids 24000082 to 24000084 beside the base fixture's experience card. The method returns
    // all, not cards, so it relies on cards referring to the table held inside all.
    runtime::Value tables() const override
    {
        runtime::Value all = BagItemRenderTest::tables();
        runtime::Value cards = all["FuZhu"];
        for (int32_t id = EXP_CARD + 1; id <= EXP_CARD + 3; ++id)
            cards.set(std::to_string(id), runtime::JSON::parse(R"({"info": {"name": "card", "desc": "experience"}})"));
        return all;
    }
};

TEST_F(ExpCardUseTest, TheCardThePickedMemberAndTheChosenCountAreSent)
{
    using lumo::ui::displays::kuafu::TeamRoleAddExpPopWindow;
    using lumo::ui::displays::kuafu::TeamRoleAddListRender;
    using lumo::ui::displays::pop::UseItemPop;
    using Step = UseItemPop::Step;
    // The quantity starts at 1, AddMax adds 10, and the result is capped at the number owned. With
    // 15 owned, one AddMax gives 11 and a second gives 15, not 21. With 5 owned, five Add presses
    // go 2, 3, 4, 5, 5 and Cut gives 4; without the cap the result would be 5.
    struct Case {
        int32_t card;
        int32_t owned;
        std::vector<Step> presses;
        int32_t num;
    } cases[] = {
        { EXP_CARD, 5, { Step::AddMax }, 5 },
        { EXP_CARD + 1, 15, { Step::AddMax }, 11 },
        { EXP_CARD + 2, 15, { Step::AddMax, Step::AddMax }, 15 },
        { EXP_CARD + 3, 5, { Step::Add, Step::Add, Step::Add, Step::Add, Step::Add, Step::Cut }, 4 },
    };
    // Two members are needed because each case picks the second entry of the picker.
    center()->saveClintData("RoleBagData", runtime::Value(manager_test::record<lumo::net::data::player::RoleBagData>(
        R"({"roles": [{"role_id": 10010002, "level": 60}, {"role_id": 10010003, "level": 1}]})")));
    std::vector<std::string> bag;
    for (const auto& c : cases)
        bag.push_back(item(c.card, c.owned));
    auto p = open(bag);
    ASSERT_TRUE(p && p->list());
    for (const auto& c : cases) {
        // Requests from earlier cases stay in the record, so each case expects exactly one more
        // than this count and reads the last one.
        const size_t before = sentOf(7, 5).size();
        // The list shows three rows and a half: the card's row is scrolled to the top first.
        auto cardRow = row(*p, c.card);
        ASSERT_TRUE(cardRow && cardRow->button()) << c.card;
        auto button = cardRow->button();
        // The position leaves 20 units above the button and is held at 0 for a row near the top.
        // The list is validated and two frames run so that tapOn measures the button where it ends
        // up.
        p->list()->setVerticalScrollPosition(std::max(0.0, button->y() - 20));
        p->list()->validate();
        frames(2);
        tapOn(*button);
        auto picker = popUpOf<TeamRoleAddExpPopWindow>();
        ASSERT_TRUE(picker && picker->list()) << c.owned;
        frames(3);
        // The second row is picked so that a request which simply took the first member would fail
        // the roleid check.
        auto secondRow = std::dynamic_pointer_cast<TeamRoleAddListRender>(picker->list()->getRenderByIndex(1));
        ASSERT_TRUE(secondRow && secondRow->nameText()) << c.owned;
        auto& second = *secondRow;
        // The expected id is read from the picker's own data instead of being written out, so the
        // test holds whichever order the picker lists the members in.
        const int32_t roleId = picker->list()->dataProvider()->getItemAt(1)["role_id"].toInt32();
        tapOn(*second.nameText());
        ASSERT_TRUE(picker->okButton());
        tapOn(*picker->okButton());
        // Confirming the member leads to the quantity window; the card is sent only after that
        // window is confirmed too.
        frames(3);
        auto quantity = popUpOf<UseItemPop>();
        ASSERT_TRUE(quantity) << c.owned;
        for (Step s : c.presses) {
            ASSERT_TRUE(quantity->quantityButton(s));
            tapOn(*quantity->quantityButton(s));
        }
        ASSERT_TRUE(quantity->okButton());
        tapOn(*quantity->okButton());
        auto sent = sentOf(7, 5);
        ASSERT_EQ(sent.size(), before + 1) << c.owned << " then " << c.presses.size() << " presses";
        EXPECT_EQ(sent.back()["itemid"].toInt32(), c.card);
        EXPECT_EQ(sent.back()["roleid"].toInt32(), roleId);
        EXPECT_EQ(sent.back()["num"].toInt32(), c.num) << c.owned << " then " << c.presses.size() << " presses";
        // popUpOf returns the first window of a type, so one left open here could be mistaken for
        // the next case's.
        toolkit::core::PopUpManager::removeAllPopup();
    }
}

TEST_F(BagItemRenderTest, ThePreviewListsThePacksContents)
{
    const std::string serverExtra = R"({"name": "gift", "desc": "from the server", "items": [{"itemid": 25000002, "quantity": 7}]})";
    struct Case {
        const char* what;
        std::string entry;
        bool window;
        std::vector<std::pair<int32_t, int32_t>> listed;
    } cases[] = {
        { "items, then gold; no currency at point 0", item(PACK), true, { { BOX, 2 }, { KEY, 1 }, { -1, 500 } } },
        { "the currency", item(PACK_TWO), true, { { -2, 300 } } },
        // Every record carries an empty extra: the table still decides.
        { "an empty extra", item(PACK, 1, "{}"), true, { { BOX, 2 }, { KEY, 1 }, { -1, 500 } } },
        { "the server's pack", item(SERVER_PACK, 1, serverExtra), true, { { KEY, 7 } } },
        { "the silent pack", item(SILENT_PACK), false, {} },
        { "no pack", item(BOX), false, {} },
    };
    for (const auto& c : cases) {
        // The preview is computed straight from a record, with no page open. A null result means
        // that no window is offered.
        auto record = manager_test::record<ItemData>(c.entry);
        auto listed = BagItemRender::previewItems(*record);
        EXPECT_EQ(!listed.isNull(), c.window) << c.what;
        EXPECT_EQ(entries(listed), c.listed) << c.what;
    }

    auto p = open({ item(PACK), item(BOX), item(SERVER_PACK, 1, serverExtra) });
    ASSERT_TRUE(p);
    auto server = row(*p, SERVER_PACK), box = row(*p, BOX), pack = row(*p, PACK);
    ASSERT_TRUE(server && server->nameField() && server->descField() && box && box->frame() && pack && pack->frame());
    EXPECT_EQ(server->nameField()->text(), "gift");
    EXPECT_EQ(server->descField()->text(), "from the server");
    EXPECT_EQ(server->tenButton(), nullptr);
    // The box is tapped first, while no preview can be open, so the absence of a window is really
    // the box's doing.
    tapOn(*box->frame());
    EXPECT_FALSE(popUpOf<LiBaoInfoWindow>());
    tapOn(*pack->frame());
    auto window = popUpOf<LiBaoInfoWindow>();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->winType(), "libao");
    // The three entries are two boxes, one key and the 500 gold.
    EXPECT_EQ(entries(window->items()).size(), 3u);
    // Tapping a frame only previews: neither tap may send a use request.
    EXPECT_TRUE(sentOf(7, 2).empty());
}

}
