/*
 * Declares the window for a finished duel, which keeps its own copies of the outcome's texts and
 * the prizes from construction on. The text is composed by a static function that needs no window,
 * so it can be had from the arguments alone; the accessors expose the built parts and the prize
 * data.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "lumo/net/data/ProtoObj.h"
#include "lumo/ui/components/VQPopupWindow.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/common/layerScrollController/LayerScrollContainer.h"
#include "engine/Forward.h"
#include "lumo/net/Forward.h"
#include "lumo/ui/Forward.h"
#include "toolkit/Forward.h"

namespace lumo::ui::displays::family {

// A duel's outcome: won (with the prizes) or lost, against whom and with which throws.
class FamilyCaiQuanResultPopWindow : public components::VQPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.family::FamilyCaiQuanResultPopWindow";
    // The type picks both title and text. A value other than these two leaves the title unset and
    // the text empty, but the prizes are still listed.
    static constexpr int32_t WIN = 1;
    static constexpr int32_t LOST = -1;
    using Prizes = std::vector<runtime::Ref<net::data::player::ItemData>>;

    FamilyCaiQuanResultPopWindow(int32_t type, Prizes data, std::optional<std::string> win, std::optional<std::string> lost,
        std::optional<std::string> winName);
    std::string className() const override { return NAME; }

    // The outcome line for these arguments.
    static std::string outcome(int32_t type, const std::optional<std::string>& win, const std::optional<std::string>& lost,
        const std::optional<std::string>& winName);

    void onTouchOkHandler();
    void closeWindow() override;

    const components::layout::Handle<engine::text::TextField>& label() const { return _label; }
    const components::layout::Handle<components::VQButton>& okButton() const { return _okBtn; }
    const Prizes& prizes() const { return _data; }
    // Rows in the list, which can be fewer than prizes().size() because null entries get no row.
    size_t prizeRows() const;
    const components::layout::Handle<common::layerScrollController::LayerScrollContainer>& prizeList() const { return _content; }
    int32_t poolId() const { return _poolId; }

protected:
    void configUI() override;

private:
    static const components::layout::Row<FamilyCaiQuanResultPopWindow> kLayout[];
    void drawList();

    int32_t _type;
    // May hold null entries; drawList skips them.
    Prizes _data;
    std::optional<std::string> _win, _lost, _winName;
    // -1 until the constructor's body takes an id from the bag.
    int32_t _poolId = -1;
    components::layout::Handle<engine::text::TextField> _label;
    components::layout::Handle<components::VQButton> _okBtn;
    components::layout::Handle<common::layerScrollController::LayerScrollContainer> _content;
};

}
