#pragma once

#include <string>

#include "lumo/ui/components/VQLayerElementRender.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "engine/Forward.h"
#include "lumo/net/Forward.h"

namespace lumo::ui::displays::chat {

// One chat line: the sender with the VIP level, and the message under it. Other players wrote
// both, so they are drawn as plain text. Make rows with `create<ChatElementRender>(entry)`.
class ChatElementRender : public components::VQLayerElementRender {
public:
    static constexpr const char* LAYER_TEXT = "layerText";
    // A message longer than this shows (and is kept) as its first CUT_TO units.
    static constexpr int32_t LONGEST = 60;
    static constexpr int32_t CUT_TO = 59;
    // Design units: the row's height and the message's top.
    static constexpr double ROW_HEIGHT = 130;
    static constexpr double MESSAGE_Y = 30;

    explicit ChatElementRender(runtime::Value data);
    std::string className() const override { return "lumo.ui.displays.chat::ChatElementRender"; }

    const std::vector<std::string>& getLayerNames() override;

    // The sender line: "name(VIPn)：", or "name：" below VIP 1.
    static std::string senderLine(const std::string& name, int32_t vip);
    // The first CUT_TO UTF-16 units of a message longer than LONGEST, never ending inside a
    // character that takes two units.
    static std::string shortened(const std::string& message);

    const runtime::Ref<net::data::message::MessageChat>& record() const { return _content; }
    // Whether the texts still read as the record: the store may change a record it holds.
    bool showsItsRecord() const;
    // Puts the pieces a list took out back at their places in the row, to be placed again.
    void unplace();

    const components::layout::Handle<engine::text::TextField>& nameField() const { return _txtName; }
    const components::layout::Handle<engine::text::TextField>& contentField() const { return _txtContent; }

protected:
    void initUI() override;

private:
    static const components::layout::Row<ChatElementRender> kLayout[];

    runtime::Ref<net::data::message::MessageChat> _content;
    components::layout::Handle<engine::text::TextField> _txtName;
    components::layout::Handle<engine::text::TextField> _txtContent;
    double _height = 0;
};

}
