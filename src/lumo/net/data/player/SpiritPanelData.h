/*
 * Holds the panel's shells beside `pos` and `freeUsed`, two fields that the practice results carry
 * as well.
 */
#pragma once

#include "lumo/net/data/ProtoObj.h"
#include "lumo/net/data/player/SpiritData.h"

namespace lumo::net::data::player {

// The spirit-shell practice panel.
class SpiritPanelData : public ProtoObj {
public:
    int32_t pos = 0;
    int32_t freeUsed = 0;
    RecordList<SpiritData> spirits;

    LUMO_RECORD(SpiritPanelData, "lumo.net.data.player")
};

}
