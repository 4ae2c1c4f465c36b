/*
 * Draws two mirrored sets of bars around a centre emblem and keeps their lengths in step with four
 * percentages. Setters store a percentage and mark the data invalid; the next draw() passes the
 * numbers to the bars through injectHPMP(). Percentages set before initialize() are kept and
 * applied once the bars exist.
 */
#include "lumo/skills/biping/XueTiao.h"

#include "engine/display/Image.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/skills/biping/XueTiaoItem.h"

namespace lumo::skills::biping {

XueTiao::XueTiao(runtime::Ref<engine::textures::TextureAtlas> atlas) : _atlas(std::move(atlas)) { }

XueTiao::~XueTiao() = default;

void XueTiao::setPercent(int32_t& field, int32_t value)
{
    if (value == field || value < 0 || value > 100)
        return;
    field = value;
    invalidate(INVALIDATION_FLAG_DATA);
}

// Builds the emblem first, because its width decides where the bars start. Without the "vs" region
// w stays 0 and the bars start close to the centre.
void XueTiao::initialize()
{
    setTouchable(false);
    const double u = common::Constants::uiScale();
    double w = 0;
    if (_atlas && _atlas->getRegion("vs")) {
        _vs = runtime::make<engine::display::Image>(_atlas->getTexture("vs"));
        _vs->setScaleX(u);
        _vs->setScaleY(u);
        // The width is read after scaling, so the centring uses the size on screen.
        _vs->setX(-_vs->width() / 2);
        _vs->setY(-_vs->height() / 2);
        addChild(_vs);
        w = _vs->width();
    }
    auto bar = [&](const char* type, double x, bool reverse) {
        auto item = runtime::make<XueTiaoItem>(type, _atlas);
        item->setX(x);
        item->setReverse(reverse);
        return item;
    };
    // With an emblem 100 wide and u at 1, the grey bars start at -60 and 60, the red and blue ones
    // at -64 and 64.
    _grey1 = bar(XueTiaoItem::TYPE_GREY, -(w / 2 + 10 * u), true);
    _grey2 = bar(XueTiaoItem::TYPE_GREY, w / 2 + 10 * u, false);
    _red1 = bar(XueTiaoItem::TYPE_RED, -(w / 2 + 14 * u), true);
    _red2 = bar(XueTiaoItem::TYPE_RED, w / 2 + 14 * u, false);
    _blue1 = bar(XueTiaoItem::TYPE_BLUE, _red1->x(), true);
    _blue2 = bar(XueTiaoItem::TYPE_BLUE, _red2->x(), false);
    // Later children are drawn on top: grey at the back, then red, then blue.
    for (const auto& item : { _grey1, _grey2, _red1, _red2, _blue1, _blue2 })
        addChild(item);
    injectHPMP();
}

void XueTiao::draw()
{
    if (isInvalid(INVALIDATION_FLAG_DATA))
        injectHPMP();
}

void XueTiao::injectHPMP()
{
    // All six bars are created together and dropped together, so one test covers the time before
    // initialize() and after dispose(). The grey bars get no value and keep their default of 100.
    if (!_blue1)
        return;
    _blue1->setValue(_mp1);
    _blue2->setValue(_mp2);
    _red1->setValue(_hp1);
    _red2->setValue(_hp2);
}

void XueTiao::dispose()
{
    _grey1 = _grey2 = _red1 = _red2 = _blue1 = _blue2 = nullptr;
    _vs = nullptr;
    _atlas = nullptr;
    ToolkitControl::dispose();
}

}
