#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "lumo/ui/components/UIWindow.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "runtime/Value.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::equip {

// The strengthen sheet of the strengthen window and of its result page: the piece's picture
// with its level and attribute, a block of attribute and level rows (the result page puts
// the result block above it), the cost of the next level and the three buttons. Each page
// says which numbers it shows and what its buttons do.
class EquipStrengthSheet : public lumo::ui::displays::UIWindow {
public:
    static constexpr const char* ATLAS = "ui_equip_strength";
    static constexpr int32_t CAP_PER_LEVEL = 3;

    // What one drawing shows. The result block reads before → now, the preview block now →
    // next; the cost is none where the tables do not price the next level.
    struct Numbers {
        int32_t equipId = 0;
        std::string attrType;
        int32_t attrBefore = 0, attrNow = 0, attrNext = 0;
        int32_t levelBefore = 0, levelNow = 0;
        int32_t badge = 0;
        std::optional<double> cost;
        bool blocked = true;
    };
    // The rows of one block.
    struct Block {
        components::layout::Handle<engine::display::DisplayObject> icon;
        components::layout::Handle<engine::text::TextField> attrLeft, attrRight, levelLeft, levelRight;
    };

    void initUI() override;
    void dispose() override;

    // The cost as the sheet shows it: its fraction kept ("22.5"), "" for none.
    static std::string costText(const std::optional<double>& cost);

    template <class T>
    using Handle = components::layout::Handle<T>;
    const Block& preview() const { return _preview; }
    const Block& result() const { return _result; }
    const Handle<components::VQIconLabel>& price() const { return _price; }
    // The level the picture's badge shows.
    int32_t badge() const { return _badge; }
    const Handle<components::VQIconLabel>& attrLabel() const { return _lbAttr; }
    const Handle<components::VQButton>& closeButton() const { return btn_close; }
    const Handle<components::VQButton>& strengthButton() const { return btn_strength; }
    const Handle<components::VQButton>& autoButton() const { return btn_strengthAuto; }

protected:
    explicit EquipStrengthSheet(bool withResult);
    void initialize() override;

    virtual Numbers numbers() const = 0;
    virtual void onStrength() = 0;
    virtual void onAuto() = 0;
    void onClose();

    // The numbers of a piece at `levelBefore` now at `levelNow`, its next level priced at
    // `levelNow`; `truncatedSilver` compares the silver with the cost cut to an integer.
    static Numbers numbersOf(const runtime::Value& record, int32_t levelNow, bool truncatedSilver);
    void draw(const Numbers& numbers);
    // Sends one strengthen step of the chosen piece behind the indicator.
    void requestStep();
    // Starts the automatic run from VIP 3 (false below it, after the notice).
    bool startAuto(const char* notice);
    static void disable(const Handle<components::VQButton>& button);

    bool _withResult;
    Block _result;
    Block _preview;
    Block* _building = nullptr;
    int32_t _badge = 0;
    Handle<components::EquipBodyCell> _equipImg;
    Handle<components::VQIconLabel> _level;
    Handle<components::VQIconLabel> _lbAttr;
    Handle<components::VQIconLabel> _price;
    Handle<components::VQButton> btn_close;
    Handle<components::VQButton> btn_strength;
    Handle<components::VQButton> btn_strengthAuto;

private:
    struct Layout;
    friend struct Layout;
};

}
