/*
 * Keeps one value per state in two tables, plain and selected, and resolves what to show. The
 * first three methods work on exactly one table, while updateValue picks the table from the target
 * and fills gaps from the defaults.
 */
#include "toolkit/skins/StateWithToggleValueSelector.h"

#include "runtime/Object.h"
#include "toolkit/core/IToggle.h"

namespace toolkit::skins {

using runtime::Value;

void StateWithToggleValueSelector::setValueForState(const Value& value, std::string_view state, bool isSelected)
{
    auto& table = isSelected ? stateToSelectedValue : stateToValue;
    // The table's transparent comparator lets find take the string_view directly; a std::string is
    // built only for a new state.
    auto it = table.find(state);
    if (it != table.end())
        it->second = value;
    else
        table.emplace(std::string(state), value);
}

Value StateWithToggleValueSelector::clearValueForState(std::string_view state, bool isSelected)
{
    auto& table = isSelected ? stateToSelectedValue : stateToValue;
    auto it = table.find(state);
    if (it == table.end())
        return nullptr;
    // Moved out first, because erase destroys the stored value.
    Value old = std::move(it->second);
    table.erase(it);
    return old;
}

Value StateWithToggleValueSelector::getValueForState(std::string_view state, bool isSelected) const
{
    const auto& table = isSelected ? stateToSelectedValue : stateToValue;
    auto it = table.find(state);
    return it == table.end() ? Value(nullptr) : it->second;
}

Value StateWithToggleValueSelector::updateValue(runtime::Object* target, std::string_view state, const Value&)
{
    // A null target or one that is no toggle gives null here and counts as unselected.
    auto* toggle = dynamic_cast<core::IToggle*>(target);
    Value value;
    if (toggle && toggle->isSelected()) {
        value = getValueForState(state, true);
        if (!value.toBoolean())
            value = defaultSelectedValue;
    } else {
        value = getValueForState(state, false);
    }
    if (!value.toBoolean())
        value = defaultValue;
    return value;
}

}
