#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "lumo/game/dataCenter/DataKey.h"
#include "lumo/ui/components/PageBag.h"
#include "lumo/ui/uiatlas/IAtlasClient.h"
#include "runtime/Value.h"
#include "toolkit/core/ToolkitControl.h"
#include "engine/Forward.h"
#include "lumo/Forward.h"

namespace lumo::ui::components {

// The base of every page, panel, window and most cells of the game: declared atlases loaded
// before the view is built in initUI, the page completion reported one frame later, the page
// cache hooks and calls deferred to the next frame.
//
// What every page repeats is carried here once:
// - data: routes by key (on<T>, forward, always) behind the base setData; routed data waits
//   until the view is built and then arrives once; a parked or disposed control gets nothing;
// - release: the bag (`bag()`) holds the control's listeners on other objects, ticks,
//   timeouts, intervals, delayed calls, tweens and texture pools, and dispose empties it.
class VQToolkitControl : public toolkit::core::ToolkitControl, public uiatlas::IAtlasClient {
public:
    // The function of a deferred call gets the call's argument list (empty for none).
    using CallaterFun = std::function<void(const runtime::ValueArray&)>;

    VQToolkitControl();
    ~VQToolkitControl() override;

    std::string className() const override { return "lumo.ui.components::VQToolkitControl"; }

    virtual void addAtlas(const std::string& name);
    virtual void loadAtlas();
    bool atlasLoadComplete() const { return _atlasLoadComplete; }
    void loadAtlasComplete() override;
    // Throws when the control never declared the atlas.
    virtual runtime::Ref<engine::textures::TextureAtlas> getAtlas(const std::string& name);
    // A picture of the atlas's texture in the one flattened holder of static pictures, beneath
    // the control's other children, at design units; not touchable. Null, adding nothing, when
    // the atlas lacks the texture or the control is disposed. A null atlas is an ArgumentError.
    virtual runtime::Ref<engine::display::Image> addStaticImageMXY(const runtime::Ref<engine::textures::TextureAtlas>& atlas,
        const std::string& name, double mx = 0, double my = 0, double scaleX = 1, double scaleY = 1);
    virtual void addToCache();
    bool inCache() const { return _inCache; }
    // Routes the data by its key; pages may override it and switch on the key instead.
    virtual void setData(const std::string& key, const runtime::Value& data);
    // The hub's way in: nothing reaches a disposed control or one parked in the page cache.
    void receiveData(const std::string& key, const runtime::Value& data);
    virtual void initUI();
    void dispose() override;
    bool isDisposed() const { return _disposed; }

    // --- data routes ---
    // The data as a T instance, T being the key's record class; any other value is traced
    // once per key and never passed on.
    template <class T, class C>
    void on(const game::dataCenter::DataKey<T>& key, void (C::*member)(const runtime::Ref<T>&));
    // The value as it came (dynamic objects, arrays, numbers, or a record with its nulls).
    template <class T, class C>
    void forward(const game::dataCenter::DataKey<T>& key, void (C::*member)(const runtime::Value&));
    // As forward, but delivered at once, also before the view is built (for data a page
    // keeps to draw later).
    template <class T, class C>
    void always(const game::dataCenter::DataKey<T>& key, void (C::*member)(const runtime::Value&));
    std::vector<std::string> routedKeys() const;

    // The hub, its data centre (null without a hub) and what it stores under a key.
    static const runtime::Ref<game::handlers::GameHandle>& hub();
    static const runtime::Ref<game::dataCenter::DataCenter>& center();
    template <class T>
    static runtime::Ref<T> stored(const game::dataCenter::DataKey<T>& key)
    {
        return storedValue(key).template as<T>();
    }
    static runtime::Value stored(const game::dataCenter::DataKey<runtime::Value>& key) { return storedValue(key); }
    static runtime::Value storedValue(game::dataCenter::AnyDataKey key);

    PageBag& bag() { return _bag; }
    const runtime::Ref<engine::display::Sprite>& staticImageSprite() const { return _staticImageSprite; }
    size_t pendingCalls() const { return _callaterFuns ? _callaterFuns->size() : 0; }

