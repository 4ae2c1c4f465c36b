// The crew picker in its three modes and the experience card result: the rows each mode
// lists and shows, the refusals of training, the cards sent for the picked member, and a
// result for a member the bag lacks.

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/displays/FaintTexts.h"
#include "lumo/ui/displays/kuafu/TeamRoleAddExpPopWindow.h"
#include "lumo/ui/displays/kuafu/TeamRoleAddExpResultPopWindow.h"
#include "lumo/ui/displays/kuafu/TeamRoleAddListRender.h"
#include "lumo/ui/displays/pop/UseItemPop.h"
#include "lumo/ui/displays/team/CultivationTest.h"
#include "lumo/ui/displays/team/TeamRoleView.h"
#include "lumo/net/data/player/ExpCardUseRes.h"
#include "runtime/JSON.h"
#include "toolkit/data/ListCollection.h"

using lumo::ui::displays::kuafu::TeamRoleAddExpPopWindow;
using lumo::ui::displays::kuafu::TeamRoleAddExpResultPopWindow;
using lumo::ui::displays::kuafu::TeamRoleAddListRender;
using runtime::Value;

namespace {

// The cost for a member of a given level sits at index level + 1, so level 0 costs 1 and level 8
// costs 9. Level 9 would need index 10, past the end of the ten entries.
constexpr const char* BIGUAN = R"({"biguan": {"info": {"reqItemId": 24009999}, "cost": [0, 1, 2, 3, 4, 5, 6, 7, 8, 9]}})";

// Supplies the training cost table and opens the picker over a bag of stored members. The helpers
// read the list two ways: ids from its data, and texts or taps from the drawn rows.
class PickerTest : public cultivation_test::CultivationTest {
protected:
    Value tables() const override
    {
        Value all = Value::newObject();
        all.set("Biguan", runtime::JSON::parse(BIGUAN));
        return all;
    }
    // The members are stored before the window is made, so that the picker has a bag to list. The
    // feast and training flags choose the mode; with both false the window hands out the
    // experience card whose id is given. The frames let the list and its rows be built before a
    // test touches them.
    runtime::Ref<TeamRoleAddExpPopWindow> showPicker(int32_t card, bool feast, bool training, int32_t max)
    {
        storeRoles();
        auto window = runtime::make<TeamRoleAddExpPopWindow>(card, feast, training, max);
        EXPECT_TRUE(showPopUp(window));
        frames(4);
        return window;
    }
    // Reads the ids from the data and not from the drawn rows, so a row without a renderer counts
    // too. Without a list or its data the result is empty.
    std::vector<int32_t> listed(TeamRoleAddExpPopWindow& w)
    {
        std::vector<int32_t> ids;
        auto rows = w.list() ? w.list()->dataProvider() : nullptr;
        for (int32_t i = 0; rows && i < rows->length(); ++i)
            ids.push_back(rows->getItemAt(i)["role_id"].toInt32());
        return ids;
    }
    // Checks nothing: the list must exist and the row at this index must already be drawn, so
    // tests assert the list first.
    TeamRoleAddListRender& row(TeamRoleAddExpPopWindow& w, int32_t i)
    {
        return static_cast<TeamRoleAddListRender&>(*w.list()->getRenderByIndex(i));
    }
};

}

TEST_F(PickerTest, TrainingCostsAndFeastTextsFollowTheirTables)
{
    // Level 9 is past the last step: the cost stays at the last entry, 9, and the text turns to
    // the capped one in place of a price.
    struct Case {
        int32_t level;
        int32_t cost;
        const char* text;
    } cases[] = { { 0, 1, "需1个青鸾令牌" }, { 8, 9, "需9个青鸾令牌" }, { 9, 9, TeamRoleAddListRender::CAPPED } };
    for (const auto& c : cases) {
        EXPECT_EQ(TeamRoleAddListRender::trainingCost(c.level), c.cost) << c.level;
        EXPECT_EQ(TeamRoleAddListRender::trainingText(c.level), c.text) << c.level;
    }
    EXPECT_EQ(TeamRoleAddListRender::feastText(runtime::JSON::parse(R"({"potentialOfTea": 4, "totalPotentialOfTea": 10})")),
        "可加潜力：4/10");
    // With 10 of 10 used no potential is left to add, so the feast row shows the same capped text
    // as a training row at its end.
    EXPECT_EQ(TeamRoleAddListRender::feastText(runtime::JSON::parse(R"({"potentialOfTea": 10, "totalPotentialOfTea": 10})")),
        TeamRoleAddListRender::CAPPED);
}

TEST_F(PickerTest, TrainingListsStrongMembersAndRefusesWithoutTokens)
{
    auto w = showPicker(0, false, true, -1);
    ASSERT_TRUE(w && w->list());
    EXPECT_EQ(w->mode(), TeamRoleAddExpPopWindow::Mode::Training);
    EXPECT_EQ(listed(*w), (std::vector<int32_t> { 10010002 })) << "level 40 and grade S or A only";
    ASSERT_TRUE(row(*w, 0).costField());
    EXPECT_TRUE(row(*w, 0).costField()->visible());
    EXPECT_EQ(row(*w, 0).costField()->text(), "需1个青鸾令牌");
    expectPageGolden("crew_picker_training");

    // A tap on the picked row drops the pick again, so two taps end at -1 and the third leaves row
    // 0 picked for the OK button.
    tapOn(*row(*w, 0).nameText());
    tapOn(*row(*w, 0).nameText());
    EXPECT_EQ(w->list()->selectedIndex(), -1) << "tapped twice: none picked";
    tapOn(*row(*w, 0).nameText());
    EXPECT_EQ(w->list()->selectedIndex(), 0);
    // The picked member needs 1 token and the bag has too few. The notice ends with that number,
    // and the picker closes even though the training is refused.
    tapOn(*w->okButton());
    EXPECT_EQ(noticeTexts().back(), std::string(TeamRoleAddExpPopWindow::TOKENS_SHORT) + "1个");
    EXPECT_TRUE(manager_test::openPopUps<TeamRoleAddExpPopWindow>().empty());
}

