/*
 * Exercises the page that presents a recruit result, and the card that draws the same face, by
 * feeding them server answers written as JSON. recruit() turns the text into a RecruitRes,
 * opened() brings up the page, waits for its atlas and hands the answer over, and the tests then
 * read the face, the bonus slots, the highlight mask and the result board. A bonus run does not
 * begin with the data: a test calls startSoulSelectAnimation() and polls jumps() until the run has
 * ended.
 */
#include <gtest/gtest.h>

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"
#include "lumo/common/TimerManager.h"
#include "lumo/net/data/cashshop/RecruitRes.h"
#include "lumo/ui/components/ItemIcon2.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/displays/team/RoleCard.h"
#include "lumo/ui/displays/team/RoleGetView.h"
#include "lumo/ui/displays/team/TeamRoleView.h"
#include "lumo/ui/displays/team/CrewTest.h"
#include "runtime/JSON.h"

namespace team = lumo::ui::displays::team;
using lumo::net::data::cashshop::RecruitRes;

namespace {

// Parses the text through the same fromObject() the response class offers, then wraps the result
// as a runtime::Object. The cast shares ownership, so the Value keeps the RecruitRes alive after
// this function returns.
runtime::Value recruit(const std::string& json)
{
    auto res = runtime::make<RecruitRes>();
    res->fromObject(runtime::JSON::parse(json));
    return runtime::Value(std::static_pointer_cast<runtime::Object>(res));
}

// Six entries with pos 4, which counts from 0: the winner is 11010003 with quantity 5, not the
// fourth entry. The role record's hp of 900 differs from the 1000 the role table gives, so a test
// can tell which source the page used.
const char* kBonus = R"({"item_id": 10010001, "is_soul": 0, "item_count": 1,
    "role": {"role_id": 10010001, "level": 1, "total_attr": {"hp": 900, "atk": 90, "def": 70, "mp": 40}},
    "bonus": {"pos": 4, "items": [{"itemid": -1, "quantity": 50}, {"itemid": -2, "quantity": 20},
        {"itemid": 11010001, "quantity": 3}, {"itemid": 11010002, "quantity": 4}, {"itemid": 11010003, "quantity": 5},
        {"itemid": 11010004, "quantity": 6}]}})";

class RoleGetView : public crew_test::CrewTest {
protected:
    runtime::Ref<team::RoleGetView> opened(const runtime::Value& res)
    {
        ui()->swapPage("06010105");
        runtime::Ref<team::RoleGetView> page;
        // Each poll looks the page up again, so after the wait the variable holds the page found
        // last. The result goes in after this wait, and two frames then run before a test reads
        // the page.
        waitFor([&] {
            page = hub()->getUiFromStage<team::RoleGetView>();
            return page && page->atlasLoadComplete();
        });
        if (page)
            page->setData("06010105", res);
        frames(2);
        return page;
    }
};

}

TEST_F(RoleGetView, ADuplicateRecruitShowsItsSoulsAndNoFates)
{
    auto page = opened(recruit(R"({"item_id": 10010001, "is_soul": 1, "item_count": 12})"));
    ASSERT_TRUE(page);
    const auto& face = page->face();
    ASSERT_TRUE(face.body && face.soulTxt);
    EXPECT_TRUE(face.body->soulIcon());
    EXPECT_EQ(face.soulTxt->text(), "已拥有此船员，自动转为灵魂\n获得灵魂数量：12");
    EXPECT_TRUE(face.fates.empty());
    EXPECT_FALSE(face.yuan && face.yuan->parent());
    // No role record: the role table's base attributes.
    EXPECT_EQ(face.attrs[0]->text(), "1000");
    EXPECT_EQ(face.attrs[1]->text(), "100");
    // This answer has no bonus, so there is nothing to run: starting the animation goes straight
    // to the end state, with the guide shown and the button visible.
    EXPECT_FALSE(page->canAnimation());
    page->startSoulSelectAnimation();
    EXPECT_TRUE(page->guideShown());
    EXPECT_TRUE(page->goonBtn()->visible());

    // A second result takes the place of the first.
    page->setData("", recruit(R"({"item_id": 10010003, "is_soul": 0, "item_count": 1})"));
    // The soul text belongs to a duplicate, so it has to go when a new member's result follows;
    // the five fates, absent before, are now built.
    EXPECT_FALSE(page->face().soulTxt);
    ASSERT_EQ(page->face().fates.size(), 5u);
    EXPECT_EQ(page->face().yuanSprite->numChildren(), 5);
    // The fifth fate stands at 3 * 30 - 20 = 70 units, multiplied by the UI scale in use.
    EXPECT_DOUBLE_EQ(page->face().fates[4]->y(), (3 * 30 - 20) * lumo::common::Constants::uiScale());
}

