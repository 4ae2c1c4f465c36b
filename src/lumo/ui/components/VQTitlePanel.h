#pragma once

#include <functional>
#include <limits>
#include <string>

#include "lumo/ui/components/TitleTabs.h"
#include "lumo/ui/components/VQToolkitControl.h"
#include "lumo/ui/components/layout/Builder.h"

namespace toolkit::data {
class ListCollection;
}

namespace lumo::ui::components {

// The framed body most pages put under their title bar: a scale-9 frame across the stage, a
// content background, two flourishes, and on top of the content either a row of tabs from a
// list or one fixed title tab. The owner hears of the selection (also the first) one frame
// after it changes and reads `selectIndex`.
class VQTitlePanel : public VQToolkitControl {
public:
    static constexpr const char* NAME = "lumo.ui.components::VQTitlePanel";
    static constexpr const char* ATLAS = "ui_tab";
    // Gets null (there is no event to pass on).
    using ChangeFun = std::function<void(engine::events::Event*)>;

    explicit VQTitlePanel(std::string titleName = "");
    std::string className() const override { return NAME; }

    // Before the content background exists: the size it will have with automatic frame size.
    virtual double contentBgWidth();
    virtual double contentBgHeight();
    // Takes the background, inset 10 scaled units each side, directly above the frame.
    virtual void updateContentBg(const runtime::Ref<engine::display::DisplayObject>& background);
    // Only the first function set is kept.
    virtual void setOnChangeFun(ChangeFun fun);
    virtual void setDataProvider(const runtime::Ref<toolkit::data::ListCollection>& list);
    const runtime::Ref<toolkit::data::ListCollection>& dataProvider() const { return _dataProvider; }
    virtual int32_t selectIndex() const { return _selectIndex; }
    // Selects through the tabs when they exist (with notification), else becomes the first
    // selection. An index without a tab is refused (traced).
    virtual void setSelectIndex(int32_t index);
    // The frame's height; 0 before it exists.
    double height() override;
    void dispose() override;

    const tabs::Buttons& buttons() const { return _btns; }
    runtime::Ref<engine::display::DisplayObject> frame() const { return _bg; }
    runtime::Ref<engine::display::DisplayObject> contentBg() const { return _contentBg; }
    runtime::Ref<engine::display::DisplayObject> titleImage() const { return _title; }

    // NaN: automatic (the stage width less 20 scaled units; down to the main board's bottom).
    double bgWidth = std::numeric_limits<double>::quiet_NaN();
    double bgHeight = std::numeric_limits<double>::quiet_NaN();
    bool isSmallBtn = false;

    void initUI() override;

protected:
    void initialize() override;
    void swapPageComplete(bool finished = false) override;
    virtual void createBtns();
    virtual void onTrigger(engine::events::Event& event);
    virtual void setSelectedBtn(int32_t index);
    virtual void onTabChaneEventHandle(engine::events::Event* event);

private:
    using Row = layout::Row<VQTitlePanel>;
    // The frame, content, corner mark and title; then the tabs; then the flourishes on top.
    static const Row kLayout[];
    static const Row kFlourishes[];

    runtime::Ref<engine::textures::TextureAtlas> tabAtlas();
    void deferFlatten();

    layout::Handle<engine::display::DisplayObject> _bg;
    layout::Handle<engine::display::DisplayObject> _title;
    std::string _titleName;
    layout::Handle<engine::display::DisplayObject> _contentBg;
    ChangeFun _changeFun;
    runtime::Ref<toolkit::data::ListCollection> _dataProvider;
    int32_t _selectIndex = 0;
    tabs::Buttons _btns;
    bool _tabsBuilt = false;
};

}
