#pragma once

#include <string>

#include "lumo/ui/common/IReturnable.h"
#include "lumo/ui/components/UIWindow.h"
#include "lumo/ui/components/layout/Builder.h"

namespace lumo::ui::displays::chongzhi {

struct PayChannel;

// What the card page and its confirmation share: the "ui_chongzhi_ka" atlas, a full-stage
// pop-up on the back-key queue from construction until it closes, and its frame (background,
// header, the channel's title, the back button and the panel).
class CardPageFrame : public UIWindow, public common::IReturnable {
public:
    static constexpr const char* ATLAS = "ui_chongzhi_ka";

    explicit CardPageFrame(std::string type);

    const std::string& type() const { return _type; }
    // The channel of the type, null for a code no channel has.
    const PayChannel* channel() const { return _channel; }
    double width() override;
    double height() override;

    void fanHuiHandler();
    void returnToLastPnl() override;
    virtual void closeWindow();
    void dispose() override;

    // "充值卡序列号" on both pages: six characters at this size are wider than the 150-unit
    // field, so the caption shrinks onto its one line rather than losing its last character to
    // a second line the field cannot show.
    static runtime::Ref<engine::display::DisplayObject> serialCaption(const components::layout::Ctx& c);

protected:
    void initialize() override;
    // Builds the frame; the page's own tables read it through Options::earlier.
    const components::layout::Built& buildFrame();
    runtime::Ref<engine::textures::TextureAtlas> atlas() { return getAtlas(ATLAS); }

    std::string _type;
    const PayChannel* _channel = nullptr;
    components::layout::Built _frame;

private:
    bool _closing = false;
};

}
