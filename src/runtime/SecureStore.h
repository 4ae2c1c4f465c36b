#pragma once

#include <string>
#include <string_view>

#include "runtime/Object.h"
#include "runtime/utils/ByteArray.h"

namespace runtime {

// Named secrets (the saved password) kept apart from the ordinary parameter store: one file
// in the storage directory that only the user can read (mode 0600 from its creation),
// replaced atomically on every change. A damaged file is moved aside to "<file>.damaged"
// and the store starts empty rather than failing forever.
class SecureStore {
public:
    // Null when there is no such item.
    static Ref<utils::ByteArray> getItem(std::string_view name);
    // An empty name raises ArgumentError; a failed write raises IOError.
    static void setItem(std::string_view name, const utils::ByteArray& data);
    static void setItem(std::string_view name, const Ref<utils::ByteArray>& data);
    static void removeItem(std::string_view name);
    // Removes every item.
    static void reset();

    // The file inside the storage directory.
    static std::string path();
};

}
