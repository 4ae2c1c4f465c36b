/*
 * Turns a value into one line of debug text for the module listeners. When tracing is on, the
 * value is first copied into plain objects and arrays, tokens are then blanked in that copy, and
 * the copy is printed as JSON. The order matters: blanking works on the copy's containers, so the
 * live record keeps its token.
 */
#include "lumo/game/mod/ModSupport.h"

#include "lumo/common/Debug.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/ProtoObj.h"
#include "runtime/JSON.h"

namespace lumo::game::mod {

namespace {

// Bounds both recursions, so a record that refers back to itself still ends. Depths 0 to 32 are
// handled; a value at depth 33 becomes null in the copy.
constexpr int kMaxDepth = 32;

// A record as a plain object of its declared fields, so the trace shows its content.
runtime::Value plain(const runtime::Value& value, int depth)
{
    if (depth > kMaxDepth)
        return runtime::Value::null();
    // Records are tested before arrays and objects, so that they are expanded through their field
    // table.
    if (auto record = value.as<net::data::ProtoObj>()) {
        auto object = runtime::Value::newObject();
        for (auto* field : record->recordTable().allFields()) {
            // A field without a getter cannot be read and is left out of the copy.
            if (field->get)
                object.set(field->name, plain(field->get(*record), depth + 1));
        }
        return object;
    }
    if (value.isArray()) {
        auto list = runtime::Value::newArray();
        for (auto& item : value.asArray())
            list.push(plain(item, depth + 1));
        return list;
    }
    if (value.isObject()) {
        auto object = runtime::Value::newObject();
        for (auto& [key, item] : value.asObject().entries())
            object.set(key, plain(item, depth + 1));
        return object;
    }
    return value;
}

// Walks the copy with the same depth limit as plain, so it reaches every container plain built.
// The key must be exactly "token": {"token":"abc","id":7} becomes {"token":"***","id":7}, while a
// null token stays as it is.
void redactTokens(const runtime::Value& value, int depth)
{
    if (depth > kMaxDepth)
        return;
    if (value.isObject()) {
        for (auto& [key, item] : value.asObject().entries()) {
            if (key == "token" && !item.isNullish())
                item = "***";
            else
                redactTokens(item, depth + 1);
        }
    } else if (value.isArray()) {
        for (auto& item : value.asArray())
            redactTokens(item, depth + 1);
    }
}

}

void trace(std::string_view prefix, const runtime::Value& value)
{
    // Tested first, so that the copy and the JSON text cost nothing while tracing is off.
    if (!common::Debug::enabled())
        return;
    runtime::Value shown = plain(value, 0);
    redactTokens(shown, 0);
    std::string text;
    // A standard exception from stringify is replaced by a placeholder, so a value that cannot be
    // printed does not keep the calling handler from delivering its record.
    try {
        text = runtime::JSON::stringify(shown);
    } catch (const std::exception&) {
        text = "(unprintable)";
    }
    common::Debug::qeTrace(std::string(prefix) + text);
}

}
