#pragma once

#include <string>
#include <vector>

#include "lumo/ui/common/layerScrollController/LayerElementBase.h"
#include "runtime/Value.h"

namespace engine::text {
class TextField;
}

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

    const runtime::Ref<engine::display::Image>& background() const { return _bg; }
    const runtime::Ref<engine::text::TextField>& titleField() const { return _tfName; }
    const runtime::Ref<engine::text::TextField>& contentField() const { return _tfContent; }

protected:
    void constructed() override { createUI(); }
    virtual void createUI();

private:
    void fitHeight();

    runtime::Ref<engine::textures::TextureAtlas> _atlas;
    runtime::Value _itemobj;
    runtime::Ref<engine::display::Image> _bg;
    runtime::Ref<engine::text::TextField> _tfName;
    runtime::Ref<engine::text::TextField> _tfContent;
};

}
