#include "lumo/ui/common/Loading.h"

#include "engine/core/Engine.h"
#include "engine/display/Stage.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/common/TimerManager.h"
#include "runtime/Listener.h"

namespace lumo::ui::common {

void Loading::showLoading(int32_t time, const std::string& text)
{
    if (_loading)
        _loading->setText(text);
    else
        _loading = runtime::make<Loading>(text);
    auto* engine = engine::core::Engine::current();
    if (!engine || !engine->stage())
        return;
    auto& stage = engine->stage();
    if (_loading->parent() == stage.get())
        return;
    stage->addChild(_loading);
    // One tick every `time` ticks of the 100 ms scheduler; the 17th hides the indicator.
    _loadingTime = 0;
    _tick = runtime::Listener::fn(_loading.get(), [] { loadingOutOfTime(); });
    lumo::common::TimerManager::getInstance().add(_tick, true, time);
}

void Loading::loadingOutOfTime()
{
    if (_loadingTime < 16) {
        ++_loadingTime;
        return;
    }
    lumo::common::TimerManager::getInstance().remove(_tick);
    game::handlers::GameHandle::getInstance()->addSystemNotice(TIME_OUT_NOTICE);
    hideLoading();
    _loadingTime = 0;
}

void Loading::hideLoading()
{
    if (_tick)
        lumo::common::TimerManager::getInstance().remove(_tick);
    _loadingTime = 0;
    if (_loading && _loading->parent())
        _loading->removeFromParent(false);
}

void Loading::disposeLoading()
{
    hideLoading();
    if (auto loading = std::move(_loading))
        loading->dispose();
    _tick = {};
}

bool Loading::isLoading()
{
    return _loading && _loading->parent();
}

bool Loading::blocks(const engine::display::DisplayObject& target)
{
    if (!isLoading())
        return false;
    auto* layer = _loading->parent();
    // The ancestor of the target on the indicator's layer decides by its place there.
    const engine::display::DisplayObject* top = &target;
    while (top->parent() && top->parent() != layer)
        top = top->parent();
    if (top->parent() != layer)
        return false;
    if (top == _loading.get())
        return false;
    return layer->getChildIndex(top) < layer->getChildIndex(_loading.get());
}

std::string Loading::currentText()
{
    return _loading ? _loading->_text : std::string();
}

}