TEST_F(PickerTest, FeastRowsShowThePotentialLeftInPlaceOfTheBounty)
{
    auto w = showPicker(0, true, false, -1);
    ASSERT_TRUE(w && w->list());
    EXPECT_EQ(w->mode(), TeamRoleAddExpPopWindow::Mode::Feast);
    ASSERT_FALSE(listed(*w).empty());
    ASSERT_TRUE(row(*w, 0).feastField() && row(*w, 0).priceText());
    EXPECT_TRUE(row(*w, 0).feastField()->visible());
    EXPECT_FALSE(row(*w, 0).priceText()->visible());
    expectPageGolden("crew_picker_feast");
}

// The badge stands over the caption's full-width colon: beneath it, it hides none of its strokes,
// for the first item and for one drawn again into the same row.
TEST_F(PickerTest, AGradeBadgeLiesBeneathItsQualityCaption)
{
    auto w = showPicker(0, true, false, -1);
    ASSERT_TRUE(w && w->list());
    ASSERT_FALSE(listed(*w).empty());
    // The same renderer is kept by reference, so the second check covers a row that is filled
    // again and not a new one.
    auto& first = row(*w, 0);
    // Children with a higher index are drawn later and so on top, which means the badge needs the
    // lower index of the two.
    auto beneath = [](TeamRoleAddListRender& r) {
        auto* badge = r.qualityIcon();
        auto* caption = r.qualityCaption();
        return badge && caption && r.getChildIndex(badge) < r.getChildIndex(caption);
    };
    EXPECT_TRUE(beneath(first));
    // A second setData may add or replace the badge, and it must not end up above the caption that
    // is already there.
    Value again = runtime::JSON::parse(R"({"role_id": 10000001, "name": "x", "quality": 2, "level": 3, "price": 5})");
    first.setData(again);
    EXPECT_TRUE(beneath(first));
}

TEST_F(PickerTest, ExperienceCardsGoToThePickedMemberInTheChosenNumber)
{
    auto w = showPicker(24009008, false, false, 1);
    ASSERT_TRUE(w && w->list());
    EXPECT_EQ(listed(*w).size(), 3u);
    expectPageGolden("crew_picker");
    tapOn(*w->okButton());
    EXPECT_TRUE(manager_test::openPopUps<TeamRoleAddExpPopWindow>().empty()) << "nothing picked: just closes";

    // The first picker closed on OK, so a new one is needed. The member's id is read before the
    // tap, to be compared with the id in the request.
    w = showPicker(24009008, false, false, 1);
    int32_t first = listed(*w).at(0);
    tapOn(*row(*w, 0).nameText());
    tapOn(*w->okButton());
    frames(3);
    EXPECT_EQ(manager_test::openPopUps<lumo::ui::displays::pop::UseItemPop>().size(), 1u);
    EXPECT_EQ(manager_test::openPopUps<TeamRoleAddExpPopWindow>().size(), 1u) << "stays under the quantity";
    // Called directly in place of confirming in the quantity window. The count of exactly one
    // request afterwards also shows that neither OK press sent cards by itself.
    w->useExp(1);
    auto sent = sentOf(7, 5);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["itemid"].toInt32(), 24009008);
    EXPECT_EQ(sent[0]["roleid"].toInt32(), first);
    EXPECT_EQ(sent[0]["num"].toInt32(), 1);
}

TEST_F(PickerTest, TheResultShowsTheMemberAsTheBagHoldsItOrOnlyTheGain)
{
    storeRoles();
    // The first member is in the bag, so the card and its attributes are drawn, and a gain of 0
    // still reads "+0". The second is not, so only the gain and level appear. The level shown is
    // curLevel: 5 in the second case, not the old 3.
    struct Case {
        const char* res;
        bool card;
        const char* exp;
        const char* level;
    } cases[] = {
        { R"({"roleId": 10010001, "expAdd": 0, "oldLevel": 20, "curLevel": 20})", true, "+0", "20" },
        { R"({"roleId": 10019999, "expAdd": 300, "oldLevel": 3, "curLevel": 5})", false, "+300", "5" },
    };
    for (const auto& c : cases) {
        auto window = runtime::make<TeamRoleAddExpResultPopWindow>(
            Value(manager_test::record<lumo::net::data::player::ExpCardUseRes>(c.res)));
        ASSERT_TRUE(showPopUp(window));
        frames(3);
        EXPECT_EQ(window->body() != nullptr, c.card) << c.res;
        EXPECT_EQ(window->attr(0) != nullptr, c.card) << c.res;
        if (c.card) {
            EXPECT_EQ(window->attr(0)->text(), "2200");
        }
        ASSERT_TRUE(window->expLabel() && window->levelLabel() && window->quitButton());
        EXPECT_EQ(window->expLabel()->text(), c.exp);
        EXPECT_EQ(window->levelLabel()->text(), c.level);
        EXPECT_EQ(faint_texts::faint(*engine, { c.exp, c.level, "2200" }), std::vector<std::string>()) << "beside the card, on the frame";
        // The quit button has to close the window, which also lets the next case start with no
        // result window open.
        tapOn(*window->quitButton());
        EXPECT_TRUE(manager_test::openPopUps<TeamRoleAddExpResultPopWindow>().empty());
    }
}
