#pragma once

#include <memory>

#include "toolkit/controls/Button.h"
#include "toolkit/core/IGroupedToggle.h"

namespace toolkit::controls {

// A button that is always a toggle and belongs to a toggle group, so selecting one radio
// deselects the others. A radio given no group joins defaultRadioGroup on the stage.
class Radio : public Button, public core::IGroupedToggle {
public:
    // The group of every radio that has none of its own while on the stage.
    static core::ToggleGroup& defaultRadioGroup();

    Radio();

    std::string className() const override { return "toolkit.controls::Radio"; }

    // Also disposes the default and default-selected skins, and empties the default group.
    void dispose() override;

    // IllegalOperationError, whatever the value.
    void setIsToggle(bool value) override;
    bool isSelected() const override { return Button::isSelected(); }
    void setIsSelected(bool value) override { Button::setIsSelected(value); }

    // Null while the group no longer exists.
    core::ToggleGroup* toggleGroup() const override;
    // Null on the stage means defaultRadioGroup.
    void setToggleGroup(core::ToggleGroup* value) override;

protected:
    void removedFromStageHandler(engine::events::Event& event) override;
    virtual void addedToStageHandler(engine::events::Event& event);

    core::ToggleGroup* _toggleGroup = nullptr;

private:
    std::weak_ptr<const void> _toggleGroupAlive;
    bool _isLeavingGroup = false;
};

}
