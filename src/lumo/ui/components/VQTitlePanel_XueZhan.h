#pragma once

#include <functional>
#include <limits>

#include "lumo/ui/components/TitleTabs.h"
#include "lumo/ui/components/VQToolkitControl.h"
#include "lumo/ui/components/layout/Builder.h"

namespace toolkit::data {
class ListCollection;
}

namespace lumo::ui::components {

// The trial ranking window's panel: only the content background and the tab row, drawn from
// the atlas it is given and built at once (it declares no atlas of its own).
class VQTitlePanel_XueZhan : public VQToolkitControl {
public:
    static constexpr const char* NAME = "lumo.ui.components::VQTitlePanel_XueZhan";
    using ChangeFun = std::function<void(engine::events::Event*)>;

    VQTitlePanel_XueZhan(const runtime::Ref<engine::textures::TextureAtlas>& atlas, double width, double height);
    std::string className() const override { return NAME; }

    // Only the first function set is kept.
    virtual void setOnChangeFun(ChangeFun fun);
    // Builds the tabs at once.
    virtual void setDataProvider(const runtime::Ref<toolkit::data::ListCollection>& list);
    virtual int32_t selectIndex() const { return _selectIndex; }
    virtual void setSelectIndex(int32_t index);
    // The content background's height; 0 before it exists.
    double height() override;
    void dispose() override;

    const tabs::Buttons& buttons() const { return _btns; }
    runtime::Ref<engine::display::DisplayObject> contentBg() const { return _contentBg; }

    bool isSmallBtn = false;

protected:
    virtual void createBtns();
    virtual void onTrigger(engine::events::Event& event);
    virtual void setSelectedBtn(int32_t index);
    virtual void onTabChaneEventHandle(engine::events::Event* event);

private:
    static const layout::Row<VQTitlePanel_XueZhan> kLayout[];

    runtime::Ref<engine::textures::TextureAtlas> _atlas;
    double _width;
    double _height;
    layout::Handle<engine::display::DisplayObject> _contentBg;
    tabs::Buttons _btns;
    runtime::Ref<toolkit::data::ListCollection> _dataProvider;
    int32_t _selectIndex = 0;
    ChangeFun _changeFun;
    bool _tabsBuilt = false;
};

}
