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
            const size_t at = static_cast<size_t>(it - _vec.begin());
            _vec.erase(it);
            // A tick in progress walks on by index: the entry that moved up into a place the
            // walk has passed waits for the next tick, and one appended during it never moves
            // into this tick's walk.
            if (_ticking && at < _tickEnd)
                --_tickEnd;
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
    // Registrations made during the tick wait for the next one.
    _ticking = true;
    _tickEnd = _vec.size();
    for (size_t at = 0; at < _tickEnd; ++at) {
        TimerData& entry = _vec[at];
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
    _ticking = false;
    if (_vec.empty())
        stopTimer();
}

}
