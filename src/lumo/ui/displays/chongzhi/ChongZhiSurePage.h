#pragma once

#include <string>

#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/displays/chongzhi/CardPageFrame.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::chongzhi {

// Shows a card once more (channel, face value, serial, the password masked) and sends it on
// confirm. The serial and password live in this page only until it closes.
class ChongZhiSurePage : public CardPageFrame {
public:
    static constexpr const char* NAME = "lumo.ui.displays.chongzhi::ChongZhiSurePage";

    ChongZhiSurePage(std::string type, int32_t amount, std::string zhanghao = {}, std::string password = {})
        : CardPageFrame(std::move(type)), _count(amount), _zhanghao(std::move(zhanghao)), _password(std::move(password))
    {
    }
    std::string className() const override { return NAME; }

    int32_t amount() const { return _count; }
    void initUI() override;
    // Sends the card once: a second confirm after the gateway's reply hid the indicator
    // would charge the same card again.
    void chongZhiHandler();
    bool sent() const { return _sent; }
    void dispose() override;

    // One asterisk per character.
    static std::string masked(const std::string& password);

    components::layout::Handle<engine::text::TextField> _nameInput, _passwordInput, _yuanBaoField;
    components::layout::Handle<components::VQButton> _btn;

private:
    int32_t _count;
    std::string _zhanghao;
    std::string _password;
    bool _sent = false;
};

}
