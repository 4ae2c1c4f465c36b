#pragma once

#include <cstdint>
#include <vector>

#include "lumo/ui/components/UIWindow.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "engine/Forward.h"
#include "toolkit/Forward.h"

namespace lumo::ui::components {
class VQList;
}

namespace lumo::idea::fb {

class FBDataManager;
namespace protocol {
class FBSubData;
}
class FBSubListCell;

// The missions of one dungeon, "9902": a header, the missions cleared and the next one, and a
// return row back to the list. Every push of the kept missions refreshes the rows in place.
class FBSubPage : public lumo::ui::displays::UIWindow {
public:
    static constexpr const char* NAME = "lumo.idea.fb::FBSubPage";
    static constexpr const char* ATLAS = "ui_war";
    // The dungeon shown; set by the data manager before it opens the page.
    static inline int32_t fbId = 0;

    FBSubPage();
    std::string className() const override { return NAME; }

    void dispose() override;

    const std::vector<runtime::Ref<FBSubListCell>>& cells() const { return _cells; }
    const lumo::ui::components::layout::Handle<toolkit::controls::ScrollContainer>& scroll() const { return _scroll; }
    int32_t poolid() const { return _poolid; }

protected:
    void initialize() override;
    void initUI() override;
    // Back from the page cache (after a fight): the missions may have changed meanwhile.
    void reAddToStage() override;

private:
    using Row = lumo::ui::components::layout::Row<FBSubPage>;
    static const Row kLayout[];

    // Every push of the missions: the rows follow the manager's kept ones.
    void onMissions(const runtime::Ref<protocol::FBSubData>&) { updateAllCell(); }
    void initPage();
    void updateAllCell();
    // Fills the cells from the rows, making the missing ones; the surplus ones go.
    void fill(bool markSelected);
    void touchEventHandle(engine::events::TouchEvent& event);
    void imgListFlatten();

    lumo::ui::components::layout::Handle<lumo::ui::components::VQList> _list;
    lumo::ui::components::layout::Handle<toolkit::controls::ScrollContainer> _scroll;
    std::vector<runtime::Ref<FBSubListCell>> _cells;
    runtime::Ref<FBDataManager> _dataHandle;
    int32_t _poolid = -1;
};

}
