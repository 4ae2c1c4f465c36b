#pragma once

#include "lumo/ui/displays/pop/DecoratedPopupWindow.h"
#include "lumo/ui/displays/pop/MealOffer.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"

namespace lumo::ui::displays::pop {

// No stamina left for a fight: a meal restores 8 stamina for gold (the day's count, the next
// meal's price and a VIP hint), or the arena instead. It asks for the day's count when shown
// and redraws on `refreshTili`; the campaign manager forgets it when it goes.
class TiLiAddPopWindow : public DecoratedPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.pop::TiLiAddPopWindow";
    static constexpr const char* USED_UP = "本日补充体力次数已用完~";
    // The gold the client asks for before a meal, whatever the price shown; the server decides.
    static constexpr int32_t GOLD_CHECK = 20;
    // The price of a meal the price table lacks.
    static constexpr int32_t DEFAULT_PRICE = 20;

    using VipHint = meal::VipHint;
    static const std::vector<VipHint>& vipHints();
    static std::string countText(int32_t used, int32_t total, int32_t vip);
    static int32_t priceOf(int32_t used);

    TiLiAddPopWindow();
    std::string className() const override { return NAME; }

    void refreshTili();
    void dispose() override;

    template <class T>
    using Handle = components::layout::Handle<T>;
    const Handle<components::VQButton>& eatButton() const { return _eatBtn; }
    const Handle<components::VQButton>& arenaButton() const { return _pkBtn; }
    const Handle<engine::text::TextField>& countField() const { return _desc; }
    const Handle<engine::text::TextField>& priceField() const { return _priceTxt; }

protected:
    void initialize() override;
    void configUI() override;
    virtual void onArena();
    virtual void onEat();

private:
    static const components::layout::Row<TiLiAddPopWindow> kLayout[];

    Handle<engine::display::Image> _img;
    Handle<components::VQButton> _pkBtn;
    Handle<components::VQButton> _eatBtn;
    Handle<engine::display::Image> _descImg;
    Handle<engine::display::Image> _priceImg;
    Handle<engine::text::TextField> _desc;
    Handle<engine::text::TextField> _priceTxt;
};

}
