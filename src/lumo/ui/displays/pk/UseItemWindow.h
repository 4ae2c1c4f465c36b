#pragma once

#include <cstdint>
#include <string>

#include "lumo/ui/displays/pop/DecoratedPopupWindow.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "runtime/Value.h"
#include "engine/Forward.h"
#include "lumo/net/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::pk {

// The arena ticket offer when no challenge is left: use one, or buy one in the shop first.
// At most one is open, `window`.
class UseItemWindow : public pop::DecoratedPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.pk::UseItemWindow";
    static constexpr int32_t TICKET = 25040001;
    static inline runtime::WeakRef<UseItemWindow> window;

    // Closes an open one first (its modal overlay with it), then shows a new one.
    static void showWindow();

    UseItemWindow();
    std::string className() const override { return NAME; }

    // Follows the bag: the count badge shows the tickets held, hidden at none.
    void updateItemCount(const runtime::Ref<net::data::player::ItemData>& item);
    int32_t count() const { return _count; }
    int32_t poolId() const { return _poolId; }
    bool countShown() const;

    template <class T>
    using Handle = components::layout::Handle<T>;
    const Handle<components::VQButton>& useButton() const { return _useBtn; }
    const Handle<components::VQButton>& closeButtonOfPanel() const { return _guanbiBtn; }
    const Handle<engine::text::TextField>& label() const { return _label; }

    void closeWindow() override;
    void dispose() override;

protected:
    void initialize() override;
    void configUI() override;

private:
    using Row = components::layout::Row<UseItemWindow>;
    static const Row kLayout[];
    static const Row kBadge[];

    void createCountLabel();
    void onTouchUseBtnHandler();
    void onTouchCloseBtnHandler();
    void forget();

    int32_t _itemId = TICKET;
    int32_t _count = 0;
    int32_t _poolId = -1;
    runtime::Value _item;
    Handle<engine::text::TextField> _label;
    Handle<components::VQButton> _guanbiBtn;
    Handle<components::VQButton> _useBtn;
    Handle<components::ItemCell> _itemCell;
    Handle<engine::display::Image> _countIcon;
    Handle<engine::text::TextField> _countField;
};

}
