/*
 * Builds, refills and recycles events through one static list used as a stack: fromPool takes the
 * last event or makes a new one, and toPool drops what the event refers to before putting it back.
 */
#include "engine/events/Event.h"

#include "engine/utils/formatString.h"
#include "runtime/Errors.h"

namespace engine::events {

Event::Event(std::string_view type, bool bubbles, runtime::Value data)
    : mType(type), mBubbles(bubbles), mData(std::move(data))
{
}

std::string Event::toString() const
{
    return utils::formatString("[{0} type=\"{1}\" bubbles={2}]", runtime::shortClassName(*this), mType, mBubbles);
}

Event& Event::reset(std::string_view type, bool bubbles, runtime::Value data)
{
    mType.assign(type);
    mBubbles = bubbles;
    mData = std::move(data);
    // A reused event still carries the state of its last dispatch; a stop flag left set would end
    // the next one early.
    mTarget = mCurrentTarget = nullptr;
    mStopsPropagation = mStopsImmediatePropagation = false;
    return *this;
}

std::vector<runtime::Ref<Event>>& Event::pool()
{
    static std::vector<runtime::Ref<Event>> events;
    return events;
}

runtime::Ref<Event> Event::fromPool(std::string_view type, bool bubbles, runtime::Value data)
{
    auto& events = pool();
    if (events.empty())
        return runtime::make<Event>(type, bubbles, std::move(data));
    runtime::Ref<Event> event = std::move(events.back());
    events.pop_back();
    event->reset(type, bubbles, std::move(data));
    return event;
}

void Event::toPool(runtime::Ref<Event> event)
{
    if (!event)
        throw runtime::TypeError("Cannot access a property or method of a null object reference.", 1009);
    // An idle event would otherwise keep its data alive and go on pointing at dispatchers that may
    // be destroyed meanwhile.
    event->mData = runtime::Value();
    event->mTarget = event->mCurrentTarget = nullptr;
    pool().push_back(std::move(event));
}

}
