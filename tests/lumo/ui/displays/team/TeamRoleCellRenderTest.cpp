/*
 * Builds single crew cards directly on the stage, without the page or list that normally hold
 * them, and checks what they draw and where their taps lead. Card data is either a member parsed
 * from JSON or an open position, and updateData() can turn one into the other on the same card. In
 * cells(), 0 to 2 are skills, 3 to 5 equipment, and 6 the fourth skill when it is switched on. The
 * server switches and the team manager's curTeamView are shared state that a card reads, so tests
 * set them before making it.
 */
#include <gtest/gtest.h>

#include "lumo/ui/displays/guide/GuideSteps.h"

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"
#include "engine/textures/SubTexture.h"
#include "lumo/common/image/ResTexturePool.h"
#include "lumo/game/GlobalVars.h"
#include "lumo/net/data/SwitchSetting.h"
#include "lumo/net/data/player/TeamMember.h"
#include "lumo/ui/components/EquipCell.h"
#include "lumo/ui/components/RenDaoCell.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/data/EquipDataManager.h"
#include "lumo/ui/data/RoleDataManger.h"
#include "lumo/ui/data/SkillDataManager.h"
#include "lumo/ui/data/TeamDataManager.h"
#include "lumo/ui/displays/baoshi/GemstoneItemInfoPopWindow.h"
#include "lumo/ui/displays/equip/EquipInfoPanel.h"
#include "lumo/ui/displays/pop/NoticePopWindow.h"
#include "lumo/ui/displays/pop/YuanPopWindow.h"
#include "lumo/ui/displays/rendao/RenDaoInfoPopWindow.h"
#include "lumo/ui/displays/rendao/RenDaoManager.h"
#include "lumo/ui/displays/skill/SkillInfoPanel.h"
#include "lumo/ui/displays/team/RoleInfoPanel.h"
#include "lumo/ui/displays/team/TeamRoleCellRender.h"
#include "lumo/ui/displays/team/TeamRoleView.h"
#include "lumo/ui/displays/team/CrewTest.h"
#include "runtime/JSON.h"

namespace team = lumo::ui::displays::team;
using lumo::common::Constants;
using lumo::net::data::SwitchSetting;
using lumo::net::data::player::TeamMember;
using lumo::ui::displays::rendao::RenDaoCell;

namespace {

class TeamRoleCellRender : public crew_test::CrewTest {
protected:
    void SetUp() override
    {
        CrewTest::SetUp();
        if (HasFatalFailure())
            return;
        // A new settings object for each test, so that a switch turned on by one test, such as
        // openSkill4 or openRD8, does not change the number of cells in the next.
        lumo::game::GlobalVars::setting = runtime::make<SwitchSetting>();
        teamAtlas = atlas("ui_team");
        pool = lumo::common::image::ResTexturePool::getInstance().addOnePool();
    }
    void TearDown() override
    {
        // The global is cleared before the base fixture takes down the rest, so the settings do
        // not outlive the test that made them.
        lumo::game::GlobalVars::setting = nullptr;
        CrewTest::TearDown();
    }
    SwitchSetting& switches() { return *lumo::game::GlobalVars::setting; }

    // Card data as the crew data manager builds it: a member, or an open position.
    static runtime::Value memberData(const std::string& member)
    {
        // The member text has to name a role, because role_id is read through it. The id is stored
        // beside the content as well, where card data is expected to carry it.
        auto m = runtime::make<TeamMember>();
        m->fromObject(runtime::JSON::parse(member));
        auto data = runtime::Value::newObject();
        data.set("role_id", m->role->role_id);
        data.set("content", runtime::Value(std::static_pointer_cast<runtime::Object>(m)));
        return data;
    }
    static runtime::Value openData() { return runtime::JSON::parse(R"({"content": {"type": "open"}})"); }

