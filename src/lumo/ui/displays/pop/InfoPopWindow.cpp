#include "lumo/ui/displays/pop/InfoPopWindow.h"

#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/TimerManager.h"
#include "lumo/common/VQUtil.h"
#include "lumo/game/GlobalVars.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/net/data/player/TeamData.h"
#include "lumo/net/data/player/TeamRes.h"
#include "lumo/net/data/player/TiliRecoverRes.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/data/InfoPopDataManager.h"
#include "lumo/ui/data/support/StoredItems.h"
#include "lumo/ui/components/PopParts.h"
#include "lumo/ui/fonts/FontSize.h"
#include "platforms/PlatformConstants.h"
#include "runtime/Ecma.h"
#include "runtime/utils/Timing.h"

using lumo::game::dataCenter::ClientDataType;

namespace lumo::ui::displays::pop {

using lumo::common::Constants;
using lumo::common::TimerManager;
using lumo::common::VQUtil;

namespace {

const char* const NEXT_STAMINA = "·下一点体力恢复：";
const char* const FULL_STAMINA = "·全部体力恢复：";
const char* const NEXT_ENERGY = "·下一点精力恢复：";
const char* const FULL_ENERGY = "·全部精力恢复：";

using data::support::center;


// A level without its row reads its maxima as 0.
std::string maximum(const runtime::Value& limit, const char* key)
{
    const runtime::Value& value = limit.isObject() ? limit[key] : runtime::Value();
    return value.isNullish() ? std::string("0") : value.toString();
}

}

InfoPopWindow::InfoPopWindow(runtime::Ref<engine::textures::TextureAtlas> atlas,
    runtime::Ref<net::data::player::TiliRecoverRes> res)
    : VQPopupWindow(true, 0)
{
    if (atlas)
        _vipatlas = std::move(atlas);
    if (res)
        _timeData = std::move(res);
}

void InfoPopWindow::initialize()
{
    addAtlas("ui_popupwindow2");
    VQPopupWindow::initialize();
}

runtime::Ref<components::VQIconLabel> InfoPopWindow::iconLabel(const std::string& icon, const std::string& text)
{
    double u = Constants::uiScale();
    auto label = runtime::make<components::VQIconLabel>(300 * u, fonts::FontSize::getFontSizeFromPC(5), 0x000000, "Verdana");
    label->setIcon(icon, runtime::Value("ICON"));
    label->setIconPaddingX(-15 * u);
    label->setText(text);
    label->setMx(105 * u);
    return label;
}

void InfoPopWindow::configUI()
{
    VQPopupWindow::configUI();
    double u = Constants::uiScale();
    double X = 105 * u;
    setTitle("基础信息");
    auto skin = parts::image("contentSkin", getAtlas("ui_popupwindow2"));
    double skinBottom = 0;
    if (skin) {
        skin->setScale(((_huaWen ? _huaWen->width() : _width) - 60 * u) / skin->texture()->width());
        skin->setX(parts::toInt(_width - skin->width()) >> 1);
        skin->setY((_huaWen ? _huaWen->y() : 0) + 40 * u);
        addChild(skin);
        skinBottom = skin->y() + skin->height();
    }
    _btnOk = parts::button(_atlas, "btn_upSkin2", "btn_upSkin2_down", "text_ok");
    _btnOk->addEventListener(engine::events::TouchEvent::TOUCH, runtime::listener(this, &InfoPopWindow::onTrigger));
    _btnOk->setX(parts::toInt(_width - _btnOk->width()) >> 1);
    _btnOk->setY(skinBottom + 20 * u);
    addChild(_btnOk);
    auto* data = center().get();
    _data = data ? data->player : nullptr;
    std::string name = _data && _data->name ? *_data->name : std::string();

    auto textLine = [&](double width, double height, const std::string& text, int32_t size) {
        auto field = parts::text(width, height, text, size, 0x000000);
        field->setHAlign("left");
        field->setVAlign("top");
        field->setTouchable(false);
        return field;
    };
    _teamNameLabel = textLine(300 * u, 60 * u, "船长名：" + name, fonts::FontSize::NORMAL());
    _teamNameLabel->setAutoScale(true);
    _teamNameLabel->setMx(X - 15);
    _teamNameLabel->setY(30 * u);
    addChild(_teamNameLabel);
    showvip(_data ? _data->vip : 0);

    _levelLabel = iconLabel("level", "0");
    _levelLabel->setY(_teamNameLabel->y() + _teamNameLabel->height());
    addChild(_levelLabel);
    _fightplayerLabel = iconLabel("zhen", "0");
    _fightplayerLabel->setY(_levelLabel->y() + _levelLabel->height() + 30 * u);
    addChild(_fightplayerLabel);
    _goldLabel = iconLabel("gold", "0");
    _goldLabel->setIconPaddingY(10 * u);
    _goldLabel->setY(_fightplayerLabel->y() + _fightplayerLabel->height() + 35 * u);
    addChild(_goldLabel);
    _silverLabel = iconLabel("silver", "0");
    _silverLabel->setY(_goldLabel->y() + _goldLabel->height() + 30 * u);
    addChild(_silverLabel);
    _strengthLabel = iconLabel("strength", "0/30");
    _strengthLabel->setIconPaddingY(10 * u);
    _strengthLabel->setY(_silverLabel->y() + _silverLabel->height() + 40 * u);
    addChild(_strengthLabel);

    auto countdownLine = [&](const std::string& prefix, double y) {
        auto line = textLine(300 * u, 35 * u, prefix + "00:00:00", fonts::FontSize::getFontSizeFromPC(4));
        line->setMx(X + 40);
        line->setY(y);
        addChild(line);
        return line;
    };
    _strengSubLabel = countdownLine(NEXT_STAMINA, _strengthLabel->y() + _strengthLabel->height() + 20 * u);
    _strengSubLabel2 = countdownLine(FULL_STAMINA, _strengSubLabel->y() + _strengSubLabel->height());
    _breathLabel = iconLabel("breath", "0/12");
    _breathLabel->setIconPaddingY(10 * u);
    _breathLabel->setY(_strengSubLabel->y() + _strengSubLabel->height() + 30 * u * u);
    addChild(_breathLabel);
    _breathSubLabel = countdownLine(NEXT_ENERGY, _breathLabel->y() + _breathLabel->height() + 20 * u);
    _breathSubLabel2 = countdownLine(FULL_ENERGY, _breathSubLabel->y() + _breathSubLabel->height());
    if (platforms::PlatformConstants::platformFlag >= 0) {
        _teamIdLabel = textLine(400, 60 * u, "ID：" + game::GlobalVars::openId, fonts::FontSize::NORMAL());
        _teamIdLabel->setAutoScale(true);
        _teamIdLabel->setMx(X);
        _teamIdLabel->setY(_breathSubLabel2->y() + 25 * u);
        addChild(_teamIdLabel);
    }
    _limit = data ? data->playerDat : runtime::Value::null();
    updateView();
    stareTime();
}

void InfoPopWindow::updateView()
{
    if (!_data || !_strengthLabel)
        return;
    _strengthLabel->setText("体力：" + std::to_string(_data->tili) + "/" + maximum(_limit, "max_tili"));
    _breathLabel->setText("精力：" + std::to_string(_data->yuanqi) + "/" + maximum(_limit, "max_yuanqi"));
    _goldLabel->setText("元宝：" + runtime::ecma::numberToString(_data->yuanbao));
    _silverLabel->setText("苏兰：" + runtime::ecma::numberToString(_data->yinbi));
    _levelLabel->setText("等级：" + std::to_string(_data->level));
    size_t members = 0;
    auto* data = center().get();
    if (auto team = data ? data->getDataByType(ClientDataType::TEAM_RES) : nullptr; team && team->team)
        members = team->team->members.size();
    _fightplayerLabel->setText("上阵船员：" + std::to_string(members));
}

void InfoPopWindow::showvip(int32_t vip)
{
    parts::drop(_vipImage);
    if (vip == 0 || !_teamNameLabel)
        return;
    _vipImage = parts::image("icon_vip" + std::to_string(vip), _vipatlas);
    if (!_vipImage)
        return;
    _vipImage->setScale(Constants::uiScale());
    _vipImage->setMx(_teamNameLabel->mx() + _teamNameLabel->width());
    _vipImage->setMy(_teamNameLabel->my());
    addChild(_vipImage);
}

void InfoPopWindow::stareTime()
{
    if (!_timeData)
        return;
    struct Start {
        Countdown* countdown;
        int32_t seconds;
        void (InfoPopWindow::*step)();
    };
    const Start starts[] = {
        { &_nextTili, _timeData->nextTiliInc, &InfoPopWindow::updateNextStrengTime },
        { &_fullTili, _timeData->tiliFullSec, &InfoPopWindow::updateFullStrengTime },
        { &_nextBreath, _timeData->nextYizhiInc, &InfoPopWindow::updateNextBreathTime },
        { &_fullBreath, _timeData->YizhiFullSec, &InfoPopWindow::updateFullBreathTime },
    };
    for (auto& start : starts) {
        start.countdown->time = start.seconds;
        if (start.seconds >= 1) {
            bag().tick(runtime::listener(this, start.step), true, 10);
            start.countdown->startTime = runtime::utils::getTimer();
        }
    }
}

// The shown value is the one before this step's subtraction; a fraction of a second lost to
// the whole-second elapsed time is not carried over.
void InfoPopWindow::step(Countdown& countdown, engine::text::TextField* line, const char* prefix)
{
    countdown.endTime = runtime::utils::getTimer();
    int32_t elapsed = runtime::ecma::toInt32((countdown.endTime - countdown.startTime) / 1000);
    countdown.startTime = countdown.endTime;
    if (line)
        line->setText(prefix + VQUtil::getFormatTime(runtime::ecma::toInt32(countdown.time)));
    countdown.time -= elapsed;
}

void InfoPopWindow::updateNextStrengTime()
{
    if (_nextTili.time <= 0 && _fullTili.time <= 0)
        TimerManager::getInstance().remove(runtime::listener(this, &InfoPopWindow::updateNextStrengTime));
    if (_nextTili.time <= 0 && _fullTili.time >= 0)
        _nextTili.time = POINT_SECONDS;
    step(_nextTili, _strengSubLabel.get(), NEXT_STAMINA);
}

void InfoPopWindow::updateFullStrengTime()
{
    if (_fullTili.time <= 0)
        TimerManager::getInstance().remove(runtime::listener(this, &InfoPopWindow::updateFullStrengTime));
    step(_fullTili, _strengSubLabel2.get(), FULL_STAMINA);
}

void InfoPopWindow::updateNextBreathTime()
{
    if (_nextBreath.time <= 0 && _fullBreath.time <= 0)
        TimerManager::getInstance().remove(runtime::listener(this, &InfoPopWindow::updateNextBreathTime));
    if (_nextBreath.time <= 0 && _fullBreath.time >= 0)
        _nextBreath.time = POINT_SECONDS;
    step(_nextBreath, _breathSubLabel.get(), NEXT_ENERGY);
}

void InfoPopWindow::updateFullBreathTime()
{
    if (_fullBreath.time <= 0)
        TimerManager::getInstance().remove(runtime::listener(this, &InfoPopWindow::updateFullBreathTime));
    step(_fullBreath, _breathSubLabel2.get(), FULL_ENERGY);
}

void InfoPopWindow::onTrigger(engine::events::TouchEvent& event)
{
    auto* touch = stage() ? event.getTouch(stage(), "ended") : nullptr;
    if (touch)
        closeWindow();
}

void InfoPopWindow::stopCountdowns()
{
    auto& timers = TimerManager::getInstance();
    timers.remove(runtime::listener(this, &InfoPopWindow::updateNextStrengTime));
    timers.remove(runtime::listener(this, &InfoPopWindow::updateFullStrengTime));
    timers.remove(runtime::listener(this, &InfoPopWindow::updateNextBreathTime));
    timers.remove(runtime::listener(this, &InfoPopWindow::updateFullBreathTime));
}

void InfoPopWindow::forgetMe()
{
    auto* data = center().get();
    if (data && data->infoPopData && data->infoPopData->pop.lock().get() == this)
        data->infoPopData->pop.reset();
}

void InfoPopWindow::closeWindow()
{
    auto self = selfRef();
    stopCountdowns();
    if (_btnOk)
        _btnOk->removeEventListener(engine::events::TouchEvent::TOUCH, runtime::listener(this, &InfoPopWindow::onTrigger));
    parts::drop(_vipImage);
    parts::drop(_strengthLabel);
    parts::drop(_breathLabel);
    parts::drop(_silverLabel);
    parts::drop(_goldLabel);
    parts::drop(_teamNameLabel);
    parts::drop(_fightplayerLabel);
    parts::drop(_levelLabel);
    parts::drop(_strengSubLabel);
    parts::drop(_strengSubLabel2);
    parts::drop(_breathSubLabel);
    parts::drop(_breathSubLabel2);
    parts::drop(_btnOk);
    forgetMe();
    _data = nullptr;
    VQPopupWindow::closeWindow();
}

// Removed without closeWindow (the disconnect dialog clears every pop-up), the window still
// leaves no countdown behind and lets the next query open a new one.
void InfoPopWindow::dispose()
{
    stopCountdowns();
    forgetMe();
    VQPopupWindow::dispose();
}

}
