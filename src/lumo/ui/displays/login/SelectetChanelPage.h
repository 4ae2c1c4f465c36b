#pragma once

#include <string>
#include <vector>

#include "lumo/ui/components/VQToolkitControl.h"

namespace lumo::ui::displays::login {

// The server choice panel over the login page: the servers the account entered last, then
// every server, two to a row. Choosing one sets the game server and connects.
class SelectetChanelPage : public components::VQToolkitControl {
public:
    static constexpr const char* NAME = "lumo.ui.displays.login::SelectetChanelPage";

    explicit SelectetChanelPage(runtime::Value channelData);
    std::string className() const override { return NAME; }

    double width() override;
    double height() override;
    void initUI() override;
    void dispose() override;

    const runtime::Value& channelData() const { return _channelData; }
    // The server buttons in the order laid out (recent ones first), for tests and the
    // end-to-end road.
    const std::vector<runtime::Ref<engine::display::Sprite>>& buttons() const { return _buttons; }

    // The entries offered, in order: the recent ones by the account's list (last login first)
    // and every server, highest channel first. An entry without a text `base` or under a key
    // that is no number is not offered; a missing one leaves a gap (null).
    struct Sections {
        std::vector<runtime::Value> recent;
        std::vector<runtime::Value> all;
    };
    static Sections sections(const runtime::Value& channelData);

protected:
    void initialize() override;

private:
    runtime::Value _channelData;
    std::vector<runtime::Ref<engine::display::Sprite>> _buttons;
};

}
