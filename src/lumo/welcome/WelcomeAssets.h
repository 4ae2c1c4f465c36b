#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "runtime/Object.h"
#include "runtime/utils/ByteArray.h"
#include "engine/Forward.h"

namespace lumo::welcome {

// The byte assets built into the client that the start-up stage draws with before any
// resource is unpacked: the resource pack's embedded data unless a source is set (tests).
class WelcomeAssets {
public:
    using Source = std::function<runtime::Ref<runtime::utils::ByteArray>(std::string_view name)>;

    static void setSource(Source source);
    // A copy of the asset's bytes; Error naming it when there is no such asset.
    static runtime::Ref<runtime::utils::ByteArray> bytes(std::string_view name);
    // An atlas of a CTF texture (scale 1, no mipmaps) and its atlas XML.
    static runtime::Ref<engine::textures::TextureAtlas> atlas(std::string_view xmlName, std::string_view ctfName);
};

}
