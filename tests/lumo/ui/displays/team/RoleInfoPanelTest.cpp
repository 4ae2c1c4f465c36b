/*
 * Checks the pop-up that describes one crew member: its texts, its buttons, its layout and what a
 * tap on them leads to. opened() shows the panel for a role record and a type, where 1 gives
 * information with a single close button and 0 gives the player's own member with a second button
 * for the transfer. lineUp() stores a team answer in the hub's data, which changes what the left
 * button of a type 0 panel does, so it has to run before the panel opens. The transfer test
 * follows the selection into the shared role manager.
 */
#include <gtest/gtest.h>

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/SubTexture.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/net/data/player/TeamRes.h"
#include "lumo/ui/components/SkillIcon.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/data/RoleDataManger.h"
#include "lumo/ui/displays/skill/SkillInfoPanel.h"
#include "lumo/ui/displays/team/RoleInfoPanel.h"
#include "lumo/ui/displays/team/TeamRoleView.h"
#include "lumo/ui/displays/team/CrewTest.h"
#include "runtime/JSON.h"
#include "toolkit/controls/ScrollContainer.h"

namespace team = lumo::ui::displays::team;
using lumo::game::dataCenter::ClientDataType;
using lumo::ui::common::VQPopUpManager;

namespace {

// Bears the same name as the panel it tests, so the panel has to be written as team::RoleInfoPanel
// throughout.
class RoleInfoPanel : public crew_test::CrewTest {
protected:
    // The record is taken by value and moved on, so a caller that passes its own reference keeps
    // it and can compare against it later. Two frames run after the pop-up is found, before a test
    // measures it.
    runtime::Ref<team::RoleInfoPanel> opened(runtime::Ref<lumo::net::data::player::RoleData> r, int32_t type)
    {
        VQPopUpManager::addPopUp(runtime::make<team::RoleInfoPanel>(std::move(r), nullptr, type), true);
        auto panel = waitForPopUp<team::RoleInfoPanel>();
        frames(2);
        return panel;
    }
    // A stored crew whose line-up holds the role.
    void lineUp(int32_t roleId)
    {
        // The id is spliced between two raw strings. The level of 10 is just filler: the tests
        // pass the panel a record of their own, and it is the role_id that ties the two together.
        auto res = runtime::make<lumo::net::data::player::TeamRes>();
        res->fromObject(runtime::JSON::parse(R"({"team": {"members": [{"teamMember": 1, "role": {"role_id": )"
            + std::to_string(roleId) + R"(, "level": 10}}]}})"));
        hub()->data()->saveClintData(ClientDataType::TEAM_RES, res);
    }
    // Tells which of the given names a button's icon was cut from. Two sub-textures count as the
    // same when they share the parent texture and the top left corner of their clipping, so the
    // atlas need not return the same object twice. The first match wins; an icon that is no image,
    // or a name the atlas lacks, matches nothing, and the result is then empty.
    static std::string iconOf(const lumo::ui::components::VQButton& button, const runtime::Ref<engine::textures::TextureAtlas>& atlas,
        const std::vector<std::string>& names)
    {
        auto image = std::dynamic_pointer_cast<engine::display::Image>(button.icon());
        auto shown = image ? std::dynamic_pointer_cast<engine::textures::SubTexture>(image->texture()) : nullptr;
        for (const auto& n : names) {
            auto sub = atlas ? std::dynamic_pointer_cast<engine::textures::SubTexture>(atlas->getTexture(n)) : nullptr;
            if (shown && sub && shown->parent() == sub->parent() && shown->clipping().x == sub->clipping().x
                && shown->clipping().y == sub->clipping().y)
                return n;
        }
        return "";
    }
};

}

