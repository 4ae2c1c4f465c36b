#pragma once

#include <cstdint>
#include <string>

#include "lumo/ui/components/UIWindow.h"
#include "lumo/ui/components/VQListRender.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "runtime/Value.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::rendao {

class RenDaoCell;
class RenDaoItem;

// The shell equip page "0505": every owned shell as a row; a tap selects one (a second tap
// clears it) and OK puts it into the crew member's slot that the crew card stored, then goes
// back to the crew page, sent or not.
class RenDaoSelectPage : public lumo::ui::displays::UIWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.rendao::RenDaoSelectPage";
    static constexpr const char* ATLAS = "ui2_rendao_select_page";
    using Row = components::layout::Row<RenDaoSelectPage>;

    RenDaoSelectPage();
    std::string className() const override { return NAME; }

    void showList();
    void touchEventHandle();

    components::VQList* list() const { return _list.get(); }
    components::VQButton* okButton() const { return _okBtn.get(); }

protected:
    void initialize() override;
    void initUI() override;

private:
    static const Row kLayout[];
    static const Row kList[];
    void okFun() {}
    void onPanel(const runtime::Value& data);

    int32_t _poolid = -1;
    components::layout::Handle<components::VQList> _list;
    components::layout::Handle<components::VQButton> _okBtn;
    components::layout::Handle<engine::display::DisplayObject> _line;
};

// A row of the equip list: a shell with its grade, bonuses at its level, level and wearer, and
// a selection dot; the placeholder "xiuxibtn" is only a button to the practice tab.
class RenDaoSelectListRender : public components::VQListRender {
public:
    static constexpr const char* NAME = "lumo.ui.displays.rendao::RenDaoSelectListRender";
    static constexpr const char* PRACTICE_PLACEHOLDER = "xiuxibtn";
    using Row = components::layout::Row<RenDaoSelectListRender>;

    RenDaoSelectListRender();
    std::string className() const override { return NAME; }

    double width() override;
    double height() override;
    void setData(const runtime::Value& value) override;
    using VQListRender::setData;
    bool isSelected() const override { return _isSelected; }
    void setIsSelected(bool value) override;
    void dispose() override;

    const runtime::Ref<RenDaoItem>& record() const { return _record; }
    engine::text::TextField* wearerField() const { return _stateTxt.get(); }
    components::VQIconLabel* bonus(size_t i) const { return i == 0 ? _att.get() : _att2.get(); }
    components::VQButton* practiceButton() const { return _xiuXiBtn.get(); }
    components::PointRadioBox* check() const { return _check.get(); }

protected:
    void onTouch(engine::events::TouchEvent& event) override;

private:
    friend struct SelectRowParts;
    static const Row kLayout[];
    static const Row kPractice[];

    runtime::Ref<RenDaoItem> _record;
    bool _isSelected = false;
    components::layout::Handle<engine::display::DisplayObject> _bg;
    components::layout::Handle<engine::text::TextField> _stateTxt;
    components::layout::Handle<components::VQIconLabel> _att;
    components::layout::Handle<components::VQIconLabel> _att2;
    components::layout::Handle<components::PointRadioBox> _check;
    components::layout::Handle<components::VQButton> _xiuXiBtn;
};

}
