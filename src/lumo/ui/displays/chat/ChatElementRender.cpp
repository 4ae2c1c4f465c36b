#include "lumo/ui/displays/chat/ChatElementRender.h"

#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/net/data/message/MessageChat.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Strings.h"

namespace lumo::ui::displays::chat {

using lumo::common::Constants;

ChatElementRender::ChatElementRender(runtime::Value data) : VQLayerElementRender(std::move(data))
{
    _renderHeight = 130 * Constants::uiScale();
}

const std::vector<std::string>& ChatElementRender::getLayerNames()
{
    if (_vecLayerNames.empty())
        _vecLayerNames = { LAYER_TEXT };
    return _vecLayerNames;
}

std::string ChatElementRender::senderLine(const std::string& name, int32_t vip)
{
    std::string line = name;
    if (vip > 0)
        line += "(VIP" + std::to_string(vip) + ")";
    return line + "：";
}

std::string ChatElementRender::shortened(const std::string& message)
{
    if (runtime::str::length(message) <= LONGEST)
        return message;
    std::u16string units = runtime::str::toUtf16(message);
    size_t end = CUT_TO;
    if (end > 0 && units[end - 1] >= 0xD800 && units[end - 1] <= 0xDBFF)
        --end;
    return runtime::str::fromUtf16(std::u16string_view(units).substr(0, end));
}

void ChatElementRender::initUI()
{
    auto content = data()["content"].as<net::data::message::MessageChat>();
    if (!content)
        return;
    const double u = Constants::uiScale();
    const double stageWidth = Constants::StageWidth();

    _txtName = components::layout::text(stageWidth, 25 * u, senderLine(content->name.value_or(""), content->vip), 12);
    _txtName->setMx(10);
    _txtName->setFontSize(fonts::FontSize::NORMAL());
    _txtName->setColor(0xFFFFFE);
    _txtName->setBold(true);
    _txtName->setVAlign("top");
    _txtName->setHAlign("left");
    auto laidOut = _txtName->textBounds();
    _txtName->setWidth(laidOut.width + 100 * u);
    _txtName->setHeight(laidOut.height);
    addChildToLayer(_txtName, LAYER_TEXT);

    // The store keeps the shortened text: the row that shows it next reads the same.
    if (content->message)
        content->message = shortened(*content->message);
    _txtContent = components::layout::text(stageWidth - 180 * u, 40 * u, content->message.value_or(""), 12);
    _txtContent->setMx(20);
    _txtContent->setY(30 * u);
    _txtContent->setFontSize(fonts::FontSize::NORMAL());
    _txtContent->setColor(0x000000);
    _txtContent->setBold(true);
    _txtContent->setHAlign("left");
    _txtContent->setVAlign("top");
    _height = _txtContent->textBounds().height + 50 * u;
    _txtContent->setHeight(_height);
    addChildToLayer(_txtContent, LAYER_TEXT);
}

}
