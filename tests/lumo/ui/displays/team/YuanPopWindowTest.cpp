/*
 * Opens the fate window for a role and checks the text of its speech bubble and of its list. The
 * fixture builds a team member from JSON, whose combines array holds the indices of the active
 * fates, and passes it to the window through the pop-up manager. The bubble speaks for inactive
 * fates only.
 */
#include <gtest/gtest.h>

#include "engine/text/TextField.h"
#include "lumo/net/data/player/TeamMember.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/displays/pop/YuanPopWindow.h"
#include "lumo/ui/displays/team/CrewTest.h"
#include "runtime/JSON.h"

using lumo::ui::common::VQPopUpManager;
namespace pop = lumo::ui::displays::pop;

namespace {

class YuanPopWindow : public crew_test::CrewTest {
protected:
    runtime::Ref<pop::YuanPopWindow> opened(int32_t roleId, const char* combines)
    {
        auto m = runtime::make<lumo::net::data::player::TeamMember>();
        // opened(10010003, "[0]") parses {"role": {"role_id": 10010003}, "combines": [0]}.
        m->fromObject(runtime::JSON::parse(std::string(R"({"role": {"role_id": )") + std::to_string(roleId)
            + R"(}, "combines": )" + combines + "}"));
        auto data = runtime::Value::newObject();
        data.set("role_id", roleId);
        data.set("content", runtime::Value(std::static_pointer_cast<runtime::Object>(m)));
        VQPopUpManager::addPopUp(runtime::make<pop::YuanPopWindow>(data), true);
        return waitForPopUp<pop::YuanPopWindow>();
    }
};

}

TEST_F(YuanPopWindow, OnlyTheFirstTwoInactiveFatesSpeak)
{
    // Role 10010003: five fates (role, equipment, skill, role, two roles); 0 is active.
    auto window = opened(10010003, "[0]");
    ASSERT_TRUE(window);
    EXPECT_EQ(window->titleField()->text(), "萧白的義");
    // Fates 1 to 4 are inactive, but only 1 and 2 are spoken. The address to the captain opens the
    // first sentence alone, while getYuanStr(4) asked by itself carries it too.
    EXPECT_EQ(window->talkTxt()->text(),
        "报告船长，寒铁刀是我梦寐以求的东西，请您多费些心思。\n破浪斩是我梦寐以求的东西，请您多费些心思。\n");
    const std::string first = "江湖故人：与林风同在阵中，生命提高12%\n";
    EXPECT_EQ(window->listText()->text().substr(0, first.size()), first);
    EXPECT_DOUBLE_EQ(window->listText()->height(), window->listText()->textBounds().height + 40);
    EXPECT_EQ(window->getYuanStr(4), "报告船长，我和秦川、沈星相熟甚久，若是结伴而行定能如虎添翼。\n");
    EXPECT_EQ(window->getYuanStr(9), "");
    tapOn(*window->closeBtn());
    EXPECT_FALSE(popUp<pop::YuanPopWindow>());
}

TEST_F(YuanPopWindow, AllActiveOrNoFatesLeaveTheBubbleEmpty)
{
    auto all = opened(10010001, "[0, 1, 2]");
    ASSERT_TRUE(all);
    EXPECT_EQ(all->talkTxt()->text(), "");
    // opened() finds its window by type alone, so the first one must be gone before the second is
    // looked for.
    all->closeWindow();
    frames(2);
    auto none = opened(10010002, "[]");
    ASSERT_TRUE(none);
    EXPECT_EQ(none->talkTxt()->text(), "");
    EXPECT_EQ(none->listText()->text(), "");
}
