/*
 * Keeps an event's remaining time in seconds, while callers and event records deal in
 * milliseconds. A view calls start once, then tick on each timer call, which steps the clock,
 * stores the rest in the event and refreshes the label until nothing is left.
 */
#include "lumo/ui/displays/reward/EventCountdown.h"

#include <cmath>

#include "engine/text/TextField.h"
#include "lumo/common/VQUtil.h"
#include "lumo/net/data/huodong/lt/LTHuodongData.h"
#include "runtime/Ecma.h"
#include "runtime/utils/Timing.h"

namespace lumo::ui::displays::reward {

bool EventCountdown::start(double remainMs)
{
    if (!(remainMs > 0)) {
        _totalTime = 0;
        return false;
    }
    _totalTime = remainMs / 1000;
    _startTime = runtime::utils::getTimer();
    return true;
}

double EventCountdown::step()
{
    int32_t now = runtime::utils::getTimer();
    // Whole seconds only: a clock move of 2700 ms takes off 2, and one of 900 ms takes off 0.
    double elapsed = std::trunc((now - _startTime) / 1000.0);
    _startTime = now;
    _totalTime -= elapsed;
    return _totalTime;
}

std::string EventCountdown::text() const
{
    if (expired())
        return EXPIRED;
    return lumo::common::VQUtil::getFormatTimeCn(runtime::ecma::toInt32(_totalTime));
}

bool EventCountdown::tick(const runtime::Value& data, engine::text::TextField* label)
{
    step();
    writeBack(data, _totalTime * 1000);
    if (label)
        label->setText(text());
    return !expired();
}

void EventCountdown::writeBack(const runtime::Value& data, double remainMs)
{
    if (auto event = data.as<net::data::huodong::lt::LTHuodongData>())
        event->remainTime = remainMs;
    else if (data.isObject())
        data.set("remainTime", remainMs);
}

}
