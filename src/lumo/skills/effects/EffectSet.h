#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "runtime/Object.h"
#include "runtime/Value.h"

namespace engine::display {
class DisplayObjectContainer;
}

namespace lumo::skills::effects {

// A list of keyed celebration effects drawn in one container: loaded together, started by
// position or key, each stop reported with the effect's position. This stand-in draws nothing:
// its resources are ready on the next frame and an effect ends a frame after it starts.
class EffectSet : public runtime::Object {
public:
    EffectSet(runtime::ValueArray entries, runtime::Ref<engine::display::DisplayObjectContainer> container);

    std::string className() const override { return "lumo.skills.effects::EffectSet"; }

    void setFuncOneEffectStop(std::function<void(int32_t)> callback) { _funcOneEffectStop = std::move(callback); }
    void loadRes(std::function<void()> callback);
    void startByIndex(int32_t index);
    void startByEffectKey(int32_t key);
    void stop(int32_t index);
    void stopAll();
    void clear();

    const runtime::ValueArray& entries() const { return _aryEffectKey; }
    const runtime::Ref<engine::display::DisplayObjectContainer>& container() const { return _container; }
    int32_t effectKeyAt(int32_t index) const;
    bool isLoaded() const { return _loaded; }
    bool isRunning(int32_t index) const;
    bool isSpent() const { return _spent; }
    // Starts so far, of every effect of the set.
    int32_t startCount() const { return _starts; }

private:
    struct Effect {
        int32_t key = 0;
        bool running = false;
        uint32_t run = 0;
    };

    void resOkHandler();
    void oneEffectStopHandler(int32_t index);
    void onEffectEnded(int32_t index, uint32_t run);
    bool valid(int32_t index) const { return index >= 0 && static_cast<size_t>(index) < _vecEffects.size(); }

    runtime::ValueArray _aryEffectKey;
    std::vector<Effect> _vecEffects;
    runtime::Ref<engine::display::DisplayObjectContainer> _container;
    std::function<void(int32_t)> _funcOneEffectStop;
    std::function<void()> _resOkFunc;
    bool _loaded = false;
    bool _spent = false;
    int32_t _starts = 0;
    uint32_t _loadRun = 0;
};

}
