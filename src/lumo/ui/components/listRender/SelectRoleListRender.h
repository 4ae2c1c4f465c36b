#pragma once

#include <string>

#include "lumo/ui/components/VQListRender.h"
#include "lumo/ui/components/layout/Handle.h"

namespace engine::display {
class Image;
}
namespace engine::text {
class TextField;
}
namespace engine::textures {
class TextureAtlas;
}

namespace lumo::ui::data::rows {
class CrewRow;
}
namespace lumo::ui::components {
class PointRadioBox;
class RoleHeadCell;
class VQIconLabel;
}

namespace lumo::ui::components::listRender {

// A crew member to pick: head, name, quality, level, bounty, a state word and a selection
// dot. The head opens the member's information; the rest of the row toggles the selection.
// Its row object is also filled by other pages that pick crew members.
class SelectRoleListRender : public VQListRender {
public:
    static constexpr const char* NAME = "lumo.ui.components.listRender::SelectRoleListRender";

    SelectRoleListRender();
    std::string className() const override { return NAME; }

    void setData(const runtime::Value& value) override;
    using VQListRender::setData;
    void setIndex(int32_t value) override;
    bool isSelected() const override { return _isSelected; }
    void setIsSelected(bool value) override;
    double height() override;
    double width() override;
    void dispose() override;

    void initSelected();
    void showGuideView();
    void onFinishGuide();
    void nextGuide();

    // The state word of a row object and whether the dot drops to the state line.
    static std::string stateWord(const data::rows::CrewRow& row);

    engine::text::TextField* nameTxt() const { return _nameTxt.get(); }
    engine::text::TextField* stateTxt() const { return _stateTxt.get(); }
    VQIconLabel* levelLabel() const { return _levelLabel.get(); }
    VQIconLabel* priceTxt() const { return _priceTxt.get(); }
    PointRadioBox* check() const { return _check.get(); }
    RoleHeadCell* cell() const { return _cell.get(); }
    engine::display::Image* qualityIcon() const { return _qualityIcon.get(); }

protected:
    void initialize() override;
    void onTouch(engine::events::TouchEvent& e) override;

private:
    struct Layout;
    void createUI();

    bool _isSelected = false;
    bool uiCreated = false;
    runtime::Ref<engine::textures::TextureAtlas> _atlas;
    // The item as its row; null until a row is set.
    runtime::Ref<data::rows::CrewRow> _row;
    layout::Handle<engine::display::Image> _bg;
    layout::Handle<engine::text::TextField> _nameTxt;
    layout::Handle<engine::text::TextField> _qualityLabel;
    layout::Handle<VQIconLabel> _levelLabel;
    layout::Handle<engine::text::TextField> _priceLabel;
    layout::Handle<VQIconLabel> _priceTxt;
    layout::Handle<PointRadioBox> _check;
    layout::Handle<engine::text::TextField> _stateTxt;
    layout::Handle<RoleHeadCell> _cell;
    layout::Handle<engine::display::Image> _qualityIcon;
};

}
