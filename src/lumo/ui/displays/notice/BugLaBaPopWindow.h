#pragma once

#include "lumo/ui/components/VQPopupWindow.h"
#include "runtime/Value.h"

namespace engine::events {
class Event;
}
namespace lumo::net::data::message {
class MessageChatItem;
}

namespace lumo::ui::components {
class ItemCell;
}

namespace lumo::ui::displays::notice {

// Offers more horns (the world chat's speaking item): what the item does, its icon, name,
// description and the count owned, and a buy button that hands the cash-shop offer to the
// quantity purchase dialog. Without a shop offer for the item there is nothing to buy and no
// buy button.
class BugLaBaPopWindow : public components::VQPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.notice::BugLaBaPopWindow";

    explicit BugLaBaPopWindow(runtime::Ref<net::data::message::MessageChatItem> res);
    std::string className() const override { return NAME; }

    void dispose() override;

    const runtime::Ref<components::VQButton>& buyButton() const { return _rightBtn; }
    const runtime::Ref<components::VQButton>& cancelButton() const { return _leftBtn; }
    const runtime::Ref<engine::text::TextField>& titleDescField() const { return _titleDesc; }
    const runtime::Ref<engine::text::TextField>& nameField() const { return _nameTxt; }
    const runtime::Ref<engine::text::TextField>& descField() const { return _itemDesc; }
    const runtime::Ref<engine::text::TextField>& countField() const { return _itemCount; }
    const runtime::Ref<components::ItemCell>& itemCell() const { return _item; }

protected:
    void initialize() override;
    void configUI() override;
    virtual void imgFlatten();
    virtual void onTrigger(engine::events::Event& event);

private:
    int32_t itemId() const;
    // The shop's offer of the horn; not an object when the shop has none.
    runtime::Value offer() const;

    int32_t _poolid = 0;
    runtime::Ref<net::data::message::MessageChatItem> _res;
    runtime::Ref<components::VQButton> _rightBtn;
    runtime::Ref<components::VQButton> _leftBtn;
    runtime::Ref<components::ItemCell> _item;
    runtime::Ref<engine::text::TextField> _titleDesc;
    runtime::Ref<engine::text::TextField> _nameTxt;
    runtime::Ref<engine::text::TextField> _itemDesc;
    runtime::Ref<engine::text::TextField> _itemCount;
    runtime::Value _record;
};

}
