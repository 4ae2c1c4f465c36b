#pragma once

#include "lumo/ui/components/VQToolkitControl.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "engine/Forward.h"

namespace lumo::ui::components {

// A selection dot for one-of-many choices: a ring, the dot while selected, and an optional
// label to its right.
class PointRadioBox : public VQToolkitControl {
public:
    static constexpr const char* NAME = "lumo.ui.components::PointRadioBox";

    explicit PointRadioBox(const runtime::Ref<engine::textures::TextureAtlas>& atlas);
    std::string className() const override { return NAME; }

    // The box takes the label and disposes the one it replaces.
    virtual void setLabel(const runtime::Ref<engine::text::TextField>& label);
    bool selected() const { return _selected; }
    virtual void setSelected(bool value);
    // The ring's height; 0 before the ring exists.
    double height() override;
    void dispose() override;

    const layout::Handle<engine::display::Image>& ring() const { return _bg; }
    const layout::Handle<engine::display::Image>& dot() const { return _thumb; }
    const runtime::Ref<engine::text::TextField>& label() const { return _label; }

protected:
    void initialize() override;

private:
    static const layout::Row<PointRadioBox> kLayout[];
    static const layout::Row<PointRadioBox> kLateLabel[];

    layout::Handle<engine::display::Image> _bg;
    layout::Handle<engine::display::Image> _thumb;
    runtime::Ref<engine::text::TextField> _label;
    runtime::Ref<engine::textures::TextureAtlas> _atlas;
    bool _selected = false;
};

}
