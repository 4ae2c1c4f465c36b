#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/Object.h"
#include "engine/Forward.h"
#include "runtime/Forward.h"

namespace lumo::ui::uiatlas {

// A control as the atlas manager knows it: identified by its lifetime token, never by its
// address, so a control that is gone is never called.
struct AtlasControl {
    std::weak_ptr<const void> token;
    runtime::Object* object = nullptr;

    bool expired() const { return token.expired(); }
    bool operator==(const AtlasControl& other) const
    {
        return !token.owner_before(other.token) && !other.token.owner_before(token);
    }
};

// One UI atlas and the live controls that declared it (its reference count).
class VQAtlasItem : public runtime::Object {
public:
    std::string className() const override { return "lumo.ui.uiatlas::VQAtlasItem"; }

    std::string name;
    runtime::Ref<engine::textures::TextureAtlas> atlas;
    std::vector<AtlasControl> controls;
    // Never set: the texture file's bytes go once the GPU holds them (a lost context reads
    // the file again).
    runtime::Ref<runtime::utils::ByteArray> ba;
    runtime::Ref<runtime::display::BitmapData> bmd;

    bool hasLoaded() const { return atlas != nullptr; }
    void dispose();
};

}
