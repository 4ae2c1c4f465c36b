#pragma once

#include <cstdint>

#include "lumo/ui/components/VQToolkitControl.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"

namespace lumo::ui::components {

// A crew member's full-body card with its grade icon and, for a soul, the soul mark on top.
// Builds at once: it needs no atlas of its own.
class RoleBodyCell : public VQToolkitControl {
public:
    RoleBodyCell(int32_t roleId, bool isSoul);

    std::string className() const override { return "lumo.ui.components::RoleBodyCell"; }

    double poolid() const { return _poolid; }
    const runtime::Value& roleDat() const { return _roleDat; }
    runtime::Ref<engine::display::Image> soulIcon() const { return _soulIcon; }
    runtime::Ref<engine::display::Image> aptIcon() const { return _aptIcon; }

    // 441 by 460 design units, whatever the picture measures.
    double width() override;
    double height() override;
    void initUI() override;
    void dispose() override;
    virtual void imgLoaded();

private:
    static const layout::Row<RoleBodyCell> kLayout[];

    int32_t _roleId;
    runtime::Value _roleDat;
    int32_t _poolid;
    bool _isSoul;
    layout::Handle<engine::display::Image> _aptIcon;
    layout::Handle<engine::display::Image> _soulIcon;
};

}
