#include "lumo/ui/components/QiYuCell.h"

#include "engine/display/Image.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/mp3/MP3Player.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/layout/Elements.h"

using lumo::game::dataCenter::ClientDataType;

namespace lumo::ui::components {

using lumo::common::Constants;
using engine::display::DisplayObject;
using runtime::Ref;

namespace {

struct FrameColour {
    const char* frame;
    const char* plate;
};
// By the descriptor's colour, 0 to 4.
constexpr FrameColour FRAME_COLOURS[] = {
    { "head_4", "qiyu_header_btnWhiteSkin" },
    { "head_3", "qiyu_header_btnGreenSkin" },
    { "head_2", "qiyu_header_btnBlueSkin" },
    { "head_1", "qiyu_header_btnZiSeSkin" },
    { "head_5", "qiyu_header_btnRedSkin" },
};

struct ActivityMusic {
    const char* type;
    const char* music;
};
constexpr ActivityMusic ACTIVITY_MUSIC[] = {
    { ClientDataType::XU_YUAN_DATA.name, "xuyuan" },
    { ClientDataType::CANBAI_QUERY_RESULT.name, "xuyuan" },
    { ClientDataType::ZHAOCAI_QUERY.name, "huodong" },
    { ClientDataType::LA_MIAN_DATA.name, "huodong" },
    { ClientDataType::LANGHUANFUDI_QUERY.name, "huodong" },
    { ClientDataType::TANBAO_OPEN.name, "huodong" },
    { ClientDataType::LEVEL_PRIZE_DATA.name, "huodong" },
    { ClientDataType::CONTINUOUS_LANDING_RESULT.name, "huodong" },
};

}

QiYuCell::QiYuCell(runtime::Value data, Ref<engine::textures::TextureAtlas> atlas, int32_t poolid)
    : HeaderCellBase(std::move(data), std::move(atlas), poolid)
{
    createUI();
}

const char* QiYuCell::musicOf(std::string_view type)
{
    for (const ActivityMusic& entry : ACTIVITY_MUSIC) {
        if (type == entry.type)
            return entry.music;
    }
    return "bg";
}

const std::vector<std::string>& QiYuCell::getLayerNames()
{
    if (_vecLayerNames.empty())
        _vecLayerNames = { LAYER_BG, LAYER_ICON, LAYER_BTN, LAYER_TEXT };
    return _vecLayerNames;
}

Ref<DisplayObject> QiYuCell::piece(const char* key)
{
    const runtime::Value& given = _data[key];
    if (auto image = given.as<engine::display::Image>())
        return image;
    if (given.isNullish())
        return nullptr;
    return layout::image(_atlas, given.toString());
}

void QiYuCell::createUI()
{
    double u = Constants::uiScale();
    int32_t colour = _data["color"].toInt32();
    if (_data["color"].isNumber() && colour >= 0 && colour <= 4) {
        _bg = layout::image(GameUI::atlas_icon, FRAME_COLOURS[colour].frame);
        _btnIcon = layout::image(_atlas, FRAME_COLOURS[colour].plate);
    }
    if (_btnIcon)
        _btnIcon->setScale(u);
    if (_bg) {
        _bg->setScale(u);
        _renderWidth = _bg->width();
        _renderHeight = _bg->height();
        if (_btnIcon) {
            _btnIcon->setX(_bg->width() - _btnIcon->width() - 2 * u);
            _btnIcon->setY(_bg->height() - _btnIcon->height() - 4 * u);
        }
    }
    if ((_icon = piece("icon"))) {
        _icon->setMx(5);
        _icon->setMy(5);
        _icon->setScale(u);
        _icon->setTouchable(false);
    }
    if ((_text = piece("text"))) {
        _text->setScale(u);
        double plateX = _btnIcon ? _btnIcon->x() : 0, plateBottom = _btnIcon ? _btnIcon->y() + _btnIcon->height() : _renderHeight;
        _text->setX(plateX + 14 * u);
        _text->setY(plateBottom - _text->height() - 2 * u);
        _text->setTouchable(false);
    }
    if (_btnIcon)
        _btnIcon->setTouchable(false);
    if (_bg)
        addChildToLayer(_bg, LAYER_BG);
    if (_icon)
        addChildToLayer(_icon, LAYER_ICON);
    if (_btnIcon)
        addChildToLayer(_btnIcon, LAYER_BTN);
    if (_text)
        addChildToLayer(_text, LAYER_TEXT);
    listenOnFrame();
}

void QiYuCell::setSelected(bool value)
{
    _selected = value;
    double scale = Constants::uiScale() + (value ? 0.05 : 0);
    for (DisplayObject* part : { static_cast<DisplayObject*>(_bg.get()), _icon.get(), static_cast<DisplayObject*>(_btnIcon.get()), _text.get() }) {
        if (part)
            part->setScale(scale);
    }
    // Deselecting plays too: the strip deselects first, so the new cell's music stays.
    lumo::common::mp3::MP3Player::getInstance().playMp3(musicOf(_data["type"].toString()), true);
}

void QiYuCell::dispose()
{
    if (!layerScrollContainer()) {
        dropPiece(_bg);
        dropPiece(_icon);
        dropPiece(_btnIcon);
        dropPiece(_text);
    }
    HeaderCellBase::dispose();
    _bg = nullptr;
    _icon = nullptr;
    _btnIcon = nullptr;
    _text = nullptr;
}

}
