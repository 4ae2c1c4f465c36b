#include <gtest/gtest.h>

#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "lumo/endtoend/EndToEndFixture.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/PageRegistry.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/components/bottomMenu/BtnBottomMenuItem.h"
#include "lumo/ui/displays/bottom/BottomPage.h"
#include "lumo/ui/displays/bottom/BottomView.h"
#include "lumo/ui/displays/index/FirstPage.h"
#include "lumo/ui/displays/pop/CDKeyResult.h"
#include "lumo/ui/displays/pop/InfoPopWindow.h"
#include "lumo/ui/displays/qiyu/luoxu/LuoXuFightPage.h"
#include "lumo/ui/displays/team/BuZhenPage.h"
#include "lumo/ui/displays/team/RoleGetView.h"
#include "lumo/ui/displays/title/BaseInfoView.h"
#include "lumo/ui/displays/title/TitleInfoUI.h"
#include "runtime/Object.h"
#include "runtime/events/KeyboardEvent.h"
#include "toolkit/controls/Scroller.h"
#include "toolkit/core/PopUpManager.h"
#include "toplevel/Game.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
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
    void backKey()
    {
        runtime::events::KeyboardEvent event("keyDown", 0, Game::BACK_KEY);
        nativeStage->dispatchEvent(event);
    }
    template <class Page>
    static Page* shown()
    {
        return GameHandle::getInstance()->getUiFromStage<Page>().get();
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

// Every page the shell can show, opened from home, can be left: by the bottom menu's home entry
// while the menu shows, else by the page's own control, to the page that control names; a
// pop-up it raises on opening closes by the back key. No page traps the player.
TEST_F(NewUserRoad, EveryPageCloses)
{
    using engine::display::DisplayObject;
    using lumo::ui::displays::qiyu::luoxu::LuoXuFightPage;
    using lumo::ui::displays::team::BuZhenPage;
    using lumo::ui::displays::team::RoleGetView;
    using toolkit::core::PopUpManager;
    home();
    auto ui = GameHandle::getInstance()->ui();
    struct Own {
        const char* code;
        std::function<DisplayObject*()> control;
        const char* back;
    };
    const Own own[] = {
        { "0201", [] { return shown<BuZhenPage>() ? shown<BuZhenPage>()->cancelBtn() : nullptr; }, "02" },
        { "06010105", [] { return shown<RoleGetView>() ? shown<RoleGetView>()->goonBtn() : nullptr; }, "0101" },
        { "0502", []() -> DisplayObject* {
             auto* page = shown<LuoXuFightPage>();
             return page && page->quitButton() ? page->quitButton().get() : nullptr;
         },
            "09" },
    };
    // The road before home, and the fight pages: only a fight report opens them, they end by
    // themselves, and the fight scenarios play each to its end and back.
    const std::set<std::string> elsewhere = { "00", "0001", "0002", "0003", "08", "07", "0701", "0702", "0515" };
    std::vector<std::string> codes;
    for (const auto& [code, entry] : lumo::ui::pageRegistry())
        if (!elsewhere.count(code) && std::find(codes.begin(), codes.end(), code) == codes.end())
            codes.push_back(code);
    for (const auto& code : codes) {
        SCOPED_TRACE(code);
        ASSERT_EQ(playText(std::string(R"({"starts":[[{"open":[")") + code + R"("]},{"wait":800}]]})"), "");
        EXPECT_EQ(ui->nowPageIndex(), code) << "the page did not open";
        for (int i = 0; i < 4 && !PopUpManager::popUps().empty(); ++i) {
            backKey();
            frames(10);
        }
        EXPECT_TRUE(PopUpManager::popUps().empty()) << "a pop-up stays after the back key";
        DisplayObject* control = nullptr;
        std::string back = "01";
        auto row = std::find_if(std::begin(own), std::end(own), [&](const Own& o) { return code == o.code; });
        if (row != std::end(own)) {
            control = row->control();
            back = row->back;
        } else if (auto& bottom = ui->bottomBoard; bottom && bottom->visible() && bottom->bottomButtons()) {
            control = bottom->bottomButtons()->indexBtn().get();
        }
        ASSERT_TRUE(control && reaches(*control)) << "no way back from the page";
        tap(*control);
        EXPECT_TRUE(waitFor([&] { return ui->nowPageIndex() == back; })) << "left for " << ui->nowPageIndex();
        if (ui->nowPageIndex() != "01") {
            ASSERT_EQ(playText(R"({"starts":[[{"open":["01"]},{"wait":500}]]})"), "");
        }
        while (!PopUpManager::popUps().empty())
            PopUpManager::removePopUp(PopUpManager::popUps().front().get(), true);
    }
    for (auto& line : uncaught)
        ADD_FAILURE() << line;
}

// What looks like a control on home answers a tap: the experience icon opens the player's
// information as the rest of the title bar does, the arrows slide their strips, the adventure
// entry opens the dungeons.
TEST_F(NewUserRoad, HomePicturesThatLookTappableAnswer)
{
    using lumo::ui::displays::index::FirstPage;
    using lumo::ui::displays::title::TitleInfoUI;
    using toolkit::core::PopUpManager;
    home();
    auto* first = shown<FirstPage>();
    auto* title = shown<TitleInfoUI>();
    ASSERT_TRUE(first && title && title->infoView() && title->infoView()->expIcon());

    auto& icon = *title->infoView()->expIcon();
    ASSERT_TRUE(reaches(icon));
    tap(icon);
    using lumo::ui::displays::pop::InfoPopWindow;
    EXPECT_TRUE(waitFor([] { return lumo::ui::common::VQPopUpManager::getPopUpByClassName<InfoPopWindow>() != nullptr; }));
    auto info = lumo::ui::common::VQPopUpManager::getPopUpByClassName<InfoPopWindow>();
    ASSERT_TRUE(info && info->okButton());
    tap(*info->okButton());
    EXPECT_TRUE(waitFor([] { return PopUpManager::popUps().empty(); }));

    auto& menu = *GameHandle::getInstance()->ui()->bottomBoard->bottomButtons();
    ASSERT_TRUE(menu.rightArrow() && menu.list() && menu.list()->maxHorizontalScrollPosition() > 0);
    ASSERT_TRUE(reaches(*menu.rightArrow()));
    tap(*menu.rightArrow());
    EXPECT_TRUE(waitFor([&] { return menu.list()->horizontalScrollPosition() >= menu.list()->maxHorizontalScrollPosition(); }));
    EXPECT_EQ(GameHandle::getInstance()->ui()->nowPageIndex(), "01");

    auto& crew = *first->list();
    if (crew.maxHorizontalScrollPosition() > 0) {
        crew.setHorizontalScrollPosition(crew.maxHorizontalScrollPosition());
        frames(2);
        ASSERT_TRUE(first->leftCap() && reaches(*first->leftCap()));
        tap(*first->leftCap());
        EXPECT_TRUE(waitFor([&] { return crew.horizontalScrollPosition() < crew.maxHorizontalScrollPosition(); }));
    }

    ASSERT_TRUE(first->fbBtn() && reaches(*first->fbBtn()));
    tap(*first->fbBtn());
    EXPECT_TRUE(waitFor([] { return GameHandle::getInstance()->ui()->nowPageIndex() == "9901"; }));
    for (auto& line : uncaught)
        ADD_FAILURE() << line;
}
