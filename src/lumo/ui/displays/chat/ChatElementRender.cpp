#include "lumo/ui/displays/chat/ChatElementRender.h"

#include <algorithm>

#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/net/data/message/MessageChat.h"
#include "lumo/ui/components/LightGround.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Strings.h"

namespace lumo::ui::displays::chat {

using lumo::common::Constants;
using namespace components::layout::vocabulary;

namespace {

double messageTop(const Ctx& c)
{
    const double nameBottom = c.has("name") ? c["name"].y() + c["name"].height() : 0;
    return std::max(ChatElementRender::MESSAGE_Y * c.u, nameBottom);
}

}

ChatElementRender::ChatElementRender(runtime::Value data) : VQLayerElementRender(std::move(data))
{
    _renderHeight = ROW_HEIGHT * Constants::uiScale();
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

// Texts are sized by what they hold within the row, which stands 130 units whatever the text:
// other players write both, so a long name or many lines are cut, not let over the next rows.
// The name line is as high as its text; the message starts below it (at 30 units, or lower
// where the font's line is taller) and keeps to the rest of the row.
const components::layout::Row<ChatElementRender> ChatElementRender::kLayout[] = {
    { .name = "name", .kind = Kind::Custom, .x = rw(10), .layer = LAYER_TEXT, .bind = to<&ChatElementRender::_txtName>,
        .make = [](ChatElementRender& row, const Ctx& c) -> DisplayRef {
            // The rows stand on the tab's cream content, where white does not read: captions' brown.
            auto field = components::layout::text(c.W, 25 * c.u, senderLine(row._content->name.value_or(""), row._content->vip),
                fonts::FontSize::NORMAL(), components::kOnLightGround, true);
            field->setVAlign("top");
            field->setHAlign("left");
            auto laidOut = field->textBounds();
            field->setWidth(std::min(laidOut.width + 100 * c.u, c.W - 10 * c.u));
            field->setHeight(std::min(laidOut.height, (ROW_HEIGHT - MESSAGE_Y) * c.u));
            return field;
        } },
    { .name = "content", .kind = Kind::Custom, .x = rw(20), .y = messageTop, .layer = LAYER_TEXT,
        .bind = to<&ChatElementRender::_txtContent>,
        .make = [](ChatElementRender& row, const Ctx& c) -> DisplayRef {
            auto field = components::layout::text(c.W - 180 * c.u, 40 * c.u, row._content->message.value_or(""),
                fonts::FontSize::NORMAL(), 0x000000, true);
            field->setHAlign("left");
            field->setVAlign("top");
            field->setHeight(std::max(0.0, std::min(field->textBounds().height + 50 * c.u, ROW_HEIGHT * c.u - messageTop(c))));
            return field;
        } },
};

void ChatElementRender::initUI()
{
    _content = data()["content"].as<net::data::message::MessageChat>();
    if (!_content)
        return;
    // The store keeps the shortened text: the row that shows it next reads the same.
    if (_content->message)
        _content->message = shortened(*_content->message);
    components::layout::build(*this, kLayout);
    if (_txtContent)
        _height = _txtContent->height();
}

bool ChatElementRender::showsItsRecord() const
{
    if (!_content || !_txtName || !_txtContent)
        return false;
    return _txtName->text() == senderLine(_content->name.value_or(""), _content->vip)
        && _txtContent->text() == _content->message.value_or("");
}

void ChatElementRender::unplace()
{
    for (const std::string& name : getLayerNames()) {
        Pieces* pieces = getChildrenByName(name);
        if (!pieces)
            continue;
        for (const auto& piece : *pieces) {
            if (!piece)
                continue;
            piece->setX(piece->x() - x());
            piece->setY(piece->y() - y());
        }
    }
}

}
