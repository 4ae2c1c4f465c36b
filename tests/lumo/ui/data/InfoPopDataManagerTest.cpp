/*
 * Checks that a reply to request 3/14 opens a pop-up filled from it, that a second reply does not
 * open another while the first is up, and that a new one can open after closing. Replies are
 * scripted before the queries, and settle() runs before the results are read.
 */
#include <gtest/gtest.h>

#include "engine/textures/TextureAtlas.h"
#include "lumo/net/data/player/TiliRecoverRes.h"
#include "lumo/ui/data/InfoPopDataManager.h"
#include "lumo/ui/displays/pop/InfoPopWindow.h"
#include "support/ManagerTest.h"

using lumo::ui::common::VQPopUpManager;
using lumo::ui::displays::pop::InfoPopWindow;

namespace {

class InfoPopDataManager : public testing_support::ManagerTest {
protected:
    size_t openPops() const
    {
        size_t n = 0;
        // The cast gives null for pop-ups of other classes, so they add nothing.
        for (auto& p : toolkit::core::PopUpManager::popUps())
            n += std::dynamic_pointer_cast<InfoPopWindow>(p) != nullptr;
        return n;
    }
};

TEST_F(InfoPopDataManager, TheFirstReplyOpensThePopUpAndASecondWhileItIsOpenIsDropped)
{
    auto& info = center()->infoPopData;
    reply(3, 14, R"({"nextTiliInc":5,"tiliFullSec":50,"nextYizhiInc":6,"YizhiFullSec":60})");
    reply(3, 14, R"({"nextTiliInc":1})");
    info->requestTiliRecoverQuery();
    info->requestTiliRecoverQuery();
    settle();
    ASSERT_EQ(sent().size(), 2u);
    EXPECT_EQ(sent()[0].mod, 3);
    EXPECT_EQ(sent()[0].act, 14);
    EXPECT_EQ(runtime::JSON::stringify(sent()[0].data), "{}");
    auto open = info->pop.lock();
    ASSERT_TRUE(open);
    EXPECT_EQ(openPops(), 1u);
    // The two queries went together; whichever reply came first opened the pop-up.
    ASSERT_TRUE(open->res());
    EXPECT_TRUE(open->res()->nextTiliInc == 5 || open->res()->nextTiliInc == 1);

    open->closeWindow();
    // `open` still keeps the window alive, so this passes only if closing clears the manager's
    // weak reference.
    EXPECT_FALSE(info->pop.lock());
    reply(3, 14, R"({"nextTiliInc":7})");
    info->requestTiliRecoverQuery();
    settle();
    ASSERT_TRUE(info->pop.lock());
    EXPECT_NE(info->pop.lock(), open);
    EXPECT_EQ(info->pop.lock()->res()->nextTiliInc, 7);
    EXPECT_EQ(openPops(), 1u);
}

}
