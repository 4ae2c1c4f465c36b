/*
 * Runs the UI shell: it loads the shared atlases, stacks the background, page, bottom and top
 * boards, and switches pages by code. swapPage puts the new pages on the main board, and
 * swapComplete later clears out the old ones and reveals the new. _viewIndex, _cachePage and
 * _switchPages carry the state between those two steps. Startup waits for both the page registry
 * and the view before opening page "00". The rest handles pages that fail to build and two
 * draggable event buttons that float above the boards.
 */
#include "lumo/ui/GameUI.h"

#include <limits>

#include "lumo/common/mp3/MP3Player.h"
#include "lumo/ui/common/UICacheManager2.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/BgPage.h"
#include "lumo/ui/displays/bottom/BottomPage.h"
#include "lumo/ui/displays/fight/FightResultPage.h"
#include "lumo/ui/displays/friend/LeaveMessegeWindow.h"
#include "lumo/ui/displays/title/NoticeUI.h"
#include "runtime/Log.h"
#include "runtime/utils/Timing.h"

#include "engine/textures/TextureAtlas.h"
#include "lumo/common/image/ItemIconHooks.h"
#include "lumo/ui/data/RoleDataManger.h"
#include "lumo/ui/components/RenDaoCell.h"
#include "lumo/net/data/player/RoleData.h"
#include "lumo/ui/displays/team/DiscipleBreakPage.h"
#include "lumo/ui/displays/team/DisciplePage.h"
#include "lumo/ui/displays/team/FlyInfoPanel.h"
#include "lumo/ui/displays/team/RoleInfoPanel.h"
#include "lumo/ui/displays/team/RoleSelectPage.h"
#include "lumo/ui/displays/team/TeamPage.h"

#include "engine/display/Sprite.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/player/PlayerData.h"
#include "toplevel/Lang.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/displays/fight/FightPage.h"
#include "lumo/ui/displays/login/LoginPage2.h"
#include "lumo/ui/PageRegistry.h"

#include <cmath>

#include "engine/animation/Juggler.h"
#include "engine/display/Image.h"
#include "runtime/Ecma.h"
#include "engine/animation/Transitions.h"
#include "engine/animation/Tween.h"
#include "engine/core/Engine.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/net/data/huodong/cz/CzHuodongQueryRes.h"
#include "lumo/ui/components/PageHooks.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/data/ChongZhiPaiHangDataManager.h"
#include "lumo/ui/data/CzylDataManager.h"
#include "lumo/ui/displays/pop/URLPopWindow.h"
#include "lumo/ui/displays/skill/SkillInfoPanel.h"
#include "lumo/ui/displays/skill/SkillPage.h"
#include "lumo/net/data/player/SkillData.h"

