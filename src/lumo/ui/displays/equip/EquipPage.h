#pragma once

#include <array>
#include <string>

#include "lumo/ui/components/UIWindow.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "runtime/Value.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"
#include "toolkit/Forward.h"

namespace lumo::ui::displays::equip {

// The equipment page "0102": the equipment bag by operation (strengthen, refine, forge, smelt,
// fragments; kind buttons filter it) when the server offers forging, else by kind (all,
// weapons, armour, accessories, fragments) with a sell button. The smelt tab ticks unworn
// pieces and decomposes them, asking first for grade A and up or accessories.
class EquipPage : public lumo::ui::displays::UIWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.equip::EquipPage";
    static constexpr const char* ATLAS = "ui_disciple";
    static constexpr int32_t SMELT_TAB = 3;
    static constexpr int32_t FRAGMENT_TAB = 4;
    static constexpr int32_t SELECT_TEN = 10;
    static constexpr const char* NOTHING_SELECTED = "请选择一件装备";
    static constexpr const char* SMELT_CONFIRM = "是否确定分解A级以上装备或者饰品？";

    // A kind button: its label and the kind code it filters by.
    struct KindButton {
        const char* label;
        int32_t code;
    };
    static const std::array<KindButton, 4> KINDS;
    // The tab labels of either layout.
    static const std::array<const char*, 5> OPERATION_TABS;
    static const std::array<const char*, 5> KIND_TABS;
    static int32_t kindOf(const std::string& label);

    EquipPage();
    std::string className() const override { return NAME; }
    // Lets the equipment rows open the information windows.
    static void fillRowHooks();

    void setData(const std::string& key, const runtime::Value& data) override;
    void initUI() override;
    void dispose() override;

    bool operationTabs() const { return _operationTabs; }
    int32_t typeIndex() const { return _typeIndex; }
    int32_t selectIndex() const;
    void selectTab(int32_t index);
    void tabBar_changeHandler();
    void fenLeihandler(const std::string& label);
    void sendSmeltEquip();
    // The kind buttons' handles, filled by the layout.
    bool bindKindButton(size_t index, const runtime::Ref<engine::display::DisplayObject>& element);

    template <class T>
    using Handle = components::layout::Handle<T>;
    const Handle<components::VQList>& list() const { return _list; }
    const Handle<components::VQButton>& sellButton() const { return _sellBtn; }
    const Handle<components::VQButton>& selectTenButton() const { return _xuanShiJianBtn; }
    const Handle<components::VQButton>& confirmButton() const { return _queDingBtn; }
    const Handle<chongzhu::BtnSelect>& kindButton(size_t i) const { return _kindBtns[i]; }
    const Handle<engine::text::TextField>& title() const { return _title; }
    const Handle<engine::text::TextField>& hint() const { return _txt; }

protected:
    void initialize() override;
    void createFromCache() override;
    void faceLoadComplete();
    void onTouchHandler(engine::events::TouchEvent& event);
    void onSell();
    void onSelectTen();
    void onConfirm();

private:
    static runtime::Ref<chongzhu::BtnSelect> kindButton(EquipPage& page, size_t index);
    static const components::layout::Row<EquipPage> kOperation[];
    static const components::layout::Row<EquipPage> kKinds[];

    void showBag(int32_t kind, int32_t mode, bool autoSelect, bool smeltRows);
    void showFragments();
    void setListHeight(double gap);
    void clearSmeltSelection();
    runtime::Value storedBag() const;

    bool _operationTabs = false;
    int32_t _poolid = 0;
    int32_t _typeIndex = -1;
    runtime::Value _data = runtime::Value::null();
    runtime::Value _fragmentData = runtime::Value::null();
    Handle<components::VQTitlePanel> _tabPanel;
    Handle<components::VQList> _list;
    Handle<components::VQButton> _sellBtn;
    Handle<components::VQButton> _xuanShiJianBtn;
    Handle<components::VQButton> _queDingBtn;
    std::array<Handle<chongzhu::BtnSelect>, 4> _kindBtns;
    Handle<engine::display::Image> _titleSkin;
    Handle<engine::text::TextField> _txt;
    Handle<engine::text::TextField> _title;
};

}
