#pragma once

#include <string>

#include "lumo/ui/components/VQListRender.h"
#include "lumo/ui/components/layout/Handle.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::secretshop {

// One good of the secret shop: its icon, name and quantity, its price and the exchange button
// (confirmed, and only when the player can pay). A tap on the icon shows what the good is.
class LianYueDaoRender : public components::VQListRender {
public:
    static constexpr const char* NAME = "lumo.ui.displays.secretshop::LianYueDaoRender";

    explicit LianYueDaoRender(bool canTouch = false) : VQListRender(canTouch) {}
    std::string className() const override { return NAME; }

    void setData(const runtime::Value& data) override;
    using VQListRender::setData;
    double height() override;
    void dispose() override;

    void clearView();
    void drawView();
    void setItmeIcon();
    void setConsumptionItemCount();
    std::string itemName() const;
    // A number of the good's record; 0 when missing.
    int32_t field(const char* key) const;
    // The notice that keeps the player from paying, or "" when the price can be paid.
    std::string shortage() const;
    void onTrigger();
    void requestGainMystery();

    // The item ids of random gift packs begin with these.
    static constexpr const char* kRandomPacks[] = { "2302", "2303" };

    components::layout::Handle<engine::display::Image> _bg;
    components::layout::Handle<components::VQButton> _btn;
    components::layout::Handle<engine::text::TextField> _nameTextField, _scoreTextField;
    components::layout::Handle<engine::display::Sprite> _itemIcon;

protected:
    void onTouch(engine::events::TouchEvent& event) override;

private:
    void onIconTouch(engine::events::TouchEvent& event);

    runtime::Ref<engine::textures::TextureAtlas> _atlas;
};

}
