#pragma once

#include "runtime/Object.h"

namespace lumo::net::data::player {
class SpiritData;
class SpiritExchangeRes;
class SpiritLearnRes;
class SpiritMultiLearnRes;
class SpiritPanelData;
class SpiritSoulRes;
}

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