TEST_F(RoleGetView, TheHighlightJumpsTwentyOneTimesAndStopsOnTheServersSlot)
{
    auto page = opened(recruit(kBonus));
    ASSERT_TRUE(page);
    ASSERT_EQ(page->soulSelects().size(), 6u);
    EXPECT_EQ(page->soulSelects()[0]->count(), 0) << "currencies carry no badge";
    EXPECT_EQ(page->face().attrs[0]->text(), "900");
    EXPECT_FALSE(page->goonBtn()->visible());
    page->startSoulSelectAnimation();
    // Waiting for "at least" the step count lets the wait end even if the run overshoots; the
    // equality check after the extra frames is what catches an overshoot.
    ASSERT_TRUE(waitFor([&] { return page->jumps() >= team::RoleGetView::HIGHLIGHT_STEPS; }, 20000));
    auto& slot = *page->soulSelects()[4];
    // Mask and slot are compared by their horizontal centres, so they may differ in width.
    EXPECT_NEAR(page->selectMask()->x() + page->selectMask()->width() / 2, slot.x() + slot.width() / 2, 0.01);
    // The board is still hidden at the last jump and appears a while later, hence the second wait.
    EXPECT_FALSE(page->doneBoard()->visible());
    ASSERT_TRUE(waitFor([&] { return page->doneBoard()->visible(); }, 2000));
    // Twenty more frames give a run that has not stopped the time to jump again.
    frames(20);
    EXPECT_EQ(page->jumps(), team::RoleGetView::HIGHLIGHT_STEPS) << "the run stops";
    EXPECT_EQ(page->doneIntro()->text(), "招募送魂魄活动奖励");
    EXPECT_GT(page->getChildIndex(page->doneIntro()), page->getChildIndex(page->doneBoard())) << "the board does not hide its line";
    EXPECT_TRUE(page->goonBtn()->visible());
    EXPECT_FALSE(page->soulSelects()[0]->visible());
}

TEST_F(RoleGetView, ResultLinesByTheWinningItem)
{
    // -1 and -2 are currencies with a title and a unit of their own. Another id takes the general
    // wording, with a name looked up from the id: 10010002 with 3 gives "奖励苏雨 3 个".
    EXPECT_EQ(team::RoleGetView::doneTexts(-1, 50), std::make_pair(std::string("招募送元宝活动奖励"), std::string("奖励50元宝")));
    EXPECT_EQ(team::RoleGetView::doneTexts(-2, 20), std::make_pair(std::string("招募送苏兰活动奖励"), std::string("奖励20苏兰")));
    EXPECT_EQ(team::RoleGetView::doneTexts(10010002, 3).second, "奖励苏雨 3 个");
}

TEST_F(RoleGetView, AShortBonusShowsItsEntriesAndRunsNothing)
{
    // Two entries, and a pos of 5 that lies past the last index, 1. Both entries still get a slot,
    // but no highlight runs and the button is there at once.
    auto page = opened(recruit(R"({"item_id": 10010002, "bonus": {"pos": 5, "items": [{"itemid": -1, "quantity": 5}, {"itemid": -2, "quantity": 6}]}})"));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->soulSelects().size(), 2u);
    EXPECT_FALSE(page->canAnimation());
    page->startSoulSelectAnimation();
    frames(30);
    EXPECT_EQ(page->jumps(), 0);
    EXPECT_TRUE(page->goonBtn()->visible());
}

