#pragma once

#include <string>

#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/displays/qiyu/TableRow.h"
#include "engine/Forward.h"

namespace lumo::ui::displays::qiyu::tanbao {

// One line of the dice board's gains: the prize's picture, its name and how much was won.
class TanBaoGainRender : public TableRow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu.tanbao::TanBaoGainRender";
    static constexpr double ROW_HEIGHT = 105;

    std::string className() const override { return NAME; }
    double width() override;
    double height() override;
    void setData(const runtime::Value& value) override;
    using TableRow::setData;

    // The name of an entry: "元宝", "苏兰", "2级 神秘技能", "船精灵", ...
    static std::string nameOf(const runtime::Value& entry);

    const components::layout::Handle<engine::text::TextField>& nameLabel() const { return _nameLabel; }
    const components::layout::Handle<engine::text::TextField>& countLabel() const { return _contLabel; }

private:
    static const components::layout::Row<TanBaoGainRender> kLayout[];

    components::layout::Handle<engine::text::TextField> _nameLabel;
    components::layout::Handle<engine::text::TextField> _contLabel;
};

}
