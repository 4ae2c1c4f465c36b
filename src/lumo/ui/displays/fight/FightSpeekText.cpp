/*
 * Builds a speech bubble from a stretched frame and a text field and refits the frame each time
 * the text changes. The constructor adds the frame first so that the text lies above it. setText
 * writes the words, measures them and sizes the frame from the result, so width() follows the
 * latest text.
 */
#include "lumo/ui/displays/fight/FightSpeekText.h"

#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"
#include "toolkit/display/Scale9Image.h"

namespace lumo::ui::displays::fight {

using lumo::common::Constants;

FightSpeekText::FightSpeekText(runtime::Ref<engine::textures::TextureAtlas> atlas) : _atlas(std::move(atlas))
{
    const double u = Constants::uiScale();
    const double rw = Constants::RationScreenWidth;
    const double rh = Constants::RationScreenHeight;
    try {
        _bg = lumo::common::VQUtil::getScale9Image("talk_bg", runtime::Value(_atlas),
            runtime::geom::Rectangle(35 * rw, 30 * rh, 220 * rw, 20 * rh));
        _bg->setTextureScale(u);
        addChild(_bg);
    } catch (const std::exception&) {
        // Without its frame the bubble still speaks.
        _bg = nullptr;
    }
    _txt = runtime::make<engine::text::TextField>(runtime::ecma::toInt32(400 * u), runtime::ecma::toInt32(100 * u), "",
        "Verdana", 12, 0, false);
    _txt->setVAlign("top");
    _txt->setHAlign("left");
    _txt->setMx(10);
    _txt->setMy(20);
    _txt->setFontSize(fonts::FontSize::NORMAL());
    _txt->setColor(0x000000);
    addChild(_txt);
}

void FightSpeekText::setText(const std::string& value)
{
    if (!_txt)
        return;
    _txt->setText(value);
    const double u = Constants::uiScale();
    if (_bg) {
        // The text is measured only after it has changed. At a scale of 2, bounds of 150 by 30
        // give a frame of 190 by 110.
        const auto bounds = _txt->textBounds();
        _bg->setWidth(bounds.width + 20 * u);
        _bg->setHeight(bounds.height + 40 * u);
    }
    flatten();
}

std::string FightSpeekText::text() const
{
    return _txt ? _txt->text() : std::string();
}

// StoryFightPage::speak shifts the bubble by half of 100 minus this width, so the fallback of 100
// means no shift.
double FightSpeekText::width()
{
    return _bg ? _bg->width() : 100;
}

void FightSpeekText::dispose()
{
    components::layout::drop(_bg);
    components::layout::drop(_txt);
    _atlas = nullptr;
    engine::display::Sprite::dispose();
}

}
