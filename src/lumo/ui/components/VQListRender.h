#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "lumo/ui/components/ScrolledRowControl.h"
#include "toolkit/controls/renderers/IListItemRenderer.h"
#include "engine/Forward.h"

namespace lumo::ui::components {

// The base of the item renderers of the game's lists: it keeps the item, index and owning list,
// follows the list's scrolling, and, when made with `canTouch`, calls `onTouch` for a tap (a
// touch during which the list scrolled is never one). Subclasses override the `data` setter to
// store the item and redraw.
class VQListRender : public ScrolledRowControl, public toolkit::controls::renderers::IListItemRenderer {
public:
    explicit VQListRender(bool canTouch = false);

    std::string className() const override { return "lumo.ui.components::VQListRender"; }

    bool isSelected() const override { return false; }
    void setIsSelected(bool) override {}
    const runtime::Value& data() const override { return _data; }
    void setData(const runtime::Value&) override {}
    using VQToolkitControl::setData;
    int32_t index() const override { return _index; }
    void setIndex(int32_t value) override { _index = value; }
    // Null once the list is gone.
    toolkit::controls::List* owner() const override;
    void setOwner(toolkit::controls::List* value) override;
    void dispose() override;

protected:
    // Takes every piece off the row and keeps `value` as its item; true when it is an object to
    // draw (a row of one piece of the item).
    bool takeItem(const runtime::Value& value);

    runtime::Value _data = runtime::Value::null();
    int32_t _index = 0;
};

}
