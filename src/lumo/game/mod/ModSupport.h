#pragma once

#include <string_view>
#include <vector>

#include "runtime/Object.h"
#include "runtime/Value.h"
#include "lumo/Forward.h"

namespace lumo::ui::data::support {
const runtime::Ref<game::handlers::GameHandle>& hub();
const runtime::Ref<game::dataCenter::DataCenter>& center();
}

namespace lumo::game::mod {

// What every module listener reaches: the hub and its data centre, as the managers reach them.
using ui::data::support::center;
using ui::data::support::hub;

// The family's debug trace: the prefix and the JSON text of the value, with any login token
// blanked out. Nothing is formatted while no trace sink listens.
void trace(std::string_view prefix, const runtime::Value& value);

template <class T>
runtime::Value listValue(const std::vector<runtime::Ref<T>>& items)
{
    auto list = runtime::Value::newArray();
    for (auto& item : items)
        list.push(runtime::Value(item));
    return list;
}

}
