#pragma once

#include <cstdint>
#include <vector>

#include "lumo/ui/components/TapTracker.h"
#include "lumo/ui/components/UIWindow.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "runtime/Value.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"
#include "toolkit/Forward.h"

namespace lumo::ui::displays::war {

class WarListCell;

// The campaign page, "03": a strip of chapters over the scrolled list of the chosen chapter's
// entries (header, missions, meal, story, continue). The chosen chapter, the mission last
// fought and the one expanded live in the campaign manager, so the page reopens where the
// player left it; the manager refreshes the cells through the four update operations.
class WarPage : public lumo::ui::displays::UIWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.war::WarPage";
    static constexpr const char* ATLAS = "ui_war";
    // A collapsed mission row and the gap after it.
    static constexpr double MISSION_PITCH = 127;

    // The viewport's height, and the summed height of the shown cells with their gaps.
    static inline double ListHeight = 0;
    static inline double ListMaxHeight = 0;

    WarPage();
    ~WarPage() override;
    std::string className() const override { return NAME; }

    void setData(const std::string& key, const runtime::Value& data) override;
    using UIWindow::setData;

    // Replies the campaign manager hands on while the page shows.
    void refreshQuest(const runtime::Value& res);
    void updateAllCell();
    void updateEated(const runtime::Value& eat);

    void reAddToStage() override;
    void dispose() override;

    const std::vector<runtime::Ref<WarListCell>>& cells() const { return _cells; }
    const runtime::Ref<WarListCell>& selectCell() const { return _selectCell; }
    const components::layout::Handle<components::VQList>& chapterList() const { return _list; }
    const components::layout::Handle<toolkit::controls::ScrollContainer>& scroll() const { return _scroll; }
    int32_t oldSelectIndex() const { return _oldSelectIndex; }
    int32_t poolid() const { return _poolid; }

protected:
    void initialize() override;
    void initUI() override;

private:
    using Row = components::layout::Row<WarPage>;
    static const Row kLayout[];

    void chapterSelectHandle();
    void onChapterChange(engine::events::Event& event);
    void touchEventHandle(engine::events::TouchEvent& event);
    void owner_scrollHandler();
    void imgListFlatten();
    void takeCell(WarListCell& cell);
    runtime::ValueArray missionItems();
    void newPool();
    void releasePool(int32_t id);

    components::layout::Handle<components::VQList> _list;
    components::layout::Handle<toolkit::controls::ScrollContainer> _scroll;
    std::vector<runtime::Ref<WarListCell>> _cells;
    runtime::Ref<WarListCell> _selectCell;
    runtime::Ref<data::WarDataManager> _dataHandle;
    int32_t _poolid = -1;
    runtime::Value _data;
    int32_t _oldSelectIndex = -1;
    components::TapTracker _tap { components::TapTracker::LIST_ROW };
};

}
