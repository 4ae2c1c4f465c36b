#pragma once

#include <cstdint>

#include "lumo/ui/components/VQCell.h"
#include "lumo/Forward.h"

namespace lumo::ui::components {

// A crew member's head: grade background, grade-and-gender frame and the face, optionally
// with the soul mark. Keeps the static record and two integers for formation pages.
class RoleHeadCell : public VQCell {
public:
    static constexpr uint32_t NORMAL = 0;

    // Crew id or pool id -1, or an id without a record: an empty cell.
    RoleHeadCell(int32_t roleId, int32_t poolId, bool isSoul = false);

    std::string className() const override { return "lumo.ui.components::RoleHeadCell"; }

    int32_t headStats() const { return _headStats; }
    void setHeadStats(int32_t value) { _headStats = value; }
    int32_t posIndex() const { return _posIndex; }
    void setPosIndex(int32_t value) { _posIndex = value; }
    int32_t roleId() const { return _roleId; }
    // Lets the owner show images of its own (an empty formation slot).
    void backBgImage(const runtime::Ref<engine::display::Image>& bg, const runtime::Ref<engine::display::Image>& front,
        const runtime::Ref<lumo::common::image::RIFaceIcon>& icon);
    const runtime::Value& dat() const { return _roleDat; }
    runtime::Ref<engine::display::Image> soulIcon() const { return _soulIcon; }

    // 105 x the cell's scale.
    double width() override;
    double height() override;

private:
    static const layout::Row<RoleHeadCell> kSoul[];

    runtime::Value _roleDat = runtime::Value::null();
    layout::Handle<engine::display::Image> _soulIcon;
    int32_t _roleId = 0;
    int32_t _posIndex = -1;
    int32_t _headStats = 0;
};

}
