/*
 * Builds a message banner from a two-row layout table and runs it through two tweens in sequence.
 * initUI prepares both the rise and the fade but hands only the rise to the juggler;
 * onTweenComplete adds the fade once the rise has finished, and disposes the banner after the
 * fade. dispose may also come earlier, so it takes both tweens off the juggler and drops them
 * before the banner leaves its parent.
 */
#include "lumo/ui/displays/title/SystemNoticeView.h"

#include "engine/animation/Juggler.h"
#include "engine/animation/Transitions.h"
#include "engine/animation/Tween.h"
#include "engine/core/Engine.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Bind.h"
#include "runtime/Ecma.h"
#include "toolkit/display/Scale9Image.h"

namespace lumo::ui::displays::title {

using lumo::common::Constants;
using engine::animation::Tween;

using namespace components::layout::vocabulary;

namespace {

// Lets the frame follow the text: the "bg" row adds 20 units to this, so text 50 high at a unit of
// 1 gives a frame 70 high. Anything that is not a text field counts as 0.
double textHeightOf(engine::display::DisplayObject& field)
{
    auto* text = dynamic_cast<engine::text::TextField*>(&field);
    return text ? text->textBounds().height : 0;
}

// Null while no engine is current; callers test it before adding or removing a tween.
engine::animation::Juggler* juggler()
{
    auto* engine = engine::core::Engine::current();
    return engine ? engine->juggler().get() : nullptr;
}

}

// A text of several lines makes the frame grow downwards by as much as the text.
const components::layout::Row<SystemNoticeView> SystemNoticeView::kLayout[] = {
    { .name = "bg", .kind = Kind::Scale9, .shared = &GameUI::atlas_icon, .region = "kuangkuang", .grid = { 10, 10, 80, 30 },
        .scale = components::layout::px(1), .width = NOTICE_WIDTH,
        .height = [](const Ctx& c) { return textHeightOf(c["txt"]) + 20 * c.u; }, .x = wholeHalf(fillWidth(SystemNoticeView::NOTICE_WIDTH)), .late = true,
        .bind = to<&SystemNoticeView::_bg> },
    { .name = "txt", .kind = Kind::Custom, .x = wholeHalf(fillWidth(SystemNoticeView::NOTICE_WIDTH)), .bind = to<&SystemNoticeView::_txt>,
        .make = [](SystemNoticeView& view, const Ctx& c) -> DisplayRef {
            auto field = components::layout::text(SystemNoticeView::NOTICE_WIDTH * c.u, 40, view._msg, fonts::FontSize::NORMAL(),
                0xFFFFFE, true);
            // The 40 passed above is only a starting height. The field gets its measured text plus
            // the same 20 units as the frame, so both end up equally high.
            field->setHeight(field->textBounds().height + 20 * c.u);
            return field;
        } },
};

void SystemNoticeView::initUI()
{
    VQToolkitControl::initUI();
    // Raised before the shell has its atlases: nothing to draw with, the message is dropped.
    if (!GameUI::atlas_icon) {
        dispose();
        return;
    }
    components::layout::build(*this, kLayout);
    flatten();
    // Starts transparent, because the rise also fades the banner up to 1.
    setAlpha(0);

    _tweenUp = runtime::make<Tween>(selfRef(), 1.0, engine::animation::Transitions::EASE_IN_OUT);
    // The target is fixed here from the current y: at a UI scale of 2 the banner climbs 120 from
    // where it stands now.
    _tweenUp->animate("y", y() - 60 * Constants::uiScale());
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
        // dispose clears _tweenHide, so a rise that completes after it starts no fade.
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
    // Holds a reference until the end, since dropping the tweens and leaving the parent could
    // release the last others while this method still runs.
    auto self = selfRef();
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
