#include "lumo/skills/effects/EffectSet.h"

#include "engine/animation/Juggler.h"
#include "engine/core/Engine.h"
#include "engine/display/DisplayObjectContainer.h"
#include "runtime/Bind.h"
#include "runtime/utils/Timing.h"

namespace lumo::skills::effects {

namespace {

// Runs `call` on the next frame of the current engine (or the next loop turn without one).
void nextFrame(const runtime::Object* owner, std::function<void()> call)
{
    auto bound = runtime::bind(owner, std::move(call));
    if (auto* juggler = engine::core::Engine::currentJuggler())
        juggler->delayCall(engine::animation::Callback([bound] { bound(); }), 0);
    else
        runtime::utils::setTimeout([bound] { bound(); }, 0);
}

}

EffectSet::EffectSet(runtime::ValueArray entries, runtime::Ref<engine::display::DisplayObjectContainer> container)
    : _aryEffectKey(std::move(entries))
    , _container(std::move(container))
{
    for (const auto& entry : _aryEffectKey)
        _vecEffects.push_back({ entry.isObject() ? entry["effectKey"].toInt32() : 0 });
}

void EffectSet::loadRes(std::function<void()> callback)
{
    if (_spent)
        return;
    _resOkFunc = std::move(callback);
    uint32_t run = ++_loadRun;
    nextFrame(this, [this, run] {
        if (!_spent && run == _loadRun)
            resOkHandler();
    });
}

void EffectSet::resOkHandler()
{
    _loaded = true;
    if (_resOkFunc)
        _resOkFunc();
}

void EffectSet::startByIndex(int32_t index)
{
    if (_spent || !valid(index))
        return;
    if (_vecEffects[static_cast<size_t>(index)].running) {
        stop(index);
        // The stop report may have started it again.
        if (_spent || _vecEffects[static_cast<size_t>(index)].running)
            return;
    }
    auto& effect = _vecEffects[static_cast<size_t>(index)];
    effect.running = true;
    uint32_t run = ++effect.run;
    ++_starts;
    nextFrame(this, [this, index, run] { onEffectEnded(index, run); });
}

void EffectSet::startByEffectKey(int32_t key)
{
    for (size_t i = 0; i < _vecEffects.size(); ++i) {
        if (_vecEffects[i].key == key) {
            startByIndex(static_cast<int32_t>(i));
            return;
        }
    }
}

void EffectSet::onEffectEnded(int32_t index, uint32_t run)
{
    if (_spent || !valid(index) || _vecEffects[static_cast<size_t>(index)].run != run)
        return;
    stop(index);
}

void EffectSet::stop(int32_t index)
{
    if (_spent || !valid(index) || !_vecEffects[static_cast<size_t>(index)].running)
        return;
    _vecEffects[static_cast<size_t>(index)].running = false;
    oneEffectStopHandler(index);
}

void EffectSet::stopAll()
{
    for (size_t i = 0; i < _vecEffects.size(); ++i)
        stop(static_cast<int32_t>(i));
}

void EffectSet::clear()
{
    if (_spent)
        return;
    runtime::Ref<runtime::Object> keep = selfRef();
    for (size_t i = 0; i < _vecEffects.size() && !_spent; ++i)
        stop(static_cast<int32_t>(i));
    _spent = true;
    _vecEffects.clear();
}

void EffectSet::oneEffectStopHandler(int32_t index)
{
    if (_funcOneEffectStop) {
        auto report = _funcOneEffectStop;
        report(index);
    }
}

int32_t EffectSet::effectKeyAt(int32_t index) const
{
    return valid(index) ? _vecEffects[static_cast<size_t>(index)].key : 0;
}

bool EffectSet::isRunning(int32_t index) const
{
    return valid(index) && _vecEffects[static_cast<size_t>(index)].running;
}

}
