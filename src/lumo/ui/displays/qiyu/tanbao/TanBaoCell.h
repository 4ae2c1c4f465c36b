#pragma once

#include "lumo/ui/components/VQLayerPageListRender.h"

namespace lumo::ui::displays::qiyu::tanbao {

// The activity hub's cell of the dice board.
class TanBaoCell : public components::VQLayerPageListRender {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu.tanbao::TanBaoCell";
    explicit TanBaoCell(bool = false) {}
    std::string className() const override { return NAME; }

    // The hub calls it whenever the cell becomes current; the board asks for itself a
    // moment later.
    virtual void requestOpen() { ++_openRequests; }
    int32_t openRequests() const { return _openRequests; }

private:
    int32_t _openRequests = 0;
};

}
