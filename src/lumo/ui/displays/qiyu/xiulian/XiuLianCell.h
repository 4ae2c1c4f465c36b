#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/displays/qiyu/ActivityCell.h"
#include "engine/Forward.h"
#include "lumo/net/Forward.h"

namespace lumo::ui::displays::qiyu::xiulian {

// The activity hub's cell of the seclusion training: a fixed decor with the help button and
// below it the start pane or the training pane, by the last record the server or the crew
// picker sent. The server's end of a training opens the result window and goes back to the
// start pane.
class XiuLianCell : public ActivityCell {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu.xiulian::XiuLianCell";
    static constexpr const char* ATLAS = "ui2_xiulian";
    static constexpr int32_t XIULIAN_START = 0;
    static constexpr int32_t XIULIAN_ZHONG = 1;
    static constexpr int32_t XIULIAN_COMPLETE = 2;
    static constexpr int32_t XIULIAN_RESULT = 3;
    static const char* const HELP_TEXT;

    XiuLianCell();
    std::string className() const override { return NAME; }

    void setData(const std::string& key, const runtime::Value& data) override;
    using ActivityCell::setData;

    // The state a record leads to; a combination of no meaning keeps `current`.
    static int32_t stateOf(const std::string& key, int32_t roleId, int32_t delay, int32_t current);

    int32_t type() const { return _type; }
    runtime::Ref<engine::display::Sprite> currentPage() const { return _currentPage.ref(); }
    void showHelpWindow();
    const components::layout::Handle<engine::display::DisplayObject>& helpButton() const { return _helpBtn; }

protected:
    void initUI() override;

private:
    static const components::layout::Row<XiuLianCell> kLayout[];
    static const components::layout::Row<XiuLianCell> kPane[];

    void updateView();
    void showPane();

    int32_t _type = XIULIAN_START;
    runtime::Ref<net::data::player::RoleBiguanRes> _data;
    std::string _clientType;
    // A pick's training request goes once, however often the view is drawn again.
    bool _selectionToSend = false;
    components::layout::Handle<engine::display::Sprite> _currentPage;
    components::layout::Handle<engine::display::DisplayObject> _helpBtn;
};

}
