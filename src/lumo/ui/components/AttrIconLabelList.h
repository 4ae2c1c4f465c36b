#pragma once

#include <cstdint>

#include "runtime/Value.h"
#include "toolkit/core/ToolkitControl.h"
#include "engine/Forward.h"
#include "lumo/net/Forward.h"

namespace lumo::ui::components {

class VQIconLabel;

// A crew member's four attributes as icon labels (hit points, attack, defence, mana) with an
// optional coloured change beside each value.
class AttrIconLabelList : public toolkit::core::ToolkitControl {
public:
    // The base record, with the keys hp, atk, def and mp.
    explicit AttrIconLabelList(runtime::Value data);

    std::string className() const override { return "lumo.ui.components::AttrIconLabelList"; }

    // Sums and change texts; null changes nothing.
    virtual void setData(const runtime::Ref<net::data::player::RoleAttr>& attr);
    // New base values; the change texts stay as they are.
    virtual void refreshBasData(const runtime::Value& data);
    virtual runtime::Ref<engine::text::TextField> getAttText(int32_t value, double y);

    enum Row { HP, ATTACK, DEFINE, MP, ROWS };
    const runtime::Ref<VQIconLabel>& row(Row r) const { return _rows[r].label; }
    const runtime::Ref<engine::text::TextField>& change(Row r) const { return _rows[r].change; }

protected:
    void initialize() override;

private:
    struct RowState {
        runtime::Ref<VQIconLabel> label;
        runtime::Ref<engine::text::TextField> change;
    };

    runtime::Value _data;
    RowState _rows[ROWS];
};

}
