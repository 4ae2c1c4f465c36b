#pragma once

#include "lumo/ui/components/VQPopupWindow.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "runtime/Value.h"
#include "engine/Forward.h"
#include "lumo/net/Forward.h"
#include "lumo/ui/Forward.h"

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

    template <class T>
    using Handle = components::layout::Handle<T>;
    const Handle<components::VQButton>& buyButton() const { return _rightBtn; }
    const Handle<components::VQButton>& cancelButton() const { return _leftBtn; }
    const Handle<engine::text::TextField>& titleDescField() const { return _titleDesc; }
    const Handle<engine::text::TextField>& nameField() const { return _nameTxt; }
    const Handle<engine::text::TextField>& descField() const { return _itemDesc; }
    const Handle<engine::text::TextField>& countField() const { return _itemCount; }
    const Handle<components::ItemCell>& itemCell() const { return _item; }

protected:
    void initialize() override;
    void configUI() override;
    virtual void imgFlatten();
    virtual void onBuy();

private:
    static const components::layout::Row<BugLaBaPopWindow> kLayout[];

    int32_t itemId() const;
    // The shop's offer of the horn; not an object when the shop has none.
    runtime::Value offer() const;

    int32_t _poolid = 0;
    runtime::Ref<net::data::message::MessageChatItem> _res;
    Handle<components::VQButton> _rightBtn;
    Handle<components::VQButton> _leftBtn;
    Handle<components::ItemCell> _item;
    Handle<engine::text::TextField> _titleDesc;
    Handle<engine::text::TextField> _nameTxt;
    Handle<engine::text::TextField> _itemDesc;
    Handle<engine::text::TextField> _itemCount;
    runtime::Value _record;
};

}
