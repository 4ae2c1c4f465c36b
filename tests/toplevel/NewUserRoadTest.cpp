#include <gtest/gtest.h>

#include "lumo/endtoend/EndToEndFixture.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/displays/pop/CDKeyResult.h"
#include "runtime/Object.h"

using endtoend_test::EndToEndTest;
using lumo::game::handlers::GameHandle;

namespace {

class NewUserRoad : public EndToEndTest {
protected:
    void home() { ASSERT_EQ(playText(R"({"channel":0,"starts":[[{"include":"veteran_home.json"}]]})"), ""); }
    void frames(int n = 30)
    {
        waitFor([n, i = 0]() mutable { return ++i >= n; });
    }
};

}

// The gift's 查看 leaves for the bag while the pop-up closes; every later frame still draws.
TEST_F(NewUserRoad, TheGiftResultsViewGoesToTheBagAndFramesGoOn)
{
    home();
    ASSERT_EQ(playText(R"({"starts":[[{"tap":[566,824]},{"waitPage":"0108"},{"wait":1000}]]})"), "");
    auto result = runtime::make<lumo::ui::displays::pop::CDKeyResult>();
    lumo::ui::common::VQPopUpManager::addPopUp(result, true);
    frames();
    ASSERT_TRUE(result->viewButton());
    tap(*result->viewButton());
    frames();
    EXPECT_EQ(GameHandle::getInstance()->ui()->nowPageIndex(), "0105");
    for (auto& line : uncaught)
        ADD_FAILURE() << line;
}
