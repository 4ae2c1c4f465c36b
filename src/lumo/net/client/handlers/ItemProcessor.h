#pragma once

#include <memory>
#include <string>

#include "lumo/net/client/AbstractProcessor.h"
#include "lumo/net/client/listeners/IItemListener.h"

namespace lumo::net::client::handlers {

// The item module: the item bag, using items, gift packs, boxes and experience cards.
class ItemProcessor : public AbstractProcessor {
public:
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
    void requestUseItem(int32_t itemid, const runtime::Value& data = runtime::Value(nullptr));
    void requestOpenBoxes(int32_t itemid, int32_t count);
    void requestUseExpCard(int32_t itemid, int32_t roleid, int32_t num);

    void handleOpen(int32_t act, const runtime::Value& data);
    void handleUpdate(int32_t act, const runtime::Value& data);
    void handleOpenLibao(int32_t act, const runtime::Value& data);
    void handleOpenBoxes(int32_t act, const runtime::Value& data);
    void handleUseExpCardRes(int32_t act, const runtime::Value& data);

    std::shared_ptr<listeners::IItemListener> listener;
};

}
