/*
 * Declares the listener for spirit replies, with one handler for each kind of reply and no state
 * between them.
 */
#pragma once

#include "lumo/net/client/listeners/ISpiritListener.h"
#include "runtime/Object.h"

namespace lumo::game::mod {

/* onLevelUp and onUpdateSpiritInfo share the SpiritData type, so only the method called tells a
   level-up from a plain update; swapping them would still compile. */
class ModSpirit : public runtime::Object, public net::client::listeners::ISpiritListener {
public:
    std::string className() const override { return "lumo.game.mod::ModSpirit"; }

    void onOpen(const runtime::Ref<lumo::net::data::player::SpiritPanelData>& record) override;
    void onLevelUp(const runtime::Ref<lumo::net::data::player::SpiritData>& record) override;
    void onQuerySoulRes(const runtime::Ref<lumo::net::data::player::SpiritSoulRes>& record) override;
    void onExchangeSpiritRes(const runtime::Ref<lumo::net::data::player::SpiritExchangeRes>& record) override;
    void onSpiritLearnRes(const runtime::Ref<lumo::net::data::player::SpiritLearnRes>& record) override;
    void onUpdateSpiritInfo(const runtime::Ref<lumo::net::data::player::SpiritData>& record) override;
    void onSpiritMultiLearnRes(const runtime::Ref<lumo::net::data::player::SpiritMultiLearnRes>& record) override;};

}
