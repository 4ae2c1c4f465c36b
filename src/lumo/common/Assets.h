#pragma once

#include <map>
#include <string>
#include <string_view>

#include "runtime/Object.h"
#include "engine/Forward.h"

namespace lumo::common {

// Textures the client has without loading anything: five 8 x 8 colour textures kept for
// the whole run, a 2 x 2 empty texture, and the atlas "MAIN" built from embedded data.
class Assets {
public:
    Assets() = delete;

    static runtime::Ref<engine::textures::Texture> RedTexture();
    static runtime::Ref<engine::textures::Texture> BlackTexture();
    static runtime::Ref<engine::textures::Texture> GreenTexture();
    static runtime::Ref<engine::textures::Texture> WhiteTexutre();
    static runtime::Ref<engine::textures::Texture> BlueTexture();
    static runtime::Ref<engine::textures::Texture> EmptyTexture();

    // The texture of the embedded member `name`; Error naming it when there is none.
    static runtime::Ref<engine::textures::Texture> getTexture(const std::string& name, bool flag = true);
    // The embedded atlas `name` ("MAIN" is the only one).
    static runtime::Ref<engine::textures::TextureAtlas> getAtlas(const std::string& name = "");
    // Releases every built-in texture and atlas; later requests build them again.
    static void dispose();
    // Drops every built texture without touching the GPU, whose context may be gone (tests).
    static void forgetForTests();
};

}
