/*
 * Builds one effect for each entry of a list, loads what they need through one shared BattleRes,
 * and starts or stops them by position. Each effect's stop callback leads back to
 * oneEffectStopHandler(), which turns the pointer into a position for the caller. Callbacks can
 * call back into the set, so the methods hold their own references and test _spent and _clearing
 * again afterwards. _clearing blocks new loads and starts; _spent marks the end.
 */
#include "lumo/skills/effects/EffectSet.h"

#include "engine/display/DisplayObjectContainer.h"
#include "lumo/skills/battle/BattleRes.h"
#include "lumo/skills/effects/EffectFactory.h"
#include "lumo/skills/effects/uieffects/EffectBase.h"
#include "runtime/Bind.h"
#include "runtime/Log.h"
#include "toplevel/ScenarioReport.h"

namespace lumo::skills::effects {

using uieffects::EffectBase;

namespace {

// Holds the position of an entry whose key has no effect: it loads nothing, and started it ends
// on the next frame like any effect without a clip.
class NoEffect final : public EffectBase {
public:
    NoEffect(int32_t key, runtime::Ref<battle::BattleRes> res) : EffectBase(key, runtime::Value(), std::move(res)) { }
    std::string className() const override { return "lumo.skills.effects::NoEffect"; }
    battle::ResNeedList resNeedVec() override { return {}; }
    void createMC() override { }
};

}

// The effects are made in the body, once _container and _battleRes exist, because both are handed
// to them.
EffectSet::EffectSet(runtime::ValueArray entries, runtime::Ref<engine::display::DisplayObjectContainer> container)
    : _aryEffectKey(std::move(entries))
    , _container(std::move(container))
    , _battleRes(runtime::make<battle::BattleRes>())
{
    createEffects();
}

EffectSet::~EffectSet() = default;

void EffectSet::createEffects()
{
    _vecEffects.clear();
    for (const auto& entry : _aryEffectKey) {
        // An entry that is no object counts as key 0, which has no effect, so it gets a NoEffect
        // and later entries keep their positions.
        const int32_t key = entry.isObject() ? entry["effectKey"].toInt32() : 0;
        const runtime::Value data = entry.isObject() ? entry["data"] : runtime::Value();
        runtime::Ref<EffectBase> effect = EffectFactory::createEffect(key, data, _battleRes);
        if (!effect) {
            runtime::trace("[EffectSet] no effect for key " + std::to_string(key));
            effect = runtime::make<NoEffect>(key, _battleRes);
        }
        effect->setContainer(_container);
        effect->setStopFunc(runtime::bind(this, [this](base::SkillBase* stopped) {
            oneEffectStopHandler(static_cast<const EffectBase*>(stopped));
        }));
        _vecEffects.push_back(std::move(effect));
    }
}

// A repeated call starts over: earlier resources are cleared and the callback is replaced.
void EffectSet::loadRes(std::function<void()> callback)
{
    if (_spent || _clearing)
        return;
    _resOkFunc = std::move(callback);
    _loaded = false;
    _battleRes->clear();
    addResNeed();
    // Set before startLoad(), since loading may finish inside that call.
    _battleRes->setOkFunc(runtime::bind(this, [this] { resOkHandler(); }));
    _battleRes->startLoad();
}

void EffectSet::addResNeed()
{
    // Needs are passed on as they come, so a file used by two effects is added twice.
    for (const auto& effect : _vecEffects)
        for (const auto& need : effect->resNeedVec())
            _battleRes->addRes(need.type, need.resUrl);
}

void EffectSet::resOkHandler()
{
    if (_spent)
        return;
    _loaded = true;
    // Called through a copy, because the callback may call loadRes() and replace the stored
    // function while it runs.
    if (auto ready = _resOkFunc)
        ready();
}

void EffectSet::oneEffectStopHandler(const EffectBase* effect)
{
    for (size_t i = 0; i < _vecEffects.size(); ++i) {
        if (_vecEffects[i].get() == effect) {
            if (auto report = _funcOneEffectStop)
                report(static_cast<int32_t>(i));
            // Leaves at once, as the report may have emptied the list this loop walks.
            return;
        }
    }
}

void EffectSet::startByIndex(int32_t index)
{
    if (_spent || _clearing || !valid(index))
        return;
    // The local reference keeps the effect alive if its stop report clears the set.
    runtime::Ref<EffectBase> effect = _vecEffects[static_cast<size_t>(index)];
    if (effect->running()) {
        effect->stop();
        // The stop report may have started it again, or ended the set.
        if (_spent || _clearing || effect->running())
            return;
    }
    ++_starts;
    ScenarioReport::effect(std::to_string(effect->effectKey()));
    effect->start();
}

void EffectSet::startByEffectKey(int32_t key)
{
    if (_spent || _clearing)
        return;
    for (size_t i = 0; i < _vecEffects.size(); ++i) {
        if (_vecEffects[i]->effectKey() == key) {
            startByIndex(static_cast<int32_t>(i));
            return;
        }
    }
}

// Unlike a start, a stop is still accepted while clear() is under way.
void EffectSet::stop(int32_t index)
{
    if (_spent || !valid(index))
        return;
    runtime::Ref<EffectBase> effect = _vecEffects[static_cast<size_t>(index)];
    effect->stop();
}

void EffectSet::stopAll()
{
    if (_spent)
        return;
    // The size and _spent are read again on each turn, because a stop report can clear the set
    // midway.
    for (size_t i = 0; i < _vecEffects.size() && !_spent; ++i)
        stop(static_cast<int32_t>(i));
}

void EffectSet::clear()
{
    if (_spent)
        return;
    // A report may drop the caller's last reference to the set.
    runtime::Ref<runtime::Object> keep = selfRef();
    // Set before the first dispose(), so a report sent from there cannot restart an effect. The
    // list stays whole until the loop ends, which lets those reports still find their positions.
    _clearing = true;
    for (size_t i = 0; i < _vecEffects.size() && !_spent; ++i) {
        runtime::Ref<EffectBase> effect = _vecEffects[i];
        effect->dispose();
    }
    // True when a report called clear() again: the inner call has finished the work, and nothing
    // is left to do here.
    if (_spent)
        return;
    _spent = true;
    _vecEffects.clear();
    _battleRes->clear();
}

runtime::WeakRef<uieffects::EffectBase> EffectSet::effectAt(int32_t index) const
{
    if (!valid(index))
        return {};
    return _vecEffects[static_cast<size_t>(index)];
}

// Gives 0 outside the set, the same key that an entry without an object gets.
int32_t EffectSet::effectKeyAt(int32_t index) const
{
    return valid(index) ? _vecEffects[static_cast<size_t>(index)]->effectKey() : 0;
}

bool EffectSet::isRunning(int32_t index) const
{
    return valid(index) && _vecEffects[static_cast<size_t>(index)]->running();
}

}
