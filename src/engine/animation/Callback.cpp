/*
 * Rejects an empty callback with error 1009 before calling; otherwise runs the function through a
 * second shared reference.
 */
#include "engine/animation/Callback.h"

#include "runtime/Errors.h"

namespace engine::animation {

void Callback::operator()(const runtime::ValueArray& args) const
{
    if (!mFunction)
        throw runtime::TypeError("Cannot access a property or method of a null object reference.", 1009);
    std::shared_ptr<Function> function = mFunction;
    (*function)(args);
}

}
