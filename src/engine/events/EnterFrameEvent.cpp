/*
 * Reads the frame time back out of the event's generic data, throwing unless that is a number.
 */
#include "engine/events/EnterFrameEvent.h"

#include "runtime/Errors.h"

namespace engine::events {

double EnterFrameEvent::passedTime() const
{
    if (!data().isNumber())
        throw runtime::TypeError("Cannot access a property or method of a null object reference.", 1009);
    return data().toNumber();
}

}
