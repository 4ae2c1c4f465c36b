#include "lumo/ui/displays/pop/LevelUpWindow.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/PopParts.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"

namespace lumo::ui::displays::pop {

using lumo::common::Constants;

namespace {

// A level without a row reads as zeros.
std::string figure(const runtime::Value& row, const char* key)
{
    const runtime::Value& value = row.isObject() ? row[key] : runtime::Value();
    return value.isNullish() ? std::string("0") : value.toString();
}

}

LevelUpWindow::LevelUpWindow(int32_t level) : UIWindow(-1), _level(level)
{
}

double LevelUpWindow::width() { return 595 * Constants::uiScale(); }
double LevelUpWindow::height() { return 690 * Constants::uiScale(); }

void LevelUpWindow::initialize()
{
    UIWindow::initialize();
    addAtlas("ui_levelup2");
    loadAtlas();
}

void LevelUpWindow::initUI()
{
    UIWindow::initUI();
    double u = Constants::uiScale();
    _atlas = getAtlas("ui_levelup2");
    if (auto bg = parts::image("bg", _atlas)) {
        bg->setScale(u);
        _bg = bg;
        addChildAt(_bg, 0);
    }
    runtime::Value rows = lumo::common::dat::DatTool::getDatObj("Exp", runtime::Value("Player"));
    runtime::Value row = rows.isObject() ? rows[std::to_string(_level)] : runtime::Value();
    _text = runtime::make<engine::text::TextField>(parts::toInt(width() - 30 * u), 500, "", "Verdana", 12);
    _text->setColor(0x964432);
    _text->setFontSize(fonts::FontSize::H2());
    _text->setVAlign("top");
    _text->setX(15 * u);
    _text->setMy(173);
    _text->setText("恭喜船长升级到：" + std::to_string(_level) + "\n\n体力最大值达到：" + figure(row, "max_tili")
        + "\n可出战船员数量达到：" + figure(row, "team_limit") + "\n精力最大值达到：" + figure(row, "max_yuanqi")
        + "\n\n获得升级奖励：");
    _text->setTouchable(false);
    addChild(_text);
    _btn = parts::button(_atlas, "btn_upSkin2", "btn_upSkin2_down", "text_close", "text_close_down");
    _btn->setX((parts::toInt(Constants::StageWidth() - _btn->width()) >> 1) - 30 * u);
    _btn->setY(height() - _btn->height() - 25 * u);
    addChild(_btn);
    _btn->addEventListener(engine::events::Event::TRIGGERED, runtime::listener(this, &LevelUpWindow::onTrigger));
    // The reward labels stand 135 stage pixels apart around the stage's middle on every screen.
    _yuanbao = runtime::make<components::VQIconLabel>(150, fonts::FontSize::NORMAL(), 0x964432, "");
    _yuanbao->setIcon("gold", runtime::Value("ICON"));
    _yuanbao->setText(figure(row, "gain_yuanbao"));
    _yuanbao->setX((Constants::StageWidth() >> 1) - 125);
    _yuanbao->setY(_btn->y() - 70 * u);
    addChild(_yuanbao);
    _yinbi = runtime::make<components::VQIconLabel>(150, fonts::FontSize::NORMAL(), 0x964432, "");
    _yinbi->setIcon("silver", runtime::Value("ICON"));
    _yinbi->setText(figure(row, "gain_yinbi"));
    _yinbi->setX((Constants::StageWidth() >> 1) + 10);
    _yinbi->setY(_yuanbao->y());
    addChild(_yinbi);
    common::Loading::hideLoading();
}

void LevelUpWindow::onTrigger(engine::events::Event& event)
{
    if (!_btn || event.currentTarget() != _btn.get())
        return;
    auto self = selfRef();
    event.stopPropagation();
    common::VQPopUpManager::removePopUp(this, true);
    common::VQPopUpManager::popDelay();
}

void LevelUpWindow::dispose()
{
    parts::drop(_btn);
    parts::drop(_text);
    parts::drop(_yuanbao);
    parts::drop(_yinbi);
    UIWindow::dispose();
}

}
