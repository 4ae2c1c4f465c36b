#pragma once

#include <functional>

#include "lumo/ui/components/TitleTabs.h"
#include "lumo/ui/components/VQToolkitControl.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Words.h"
#include "toolkit/Forward.h"

namespace lumo::ui::components {

// A panel with a row of tabs from a list on top of its content background. The owner hears
// of the selection (also the first) one frame after it changes and reads `selectIndex`.
class TabbedPanel : public VQToolkitControl {
public:
    // Gets null (there is no event to pass on).
    using ChangeFun = std::function<void(engine::events::Event*)>;

    // Only the first function set is kept.
    virtual void setOnChangeFun(ChangeFun fun);
    virtual int32_t selectIndex() const { return _selectIndex; }
    // Selects through the tabs when they exist (with notification), else becomes the first
    // selection. An index without a tab is refused (traced).
    virtual void setSelectIndex(int32_t index);
    void dispose() override;

    const tabs::Buttons& buttons() const { return _btns; }
    runtime::Ref<engine::display::DisplayObject> contentBg() const { return _contentBg; }

    bool isSmallBtn = false;

protected:
    // `traceName`: the panel's name in the trace of a refused selection.
    explicit TabbedPanel(const char* traceName) : _traceName(traceName) {}

    // The atlas the tabs are drawn from.
    virtual runtime::Ref<engine::textures::TextureAtlas> tabAtlas() = 0;
    // Builds the tabs on the content background's top edge; nothing without the background.
    virtual void createBtns();
    virtual void onTrigger(engine::events::Event& event);
    virtual void setSelectedBtn(int32_t index);
    virtual void onTabChaneEventHandle(engine::events::Event* event);
    void deferFlatten();

    // The rows both title panels draw their content with: the background's nine-slice into
    // `_contentBg`, and the corner mark on its lower right.
    template <class Owner>
    static constexpr layout::Row<Owner> contentRow(layout::Len width, layout::Len height, layout::Len x = {}, layout::Len y = {})
    {
        return { .name = "content", .kind = layout::Kind::Scale9, .region = "content_bg", .grid = { 70, 108, 398, 427 },
            .scale = layout::px(1), .width = width, .height = height, .x = x, .y = y, .bind = layout::to<&TabbedPanel::_contentBg> };
    }
    template <class Owner>
    static constexpr layout::Row<Owner> cornerRow()
    {
        return { .name = "diwen", .region = "diwen", .x = layout::alignRight("content"), .y = layout::alignBottom("content") };
    }

    layout::Handle<engine::display::DisplayObject> _contentBg;
    ChangeFun _changeFun;
    runtime::Ref<toolkit::data::ListCollection> _dataProvider;
    int32_t _selectIndex = 0;
    tabs::Buttons _btns;
    bool _tabsBuilt = false;

private:
    const char* _traceName;
};

}
