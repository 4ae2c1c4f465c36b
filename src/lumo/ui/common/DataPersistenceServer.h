#pragma once

#include <string>

#include "runtime/Value.h"

namespace lumo::ui::common {

// The client's copy of the player's server-side key/value store (the tutorial progress):
// filled from the server once after login, read and written by key, sent back whole.
class DataPersistenceServer {
public:
    static void onInit(const runtime::Value& obj);
    static void setKeyValue(const std::string& key, const std::string& value);
    // The value as text; "" when the key is missing or nothing was loaded.
    static std::string getValueForKey(const std::string& key);
    static void sendToServer();

    static const runtime::Value& data() { return data_; }
    // Back to the empty store (test fixtures only).
    static void reset() { data_ = runtime::Value::newObject(); }

private:
    static inline runtime::Value data_ = runtime::Value::newObject();
};

}
