/*
 * Declares a shop row that takes its atlas, entry and width first and builds its display in
 * initUI. Two layout tables split that work around the price labels, and the accessors show what
 * came of it.
 */
#pragma once

#include "lumo/ui/components/VQLayerElementRender.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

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

    const components::layout::Handle<components::VQButton>& button() const { return _btn; }
    // Empty before initUI, and also after it when the atlas or the data is missing.
    const runtime::Ref<engine::display::DisplayObject>& itemIcon() const { return _itemIcon; }
    const components::layout::Handle<engine::text::TextField>& priceCaption() const { return _tfNum; }
    const std::vector<runtime::Ref<engine::text::TextField>>& priceLabels() const { return _prices; }
    // False until initUI has read the entry's discount price.
    bool onOffer() const { return _offer; }

protected:
    void initUI() override;
    void onTrigger();

private:
    static const components::layout::Row<StoreItemElement> kLayout[];
    // Built after kLayout and the price labels, since its rows refer to elements of the first
    // table.
    static const components::layout::Row<StoreItemElement> kPrice[];

    const char* kind() const;

    runtime::Ref<engine::textures::TextureAtlas> _atlasUiStore;
    runtime::Ref<engine::display::DisplayObject> _itemIcon;
    components::layout::Handle<engine::text::TextField> _tfName, _tfNum;
    // The list price is first; a second label, the offer price, follows only on an offer.
    std::vector<runtime::Ref<engine::text::TextField>> _prices;
    components::layout::Handle<components::VQButton> _btn;
    // The background is scaled to this width, and the row's height follows from it.
    double _listWidth;
    bool _offer = false;
};

}
