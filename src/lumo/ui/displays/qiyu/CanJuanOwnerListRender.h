#pragma once

#include <string>

#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/displays/qiyu/TableRow.h"
#include "engine/Forward.h"

namespace lumo::ui::components::listRender {

// A row of the fragment owners page: an owner (name, fragment number, level, up to three
// heads and the rob button) or the last row's button that asks for other owners. A tap on an
// owner robs that owner's fragment, or offers energy when the player has none.
class CanJuanOwnerListRender : public displays::qiyu::TableRow {
public:
    static constexpr const char* NAME = "lumo.ui.components.listRender::CanJuanOwnerListRender";
    static constexpr double ROW_HEIGHT = 178;

    CanJuanOwnerListRender();
    std::string className() const override { return NAME; }

    // "碎片:" and the fragment's number (third digit of its id), 1 without an id.
    static std::string fragmentText(const runtime::Value& row);

    void setData(const runtime::Value& value) override;
    using TableRow::setData;
    double width() override;
    double height() override;
    void onTouch(engine::events::TouchEvent& event) override;

    int32_t headCount() const;

private:
    static const layout::Row<CanJuanOwnerListRender> kOwner[];
    static const layout::Row<CanJuanOwnerListRender> kButton[];
};

}
