#pragma once

#include "lumo/ui/components/TabbedPanel.h"
#include "lumo/ui/components/layout/Builder.h"

namespace lumo::ui::components {

// The trial ranking window's panel: only the content background and the tab row, drawn from
// the atlas it is given and built at once (it declares no atlas of its own).
class VQTitlePanel_XueZhan : public TabbedPanel {
public:
    static constexpr const char* NAME = "lumo.ui.components::VQTitlePanel_XueZhan";

    VQTitlePanel_XueZhan(const runtime::Ref<engine::textures::TextureAtlas>& atlas, double width, double height);
    std::string className() const override { return NAME; }

    // Builds the tabs at once.
    virtual void setDataProvider(const runtime::Ref<toolkit::data::ListCollection>& list);
    // The content background's height; 0 before it exists.
    double height() override;
    void dispose() override;

protected:
    runtime::Ref<engine::textures::TextureAtlas> tabAtlas() override { return _atlas; }

private:
    static const layout::Row<VQTitlePanel_XueZhan> kLayout[];

    runtime::Ref<engine::textures::TextureAtlas> _atlas;
    double _width;
    double _height;
};

}
