#pragma once

#include <string>
#include <vector>

#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/displays/qiyu/ActivityPopup.h"
#include "runtime/Value.h"
#include "engine/Forward.h"
#include "lumo/net/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::qiyu {

// What a thanked guidance gave: the master's farewell and, two to a row, each crew member's
// experience and levels.
class ZhiDianResultWindow : public ActivityPopup {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu::ZhiDianResultWindow";
    static constexpr const char* ATLAS = "ui_zhidian_result";

    explicit ZhiDianResultWindow(runtime::Value res);
    std::string className() const override { return NAME; }

    const runtime::Value& res() const { return _res; }
    // Where a member's entry stands, in design units across and pixels below the speech box.
    static double entryMx(int32_t index);
    static int32_t entryRow(int32_t index);

    // Builds a member's entry in its place after those built before.
    runtime::Ref<engine::display::Sprite> getMemberItem(const net::data::huodong::RoleExp& entry);
    void imgLoadComplete();
    void closeWindow() override;

    const std::vector<runtime::Ref<engine::display::Sprite>>& entries() const { return _entries; }
    const std::vector<runtime::Ref<components::RoleHeadCell>>& cells() const { return _cells; }

protected:
    void configUI() override;

private:
    static const components::layout::Row<ZhiDianResultWindow> kHeader[];
    static const components::layout::Row<ZhiDianResultWindow> kMember[];
    static double headX(const components::layout::Ctx& c, double plateWidth);

    const double HEADER_WIDTH;
    runtime::Value _res;
    runtime::Ref<net::data::huodong::ZhidianGainResult> _data;
    std::vector<runtime::Ref<components::RoleHeadCell>> _cells;
    std::vector<runtime::Ref<engine::display::Sprite>> _entries;
    // The member whose entry is being built.
    const net::data::huodong::RoleExp* _entry = nullptr;
    int32_t _entryIndex = 0;
    double _entriesTop = 0;
};

}
