#pragma once

#include <string>
#include <vector>

#include "lumo/ui/common/layerScrollController/LayerElementBase.h"
#include "runtime/Value.h"

namespace engine::text {
class TextField;
}

namespace lumo::ui::displays::setting {

// One help entry: a title over its paragraph on a row background. Make entries with
// `create<HelpItemRender>(item, atlas)`.
class HelpItemRender : public common::layerScrollController::LayerElementBase {
public:
    static constexpr const char* LAYER_BG = "LayerBg";
    static constexpr const char* LAYER_TEXT = "LayerText";

    // A new list of the 24 help entries as {name, content} objects.
    static runtime::ValueArray GetHelpItemDatas();

    HelpItemRender(runtime::Value item, runtime::Ref<engine::textures::TextureAtlas> atlas);
    std::string className() const override { return "lumo.ui.displays.setting::HelpItemRender"; }

    std::string itemName() const;
    std::string itemContent() const;
    const std::vector<std::string>& getLayerNames() override;

    const runtime::Ref<engine::text::TextField>& nameField() const { return _tfName; }
    const runtime::Ref<engine::text::TextField>& contentField() const { return _tfContent; }

protected:
    void constructed() override { createUI(); }
    virtual void createUI();

private:
    runtime::Ref<engine::textures::TextureAtlas> _atlas;
    runtime::Value _itemobj;
    runtime::Ref<engine::display::Image> _bg;
    runtime::Ref<engine::text::TextField> _tfName;
    runtime::Ref<engine::text::TextField> _tfContent;
};

}
