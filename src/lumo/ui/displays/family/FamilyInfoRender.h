#pragma once

#include <string>
#include <vector>

#include "lumo/ui/components/VQListRender.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "engine/Forward.h"

namespace lumo::ui::displays::family {

// One member of another guild's card: name (four characters), post, level and arena rank.
// Each row object rebuilds the row from nothing; the list recycles it for any member.
class FamilyInfoRender : public components::VQListRender {
public:
    static constexpr const char* NAME = "lumo.ui.displays.family::FamilyInfoRender";
    FamilyInfoRender() : VQListRender(false) {}
    std::string className() const override { return NAME; }

    void setData(const runtime::Value& value) override;
    using VQListRender::setData;
    double width() override;
    double height() override;
    void dispose() override;

    std::vector<std::string> columns() const;

private:
    static const components::layout::Row<FamilyInfoRender> kRow[];

    void removeAllDis();

    components::layout::Handle<engine::display::Image> _cellbg, _icon, _line;
    components::layout::Handle<engine::text::TextField> _memberNameTf, _zhiWuTf, _LevelTf, _rankTf;
};

}
