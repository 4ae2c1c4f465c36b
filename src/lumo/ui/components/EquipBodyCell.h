#pragma once

#include <cstdint>

#include "lumo/ui/components/BodyCellBase.h"
#include "lumo/Forward.h"

namespace lumo::ui::components {

// A piece of equipment's large card: the grade background of its own atlas (two variants by
// the id's parity), picture, tilted name plate with the name picture and the grade icon.
class EquipBodyCell : public BodyCellBase<EquipBodyCell> {
public:
    explicit EquipBodyCell(int32_t equipId);

    std::string className() const override { return "lumo.ui.components::EquipBodyCell"; }

    const runtime::Value& equipDat() const { return _record; }
    // "ui_equip_bg_" + grade + "_" + variant; also the background's region without the prefix.
    std::string bgAtlasName() const;

protected:
    void initialize() override;
    void picturesPlaced() override;

private:
    friend class BodyCellBase<EquipBodyCell>;
    std::string variant() const;
    // The background's atlas follows the record.
    runtime::Ref<engine::textures::TextureAtlas> backgroundAtlas() { return getAtlas(bgAtlasName()); }

    static const layout::Row<EquipBodyCell> kBackground[];
    static const layout::Row<EquipBodyCell> kLayout[];

    int32_t _equipId;
};

extern template class BodyCellBase<EquipBodyCell>;

}
