#pragma once

#include <cstdint>
#include <string>

#include "runtime/Object.h"
#include "runtime/Value.h"

namespace engine::textures {
class TextureAtlas;
}
namespace lumo::net::data::player {
class SpiritData;
}

namespace lumo::ui::displays::rendao {

class RenDaoItem;

class RenDaoManager : public runtime::Object {
public:
    static constexpr const char* NAME = "lumo.ui.displays.rendao::RenDaoManager";
    std::string className() const override { return NAME; }
    void onUpdateSpiritInfo(const runtime::Value& record);
    // The shell of an owned spirit from the "Spirit" table; null for an id the table lacks.
    static runtime::Ref<RenDaoItem> getRenDaoItemBySpiritData(const net::data::player::SpiritData& spirit, int32_t poolId,
        const runtime::Ref<engine::textures::TextureAtlas>& atlas);

    // The shell position chosen before the shell pages open; -1 when none.
    int32_t pos = -1;
};

}
