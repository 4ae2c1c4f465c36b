#pragma once

#include <string_view>
#include "runtime/Forward.h"

namespace lumo::game::dataCenter {

// A client data key and the kind of data it carries: a record class, or runtime::Value where
// the data is untyped. The hub, the data centre and the page routes take keys, so a sender
// and a page that disagree about a key's data do not compile.
template <class T>
struct DataKey {
    using Data = T;
    const char* name;

    friend bool operator==(std::string_view text, const DataKey& key) { return text == key.name; }
};

// A key of any kind, for tables that list keys of every kind and for data read back and sent
// again under the key it was read from.
struct AnyDataKey {
    template <class T>
    constexpr AnyDataKey(DataKey<T> key) : name(key.name)
    {
    }
    const char* name;
};

}
