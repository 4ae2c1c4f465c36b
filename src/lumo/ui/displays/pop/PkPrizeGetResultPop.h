#pragma once

#include <cstdint>
#include <string>

#include "lumo/ui/displays/pop/DecoratedPopupWindow.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "runtime/Value.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::pop {

// The arena prize just gained: the item, how many training pearls the player owns, and the
// buttons to exchange the same prize again or to go to crew training.
class PkPrizeGetResultPop : public DecoratedPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.pop::PkPrizeGetResultPop";
    static constexpr int32_t TRAINING_ITEM = 25070001;

    explicit PkPrizeGetResultPop(runtime::Value prize);
    std::string className() const override { return NAME; }

    const runtime::Value& prize() const { return _prize; }
    // The item's name: its record's, else 元宝 for -1, 苏兰 for -2, else the id.
    static std::string itemName(int32_t itemId);
    static std::string itemDesc(int32_t itemId);

    template <class T>
    using Handle = components::layout::Handle<T>;
    const Handle<engine::text::TextField>& titleDesc() const { return _titleDesc; }
    const Handle<engine::text::TextField>& nameField() const { return _nameTxt; }
    const Handle<engine::text::TextField>& countField() const { return _itemCount; }
    const Handle<components::VQButton>& goonButton() const { return _goon; }
    const Handle<components::VQButton>& fosterButton() const { return _foster; }
    void dispose() override;

protected:
    void initialize() override;
    void configUI() override;

private:
    using Row = components::layout::Row<PkPrizeGetResultPop>;
    static const Row kLayout[];
    static const Row kFit[];

    void onGoon();
    void onFoster();
    void imgFlatten();

    runtime::Value _prize;
    int32_t _itemId = 0;
    int32_t _itemCountWon = 0;
    int32_t _prizeId = 0;
    int32_t _poolid = -1;
    Handle<components::ItemIcon> _item;
    Handle<engine::text::TextField> _titleDesc;
    Handle<engine::text::TextField> _nameTxt;
    Handle<engine::text::TextField> _itemDesc;
    Handle<engine::text::TextField> _itemCount;
    Handle<components::VQButton> _goon;
    Handle<components::VQButton> _foster;
};

}
