#pragma once

#include "lumo/ui/components/VQLayerElementRender.h"

namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}
namespace lumo::ui::components {
class VQButton;
}

namespace lumo::ui::displays::store {

// One row of the cash shop's items or gift packs: icon, name, description, price (list and
// offer price on a special offer) and the buy button. Made with
// create<StoreItemElement>(atlas, {poolid, itemData}, listWidth).
class StoreItemElement : public components::VQLayerElementRender {
public:
    static constexpr const char* NAME = "lumo.ui.displays.store::StoreItemElement";

    StoreItemElement(runtime::Ref<engine::textures::TextureAtlas> atlas, runtime::Value data, double listWidth);
    std::string className() const override { return NAME; }

    const std::vector<std::string>& getLayerNames() override;
    void onTouch(engine::events::TouchEvent& event) override;

    const runtime::Ref<components::VQButton>& button() const { return _btn; }
    const runtime::Ref<engine::display::DisplayObject>& itemIcon() const { return _itemIcon; }
    const runtime::Ref<engine::text::TextField>& priceCaption() const { return _tfNum; }
    const std::vector<runtime::Ref<engine::text::TextField>>& priceLabels() const { return _prices; }
    bool onOffer() const { return _offer; }

    // The contents of a gift pack record's `spec.params`: its items, then its silver.
    static runtime::Value packContents(const runtime::Value& params);

protected:
    void initUI() override;
    void onTrigger(engine::events::Event& event);

private:
    const char* kind() const;
    runtime::Ref<engine::text::TextField> field(double width, double height, const std::string& text, double size,
        uint32_t colour);

    runtime::Ref<engine::textures::TextureAtlas> _atlasUiStore;
    runtime::Ref<engine::display::Image> _bg;
    runtime::Ref<engine::display::DisplayObject> _itemIcon;
    runtime::Ref<engine::text::TextField> _tfName, _tfDesc, _tfNum;
    std::vector<runtime::Ref<engine::text::TextField>> _prices;
    runtime::Ref<components::VQButton> _btn;
    double _listWidth;
    bool _offer = false;
};

}
