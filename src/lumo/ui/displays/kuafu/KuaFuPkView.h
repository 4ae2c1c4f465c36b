#pragma once

#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/displays/pk/ArenaListView.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::kuafu {

// The cross-server arena tab: the player's cross-server rank and challenges, the ranking
// list scrolled to the player's own row when ranked, and the encouragement button while the
// arena is open.
class KuaFuPkView : public pk::ArenaListView {
public:
    static constexpr const char* NAME = "lumo.ui.displays.kuafu::KuaFuPkView";

    KuaFuPkView();
    std::string className() const override { return NAME; }

    const Handle<components::VQButton>& jiliButton() const { return _jiliBtn; }

protected:
    void request() override;
    void buildTable() override;

private:
    static const Row<KuaFuPkView> kLayout[];

    void show(const runtime::Value& panel);
    void jiliHandler();

    Handle<components::VQButton> _jiliBtn;
};

}
