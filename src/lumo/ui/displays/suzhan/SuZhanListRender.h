#pragma once

#include <string>
#include <vector>

#include "lumo/ui/components/VQListRender.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::suzhan {

// One run of a quick battle: its number, the crew's two gains, each member's experience two to
// a line meeting in the middle, and the extra item found. A fixed 300 units high; taps do
// nothing.
class SuZhanListRender : public components::VQListRender {
public:
    static constexpr const char* NAME = "lumo.ui.displays.suzhan::SuZhanListRender";
    static constexpr uint32_t TEXT_COLOR = 0xFFFFFE;

    SuZhanListRender();
    std::string className() const override { return NAME; }

    void setData(const runtime::Value& value) override;
    using VQListRender::setData;
    double width() override;
    double height() override;
    void dispose() override;

    // The role's name ("" without a record).
    static std::string getRoleNameByRoleId(int32_t roleId);
    // An item's name as the quick battle words it, by its kind.
    static std::string getItemNameByItemId(int32_t itemId);

    template <class T>
    using Handle = components::layout::Handle<T>;
    const Handle<engine::text::TextField>& titleText() const { return _titleTf; }
    const std::vector<Handle<engine::text::TextField>>& memberLines() const { return _duiYuanVec; }
    const Handle<engine::text::TextField>& extraLabel() const { return _yiWaiHuoDeTf; }
    const Handle<engine::text::TextField>& extraItem() const { return _yiWaiItem; }
    const Handle<components::VQIconLabel>& expLabel() const { return _expIconLabel; }
    const Handle<components::VQIconLabel>& silverLabel() const { return _yinBiIconLabel; }

private:
    using Row = components::layout::Row<SuZhanListRender>;
    static const Row kLayout[];
    static const Row kExtra[];
    static const Row kMemberLine[];

    void removeAllDisplay();
    void addMemberLines();

    Handle<engine::text::TextField> _titleTf;
    Handle<engine::text::TextField> _duiWuTf;
    Handle<components::VQIconLabel> _expIconLabel;
    Handle<components::VQIconLabel> _yinBiIconLabel;
    Handle<engine::text::TextField> _duiYuanExpTf;
    std::vector<Handle<engine::text::TextField>> _duiYuanVec;
    Handle<engine::text::TextField> _yiWaiHuoDeTf;
    Handle<engine::text::TextField> _yiWaiItem;
    runtime::Value _szData = runtime::Value::null();
};

}
