#include "lumo/common/TimerManager.h"

#include "lumo/common/CommonReset.h"
#include <exception>

#include "runtime/Errors.h"
#include "runtime/Log.h"
#include "runtime/utils/Timer.h"

namespace lumo::common {

using runtime::Listener;

TimerManager& TimerManager::getInstance()
{
    return resettableInstance(_createInternal, [] { return runtime::make<TimerManager>(); });
}

TimerManager::TimerManager()
{
    if (!_createInternal)
        throw runtime::Error("#QEError 2.Only one TimerManager is allowed!", 0);
}

TimerManager::~TimerManager()
{
    if (_timer)
        _timer->stop();
}

TimerData* TimerManager::isExist(const Listener& fun)
{
    for (TimerData& data : _vec) {
        if (data.fun == fun)
            return &data;
    }
    return nullptr;
}

void TimerManager::add(const Listener& fun, bool flag, int32_t delay)
{
    if (TimerData* existing = isExist(fun)) {
        existing->delay = delay;
        existing->delayCount = 0;
    } else {
        _vec.push_back(TimerData { fun, _index, delay, 0 });
        ++_index;
    }
    if (!flag)
        fun(nullptr, runtime::Value());
    if (!_timer) {
        _timer = runtime::make<runtime::utils::Timer>(100, 0);
        _timer->addEventListener("timer", Listener(this, &TimerManager::onTimer));
        _timer->start();
    }
}

void TimerManager::remove(const Listener& fun)
{
    for (auto it = _vec.begin(); it != _vec.end(); ++it) {
        if (it->fun == fun) {
            _vec.erase(it);
            break;
        }
    }
    if (_vec.empty())
        stopTimer();
}

void TimerManager::stopTimer()
{
    if (!_timer)
        return;
    _timer->stop();
    _timer->removeEventListener("timer", Listener(this, &TimerManager::onTimer));
    _timer = nullptr;
}

void TimerManager::onTimer()
{
    // Registrations whose owner is gone are dropped unheard before the walk.
    std::erase_if(_vec, [](const TimerData& d) { return d.fun.expired(); });
    const size_t n = _vec.size();
    for (size_t i = 0; i < n; ++i) {
        if (i >= _vec.size())
            continue;
        TimerData& entry = _vec[i];
        ++entry.delayCount;
        if (entry.delay != entry.delayCount)
            continue;
        entry.delayCount = 0;
        Listener fun = entry.fun;
        try {
            fun(nullptr, runtime::Value());
        } catch (const std::exception& e) {
            runtime::trace(std::string("[TimerManager] tick callback failed: ") + e.what());
        }
    }
    if (_vec.empty())
        stopTimer();
}

}
