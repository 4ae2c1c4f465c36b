#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "lumo/ui/components/UIWindow.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::warbook {

// The handbook "0106": the roles, equipment and skills the player has met or owned, a grid per
// tab. The role grid is built at once, the others the first time their tab is chosen; a
// history record that arrives while the page is shown rebuilds its grid.
class WarBookPage : public UIWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.warbook::WarBookPage";
    static constexpr int32_t KINDS = 3;

    WarBookPage();
    std::string className() const override { return NAME; }

    void setData(const std::string& key, const runtime::Value& data) override;
    using UIWindow::setData;
    void tabBar_changeHandler();
    void createLscRole() { createGrid(0); }
    void createLscEquip() { createGrid(1); }
    void createLscSkill() { createGrid(2); }
    void dispose() override;

    // Columns and gap of a grid: as many cells as fit the width, the rest shared by c + 1 gaps.
    static std::pair<int32_t, double> columns(double gridWidth, double cellWidth);

    const components::layout::Handle<components::VQTitlePanel>& tabBar() const { return _tabPanel; }
    // The grid of a kind (0 roles, 1 equipment, 2 skills), null before it is built.
    const runtime::Ref<common::layerScrollController::LayerScrollContainer>& grid(int32_t kind) const { return _grids[kind]; }
    int32_t builds(int32_t kind) const { return _builds[kind]; }
    int32_t poolid() const { return _poolid; }

protected:
    void initialize() override;
    void initUI() override;

private:
    static const components::layout::Row<WarBookPage> kLayout[];
    static const components::layout::Row<WarBookPage> kGridLayout[KINDS][1];
    static runtime::Ref<engine::display::DisplayObject> makeGrid(WarBookPage&, const components::layout::Ctx&);
    template <int32_t K>
    static bool bindGrid(WarBookPage& page, const runtime::Ref<engine::display::DisplayObject>& element);

    void createGrid(int32_t kind);
    void showGrid(int32_t kind);
    void poolLoadComplete();

    int32_t _poolid = -1;
    components::layout::Handle<components::VQTitlePanel> _tabPanel;
    std::array<runtime::Ref<common::layerScrollController::LayerScrollContainer>, KINDS> _grids;
    std::array<int32_t, KINDS> _builds {};
};

}
