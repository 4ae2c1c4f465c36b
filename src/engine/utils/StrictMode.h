#pragma once

#include <functional>
#include <string_view>

namespace engine::utils {

// Test support: loaders report a resource asked for by name and not found (an atlas region,
// a font, a table or record, a sound file) here, and a test that installs a handler fails on
// it, naming the resource. Off while no handler is set; the game never sets one.
class StrictMode {
public:
    using Handler = std::function<void(std::string_view kind, std::string_view name)>;

    // An empty handler turns strict mode off.
    static void setHandler(Handler handler);
    static bool enabled();
    // Does nothing when off.
    static void reportMissing(std::string_view kind, std::string_view name);
};

}
