#pragma once

#include "lumo/ui/displays/qiyu/ActivityCell.h"

namespace lumo::ui::displays::qiyu {

// The hub's fortune-draw cell.
class ZhaoCaiCell : public ActivityCell {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu::ZhaoCaiCell";
    std::string className() const override { return NAME; }

    // The player's gold changed; the hub calls it while the cell is current.
    virtual void onPlayerDataChanged() { ++_playerChanges; }
    int32_t playerChanges() const { return _playerChanges; }

private:
    int32_t _playerChanges = 0;
};

}
