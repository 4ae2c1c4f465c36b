#include "lumo/ui/common/Loading.h"

#include "engine/core/Engine.h"
#include "engine/display/Stage.h"
#include "lumo/game/handlers/GameHandle.h"
#include "runtime/utils/Timing.h"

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
    // One tick every `time` x 100 ms; the 17th hides the indicator.
    _loadingTime = 0;
    _tickInterval = runtime::utils::setInterval([] { loadingOutOfTime(); }, std::max(1, time) * 100.0);
}

void Loading::loadingOutOfTime()
{
    if (_loadingTime < 16) {
        ++_loadingTime;
        return;
    }
    runtime::utils::clearInterval(_tickInterval);
    _tickInterval = 0;
    game::handlers::GameHandle::getInstance()->addSystemNotice(TIME_OUT_NOTICE);
    hideLoading();
    _loadingTime = 0;
}

void Loading::hideLoading()
{
    if (_tickInterval)
        runtime::utils::clearInterval(_tickInterval);
    _tickInterval = 0;
    _loadingTime = 0;
    if (_loading && _loading->parent())
        _loading->removeFromParent(false);
}

bool Loading::isLoading()
{
    return _loading && _loading->parent();
}

std::string Loading::currentText()
{
    return _loading ? _loading->_text : std::string();
}

}
