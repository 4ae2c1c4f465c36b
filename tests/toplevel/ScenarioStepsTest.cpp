#include <gtest/gtest.h>

#include "lumo/endtoend/EndToEndFixture.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/UIWindow.h"

using lumo::game::handlers::GameHandle;

namespace {

// A page that keeps what it is handed when it opens.
class HandedDataPage : public lumo::ui::displays::UIWindow {
public:
    static constexpr const char* NAME = "scenario_test::HandedDataPage";
    HandedDataPage() : UIWindow(0) { }
    std::string className() const override { return NAME; }
    // The shell hands a page its opening data without a key, as it hands a fight report.
    void setData(const std::string& key, const runtime::Value& data) override
    {
        if (key.empty())
            handed = data;
        else
            UIWindow::setData(key, data);
    }
    runtime::Value handed;
};

class ScenarioSteps : public endtoend_test::EndToEndTest { };

}

// On the veteran's home, an opened page gets its data and a sent request reaches the world
// through the game client; a page the shell cannot open and a module the client lacks fail
// the play naming the step.
TEST_F(ScenarioSteps, OpenAndSendActAsThePagesDo)
{
    ASSERT_EQ(playText(R"({"starts":[[{"include":"veteran_home.json"}]]})"), "");
    auto& hub = GameHandle::getInstance();
    hub->ui()->registerUiType("t01", { lumo::ui::components::PageClass::of<HandedDataPage>(), lumo::ui::GameUI::NORMAL, false, 0, "", -1 });
    const size_t bags = count(7, 1);

    ASSERT_EQ(playText(R"({"starts":[[{"open":["t01",{"n":7}]},{"waitFor":"page:t01"},{"send":[7,1]},{"waitFor":"idle"}]]})"), "");
    auto page = hub->getUiFromStage<HandedDataPage>();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->handed["n"].toInt32(), 7);
    EXPECT_EQ(count(7, 1), bags + 1);

    EXPECT_EQ(playText(R"({"starts":[[{"open":["9999"]}]]})"), "start 1, step 1: the shell did not open page 9999");
    EXPECT_EQ(playText(R"({"starts":[[{"send":[999,1]}]]})"), "start 1, step 1: no game module 999 to send to");
    EXPECT_EQ(hub->ui()->nowPageIndex(), "t01");
}
