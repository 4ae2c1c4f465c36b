#pragma once

#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/displays/pk/ArenaListView.h"

namespace lumo::ui::components {
class VQButton;
}
namespace lumo::ui::data {
class PkDataManager;
}

namespace lumo::ui::displays::kuafu {

// The cross-server arena tab: the player's cross-server rank and challenges, the ranking
// list scrolled to the player's own row when ranked, and the encouragement button while the
// arena is open.
class KuaFuPkView : public pk::ArenaListView {
public:
    static constexpr const char* NAME = "lumo.ui.displays.kuafu::KuaFuPkView";

    KuaFuPkView();
    std::string className() const override { return NAME; }

    void updateChallenge(const runtime::Value& challenge) override;
    const Handle<components::VQButton>& jiliButton() const { return _jiliBtn; }

protected:
    void initUI() override;
    void request() override;

private:
    using Row = components::layout::Row<KuaFuPkView>;
    static const Row kLayout[];

    void show(const runtime::Value& panel);
    void jiliHandler();

    runtime::Ref<data::PkDataManager> _handle;
    Handle<components::VQButton> _jiliBtn;
};

}
