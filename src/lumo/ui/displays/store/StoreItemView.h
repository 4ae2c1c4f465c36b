/*
 * Holds one scrolling list whose content kind is fixed by the itemType string given at
 * construction, since no setter changes it. StorePage makes one instance with "daoju" and another
 * with "libao", passes both the same texture pool id, and calls imgFlatten() on them when that
 * pool reports back.
 */
#pragma once

#include <string>

#include "lumo/ui/components/VQToolkitControl.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::store {

// The cash shop's items tab ("daoju") or VIP gift-pack tab ("libao"): one layered row per
// entry of the shop's lists.
class StoreItemView : public components::VQToolkitControl {
public:
    static constexpr const char* NAME = "lumo.ui.displays.store::StoreItemView";
    static constexpr const char* ATLAS = "ui_store";

    StoreItemView(std::string itemType, int32_t poolId, double listWidth);
    std::string className() const override { return NAME; }

    void initUI() override;
    void setData(const std::string& key, const runtime::Value& data) override;
    void createStoreList();
    void imgFlatten();
    void dispose() override;

    const std::string& itemType() const { return _itemType; }
    runtime::Ref<common::layerScrollController::LayerScrollContainer> list() const { return _layerScrollContainer.ref(); }

protected:
    void initialize() override;

private:
    // Either "daoju" or "libao" as StorePage passes it; these short strings are not the tab
    // constants of StorePageBg.
    std::string _itemType;
    runtime::Ref<engine::textures::TextureAtlas> _atlas;
    static const components::layout::Row<StoreItemView> kList[];

    components::layout::Handle<common::layerScrollController::LayerScrollContainer> _layerScrollContainer;
    // Pool id registered by StorePage, whose flattenChildren() is that pool's listener.
    int32_t _poolid;
    double _listWidth;
};

}
