#pragma once

#include <vector>

#include "engine/events/EventDispatcher.h"

namespace toolkit::core {

class IToggle;

// An ordered set of toggles of which at most one is selected; dispatches "change" when the
// selected index changes. With a selection required, the user cannot deselect the
// selected toggle.
class ToggleGroup : public engine::events::EventDispatcher {
public:
    ToggleGroup() = default;
    ~ToggleGroup() override;

    std::string className() const override { return "toolkit.core::ToggleGroup"; }

    bool isSelectionRequired() const { return _isSelectionRequired; }
    virtual void setIsSelectionRequired(bool value);
    IToggle* selectedItem() const;
    // A toggle not in the group deselects all.
    virtual void setSelectedItem(IToggle* value);
    int32_t selectedIndex() const { return _selectedIndex; }
    // RangeError outside -1 .. count - 1.
    virtual void setSelectedIndex(int32_t value);

    // ArgumentError for null, IllegalOperationError for a toggle already in the group.
    virtual void addItem(IToggle* item);
    virtual void removeItem(IToggle* item);
    virtual void removeAllItems();
    bool hasItem(const IToggle* item) const { return indexOf(item) >= 0; }
    int32_t numItems() const { return static_cast<int32_t>(_items.size()); }

protected:
    virtual void item_changeHandler(engine::events::Event& event);

private:
    int32_t indexOf(const IToggle* item) const;
    void detach(IToggle& item);

    std::vector<runtime::Ref<IToggle>> _items;
    bool _ignoreChanges = false;
    bool _isSelectionRequired = true;
    int32_t _selectedIndex = -1;
};

}
