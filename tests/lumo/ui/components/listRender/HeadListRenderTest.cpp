/*
 * Exercises the cells of the crew head strip, both alone and inside the real home page. A cell
 * gets an index and an item, and the item's type decides what a tap does: a lock shows a notice,
 * while a member or an open slot leads to the crew page. The position a tap hands on is worked out
 * from the index, the item and the stored line-up, so the line-up has to be stored before the
 * position is read.
 */
#include <gtest/gtest.h>

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/components/RoleHeadCell.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/components/listRender/HeadListRender.h"
#include "lumo/ui/data/RoleDataManger.h"
#include "lumo/ui/displays/team/TeamPage.h"
#include "lumo/ui/displays/index/HomeTest.h"

namespace {

using lumo::ui::components::listRender::HeadListRender;

class HeadListRenderTest : public home_test::HomeTest {
protected:
    // Sets the index before the data, so the index is already in place when the item arrives.
    runtime::Ref<HeadListRender> renderAt(int32_t index, runtime::Value item)
    {
        auto render = runtime::make<HeadListRender>();
        render->setIndex(index);
        render->setData(item);
        return render;
    }
    static runtime::Value item(const char* type, const char* pos, int32_t roleId = 0)
    {
        auto row = runtime::Value::newObject();
        row.set("type", type);
        row.set("pos", pos);
        // A zero id leaves the key out altogether, so open and locked rows carry no role_id.
        if (roleId)
            row.set("role_id", roleId);
        return row;
    }
};

TEST_F(HeadListRenderTest, ThePositionHandedOnFollowsTheSubstituteEntryAndTheLock)
{
    // An open formation adds a substitute entry ahead of the lock, so a "normal" lock at index 6
    // hands on 5, but 6 while the formation is closed. A "team" lock sits one further along: index
    // 7 gives 5 or 6. The substitute entry itself, at index 5, hands on 6 when open.
    struct Case {
        const char* type;
        const char* pos;
        bool formationOpen;
        int32_t index;
        int32_t position;
    } cases[] = {
        { "full", "normal", true, 2, 2 },
        { "open", "normal", true, 3, 3 },
        { "subTeam", "normal", true, 5, 6 },
        { "subTeam", "normal", false, 5, 5 },
        { "lock", "normal", true, 6, 5 },
        { "lock", "normal", false, 6, 6 },
        { "lock", "team", true, 7, 5 },
        { "lock", "team", false, 7, 6 },
        { "chenghao", "team", true, 5, 5 },
    };
    for (const Case& c : cases) {
        team({}, c.formationOpen);
        EXPECT_EQ(renderAt(c.index, item(c.type, c.pos))->tappedPosition(), c.position) << c.type << " " << c.pos << " " << c.formationOpen;
    }
    // No stored line-up, or one of another shape: the formation counts as closed.
    hub()->data()->saveClintData("teamRes", runtime::Value("broken"));
    EXPECT_EQ(renderAt(6, item("lock", "normal"))->tappedPosition(), 6);
}

TEST_F(HeadListRenderTest, TheLockNoticeNamesTheLowestLevelWithThatCrewLimit)
{
    // The pack's crew limits: 3 at levels 1-2, 4 at 3-4, 5 at 5-6, 6 at 7-10.
    struct Case {
        int32_t position;
        std::string notice;
    } cases[] = {
        { 2, "1级可以解除锁链" },
        { 3, "3级可以解除锁链" },
        { 4, "5级可以解除锁链" },
        { 5, "7级可以解除锁链" },
        { 6, "27需要解除锁链" },
        { -5, "27需要解除锁链" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(HeadListRender::lockNotice(c.position), c.notice) << c.position;

    // A tap on the lock shows it, stores the position and opens nothing.
    player(1);
    // One member and a crew limit of three leave row 3 as the first locked one, and row 1 as an
    // open slot in the next test.
    team({ 10010001 });
    auto home = openHome();
    ASSERT_TRUE(home);
    auto lock = std::dynamic_pointer_cast<HeadListRender>(home->list()->getRenderByIndex(3));
    ASSERT_TRUE(lock);
    int changes = 0;
    auto counter = runtime::Listener::fn([&] { ++changes; });
    lock->addEventListener(engine::events::Event::CHANGE, counter);
    tapOn(*lock);
    EXPECT_EQ(lastNotice(), "3级可以解除锁链");
    EXPECT_EQ(hub()->data()->roleData->selectRolePos, 3);
    EXPECT_EQ(changes, 0);
    // A page change would need some frames to show, so the check that the home page is still up
    // waits for a few.
    frames(3);
    EXPECT_EQ(ui()->nowPageIndex(), "01");
}

TEST_F(HeadListRenderTest, AMemberOrAnOpenSlotOpensTheCrewPageAtItsPosition)
{
    player(1);
    team({ 10010001 });
    auto home = openHome();
    ASSERT_TRUE(home);
    auto open = std::dynamic_pointer_cast<HeadListRender>(home->list()->getRenderByIndex(1));
    ASSERT_TRUE(open);
    // Declared ahead of the listener, which captures it by reference and fills it during the tap.
    runtime::Value carried;
    auto keep = runtime::Listener::fn([&](engine::events::Event& e) { carried = e.data(); });
    open->addEventListener(engine::events::Event::CHANGE, keep);
    tapOn(*open);
    EXPECT_EQ(carried["index"].toInt32(), 1);
    EXPECT_EQ(hub()->data()->roleData->selectRolePos, 1);
    // The page index alone is not enough: the crew page is used right after this, so loading must
    // have ended too.
    ASSERT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "02" && !Loading::isLoading(); }));

    // With the crew page shown, a member's head hands it its position at once.
    auto crew = page<lumo::ui::displays::team::TeamPage>();
    ASSERT_TRUE(crew);
    // This cell stands outside any list and is put on the stage by hand so that it can be tapped.
    // Its position 0 differs from the 1 tapped before.
    auto head = renderAt(0, item("full", "normal", 10010001));
    head->setIndex(0);
    engine->stage()->addChild(head);
    tapOn(*head);
    EXPECT_EQ(crew->selectIndex(), 0);
}

TEST_F(HeadListRenderTest, ANewItemDisposesThePreviousContent)
{
    auto render = renderAt(0, item("full", "normal", 10010001));
    // This reference keeps the old cell alive after the render lets go of it, so its parent can
    // still be checked below.
    auto cell = std::dynamic_pointer_cast<lumo::ui::components::RoleHeadCell>(render->content());
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->roleId(), 10010001);
    auto slot = item("open", "normal");
    slot.set("bgImage", runtime::Value(iconTexture("head_hide")));
    render->setData(slot);
    EXPECT_FALSE(cell->parent());
    auto image = std::dynamic_pointer_cast<engine::display::Image>(render->content());
    ASSERT_TRUE(image);
    EXPECT_DOUBLE_EQ(image->scaleX(), lumo::common::Constants::uiScale());
    // A single child shows that the new image replaced the cell instead of being added on top of
    // it.
    EXPECT_EQ(render->numChildren(), 1);
    // A null item empties the cell but leaves its width, so the layout of a list does not depend
    // on the content.
    render->setData(runtime::Value::null());
    EXPECT_FALSE(image->parent());
    EXPECT_EQ(render->numChildren(), 0);
    EXPECT_DOUBLE_EQ(render->width(), 110 * lumo::common::Constants::uiScale());
}

}
