#pragma once

#include <cstdint>

#include "runtime/Object.h"

namespace lumo::net::client::handlers {

// A new record of the reply's class, filled from the message's data.
template <class T>
runtime::Ref<T> fillRecord(const runtime::Value& data)
{
    runtime::Ref<T> record = runtime::make<T>();
    record->fromObject(data);
    return record;
}

// False, with a trace line, when a message that must carry an object to read from carries
// none; its handler then skips the message instead of failing on it.
bool hasReplyData(const runtime::Value& data, int32_t moduleId, int32_t act);

}