    // Does by hand what the list does for a card: index and owner size come first, then the stage,
    // then the build, which needs the size. The frames let the card draw before a test reads it.
    // index is the crew position that the card's taps write.
    runtime::Ref<team::TeamRoleCellRender> card(const runtime::Value& data, bool isMe = true, int32_t index = 0)
    {
        auto c = runtime::make<team::TeamRoleCellRender>(data, teamAtlas, pool, isMe);
        c->setIndex(index);
        c->setOwnerWidth(640);
        c->setOwnerHeight(700);
        engine->stage()->addChild(c);
        c->createUIWidthData();
        frames(2);
        return c;
    }
    // Finds the atlas name of the region an image shows, by its parent texture and top left
    // corner, since two textures of one region need not be the same object. It gives "" for a
    // missing image, a missing atlas or no match, so a test can expect "" where no picture should
    // be.
    static std::string regionOf(const runtime::Ref<engine::display::Image>& image, const runtime::Ref<engine::textures::TextureAtlas>& atlas)
    {
        auto shown = image ? std::dynamic_pointer_cast<engine::textures::SubTexture>(image->texture()) : nullptr;
        if (!shown || !atlas)
            return "";
        for (const auto& n : atlas->getNames()) {
            auto sub = std::dynamic_pointer_cast<engine::textures::SubTexture>(atlas->getTexture(n));
            if (sub && sub->parent() == shown->parent() && sub->clipping().x == shown->clipping().x
                && sub->clipping().y == shown->clipping().y)
                return n;
        }
        return "";
    }
    bool pageOpened(const std::string& code)
    {
        return waitFor([&] { return ui()->nowPageIndex() == code; }, 20000);
    }
    void tapOnCard(engine::display::DisplayObject& part)
    {
        // Cells measure by their content, not their control size: the middle of what they draw.
        frames(2);
        // Width and height include the part's scale, while localToGlobal() takes unscaled units.
        // Another player's cell at scale 0.95 that measures 95 is 100 in its own units, so its
        // middle is local 50.
        auto middle = part.localToGlobal(runtime::geom::Point(part.width() / part.scaleX() / 2, part.height() / part.scaleY() / 2));
        touch("began", middle.x, middle.y);
        touch("ended", middle.x, middle.y);
        frames(3);
    }

    runtime::Ref<engine::textures::TextureAtlas> teamAtlas;
    int32_t pool = 0;
};

// The values are chosen for their edges: the skill at position 3 has no cell while the fourth
// skill is off, a total worth of 0 makes the card use the role's 900, and combines lists fates 0
// and 2 but not 1.
const char* kVeteran = R"({"teamMember": 1, "role": {"role_id": 10010001, "level": 66, "biguan_level": 2, "shenjia": 900,
    "total_attr": {"hp": 5000, "atk": 700, "def": 400, "mp": 120}},
    "skills": [{"itemid": 21010001, "memberPos": 0, "level": 3}, {"itemid": 21010002, "memberPos": 1, "level": 2},
               {"itemid": 21010003, "memberPos": 3, "level": 1}],
    "equips": [{"itemid": 22010001, "strength": 4}],
    "spirits": [{"itemid": 26010001, "memberPos": 0, "level": 1}, {"itemid": 26010002, "memberPos": 1, "level": 1},
                {"itemid": 26010003, "memberPos": 2, "level": 3}],
    "total_shenjia": 0, "combines": [0, 2]})";

}

