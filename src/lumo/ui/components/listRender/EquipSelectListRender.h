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

namespace lumo::ui::components {
class EquipIcon;
class PointRadioBox;
class VQIconLabel;
}

namespace lumo::ui::components::listRender {

// A piece to put on a crew member: icon, name, grade, refine mark, level, attribute, value,
// its wearer and a selection dot. The icon opens the piece's information; the dot toggles
// the list's one selection.
class EquipSelectListRender : public VQListRender {
public:
    static constexpr const char* NAME = "lumo.ui.components.listRender::EquipSelectListRender";
    static constexpr const char* WORN_BY = "已装备给";

    EquipSelectListRender();
    std::string className() const override { return NAME; }

    void setData(const runtime::Value& value) override;
    using VQListRender::setData;
    void setIndex(int32_t value) override;
    bool isSelected() const override { return _isSelected; }
    void setIsSelected(bool value) override;
    double height() override;
    double width() override;
    void flatten() override;
    void dispose() override;

    void showGuideView();
    void onFinishGuide();
    void nextGuide();

    template <class T>
    using Handle = layout::Handle<T>;
    const Handle<engine::text::TextField>& nameTxt() const { return _nameTxt; }
    const Handle<engine::text::TextField>& stateTxt() const { return _stateTxt; }
    const Handle<VQIconLabel>& levelLabel() const { return _levelLabel; }
    const Handle<VQIconLabel>& attLabel() const { return _attLabel; }
    const Handle<VQIconLabel>& priceTxt() const { return _priceTxt; }
    const Handle<PointRadioBox>& check() const { return _check; }
    const Handle<EquipIcon>& cell() const { return _cell; }
    const Handle<engine::display::Image>& qualityIcon() const { return _qualityIcon; }
    const Handle<engine::display::Image>& jinglianIcon() const { return _jinglianIcon; }

protected:
    void initialize() override;
    void onTouch(engine::events::TouchEvent& e) override;

private:
    struct Layout;
    void createUI();

    bool _isSelected = false;
    bool uiCreated = false;
    Handle<engine::display::Image> _bg;
    Handle<engine::text::TextField> _nameTxt;
    Handle<engine::text::TextField> _qualityLabel;
    Handle<VQIconLabel> _levelLabel;
    Handle<VQIconLabel> _attLabel;
    Handle<engine::text::TextField> _priceLabel;
    Handle<VQIconLabel> _priceTxt;
    Handle<engine::text::TextField> _stateTxt;
    Handle<PointRadioBox> _check;
    Handle<EquipIcon> _cell;
    Handle<engine::display::Image> _qualityIcon;
    Handle<engine::display::Image> _jinglianIcon;
};

}
