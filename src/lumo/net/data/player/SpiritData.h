/*
 * Extends ItemData with a shell's level and experience, both zero at first.
 */
#pragma once

#include "lumo/net/data/player/ItemData.h"

namespace lumo::net::data::player {

// An owned spirit shell.
class SpiritData : public ItemData {
public:
    int32_t level = 0;
    int32_t exp = 0;

    LUMO_RECORD(SpiritData, "lumo.net.data.player")
};

}
