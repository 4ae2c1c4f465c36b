#pragma once

#include <cstdint>
#include <string>

#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/displays/qiyu/ActivityCell.h"
#include "engine/Forward.h"

namespace lumo::ui::displays::qiyu::tanbao {

// The activity hub's cell of the dice board: the free dice and the button that opens the
// board page.
class TanBaoCell : public ActivityCell {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu.tanbao::TanBaoCell";
    static constexpr const char* ATLAS = "ui2_tanbao";
    static constexpr double REQUEST_DELAY_MS = 500;

    explicit TanBaoCell(bool = false);
    std::string className() const override { return NAME; }

    // The hub calls it whenever the cell becomes current; the free dice are asked for a
    // moment later.
    virtual void requestOpen();
    int32_t openRequests() const { return _openRequests; }
    void onTouchHandler();

    static std::string freeText(int32_t free) { return std::to_string(free) + "个"; }
    const components::layout::Handle<engine::text::TextField>& freeLabel() const { return _shaiziTf; }

protected:
    void initUI() override;
    void drawData(const std::string& key, const runtime::Value& data) override;

private:
    static const components::layout::Row<TanBaoCell> kLayout[];

    int32_t _openRequests = 0;
    components::layout::Handle<engine::text::TextField> _shaiziTf;
};

}
