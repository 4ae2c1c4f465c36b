#pragma once

#include <string>

#include "lumo/ui/components/TapTracker.h"
#include "lumo/ui/components/VQListRender.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::rendao {

class RenDaoCell;
class RenDaoItem;

// The row of the owned and the exchange lists: a shell's cell, name, grade and bonuses, and one
// button. Owned rows add the wearer and the level and level the shell up; exchange rows add the
// price and exchange. A new record redraws the row whole; the same record changes nothing.
class ShellListRow : public components::VQListRender {
public:
    enum class Mode { Owned, Exchange };
    using Row = components::layout::Row<ShellListRow>;

    explicit ShellListRow(Mode mode);

    double width() override;
    double height() override;
    void setData(const runtime::Value& value) override;
    using VQListRender::setData;
    void dispose() override;

    Mode mode() const { return _mode; }
    const runtime::Ref<RenDaoItem>& record() const { return _record; }
    RenDaoCell* cell() const { return _rendao.get(); }
    engine::text::TextField* nameField() const { return _nameTf.get(); }
    engine::text::TextField* wearerField() const { return _zhuangBeiZheTf.get(); }
    engine::text::TextField* levelField() const { return _levelTf.get(); }
    engine::text::TextField* priceField() const { return _jingQiTf.get(); }
    components::VQIconLabel* bonus(size_t i) const { return i == 0 ? _att.get() : _att2.get(); }
    components::VQButton* button() const { return _duihuanBtn.get(); }

    void onTriggered();

protected:
    void owner_scrollHandler() override;
    void removedFromStageHandler() override;
    // The cell was tapped (as each list counts a tap).
    virtual void cellTapped() = 0;
    // The button was pressed.
    virtual void buttonPressed() = 0;

private:
    friend struct ShellRowParts;
    static const Row kLayout[];

    void removeDis();
    void onCellTouch(engine::events::TouchEvent& event);

    Mode _mode;
    runtime::Ref<RenDaoItem> _record;
    components::layout::Handle<engine::display::DisplayObject> _bg;
    components::layout::Handle<RenDaoCell> _rendao;
    components::layout::Handle<engine::text::TextField> _nameTf;
    components::layout::Handle<engine::text::TextField> _zhuangBeiZheTf;
    components::layout::Handle<engine::text::TextField> _levelTf;
    components::layout::Handle<engine::text::TextField> _jingQiTf;
    components::layout::Handle<components::VQIconLabel> _att;
    components::layout::Handle<components::VQIconLabel> _att2;
    components::layout::Handle<components::VQButton> _duihuanBtn;
    components::TapTracker _cellTap;
};

}
