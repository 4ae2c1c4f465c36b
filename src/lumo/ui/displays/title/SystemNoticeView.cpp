#include "lumo/ui/displays/title/SystemNoticeView.h"

#include "engine/animation/Juggler.h"
#include "engine/animation/Transitions.h"
#include "engine/animation/Tween.h"
#include "engine/core/Engine.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Bind.h"
#include "toolkit/display/Scale9Image.h"

namespace lumo::ui::displays::title {

using lumo::common::Constants;
using engine::animation::Tween;

namespace {

engine::animation::Juggler* juggler()
{
    auto* engine = engine::core::Engine::current();
    return engine ? engine->juggler().get() : nullptr;
}

}

void SystemNoticeView::initUI()
{
    VQToolkitControl::initUI();
    // Raised before the shell has its atlases: nothing to draw with, the message is dropped.
    if (!GameUI::atlas_icon) {
        dispose();
        return;
    }
    double u = Constants::uiScale();
    _bg = lumo::common::VQUtil::getScale9Image("kuangkuang", runtime::Value(GameUI::atlas_icon), { 10, 10, 80, 30 });
    _bg->setWidth(NOTICE_WIDTH * u);
    _bg->setHeight(NOTICE_HEHGHT * u);
    _bg->setX(static_cast<int32_t>(Constants::StageWidth() - NOTICE_WIDTH * u) >> 1);
    addChild(_bg);

    _txt = runtime::make<engine::text::TextField>(static_cast<int32_t>(NOTICE_WIDTH * u), 40, _msg, "Verdana", 12, 0x000000, false);
    _txt->setColor(0xFFFFFE);
    _txt->setFontSize(fonts::FontSize::NORMAL());
    _txt->setBold(true);
    _txt->setX(_bg->x());
    // A text of several lines makes the frame grow downwards by as much as the text.
    double textHeight = _txt->textBounds().height;
    _txt->setHeight(textHeight + 20 * u);
    _bg->setHeight(_txt->textBounds().height + 20 * u);
    addChild(_txt);
    flatten();
    setAlpha(0);

    _tweenUp = runtime::make<Tween>(selfRef(), 1.0, engine::animation::Transitions::EASE_IN_OUT);
    _tweenUp->animate("y", y() - 60 * u);
    _tweenUp->fadeTo(1);
    _tweenUp->setOnComplete(runtime::bind(this, [this] { onTweenComplete(0); }));
    _tweenHide = runtime::make<Tween>(selfRef(), 2.0, engine::animation::Transitions::EASE_IN_OUT);
    _tweenHide->fadeTo(0);
    _tweenHide->setOnComplete(runtime::bind(this, [this] { onTweenComplete(1); }));
    if (auto* j = juggler())
        j->add(_tweenUp);
}

void SystemNoticeView::onTweenComplete(int32_t phase)
{
    if (phase == 0) {
        if (auto* j = juggler(); j && _tweenHide)
            j->add(_tweenHide);
        return;
    }
    dispose();
}

void SystemNoticeView::dispose()
{
    if (isDisposed())
        return;
    auto self = selfRef();
    if (_txt) {
        _txt->removeFromParent(true);
        _txt = nullptr;
    }
    if (_bg) {
        _bg->removeFromParent(true);
        _bg = nullptr;
    }
    auto* j = juggler();
    for (auto* tween : { &_tweenUp, &_tweenHide }) {
        if (*tween && j)
            j->remove(tween->get());
        *tween = nullptr;
    }
    // A finished banner is empty and transparent; left on the stage, they would pile up.
    removeFromParent(false);
    VQToolkitControl::dispose();
}

}
