#pragma once

#include "runtime/Object.h"
#include "lumo/net/Forward.h"

namespace lumo::net::client::listeners {

// Receives the replies of the spirit module.
class ISpiritListener {
public:
    virtual ~ISpiritListener() = default;

    virtual void onOpen(const runtime::Ref<lumo::net::data::player::SpiritPanelData>& data) = 0;
    virtual void onLevelUp(const runtime::Ref<lumo::net::data::player::SpiritData>& data) = 0;
    virtual void onQuerySoulRes(const runtime::Ref<lumo::net::data::player::SpiritSoulRes>& data) = 0;
    virtual void onExchangeSpiritRes(const runtime::Ref<lumo::net::data::player::SpiritExchangeRes>& data) = 0;
    virtual void onSpiritLearnRes(const runtime::Ref<lumo::net::data::player::SpiritLearnRes>& data) = 0;
    virtual void onUpdateSpiritInfo(const runtime::Ref<lumo::net::data::player::SpiritData>& data) = 0;
    virtual void onSpiritMultiLearnRes(const runtime::Ref<lumo::net::data::player::SpiritMultiLearnRes>& data) = 0;
};

}
