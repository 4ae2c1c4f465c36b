#include "lumo/ui/components/layout/Builder.h"

#include <exception>
#include <string>

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/events/Event.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "engine/utils/StrictMode.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/components/VQProgressBar.h"
#include "lumo/ui/components/VQToolkitControl.h"
#include "lumo/ui/components/layout/Elements.h"
#include "runtime/Ecma.h"
#include "toolkit/core/ToolkitControl.h"
#include "toolkit/display/Scale3Image.h"
#include "toolkit/display/Scale9Image.h"

namespace lumo::ui::components::layout {

using engine::display::DisplayObject;
using engine::display::DisplayObjectContainer;
using lumo::common::Constants;

DisplayObject& Ctx::it() const
{
    return mIt ? *mIt : mBuilder->standIn("(the element itself)");
}

double Ctx::unscaledWidth() const
{
    auto& element = it();
    if (auto* picture = dynamic_cast<engine::display::Image*>(&element))
        return picture->texture()->width();
    return element.scaleX() != 0 ? element.width() / element.scaleX() : 0;
}

DisplayObject& Ctx::operator[](std::string_view name) const
{
    if (auto* found = mBuilder->find(name))
        return *found;
    return mBuilder->standIn(name);
}

bool Ctx::has(std::string_view name) const { return mBuilder->find(name) != nullptr; }

runtime::Ref<DisplayObject> Built::operator[](std::string_view name) const
{
    for (const auto& [key, element] : mElements) {
        if (key == name)
            return element;
    }
    return nullptr;
}

Builder::Builder(runtime::Object& owner, void* typedOwner, const Options& options) : mOwner(owner), mOptions(options)
{
    mCtx.mBuilder = this;
    mCtx.mOwner = typedOwner;
    mCtx.u = Constants::uiScale();
    mCtx.r = Constants::RationScreenHeight;
    mCtx.rw = Constants::RationScreenWidth;
    mCtx.W = Constants::StageWidth();
    mCtx.H = Constants::StageHeight;
    mCtx.B = Constants::MainBoardHeight();
    if (!mOptions.root)
        mOptions.root = dynamic_cast<DisplayObjectContainer*>(&owner);
}

Builder::~Builder() = default;

void Builder::report(const Spec& spec, std::string_view fault)
{
    std::string what = mOwner.className() + " \"" + (spec.name ? spec.name : spec.region ? spec.region : "?") + "\": ";
    what += fault;
    engine::utils::StrictMode::reportMissing("layout element", what);
}

DisplayObject* Builder::find(std::string_view name) const
{
    for (const auto& [key, element] : mBuilt.mElements) {
        if (key == name)
            return element.get();
    }
    if (mOptions.earlier)
        return (*mOptions.earlier)[name].get();
    return nullptr;
}

DisplayObject& Builder::standIn(std::string_view name) const
{
    engine::utils::StrictMode::reportMissing("layout element", mOwner.className() + " reads \"" + std::string(name) + "\", not made");
    if (!mStandIn)
        mStandIn = runtime::make<engine::display::Sprite>();
    return *mStandIn;
}

double Builder::pixels(const Len& len) const
{
    switch (len.unit) {
    case Len::Unit::None:
        return 0;
    case Len::Unit::U:
        return len.n * mCtx.u;
    case Len::Unit::R:
        return len.n * mCtx.r;
    case Len::Unit::RW:
        return len.n * mCtx.rw;
    case Len::Unit::Px:
        return len.n;
    case Len::Unit::Fn:
        return len.fn(mCtx);
    case Len::Unit::Font:
        return len.font();
    }
    return 0;
}

runtime::Ref<engine::textures::TextureAtlas> Builder::atlasOf(const Spec& spec)
{
    if (spec.shared)
        return *spec.shared;
    if (!spec.atlas)
        return mOptions.atlas;
    auto* control = dynamic_cast<VQToolkitControl*>(&mOwner);
    if (!control)
        return nullptr;
    try {
        return control->getAtlas(spec.atlas);
    } catch (const std::exception&) {
        return nullptr;
    }
}

runtime::Ref<DisplayObject> Builder::make(const Spec& spec)
{
    const bool pictured = spec.kind == Kind::Image || spec.kind == Kind::Scale9 || spec.kind == Kind::Scale3
        || spec.kind == Kind::Button || spec.kind == Kind::ProgressBar;
    runtime::Ref<engine::textures::TextureAtlas> atlas;
    if (pictured) {
        atlas = atlasOf(spec);
        if (!atlas) {
            report(spec, std::string("no atlas ") + (spec.atlas ? spec.atlas : ""));
            return nullptr;
        }
    }
    const std::string region = spec.region ? spec.region : "";
    try {
        switch (spec.kind) {
        case Kind::Image:
            return image(atlas, region, spec.touchable);
        case Kind::Scale9:
            return scale9(atlas, region, { spec.grid.x, spec.grid.y, spec.grid.width, spec.grid.height });
        case Kind::Scale3:
            return scale3(atlas, region, spec.grid.x, spec.grid.y);
        case Kind::Button: {
            auto made = button(atlas, region, spec.down ? spec.down : "", spec.icon ? spec.icon : "",
                spec.downIcon ? spec.downIcon : "");
            if (spec.disabled)
                made->setDisabledSkin(image(atlas, spec.disabled));
            return made;
        }
        case Kind::BitmapText:
            if (!spec.font)
                report(spec, "a bitmap text without a font");
            [[fallthrough]];
        case Kind::Text: {
            auto field = text(pixels(spec.width), pixels(spec.height), spec.text ? spec.text : "",
                spec.size.given() ? pixels(spec.size) : 12, spec.color, spec.bold, spec.font ? spec.font : "Verdana");
            if (spec.hAlign)
                field->setHAlign(spec.hAlign);
            if (spec.vAlign)
                field->setVAlign(spec.vAlign);
            field->setTouchable(spec.touchable);
            return field;
        }
        case Kind::Sprite:
            return runtime::make<engine::display::Sprite>();
        case Kind::Control:
            return runtime::make<toolkit::core::ToolkitControl>();
        case Kind::List:
            return runtime::make<VQList>();
        case Kind::ProgressBar: {
            auto bar = runtime::make<VQProgressBar>();
            if (spec.region)
                bar->setBgSkin(image(atlas, region));
            if (spec.down)
                bar->setFillSkin(image(atlas, spec.down));
            return bar;
        }
        case Kind::Custom:
            return nullptr;
        }
    } catch (const std::exception& error) {
        report(spec, error.what());
    }
    return nullptr;
}

bool Builder::place(const Spec& spec, const runtime::Ref<DisplayObject>& element)
{
    if (spec.name && find(spec.name))
        report(spec, "a duplicate name");
    DisplayObjectContainer* parent = mOptions.root;
    if (spec.parent) {
        parent = dynamic_cast<DisplayObjectContainer*>(find(spec.parent));
        if (!parent) {
            report(spec, std::string("an unknown parent \"") + spec.parent + "\"");
            return false;
        }
    }
    if (!parent) {
        report(spec, "no parent");
        return false;
    }
    mCtx.mIt = element.get();
    // Pictures are drawn at the UI scale unless the row scales them itself.
    const bool picture = spec.kind == Kind::Image || spec.kind == Kind::Scale9 || spec.kind == Kind::Scale3;
    if (spec.scale.given())
        element->setScale(pixels(spec.scale));
    else if (picture && !spec.scaleX.given() && !spec.scaleY.given())
        element->setScale(mCtx.u);
    if (spec.scaleX.given())
        element->setScaleX(pixels(spec.scaleX));
    if (spec.scaleY.given())
        element->setScaleY(pixels(spec.scaleY));
    const bool boxed = spec.kind == Kind::Text || spec.kind == Kind::BitmapText;
    if (spec.width.given() && !boxed)
        element->setWidth(pixels(spec.width));
    if (spec.height.given() && !boxed)
        element->setHeight(pixels(spec.height));
    if (spec.x.given())
        element->setX(pixels(spec.x));
    if (spec.y.given())
        element->setY(pixels(spec.y));
    if (spec.hidden)
        element->setVisible(false);
    mCtx.mIt = nullptr;
    if (spec.below) {
        auto* sibling = find(spec.below);
        if (!sibling || sibling->parent() != parent) {
            report(spec, std::string("an unknown sibling \"") + spec.below + "\"");
            return false;
        }
        parent->addChildAt(element, parent->getChildIndex(sibling));
    } else {
        parent->addChild(element);
    }
    mBuilt.mElements.emplace_back(spec.name ? spec.name : "", element);
    return true;
}

namespace detail {

void listenTap(DisplayObject& element, const runtime::Listener& listener)
{
    element.addEventListener(engine::events::Event::TRIGGERED, listener);
}

void listenTouch(DisplayObject& element, const runtime::Listener& listener)
{
    element.addEventListener(engine::events::TouchEvent::TOUCH, listener);
}

}

}
