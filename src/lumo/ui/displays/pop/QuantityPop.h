#pragma once

#include <string>
#include <vector>

#include "lumo/ui/components/VQPopupWindow.h"

namespace engine::events {
class Event;
}

namespace lumo::ui::displays::pop {

// What the buy and use quantity dialogs share: a description, a quantity box with -10, -1,
// +1 and +10 around it, ok and close. The quantity moves only by those buttons, as an integer
// of at least 1 and within what the subclass allows.
class QuantityPop : public components::VQPopupWindow {
public:
    // The quantity buttons: their skins and what a press does to the count.
    enum class Step { Add, AddMax, Cut, CutMax };
    struct QuantityButton {
        Step step;
        const char* up;
        const char* down;
        const char* disabled;
    };
    static const std::vector<QuantityButton>& quantityButtons();

    int32_t count() const { return _count; }
    void dispose() override;

    const runtime::Ref<components::VQButton>& okButton() const { return _buyBtn; }
    const runtime::Ref<components::VQButton>& exitButton() const { return _exitBtn; }
    const runtime::Ref<engine::text::TextField>& descField() const { return _desc; }
    const runtime::Ref<engine::text::TextField>& numberField() const { return _numTxt; }
    // Null for a dialog without quantity buttons.
    runtime::Ref<components::VQButton> quantityButton(Step step) const;

protected:
    QuantityPop(runtime::Value data);

    virtual std::string titleText() const = 0;
    virtual std::string descText() const = 0;
    virtual bool hasQuantityButtons() const { return true; }
    // Whether the dialog may show this many.
    virtual bool allows(int32_t count) const = 0;
    // The count +10 falls back to when ten more are not allowed.
    virtual int32_t most() const = 0;
    // Builds what stands between the quantity and the buttons (the price row).
    virtual void configExtra() {}
    virtual void refreshExtra() {}
    virtual void confirm() = 0;

    void initialize() override;
    void configUI() override;
    void onTrigger(engine::events::Event& event);
    void press(Step step);
    void refresh();
    // The quantity as its text reads.
    int32_t shownCount() const;

    runtime::Value _data;
    runtime::Ref<components::VQButton> _buyBtn;
    runtime::Ref<components::VQButton> _exitBtn;
    runtime::Ref<engine::text::TextField> _desc;
    runtime::Ref<engine::text::TextField> _numTxt;
    runtime::Ref<engine::textures::TextureAtlas> _popAtlas;
    runtime::Ref<engine::display::Image> bg_num;
    runtime::Ref<components::VQButton> btn_add;
    runtime::Ref<components::VQButton> btn_add_max;
    runtime::Ref<components::VQButton> btn_cut;
    runtime::Ref<components::VQButton> btn_cut_max;
    int32_t _count = 1;
};

}
