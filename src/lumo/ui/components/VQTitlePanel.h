#pragma once

#include <limits>
#include <string>

#include "lumo/ui/components/TabbedPanel.h"
#include "lumo/ui/components/layout/Builder.h"

namespace lumo::ui::components {

// The framed body most pages put under their title bar: a scale-9 frame across the stage, a
// content background, two flourishes, and on top of the content either a row of tabs from a
// list or one fixed title tab.
class VQTitlePanel : public TabbedPanel {
public:
    static constexpr const char* NAME = "lumo.ui.components::VQTitlePanel";
    static constexpr const char* ATLAS = "ui_tab";
    explicit VQTitlePanel(std::string titleName = "");
    std::string className() const override { return NAME; }

    // Before the content background exists: the size it will have with automatic frame size.
    virtual double contentBgWidth();
    virtual double contentBgHeight();
    // Takes the background, inset 10 scaled units each side, directly above the frame.
    virtual void updateContentBg(const runtime::Ref<engine::display::DisplayObject>& background);
    virtual void setDataProvider(const runtime::Ref<toolkit::data::ListCollection>& list);
    const runtime::Ref<toolkit::data::ListCollection>& dataProvider() const { return _dataProvider; }
    // The frame's height; 0 before it exists.
    double height() override;
    void dispose() override;

    runtime::Ref<engine::display::DisplayObject> frame() const { return _bg; }
    runtime::Ref<engine::display::DisplayObject> titleImage() const { return _title; }

    // NaN: automatic (the stage width less 20 scaled units; down to the main board's bottom).
    double bgWidth = std::numeric_limits<double>::quiet_NaN();
    double bgHeight = std::numeric_limits<double>::quiet_NaN();

    void initUI() override;

protected:
    void initialize() override;
    void swapPageComplete(bool finished = false) override;
    runtime::Ref<engine::textures::TextureAtlas> tabAtlas() override;

private:
    using Row = layout::Row<VQTitlePanel>;
    // The frame, content, corner mark and title; then the tabs; then the flourishes on top.
    static const Row kLayout[];
    static const Row kFlourishes[];
    // A panel with a title carries its tab.
    static bool titled(const layout::Ctx& c);

    layout::Handle<engine::display::DisplayObject> _bg;
    layout::Handle<engine::display::DisplayObject> _title;
    std::string _titleName;
};

}
