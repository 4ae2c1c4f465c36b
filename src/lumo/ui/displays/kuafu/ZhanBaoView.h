#pragma once

#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/displays/pk/ArenaListView.h"

namespace lumo::ui::displays::kuafu {

// The cross-server fight reports tab: the top fights of the cross-server arena, each to watch.
class ZhanBaoView : public pk::ArenaListView {
public:
    static constexpr const char* NAME = "lumo.ui.displays.kuafu::ZhanBaoView";
    static constexpr const char* NOTICE = "可观看跨服竞技前10名的战斗情况";

    ZhanBaoView();
    std::string className() const override { return NAME; }

protected:
    void request() override;
    void buildTable() override;

private:
    static const Row<ZhanBaoView> kLayout[];

    void show(const runtime::Value& list);
};

}