TEST_F(TeamRoleCellRender, FourthSkillCellFollowsPlayerAndMemberLevels)
{
    switches().openSkill4 = true;
    struct Case {
        int32_t playerLevel, memberLevel, biguan;
        bool shown;
        const char* label;
        const char* mask;
    };
    // The player's level decides whether the cell shows: 14 hides it and 15 shows it. The member
    // decides how it looks: level 40 is locked at biguan_level 0 but opened under a mask at 3, and
    // level 50 with 5 has no mask.
    const Case cases[] = {
        { 14, 60, 0, false, "label_lock", "" },
        { 15, 40, 0, true, "label_lock", "" },
        { 15, 40, 3, true, "label_1", "mask_3" },
        { 20, 50, 5, true, "label_1", "" },
    };
    for (const auto& c : cases) {
        player->level = c.playerLevel;
        auto view = card(memberData(R"({"role": {"role_id": 10010002, "level": )" + std::to_string(c.memberLevel)
            + R"(, "biguan_level": )" + std::to_string(c.biguan) + R"(}, "skills": [{"itemid": 21010004, "memberPos": 3, "level": 1}]})"));
        // Six cells and the fourth skill. The cell is made even when the player's level hides it;
        // it is then merely not a child of the card, which is why the check below looks at its
        // parent.
        ASSERT_EQ(view->cells().size(), 7u);
        auto& fourth = view->cells()[6];
        EXPECT_EQ(fourth->parent() == view.get(), c.shown) << c.playerLevel << "/" << c.memberLevel;
        EXPECT_EQ(fourth->index(), 6);
        EXPECT_EQ(regionOf(fourth->labelImage(), teamAtlas), c.label) << c.biguan;
        EXPECT_EQ(regionOf(fourth->overlay(), teamAtlas), c.mask) << c.biguan;
        EXPECT_FALSE(fourth->data().isNullish()) << "the skill at position 3 sits in the fourth cell";
        EXPECT_FALSE(view->priceTxt()) << "no worth panel while the fourth skill is on";
        // The card leaves the stage before the next round, so that cards of different levels do
        // not pile up on each other.
        view->removeFromParent(true);
    }
}

TEST_F(TeamRoleCellRender, MemberCardShowsSlotsAttributesWorthAndFates)
{
    auto view = card(memberData(kVeteran));
    ASSERT_TRUE(view->body());
    EXPECT_FALSE(view->body()->showAttr());
    // The body lies directly beneath the attribute strip, so the strip is drawn over it. A body
    // added on top would cover the values.
    EXPECT_EQ(view->getChildIndex(view->body()), view->getChildIndex(view->attBg()) - 1);
    ASSERT_EQ(view->cells().size(), 6u);
    EXPECT_FALSE(view->cells()[0]->data().isNullish());
    EXPECT_TRUE(view->cells()[3]->data().isNullish() == false) << "the weapon";
    EXPECT_TRUE(view->cells()[0]->icon());
    const char* values[] = { "5000", "700", "400", "120" };
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(view->attr(i)->text(), values[i]);
    EXPECT_EQ(view->priceTxt()->text(), "900") << "no total worth: the role's own";
    // Three fates at pitch 30; indexes 0 and 2 are active.
    ASSERT_EQ(view->yuanSprite()->numChildren(), 3);
    const double u = Constants::uiScale();
    struct Fate {
        double x, y;
        uint32_t colour;
    };
    // Two fates to a row: index 1 is the right column of the first row, at x 200, and index 2
    // starts the second row, at 10 + 30 = 40. Index 1 is grey because combines does not list it.
    const Fate fates[] = { { 70, 10, 0xFFFFFE }, { 200, 10, 0x999999 }, { 70, 40, 0xFFFFFE } };
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(view->yuanCells()[i]->x(), fates[i].x * u) << i;
        EXPECT_DOUBLE_EQ(view->yuanCells()[i]->y(), fates[i].y * u) << i;
        EXPECT_EQ(view->yuanCells()[i]->txt()->color(), fates[i].colour) << i;
    }
    // A member with one fate keeps the labels for reuse but shows only one.
    view->updateData(memberData(R"({"role": {"role_id": 10010003, "level": 10}, "combines": []})"), true);
    EXPECT_EQ(view->yuanSprite()->numChildren(), 5) << "five fates for this role";
    EXPECT_EQ(view->yuanCells().size(), 5u);
    // A role without fates empties the sprite, while yuanCells() keeps the five labels made for
    // the role before it. The number of fates on show is therefore the sprite's child count, not
    // the size of yuanCells().
    view->updateData(memberData(R"({"role": {"role_id": 10010002, "level": 10}})"), true);
    EXPECT_EQ(view->yuanSprite()->numChildren(), 0);
    EXPECT_EQ(view->yuanCells().size(), 5u);
}

// The own card's slot names stand on the crew page's light ground and read black; another
// player's stand on its pop-up's dark frame and read in the light tone.
TEST_F(TeamRoleCellRender, SlotNamesReadOnTheGroundAroundTheCard)
{
    for (bool isMe : { true, false }) {
        auto view = card(memberData(kVeteran), isMe);
        // kVeteran has a skill in cell 0 and a weapon in cell 3, so one name of each kind is
        // checked.
        for (size_t slot : { size_t(0), size_t(3) }) {
            auto& name = view->cells().at(slot)->nameLine();
            ASSERT_TRUE(name) << isMe << slot;
            EXPECT_EQ(name->color(), isMe ? 0x000000u : 0xEDE4D1u) << isMe << slot;
        }
        view->removeFromParent(true);
    }
}

