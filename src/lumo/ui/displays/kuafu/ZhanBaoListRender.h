#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "lumo/ui/components/VQListRender.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/net/Forward.h"

namespace lumo::ui::displays::kuafu {

// A cross-server fight report: the challenger left and the defender right, each with zone and
// name, level, rank badge and leader's head, "vs" between them, "win" on the winner's badge,
// and a watch button. A report of the player's own fight takes the own-row background.
class ZhanBaoListRender : public components::VQListRender {
public:
    static constexpr const char* NAME = "lumo.ui.displays.kuafu::ZhanBaoListRender";
    static constexpr double ROW_HEIGHT = 150;
    static constexpr int32_t NAME_LIMIT = 10;

    ZhanBaoListRender();
    std::string className() const override { return NAME; }

    void setData(const runtime::Value& value) override;
    using components::VQListRender::setData;
    double height() override;
    void flatten() override;
    void dispose() override;

    // 1 when the challenger's badge gets "win", 2 for the defender's: the better (smaller,
    // non-zero) rank wins; with both 0 the challenger.
    static int32_t winnerSide(int32_t rank1, int32_t rank2);

    runtime::Ref<engine::display::DisplayObject> piece(std::string_view name) const;
    bool ownReport() const { return _own1 || _own2; }

    // The side's record (1 challenger, 2 defender) and whether it is the player.
    const runtime::Ref<net::data::player::PlayerSimpleInfo>& side(int32_t index) const { return index == 1 ? _side1 : _side2; }
    bool isOwn(int32_t index) const { return index == 1 ? _own1 : _own2; }
    double refX() const { return _refX; }
    double refWidth() const { return _refW; }
    double refHeight() const { return _refH; }

private:
    using Row = components::layout::Row<ZhanBaoListRender>;
    static const Row kLayout[];

    void onTrigger();
    void clear();

    std::optional<components::layout::Built> _built;
    runtime::Ref<net::data::player::PlayerSimpleInfo> _side1;
    runtime::Ref<net::data::player::PlayerSimpleInfo> _side2;
    bool _own1 = false;
    bool _own2 = false;
    double _refX = 0;
    double _refW = 0;
    double _refH = 0;
};

}
