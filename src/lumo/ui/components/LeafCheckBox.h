#pragma once

#include <string>

#include "lumo/ui/components/VQToolkitControl.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "engine/Forward.h"

namespace lumo::ui::components {

// A check box for several-of-many choices: a box, the check mark while selected, an optional
// label, and a disabled look (the atlas's "disabled" texture, when it has one).
class LeafCheckBox : public VQToolkitControl {
public:
    static constexpr const char* NAME = "lumo.ui.components::LeafCheckBox";

    LeafCheckBox(const runtime::Ref<engine::textures::TextureAtlas>& atlas, std::string boxTexture = "select",
        std::string checkTexture = "selected");
    std::string className() const override { return NAME; }

    // The box takes the label and disposes the one it replaces.
    virtual void setLabel(const runtime::Ref<engine::text::TextField>& label);
    // While disabled the check mark does not follow the selection; it does once enabled.
    virtual void setDisabeld(bool value);
    bool disabeld() const { return _disable; }
    bool selected() const { return _selected; }
    virtual void setSelected(bool value);
    // The box's height; 80 scaled units before the box exists.
    double height() override;
    void dispose() override;

    const layout::Handle<engine::display::Image>& box() const { return _bg; }
    const layout::Handle<engine::display::Image>& checkMark() const { return _thumb; }
    const layout::Handle<engine::display::Image>& disabledImage() const { return _disabeld; }
    const runtime::Ref<engine::text::TextField>& label() const { return _label; }

protected:
    void initialize() override;
    void draw() override;

private:
    static const layout::Row<LeafCheckBox> kLayout[];
    static const layout::Row<LeafCheckBox> kLateLabel[];

    void showDisabled();

    layout::Handle<engine::display::Image> _bg;
    layout::Handle<engine::display::Image> _thumb;
    layout::Handle<engine::display::Image> _disabeld;
    runtime::Ref<engine::text::TextField> _label;
    bool _selected = false;
    runtime::Ref<engine::textures::TextureAtlas> _atlas;
    bool _disable = false;
    std::string _upSkin;
    std::string _selectedSkin;
};

}
