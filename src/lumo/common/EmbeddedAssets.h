#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "runtime/Object.h"
#include "runtime/Forward.h"

namespace lumo::common {

// Data compiled into the client (the built-in atlas, the fonts), by member name such as
// "PNGQEUI_MAIN" or "LabelFont_FontXML". The generated source of the resource pack
// registers its blocks at start-up; tests register their own.
class EmbeddedAssets {
public:
    EmbeddedAssets() = delete;

    // The bytes must outlive the program (static data); a name registered again is replaced.
    static void registerAsset(std::string_view name, std::span<const uint8_t> bytes);
    static bool has(std::string_view name);
    // A new byte array holding a copy of the member's bytes; Error naming it when unknown.
    static runtime::Ref<runtime::utils::ByteArray> create(std::string_view name);
    static void unregisterAsset(std::string_view name);
    // Tests: the first call remembers the registry as the program registered it; later
    // calls bring it back.
    static void resetForTests();
};

}
