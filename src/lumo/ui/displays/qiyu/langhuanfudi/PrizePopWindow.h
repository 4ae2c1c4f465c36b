#pragma once

#include <cstdint>
#include <string>

#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/displays/qiyu/ActivityPopup.h"
#include "engine/Forward.h"

namespace lumo::ui::displays::qiyu::langhuanfudi {

// What a dig won: the host's words, the prize's icon, its name and amount. Shows the first of
// its prize entries {itemid, count, type, select}.
class PrizePopWindow : public ActivityPopup {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu.langhuanfudi::PrizePopWindow";
    static constexpr const char* ATLAS = "ui2_kaogu_result";
    static constexpr int32_t TYPE_YINBI = -2;
    static constexpr int32_t TYPE_YUANBAO = -3;

    explicit PrizePopWindow(runtime::Value items = runtime::Value::newArray());
    std::string className() const override { return NAME; }

    void faceLoadComplete();

    // The gold or silver picture an amount takes; null for any other kind.
    static const char* moneyPicture(int32_t type, int32_t count);
    // The prize's name: gold and silver by their ids, items by their kind's record.
    static std::string prizeName(int32_t itemId, bool skill);
    // The line under the icon.
    static std::string prizeText(const runtime::Value& entry);

    const components::layout::Handle<engine::text::TextField>& nameText() const { return _nameText; }
    const components::layout::Handle<engine::display::DisplayObject>& icon() const { return _icon; }
    const runtime::Ref<engine::display::Image>& decoration() const { return _huaWen; }

protected:
    void configUI() override;

private:
    static const components::layout::Row<PrizePopWindow> kLayout[];

    void okHandler() { closeWindow(); }
    runtime::Ref<engine::display::DisplayObject> makeIcon();

    runtime::Value _items;
    components::layout::Handle<engine::display::DisplayObject> _icon;
    components::layout::Handle<engine::text::TextField> _nameText;
};

}
