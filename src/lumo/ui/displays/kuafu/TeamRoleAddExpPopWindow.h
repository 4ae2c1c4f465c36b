#pragma once

#include <cstdint>
#include <string>

#include "lumo/ui/components/VQPopupWindow.h"

namespace lumo::ui::displays::kuafu {

// The crew picker of an experience card (or of the feast and training modes). Least form: it
// keeps its arguments, shows its frame and closes; crew cultivation builds the picker.
class TeamRoleAddExpPopWindow : public components::VQPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.kuafu::TeamRoleAddExpPopWindow";
    enum class Mode { ExpCard, Feast, Training };

    explicit TeamRoleAddExpPopWindow(int32_t expCardId = 0, bool isKaorou = false, bool isXiuLian = false, int32_t max = -1)
        : VQPopupWindow(true, 0), _expCardId(expCardId), _iskaorou(isKaorou), _isXiuLian(isXiuLian), _max(max)
    {
    }
    std::string className() const override { return NAME; }

    Mode mode() const { return _isXiuLian ? Mode::Training : _iskaorou ? Mode::Feast : Mode::ExpCard; }

private:
    int32_t _expCardId;
    bool _iskaorou;
    bool _isXiuLian;
    int32_t _max;
};

}
