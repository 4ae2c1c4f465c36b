#pragma once

#include <string>

#include "lumo/ui/displays/rendao/RenDaoCellRow.h"

namespace lumo::ui::displays::rendao {

// One row of the practice grid: up to four owned shells, the level on each badge; a tapped
// shell opens its information window.
class RenDaoListRender : public RenDaoCellRow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.rendao::RenDaoListRender";
    std::string className() const override { return NAME; }

    // The same row again changes nothing.
    void setData(const runtime::Value& value) override;
    using VQListRender::setData;

protected:
    void cellTapped(RenDaoCell& cell) override;
};

}
