/*
 * Shows one shared loading indicator on top of the stage, which swallows touches, displays a text
 * and an endless animation, and takes itself down with a notice when the wait lasts too long. The
 * static methods manage that single instance together with its timer listener, tick counter and
 * timeout notice. showLoading creates the instance on first use and puts it on the stage,
 * hideLoading only takes it off again, and disposeLoading really frees it. An indicator counts as
 * loading exactly while it has a parent, so being created is not enough.
 */
#include "lumo/ui/common/Loading.h"

#include "engine/core/Engine.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/text/TextField.h"
#include "lumo/common/Assets.h"
#include "lumo/common/Constants.h"
#include "lumo/skills/effects/EffectSet.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Bind.h"
#include "runtime/Ecma.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/common/TimerManager.h"
#include "runtime/Listener.h"
#include "runtime/Singletons.h"

namespace lumo::ui::common {

void Loading::showLoading(int32_t time, const std::string& text, const std::string& timeOutNotice)
{
    // A call without its own notice keeps the one set earlier while the indicator is up, so a
    // nested request does not lose the first caller's message. When the indicator is down, a
    // leftover notice is cleared and the default applies.
    if (!timeOutNotice.empty())
        _timeOutNotice = timeOutNotice;
    else if (!isLoading())
        _timeOutNotice.clear();
    // The instance outlives hiding, so later calls usually just change its text. After
    // disposeLoading a fresh one is made here.
    if (_loading) {
        _loading->setText(text);
    } else {
        _loading = runtime::make<Loading>(text);
        // The indicator holds its animation and the animation holds the indicator: only a
        // dispose lets both go, so the reset list disposes it.
        static const bool resetRegistered = (runtime::registerSingletonReset([] { disposeLoading(); }), true);
        (void)resetRegistered;
    }
    // Without an engine or a stage the indicator exists with its text but is not shown, no timer
    // starts, and isLoading stays false.
    auto* engine = engine::core::Engine::current();
    if (!engine || !engine->stage())
        return;
    auto& stage = engine->stage();
    // Already showing: the text and perhaps the notice have changed, but the running timer and its
    // count go on. A repeated call therefore neither extends the wait nor applies its own `time`.
    if (_loading->parent() == stage.get())
        return;
    stage->addChild(_loading);
    // One tick every `time` ticks of the 100 ms scheduler; the 17th hides the indicator.
    _loadingTime = 0;
    // The listener is kept in _tick because the timer manager needs the same one again to remove
    // it.
    _tick = runtime::Listener::fn(_loading.get(), [] { loadingOutOfTime(); });
    lumo::common::TimerManager::getInstance().add(_tick, true, time);
}

void Loading::loadingOutOfTime()
{
    // Counts 0 to 15 let sixteen ticks pass, and the next one finds 16 and falls through. With
    // `time` 10 a tick comes about once a second, so the indicator gives up after about 17
    // seconds.
    if (_loadingTime < 16) {
        ++_loadingTime;
        return;
    }
    lumo::common::TimerManager::getInstance().remove(_tick);
    // Takes a copy of the notice, since hideLoading below clears _timeOutNotice.
    std::string notice = _timeOutNotice.empty() ? std::string(TIME_OUT_NOTICE) : _timeOutNotice;
    game::handlers::GameHandle::getInstance()->addSystemNotice(notice);
    hideLoading();
    _loadingTime = 0;
}

// Can be called at any time, also when nothing is shown: the timer, the counter and the notice are
// reset in any case, and the instance is detached only if it has a parent. It stays in _loading
// with its animation for the next showLoading.
void Loading::hideLoading()
{
    if (_tick)
        lumo::common::TimerManager::getInstance().remove(_tick);
    _loadingTime = 0;
    _timeOutNotice.clear();
    if (_loading && _loading->parent())
        _loading->removeFromParent(false);
}

void Loading::disposeLoading()
{
    hideLoading();
    // The move empties _loading before the dispose runs, so any static method called meanwhile
    // sees no indicator instead of a half-disposed one.
    if (auto loading = std::move(_loading))
        loading->dispose();
    _tick = {};
}

bool Loading::isLoading()
{
    return _loading && _loading->parent();
}

// Tells whether the indicator lies over the target. With a page at index 0 of the stage, the
// indicator at 1 and a dialog added later at 2, a button in the page is blocked (0 < 1), while one
// in the dialog is not (2 < 1 fails).
bool Loading::blocks(const engine::display::DisplayObject& target)
{
    if (!isLoading())
        return false;
    auto* layer = _loading->parent();
    // The ancestor of the target on the indicator's layer decides by its place there.
    const engine::display::DisplayObject* top = &target;
    // Climbs until top is a direct child of the layer, because only siblings have comparable
    // indices. A detached target, or the layer itself, runs out of parents and is reported as not
    // blocked just below.
    while (top->parent() && top->parent() != layer)
        top = top->parent();
    if (top->parent() != layer)
        return false;
    // The indicator and its own children do not count as blocked by it.
    if (top == _loading.get())
        return false;
    return layer->getChildIndex(top) < layer->getChildIndex(_loading.get());
}

// Still gives the last text after hiding, as the instance is kept; it is "" only when there is no
// instance or its text is empty.
std::string Loading::currentText()
{
    return _loading ? _loading->_text : std::string();
}

namespace {
// The loading animation of the effect factory.
constexpr int32_t KEY_LOADING = 14;
}

void Loading::setText(std::string text)
{
    _text = std::move(text);
    // Before initialize there is no label yet; the stored text is then used when the label is
    // created.
    if (_label)
        _label->setText(_text);
}

void Loading::initialize()
{
    components::VQToolkitControl::initialize();
    using lumo::common::Constants;
    const double u = Constants::uiScale();
    // Invisible, but it covers the stage and takes every touch.
    bg = runtime::make<engine::display::Image>(lumo::common::Assets::BlackTexture());
    bg->setAlpha(0);
    bg->setWidth(Constants::StageWidth());
    bg->setHeight(Constants::StageHeight);
    // Index 0 keeps the cover beneath the label and whatever else is added to the indicator.
    addChildAt(bg, 0);
    _label = runtime::make<engine::text::TextField>(runtime::ecma::toInt32(bg->width()), runtime::ecma::toInt32(u * 60), _text,
        "Verdana", fonts::FontSize::H1(), 0xFFFFFF, false);
    _label->setHAlign("center");
    _label->setVAlign("top");
    // Places the label below the middle, scaled with the UI: with a scale of 2 and a cover 1000
    // high, its top is at 500 + 120 = 620.
    _label->setY(bg->height() / 2 + u * 60);
    addChild(_label);
    playEffect();
}

void Loading::playEffect()
{
    auto entry = runtime::Value::newObject();
    entry.set("effectKey", KEY_LOADING);
    entry.set("data", runtime::Value::null());
    // The effect set gets this one entry and, as its container, the indicator itself. That shared
    // reference closes the ownership cycle which dispose breaks by dropping _effectSet.
    _effectSet = runtime::make<lumo::skills::effects::EffectSet>(runtime::ValueArray { entry },
        std::static_pointer_cast<engine::display::DisplayObjectContainer>(selfRef()));
    // The animation starts from the load callback, not here, so that its resources are there when
    // it first plays.
    _effectSet->loadRes(runtime::bind(this, &Loading::effectloadok));
    _effectSet->setFuncOneEffectStop(runtime::bind(this, &Loading::oneEffectStopHandler));
}

void Loading::effectloadok()
{
    // Index 0 is the single entry passed in playEffect. The check covers a load that finishes
    // after dispose has cleared the set.
    if (_effectSet)
        _effectSet->startByIndex(0);
}

void Loading::oneEffectStopHandler(int32_t)
{
    // The animation loops for as long as the indicator exists.
    if (_effectSet)
        _effectSet->startByIndex(0);
}

// Stops and clears the effect set before dropping it, then removes the cover, and leaves the rest
// to the base class last. Both members are set to null, so a second call skips them and late
// effect callbacks do nothing.
void Loading::dispose()
{
    if (_effectSet) {
        _effectSet->stopAll();
        _effectSet->clear();
        _effectSet = nullptr;
    }
    if (bg) {
        bg->removeFromParent();
        bg->dispose();
        bg = nullptr;
    }
    components::VQToolkitControl::dispose();
}

}
