#pragma once

#include <string>
#include <vector>

#include "lumo/ui/components/VQToolkitControl.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "toolkit/Forward.h"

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
    const std::vector<components::layout::Handle<engine::display::Sprite>>& buttons() const { return _buttons; }
    // The scrolling list of the servers.
    const components::layout::Handle<toolkit::controls::ScrollContainer>& list() const { return _list; }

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
    using Row = components::layout::Row<SelectetChanelPage>;
    static const Row kLayout[];
    static const Row kHeader[];
    static const Row kServer[];

    runtime::Value _channelData;
    components::layout::Handle<toolkit::controls::ScrollContainer> _list;
    std::vector<components::layout::Handle<engine::display::Sprite>> _buttons;
    // What the header and server rows read while a section is built.
    const char* _header = nullptr;
    double _sectionY = 0;
    int32_t _cell = 0;
    const runtime::Value* _entry = nullptr;
};

}
