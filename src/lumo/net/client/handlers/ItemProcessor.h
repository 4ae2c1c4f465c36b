/*
 * Declares the item actions, their request methods and the one reply handler that needs custom
 * decoding.
 */
#pragma once

#include <memory>
#include <string>

#include "lumo/net/client/ModuleProcessor.h"
#include "lumo/net/Forward.h"

namespace lumo::net::client::handlers {

// The item module: the item bag, using items, gift packs, boxes and experience cards.
class ItemProcessor : public ModuleProcessor<listeners::IItemListener> {
public:
    // ACTION_UPDATE and ACTION_OPEN_LIBAO have reply wiring but no request method here; the other
    // four codes are sent by the methods below.
    static constexpr int32_t ACTION_OPEN = 1;
    static constexpr int32_t ACTION_USE = 2;
    static constexpr int32_t ACTION_UPDATE = 3;
    static constexpr int32_t ACTION_OPEN_LIBAO = 4;
    static constexpr int32_t ACTION_USE_EXPCARD = 5;
    static constexpr int32_t ACTION_OPEN_BOXES = 6;

    ItemProcessor();

    std::string className() const override { return "lumo.net.client.handlers::ItemProcessor"; }
    void onInit() override;

    void requestOpenBag();
    // When data is left out, the request still carries a "data" field, holding null.
    void requestUseItem(int32_t itemid, const runtime::Value& data = runtime::Value(nullptr));
    void requestOpenBoxes(int32_t itemid, int32_t count);
    void requestUseExpCard(int32_t itemid, int32_t roleid, int32_t num);

    void handleUpdate(int32_t act, const runtime::Value& data);

};

}
