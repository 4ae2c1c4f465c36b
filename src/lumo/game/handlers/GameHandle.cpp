/*
 * Keeps the single hub, builds the data centre and UI shell, and delivers keyed data to registered
 * pages. A send enters through sendDataToUI, which either delivers at once or parks one timer per
 * key; both routes end in dataToUI, which stores the value and then hands it to the pages that are
 * showing. The page cache, the registration table and the table of pending timers are the state
 * these steps share. init has to run first, because dataToUI delivers nothing while there is no
 * data centre. The hooks that use the hub look it up on every call, so they still work after it is
 * dropped and rebuilt.
 */
#include "lumo/game/handlers/GameHandle.h"

#include "engine/core/Engine.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Stage.h"
#include "lumo/common/CommonReset.h"
#include "lumo/game/GameClient.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/client/UiHooks.h"
#include "lumo/net/data/message/MessageChat.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/data/ChongZhiPaiHangDataManager.h"
#include "lumo/ui/data/WarDataManager.h"
#include "lumo/ui/displays/pop/NoticePopWindow.h"
#include "lumo/ui/displays/pop/NoticePopWindowForQMRT.h"
#include "lumo/ui/displays/title/NoticeUI.h"
#include "lumo/ui/displays/title/SystemNoticeView.h"
#include "runtime/Errors.h"
#include "runtime/Singletons.h"
#include "runtime/system/System.h"
#include "runtime/utils/Timing.h"

