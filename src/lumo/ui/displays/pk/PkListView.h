#pragma once

#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/displays/pk/ArenaListView.h"

namespace lumo::ui::displays::pk {

// The ranked arena tab: the header, the player's rank and challenges left, and the list of
// top players, those who beat the player, opponents, the player and weaker players, scrolled
// so the player's own row is at the top.
class PkListView : public ArenaListView {
public:
    static constexpr const char* NAME = "lumo.ui.displays.pk::PkListView";
    static constexpr const char* TITLE_DESC = "击败所有战船成就不败神话";

    PkListView();
    std::string className() const override { return NAME; }

protected:
    void request() override;
    void buildTable() override;

private:
    static const Row<PkListView> kLayout[];

    void show(const runtime::Value& panel);
    void drawPanel();

    Handle<engine::text::TextField> _titleDesc;
};

}