TEST_F(TeamRoleCellRender, CardRefilledAsAnOpenPositionDropsTheMembersAttributesAndWorth)
{
    auto view = card(memberData(kVeteran));
    // The attributes must be on the card first, or finding them without a parent after the refill
    // would prove nothing.
    ASSERT_EQ(view->attr(0)->parent(), view.get());
    view->updateData(openData(), true);
    ASSERT_TRUE(view->noBody());
    EXPECT_FALSE(view->body());
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(view->attr(i)->parent(), nullptr) << "attribute " << i << " still shows " << view->attr(i)->text();
    // The attribute fields leave the card, but the worth text stays and is set to "0". A refill
    // that only skipped the missing member would leave 900 there.
    EXPECT_EQ(view->priceTxt()->text(), "0");
    EXPECT_EQ(view->yuanSprite()->numChildren(), 0);
    // Refilled again with a member, the card shows that member's values.
    view->updateData(memberData(R"({"role": {"role_id": 10010003, "level": 10, "shenjia": 40,
        "total_attr": {"hp": 11, "atk": 12, "def": 13, "mp": 14}}})"), true);
    const char* values[] = { "11", "12", "13", "14" };
    for (int i = 0; i < 4; ++i) {
        // The fields taken off for the open position have to be added again, not only given new
        // text.
        EXPECT_EQ(view->attr(i)->parent(), view.get());
        EXPECT_EQ(view->attr(i)->text(), values[i]);
    }
    EXPECT_EQ(view->priceTxt()->text(), "40");
}

TEST_F(TeamRoleCellRender, FatePitchShrinksAsTheListGrows)
{
    // Fates stand two to a row, so 7 or 8 of them take four rows. Four rows at 22.5 need 90, the
    // same height as three rows at 30, so a longer list stays within the strip.
    const std::pair<int32_t, double> cases[] = { { 0, 60 }, { 2, 60 }, { 3, 30 }, { 4, 30 }, { 5, 30 }, { 7, 22.5 }, { 8, 22.5 } };
    for (auto [n, pitch] : cases)
        EXPECT_DOUBLE_EQ(team::TeamRoleCellRender::fatePitch(n), pitch) << n;
}

TEST_F(TeamRoleCellRender, ShellPositionsOpenWithTheMembersLevel)
{
    // One level short of the 65 that position 1 needs, so only position 0 is open and the other
    // five are sealed.
    auto view = card(memberData(R"({"role": {"role_id": 10010001, "level": 64}})"));
    ASSERT_EQ(view->rendaoCells().size(), 6u);
    EXPECT_FALSE(view->rendaoCells()[0]->fengYin());
    for (int p = 1; p < 6; ++p)
        EXPECT_TRUE(view->rendaoCells()[p]->fengYin()) << p;
    // Position 1 is the top of the right column.
    EXPECT_DOUBLE_EQ(view->rendaoCells()[1]->y(), view->rendaoCells()[0]->y());
    EXPECT_GT(view->rendaoCells()[1]->x(), view->rendaoCells()[0]->x());
    // open() both answers and tells the player: a refusal posts a notice with the level needed.
    // Refilling the same card at level 65 then opens position 1 without a new card.
    EXPECT_FALSE(view->open(1));
    ASSERT_FALSE(notices().empty());
    EXPECT_EQ(notices().back(), "船员等级达到65级开放");
    view->updateData(memberData(R"({"role": {"role_id": 10010001, "level": 65}})"), true);
    EXPECT_TRUE(view->open(1));
    EXPECT_FALSE(view->rendaoCells()[1]->fengYin());

    // Eight positions when the server turns them on, with a tighter row gap.
    switches().openRD8 = true;
    // view was built before the switch and keeps its six positions, so its button serves as the
    // baseline for the new card's. At level 139, position 5 is open while 6 and 7 are still
    // sealed.
    auto eight = card(memberData(R"({"role": {"role_id": 10010001, "level": 139}})"));
    ASSERT_EQ(eight->rendaoCells().size(), 8u);
    EXPECT_FALSE(eight->rendaoCells()[5]->fengYin());
    EXPECT_TRUE(eight->rendaoCells()[6]->fengYin());
    EXPECT_TRUE(eight->rendaoCells()[7]->fengYin());
    // The switch button drops 20 to stand on the card's foot, no further: past it, the bottom menu covered it.
    EXPECT_DOUBLE_EQ(eight->rendaoBtn()->y() - view->rendaoBtn()->y(), 20 * Constants::uiScale());
}

