/*
 * Checks the row renderer of a crew selection list on a live stage. Rows are built from JSON text,
 * put into a VQList that uses the renderer, and given a few frames before the renderers are read
 * back by index. The tests then compare texts and positions, or send touches and look at the
 * list's selection, the pop-ups and the notices. The rows share one atlas and one texture pool
 * from the fixture, and the saved crew record decides which member counts as standing in the
 * formation.
 */
#include <gtest/gtest.h>

#include "engine/text/TextField.h"
#include "lumo/common/image/ResTexturePool.h"
#include "lumo/net/data/player/TeamRes.h"
#include "lumo/ui/components/PointRadioBox.h"
#include "lumo/ui/components/RoleHeadCell.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/components/listRender/SelectRoleListRender.h"
#include "lumo/ui/data/rows/CrewRow.h"
#include "lumo/ui/displays/team/RoleInfoPanel.h"
#include "lumo/ui/displays/team/CrewTest.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "runtime/JSON.h"
#include "toolkit/controls/ListDataViewPort.h"
#include "toolkit/data/ListCollection.h"
#include "toolkit/layout/VerticalLayout.h"

using lumo::game::dataCenter::ClientDataType;
using lumo::ui::components::VQList;
namespace list_render = lumo::ui::components::listRender;

namespace {

class SelectRoleListRender : public crew_test::CrewTest {
protected:
    void SetUp() override
    {
        // The base fixture can fail fatally in its own SetUp, which returns here all the same; the
        // check stops this one from using an engine or hub that was not set up.
        CrewTest::SetUp();
        if (HasFatalFailure())
            return;
        rowAtlas = atlas("ui_selectlist");
        pool = lumo::common::image::ResTexturePool::getInstance().addOnePool();
        // One crew member stands in the substitute formation.
        auto res = runtime::make<lumo::net::data::player::TeamRes>();
        res->fromObject(runtime::JSON::parse(R"({"formation": {"open": 1, "formStates": [10010004, -1]}})"));
        hub()->data()->saveClintData(ClientDataType::TEAM_RES, res);
    }
    // extra is spliced in before the closing brace, so it is either empty or starts with a comma:
    // ', "inTeam": 1' gives {..., "quality": 2, "inTeam": 1}. The fields assigned after the parse
    // win over the same fields in the text.
    runtime::Ref<lumo::ui::data::rows::CrewRow> crewRow(int32_t roleId, const char* extra = "")
    {
        auto r = lumo::net::data::makeRecord<lumo::ui::data::rows::CrewRow>();
        r->fromObject(runtime::JSON::parse(std::string(R"({"name": "船员", "price": 1200, "level": 33, "quality": 2)") + extra + "}"));
        r->role_id = roleId;
        r->poolid = pool;
        r->atlas = runtime::Value(std::static_pointer_cast<runtime::Object>(rowAtlas));
        r->content = role(roleId, 33);
        return r;
    }
    runtime::Value row(int32_t roleId, const char* extra = "") { return runtime::Value(crewRow(roleId, extra)); }
    runtime::Ref<VQList> show(std::vector<runtime::Value> items)
    {
        auto rows = runtime::Value::newArray();
        for (auto& item : items)
            rows.push(item);
        auto list = runtime::make<VQList>();
        list->setItemRendererType(toolkit::controls::ItemRendererType::of<list_render::SelectRoleListRender>());
        list->setLayout(std::make_shared<toolkit::layout::VerticalLayout>());
        list->setSize(640, 700);
        list->setY(100);
        list->setDataProvider(runtime::make<toolkit::data::ListCollection>(rows));
        engine->stage()->addChild(list);
        frames(3);
        return list;
    }
    // Needs a row whose renderer exists, so call it after show() has run its frames. The cast to a
    // reference throws std::bad_cast if the list made another kind of renderer.
    list_render::SelectRoleListRender& at(VQList& list, int i)
    {
        return dynamic_cast<list_render::SelectRoleListRender&>(*list.getRenderByIndex(i));
    }
    void tapAt(engine::display::DisplayObject& part, double fx = 0.5, double fy = 0.5)
    {
        frames(2);
        // width() includes the part's scale while localToGlobal() takes unscaled local units, so
        // the scale is divided out first. A part 320 wide at scale 0.5 is 640 in its own units,
        // and fx 0.5 gives local x 320.
        auto p = part.localToGlobal(runtime::geom::Point(part.width() / part.scaleX() * fx, part.height() / part.scaleY() * fy));
        touch("began", p.x, p.y);
        touch("ended", p.x, p.y);
        frames(3);
    }
    runtime::Ref<engine::textures::TextureAtlas> rowAtlas;
    int32_t pool = 0;
};

}