namespace lumo::ui {

using common::Loading;
using common::UICacheManager2;
using components::VQToolkitControl;
using game::handlers::GameHandle;

// The swap time starts as NaN, meaning no switch has happened yet; swapPage overwrites it.
GameUI::GameUI(int32_t)
    : _swapPageTime(std::numeric_limits<double>::quiet_NaN()),
      _mainBoard(runtime::make<engine::display::Sprite>())
{
    registerItemIconHooks();
    // The page board is there from the start, so pages can be shown before the atlases load.
    addChild(_mainBoard);
}

GameUI::~GameUI() = default;

void GameUI::registerItemIconHooks()
{
    using lumo::common::image::ItemIconHooks;
    // These hooks read the static atlas fields when called, not now, so registering them before
    // initUI has filled the fields is fine.
    ItemIconHooks::atlasHead = [] { return atlas_head; };
    ItemIconHooks::atlasIcon = [] { return atlas_icon; };
    ItemIconHooks::atlasEquip = [] { return atlas_equip; };
    ItemIconHooks::roleDats = []() -> runtime::Value {
        // Gives an empty value until the hub, its data and the role data all exist.
        const auto& hub = game::handlers::GameHandle::getInstance();
        if (!hub || !hub->data() || !hub->data()->roleData)
            return runtime::Value();
        return hub->data()->roleData->roleDats;
    };
    ItemIconHooks::renDaoCell = [](int32_t id, int32_t poolId) -> runtime::Ref<engine::display::DisplayObject> {
        auto cell = runtime::make<displays::rendao::RenDaoCell>(id, poolId, false, true);
        cell->setFengYin(false);
        cell->setShowCount(false);
        return cell;
    };
    // Page hooks are function slots: their callers can open or drive a page without including its
    // class. Those that act on an open page look it up on the stage at call time and do nothing
    // when it is absent.
    components::PageHooks::showSkillInfo = [](const runtime::Value& skill) {
        common::VQPopUpManager::addPopUp(
            runtime::make<displays::skill::SkillInfoPanel>(skill.as<net::data::player::SkillData>(), 0, "技能信息"), true);
    };
    components::PageHooks::selectTrainingRecipe = [](int32_t index) {
        const auto& hub = game::handlers::GameHandle::getInstance();
        if (auto page = hub ? hub->getUiFromStage<displays::skill::SkillPage>() : nullptr)
            page->selectTargetRongHeRole(index);
    };
    components::PageHooks::selectTeamRole = [](int32_t position) {
        const auto& hub = game::handlers::GameHandle::getInstance();
        auto team = hub ? hub->getUiFromStage<displays::team::TeamPage>() : nullptr;
        if (team)
            team->selectRole(position);
        // Tells the caller whether a team page was there to take the selection.
        return team != nullptr;
    };
    components::PageHooks::roleSelectGuide = [] {
        const auto& hub = game::handlers::GameHandle::getInstance();
        if (auto page = hub ? hub->getUiFromStage<displays::team::RoleSelectPage>() : nullptr)
            page->showGuideView();
    };
    components::PageHooks::showRoleInfo = [](const runtime::Value& role) {
        // A value that does not hold RoleData opens no window.
        if (auto r = role.as<net::data::player::RoleData>())
            common::VQPopUpManager::addPopUp(runtime::make<displays::team::RoleInfoPanel>(r, nullptr, 0), true);
    };
    // The result separates "no such page" from "page open with nothing picked"; without the page,
    // pick is left untouched.
    components::PageHooks::realmSoulPick = [](runtime::Value& pick) {
        const auto& hub = game::handlers::GameHandle::getInstance();
        auto page = hub ? hub->getUiFromStage<displays::team::DiscipleBreakPage>() : nullptr;
        if (page)
            pick = page->usedSoul();
        return page != nullptr;
    };
    components::PageHooks::pickRealmSoul = [](const runtime::Value& pick) {
        const auto& hub = game::handlers::GameHandle::getInstance();
        if (auto page = hub ? hub->getUiFromStage<displays::team::DiscipleBreakPage>() : nullptr) {
            page->setUsedSoul(pick);
            page->setCellSelected();
        }
    };
    components::PageHooks::selectFusionTarget = [](int32_t index) {
        const auto& hub = game::handlers::GameHandle::getInstance();
        if (auto page = hub ? hub->getUiFromStage<displays::team::DisciplePage>() : nullptr)
            page->selectTargetRongHeRole(index);
    };
    components::PageHooks::showAscension = [](const runtime::Value& role) {
        if (auto r = role.as<net::data::player::RoleData>())
            common::VQPopUpManager::addPopUp(runtime::make<displays::team::FlyInfoPanel>(r, nullptr, 0), true);
    };
}

// Runs once, when the shell first reaches the stage: the data centre loads its tables first.
void GameUI::initRegisterUiTypes()
{
    for (auto& [code, entry] : pageRegistry())
        registerUiType(code, entry);
    // One half of a handshake with initUI: whichever of the two finishes last opens page "00". The
    // empty _viewIndex check keeps it from replacing a page already shown.
    if (_viewReady && _viewIndex.empty())
        swapPage("00");
}

// Entries are told apart by isCache alone: under one code, an entry with false and one with true
// are both kept, while a second false is refused whatever its class.
void GameUI::registerUiType(const std::string& code, UiTypeData entry)
{
    if (!entry.cla.create) {
        runtime::trace("GameUI: a registration of page code \"" + code + "\" without a page class is dropped");
        return;
    }
    // A code shows one page and at most one title bar; a second of either would leave which one
    // the shell builds to the order of registration, so it is refused, not merged.
    auto& list = _registry[code];
    for (auto& existing : list) {
        if (existing.isCache == entry.isCache) {
            runtime::trace("GameUI: page code \"" + code + "\" already has " + (entry.isCache ? "a title bar" : "a page")
                + "; its second registration is refused");
            return;
        }
    }
    list.push_back(std::move(entry));
}

const std::vector<GameUI::UiTypeData>& GameUI::registryOf(const std::string& code) const
{
    // Unknown codes share one static empty list, so the returned reference is valid and nothing is
    // inserted into the registry.
    static const std::vector<UiTypeData> none;
    auto found = _registry.find(code);
    return found == _registry.end() ? none : found->second;
}

// The order matters: initUI pairs these names by position with the atlas fields.
const std::vector<std::string>& GameUI::sharedAtlasNames()
{
    static const std::vector<std::string> names { "ui_role_head", "ui_index", "ui_icon", "ui_equip_icon", "ui_number",
        "ui_czyl_icon", "ui_icon_jinglian", "ui_popupwindow", "ui_popupwindow2" };
    return names;
}

void GameUI::initialize()
{
    VQToolkitControl::initialize();
    loadUIAssets();
}

void GameUI::loadUIAssets()
{
    // The data is initialised before the atlases are requested; without a hub this step is skipped
    // and loading goes on.
    if (auto& hub = GameHandle::getInstance(); hub && hub->data())
        hub->data()->init();
    for (auto& name : sharedAtlasNames())
        addAtlas(name);
    loadAtlas();
}

void GameUI::initUI()
{
    VQToolkitControl::initUI();
    // Paired by index with sharedAtlasNames(): entry 3, "ui_equip_icon", fills atlas_equip. Add or
    // remove a name and its field together, because the loop below is bounded by the names, not by
    // this array.
    runtime::Ref<engine::textures::TextureAtlas>* fields[] = { &atlas_head, &atlas_index, &atlas_icon, &atlas_equip,
        &atlas_number, &atlas_czyl_icon, &atlas_equip_jinglian, &atlas_popupwindow, &atlas_popupwindow2 };
    for (size_t i = 0; i < sharedAtlasNames().size(); ++i)
        *fields[i] = getAtlas(sharedAtlasNames()[i]);
    lumo::common::mp3::MP3Player::getInstance().playMp3("bg", true);
    initView();
    // The hub builds the registry right after adding the shell; the login page opens as soon
    // as both are there.
    _viewReady = true;
    if (!_registry.empty() && _viewIndex.empty())
        swapPage("00");
}

// Rebuilds the layer order: background at 0, main board at 1, bottom board at 2, top board at 3.
// Boards are created only when missing, so pages already on the main board survive. swapPage
// relies on the main board's place at 1.
void GameUI::initView()
{
    // Detaches the children without disposing of them, since the boards are added again below.
    removeChildren(0, -1, false);
    if (!bg)
        bg = runtime::make<displays::BgPage>();
    addChild(bg);
    if (!_mainBoard)
        _mainBoard = runtime::make<engine::display::Sprite>();
    addChild(_mainBoard);
    if (!bottomBoard)
        bottomBoard = runtime::make<displays::bottom::BottomPage>();
    addChild(bottomBoard);
    if (!_topBoard)
        _topBoard = runtime::make<engine::display::Sprite>();
    addChild(_topBoard);
    // The frame stays hidden until swapComplete knows what the first page wants.
    _topBoard->setVisible(false);
    bottomBoard->setVisible(false);
    bg->setVisible(false);
    if (auto& hub = GameHandle::getInstance()) {
        if (auto notice = hub->getUiFromCache<displays::title::NoticeUI>()) {
            notice->setMx(0);
            notice->setMy(0);
            _topBoard->addChild(notice);
        }
    }
}

// Starts a switch; swapComplete finishes it. An unknown code, the current code or a level that is
// too low returns before the switching state changes, so the present page stays as it is.
void GameUI::swapPage(const std::string& code)
{
    if (code == _viewIndex)
        return;
    auto found = _registry.find(code);
    if (found == _registry.end() || found->second.empty())
        return;
    // A copy, so the loop below does not depend on the registry staying unchanged while pages are
    // created.
    auto entries = found->second;
    auto& hub = GameHandle::getInstance();
    // Only the first entry's level counts. With level 10 required, a level 8 player gets the
    // notice and stays put; before a player is loaded the check is skipped.
    if (auto& data = hub->data(); data && data->player && entries.front().level > data->player->level) {
        hub->addSystemNotice(entries.front().name + "系统将在" + std::to_string(entries.front().level) + "级后开放，努力升级吧~");
        return;
    }
    auto& cache = UICacheManager2::getInstance();
    // Must run before _viewIndex is overwritten, as it records whether the page being left should
    // be parked.
    _cachePage = cache.needCache(_viewIndex) ? _viewIndex : "";
    _viewIndex = code;
    _swapPageTime = runtime::utils::getTimer();
    Loading::showLoading(10, "");
    // The list holds just the latest switch, which is how swapComplete recognises leftovers of an
    // earlier one.
    _switchPages.clear();
    for (auto& entry : entries) {
        // A parked page is reused first. Failing that, a title bar comes from the hub's cache and
        // is marked cached so that it is not disposed of, and an ordinary page is created fresh.
        auto page = cache.getUIFromCachePage(entry.cla, code);
        if (!page) {
            if (entry.isCache) {
                page = hub->getUiFromCache(entry.cla);
                page->cached = true;
            } else {
                page = entry.cla.create();
            }
        }
        page->pageType = code;
        _switchPages.push_back(page);
        // A page still on stage keeps its place and visibility.
        if (!page->inStage) {
            // An index of -1, or one past the end, appends: index 3 on a board with one child
            // would be out of range.
            if (entry.index != -1 && entry.index <= _mainBoard->numChildren())
                _mainBoard->addChildAt(page, entry.index);
            else
                _mainBoard->addChild(page);
            // Pages still waiting for atlases, and title bars, stay hidden until swapComplete
            // shows them.
            if (!page->atlasLoadComplete() || entry.isCache)
                page->setVisible(false);
        }
        // A full-screen page lifts the whole main board above the other layers and cancels the
        // board's vertical offset. Other pages return the board to index 1, just above the
        // background. This runs per entry, so the last one decides.
        if (entry.type == FULL_SCREEN) {
            page->isFullScreen = true;
            page->setY(-_mainBoard->y());
            setChildIndex(_mainBoard.get(), numChildren() - 1);
        } else if (numChildren() > 1) {
            setChildIndex(_mainBoard.get(), 1);
        }
        const bool floatingPage = code == "06" || code == "01";
        auto& data = hub->data();
        // Hiding always goes through, but showing needs the ranking event to be available;
        // otherwise the button is left as it was.
        if (!floatingPage || (data && data->chongZhiPaiHangData && data->chongZhiPaiHangData->available != 0))
            setCZHDBtnVisble(floatingPage);
        setCZYLBtnVisble(floatingPage);
    }
}

// Ends a switch: removes or parks old pages, sets the frame's visibility, shows the new pages and
// hides the loading indicator.
void GameUI::swapComplete(bool)
{
    // Keeps the shell alive until this call returns, whatever the removals release.
    auto self = selfRef();
    if (bottomBoard) {
        if (_viewIndex == "01")
            bottomBoard->showIndexButtons();
        else
            bottomBoard->hideIndexButtons();
    }
    auto& cache = UICacheManager2::getInstance();
    int32_t i = 0;
    // The index moves on only when a child stays, because a removal shifts the rest down. With
    // [old, new], old goes at 0, new slides into 0 and is kept, and the loop ends at 1.
    while (i < _mainBoard->numChildren()) {
        auto child = std::dynamic_pointer_cast<VQToolkitControl>(_mainBoard->getChildAt(i));
        if (!child) {
            ++i;
            continue;
        }
        // The code alone is not enough: going A, B, A quickly can leave an earlier page with the
        // same code, and that one must go.
        if (child->pageType == _viewIndex && inLastSwitch(*child)) {
            ++i;
            continue;
        }
        // Handed to the cache before the test below, so the page is detached and kept instead of
        // disposed of.
        if (child->pageType == _cachePage && !child->cached)
            cache.cachePage(child);
        // A page the cache still holds (taken out for a switch that was abandoned) goes back
        // to being parked, never disposed while held.
        if (child->pageType == _cachePage || child->cached || cache.holds(child.get())) {
            _mainBoard->removeChild(child.get(), false);
            child->inStage = false;
            // A held page that was taken out must be marked as parked again.
            if (cache.holds(child.get()) && !child->inCache())
                child->addToCache();
        } else {
            _mainBoard->removeChild(child.get(), true);
        }
    }
    if (_mainBoard->numChildren() > 0)
        GameHandle::getInstance()->gc(true);
    for (int32_t c = 0; c < _mainBoard->numChildren(); ++c) {
        auto child = std::dynamic_pointer_cast<VQToolkitControl>(_mainBoard->getChildAt(c));
        if (!child)
            continue;
        bool full = child->isFullScreen;
        // Each child overwrites the last one's choice, so with a page and a title bar the topmost
        // child decides.
        if (_topBoard)
            _topBoard->setVisible(!full && !child->isNoTopBoard);
        // A page without the top board that is not full screen leaves the bottom board and
        // background as they were.
        if (!child->isNoTopBoard || full) {
            if (bottomBoard)
                bottomBoard->setVisible(!full);
            if (bg)
                bg->setVisible(!full);
        }
        child->setVisible(true);
    }
    Loading::hideLoading();
}

// Compares object identity through weak references. An expired entry is skipped, so a new page at
// a reused address is not mistaken for an old one.
bool GameUI::inLastSwitch(const VQToolkitControl& page) const
{
    for (const auto& weak : _switchPages)
        if (auto held = weak.lock(); held && held.get() == &page)
            return true;
    return false;
}

// Reports a page that threw and moves the player elsewhere. The notice is shown for each failure,
// while the log takes each message once.
void GameUI::pageFailed(const VQToolkitControl& page, const std::exception& error)
{
    // Stops growing at 64 distinct messages, which bounds both the set and the log.
    if (_failuresTraced.size() < 64 && _failuresTraced.insert(error.what()).second)
        runtime::trace("Page " + page.pageType + " could not be built: " + error.what());
    auto& hub = GameHandle::getInstance();
    if (hub)
        hub->addSystemNotice(Lang::GAMEUI_NOTICE_DAMAGED);
    // Home, or the login page when home itself cannot open.
    const bool loggedIn = hub && hub->data() && hub->data()->player;
    // With a player loaded, a failing "07" goes to "01" and a failing "01" goes to "00"; without a
    // player, the target is "00".
    const std::string back = page.pageType == "01" || !loggedIn ? "00" : "01";
    // If the fallback is already current or is the page that failed, switching would do nothing or
    // fail again, so only the loading indicator is cleared.
    if (back == _viewIndex || back == page.pageType) {
        Loading::hideLoading();
        return;
    }
    // Not from inside the failed page's own call.
    callater([this, back] { swapPage(back); });
}

// Switches first, then looks the page up on the stage, since it has to be there to take the
// report. If it is not found, the report is dropped; if setData throws, pageFailed takes over.
void GameUI::createFightView(const runtime::Value& report)
{
    swapPage("07");
    if (auto page = GameHandle::getInstance()->getUiFromStage<displays::fight::FightPage>()) {
        try {
            page->setData("", report);
        } catch (const std::exception& error) {
            pageFailed(*page, error);
        }
    }
}

// The same sequence as createFightView, for page "0701".
void GameUI::createFightResultView(const runtime::Value& result)
{
    swapPage("0701");
    if (auto page = GameHandle::getInstance()->getUiFromStage<displays::fight::FightResultPage>()) {
        try {
            page->setData("", result);
        } catch (const std::exception& error) {
            pageFailed(*page, error);
        }
    }
}

void GameUI::showLeaveMSGWindow(int32_t serverId, int32_t playerId, const std::string& playerName)
{
    // Opens as a pop-up, so the current page and _viewIndex do not change.
    common::VQPopUpManager::addPopUp(runtime::make<displays::friend_::LeaveMessegeWindow>(serverId, playerId, playerName), true);
}

// --- floating event buttons -------------------------------------------------------------

struct GameUI::FloatingButton {
    const char* normalSkin;
    const char* pressedSkin;
    // Start height above the main board's bottom, in design units.
    double rise;
};

// A function-local static gives each kind one fixed address. Code below tells the kinds apart by
// comparing addresses, so pass these references on and do not copy the struct.
const GameUI::FloatingButton& GameUI::rebateButton()
{
    static const FloatingButton kind { "btn_prize_click", "btn_prize_clicked", 380 };
    return kind;
}

const GameUI::FloatingButton& GameUI::rankingButton()
{
    static const FloatingButton kind { "paihang_prize_click", "paihang_prize_clicked", 560 };
    return kind;
}

namespace {

using lumo::common::Constants;

runtime::Ref<engine::display::Image> czylImage(const char* name)
{
    // Null until initUI has filled the atlas, in which case the button gets no skin.
    if (!GameUI::atlas_czyl_icon)
        return nullptr;
    return lumo::common::VQUtil::getImage(name, runtime::Value(std::static_pointer_cast<runtime::Object>(GameUI::atlas_czyl_icon)));
}

// The player qualifies for the floating buttons from level 5 while the rebate event is open.
bool floatingButtonsWanted()
{
    const auto& hub = GameHandle::getInstance();
    // Any missing piece of data counts as "not wanted", so this can be called before login.
    if (!hub || !hub->data())
        return false;
    const auto& data = hub->data();
    return data->player && data->player->level >= 5 && data->czylData && data->czylData->czylOpen;
}

}

void GameUI::showXsdjBtn(bool show) { showFloating(rebateButton(), _xsdjBtn, show); }
void GameUI::setCZYLBtnVisble(bool visible) { setFloatingVisible(rebateButton(), _xsdjBtn, visible); }
void GameUI::showCzhdBtn(bool show) { showFloating(rankingButton(), _czhdBtn, show); }
void GameUI::setCZHDBtnVisble(bool visible) { setFloatingVisible(rankingButton(), _czhdBtn, visible); }

void GameUI::showFloating(const FloatingButton& kind, runtime::Ref<components::VQButton>& btn, bool show)
{
    // Outside pages "06" and "01" this does nothing, not even remove a button; there
    // setFloatingVisible hides it instead.
    if (_viewIndex != "06" && _viewIndex != "01")
        return;
    if (!show) {
        if (btn) {
            // Tweens go first, or a glide still running would keep moving a button that has been
            // disposed of.
            if (auto* juggler = engine::core::Engine::current() ? engine::core::Engine::current()->juggler().get() : nullptr)
                juggler->removeTweens(btn.get());
            btn->removeFromParent(true);
            btn = nullptr;
        }
        return;
    }
    // Showing twice keeps the existing button, with its dragged position and its listener.
    if (btn)
        return;
    btn = runtime::make<components::VQButton>();
    btn->hasSound = false;
    btn->setDefaultSkin(czylImage(kind.normalSkin));
    btn->setDownSkin(czylImage(kind.pressedSkin));
    const bool rebate = &kind == &rebateButton();
    btn->addEventListener(engine::events::TouchEvent::TOUCH,
        rebate ? runtime::listener(this, &GameUI::touchHandler) : runtime::listener(this, &GameUI::czhdBtnTouchHandler));
    btn->setX(0);
    // A board height of 900, a scale of 1.5 and a rise of 380 give 900 - 570 = 330.
    btn->setY(Constants::MainBoardHeight() - kind.rise * Constants::uiScale());
    // Added to the shell, not to the main board, so swapComplete does not sweep it away with the
    // pages.
    addChild(btn);
    // With the pivot at the corner, x and y mean the top left, as the drag and clamp arithmetic
    // expects.
    btn->setPivotX(0);
    btn->setPivotY(0);
}

// An existing button is only shown or hidden, which keeps its position across page switches. A
// missing one is created on demand, provided the player qualifies.
void GameUI::setFloatingVisible(const FloatingButton& kind, runtime::Ref<components::VQButton>& btn, bool visible)
{
    if (btn) {
        if (btn->visible() != visible)
            btn->setVisible(visible);
        return;
    }
    if (floatingButtonsWanted())
        showFloating(kind, btn, visible);
}

void GameUI::touchHandler(engine::events::TouchEvent& event)
{
    if (!_xsdjBtn)
        return;
    // Holds the button through the call, in case the field is cleared while the touch is handled.
    auto hold = _xsdjBtn;
    if (dragFloating(rebateButton(), *hold, _moving, event))
        onRebateTapped();
}

void GameUI::czhdBtnTouchHandler(engine::events::TouchEvent& event)
{
    if (!_czhdBtn)
        return;
    auto hold = _czhdBtn;
    if (dragFloating(rankingButton(), *hold, _czhdBtnMoving, event))
        onRankingTapped();
}

// Returns true just for a tap: a touch that ended without a drag. The moving flag belongs to the
// caller, one per button, and carries the drag from one event to the next.
bool GameUI::dragFloating(const FloatingButton& kind, components::VQButton& btn, bool& moving,
    engine::events::TouchEvent& event)
{
    // A tap beneath the loading indicator would send its request twice.
    if (common::Loading::blocks(btn))
        return false;
    engine::events::Touch* touch = event.getTouch(this);
    if (!touch)
        return false;
    // The button is a child of the shell, so the touch is converted to the shell's coordinates
    // before comparing.
    const auto p = globalToLocal(runtime::geom::Point(touch->globalX(), touch->globalY()));
    const double u = Constants::uiScale();
    if (touch->phase() == engine::events::TouchPhase::MOVED) {
        const double d = std::hypot(p.x - btn.x(), p.y - btn.y());
        // The distance is measured from the button's top left corner, not from where the touch
        // began; at scale 2 the threshold is 290.
        if (d > 145 * u) {
            // No pressed look while dragging; the centre follows the finger.
            btn.setDownSkin(nullptr);
            moving = true;
            // Half the whole-number width, rounded down: a width of 101 shifts the button left by
            // 50.
            btn.setX(p.x - std::floor(runtime::ecma::toInt32(btn.width()) / 2.0));
            btn.setY(p.y - std::floor(runtime::ecma::toInt32(btn.height()) / 2.0));
        }
        return false;
    }
    if (touch->phase() != engine::events::TouchPhase::ENDED)
        return false;
    // Restores the pressed skin that a drag took away.
    btn.setDownSkin(czylImage(kind.pressedSkin));
    if (!moving)
        return true;
    // Cleared before gliding, so the next touch can count as a tap again.
    moving = false;
    const int32_t w2 = Constants::StageWidth() / 2;
    const int32_t h2 = Constants::StageHeight / 2;
    // Only the top edge is tested. On a stage 960 high with a button 100 high, y 970 becomes 860,
    // y -20 becomes 0, and y 500 stays.
    auto clampY = [&btn] {
        double y = btn.y();
        if (y > Constants::StageHeight)
            y = Constants::StageHeight - btn.height();
        if (y <= 0)
            y = 0;
        return y;
    };
    auto self = std::static_pointer_cast<engine::display::DisplayObject>(btn.selfRef());
    // Sends the button to the nearer side edge through the mover that matches its kind.
    auto glideTo = [&](double x, double y) {
        if (&kind == &rebateButton())
            moveBtn(self, x, y);
        else
            moveCzhdBtn(self, x, y);
    };
    // A button dropped exactly on the middle line stays where it is.
    if (btn.x() < w2 && btn.y() != h2)
        glideTo(0, clampY());
    else if (btn.x() > w2 && btn.y() != h2)
        glideTo(Constants::StageWidth() - btn.width(), clampY());
    // The end of a drag is not a tap, so nothing opens.
    return false;
}

void GameUI::moveBtn(const runtime::Ref<engine::display::DisplayObject>& btn, double x, double y) { glide(btn, x, y, _xsdjBtn); }

void GameUI::moveCzhdBtn(const runtime::Ref<engine::display::DisplayObject>& btn, double x, double y)
{
    glide(btn, x, y, _czhdBtn);
}

// Slides the button over half a second. The clamped argument is the shell's own field for that
// button, corrected at once if it lies below the stage.
void GameUI::glide(const runtime::Ref<engine::display::DisplayObject>& btn, double x, double y,
    const runtime::Ref<components::VQButton>& clamped)
{
    // Without a current engine there is no juggler to drive a tween, so only the clamp applies.
    auto* engine = engine::core::Engine::current();
    if (btn && engine) {
        auto tween = runtime::make<engine::animation::Tween>(btn, 0.5, engine::animation::Transitions::EASE_IN_OUT);
        tween->animate("x", x);
        tween->animate("y", y);
        // The tween advances only once the juggler holds it.
        engine->juggler()->add(tween);
    }
    if (clamped && clamped->y() > Constants::StageHeight)
        clamped->setY(Constants::StageHeight - clamped->height());
}

void GameUI::onRebateTapped()
{
    const auto& hub = GameHandle::getInstance();
    auto rebate = hub && hub->data() ? hub->data()->czylData : nullptr;
    if (!rebate)
        return;
    // Set before the request, so it is already in place when the request runs.
    rebate->gameUIClickbtn = true;
    // Ask for the event's content when it is not held yet or the event changed.
    const bool flag = !rebate->res || rebate->res->resource.isNullish()
        || (rebate->newRes && rebate->newRes->huoDongId != rebate->res->huoDongId);
    // True asks for the content. Held id 11 against new id 12 gives true and equal ids give false;
    // with content held and no newRes, the event counts as unchanged.
    rebate->requestOpenCZYLWindow(flag);
}

void GameUI::onRankingTapped()
{
    const auto& hub = GameHandle::getInstance();
    auto ranking = hub && hub->data() ? hub->data()->chongZhiPaiHangData : nullptr;
    // Without ranking data there is no address to open, so the tap is ignored.
    if (!ranking)
        return;
    common::VQPopUpManager::addPopUp(runtime::make<displays::pop::URLPopWindow>(ranking->url, "公 告", true), true);
}

}
