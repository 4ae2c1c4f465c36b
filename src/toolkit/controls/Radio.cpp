#include "toolkit/controls/Radio.h"

#include "engine/events/Event.h"
#include "runtime/Errors.h"
#include "runtime/Listener.h"
#include "runtime/Singletons.h"
#include "toolkit/core/ToggleGroup.h"

namespace toolkit::controls {

using engine::events::Event;

core::ToggleGroup& Radio::defaultRadioGroup()
{
    static const runtime::Ref<core::ToggleGroup> group = [] {
        auto made = runtime::make<core::ToggleGroup>();
        runtime::registerSingletonReset([g = made.get()] { g->removeAllItems(); });
        return made;
    }();
    return *group;
}

Radio::Radio()
{
    Button::setIsToggle(true);
    addEventListener(Event::ADDED_TO_STAGE, runtime::listener(this, &Radio::addedToStageHandler));
}

void Radio::setIsToggle(bool)
{
    throw runtime::IllegalOperationError("Radio isToggle must always be true.");
}

core::ToggleGroup* Radio::toggleGroup() const
{
    return _toggleGroupAlive.expired() ? nullptr : _toggleGroup;
}

void Radio::setToggleGroup(core::ToggleGroup* value)
{
    // The group we are leaving clears our group from inside removeItem; on the stage that
    // would put us back into the default group while we move to another one.
    if (_isLeavingGroup)
        return;
    core::ToggleGroup* current = toggleGroup();
    if (value == current)
        return;
    if (!value && stage())
        value = &defaultRadioGroup();
    if (current && current->hasItem(this)) {
        _isLeavingGroup = true;
        current->removeItem(this);
        _isLeavingGroup = false;
    }
    _toggleGroup = value;
    _toggleGroupAlive = value ? value->lifetimeToken() : std::weak_ptr<const void>();
    if (_toggleGroup && !_toggleGroup->hasItem(this))
        _toggleGroup->addItem(this);
}

void Radio::addedToStageHandler(Event&)
{
    if (!toggleGroup())
        setToggleGroup(&defaultRadioGroup());
}

// The stage announces the removal while the radio is still on it, so the group's clearing
// of toggleGroup puts it straight back into the default group, at the end.
void Radio::removedFromStageHandler(Event& event)
{
    if (toggleGroup() == &defaultRadioGroup())
        defaultRadioGroup().removeItem(this);
    Button::removedFromStageHandler(event);
}

void Radio::dispose()
{
    if (auto skin = defaultSkin()) {
        skin->removeFromParent(true);
        setDefaultSkin(nullptr);
    }
    if (auto skin = defaultSelectedSkin()) {
        skin->removeFromParent(true);
        setDefaultSelectedSkin(nullptr);
    }
    defaultRadioGroup().removeAllItems();
    Button::dispose();
}

}
