#pragma once

#include <string>
#include <vector>

#include "lumo/ui/common/layerScrollController/LayerElementBase.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "runtime/Value.h"
#include "engine/Forward.h"

namespace lumo::ui::displays::notice {

// One announcement card: a centred title over a left-aligned body on a background that grows
// with the body. Make cards with `create<GongGaoItemRender>(entry, atlas)`.
class GongGaoItemRender : public common::layerScrollController::LayerElementBase {
public:
    static constexpr const char* LAYER_BG = "LayerBg";
    static constexpr const char* LAYER_TEXT = "LayerText";

    GongGaoItemRender(runtime::Value entry, runtime::Ref<engine::textures::TextureAtlas> atlas);
    std::string className() const override { return "lumo.ui.displays.notice::GongGaoItemRender"; }

    const std::vector<std::string>& getLayerNames() override;
    // The entry's title and body; an absent one is empty.
    std::string itemTitle() const;
    std::string itemContent() const;

    const components::layout::Handle<engine::display::Image>& background() const { return _bg; }
    const components::layout::Handle<engine::text::TextField>& titleField() const { return _tfName; }
    const components::layout::Handle<engine::text::TextField>& contentField() const { return _tfContent; }

protected:
    void constructed() override { createUI(); }
    virtual void createUI();

private:
    static const components::layout::Row<GongGaoItemRender> kLayout[];

    runtime::Ref<engine::textures::TextureAtlas> _atlas;
    runtime::Value _itemobj;
    components::layout::Handle<engine::display::Image> _bg;
    components::layout::Handle<engine::text::TextField> _tfName;
    components::layout::Handle<engine::text::TextField> _tfContent;
};

}
