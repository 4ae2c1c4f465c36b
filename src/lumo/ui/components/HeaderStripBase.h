#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "lumo/ui/components/VQToolkitControl.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::components {

class HeaderCellBase;
class VQButton;

// What the two header strips share: a full-width band with a left and a right arrow and,
// between them, a sideways row of header cells of which one is selected. A selection (a tap,
// an arrow, or the owning page) scrolls the cell into view and tells the page through
// `pageChangedFun`. The rows are drawn once both the provider and the atlas are there.
class HeaderStripBase : public VQToolkitControl {
public:
    // Set by the owning page: called with the index on every change of selection.
    std::function<void(int32_t)> pageChangedFun;

    // A null provider is ignored (the rows drawn before stay).
    virtual void setDataProvider(const runtime::Value& provider);
    const runtime::Value& dataProvider() const { return _dataProvider; }
    int32_t selectedItemIndex() const { return _selectedIndex; }
    virtual void setSelectedItemIndex(int32_t value) = 0;
    virtual void setSelecetedItem(HeaderCellBase& item);
    virtual void nextPage(engine::events::Event& event);
    virtual void prePage(engine::events::Event& event);
    // What a tap on arrows that step nothing says.
    static constexpr const char* NOT_YET = "暂未开放，敬请期待";
    void notYet();
    virtual void drawList();
    virtual void clearList();
    // The pool's completion: pictures have arrived.
    virtual void imgFlatten() {}

    void initUI() override;
    void dispose() override;

    const runtime::Ref<common::layerScrollController::LayerScrollContainer>& list() const { return _list; }
    const std::vector<runtime::Ref<HeaderCellBase>>& items() const { return _items; }
    HeaderCellBase* selectedItem() const { return _selectedItem; }
    const layout::Handle<engine::display::Image>& band() const { return _band; }
    const layout::Handle<VQButton>& leftArrow() const { return _leftArrow; }
    const layout::Handle<VQButton>& rightArrow() const { return _rightArrow; }

protected:
    HeaderStripBase();
    void initialize() override;

    struct Geometry {
        double x, y, width, height;
    };
    virtual Geometry listGeometry() = 0;
    virtual double cellX(int32_t index, HeaderCellBase& cell) = 0;
    virtual runtime::Ref<HeaderCellBase> makeCell(const runtime::Value& row) = 0;
    virtual bool wiresArrows() const = 0;
    // Selects the cell whose index is `value`, when there is one.
    void selectIndex(int32_t value);
    int32_t providerLength() const;

    runtime::Ref<common::layerScrollController::LayerScrollContainer> _list;
    runtime::Value _dataProvider = runtime::Value::null();
    runtime::Ref<engine::textures::TextureAtlas> _atlas;
    std::vector<runtime::Ref<HeaderCellBase>> _items;
    HeaderCellBase* _selectedItem = nullptr;
    int32_t _selectedIndex = 0;
    int32_t _poolid;
    layout::Handle<engine::display::Image> _band;
    layout::Handle<VQButton> _leftArrow;
    layout::Handle<VQButton> _rightArrow;

private:
    static const layout::Row<HeaderStripBase> kLayout[];

    void onLeftArrow();
    void onRightArrow();
    void stepOn();
    void stepBack();
};

}
