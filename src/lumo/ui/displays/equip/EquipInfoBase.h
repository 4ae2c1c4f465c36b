#pragma once

#include <cstdint>
#include <string>

#include "lumo/ui/components/VQPopupWindow.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "runtime/Value.h"
#include "runtime/geom/Rectangle.h"
#include "engine/Forward.h"
#include "lumo/net/Forward.h"
#include "lumo/ui/Forward.h"
#include "toolkit/Forward.h"

namespace lumo::ui::displays::equip {

// What the two equipment information windows share: the piece and its "ZhuangBei" record,
// the scrolled content, the picture block, the buttons of modes 0 to 3 (0 worn and
// changeable, 1 from a list, 2 just gained, 3 view only), the selection record stored before a
// button leaves, and the tutorial hook on step 12.
class EquipInfoBase : public components::VQPopupWindow {
public:
    static constexpr const char* DEFAULT_TITLE = "装备信息";
    static constexpr int32_t GUIDE_STEP = 12;

    const runtime::Ref<net::data::player::EquipData>& equip() const { return _equip; }
    int32_t mode() const { return _type; }
    const std::string& titleText() const { return _titleStr; }
    // The piece's "ZhuangBei" record; undefined when the table lacks it.
    const runtime::Value& record() const { return _record; }
    void dispose() override;

    // Below three times the player's level a piece may be strengthened from here.
    static bool strengthenOpen(int32_t strength);
    // The bottom menu, when cached, goes on with the tutorial.
    static void nextGuide();
    // The frame's content area: its patterned image, else the whole window.
    runtime::geom::Rectangle contentArea() const;
    double infoBgX() const;
    // The record a button stores in `selectEquip` for the page it opens.
    virtual runtime::Value selectionRecord() const = 0;

    template <class T>
    using Handle = components::layout::Handle<T>;
    const Handle<toolkit::controls::ScrollContainer>& scroll() const { return _scroll; }
    const Handle<components::VQButton>& changeButton() const { return _changeBtn; }
    const Handle<components::VQButton>& transformButton() const { return _transformBtn; }
    const Handle<components::VQIconLabel>& levelLabel() const { return _level; }
    const Handle<components::VQIconLabel>& attrLabel() const { return _lbAttr; }
    const Handle<components::VQIconLabel>& priceLabel() const { return _lbPrice; }
    const Handle<engine::display::Image>& refineMark() const { return _jinglianIcon; }
    const Handle<engine::text::TextField>& descField() const { return _txtDesc; }
    const Handle<components::EquipBodyCell>& equipImage() const { return _equipImg; }

protected:
    EquipInfoBase(runtime::Ref<net::data::player::EquipData> equip, int32_t mode, std::string title);

    void initialize() override;
    void configUI() override;
    // The window's own content, built into the scrolled container after the picture block,
    // whose elements it may read; gives what it made to the buttons.
    virtual components::layout::Built buildContent(const components::layout::Built& block) = 0;
    // The buttons; by default those of modes 0 to 3.
    virtual void buildButtons(const components::layout::Built& content);

    // The grade the refine bonus is read for: the picture cell's record, else the window's.
    int32_t aptitude() const;
    // The strengthen and refine shares of the attribute, unrounded.
    double baseShare() const;
    double refineShare() const;
    // The selection record's keys both windows set, in their order up to `attrType`'s place.
    runtime::Value commonSelection(double attr, bool withRefine) const;

    virtual void onChange();
    virtual void onTransform();
    virtual void showGuideView();
    void onFinishGuide();

    // Content helpers of the scrolled container.
    runtime::Ref<engine::text::TextField> addTextField(const std::string& text, double x, double y);
    // Closes after storing the selection record and switching to `page` (none: only closes).
    void leaveFor(const char* page);

    runtime::Ref<net::data::player::EquipData> _equip;
    int32_t _type;
    bool _isMe = true;
    std::string _titleStr;
    runtime::Value _record;
    Handle<toolkit::controls::ScrollContainer> _scroll;
    Handle<engine::display::Image> _infoBg;
    Handle<components::EquipBodyCell> _equipImg;
    Handle<engine::text::TextField> _txtDesc;
    Handle<components::VQIconLabel> _lbPrice;
    Handle<components::VQIconLabel> _level;
    Handle<components::VQIconLabel> _lbAttr;
    Handle<engine::display::Image> _jinglianIcon;
    Handle<components::VQButton> _changeBtn;
    Handle<components::VQButton> _transformBtn;

private:
    static const components::layout::Row<EquipInfoBase> kFrame[];
    static const components::layout::Row<EquipInfoBase> kBlock[];
    static const components::layout::Row<EquipInfoBase> kModeButtons[];
};

}
