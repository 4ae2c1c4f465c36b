#pragma once

#include <cstdint>
#include <string>

#include "lumo/ui/components/PickerWindow.h"
#include "lumo/ui/components/layout/Row.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::kuafu {

// The crew picker: the player's members, one to pick. With an experience card it asks how
// many cards to use and sends them; in feast or training mode it hands the member to the
// activity page on the stage (training first checks the cap and the tokens).
class TeamRoleAddExpPopWindow : public components::PickerWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.kuafu::TeamRoleAddExpPopWindow";
    using Row = components::layout::Row<TeamRoleAddExpPopWindow>;
    static constexpr const char* TRAINING_HINT = "40级以上的S级A级船员可以修炼天赋技能";
    static constexpr const char* TRAINING_CAPPED = "此船员修炼已达上限";
    static constexpr const char* TOKENS_SHORT = "此船员修炼所需的青鸾令牌不足";

    // The picker's modes, from the constructor's flags (training before feast).
    enum class Mode { ExpCard, Feast, Training };

    explicit TeamRoleAddExpPopWindow(int32_t expCardId = 0, bool isKaorou = false, bool isXiuLian = false, int32_t max = -1);
    std::string className() const override { return NAME; }

    Mode mode() const { return _isXiuLian ? Mode::Training : _iskaorou ? Mode::Feast : Mode::ExpCard; }
    void closeWindow() override;
    void resetData();
    // The quantity dialog's answer: the cards go to the picked member.
    void useExp(int32_t num);
    void onQuit() { closeWindow(); }
    void onOk();

protected:
    void initialize() override;
    void configUI() override;

private:
    friend struct PickerParts;
    static const Row kLayout[];
    void fill();
    void chooseForTraining(const runtime::Value& row);
    void chooseForFeast(const runtime::Value& row);

    int32_t _expCardId;
    bool _iskaorou;
    bool _isXiuLian;
    int32_t _max;
};

}
