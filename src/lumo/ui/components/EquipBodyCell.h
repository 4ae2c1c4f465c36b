#pragma once

#include <cstdint>

#include "lumo/ui/components/VQToolkitControl.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/Forward.h"

namespace lumo::ui::components {

// A piece of equipment's large card: the grade background of its own atlas (two variants by
// the id's parity), picture, tilted name plate with the name picture and the grade icon.
class EquipBodyCell : public VQToolkitControl {
public:
    explicit EquipBodyCell(int32_t equipId);

    std::string className() const override { return "lumo.ui.components::EquipBodyCell"; }

    double poolid() const { return _poolid; }
    const runtime::Value& equipDat() const { return _equipDat; }
    // "ui_equip_bg_" + grade + "_" + variant; also the background's region without the prefix.
    std::string bgAtlasName() const;

    void initUI() override;
    void dispose() override;
    virtual void imgLoaded();

protected:
    void initialize() override;

private:
    std::string variant() const;

    static const layout::Row<EquipBodyCell> kBackground[];
    static const layout::Row<EquipBodyCell> kLayout[];

    int32_t _equipId;
    runtime::Value _equipDat;
    int32_t _poolid;
    // What the card made, placed again when its pictures arrive.
    layout::Built _built;
};

}
