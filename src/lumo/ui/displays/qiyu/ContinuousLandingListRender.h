#pragma once

#include <optional>
#include <vector>

#include "lumo/ui/components/VQListRender.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::qiyu {

// One day of a continuous-login activity: its number, its rewards and the claim button of the
// state the server gave (0 not reached, 1 ready, else claimed).
class ContinuousLandingListRender : public components::VQListRender {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu::ContinuousLandingListRender";

    ContinuousLandingListRender() : VQListRender(true) {}
    std::string className() const override { return NAME; }

    void setData(const runtime::Value& value) override;
    using VQListRender::setData;
    double height() override;
    void dispose() override;

    // The icon id of a reward: -2 silver, -1 gold, else its item id.
    static int32_t iconIdOf(const runtime::Value& reward);

    const components::layout::Handle<components::VQButton>& btn() const { return _btn; }
    const components::layout::Handle<engine::display::Image>& hasGetted() const { return _hasGetted; }
    const components::layout::Handle<engine::text::TextField>& dayTf() const { return _dayTf; }
    const std::vector<runtime::Ref<components::ItemIcon2>>& items() const { return _items; }

protected:
    void onTouch(engine::events::TouchEvent& event) override;

private:
    static const components::layout::Row<ContinuousLandingListRender> kLayout[];
    static const components::layout::Row<ContinuousLandingListRender> kReward[];

    void createUI();
    void setItems();
    void removeItemIcon();
    void updateBtnState(const runtime::Value& row);

    std::vector<runtime::Ref<components::ItemIcon2>> _items;
    components::layout::Handle<engine::display::Image> _bg;
    components::layout::Handle<engine::text::TextField> _dayTf;
    components::layout::Handle<components::VQButton> _btn;
    components::layout::Handle<engine::display::Image> _hasGetted;
    runtime::Ref<engine::textures::TextureAtlas> _atlas;
    bool _uiCreated = false;
    // The row's own table, whose background the rewards stand in.
    std::optional<components::layout::Built> _frame;
};

}
