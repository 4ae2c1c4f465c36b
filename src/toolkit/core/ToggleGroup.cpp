/*
 * Keeps the toggles' own selected states in step with one index. A "change" event from a toggle
 * reaches item_changeHandler(), which turns it into a call to setSelectedIndex(), and that writes
 * the state of the whole list. Those writes can raise "change" again, so _ignoreChanges is set
 * around them and the handler returns at once.
 */
#include "toolkit/core/ToggleGroup.h"

#include <string>

#include "engine/display/DisplayObject.h"
#include "engine/events/Event.h"
#include "runtime/Errors.h"
#include "toolkit/core/IGroupedToggle.h"

namespace toolkit::core {

using engine::events::Event;

ToggleGroup::~ToggleGroup() = default;

void ToggleGroup::setIsSelectionRequired(bool value)
{
    if (_isSelectionRequired == value)
        return;
    _isSelectionRequired = value;
    // Index 0 is picked only when nothing is selected; turning the rule off leaves the selection
    // as it is.
    if (value && _selectedIndex < 0 && !_items.empty())
        setSelectedIndex(0);
}

IToggle* ToggleGroup::selectedItem() const
{
    return _selectedIndex < 0 ? nullptr : _items[static_cast<size_t>(_selectedIndex)].get();
}

void ToggleGroup::setSelectedItem(IToggle* value)
{
    setSelectedIndex(indexOf(value));
}

void ToggleGroup::setSelectedIndex(int32_t value)
{
    const int32_t n = numItems();
    if (value < -1 || value >= n)
        throw runtime::RangeError("Index " + std::to_string(value) + " is out of range " + std::to_string(n) + " for ToggleGroup.");
    const int32_t old = _selectedIndex;
    // Stored before the toggles are written, so code that runs during the writes already reads the
    // new index.
    _selectedIndex = value;
    _ignoreChanges = true;
    // The list may not change under the writes, so walk a copy.
    auto items = _items;
    // Runs even when the index is unchanged, which is how a required toggle that switched itself
    // off is switched on again.
    for (int32_t i = 0; i < n; ++i)
        items[static_cast<size_t>(i)]->setIsSelected(i == value);
    _ignoreChanges = false;
    if (_selectedIndex != old)
        dispatchEventWith(Event::CHANGE, false);
}

void ToggleGroup::addItem(IToggle* item)
{
    if (!item)
        throw runtime::ArgumentError("IToggle passed to ToggleGroup addItem() must not be null.");
    if (hasItem(item))
        throw runtime::IllegalOperationError("Cannot add an item to a ToggleGroup more than once.");
    auto* object = item->displayObject();
    // Must come before the selection below, because setSelectedItem() looks the toggle up in the
    // list. The reference shares ownership of the display object.
    _items.emplace_back(object->selfRef(), item);
    if (_selectedIndex < 0 && _isSelectionRequired) {
        setSelectedItem(item);
    } else {
        _ignoreChanges = true;
        item->setIsSelected(false);
        _ignoreChanges = false;
    }
    object->addEventListener(Event::CHANGE, runtime::listener(this, &ToggleGroup::item_changeHandler));
    if (auto* grouped = dynamic_cast<IGroupedToggle*>(item))
        grouped->setToggleGroup(this);
}

// The selected index keeps naming the selected toggle: it moves down with it, and when the
// selected toggle itself leaves, the group selects its neighbour or nothing.
void ToggleGroup::removeItem(IToggle* item)
{
    const int32_t index = indexOf(item);
    if (index < 0)
        return;
    // Keeps the toggle alive after the erase, since detach() still uses it.
    auto ref = _items[static_cast<size_t>(index)];
    _items.erase(_items.begin() + index);
    detach(*item);
    if (index < _selectedIndex) {
        --_selectedIndex;
    } else if (index == _selectedIndex) {
        _selectedIndex = -1;
        // With three toggles and index 2 removed, min(2, 1) selects index 1. As the index was just
        // reset to -1, "change" is sent even if the new number equals the old one.
        if (_isSelectionRequired && !_items.empty())
            setSelectedIndex(std::min(index, numItems() - 1));
        else
            dispatchEventWith(Event::CHANGE, false);
    }
}

void ToggleGroup::removeAllItems()
{
    // The group is emptied first, so "change" listeners see no items. The selection ends at -1
    // even when one is required.
    auto items = std::move(_items);
    _items.clear();
    for (auto& item : items)
        detach(*item);
    const int32_t old = _selectedIndex;
    _selectedIndex = -1;
    if (old != -1)
        dispatchEventWith(Event::CHANGE, false);
}

void ToggleGroup::item_changeHandler(Event& event)
{
    if (_ignoreChanges)
        return;
    int32_t index = -1;
    for (size_t i = 0; i < _items.size(); ++i) {
        if (_items[i]->displayObject() == event.currentTarget()) {
            index = static_cast<int32_t>(i);
            break;
        }
    }
    if (index < 0)
        return;
    IToggle& toggle = *_items[static_cast<size_t>(index)];
    // Switching off the required selection selects it again, with no event as the index stays the
    // same.
    if (toggle.isSelected() || (_isSelectionRequired && _selectedIndex == index))
        setSelectedIndex(index);
    else
        setSelectedIndex(-1);
}

int32_t ToggleGroup::indexOf(const IToggle* item) const
{
    for (size_t i = 0; i < _items.size(); ++i) {
        if (_items[i].get() == item)
            return static_cast<int32_t>(i);
    }
    return -1;
}

void ToggleGroup::detach(IToggle& item)
{
    item.displayObject()->removeEventListener(Event::CHANGE, runtime::listener(this, &ToggleGroup::item_changeHandler));
    if (auto* grouped = dynamic_cast<IGroupedToggle*>(&item))
        grouped->setToggleGroup(nullptr);
}

}
