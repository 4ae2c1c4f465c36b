#pragma once

#include <string>
#include <vector>

#include "lumo/ui/components/VQListRender.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "engine/Forward.h"

namespace lumo::ui::displays::qiandao {

class ItemIcon;
class QianDayData;

// One day of the daily login gifts: its rewards and the button of its state. Only a tap on
// a ready day's button claims, once per renderer.
class QianDaoListRender : public components::VQListRender {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiandao::QianDaoListRender";
    static constexpr double ROW_HEIGHT = 120;

    // Taps are told from drags by the base; the button is found under the tap.
    QianDaoListRender() : VQListRender(true) {}
    std::string className() const override { return NAME; }

    double height() override;
    void setData(const runtime::Value& value) override;
    using VQListRender::setData;
    void dispose() override;

    // The button texture of the row's state; "" for a state without one.
    std::string getbtnImg() const;
    static std::string buttonOf(int32_t day, int32_t state);

    bool sended = false;
    const components::layout::Handle<engine::display::Image>& btnImg() const { return _btnImg; }
    const components::layout::Handle<engine::display::Image>& bg() const { return _bg; }
    const std::vector<components::layout::Handle<ItemIcon>>& items() const { return _items; }
    const runtime::Ref<QianDayData>& tdata() const { return _tdata; }

protected:
    void onTouch(engine::events::TouchEvent& event) override;

private:
    static const components::layout::Row<QianDaoListRender> kBackground[];
    static const components::layout::Row<QianDaoListRender> kButton[];
    static const components::layout::Row<QianDaoListRender> kItem[];
    void removeItemIcon();
    void setItems(const runtime::Value& items);
    void onLingQu();

    runtime::Ref<engine::textures::TextureAtlas> _atlas;
    components::layout::Handle<engine::display::Image> _bg;
    components::layout::Handle<engine::display::Image> _btnImg;
    std::vector<components::layout::Handle<ItemIcon>> _items;
    // The gift the item row makes while it is built.
    int32_t _giftId = 0;
    runtime::Ref<QianDayData> _tdata;
};

}
