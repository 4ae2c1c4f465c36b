#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "runtime/Object.h"
#include "runtime/Value.h"
#include "engine/Forward.h"
#include "lumo/Forward.h"

namespace lumo::skills::effects {

namespace uieffects {
class EffectBase;
}

// A list of keyed celebration effects drawn in one container: loaded together, started by
// position or key, each stop of a running effect reported with its position. An entry whose key
// has no effect keeps its position and, started, ends on the next frame. After clear() the set
// is spent and ignores every call; from clear()'s first step on it starts nothing.
class EffectSet : public runtime::Object {
public:
    EffectSet(runtime::ValueArray entries, runtime::Ref<engine::display::DisplayObjectContainer> container);
    ~EffectSet() override;

    std::string className() const override { return "lumo.skills.effects::EffectSet"; }

    void setFuncOneEffectStop(std::function<void(int32_t)> callback) { _funcOneEffectStop = std::move(callback); }
    // With nothing to load the callback comes at once, inside the call.
    void loadRes(std::function<void()> callback);
    void startByIndex(int32_t index);
    // Starts the effect of the lowest index with this key.
    void startByEffectKey(int32_t key);
    void stop(int32_t index);
    void stopAll();
    void clear();

    const runtime::ValueArray& entries() const { return _aryEffectKey; }
    const runtime::Ref<engine::display::DisplayObjectContainer>& container() const { return _container; }
    const runtime::Ref<battle::BattleRes>& battleRes() const { return _battleRes; }
    int32_t size() const { return static_cast<int32_t>(_vecEffects.size()); }
    // Empty outside the set; reads null once clear() let the effect go.
    runtime::WeakRef<uieffects::EffectBase> effectAt(int32_t index) const;
    int32_t effectKeyAt(int32_t index) const;
    bool isLoaded() const { return _loaded; }
    bool isRunning(int32_t index) const;
    bool isSpent() const { return _spent; }
    // Starts so far, of every effect of the set.
    int32_t startCount() const { return _starts; }

private:
    void createEffects();
    void addResNeed();
    void resOkHandler();
    void oneEffectStopHandler(const uieffects::EffectBase* effect);
    bool valid(int32_t index) const { return index >= 0 && static_cast<size_t>(index) < _vecEffects.size(); }

    runtime::ValueArray _aryEffectKey;
    std::vector<runtime::Ref<uieffects::EffectBase>> _vecEffects;
    runtime::Ref<engine::display::DisplayObjectContainer> _container;
    std::function<void(int32_t)> _funcOneEffectStop;
    std::function<void()> _resOkFunc;
    runtime::Ref<battle::BattleRes> _battleRes;
    bool _loaded = false;
    bool _clearing = false;
    bool _spent = false;
    int32_t _starts = 0;
};

}
