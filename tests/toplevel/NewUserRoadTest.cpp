#include <gtest/gtest.h>

#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/events/TouchPhase.h"
#include "engine/events/TouchProcessor.h"
#include "lumo/endtoend/EndToEndFixture.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/player/RoleData.h"
#include "lumo/net/data/player/SkillData.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/PageRegistry.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/common/ReturnPanelHandler.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/HeaderStripBase.h"
#include "lumo/ui/components/PageHooks.h"
#include "lumo/ui/components/PopupFrame.h"
#include "lumo/ui/components/RewardHeaderList.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/components/bottomMenu/BtnBottomMenuItem.h"
#include "lumo/ui/displays/bottom/BottomPage.h"
#include "lumo/ui/displays/bottom/BottomView.h"
#include "lumo/ui/displays/friend/LeaveMessegeWindow.h"
#include "lumo/ui/displays/index/FirstPage.h"
#include "lumo/ui/displays/pop/CDKeyResult.h"
#include "lumo/ui/displays/pop/InfoPopWindow.h"
#include "lumo/ui/displays/pop/NoticePopWindow.h"
#include "lumo/ui/displays/pop/NoticePopWindowForQMRT.h"
#include "lumo/ui/displays/qiyu/luoxu/LuoXuFightPage.h"
#include "lumo/ui/displays/team/BuZhenPage.h"
#include "lumo/ui/displays/team/RoleGetView.h"
#include "lumo/ui/displays/title/BaseInfoView.h"
#include "lumo/ui/displays/title/TitleInfoUI.h"
#include "runtime/JSON.h"
#include "runtime/Object.h"
#include "runtime/events/KeyboardEvent.h"
#include "toolkit/controls/Scroller.h"
#include "toolkit/core/PopUpManager.h"
#include "toplevel/Game.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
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
    // The shown scrollers with something to scroll whose centre lies on the screen (a paged
    // strip keeps its neighbouring pages beside it, out of view).
    std::vector<toolkit::controls::Scroller*> scrollers()
    {
        std::vector<toolkit::controls::Scroller*> found;
        auto& stage = *engine::core::Engine::current()->stage();
        std::function<void(engine::display::DisplayObject&)> walk = [&](engine::display::DisplayObject& object) {
            if (!object.visible())
                return;
            auto* scroller = dynamic_cast<toolkit::controls::Scroller*>(&object);
            if (scroller && (scroller->maxVerticalScrollPosition() > 0 || scroller->maxHorizontalScrollPosition() > 0)) {
                auto box = scroller->getBounds(&stage);
                const double cx = box.x + box.width / 2, cy = box.y + box.height / 2;
                if (cx >= 0 && cy >= 0 && cx < stage.stageWidth() && cy < stage.stageHeight())
                    found.push_back(scroller);
            }
            if (auto* container = dynamic_cast<engine::display::DisplayObjectContainer*>(&object))
                for (int32_t i = 0; i < container->numChildren(); ++i)
                    walk(*container->getChildAt(i));
        };
        walk(*engine::core::Engine::current()->stage());
        return found;
    }
    // Drags across the middle of the scroller along the way it scrolls, towards the end it is
    // farther from, as a finger would; gives the scroll position while the finger is still down
    // (a paged list may settle back on its page once let go).
    double dragAcross(toolkit::controls::Scroller& scroller)
    {
        using engine::events::TouchPhase;
        auto box = scroller.getBounds(engine->stage().get());
        const bool vertical = scroller.maxVerticalScrollPosition() > 0;
        const double cx = box.x + box.width / 2, cy = box.y + box.height / 2;
        const double position = vertical ? scroller.verticalScrollPosition() : scroller.horizontalScrollPosition();
        const double maximum = vertical ? scroller.maxVerticalScrollPosition() : scroller.maxHorizontalScrollPosition();
        double reach = (position > maximum / 2 ? -1 : 1) * (vertical ? box.height : box.width) / 3;
        // Where a bar of the shell lies over one end of the list, the drag starts from the other.
        const auto onList = [&](double x, double y) {
            for (auto* hit = engine->stage()->hitTest({ x, y }, true); hit; hit = hit->parent())
                if (hit == &scroller)
                    return true;
            return false;
        };
        if (!(vertical ? onList(cx, cy + reach) : onList(cx + reach, cy)))
            reach = -reach;
        auto& touches = *engine->touchProcessor();
        const auto at = [&](double t) {
            return vertical ? std::pair { cx, cy + reach * (1 - 2 * t) } : std::pair { cx + reach * (1 - 2 * t), cy };
        };
        touches.enqueue(0, TouchPhase::BEGAN, at(0).first, at(0).second);
        loop().runFrames(1);
        constexpr int steps = 30;
        for (int i = 1; i <= steps; ++i) {
            touches.enqueue(0, TouchPhase::MOVED, at(double(i) / steps).first, at(double(i) / steps).second);
            loop().runFrames(1);
        }
        const double held = vertical ? scroller.verticalScrollPosition() : scroller.horizontalScrollPosition();
        touches.enqueue(0, TouchPhase::ENDED, at(1).first, at(1).second);
        loop().runFrames(1);
        frames(90);
        return held;
    }
    // The shown buttons inside the scroller's content that lie whole within its window.
    std::vector<engine::display::DisplayObject*> wholeButtonsIn(toolkit::controls::Scroller& scroller)
    {
        std::vector<engine::display::DisplayObject*> found;
        auto window = scroller.getBounds(engine->stage().get());
        std::function<void(engine::display::DisplayObject&)> walk = [&](engine::display::DisplayObject& object) {
            if (!object.visible() || !object.touchable())
                return;
            if (dynamic_cast<lumo::ui::components::VQButton*>(&object)) {
                auto box = object.getBounds(engine->stage().get());
                if (box.width > 0 && box.height > 0 && box.x >= window.x && box.y >= window.y
                    && box.x + box.width <= window.x + window.width && box.y + box.height <= window.y + window.height)
                    found.push_back(&object);
                return;
            }
            if (auto* container = dynamic_cast<engine::display::DisplayObjectContainer*>(&object))
                for (int32_t i = 0; i < container->numChildren(); ++i)
                    walk(*container->getChildAt(i));
        };
        if (auto port = scroller.viewPort())
            if (auto* content = dynamic_cast<engine::display::DisplayObject*>(port.get()))
                walk(*content);
        return found;
    }
    // The object and the classes it lies in, for a failure's message.
    static std::string describe(engine::display::DisplayObject& object)
    {
        std::string text = object.className() + " \"" + object.name() + "\"";
        auto* at = object.parent();
        for (int i = 0; at && i < 4; ++i, at = at->parent())
            text += " in " + at->className();
        return text;
    }
    void backKey()
    {
        runtime::events::KeyboardEvent event("keyDown", 0, Game::BACK_KEY);
        nativeStage->dispatchEvent(event);
    }
    // Every registered page code but the road before home and the fight pages: only a fight
    // report opens those, they end by themselves, and the fight scenarios play each to its end
    // and back.
    static std::vector<std::string> pagesFromHome()
    {
        const std::set<std::string> elsewhere = { "00", "0001", "0002", "0003", "08", "07", "0701", "0702", "0515" };
        std::vector<std::string> codes;
        for (const auto& [code, entry] : lumo::ui::pageRegistry())
            if (!elsewhere.count(code) && std::find(codes.begin(), codes.end(), code) == codes.end())
                codes.push_back(code);
        return codes;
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
    ASSERT_TRUE(result->okButton());
    tap(*result->okButton());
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

// Every list of every page opened from home follows a drag as on a phone, the drag taps nothing,
// and a row's button that shows whole in the list takes a touch at its centre itself (not the
// list's scroller).
TEST_F(NewUserRoad, ListsDragScroll)
{
    using toolkit::controls::Scroller;
    using toolkit::core::PopUpManager;
    home();
    auto ui = GameHandle::getInstance()->ui();
    const auto position = [](Scroller& scroller) {
        return scroller.maxVerticalScrollPosition() > 0 ? scroller.verticalScrollPosition() : scroller.horizontalScrollPosition();
    };
    // The bottom menu and the title bar stay from page to page: each of their lists once.
    std::vector<std::weak_ptr<const void>> dragged;
    const auto draggedBefore = [&](const Scroller& scroller) {
        auto token = scroller.lifetimeToken();
        return std::any_of(dragged.begin(), dragged.end(),
            [&](const std::weak_ptr<const void>& seen) { return !seen.owner_before(token) && !token.owner_before(seen); });
    };
    for (const auto& code : pagesFromHome()) {
        SCOPED_TRACE(code);
        ASSERT_EQ(playText(std::string(R"({"starts":[[{"open":[")") + code + R"("]},{"wait":1500}]]})"), "");
        if (ui->nowPageIndex() != code)
            continue; // EveryPageCloses says which page does not open
        const size_t popUps = PopUpManager::popUps().size();
        for (auto* scroller : scrollers()) {
            if (draggedBefore(*scroller))
                continue;
            dragged.push_back(scroller->lifetimeToken());
            for (auto* button : wholeButtonsIn(*scroller)) {
                if (reaches(*button))
                    continue;
                auto box = button->getBounds(engine->stage().get());
                auto* hit = engine->stage()->hitTest({ box.x + box.width / 2, box.y + box.height / 2 }, true);
                ADD_FAILURE() << "a touch on a row's button misses it: " << describe(*button) << "; it reaches "
                              << (hit ? describe(*hit) : std::string("nothing"));
            }
            SCOPED_TRACE(describe(*scroller));
            auto token = scroller->lifetimeToken();
            const double before = position(*scroller);
            const double held = dragAcross(*scroller);
            ASSERT_FALSE(token.expired());
            EXPECT_NE(held, before) << "the list did not follow the drag";
            EXPECT_EQ(ui->nowPageIndex(), code) << "a drag tapped something";
            EXPECT_EQ(PopUpManager::popUps().size(), popUps) << "a drag opened a pop-up";
        }
        while (!PopUpManager::popUps().empty())
            PopUpManager::removePopUp(PopUpManager::popUps().front().get(), true);
        ASSERT_EQ(playText(R"({"starts":[[{"open":["01"]},{"wait":1000}]]})"), "");
    }
    EXPECT_GT(dragged.size(), 10u);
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
    for (const auto& code : pagesFromHome()) {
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

    // The pop-ups the shell, the hub and home raise over home, each as they raise it. Each closes
    // by the back key when it answers it, else by its frame's close button, else by the control
    // named; home is shown again and nothing stays over it. Known and not here: the lost
    // connection's pop-up closes into a new login by design (the login road's tests), and the
    // ranking's web page needs the address only a charge ranking reply gives.
    using lumo::ui::common::ReturnPanelHandler;
    using lumo::ui::components::PageHooks;
    using lumo::ui::components::PopupFrame;
    using lumo::ui::displays::index::FirstPage;
    using lumo::ui::displays::pop::InfoPopWindow;
    using lumo::ui::displays::pop::NoticePopWindow;
    using lumo::ui::displays::pop::NoticePopWindowForQMRT;
    using lumo::ui::displays::title::TitleInfoUI;
    auto hub = GameHandle::getInstance();
    const auto topAs = []<class T>(T*) -> T* {
        auto& all = PopUpManager::popUps();
        return all.empty() ? nullptr : dynamic_cast<T*>(all.back().get());
    };
    const auto noticeButton = [&](bool ok) -> DisplayObject* {
        auto* notice = topAs(static_cast<NoticePopWindow*>(nullptr));
        return notice ? (ok ? notice->okButton() : notice->cancelButton()).get() : nullptr;
    };
    const auto role = runtime::JSON::parse(
        R"({"role_id": 10010001, "level": 20, "cengci": 10, "total_attr": {"hp": 100, "atk": 20, "def": 10, "mp": 5}})");
    // The sign-in buttons lie on the panel the activity button slides out and back.
    const auto signIn = [&](bool monthly) {
        auto* first = shown<FirstPage>();
        if (!first || !first->activityBtn())
            return;
        const auto button = [&] { return monthly ? first->monthSignBtn().get() : first->sevenSignBtn().get(); };
        if (!button() || !reaches(*button())) {
            tap(*first->activityBtn());
            frames(20);
        }
        if (button())
            tap(*button());
    };
    struct Raised {
        const char* what;
        std::function<void()> raise;
        // Null: the back key or the frame's close button.
        std::function<DisplayObject*()> control;
    };
    const Raised raised[] = {
        { "seven-day sign-in", [&] { signIn(false); }, {} },
        { "monthly sign-in", [&] { signIn(true); }, {} },
        { "player information", [&] { tap(*shown<TitleInfoUI>()->infoView()->expIcon()); },
            [&]() -> DisplayObject* {
                auto* info = topAs(static_cast<InfoPopWindow*>(nullptr));
                return info && info->okButton() ? info->okButton().get() : nullptr;
            } },
        { "exit prompt", [&] { backKey(); }, [&] { return noticeButton(false); } },
        { "notice", [&] { hub->addPopNoticeWindow("提示", "一条消息", {}, 1); }, {} },
        { "second notice", [&] { hub->addPopNoticeWindow2("提示", "一条消息", {}, 1); }, {} },
        { "confirm notice", [&] { hub->addPopNoticeWindow3("提示", "一条消息", {}, 0); },
            [&]() -> DisplayObject* {
                auto* notice = topAs(static_cast<NoticePopWindowForQMRT*>(nullptr));
                return notice ? notice->cancelButton().get() : nullptr;
            } },
        { "skill information",
            [&] {
                auto skill = runtime::make<lumo::net::data::player::SkillData>();
                skill->fromObject(runtime::JSON::parse(R"({"uid": "s1", "itemid": 21010001, "level": 1})"));
                PageHooks::showSkillInfo(runtime::Value(skill));
            },
            {} },
        { "crew member information",
            [&] {
                auto member = runtime::make<lumo::net::data::player::RoleData>();
                member->fromObject(role);
                PageHooks::showRoleInfo(runtime::Value(member));
            },
            {} },
        { "ascension",
            [&] {
                auto member = runtime::make<lumo::net::data::player::RoleData>();
                member->fromObject(role);
                PageHooks::showAscension(runtime::Value(member));
            },
            {} },
        { "leave a message", [&] { ui->showLeaveMSGWindow(1, 3002, "海鸥"); },
            [&]() -> DisplayObject* {
                auto* window = topAs(static_cast<lumo::ui::displays::friend_::LeaveMessegeWindow*>(nullptr));
                return window && window->closeWindowButton() ? window->closeWindowButton().get() : nullptr;
            } },
    };
    for (const auto& r : raised) {
        SCOPED_TRACE(r.what);
        ASSERT_EQ(ui->nowPageIndex(), "01");
        ASSERT_TRUE(PopUpManager::popUps().empty());
        const size_t answering = ReturnPanelHandler::inst().size();
        r.raise();
        for (int i = 0; i < 300 && (PopUpManager::popUps().empty() || lumo::ui::common::Loading::isLoading()); ++i)
            frames(1);
        if (PopUpManager::popUps().empty()) {
            ADD_FAILURE() << "nothing was raised";
            continue;
        }
        frames(10);
        auto window = PopUpManager::popUps().back();
        auto gone = window->lifetimeToken();
        DisplayObject* control = r.control ? r.control() : nullptr;
        if (!control && ReturnPanelHandler::inst().size() > answering) {
            backKey();
        } else {
            auto* frame = dynamic_cast<PopupFrame*>(window.get());
            if (!control && frame && frame->closeButton() && frame->closeButton()->visible())
                control = frame->closeButton().get();
            ASSERT_TRUE(control && reaches(*control)) << "no way to close " << window->className();
            tap(*control);
        }
        window.reset();
        EXPECT_TRUE(waitFor([&] { return gone.expired() || PopUpManager::popUps().empty(); })) << "it stays";
        frames(10);
        EXPECT_TRUE(PopUpManager::popUps().empty()) << "something stays over home";
        EXPECT_EQ(ui->nowPageIndex(), "01");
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


// The event strip's arrows step nothing; a tap on either tells the player so instead of nothing.
TEST_F(NewUserRoad, ArrowsThatStepNothingSaySo)
{
    using lumo::ui::components::HeaderStripBase;
    using lumo::ui::components::RewardHeaderList;
    home();
    ASSERT_EQ(playText(R"({"starts":[[{"open":["0901"]},{"wait":1500}]]})"), "");
    // The shown strip: a parked page may keep one of its own off the screen.
    RewardHeaderList* strip = nullptr;
    std::function<void(engine::display::DisplayObject&)> find = [&](engine::display::DisplayObject& object) {
        auto* candidate = dynamic_cast<RewardHeaderList*>(&object);
        if (candidate && candidate->leftArrow() && reaches(*candidate->leftArrow()))
            strip = candidate;
        if (auto* container = dynamic_cast<engine::display::DisplayObjectContainer*>(&object))
            for (int32_t i = 0; i < container->numChildren() && !strip; ++i)
                find(*container->getChildAt(i));
    };
    find(*engine->stage());
    ASSERT_TRUE(strip && strip->rightArrow());
    for (auto* arrow : { strip->leftArrow().get(), strip->rightArrow().get() }) {
        ASSERT_TRUE(reaches(*arrow));
        const auto earlier = notices();
        tap(*arrow);
        frames(5);
        const auto said = notices();
        EXPECT_EQ(std::count(said.begin(), said.end(), HeaderStripBase::NOT_YET),
            std::count(earlier.begin(), earlier.end(), HeaderStripBase::NOT_YET) + 1);
        EXPECT_EQ(GameHandle::getInstance()->ui()->nowPageIndex(), "0901");
    }
    for (auto& line : uncaught)
        ADD_FAILURE() << line;
}
