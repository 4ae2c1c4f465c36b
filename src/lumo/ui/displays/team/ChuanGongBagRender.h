#pragma once

#include <functional>
#include <string>
#include <vector>

#include "lumo/ui/common/layerScrollController/LayerElementBase.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "runtime/Value.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::team {

// One transfer stone in the stone pop-up: icon, name, description and the owned count; a use
// button while one is owned (the stone becomes the transfer's and the pop-up closes), else a
// buy button. Made with `create<ChuanGongBagRender>(atlas, entry, poolid, close)`.
class ChuanGongBagRender : public common::layerScrollController::LayerElementBase {
public:
    static constexpr const char* LAYER_BG = "layerBg";
    static constexpr const char* LAYER_TEXT = "layerText";
    static constexpr const char* LAYER_BTN = "layerBtn";
    static constexpr const char* LAYER_ITEM = "layerItem";

    ChuanGongBagRender(runtime::Ref<engine::textures::TextureAtlas> atlas, runtime::Value entry, int32_t poolid,
        std::function<void()> close);
    std::string className() const override { return "lumo.ui.displays.team::ChuanGongBagRender"; }

    const std::vector<std::string>& getLayerNames() override;
    int32_t itemId() const { return _entry["itemId"].toInt32(); }
    int32_t count() const { return _count; }
    int32_t poolid() const { return _poolid; }
    void setCount(int32_t count);
    void onTouchHandler();

    const components::layout::Handle<engine::text::TextField>& numText() const { return _tfNum; }
    const components::layout::Handle<engine::text::TextField>& nameText() const { return _tfName; }
    const components::layout::Handle<components::VQButton>& button() const { return _btn; }

protected:
    void constructed() override { createUI(); }

private:
    static const components::layout::Row<ChuanGongBagRender> kLayout[];

    void createUI();
    // The use icons while a stone is owned, else the buy icons.
    void showButtonIcons();

    runtime::Ref<engine::textures::TextureAtlas> _atlasUiBag;
    runtime::Value _entry;
    int32_t _poolid;
    int32_t _count = 0;
    std::function<void()> _closeFun;
    components::layout::Handle<engine::text::TextField> _tfName;
    components::layout::Handle<engine::text::TextField> _tfNum;
    components::layout::Handle<components::VQButton> _btn;
};

}
