/*
 * Packs the new size into the event's data as a point object and reads it back from there, so the
 * data is the only place the size is kept.
 */
#include "engine/events/ResizeEvent.h"

#include "runtime/Errors.h"

namespace engine::events {

namespace {

runtime::Value sizePoint(int32_t width, int32_t height)
{
    runtime::Value point = runtime::Value::newObject();
    point.set("x", width);
    point.set("y", height);
    return point;
}

// Data that is no object, or lacks the key, throws error 1009 instead of yielding a zero size.
int32_t coordinate(const runtime::Value& data, const char* key)
{
    if (!data.isObject() || !data.has(key))
        throw runtime::TypeError("Cannot access a property or method of a null object reference.", 1009);
    return data[key].toInt32();
}

}

ResizeEvent::ResizeEvent(std::string_view type, int32_t width, int32_t height, bool bubbles)
    : Event(type, bubbles, sizePoint(width, height))
{
}

int32_t ResizeEvent::width() const { return coordinate(data(), "x"); }

int32_t ResizeEvent::height() const { return coordinate(data(), "y"); }

}
