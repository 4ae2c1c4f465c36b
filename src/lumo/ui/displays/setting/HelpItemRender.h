/*
 * Declares a list entry whose constructor only stores its data and atlas. The visible pieces come
 * later, when the constructed() hook runs createUI, so the text fields are bound only after that
 * step.
 */
#pragma once

#include <string>
#include <vector>

#include "lumo/ui/common/layerScrollController/LayerElementBase.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "runtime/Value.h"
#include "engine/Forward.h"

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
    // The layout rows place their pieces by these same names, so a layer used in the table must
    // also be listed here.
    const std::vector<std::string>& getLayerNames() override;

    const components::layout::Handle<engine::text::TextField>& nameField() const { return _tfName; }
    const components::layout::Handle<engine::text::TextField>& contentField() const { return _tfContent; }

protected:
    // Building here and not in the constructor lets a subclass's createUI take effect.
    void constructed() override { createUI(); }
    virtual void createUI();

private:
    static const components::layout::Row<HelpItemRender> kLayout[];

    runtime::Ref<engine::textures::TextureAtlas> _atlas;
    // Kept as received; the two text getters read it anew on each call.
    runtime::Value _itemobj;
    components::layout::Handle<engine::text::TextField> _tfName;
    components::layout::Handle<engine::text::TextField> _tfContent;
};

}
