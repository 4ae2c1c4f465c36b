#include "lumo/ui/GameUI.h"

#include "lumo/ui/displays/BgPage.h"

#include "engine/textures/TextureAtlas.h"
#include "lumo/common/image/ItemIconHooks.h"
#include "lumo/ui/data/RoleDataManger.h"
#include "lumo/ui/displays/rendao/RenDaoCell.h"

#include "engine/display/Sprite.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/displays/fight/FightPage.h"
#include "lumo/ui/displays/login/LoginPage2.h"
#include "lumo/ui/PageRegistry.h"

namespace lumo::ui {

using common::Loading;
using components::VQToolkitControl;
using game::handlers::GameHandle;

GameUI::GameUI(int32_t gameMode)
    : _gameMode(gameMode), _mainBoard(runtime::make<engine::display::Sprite>())
{
    registerItemIconHooks();
    addChild(_mainBoard);
}

GameUI::~GameUI() = default;

void GameUI::registerItemIconHooks()
{
    using lumo::common::image::ItemIconHooks;
    ItemIconHooks::atlasHead = [] { return atlas_head; };
    ItemIconHooks::atlasIcon = [] { return atlas_icon; };
    ItemIconHooks::atlasEquip = [] { return atlas_equip; };
    ItemIconHooks::roleDats = []() -> runtime::Value {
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
}

// Runs once, when the shell first reaches the stage: the data centre loads its tables first.
void GameUI::initialize()
{
    if (auto& data = GameHandle::getInstance()->data())
        data->init();
    VQToolkitControl::initialize();
}

void GameUI::initUI()
{
    _viewReady = true;
    if (!_registry.empty() && _viewIndex.empty())
        swapPage("00");
}

void GameUI::initRegisterUiTypes()
{
    for (auto& [code, entry] : pageRegistry())
        registerUiType(code, entry);
    if (_viewReady && _viewIndex.empty())
        swapPage("00");
}

void GameUI::registerUiType(const std::string& code, UiTypeData entry)
{
    _registry[code].push_back(std::move(entry));
}

const std::vector<GameUI::UiTypeData>& GameUI::registryOf(const std::string& code) const
{
    static const std::vector<UiTypeData> none;
    auto found = _registry.find(code);
    return found == _registry.end() ? none : found->second;
}

void GameUI::swapPage(const std::string& code)
{
    if (code == _viewIndex)
        return;
    auto found = _registry.find(code);
    if (found == _registry.end() || found->second.empty())
        return;
    auto entries = found->second;
    auto& hub = GameHandle::getInstance();
    if (auto& data = hub->data(); data && data->player && entries.front().level > data->player->level) {
        hub->addSystemNotice(entries.front().name + "系统将在" + std::to_string(entries.front().level) + "级后开放，努力升级吧~");
        return;
    }
    _viewIndex = code;
    Loading::showLoading(10, "");
    for (auto& entry : entries) {
        runtime::Ref<VQToolkitControl> page;
        if (entry.isCache) {
            page = hub->getUiFromCache(entry.cla);
            page->cached = true;
        } else {
            page = entry.cla.create();
        }
        page->pageType = code;
        if (!page->inStage && !_mainBoard->contains(page.get())) {
            if (entry.index != -1 && entry.index <= _mainBoard->numChildren())
                _mainBoard->addChildAt(page, entry.index);
            else
                _mainBoard->addChild(page);
        }
        if (entry.type == FULL_SCREEN) {
            page->isFullScreen = true;
            page->setY(-_mainBoard->y());
        }
    }
    // Pages report their readiness once their atlases are in; pages without atlases are
    // ready as soon as they are on the board.
    swapComplete(false);
}

void GameUI::swapComplete(bool)
{
    int32_t i = 0;
    while (i < _mainBoard->numChildren()) {
        auto child = std::dynamic_pointer_cast<VQToolkitControl>(_mainBoard->getChildAt(i));
        if (child && child->pageType == _viewIndex) {
            ++i;
            continue;
        }
        if (child && child->cached) {
            _mainBoard->removeChild(child.get(), false);
            child->inStage = false;
        } else if (child) {
            _mainBoard->removeChild(child.get(), true);
        } else {
            ++i;
        }
    }
    if (_mainBoard->numChildren() > 0)
        GameHandle::getInstance()->gc(true);
    Loading::hideLoading();
}

void GameUI::createFightView(const runtime::Value& report)
{
    swapPage("07");
    if (auto page = GameHandle::getInstance()->getUiFromStage<displays::fight::FightPage>())
        page->setData("", report);
}

}