TEST_F(RoleInfoPanel, InformationOnlyShowsOneCentredCloseButtonAndTheRoleText)
{
    auto r = role(10010001, 12);
    r->shenjia = 0;
    auto panel = opened(r, 1);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->titleField()->text(), "船员信息");
    EXPECT_EQ(panel->introText()->text(), "林风——林风自幼习武，行走江湖多年。");
    EXPECT_FALSE(panel->transformBtn());
    ASSERT_TRUE(panel->changeBtn());
    auto* scroll = panel->scroll();
    // The expected position is a whole number: the difference is cut to an integer and halved by
    // the shift, so widths of 401 and 100 would give 301 >> 1 = 150, not 150.5.
    EXPECT_NEAR(panel->changeBtn()->x(), double(int32_t(scroll->width() - panel->changeBtn()->width()) >> 1), 0.01);
    EXPECT_FALSE(panel->valueLabel()) << "no value line for a worth of 0";
    ASSERT_TRUE(panel->roleImg());
    EXPECT_TRUE(panel->roleImg()->showAttr());
    EXPECT_DOUBLE_EQ(panel->roleImg()->scaleX(), 0.8);
    EXPECT_EQ(panel->skill()->skillId(), 21010001);
    EXPECT_EQ(panel->skillNameText()->text(), panel->skill()->skillName());

    // Three fates, one line each, and the field grows with its text.
    EXPECT_EQ(panel->combineField()->text(),
        "兄弟同心：与苏雨同在阵中，攻击力提高10%\n师门情深：与萧白同在阵中，生命提高15%\n三人成行：与叶青、楚云同在阵中，防御提高8%\n");
    // The height comes from the measured text plus 40, so a role with more fates gets a taller
    // field.
    EXPECT_DOUBLE_EQ(panel->combineField()->height(), panel->combineField()->textBounds().height + 40);

    tapOn(*panel->changeBtn());
    EXPECT_FALSE(popUp<team::RoleInfoPanel>());
}

TEST_F(RoleInfoPanel, OwnRoleButtonsFollowTheLineUpAndThePlayersLevel)
{
    auto atlas = [](team::RoleInfoPanel& p) { return p.getAtlas("ui_infopanel"); };
    const std::vector<std::string> labels { "txt_close", "txt_changemember", "txt_transform" };

    // Outside every line-up: the left button only closes; the transfer is offered below 3 x 20.
    auto idle = opened(role(10010003, 59), 0);
    EXPECT_EQ(iconOf(*idle->changeBtn(), atlas(*idle), labels), "txt_close");
    EXPECT_TRUE(idle->transformEnabled());
    // The two buttons mirror each other. With a scroll width of 500, a transfer button 120 wide
    // and the left button at 30, the transfer button stands at 350 and leaves 30 on its right.
    EXPECT_DOUBLE_EQ(idle->transformBtn()->x(), idle->scroll()->width() - idle->transformBtn()->width() - idle->changeBtn()->x());
    // The page index is read before the tap, and a few frames pass before the comparison, so a
    // page change set off by the tap would show.
    const std::string before = ui()->nowPageIndex();
    tapOn(*idle->changeBtn());
    EXPECT_FALSE(popUp<team::RoleInfoPanel>());
    frames(3);
    EXPECT_EQ(ui()->nowPageIndex(), before) << "closing opens nothing";

    // At exactly three times the player's level the transfer button is dead.
    auto capped = opened(role(10010003, 60), 0);
    // The limit itself is already excluded: with a player of level 20, a role at 59 may transfer
    // and a role at 60 may not.
    EXPECT_FALSE(capped->transformEnabled());
    tapOn(*capped->transformBtn());
    EXPECT_TRUE(popUp<team::RoleInfoPanel>());
    // The tap on the dead button left the panel open, so the test closes it before the next one is
    // opened.
    capped->closeWindow();

    lineUp(10010003);
    auto member = opened(role(10010003, 30), 0);
    EXPECT_EQ(iconOf(*member->changeBtn(), atlas(*member), labels), "txt_changemember");
    EXPECT_TRUE(member->changesMember());
}

