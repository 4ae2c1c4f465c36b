#pragma once

#include <string>

#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/components/listRender/CrewRowBase.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::kuafu {

// A crew member of the crew picker: name, grade, level and bounty, whether it sails, and a
// check mark. Feast rows show the potential the feasts may still add; training rows show the
// token cost of the next training. A tap on the head opens the member's details, elsewhere it
// picks the row (or drops it when it was the one picked).
class TeamRoleAddListRender : public components::listRender::CrewRowBase {
public:
    static constexpr const char* NAME = "lumo.ui.displays.kuafu::TeamRoleAddListRender";
    using Row = components::layout::Row<TeamRoleAddListRender>;
    static constexpr const char* CAPPED = "已达上限";
    // The training level past which no member trains.
    static constexpr int32_t TOP_TRAINING = 9;

    TeamRoleAddListRender();
    std::string className() const override { return NAME; }

    // The feast text of a row: what the feasts may still add, or the cap reached.
    static std::string feastText(const runtime::Value& item);
    // The tokens the next training of a member at `biguanLevel` costs (1 without the table).
    static int32_t trainingCost(int32_t biguanLevel);
    static std::string trainingText(int32_t biguanLevel);

    void setData(const runtime::Value& data) override;
    using VQListRender::setData;
    bool isSelected() const override { return _isSelected; }
    void setIsSelected(bool value) override;
    double height() override;
    double width() override;

    engine::text::TextField* nameText() const { return _nameTxt.get(); }
    engine::text::TextField* stateText() const { return _stateTxt.get(); }
    engine::text::TextField* qualityCaption() const { return _qualityLabel.get(); }
    engine::text::TextField* feastField() const { return _qianliTxt.get(); }
    engine::text::TextField* costField() const { return _costTxt.get(); }
    components::VQIconLabel* priceText() const { return _priceTxt.get(); }
    components::PointRadioBox* check() const { return _check.get(); }

protected:
    components::layout::Built buildFixedParts(const components::layout::Options& options) override;
    void onTouch(engine::events::TouchEvent& event) override;

private:
    static const Row kFixed[];
    void initSelected();
    void gradeBeneathCaption();

    bool _isSelected = false;
    components::layout::Handle<engine::display::Image> _bg;
    components::layout::Handle<engine::text::TextField> _nameTxt;
    components::layout::Handle<engine::text::TextField> _stateTxt;
    components::layout::Handle<engine::text::TextField> _qualityLabel;
    components::layout::Handle<components::VQIconLabel> _levelLabel;
    components::layout::Handle<engine::text::TextField> _priceLabel;
    components::layout::Handle<components::VQIconLabel> _priceTxt;
    components::layout::Handle<engine::text::TextField> _qianliTxt;
    components::layout::Handle<components::PointRadioBox> _check;
    components::layout::Handle<engine::text::TextField> _costTxt;
};

}