TEST_F(TeamRoleCellRender, ShellSummaryAddsLikeAttributes)
{
    auto view = card(memberData(R"({"role": {"role_id": 10010001, "level": 90},
        "spirits": [{"itemid": 26010001, "memberPos": 0, "level": 1}, {"itemid": 26010002, "memberPos": 1, "level": 1},
                    {"itemid": 26010003, "memberPos": 2, "level": 3}]})"));
    // Attack 30 and 45 at level 1, then hp 100 + 2 x 10 and crit 4 + 2 x 2 at level 3.
    ASSERT_EQ(view->attsVec().size(), 3u);
    // Shells 0 and 1 give the same attribute and merge into one line, 30 + 45 = 75, while the
    // third shell's two attributes get a line each. Three shells therefore make three lines, not
    // four.
    EXPECT_EQ(view->attsVec()[0]->text(), "+75");
    EXPECT_EQ(view->attsVec()[1]->text(), "+120");
    EXPECT_EQ(view->attsVec()[2]->text(), "+8");
    const double u = Constants::uiScale();
    EXPECT_DOUBLE_EQ(view->attsVec()[1]->x(), 180 * u);
    EXPECT_DOUBLE_EQ(view->attsVec()[0]->y(), -10 * u);
    EXPECT_DOUBLE_EQ(view->attsVec()[2]->y(), 20 * u);
    // A shell above the member's reach is sealed, empty and adds nothing.
    view->updateData(memberData(R"({"role": {"role_id": 10010001, "level": 50},
        "spirits": [{"itemid": 26010001, "memberPos": 0, "level": 1}, {"itemid": 26010002, "memberPos": 1, "level": 1},
                    {"itemid": 26010002, "memberPos": 9, "level": 1}]})"), true);
    // Level 50 leaves only position 0 open. The shell at position 1 is dropped because its place
    // is sealed, and the one at 9 has no cell among the six, so the sum goes from 75 back to 30.
    EXPECT_EQ(view->rendaoCells()[1]->itemid(), 0);
    ASSERT_EQ(view->attsVec().size(), 1u);
    EXPECT_EQ(view->attsVec()[0]->text(), "+30");
}

TEST_F(TeamRoleCellRender, ViewSwitchIsSharedThroughTheCrewManager)
{
    auto& crew = *hub()->data()->teamData;
    // Set before the card is made, because a new card takes its first view from this flag.
    crew.curTeamView = true;
    auto view = card(memberData(kVeteran));
    EXPECT_TRUE(view->rendaoBtn()->visible());
    EXPECT_FALSE(view->teamBtn()->visible());
    EXPECT_FALSE(view->rendaoCells()[0]->visible());
    // The handler is checked by the shared flag and switchViewNow() by what the card shows. The
    // flag is how a switch on one card reaches the others.
    view->onSwitchViewHandler();
    EXPECT_FALSE(crew.curTeamView);
    view->switchViewNow(false);
    EXPECT_FALSE(view->cells()[0]->visible());
    EXPECT_FALSE(view->yuanSprite()->visible());
    EXPECT_TRUE(view->teamBtn()->visible());
    EXPECT_TRUE(view->rendaoCells()[0]->visible());
    EXPECT_FALSE(view->attBg()->hasEventListener("touch")) << "no fates from the shell view";
    view->switchViewNow(true);
    EXPECT_TRUE(view->attBg()->hasEventListener("touch"));
    // A card drawn while the shell view is chosen opens in it.
    auto later = card(memberData(kVeteran));
    EXPECT_TRUE(later->teamBtn()->visible());
    // Back to the team view that the test started from, so the shared flag is not left on the
    // shell view.
    crew.curTeamView = true;
}

