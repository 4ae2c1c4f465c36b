/*
 * Tests whether a reply has data and, when it is nullish, traces the module and action codes so
 * the skipped message can be identified.
 */
#include "lumo/net/client/handlers/ReplyData.h"

#include <string>

#include "lumo/common/Debug.h"

namespace lumo::net::client::handlers {

bool hasReplyData(const runtime::Value& data, int32_t moduleId, int32_t act)
{
    if (!data.isNullish())
        return true;
    lumo::common::Debug::qeTrace("Skipped a reply without data: mod = " + std::to_string(moduleId) + ", act = " + std::to_string(act));
    return false;
}

}