namespace lumo::game::handlers {

using ui::common::Loading;
using ui::common::VQPopUpManager;
using ui::components::VQToolkitControl;

const runtime::Ref<GameHandle>& GameHandle::getInstance()
{
    if (!_instance) {
        // The local static makes the registration run once, although the hub may be built again
        // after each reset.
        static const bool registered = (runtime::registerSingletonReset([] { resetInstance(); }), true);
        (void)registered;
        _instance = lumo::common::makeGuarded(_createInternal, [] { return runtime::make<GameHandle>(); });
    }
    return _instance;
}

void GameHandle::resetInstance()
{
    if (_instance) {
        // Timers are cleared here and not left to the destructor, because another holder of the
        // reference can keep the old hub alive after this call.
        for (auto& [key, pending] : _instance->_delayCall)
            runtime::utils::clearTimeout(pending.timeId);
        _instance->_delayCall.clear();
    }
    _instance = nullptr;
}

GameHandle::GameHandle()
{
    if (!_createInternal)
        throw runtime::Error("#QEError 1.Only one GameHandle is allowed!", 0);
}

GameHandle::~GameHandle()
{
    for (auto& [key, pending] : _delayCall)
        runtime::utils::clearTimeout(pending.timeId);
}

void GameHandle::init(const runtime::Ref<engine::display::DisplayObjectContainer>& game, int32_t mode)
{
    _game = game;
    _data = runtime::make<dataCenter::DataCenter>();
    // On a first init the UI shell does not exist yet, so whatever runs in this call cannot rely
    // on ui().
    _data->initClientData(*this);
    _ui = runtime::make<ui::GameUI>(mode);
    _data->loadGameConfig();
    if (_game && !_game->contains(_ui.get()))
        _game->addChild(_ui);
    _ui->initRegisterUiTypes();
    _data->chongZhiPaiHangData->requestState();
    installUiHooks();
}

// The network layer reaches the indicator, the notices and the pages only through these.
void GameHandle::installUiHooks()
{
    using net::client::UiHooks;
    UiHooks::showLoading = [](int32_t time, const std::string& text) { Loading::showLoading(time, text); };
    UiHooks::hideLoading = [] { Loading::hideLoading(); };
    UiHooks::addSystemNotice = [](const std::string& text) {
        if (_instance)
            _instance->addSystemNotice(text);
    };
    // Returns the first match in child order, or null when there is no hub, no UI or no matching
    // child.
    UiHooks::findUiOnStage = [](const UiHooks::PagePredicate& matches) -> runtime::Ref<runtime::Object> {
        if (!_instance || !_instance->_ui)
            return nullptr;
        auto& board = _instance->_ui->stageView();
        int32_t count = board->numChildren();
        for (int32_t i = 0; i < count; ++i) {
            auto child = board->getChildAt(i);
            if (child && matches(*child))
                return child;
        }
        return nullptr;
    };
    UiHooks::setJumpRound = [](int32_t rounds) {
        if (_instance && _instance->_data)
            _instance->_data->warData->jumpRound = rounds;
    };
    UiHooks::requestFailed = [](int32_t moduleId, int32_t act) {
        if (GameClient::isHomeDataCall(moduleId, act))
            GameClient::inst().onHomeDataFailed();
    };
}

runtime::Ref<VQToolkitControl> GameHandle::getUiFromCache(const PageClass& cls)
{
    // The lookup inserts an empty entry for a new class, so the page is created on first request
    // and the same instance is returned later. If create yields null, the next call tries again.
    // The reference stays valid even if create adds other pages, as unordered_map does not move
    // its elements.
    auto& entry = _uiCache[cls.type];
    if (!entry)
        entry = cls.create();
    return entry;
}

runtime::Ref<VQToolkitControl> GameHandle::getUiFromStage(const PageClass& cls) const
{
    if (!_ui)
        return nullptr;
    auto& board = _ui->stageView();
    int32_t count = board->numChildren();
    for (int32_t i = 0; i < count; ++i) {
        auto child = board->getChildAt(i);
        if (child && cls.isInstance(*child))
            return std::dynamic_pointer_cast<VQToolkitControl>(child);
    }
    return nullptr;
}

void GameHandle::registerUiWithData(const std::string& key, const PageClass& cls)
{
    // Duplicates are kept: a class registered twice under a key is visited twice per delivery.
    _dataRegisterDic[key].push_back(cls);
}

const std::vector<GameHandle::PageClass>& GameHandle::registeredPages(const std::string& key) const
{
    // The shared empty list lets an unknown key return a reference without adding that key to the
    // table, which would change registeredKeyCount.
    static const std::vector<PageClass> none;
    auto found = _dataRegisterDic.find(key);
    return found == _dataRegisterDic.end() ? none : found->second;
}

void GameHandle::cancelPending(const std::string& key)
{
    auto pending = _delayCall.find(key);
    if (pending == _delayCall.end())
        return;
    runtime::utils::clearTimeout(pending->second.timeId);
    _delayCall.erase(pending);
}

void GameHandle::dataToUI(const std::string& key, const runtime::Value& data)
{
    // Holds the hub alive until the loop ends, even if a page's code drops the last other
    // reference.
    auto self = selfRef();
    // A direct delivery replaces one still waiting for the same key. When the timer itself led
    // here, this removes its entry, so isDeliveryPending is already false when pages get the data.
    cancelPending(key);
    if (!_data)
        return;
    // Storing comes first so that a page reading the data centre inside receiveData finds the new
    // value, and hidden pages lose nothing but the call.
    _data->saveClintData(key, data);
    // A copy: a page's setData may register or send in turn.
    auto classes = registeredPages(key);
    for (auto& cls : classes) {
        // A cached instance settles the matter for its class: if it is off stage, the stage is not
        // searched for another one.
        auto cached = _uiCache.find(cls.type);
        if (cached != _uiCache.end() && cached->second) {
            auto page = cached->second;
            if (page->inStage)
                page->receiveData(key, data);
            continue;
        }
        if (auto page = getUiFromStage(cls))
            page->receiveData(key, data);
    }
}

void GameHandle::sendDataToUI(const std::string& key, const runtime::Value& data, int32_t delay)
{
    if (delay <= 0) {
        dataToUI(key, data);
        return;
    }
    // Each new send restarts the wait. With a delay of 1000, sends at 0 and 600 give one delivery
    // at 1600, carrying the second value.
    cancelPending(key);
    // A strong reference in the timer would keep a dropped hub alive until it fired.
    runtime::WeakRef<GameHandle> weak = std::static_pointer_cast<GameHandle>(selfRef());
    uint32_t id = runtime::utils::setTimeout([weak, key, data] {
        if (auto hub = weak.lock())
            hub->dataToUI(key, data);
    }, delay);
    _delayCall[key] = PendingCall { id, key, data };
}

void GameHandle::resendDataToUI(dataCenter::AnyDataKey key, int32_t delay)
{
    // The value is read now, so a delayed resend carries what was held at the call, not at
    // delivery.
    if (_data)
        sendDataToUI(std::string(key.name), _data->getDataByType(std::string(key.name)), delay);
}

void GameHandle::addSystemNotice(const std::string& text)
{
    if (text.empty())
        return;
    auto view = runtime::make<ui::displays::title::SystemNoticeView>(text);
    view->setMy(200);
    if (auto* engine = engine::core::Engine::current(); engine && engine->stage())
        engine->stage()->addChild(view);
}

runtime::Ref<ui::displays::pop::NoticePopWindow> GameHandle::addPopNoticeWindow(const std::string& title,
    const std::string& desc, std::function<void()> onOk, int32_t type)
{
    auto window = runtime::make<ui::displays::pop::NoticePopWindow>(title, desc, std::move(onOk), type);
    VQPopUpManager::addPopUp(window, true);
    return window;
}

runtime::Ref<ui::displays::pop::NoticePopWindow2> GameHandle::addPopNoticeWindow2(const std::string& title,
    const std::string& desc, std::function<void()> onOk, int32_t type)
{
    auto window = runtime::make<ui::displays::pop::NoticePopWindow2>(title, desc, std::move(onOk), type);
    VQPopUpManager::addPopUp(window, true);
    return window;
}

runtime::Ref<ui::components::VQPopupWindow> GameHandle::addPopNoticeWindow3(const std::string& title,
    const std::string& desc, std::function<void()> onOk, int32_t type)
{
    auto window = runtime::make<ui::displays::pop::NoticePopWindowForQMRT>(title, desc, std::move(onOk), type, true);
    VQPopUpManager::addPopUp(window, true);
    return window;
}

void GameHandle::onMessagePubNotice(const runtime::Ref<net::data::message::MessageChat>& msg)
{
    // The first notice creates the ticker if it is not cached yet, whether or not it is on stage.
    if (auto ticker = getUiFromCache<ui::displays::title::NoticeUI>())
        ticker->addNotice(msg);
}

void GameHandle::gc(bool force)
{
    // With gcRequryTimes at 3, three calls raise the count to 3 and a forced fourth collects and
    // resets it to 0. Forced calls below the threshold only count, and unforced calls never
    // collect.
    if (force && _gcCount >= gcRequryTimes) {
        runtime::system::System::gc();
        ++_forcedCollections;
        _gcCount = 0;
        return;
    }
    ++_gcCount;
}

}
