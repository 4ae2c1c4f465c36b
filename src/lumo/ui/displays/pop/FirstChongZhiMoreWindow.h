/*
 * Declares a dialog that holds one picked offer and, once a button is tapped, the amount and bonus
 * being paid, which have to last until the coin query answers.
 */
#pragma once

#include "lumo/ui/displays/pop/DecoratedPopupWindow.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "engine/Forward.h"

namespace lumo::ui::displays::pop {

// The first-recharge doubling prompt, raised when a player who never recharged picks an offer
// other than the first: pay the picked amount (left) or the first offer (right).
class FirstChongZhiMoreWindow : public DecoratedPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.pop::FirstChongZhiMoreWindow";

    explicit FirstChongZhiMoreWindow(runtime::Value data);
    std::string className() const override { return NAME; }

    // Completes the payment begun by pay(). Called without a preceding pay(), it would open the
    // payment page with 0 for both amount and bonus.
    void onUpdateRuoqibi(int32_t value = 0);

    template <class T>
    using Handle = components::layout::Handle<T>;
    const Handle<components::VQButton>& leftButton() const { return _btnLeft; }
    const Handle<components::VQButton>& rightButton() const { return _btnRight; }
    const Handle<engine::text::TextField>& descField() const { return _desc; }
    // Reads 0 until a button is tapped, then the amount of the offer last chosen.
    int32_t chosenValue() const { return _value; }
    int32_t chosenBonus() const { return _zengsong; }

protected:
    void initialize() override;
    void configUI() override;
    virtual void onPickedOffer();
    virtual void onFirstOffer();

private:
    static const components::layout::Row<FirstChongZhiMoreWindow> kLayout[];

    // Shared by both buttons, which differ just in the offer they pass.
    void pay(const runtime::Value& offer);

    Handle<engine::text::TextField> _upTxt;
    Handle<components::VQToolkitControl> _icon;
    Handle<engine::text::TextField> _iconLabel;
    Handle<components::VQButton> _btnLeft;
    Handle<components::VQButton> _btnRight;
    Handle<engine::text::TextField> _desc;
    int32_t _value = 0;
    int32_t _zengsong = 0;
    // The offer for the left button, set by the constructor.
    runtime::Value _data;
};

}