TEST_F(SelectRoleListRender, StateWordsFollowTheFirstRuleThatHolds)
{
    struct Case {
        int32_t roleId;
        const char* extra;
        const char* word;
    };
    // Member 10010004 is in the saved formation, so its three rows show the precedence: a false
    // enableXuYuan beats inTeam, and inTeam beats the formation. An enableXuYuan of true adds no
    // word.
    const Case cases[] = {
        { 10010001, "", "" },
        { 10010004, "", "已入守护之阵" },
        { 10010004, R"(, "inTeam": 1)", "已出战" },
        { 10010004, R"(, "inTeam": 1, "enableXuYuan": false)", "无法祈祷" },
        { 10010002, R"(, "enableXuYuan": true)", "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(list_render::SelectRoleListRender::stateWord(*crewRow(c.roleId, c.extra)), c.word) << c.extra;

    auto list = show({ row(10010001), row(10010004) });
    auto& plain = at(*list, 0);
    auto& guard = at(*list, 1);
    EXPECT_EQ(plain.nameTxt()->text(), "船员");
    EXPECT_EQ(plain.levelLabel()->text(), "33");
    EXPECT_EQ(plain.priceTxt()->text(), "1200");
    ASSERT_TRUE(plain.qualityIcon());
    EXPECT_EQ(guard.stateTxt()->text(), "已入守护之阵");
    // The dot sits under the level without a word, under the word with one.
    EXPECT_DOUBLE_EQ(plain.check()->y(), plain.levelLabel()->y() + 40 * lumo::common::Constants::uiScale());
    EXPECT_DOUBLE_EQ(guard.check()->y(), guard.stateTxt()->y() + 40 * lumo::common::Constants::uiScale());
}

// The captions end before what follows them on their line: "品质：" before the grade badge 70
// units on, "悬赏金：" before the bounty 100 units on, each whole on one line; the name's one
// line lies within its field.
TEST_F(SelectRoleListRender, CaptionsEndBeforeTheBadgeAndTheBounty)
{
    auto list = show({ row(10010001) });
    auto& r = at(*list, 0);
    ASSERT_TRUE(r.qualityLabel() && r.priceLabel() && r.qualityIcon() && r.priceTxt() && r.nameTxt());
    // The text bounds are relative to the field, so the field's x is added: a field at 50 with
    // text drawn from 2 over a width of 40 ends at 92.
    auto rightOfText = [](engine::text::TextField& field) {
        auto drawn = field.textBounds();
        return field.x() + drawn.x + drawn.width;
    };
    EXPECT_EQ(r.qualityLabel()->text(), "品质：");
    EXPECT_LE(rightOfText(*r.qualityLabel()), r.qualityIcon()->x());
    EXPECT_LE(rightOfText(*r.priceLabel()), r.priceTxt()->x());
    // One line each: no taller than the field they have.
    EXPECT_LE(r.qualityLabel()->textBounds().height, r.qualityLabel()->height());
    EXPECT_LE(r.priceLabel()->textBounds().height, r.priceLabel()->height());
    auto name = r.nameTxt()->textBounds();
    EXPECT_LE(name.y + name.height, r.nameTxt()->height());
}

TEST_F(SelectRoleListRender, TapsToggleTheSelectionAndTheHeadInforms)
{
    auto list = show({ row(10010001), row(10010002, R"(, "selected": true)") });
    EXPECT_TRUE(at(*list, 1).isSelected()) << "the row object's initial selection";
    EXPECT_TRUE(at(*list, 1).check()->selected());
    // Row 1 starts selected, so the first tap moves the selection to row 0, and the second tap on
    // the same row clears it to -1.
    tapAt(at(*list, 0), 0.5, 0.3);
    EXPECT_EQ(list->selectedIndex(), 0);
    tapAt(at(*list, 0), 0.5, 0.3);
    EXPECT_EQ(list->selectedIndex(), -1);
    // The head opens the member's information and leaves the selection alone.
    list->setSelectedIndex(1);
    tapAt(*at(*list, 0).cell());
    auto info = waitForPopUp<lumo::ui::displays::team::RoleInfoPanel>();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->type(), 0);
    EXPECT_EQ(list->selectedIndex(), 1);
}

TEST_F(SelectRoleListRender, AMemberThatCannotPrayStaysUnselected)
{
    auto list = show({ row(10010003, R"(, "enableXuYuan": false)") });
    // Selection is asked for through the setter, not by a touch, so the refusal and its notice are
    // shown to come from the renderer's own setIsSelected().
    auto& r = at(*list, 0);
    r.setIsSelected(true);
    EXPECT_FALSE(r.isSelected());
    ASSERT_FALSE(notices().empty());
    EXPECT_EQ(notices().back(), "不能对该船员祈祷哦~");
}
