#pragma once

#include <string>

#include "lumo/ui/components/VQPopupWindow.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/net/Forward.h"

namespace lumo::ui::displays::pop {

// What a fortune draw paid: the price against the gold received, and the gold in red digits.
class ZhaoCaiResultWindow : public components::VQPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.pop::ZhaoCaiResultWindow";
    static constexpr const char* ATLAS = "ui_zhaocai_result";

    explicit ZhaoCaiResultWindow(runtime::Ref<net::data::huodong::ZhaoCaiResult> data);
    std::string className() const override { return NAME; }

    // The message for a draw of `cost` that paid `gain`: a price above the gain loses its last
    // character.
    static std::string message(int32_t cost, int32_t gain);
    const std::string& messageText() const { return _message; }
    const runtime::Ref<engine::display::Image>& huaWen() const { return _huaWen; }

protected:
    void initialize() override;
    void configUI() override;

private:
    static const components::layout::Row<ZhaoCaiResultWindow> kLayout[];

    void okHandler();

    runtime::Ref<net::data::huodong::ZhaoCaiResult> _data;
    std::string _message;
};

}
