#include <gtest/gtest.h>

#include "lumo/endtoend/EndToEndFixture.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/displays/pop/CDKeyResult.h"
#include "runtime/Object.h"
#include "engine/display/Stage.h"
#include "toolkit/controls/Scroller.h"
#include "toolkit/core/PopUpManager.h"

#include <cmath>
#include <string>
#include <vector>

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
    // The shown scrollers on the stage that have something to scroll.
    std::vector<toolkit::controls::Scroller*> scrollers()
    {
        std::vector<toolkit::controls::Scroller*> found;
        std::function<void(engine::display::DisplayObject&)> walk = [&](engine::display::DisplayObject& object) {
            if (!object.visible())
                return;
            auto* scroller = dynamic_cast<toolkit::controls::Scroller*>(&object);
            if (scroller && (scroller->maxVerticalScrollPosition() > 0 || scroller->maxHorizontalScrollPosition() > 0))
                found.push_back(scroller);
            if (auto* container = dynamic_cast<engine::display::DisplayObjectContainer*>(&object))
                for (int32_t i = 0; i < container->numChildren(); ++i)
                    walk(*container->getChildAt(i));
        };
        walk(*engine::core::Engine::current()->stage());
        return found;
    }
    // A drag across the middle of the scroller along the way it scrolls, as a finger would.
    std::string drag(toolkit::controls::Scroller& scroller)
    {
        auto box = scroller.getBounds(engine::core::Engine::current()->stage().get());
        const bool vertical = scroller.maxVerticalScrollPosition() > 0;
        const double cx = box.x + box.width / 2, cy = box.y + box.height / 2;
        // Towards the end it is farther from, so that there is room to scroll.
        const double position = vertical ? scroller.verticalScrollPosition() : scroller.horizontalScrollPosition();
        const double maximum = vertical ? scroller.maxVerticalScrollPosition() : scroller.maxHorizontalScrollPosition();
        const double reach = (position > maximum / 2 ? -1 : 1) * (vertical ? box.height : box.width) / 3;
        const auto at = [](double v) { return std::to_string(std::lround(v)); };
        std::string path = vertical ? at(cx) + "," + at(cy + reach) + "," + at(cx) + "," + at(cy - reach)
                                    : at(cx + reach) + "," + at(cy) + "," + at(cx - reach) + "," + at(cy);
        return playText(R"({"starts":[[{"drag":[)" + path + R"(],"frames":30},{"wait":1500}]]})");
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

// A drag over the settings list scrolls it and opens nothing: the row under the finger is not
// tapped, the page stays.
TEST_F(NewUserRoad, ADragOverTheSettingsListScrollsItAndTapsNothing)
{
    home();
    ASSERT_EQ(playText(R"({"starts":[[{"tap":[566,824]},{"waitPage":"0108"},{"wait":1000},
        {"drag":[320,800,320,400],"frames":30},{"wait":2000}]]})"), "");
    EXPECT_EQ(GameHandle::getInstance()->ui()->nowPageIndex(), "0108");
    EXPECT_TRUE(toolkit::core::PopUpManager::popUps().empty());
}

// Every list of the built pages follows a drag as on a phone, and the drag taps nothing.
TEST_F(NewUserRoad, ListsDragScroll)
{
    home();
    struct Case {
        const char* code;
        const char* what;
    } cases[] = {
        { "0108", "settings" }, { "02", "crew" }, { "0105", "bag" }, { "0107", "mail" }, { "06", "store" },
        { "03", "campaign" }, { "0102", "equipment" }, { "0103", "skills" }, { "0109", "friends" },
    };
    size_t dragged = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(playText(std::string(R"({"starts":[[{"open":[")") + c.code + R"("]},{"wait":1500}]]})"), "");
        for (auto* scroller : scrollers()) {
            const double before = scroller->maxVerticalScrollPosition() > 0 ? scroller->verticalScrollPosition()
                                                                              : scroller->horizontalScrollPosition();
            auto token = scroller->lifetimeToken();
            ASSERT_EQ(drag(*scroller), "");
            EXPECT_EQ(GameHandle::getInstance()->ui()->nowPageIndex(), c.code) << "a drag tapped something";
            EXPECT_TRUE(toolkit::core::PopUpManager::popUps().empty()) << "a drag opened a pop-up";
            ASSERT_FALSE(token.expired());
            const double after = scroller->maxVerticalScrollPosition() > 0 ? scroller->verticalScrollPosition()
                                                                             : scroller->horizontalScrollPosition();
            EXPECT_NE(after, before) << "the list did not follow the drag";
            ++dragged;
        }
        ASSERT_EQ(playText(R"({"starts":[[{"open":["01"]},{"wait":1000}]]})"), "");
    }
    EXPECT_GT(dragged, 0u);
    for (auto& line : uncaught)
        ADD_FAILURE() << line;
}
