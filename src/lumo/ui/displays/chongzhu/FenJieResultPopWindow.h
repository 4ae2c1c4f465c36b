/*
 * Holds one smelting reply for a popup whose pieces come from a static layout table, and offers
 * the text of a reply through a function that needs no window.
 */
#pragma once

#include <string>

#include "lumo/ui/components/PromptWindow.h"
#include "lumo/ui/displays/pop/DecoratedPopupWindow.h"
#include "lumo/net/Forward.h"

namespace lumo::ui::displays::chongzhu {

// The decomposition result: how many pieces went, the materials gained three to a line, and
// the silver.
class FenJieResultPopWindow : public components::MessageWindow<pop::DecoratedPopupWindow> {
public:
    static constexpr const char* NAME = "lumo.ui.displays.chongzhu::FenJieResultPopWindow";

    explicit FenJieResultPopWindow(runtime::Ref<net::data::player::EquipSmeltRes> res);
    std::string className() const override { return NAME; }

    // Static and given the reply as an argument, so it can be called before or without a window.
    static std::string resultText(const net::data::player::EquipSmeltRes& res);

protected:
    void initialize() override;
    void configUI() override;
    virtual void onTrigger();

private:
    static const components::layout::Row<FenJieResultPopWindow> kLayout[];

    // A counted reference, so the reply lives at least as long as the window.
    runtime::Ref<net::data::player::EquipSmeltRes> _res;
};

}
