#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "lumo/game/dataCenter/DataKey.h"
#include "lumo/ui/components/PageClass.h"
#include "runtime/Object.h"
#include "runtime/Value.h"
#include "engine/Forward.h"
#include "lumo/Forward.h"
#include "lumo/net/Forward.h"

namespace lumo::ui {
class GameUI;
}
namespace lumo::ui::components {
class VQPopupWindow;
}
namespace lumo::ui::displays::pop {
class NoticePopWindow;
class NoticePopWindow2;
}

namespace lumo::game::handlers {

// The hub of the game stage. It owns the data centre and the UI shell and is the one road by
// which server data reaches pages: sendDataToUI stores the data under its key and hands it to
// every registered page class whose instance is showing, at once or debounced per key.
class GameHandle : public runtime::Object {
public:
    using PageClass = ui::components::PageClass;

    static const runtime::Ref<GameHandle>& getInstance();
    // Drops the hub (test fixtures only; the game keeps one for the whole run).
    static void resetInstance();

    // Throws unless called from getInstance: there is only one hub.
    GameHandle();
    ~GameHandle() override;

    std::string className() const override { return "lumo.game.handlers::GameHandle"; }

    void init(const runtime::Ref<engine::display::DisplayObjectContainer>& game, int32_t mode);

    const runtime::Ref<engine::display::DisplayObjectContainer>& game() const { return _game; }
    const runtime::Ref<ui::GameUI>& ui() const { return _ui; }
    const runtime::Ref<dataCenter::DataCenter>& data() const { return _data; }

    runtime::Ref<ui::components::VQToolkitControl> getUiFromCache(const PageClass& cls);
    runtime::Ref<ui::components::VQToolkitControl> getUiFromStage(const PageClass& cls) const;
    template <class T>
    runtime::Ref<T> getUiFromCache() { return std::static_pointer_cast<T>(getUiFromCache(PageClass::of<T>())); }
    template <class T>
    runtime::Ref<T> getUiFromStage() const { return std::static_pointer_cast<T>(getUiFromStage(PageClass::of<T>())); }

    void registerUiWithData(dataCenter::AnyDataKey key, const PageClass& cls) { registerUiWithData(std::string(key.name), cls); }
    void registerUiWithData(const std::string& key, const PageClass& cls);
    // The page classes registered for the key, in registration order.
    const std::vector<PageClass>& registeredPages(const std::string& key) const;
    size_t registeredKeyCount() const { return _dataRegisterDic.size(); }

    // A record goes out under a key of its class, untyped data under an untyped key.
    template <class T>
    void sendDataToUI(const dataCenter::DataKey<T>& key, const std::type_identity_t<runtime::Ref<T>>& data, int32_t delay = 0)
    {
        sendDataToUI(std::string(key.name), runtime::Value(data), delay);
    }
    void sendDataToUI(const dataCenter::DataKey<runtime::Value>& key, const runtime::Value& data, int32_t delay = 0)
    {
        sendDataToUI(std::string(key.name), data, delay);
    }
    // Sends again what the data centre holds under the key, whatever its kind.
    void resendDataToUI(dataCenter::AnyDataKey key, int32_t delay = 0);
    // By name: the keys' own road, and tests' made-up keys.
    void sendDataToUI(const std::string& key, const runtime::Value& data, int32_t delay = 0);
    // Whether a delayed delivery of that key is still to come.
    bool isDeliveryPending(const std::string& key) const { return _delayCall.contains(key); }
    void dataToUI(const std::string& key, const runtime::Value& data);

    void addSystemNotice(const std::string& text);
    void addLog(const std::string&) {}
    runtime::Ref<ui::displays::pop::NoticePopWindow> addPopNoticeWindow(const std::string& title,
        const std::string& desc, std::function<void()> onOk = {}, int32_t type = 0);
    runtime::Ref<ui::displays::pop::NoticePopWindow2> addPopNoticeWindow2(const std::string& title,
        const std::string& desc, std::function<void()> onOk = {}, int32_t type = 0);
    runtime::Ref<ui::components::VQPopupWindow> addPopNoticeWindow3(const std::string& title,
        const std::string& desc, std::function<void()> onOk = {}, int32_t type = 0);
    void onMessagePubNotice(const runtime::Ref<net::data::message::MessageChat>& msg);
    void gc(bool force = false);

    int32_t gcRequryTimes = 3;
    int32_t gcCount() const { return _gcCount; }
    // Forced collections run so far (the platform has no collector to ask).
    int32_t forcedCollections() const { return _forcedCollections; }

private:
    struct PendingCall {
        uint32_t timeId = 0;
        std::string type;
        runtime::Value data;
    };

    void cancelPending(const std::string& key);
    void installUiHooks();

    static inline runtime::Ref<GameHandle> _instance;
    static inline bool _createInternal = false;

    runtime::Ref<engine::display::DisplayObjectContainer> _game;
    runtime::Ref<ui::GameUI> _ui;
    runtime::Ref<dataCenter::DataCenter> _data;
    std::unordered_map<std::type_index, runtime::Ref<ui::components::VQToolkitControl>> _uiCache;
    std::map<std::string, std::vector<PageClass>> _dataRegisterDic;
    std::map<std::string, PendingCall> _delayCall;
    int32_t _gcCount = 0;
    int32_t _forcedCollections = 0;
};

}