    // True while the control is on the stage (cleared when it is taken off for caching).
    bool inStage = false;
    // Set by the UI shell on a page taken from the page cache or the hub's one-instance store.
    bool cached = false;
    // The page code the control is shown under; "" for a control that is not a page.
    std::string pageType;
    bool isFullScreen = false;
    bool isNoTopBoard = false;

protected:
    void initialize() override;
    void initialize_addedToStageHandler(engine::events::Event& event) override;
    virtual void swapPageComplete(bool isCache = false);
    virtual void createFromCache();
    virtual void reAddToStage();
    virtual void removeFromStage(engine::events::Event& event);
    // A null fun queues nothing. Without args the function gets an empty list; a list of
    // 1 to 4 values is passed on, any other length drops the call.
    virtual void callater(CallaterFun fun, std::optional<runtime::ValueArray> args = std::nullopt);
    void callater(std::function<void()> fun);
    // Routes the data that came before the view was built, once, in arrival order.
    void flushPendingData();
    // A page of the current switch that threw while building or taking data is handed to the
    // shell, which leaves it with a notice; false for any other control.
    bool failedAsPage(const std::exception& error);
    // After pooled pictures arrive: the control is baked again, and so is a toolkit-control
    // parent that bakes its children with it.
    void flattenWithParent();
    // Adds a picture of the texture to the holder of static pictures, at stage pixels or at
    // design units. A null texture is the image's "Texture cannot be null", before the holder
    // is touched; null, adding nothing, once the control is disposed.
    runtime::Ref<engine::display::Image> addStaticImage(const runtime::Ref<engine::textures::Texture>& texture,
        double x, double y, bool designUnits, double scaleX, double scaleY);
    // Whether any atlas was declared (a control that declared none is never reported loaded).
    bool declaredAtlases() const { return _declaredAtlases > 0; }
    bool uiBuilt() const { return _uiBuilt; }
    // Whether the control builds as soon as its initialisation is over when it declared no
    // atlas (nothing would ever report it loaded). A page must not hold up a switch.
    virtual bool buildsWithoutAtlases() const { return true; }

    runtime::Ref<engine::display::Sprite> _staticImageSprite;
    bool _atlasLoadComplete = false;

private:
    struct Route {
        std::string key;
        std::function<void(const runtime::Value&)> deliver;
        bool always = false;
    };
    struct Deferred {
        CallaterFun fun;
        std::optional<runtime::ValueArray> args;
    };

    void entetFrameHandler(engine::events::Event& event);
    void route(const std::string& key, const runtime::Value& data);
    const Route* routeOf(const std::string& key) const;
    void traceWrongType(const std::string& key, const runtime::Value& data);

    bool _isFinishSwaped = false;
    bool _inCache = false;
    bool _disposed = false;
    bool _uiBuilt = false;
    int32_t _declaredAtlases = 0;
    std::optional<std::vector<Deferred>> _callaterFuns;
    std::vector<Route> _routes;
    std::vector<std::pair<std::string, runtime::Value>> _pendingData;
    std::unordered_set<std::string> _tracedKeys;
    PageBag _bag;
};

template <class T, class C>
void VQToolkitControl::on(const game::dataCenter::DataKey<T>& dataKey, void (C::*member)(const runtime::Ref<T>&))
{
    auto* self = static_cast<C*>(this);
    std::string key = dataKey.name;
    _routes.push_back({ key, [this, self, member, key](const runtime::Value& data) {
                           if (auto typed = data.as<T>())
                               (self->*member)(typed);
                           else if (!data.isNullish())
                               traceWrongType(key, data);
                       } });
}

template <class T, class C>
void VQToolkitControl::forward(const game::dataCenter::DataKey<T>& key, void (C::*member)(const runtime::Value&))
{
    auto* self = static_cast<C*>(this);
    _routes.push_back({ key.name, [self, member](const runtime::Value& data) { (self->*member)(data); } });
}

template <class T, class C>
void VQToolkitControl::always(const game::dataCenter::DataKey<T>& key, void (C::*member)(const runtime::Value&))
{
    auto* self = static_cast<C*>(this);
    _routes.push_back({ key.name, [self, member](const runtime::Value& data) { (self->*member)(data); }, true });
}

}