TEST_F(TeamRoleCellRender, OpenPositionShowsItsPictureAndLeadsToTheSelection)
{
    // Index 2 is given so that the position written by the tap can be told from a default of 0.
    auto view = card(openData(), true, 2);
    ASSERT_TRUE(view->noBody());
    EXPECT_FALSE(view->body());
    EXPECT_FALSE(view->attBg()->visible());
    EXPECT_FALSE(view->yuan()->visible());
    EXPECT_FALSE(view->attr(0)->parent());
    // Shells of an open position are gated at level 0.
    EXPECT_FALSE(view->open(2));
    ASSERT_FALSE(notices().empty());
    EXPECT_EQ(notices().back(), "船员等级达到80级开放");
    view->initUI();
    EXPECT_TRUE(view->visible());
    // The tap writes the card's index as the position to fill before the page changes, since the
    // selection page needs to know which place it is choosing for.
    tapOnCard(*view->noBody());
    EXPECT_EQ(hub()->data()->roleData->selectRolePos, 2);
    EXPECT_TRUE(pageOpened("0203"));
}

// A card drawn before the list built it (the crew page refilling its cards) builds and draws once:
// a member placed in the open position later leaves no open picture behind, and no second body.
TEST_F(TeamRoleCellRender, ACardDrawnBeforeItsBuildDrawsOnce)
{
    // Made without the card() helper because the order is the point here: data arrives through
    // setData() before any build has run, and the frames then must not draw the card a second
    // time.
    auto view = runtime::make<team::TeamRoleCellRender>(openData(), teamAtlas, pool, true);
    view->setIndex(5);
    view->setOwnerWidth(640);
    view->setOwnerHeight(700);
    engine->stage()->addChild(view);
    view->setData("", openData());
    frames(2);
    ASSERT_TRUE(view->noBody());
    // Pictures of the same region get textures of their own: told by place and size.
    const runtime::geom::Rectangle openPicture(view->noBody()->x(), view->noBody()->y(), view->noBody()->width(), view->noBody()->height());
    // Counts the direct children that pass the test; each true adds 1. A second drawing would show
    // as 2 even though noBody() and body() each name just one object.
    auto count = [&](auto same) {
        size_t n = 0;
        for (int32_t i = 0; i < view->numChildren(); ++i)
            n += same(view->getChildAt(i));
        return n;
    };
    // The place and size were copied before the refill, since noBody() is null afterwards. Exact
    // comparison of the doubles works because the same values are read back without further
    // arithmetic.
    auto isOpenPicture = [&](const auto& child) {
        auto image = std::dynamic_pointer_cast<engine::display::Image>(child);
        return image && image->x() == openPicture.x && image->y() == openPicture.y && image->width() == openPicture.width
            && image->height() == openPicture.height;
    };
    EXPECT_EQ(count(isOpenPicture), 1u);
    view->setData("", memberData(kVeteran));
    frames(2);
    EXPECT_FALSE(view->noBody());
    EXPECT_EQ(count(isOpenPicture), 0u) << "the open picture leaves";
    ASSERT_TRUE(view->body());
    // One body in the child list, not just a body() that is set: a build that ran twice would
    // leave an extra view under the current one.
    EXPECT_EQ(count([](const auto& child) { return std::dynamic_pointer_cast<team::TeamRoleView>(child) != nullptr; }), 1u);
}