TEST_F(RoleGetView, TheCelebrationCardDrawsTheSameFaceOnceItsAtlasIsIn)
{
    // The card takes its result in the constructor, yet has no face until it is on the stage and
    // its atlas has loaded. That is why bgImage is checked both before and after the wait.
    auto card = runtime::make<team::RoleCard>(recruit(R"({"item_id": 10010003, "is_soul": 0})"));
    EXPECT_FALSE(card->face().bgImage);
    engine->stage()->addChild(card);
    ASSERT_TRUE(waitFor([&] { return card->atlasLoadComplete(); }));
    frames(2);
    ASSERT_TRUE(card->face().bgImage);
    EXPECT_DOUBLE_EQ(card->face().bgImage->x(), 1);
    EXPECT_EQ(card->face().fates.size(), 5u);
    EXPECT_TRUE(card->face().yuan->parent());
    EXPECT_EQ(card->face().attrs[0]->text(), "2000") << "the role table's base values";
    auto soul = runtime::make<team::RoleCard>(recruit(R"({"item_id": 10010003, "is_soul": 1, "item_count": 3})"));
    engine->stage()->addChild(soul);
    ASSERT_TRUE(waitFor([&] { return soul->atlasLoadComplete(); }));
    frames(2);
    EXPECT_TRUE(soul->face().soulTxt);
    EXPECT_TRUE(soul->face().fates.empty());
}

// A second result with its own bonus replaces the first's board: six slots of its items, the
// first's slots gone from the page, and the run stopping on the second's slot; a third result
// without a bonus leaves no slot.
TEST_F(RoleGetView, ASecondResultReplacesTheFirstsBonusBoard)
{
    auto page = opened(recruit(kBonus));
    ASSERT_TRUE(page);
    // A copy of the list, not a reference: it keeps the first slots alive past setData(), so their
    // parents can still be read and no new slot can reuse an old one's address in the pointer
    // comparison.
    auto first = page->soulSelects();
    ASSERT_EQ(first.size(), 6u);
    page->setData("", recruit(R"({"item_id": 10010003, "is_soul": 0, "item_count": 1,
        "bonus": {"pos": 1, "items": [{"itemid": 11010004, "quantity": 1}, {"itemid": 11010003, "quantity": 2},
            {"itemid": 11010002, "quantity": 3}, {"itemid": 11010001, "quantity": 4}, {"itemid": -2, "quantity": 5},
            {"itemid": -1, "quantity": 6}]}})"));
    frames(2);
    const auto& second = page->soulSelects();
    ASSERT_EQ(second.size(), 6u);
    // The first board's items came in another order, so a slot left over from it would show the
    // wrong id.
    const int32_t ids[] = { 11010004, 11010003, 11010002, 11010001, -2, -1 };
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(second[i]->itemId(), ids[i]) << i;
        EXPECT_NE(first[i].get(), second[i].get()) << i;
        EXPECT_NE(first[i]->parent(), page.get()) << "the first result's slot " << i << " is still on the page";
    }
    page->startSoulSelectAnimation();
    ASSERT_TRUE(waitFor([&] { return page->jumps() >= team::RoleGetView::HIGHLIGHT_STEPS; }, 20000));
    // pos is 1 here, so the mask must stop on 11010003 with quantity 2; the first result's pos of
    // 4 would put it on the fifth slot.
    auto& slot = *second[1];
    EXPECT_NEAR(page->selectMask()->x() + page->selectMask()->width() / 2, slot.x() + slot.width() / 2, 0.01);
    ASSERT_TRUE(waitFor([&] { return page->doneBoard()->visible(); }, 2000));
    EXPECT_EQ(page->jumps(), team::RoleGetView::HIGHLIGHT_STEPS);

    page->setData("", recruit(R"({"item_id": 10010003, "is_soul": 0, "item_count": 1})"));
    frames(2);
    EXPECT_TRUE(page->soulSelects().empty());
    for (const auto& old : second)
        EXPECT_NE(old->parent(), page.get());
}
