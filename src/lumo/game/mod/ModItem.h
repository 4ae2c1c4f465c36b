/*
 * Declares the listener for item bag contents, item changes, opened packages and experience card
 * use.
 */
#pragma once

#include "lumo/net/client/listeners/IItemListener.h"
#include "runtime/Object.h"

namespace lumo::game::mod {

/* The class has no members of its own; item state is reached through the data manager used in the
   implementation. */
class ModItem : public runtime::Object, public net::client::listeners::IItemListener {
public:
    std::string className() const override { return "lumo.game.mod::ModItem"; }

    void onOpenBag(const runtime::Ref<lumo::net::data::player::ItemBagData>& record) override;
    void onItemUpdate(const runtime::Ref<lumo::net::data::player::ItemData>& record) override;
    void onOpenLibao(const runtime::Ref<lumo::net::data::player::LibaoData>& record) override;
    void onOpenBoxes(const runtime::Ref<lumo::net::data::player::LibaoData>& record) override;
    void onUseExpCardRes(const runtime::Ref<lumo::net::data::player::ExpCardUseRes>& record) override;};

}