TEST_F(TeamRoleCellRender, TapsOpenWhatTheSlotHolds)
{
    // Each tap also records what was tapped in the shared managers, and the windows and pages read
    // it from there. The card has index 1, so selectRolePos must become 1.
    auto view = card(memberData(kVeteran), true, 1);
    auto& center = *hub()->data();
    // The innate skill carries its training information.
    tapOnCard(*view->cells()[0]);
    auto skill = waitForPopUp<lumo::ui::displays::skill::SkillInfoPanel>();
    ASSERT_TRUE(skill);
    EXPECT_EQ(skill->mode(), 0);
    EXPECT_EQ(center.skillData->selectSkillPos, 0);
    EXPECT_EQ(center.roleData->selectRolePos, 1);
    // The window is closed and given two frames before the next tap, so that the touch lands on
    // the card and not on the pop-up over it.
    skill->closeWindow();
    frames(2);
    // Equipment without gems: its information with mode 0 and no title.
    tapOnCard(*view->cells()[3]);
    auto equip = waitForPopUp<lumo::ui::displays::equip::EquipInfoPanel>();
    ASSERT_TRUE(equip);
    EXPECT_EQ(equip->mode(), 0);
    EXPECT_EQ(equip->titleText(), "");
    // Equipment positions count from the first equipment cell: cell 3 is position 3 - 3 = 0. The
    // page code stored beside it tells later steps that the operation began on the crew page.
    EXPECT_EQ(center.equipData->selectEquipPos, 0);
    EXPECT_EQ(center.equipData->equipOperateFromPage, "02");
    equip->closeWindow();
    frames(2);
    // The strip opens the fates.
    tapOnCard(*view->attBg());
    ASSERT_TRUE(popUp<lumo::ui::displays::pop::YuanPopWindow>()) << "no fates pop-up";
    auto fates = waitForPopUp<lumo::ui::displays::pop::YuanPopWindow>();
    ASSERT_TRUE(fates);
    fates->closeWindow();
    frames(2);
    // An empty equipment cell leads to the equipment selection.
    tapOnCard(*view->cells()[5]);
    // Cell 5 is equipment position 5 - 3 = 2, and kVeteran wears one piece only, so it is empty.
    // This tap comes last because it leaves for another page.
    EXPECT_EQ(center.equipData->selectEquipPos, 2);
    EXPECT_TRUE(pageOpened("0207"));
}

TEST_F(TeamRoleCellRender, ShellTapsAreGatedAndWriteThePosition)
{
    // The shell view has to be chosen before the card is made, or the shell cells would be hidden
    // and the taps would miss them.
    hub()->data()->teamData->curTeamView = false;
    auto view = card(memberData(R"({"role": {"role_id": 10010001, "level": 90},
        "spirits": [{"itemid": 26010001, "memberPos": 0, "level": 2}]})"));
    // Level 90 is short of the 95 that position 3 needs, so the tap ends in a notice and opens no
    // window.
    tapOnCard(*view->rendaoCells()[3]->getChildAt(0));
    ASSERT_FALSE(notices().empty());
    EXPECT_EQ(notices().back(), "船员等级达到95级开放");
    EXPECT_FALSE(popUp<lumo::ui::displays::rendao::RenDaoInfoPopWindow>());
    tapOnCard(*view->rendaoCells()[0]->getChildAt(0));
    auto info = waitForPopUp<lumo::ui::displays::rendao::RenDaoInfoPopWindow>();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->from(), "team");
    // The position goes into the shared shell data, where the window opened by the tap can find
    // it; the refused tap before must not have left 3 there.
    EXPECT_EQ(hub()->data()->rendaoData->pos, 0);
    info->closeWindow();
    frames(2);
    // Restores the team view, so that the shell view chosen here does not stay behind in the
    // shared flag.
    hub()->data()->teamData->curTeamView = true;
}

