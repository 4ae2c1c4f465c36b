#pragma once

#include <string>
#include <vector>

#include "lumo/ui/components/VQPopupWindow.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "engine/Forward.h"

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

    template <class T>
    using Handle = components::layout::Handle<T>;
    const Handle<components::VQButton>& okButton() const { return _buyBtn; }
    const Handle<components::VQButton>& exitButton() const { return _exitBtn; }
    const Handle<engine::text::TextField>& descField() const { return _desc; }
    const Handle<engine::text::TextField>& numberField() const { return _numTxt; }
    Handle<components::VQButton> quantityButton(Step step) const;

protected:
    QuantityPop(runtime::Value data);

    virtual std::string titleText() const = 0;
    virtual std::string descText() const = 0;
    virtual bool hasQuantityButtons() const { return true; }
    virtual bool allows(int32_t count) const = 0;
    virtual int32_t most() const = 0;
    virtual void configExtra() {}
    virtual void refreshExtra() {}
    virtual void confirm() = 0;
    // Where the ok button stands, given its width; by default 60 units from the right edge.
    virtual double okX(double okWidth) const;

    void initialize() override;
    void configUI() override;
    void press(Step step);
    void refresh();
    int32_t shownCount() const;

    runtime::Value _data;
    Handle<components::VQButton> _buyBtn;
    Handle<components::VQButton> _exitBtn;
    Handle<engine::text::TextField> _desc;
    Handle<engine::text::TextField> _numTxt;
    Handle<engine::display::Image> bg_num;
    Handle<components::VQButton> btn_add;
    Handle<components::VQButton> btn_add_max;
    Handle<components::VQButton> btn_cut;
    Handle<components::VQButton> btn_cut_max;
    int32_t _count = 1;

private:
    using Row = components::layout::Row<QuantityPop>;
    static const Row kLayout[];
    static const Row kButtons[];
    static bool stepped(const components::layout::Ctx& c);

    void onConfirm() { confirm(); }
    void onAdd() { press(Step::Add); }
    void onAddMax() { press(Step::AddMax); }
    void onCut() { press(Step::Cut); }
    void onCutMax() { press(Step::CutMax); }
};

}
