#pragma once

#include "toolkit/controls/renderers/BaseDefaultItemRenderer.h"
#include "toolkit/controls/renderers/IListItemRenderer.h"

namespace toolkit::controls::renderers {

// The list's renderer when it is given no renderer type: a default item renderer that
// knows its index and its list, and drops a press when the list scrolls.
class DefaultListItemRenderer : public BaseDefaultItemRenderer, public IListItemRenderer {
public:
    DefaultListItemRenderer() = default;
    ~DefaultListItemRenderer() override;

    std::string className() const override { return "toolkit.controls.renderers::DefaultListItemRenderer"; }

    const runtime::Value& data() const override { return _data; }
    void setData(const runtime::Value& value) override { setItemData(value); }
    int32_t index() const override { return _index; }
    void setIndex(int32_t value) override { _index = value; }
    List* owner() const override;
    void setOwner(List* value) override;
    bool isSelected() const override { return Button::isSelected(); }
    void setIsSelected(bool value) override { Button::setIsSelected(value); }

protected:
    void owner_scrollHandler();

    int32_t _index = -1;
};

}