TEST_F(TeamRoleCellRender, AnotherPlayersCardAnswersFewerTaps)
{
    auto view = card(memberData(kVeteran), false);
    EXPECT_DOUBLE_EQ(view->cells()[0]->scaleX(), 0.95);
    // On another player's card the skill cell, the body and the shells have no touch listener
    // while gems are off. The strip keeps its own, so the fates can still be read.
    EXPECT_FALSE(view->cells()[0]->hasEventListener("touch"));
    EXPECT_FALSE(view->body()->hasEventListener("touch"));
    EXPECT_FALSE(view->rendaoCells()[0]->hasEventListener("touch"));
    EXPECT_TRUE(view->attBg()->hasEventListener("touch"));
    switches().openBaoShi = true;
    // The switch takes effect when a card is built, so a second card is needed to see the cells
    // answer taps. A skill then opens in mode 1, where one's own card uses mode 0.
    auto gems = card(memberData(kVeteran), false);
    EXPECT_TRUE(gems->cells()[0]->hasEventListener("touch"));
    tapOnCard(*gems->cells()[1]);
    auto skill = waitForPopUp<lumo::ui::displays::skill::SkillInfoPanel>();
    ASSERT_TRUE(skill);
    EXPECT_EQ(skill->mode(), 1);
    // With gems on, a worn piece opens the gem-aware window as the crew's, not as one's own.
    skill->closeWindow();
    // Waits until the closed window is really gone. While it is still up, the next tap could land
    // on it and not on the weapon cell.
    ASSERT_TRUE(waitFor([&] { return !popUp<lumo::ui::displays::skill::SkillInfoPanel>(); }));
    tapOnCard(*gems->cells()[3]);
    auto piece = waitForPopUp<lumo::ui::displays::baoshi::GemstoneItemInfoPopWindow>();
    ASSERT_TRUE(piece);
    EXPECT_EQ(piece->mode(), 5);
    EXPECT_FALSE(piece->isMe());
}

// The card's two tutorial pointers: step 6 on the open position's picture, circle scale 1,
// arrow 2, the guide figure at (0, 100 units); step 14 on the weapon cell (cell 3), scale 0.4,
// arrow 1, the figure in its own place (-1, -1). A card outside a list counts from 191 screen
// units down; a step already done points nowhere.
TEST_F(TeamRoleCellRender, TheTutorialPointersTakeTheirCellsCentreAndTheirStepsArguments)
{
    using lumo::common::Constants;
    const double u = Constants::uiScale(), base = 191 * Constants::RationScreenHeight;
    struct Case {
        int pending;
        bool open;
        int shown; // -1: none
        double scale;
        int arrow;
        double npcX, npcY;
    };
    // One card of each kind with its own step pending, then an open card with step 7 pending. That
    // last one has the picture step 6 points at, but step 6 is already done, so no pointer may
    // show.
    const Case cases[] = {
        { 6, true, 6, 1, 2, 0, 100 * u },
        { 14, false, 14, 0.4, 1, -1, -1 },
        { 7, true, -1, 0, 0, 0, 0 },
    };
    for (const auto& c : cases) {
        auto& guide = guide_steps::pendingStep(*hub()->data(), c.pending);
        auto view = card(c.open ? openData() : memberData(kVeteran), true, 2);
        ASSERT_TRUE(view->bgImage()) << c.pending;
        frames(2);
        if (c.shown < 0) {
            // The guide figure may still exist from an earlier round, so having no parent counts
            // as not shown. lastShown() would not do here, since it can still hold the step
            // before.
            EXPECT_FALSE(guide.gameGuide() && guide.gameGuide()->parent()) << "step " << c.pending << " pending";
            view->removeFromParent(true);
            continue;
        }
        const auto& shown = guide.lastShown();
        ASSERT_EQ(shown.index, c.shown) << "step " << c.pending << " pending";
        engine::display::DisplayObject* at = view->bgImage();
        if (c.shown == 14) {
            ASSERT_GT(view->cells().size(), 3u);
            at = view->cells()[3].get();
        }
        // The pointer aims at the middle of its target: a picture at x 100 with a width of 40
        // gives 120. The vertical middle is added to base, the height from which a card outside a
        // list is counted.
        EXPECT_DOUBLE_EQ(shown.x, at->x() + at->width() / 2) << c.shown;
        EXPECT_DOUBLE_EQ(shown.y, base + at->y() + at->height() / 2) << c.shown;
        EXPECT_DOUBLE_EQ(shown.scale, c.scale) << c.shown;
        EXPECT_EQ(shown.arrowDirection, c.arrow) << c.shown;
        EXPECT_DOUBLE_EQ(shown.npcX, c.npcX) << c.shown;
        EXPECT_DOUBLE_EQ(shown.npcY, c.npcY) << c.shown;
        // The pointer is taken down before its card. Left up, it would still have a parent in the
        // last round, which expects none.
        guide.hideGuide();
        view->removeFromParent(true);
    }
}