TEST_F(RoleInfoPanel, TransferHandsTheSelectionToTheRoleManager)
{
    // The third argument is the experience, which comes back below as 77.
    auto r = role(10010005, 10, 77);
    r->shenjia = 5000;
    r->potential = 9;
    auto panel = opened(r, 0);
    ASSERT_TRUE(panel->valueLabel());
    EXPECT_EQ(panel->valueLabel()->text(), "5000");
    auto& roles = *hub()->data()->roleData;
    // Set to a value first, so that finding it null afterwards proves the transfer cleared an
    // earlier choice.
    roles.roleTransFrom = runtime::Value(3);
    tapOn(*panel->transformBtn());
    EXPECT_FALSE(popUp<team::RoleInfoPanel>());
    EXPECT_EQ(roles.roleOperiateFromPage, "02");
    EXPECT_TRUE(roles.roleTransFrom.isNull());
    const auto& pick = roles.selectRole;
    EXPECT_EQ(pick["role_id"].toInt32(), 10010005);
    // Neither the name nor the quality was set by this test; the selection carries them in
    // addition to what the record was given.
    EXPECT_EQ(pick["name"].toString(), "楚云");
    EXPECT_EQ(pick["exp"].toInt32(), 77);
    EXPECT_EQ(pick["price"].toInt32(), 5000);
    EXPECT_EQ(pick["quality"].toInt32(), 3);
    EXPECT_EQ(pick["qianli"].toInt32(), 9);
    // Compares references: the selection must hold the very record the panel was opened with, not
    // an equal copy.
    EXPECT_EQ(pick["content"].as<lumo::net::data::player::RoleData>(), r);
}

TEST_F(RoleInfoPanel, TheTalentSkillOpensItsInformationAtLevelOneAtLeast)
{
    auto r = role(10010002, 10);
    // A level of 0 in the record has to reach the skill panel as 1.
    r->skill_level = 0;
    auto panel = opened(r, 1);
    tapOn(*panel->skill());
    auto skill = waitForPopUp<lumo::ui::displays::skill::SkillInfoPanel>();
    ASSERT_TRUE(skill);
    EXPECT_EQ(skill->skill()->itemid, 21010002);
    EXPECT_EQ(skill->skill()->level, 1);
    EXPECT_EQ(skill->mode(), 101);
    EXPECT_TRUE(popUp<team::RoleInfoPanel>()) << "the panel stays open beneath";
}

TEST_F(RoleInfoPanel, ARoleTheTablesLackShowsAnEmptyPanel)
{
    // The id has no row in the role tables, so there is no text to show. The panel must still
    // open, leave both fields empty and get through its closing.
    auto panel = opened(role(10999999, 3), 1);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->introText()->text(), "");
    EXPECT_EQ(panel->combineField()->text(), "");
    panel->closeWindow();
    frames(2);
}

// The member's card reaches below the picture frame's own foot: the frame grows to hold its
// attribute row (the black figures stay on the frame's light ground), and the buttons under the
// card stand below that row, not on it.
TEST_F(RoleInfoPanel, TheFrameHoldsTheMembersAttributeRowAndTheButtonsStandBelowIt)
{
    auto r = role(10010003, 30);
    // A worth above 0 brings the value line in, so the layout is measured with that line present.
    r->shenjia = 5200;
    for (int32_t type : { 0, 1 }) {
        auto panel = opened(r, type);
        ASSERT_TRUE(panel && panel->roleImg() && panel->changeBtn()) << type;
        auto* body = panel->roleImg();
        // The button's y is compared with bounds taken in the card's parent, which makes sense
        // only while both have that same parent.
        ASSERT_EQ(panel->changeBtn()->parent(), body->parent());
        // The frame is expected as the lowest child, behind the card and the buttons.
        auto frame = std::dynamic_pointer_cast<engine::display::Image>(body->parent()->getChildAt(0));
        ASSERT_TRUE(frame) << type;
        const auto ground = frame->getBounds(body->parent());
        for (int32_t i = 0; i < 4; ++i) {
            ASSERT_TRUE(body->attr(i)) << i;
            const auto row = body->attr(i)->getBounds(body->parent());
            // y grows downwards: the buttons start at or below the foot of each attribute, and the
            // frame's own foot lies at or below it too.
            EXPECT_GE(panel->changeBtn()->y(), row.y + row.height) << "type " << type << ", attribute " << i;
            EXPECT_LE(row.y + row.height, ground.y + ground.height) << "type " << type << ", attribute " << i;
            EXPECT_GE(row.x, ground.x) << "type " << type << ", attribute " << i;
            EXPECT_LE(row.x + row.width, ground.x + ground.width) << "type " << type << ", attribute " << i;
        }
        // Type 1 has no transfer button; where there is one, it stands in line with the other.
        if (panel->transformBtn()) {
            EXPECT_EQ(panel->transformBtn()->y(), panel->changeBtn()->y());
        }
        panel->closeWindow();
        frames(2);
    }
}
