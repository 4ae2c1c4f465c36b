#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "runtime/Value.h"
#include "runtime/Forward.h"

namespace toolkit::skins {

// Values (skins, icons, label-property bags) by state, with separate tables for a selected
// toggle. A selected toggle never falls back to the unselected value of its state.
class StateWithToggleValueSelector {
public:
    StateWithToggleValueSelector() = default;
    virtual ~StateWithToggleValueSelector() = default;

    // Used for any state without a value of its own.
    runtime::Value defaultValue = nullptr;
    // Used for any selected state without a value of its own, before defaultValue.
    runtime::Value defaultSelectedValue = nullptr;

    virtual void setValueForState(const runtime::Value& value, std::string_view state, bool isSelected = false);
    // The value that was stored, null when none.
    virtual runtime::Value clearValueForState(std::string_view state, bool isSelected = false);
    // The stored value or null, without fallback.
    virtual runtime::Value getValueForState(std::string_view state, bool isSelected = false) const;
    // The value to show for target (selected when it is a selected toggle) in state. A value
    // that tests false counts as absent; oldValue is not used.
    virtual runtime::Value updateValue(runtime::Object* target, std::string_view state, const runtime::Value& oldValue = {});

protected:
    using Table = std::map<std::string, runtime::Value, std::less<>>;

    Table stateToValue;
    Table stateToSelectedValue;
};

}
