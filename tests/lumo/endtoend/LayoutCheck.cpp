#include "lumo/endtoend/LayoutCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <utility>

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Image.h"
#include "engine/display/QuadBatch.h"
#include "engine/display/Quad.h"
#include "engine/events/TouchEvent.h"
#include "engine/filters/FragmentFilter.h"
#include "engine/text/TextField.h"
#include "engine/textures/ConcreteTexture.h"
#include "engine/textures/SubTexture.h"
#include "lumo/ui/components/VQProgressBar.h"
#include "runtime/JSON.h"
#include "runtime/display/BitmapData.h"
#include "runtime/geom/Matrix.h"
#include "runtime/geom/Rectangle.h"
#include "support/ManualLoop.h"
#include "toolkit/controls/Button.h"
#include "toolkit/controls/IViewPort.h"
#include "toolkit/controls/ProgressBar.h"
#include "toolkit/controls/ScrollContainer.h"
#include "toolkit/controls/Scroller.h"
#include "toolkit/controls/text/BitmapFontTextRenderer.h"
#include "toolkit/controls/text/StageTextTextEditor.h"
#include "toolkit/core/ToolkitControl.h"
#include "toolkit/display/ScaleImageBase.h"
#include "toolkit/text/BitmapFontTextFormat.h"

namespace layout_check {

namespace layout_detail {

// A pixel of anti-aliasing or rounding either way is no fault.
constexpr double kSlack = 2;

struct Area {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    double width() const { return std::max(0.0, x1 - x0); }
    double height() const { return std::max(0.0, y1 - y0); }
    bool empty() const { return width() <= 0 || height() <= 0; }
    Area cut(const Area& o) const { return { std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1) }; }
    bool holds(const Area& o) const { return x0 <= o.x0 + kSlack && y0 <= o.y0 + kSlack && x1 >= o.x1 - kSlack && y1 >= o.y1 - kSlack; }
    bool pastBy(const Area& inner, double margin) const
    {
        return inner.x0 < x0 - margin || inner.y0 < y0 - margin || inner.x1 > x1 + margin || inner.y1 > y1 + margin;
    }
    std::string text() const
    {
        char out[80];
        std::snprintf(out, sizeof out, "(%.0f,%.0f)-(%.0f,%.0f)", x0, y0, x1, y1);
        return out;
    }
};

// What the stage paints, in painting order.
struct Painted {
    enum { Text, Picture } kind = Picture;
    Area box; // on the stage, cut to the clip rectangles around it
    Area whole; // on the stage, before the cut
    double alpha = 1;
    std::string element;
    uint32_t colour = 0;
    // An outline or a glow makes its own contrast.
    bool filtered = false;
    Area fieldBox;
    std::optional<Area> clip; // of the fixed panels around it
    double fontPixels = 0;
    // A picture a button shows beside its skin: its words or icon, drawn as a picture.
    bool words = false;
    // The tutorial's ring round the control to tap.
    bool highlight = false;
    // The innermost button around it, an index into the walk's buttons; -1: none.
    int button = -1;
    engine::display::DisplayObject* object = nullptr; // a picture's own, for the picture contrast
};

// A button as the walk meets it: what it paints is painted[first, last).
struct ButtonSeen {
    Area box;
    std::string element;
    size_t first = 0, last = 0;
    Area whole; // before the clips' cut
};

struct Walked {
    std::vector<Painted> painted;
    std::vector<ButtonSeen> buttons;
};

Area onStage(engine::display::DisplayObject& object, const runtime::geom::Rectangle& local, engine::display::DisplayObject& stage)
{
    auto m = object.getTransformationMatrix(&stage);
    Area out { 1e18, 1e18, -1e18, -1e18 };
    for (auto [x, y] : { std::pair(local.x, local.y), { local.x + local.width, local.y }, { local.x, local.y + local.height },
             { local.x + local.width, local.y + local.height } }) {
        auto p = m.transformPoint({ x, y });
        out = { std::min(out.x0, p.x), std::min(out.y0, p.y), std::max(out.x1, p.x), std::max(out.y1, p.y) };
    }
    return out;
}

std::string shortClass(const std::string& name)
{
    auto at = name.rfind("::");
    return at == std::string::npos ? name : name.substr(at + 2);
}

bool generic(const std::string& className) { return className.rfind("engine.", 0) == 0 || className.rfind("toolkit.", 0) == 0; }

// At most `limit` characters, cut on a character boundary.
std::string clipped(const std::string& text, size_t limit)
{
    std::string out;
    size_t count = 0;
    for (size_t i = 0; i < text.size() && count < limit; ++count) {
        size_t length = 1;
        auto lead = static_cast<unsigned char>(text[i]);
        length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        for (size_t k = 0; k < length && i < text.size(); ++k, ++i)
            out += text[i] == '\n' || text[i] == '\r' || text[i] == '\t' ? ' ' : text[i];
    }
    return count >= limit ? out + "…" : out;
}

// "Owner: named/path/Class#name "text"": the nearest game class around it, up to three named
// ancestors, the element's own class and name.
std::string describe(engine::display::DisplayObject& object, engine::display::DisplayObject& stage)
{
    std::string owner;
    std::vector<std::string> names;
    for (auto* up = object.parent(); up && up != &stage; up = up->parent()) {
        if (owner.empty() && !generic(up->className()))
            owner = shortClass(up->className());
        if (!up->name().empty() && names.size() < 3)
            names.push_back(up->name());
    }
    std::string out = owner.empty() ? "" : owner + ": ";
    for (auto name = names.rbegin(); name != names.rend(); ++name)
        out += *name + "/";
    out += shortClass(object.className());
    if (!object.name().empty())
        out += "#" + object.name();
    if (auto* field = dynamic_cast<engine::text::TextField*>(&object))
        out += " \"" + clipped(field->text(), 24) + "\"";
    else if (auto* label = dynamic_cast<toolkit::controls::text::BitmapFontTextRenderer*>(&object))
        out += " \"" + clipped(label->text(), 24) + "\"";
    return out;
}

bool blank(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; });
}

// The tutorial's ring round the control a tap must reach.
bool isHighlight(engine::display::DisplayObject& object) { return object.name() == "highlight"; }

// Where the walk stands: the clips around it (`clip` every one, `panel` only those of fixed
// panels: a row scrolled half out of its list's view port is cut by it on purpose), the alpha,
// the innermost button and whether it is inside that button's words rather than its skin.
struct Around {
    std::optional<Area> clip, panel;
    double alpha = 1;
    int button = -1;
    bool words = false;
};

void walk(engine::display::DisplayObject& object, engine::display::DisplayObject& stage, Around at, Walked& walked)
{
    auto& painted = walked.painted;
    if (!object.hasVisibleArea())
        return;
    at.alpha *= object.alpha();
    if (at.alpha < 0.05)
        return;
    auto& clip = at.clip;
    auto& panel = at.panel;
    const double alpha = at.alpha;
    auto cutTo = [&](Area box) { return clip ? box.cut(*clip) : box; };
    auto addText = [&](const runtime::geom::Rectangle& drawn, const runtime::geom::Rectangle& own, uint32_t colour, double size) {
        if (drawn.width <= 0 || drawn.height <= 0)
            return;
        Painted text;
        text.kind = Painted::Text;
        text.whole = onStage(object, drawn, stage);
        text.alpha = alpha;
        text.element = describe(object, stage);
        text.box = cutTo(text.whole);
        text.fieldBox = onStage(object, own, stage);
        text.clip = panel;
        text.colour = colour & 0xFFFFFF;
        text.filtered = static_cast<bool>(object.filter());
        text.button = at.button;
        auto m = object.getTransformationMatrix(&stage);
        text.fontPixels = (std::isnan(size) ? drawn.height : size) * std::sqrt(std::abs(m.a * m.d - m.b * m.c));
        if (!text.box.empty())
            painted.push_back(std::move(text));
    };
    if (auto* field = dynamic_cast<engine::text::TextField*>(&object)) {
        // A field changed since the picture was drawn is not in it, and measuring it would
        // redraw it, disposing the texture the drawn picture still holds.
        if (!blank(field->text()) && !field->requiresRedraw())
            addText(field->textBounds(), field->getBounds(field), field->color(), field->fontSize());
        return;
    }
    if (auto* label = dynamic_cast<toolkit::controls::text::BitmapFontTextRenderer*>(&object)) {
        auto& format = label->textFormat();
        if (!blank(label->text()) && label->characterBatch() && format)
            addText(label->characterBatch()->getBounds(label), { 0, 0, label->width(), label->height() }, format->color, format->size);
        return;
    }
    // A nine- or three-slice skin paints its pieces as one picture of its own size.
    if (dynamic_cast<engine::display::Quad*>(&object) || dynamic_cast<toolkit::display::ScaleImageBase*>(&object)) {
        Painted picture;
        picture.whole = onStage(object, object.getBounds(&object), stage);
        picture.alpha = alpha;
        picture.element = describe(object, stage);
        picture.box = cutTo(picture.whole);
        picture.button = at.button;
        picture.words = at.words;
        picture.highlight = isHighlight(object);
        picture.object = &object;
        if (!picture.box.empty())
            painted.push_back(std::move(picture));
        return;
    }
    if (auto* control = dynamic_cast<toolkit::core::ToolkitControl*>(&object); control && control->clipRect()) {
        const Area own = onStage(*control, *control->clipRect(), stage);
        clip = cutTo(own);
        if (!dynamic_cast<toolkit::controls::Scroller*>(control))
            panel = panel ? panel->cut(own) : own;
    }
    // A button's first child is its skin; what it shows beside it is its words or icon.
    auto* button = dynamic_cast<toolkit::controls::Button*>(&object);
    size_t seen = walked.buttons.size();
    if (button) {
        const Area whole = onStage(object, object.getBounds(&object), stage);
        walked.buttons.push_back({ cutTo(whole), describe(object, stage), painted.size(), 0, whole });
        at.button = static_cast<int>(seen);
    }
    auto child = [&](engine::display::DisplayObject& inner, int32_t index) {
        Around in = at;
        if (button)
            in.words = index > 0;
        walk(inner, stage, in, walked);
    };
    // A scroll container's children are its content's; what it draws is its own list, the
    // scroller whose clip cuts that content among them.
    if (auto* scroll = dynamic_cast<toolkit::controls::ScrollContainer*>(&object)) {
        for (int32_t i = 0; i < scroll->rawNumChildren(); ++i)
            child(*scroll->rawGetChildAt(i), i);
    } else if (auto* container = dynamic_cast<engine::display::DisplayObjectContainer*>(&object)) {
        for (int32_t i = 0; i < container->numChildren(); ++i)
            child(*container->getChildAt(i), i);
    }
    if (button) {
        // A button of one picture and no text has its words drawn into its skin.
        auto& b = walked.buttons[seen];
        b.last = painted.size();
        if (b.last == b.first + 1 && painted[b.first].kind == Painted::Picture && painted[b.first].button == at.button)
            painted[b.first].words = true;
    }
}

double channel(uint32_t value)
{
    double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(uint32_t rgb) { return 0.2126 * channel(rgb >> 16 & 0xFF) + 0.7152 * channel(rgb >> 8 & 0xFF) + 0.0722 * channel(rgb & 0xFF); }

double contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

uint32_t unmultiplied(uint32_t argb)
{
    uint32_t a = argb >> 24;
    if (a == 0)
        return 0;
    if (a == 255)
        return argb & 0xFFFFFF;
    auto part = [&](int shift) { return std::min<uint32_t>(255, (argb >> shift & 0xFF) * 255 / a); };
    return part(16) << 16 | part(8) << 8 | part(0);
}

// The contrast of the text's colour with what lies behind it in the shot: the middle brightness
// of the box's pixels that are not the text's own colour (the glyphs are the smaller part of any
// box); when nearly all of them are, the text is on its own colour. `ground` is that pixel.
double measuredContrast(const Painted& text, const runtime::display::BitmapData& shot, double scaleX, double scaleY, uint32_t& ground)
{
    const uint32_t colour = text.colour;
    const double own = luminance(colour);
    const int x0 = std::max(0, static_cast<int>(std::floor(text.box.x0 * scaleX)));
    const int y0 = std::max(0, static_cast<int>(std::floor(text.box.y0 * scaleY)));
    const int x1 = std::min(shot.width(), static_cast<int>(std::ceil(text.box.x1 * scaleX)));
    const int y1 = std::min(shot.height(), static_cast<int>(std::ceil(text.box.y1 * scaleY)));
    std::vector<std::pair<double, uint32_t>> all, behind;
    for (int y = y0; y < y1; ++y) {
        const uint32_t* row = shot.pixels() + static_cast<size_t>(y) * static_cast<size_t>(shot.width());
        for (int x = x0; x < x1; ++x) {
            uint32_t rgb = unmultiplied(row[x]);
            double l = luminance(rgb);
            all.push_back({ l, rgb });
            auto near = [&](int shift) { return std::abs(int(rgb >> shift & 0xFF) - int(colour >> shift & 0xFF)) <= 40; };
            if (!(near(16) && near(8) && near(0)))
                behind.push_back({ l, rgb });
        }
    }
    if (all.empty())
        return 21;
    auto& from = behind.size() * 4 >= all.size() ? behind : all;
    std::nth_element(from.begin(), from.begin() + static_cast<ptrdiff_t>(from.size() / 2), from.end());
    ground = from[from.size() / 2].second;
    return contrast(own, from[from.size() / 2].first);
}

// Whether a tenth of the area's pixels differ between the two drawings of the stage.
bool differs(const runtime::display::BitmapData& a, const runtime::display::BitmapData& b, const Area& area, double scaleX, double scaleY)
{
    const int x0 = std::max(0, static_cast<int>(std::ceil(area.x0 * scaleX)));
    const int y0 = std::max(0, static_cast<int>(std::ceil(area.y0 * scaleY)));
    const int x1 = std::min(a.width(), static_cast<int>(std::floor(area.x1 * scaleX)));
    const int y1 = std::min(a.height(), static_cast<int>(std::floor(area.y1 * scaleY)));
    size_t changed = 0, all = 0;
    for (int y = y0; y < y1; ++y) {
        const size_t at = static_cast<size_t>(y) * static_cast<size_t>(a.width());
        for (int x = x0; x < x1; ++x, ++all) {
            const uint32_t p = a.pixels()[at + x], q = b.pixels()[at + x];
            for (int shift : { 16, 8, 0 }) {
                if (std::abs(int(p >> shift & 0xFF) - int(q >> shift & 0xFF)) > 24) {
                    ++changed;
                    break;
                }
            }
        }
    }
    return all > 0 && changed * 10 >= all;
}

// Whether `object` lies in `container`'s tree.
bool partOf(engine::display::DisplayObject& object, engine::display::DisplayObject& container)
{
    for (auto* up = &object; up; up = up->parent()) {
        if (up == &container)
            return true;
    }
    return false;
}

// What a tap at `at` reaches among what is painted before the ring, the ring's own layer (the
// tutorial's dim and the ring, which hand the tap on) left out: the engine's hit test, run on
// that earlier part of the tree.
engine::display::DisplayObject* hitBeneath(engine::display::DisplayObject& ring, engine::display::DisplayObject& stage, runtime::geom::Point at)
{
    using engine::display::DisplayObject;
    DisplayObject* layer = ring.parent() && ring.parent() != &stage ? ring.parent() : &ring;
    std::vector<DisplayObject*> chain;
    for (auto* up = layer->parent(); up; up = up->parent())
        chain.insert(chain.begin(), up);
    if (chain.empty() || chain.front() != &stage)
        return nullptr;
    auto children = [](DisplayObject& of, std::vector<DisplayObject*>& out) {
        out.clear();
        if (auto* scroll = dynamic_cast<toolkit::controls::ScrollContainer*>(&of)) {
            for (int32_t i = 0; i < scroll->rawNumChildren(); ++i)
                out.push_back(scroll->rawGetChildAt(i).get());
        } else if (auto* container = dynamic_cast<engine::display::DisplayObjectContainer*>(&of)) {
            for (int32_t i = 0; i < container->numChildren(); ++i)
                out.push_back(container->getChildAt(i).get());
        }
    };
    auto local = [&](DisplayObject& of) {
        auto m = of.getTransformationMatrix(&stage);
        m.invert();
        return m.transformPoint(at);
    };
    std::function<DisplayObject*(size_t)> under = [&](size_t k) -> DisplayObject* {
        DisplayObject& here = *chain[k];
        if (!here.visible() || !here.touchable())
            return nullptr;
        if (auto* control = dynamic_cast<toolkit::core::ToolkitControl*>(&here); control && control->clipRect()) {
            auto p = local(here);
            if (!control->clipRect()->contains(p.x, p.y))
                return nullptr;
        }
        DisplayObject* branch = k + 1 < chain.size() ? chain[k + 1] : layer;
        if (branch != layer) {
            if (auto* hit = under(k + 1))
                return hit;
        }
        std::vector<DisplayObject*> all;
        children(here, all);
        auto mine = std::find(all.begin(), all.end(), branch);
        for (auto it = std::make_reverse_iterator(mine); it != all.rend(); ++it) {
            if ((*it)->scaleX() == 0 || (*it)->scaleY() == 0)
                continue;
            if (auto* hit = (*it)->hitTest(local(**it), true))
                return hit;
        }
        return nullptr;
    };
    return under(0);
}

// What takes a tap that reaches `hit`: the nearest button or touch listener round it. A scroller
// or a list's view port takes a touch to scroll, not to choose: what lies in a row and takes no
// tap of its own is the row's, and a row that listens for none takes none. A listener spread
// over most of the stage hears a tap anywhere (a story's "tap to go on", the game's own); it
// makes no picture under it a control.
engine::display::DisplayObject* tapTaker(engine::display::DisplayObject* hit, engine::display::DisplayObject& stage,
    const std::function<bool(engine::display::DisplayObject&)>& everywhere)
{
    for (auto* up = hit; up && up != &stage; up = up->parent()) {
        if (dynamic_cast<toolkit::controls::Scroller*>(up) || dynamic_cast<toolkit::controls::IViewPort*>(up))
            return nullptr;
        if (dynamic_cast<toolkit::controls::Button*>(up))
            return up;
        if (up->hasEventListener(engine::events::TouchEvent::TOUCH) && !everywhere(*up))
            return up;
    }
    return nullptr;
}

// The object's box on the stage (a control of no size of its own: what it paints, `parts`),
// cut to the clip rectangles around it.
Area clippedBox(engine::display::DisplayObject& object, engine::display::DisplayObject& stage, const std::vector<Area>& parts)
{
    Area box = onStage(object, object.getBounds(&object), stage);
    if (box.empty() && !parts.empty()) {
        box = parts.front();
        for (const Area& part : parts)
            box = { std::min(box.x0, part.x0), std::min(box.y0, part.y0), std::max(box.x1, part.x1), std::max(box.y1, part.y1) };
    }
    for (auto* up = object.parent(); up && up != &stage; up = up->parent()) {
        if (auto* control = dynamic_cast<toolkit::core::ToolkitControl*>(up); control && control->clipRect())
            box = box.cut(onStage(*control, *control->clipRect(), stage));
    }
    return box;
}

double depth(const Area& both);

// A picture reaching at most this far over another's edge only touches it: rims, shadows and
// the rounding of laid out numbers.
constexpr double kPoke = 4;

// Whether the picture painted[k] is a blank in the shot: nothing painted after it reaches over
// it, and nearly all its pixels are one colour.
bool blankInShot(size_t k, const std::vector<Painted>& painted, const runtime::display::BitmapData& shot, double scaleX, double scaleY)
{
    const Area& box = painted[k].box;
    if (box.width() <= 2 * kPoke || box.height() <= 2 * kPoke)
        return false;
    for (size_t m = k + 1; m < painted.size(); ++m) {
        if (depth(painted[m].box.cut(box)) > kPoke)
            return false;
    }
    const int x0 = std::max(0, static_cast<int>(std::ceil(box.x0 * scaleX)));
    const int y0 = std::max(0, static_cast<int>(std::ceil(box.y0 * scaleY)));
    const int x1 = std::min(shot.width(), static_cast<int>(std::floor(box.x1 * scaleX)));
    const int y1 = std::min(shot.height(), static_cast<int>(std::floor(box.y1 * scaleY)));
    if (x1 <= x0 || y1 <= y0)
        return false;
    std::vector<uint32_t> pixels;
    for (int y = y0; y < y1; ++y) {
        const uint32_t* row = shot.pixels() + static_cast<size_t>(y) * static_cast<size_t>(shot.width());
        for (int x = x0; x < x1; ++x)
            pixels.push_back(row[x] & 0xFFFFFF);
    }
    std::vector<uint32_t> sorted = pixels;
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<ptrdiff_t>(sorted.size() / 2), sorted.end());
    const uint32_t middle = sorted[sorted.size() / 2];
    auto near = [&](uint32_t rgb) {
        for (int shift : { 16, 8, 0 }) {
            if (std::abs(int(rgb >> shift & 0xFF) - int(middle >> shift & 0xFF)) > 12)
                return false;
        }
        return true;
    };
    return static_cast<double>(std::count_if(pixels.begin(), pixels.end(), near)) >= 0.9 * static_cast<double>(pixels.size());
}

// The share of the middle of `box` (its outer fifth on each side left out: rims, corners and
// shading bands) whose pixels stand out from its middle colour as words or a drawn sign do.
double markShare(const Area& box, const runtime::display::BitmapData& shot, double scaleX, double scaleY)
{
    const double insetX = box.width() / 5, insetY = box.height() / 5;
    const int x0 = std::max(0, static_cast<int>(std::ceil((box.x0 + insetX) * scaleX)));
    const int y0 = std::max(0, static_cast<int>(std::ceil((box.y0 + insetY) * scaleY)));
    const int x1 = std::min(shot.width(), static_cast<int>(std::floor((box.x1 - insetX) * scaleX)));
    const int y1 = std::min(shot.height(), static_cast<int>(std::floor((box.y1 - insetY) * scaleY)));
    if (x1 <= x0 || y1 <= y0)
        return 1;
    std::vector<double> light;
    for (int y = y0; y < y1; ++y) {
        const uint32_t* row = shot.pixels() + static_cast<size_t>(y) * static_cast<size_t>(shot.width());
        for (int x = x0; x < x1; ++x)
            light.push_back(luminance(row[x] & 0xFFFFFF));
    }
    std::vector<double> sorted = light;
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<ptrdiff_t>(sorted.size() / 2), sorted.end());
    const double middle = sorted[sorted.size() / 2];
    // Ink stands out by the contrast a text needs; a lighter band of the same skin does not.
    const auto marks = std::count_if(light.begin(), light.end(), [&](double l) { return contrast(l, middle) >= 2.2; });
    return static_cast<double>(marks) / static_cast<double>(light.size());
}

// The bars the walk painted a part of, each once.
std::vector<engine::display::DisplayObject*> barsAmong(const std::vector<Painted>& painted, engine::display::DisplayObject& stage)
{
    std::vector<engine::display::DisplayObject*> bars;
    for (const Painted& p : painted) {
        for (auto* up = p.object ? p.object->parent() : nullptr; up && up != &stage; up = up->parent()) {
            if (dynamic_cast<lumo::ui::components::VQProgressBar*>(up) || dynamic_cast<toolkit::controls::ProgressBar*>(up)) {
                if (std::find(bars.begin(), bars.end(), up) == bars.end())
                    bars.push_back(up);
                break;
            }
        }
    }
    return bars;
}

// A bar's fill when its value lies above its least, and what a redraw leaves out to tell what
// it paints: a clipped fill's layer is drawn flattened, so leaving out the picture alone would
// change nothing. Nulls otherwise.
std::pair<engine::display::DisplayObject*, engine::display::DisplayObject*> filledPart(engine::display::DisplayObject& bar)
{
    if (auto* vq = dynamic_cast<lumo::ui::components::VQProgressBar*>(&bar)) {
        if (vq->value() <= 0 || !vq->fillSkin())
            return {};
        engine::display::DisplayObject* layer = vq->fillLayer() ? vq->fillLayer().get() : nullptr;
        return { vq->fillSkin().get(), layer ? layer : vq->fillSkin().get() };
    }
    auto& plain = dynamic_cast<toolkit::controls::ProgressBar&>(bar);
    if (plain.value() <= plain.minimum() || !plain.fillSkin())
        return {};
    return { plain.fillSkin().get(), plain.fillSkin().get() };
}

bool allowedBy(std::span<const Allowed> allowed, Kind kind, const std::string& over, const std::string& under, double past)
{
    return std::any_of(allowed.begin(), allowed.end(), [&](const Allowed& a) {
        return a.kind == kind && over.find(a.over) != std::string::npos && (under.empty() || under.find(a.under) != std::string::npos)
            && (a.reach <= 0 || past <= a.reach + kSlack);
    });
}

// How far one of two overlapping things reaches into the other: the overlap's narrower side.
double depth(const Area& both) { return std::min(both.width(), both.height()); }

// How far the box lies past the stage's edges, at its furthest.
double pastStage(const Area& box, const Area& stage)
{
    return std::max({ stage.x0 - box.x0, stage.y0 - box.y0, box.x1 - stage.x1, box.y1 - stage.y1, 0.0 });
}

std::string jsonText(const std::string& text)
{
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            out += '\\', out += c;
        else if (static_cast<unsigned char>(c) < 0x20) {
            char code[8];
            std::snprintf(code, sizeof code, "\\u%04x", c);
            out += code;
        } else
            out += c;
    }
    return out + "\"";
}

}

using namespace layout_detail;

std::string_view kindName(Kind kind)
{
    switch (kind) {
    case Kind::TextsOverlap:
        return "texts-overlap";
    case Kind::PictureOverText:
        return "picture-over-text";
    case Kind::TextPastItsBox:
        return "text-past-its-box";
    case Kind::OffStage:
        return "off-stage";
    case Kind::LowContrast:
        return "low-contrast";
    case Kind::TextOverButton:
        return "text-over-button";
    case Kind::HighlightOffTarget:
        return "highlight-off-target";
    case Kind::PictureOverPicture:
        return "picture-over-picture";
    case Kind::BlankOverContent:
        return "blank-over-content";
    case Kind::BlankControl:
        return "blank-control";
    case Kind::CoveredTakesTap:
        return "covered-takes-tap";
    case Kind::BarWithoutFill:
        return "bar-without-fill";
    }
    return "?";
}

std::span<const Allowed> allowedFaults()
{
    static const std::vector<Allowed> table {
        { Kind::OffStage, "BtnBottomMenuItem: Image", "", "the bar's home entry starts 10 units left of the stage, in its picture's blank margin", 10 },
        { Kind::OffStage, "BgPage: Image", "", "the page background is scaled to cover the whole stage and centred, so on a screen of other proportions it runs past two edges" },
        { Kind::OffStage, "WelcomeBG: Image", "", "the welcome stage's background covers the whole stage, centred, past two edges on a screen of other proportions" },
        { Kind::OffStage, "TeamPage: Image", "", "the ripple under the crew's header runs on past the stage's left edge, 26 units", 26 },
        { Kind::OffStage, "FirstPage: Image", "", "the home page's dial stands 90 units under the menu bar's top, its foot 6 units under the stage", 6 },
        { Kind::OffStage, "FirstPage: Image#ship", "", "the harbour's ship sails out past the left edge and comes back in from the right, at most its own 160 units out", 160 },
        { Kind::OffStage, "FamilyCaiQuanPage: Image", "", "the opponent leans in from 30 units past the left edge", 30 },
        { Kind::OffStage, "GameGuide: Image", "", "the tutorial's ring is centred on a bottom menu entry and ends 4 units under the stage's foot", 4 },
        { Kind::TextsOverlap, "SystemNoticeView: ", "", "a system notice crosses the page on its own strip for a few seconds" },
        { Kind::PictureOverText, "SystemNoticeView: ", "", "a system notice crosses the page on its own strip for a few seconds" },
        { Kind::TextsOverlap, "FightPage: TextField \"-", "FightRoleCell: ", "a damage figure rises over the fighter it strikes and fades out" },
        { Kind::PictureOverText, "ConvertedMovieClip: baoji/", "", "a critical hit's flash plays beside its target for a few frames, over its name and damage" },
        { Kind::PictureOverPicture, "ConvertedMovieClip: ", "", "a fight's skill and hit clips play over the fighters and each other for a few frames" },
        { Kind::OffStage, "ConvertedMovieClip: FGSZ_effect/", "", "a group skill's opening clip shows the caster's body leaning in from the lower right, 110 units past the edge", 110 },
        { Kind::OffStage, "ConvertedMovieClip: roleenemy/", "", "the contest's enemy portrait starts 12 units past the left edge as it slides in", 12 },
        { Kind::TextsOverlap, "FightSpeekText: ", "FightRoleCell: ", "a story speech bubble stands under its speaker's face, over the next row's name, for its two seconds" },
        { Kind::PictureOverText, "FightSpeekText: Scale9Image", "FightRoleCell: ", "a story speech bubble's frame stands under its speaker's face, over the next row's name, for its two seconds" },
        { Kind::PictureOverText, "CanJuanSuccessPopWindow2: moneyBanner/", "CanJuanSuccessPopWindow2: TextField", "a replayed robbery's money banner comes to rest over the window's top, the fighters' names and the fragment line under it" },
        { Kind::LowContrast, "CanJuanSuccessPopWindow2: TextField#fighter", "", "a robbery's money banner comes to rest over the fighters' names, measured on the banner that hides them" },
        { Kind::LowContrast, "CanJuanSuccessPopWindow2: TextField#fragmentLine", "", "a robbery's money banner comes to rest over the fragment line, measured on the banner that hides it" },
        { Kind::PictureOverText, "ZhanBaoListRender: toolkit-list-scroller/Image#win", "ZhanBaoListRender: ", "a report's win badge sits on the lower corner of the winner's rank badge, over the rank's foot" },
        { Kind::PictureOverText, "ListRender: toolkit-list-scroller/Image", "TextField \"品质：\"",
            "a row's grade badge stands right after its caption, over the blank right half of the caption's full-width colon", 14 },
        { Kind::PictureOverText, "VQButton: Image", "SkillSelectListRender: toolkit-list-scroller/TextField",
            "the skill choice's page buttons straddle the foot of its list; a row under them scrolls up into view", 10 },
        { Kind::TextsOverlap, "ContinuousLandingListRender: ", "\"连续登录      天\"", "the day's number stands in the blanks its line leaves for it" },
        { Kind::TextsOverlap, "Layer: ", "\"升级到　级送\"", "the red level stands in the space its prize line leaves for it" },
        { Kind::PictureOverText, "ZhaoCaiCell: toolkit-scroll-container-scroller/Image", "TextField \"现有　", "the gold icon stands in the space the gold line leaves for it" },
        { Kind::TextPastItsBox, "ZhaoCaiCell: toolkit-scroll-container-scroller/TextField#ticker", "", "the ticker of other players' wins scrolls its lines through its window" },
        { Kind::PictureOverText, "VQButton: toolkit-list-scroller/Image", "RealmBreakHeadListRender: ",
            "the soul picked for the next practice is marked by a mask over its whole head, its count badge included" },
        { Kind::PictureOverText, "GameGuide: Image", "", "the tutorial's guide and speech box stand over the page it dims, clear of the ringed control" },
        { Kind::HighlightOffTarget, "GuideArrow: ", "", "the tip of the tutorial's bobbing arrow touches the edge of the control it points at", 12 },
        { Kind::PictureOverText, "GuideArrow: ", "", "the tutorial's arrow bobs beside its ring, pointing in at it over what lies next to the ringed control" },
        { Kind::TextOverButton, "FamilyChuangGuanPage: TextField", "FamilyChuangGuanPage: VQButton",
            "the stage challenge's status line names the button under it and stands 15 units into its top, drawn in front", 15 },
        { Kind::LowContrast, "没到时间\"", "", "a meal before its hours is greyed on purpose" },
        { Kind::LowContrast, "时间过了\"", "", "a meal past its hours is greyed on purpose" },
        { Kind::LowContrast, "吃过了\"", "", "an eaten meal is greyed on purpose" },
    };
    return table;
}

std::vector<Fault> check(engine::display::DisplayObject& stage, double stageWidth, double stageHeight,
    const runtime::display::BitmapData& shot, std::span<const Allowed> allowed, const Redraw& redraw)
{
    Walked walked;
    walk(stage, stage, {}, walked);
    const std::vector<Painted>& painted = walked.painted;
    const Area whole { 0, 0, stageWidth, stageHeight };
    const double stageArea = stageWidth * stageHeight;
    // A picture over most of the stage is a window's backdrop or dimmer: what lies under it is
    // behind a window by design, not drawn over; seen through a light dimmer, only darker.
    auto large = [&](const Painted& p) { return p.kind == Painted::Picture && p.box.width() * p.box.height() >= 0.6 * stageArea; };
    auto covers = [&](const Painted& p) { return large(p) && p.alpha >= 0.5; };
    auto opaque = [](const Painted& p) { return p.kind == Painted::Picture && p.alpha >= 0.99; };
    auto read = [](const Painted& p) { return p.kind == Painted::Text || p.words; };
    std::vector<bool> hidden(painted.size(), false), dimmed(painted.size(), false);
    for (size_t t = 0; t < painted.size(); ++t) {
        if (!read(painted[t]))
            continue;
        for (size_t k = t + 1; k < painted.size() && !hidden[t]; ++k) {
            hidden[t] = covers(painted[k]) && painted[k].box.holds(painted[t].box);
            dimmed[t] = dimmed[t] || (large(painted[k]) && painted[k].box.holds(painted[t].box));
        }
    }
    // A button is behind what a window's backdrop painted after it covers.
    auto buttonHidden = [&](const ButtonSeen& b, size_t before) {
        for (size_t m = b.last; m < before; ++m) {
            if (covers(painted[m]) && painted[m].box.holds(b.box))
                return true;
        }
        return false;
    };
    auto inside = [&](size_t index, int button) {
        return button >= 0 && walked.buttons[button].first <= index && index < walked.buttons[button].last;
    };

    std::vector<Fault> faults;
    auto report = [&](Kind kind, const std::string& over, const std::string& under, std::string detail, double past = 0) {
        if (allowedBy(allowed, kind, over, under, past))
            return;
        faults.push_back({ kind, under.empty() ? over : over + " | " + under, std::move(detail) });
    };
    const double scaleX = shot.width() / stageWidth, scaleY = shot.height() / stageHeight;
    for (size_t i = 0; i < painted.size(); ++i) {
        const Painted& p = painted[i];
        // Wholly off the stage is parked or scrolled away, unseen; partly is cut at the edge.
        if (p.box.cut(whole).empty())
            continue;
        if (whole.pastBy(p.box, kSlack))
            report(Kind::OffStage, p.element, "", p.box.text(), pastStage(p.box, whole));
        if (p.highlight) {
            // The ring hands its tap on to what lies under its middle: that must take it (a
            // button, a row or a place that listens for taps), not be a picture, a text or nothing.
            const double cx = (p.whole.x0 + p.whole.x1) / 2, cy = (p.whole.y0 + p.whole.y1) / 2;
            auto* hit = hitBeneath(*p.object, stage, { cx, cy });
            // An object's box as painted before the ring; `last`: its last picture there.
            auto seenOf = [&](engine::display::DisplayObject& object, std::optional<size_t>& last) {
                std::vector<Area> parts;
                for (size_t j = 0; j < i; ++j) {
                    if (painted[j].object && partOf(*painted[j].object, object))
                        last = j, parts.push_back(painted[j].whole);
                }
                return clippedBox(object, stage, parts);
            };
            auto* taker = tapTaker(hit, stage, [&](engine::display::DisplayObject& object) {
                std::optional<size_t> last;
                Area box = seenOf(object, last).cut(whole);
                return box.width() * box.height() >= 0.6 * stageArea;
            });
            std::optional<Area> target;
            bool behindWindow = false;
            if (taker) {
                std::optional<size_t> last;
                target = seenOf(*taker, last);
                // A window's backdrop painted over it between them stands in the tap's way.
                for (size_t m = last ? *last + 1 : i; m < i && !behindWindow; ++m)
                    behindWindow = covers(painted[m]) && painted[m].box.holds(*target);
                if (behindWindow)
                    target.reset();
            }
            if (!target) {
                char at[48];
                std::snprintf(at, sizeof at, "middle (%.0f,%.0f) on ", cx, cy);
                report(Kind::HighlightOffTarget, p.element, "",
                    at + (behindWindow ? describe(*taker, stage) + ", behind a window"
                        : hit ? describe(*hit, stage) + ", which takes no tap" : std::string("nothing")));
            }
            // Nor may what the tutorial draws after its ring hide the control it rings.
            const std::string ringed = taker ? describe(*taker, stage) : "";
            for (size_t k = i + 1; target && !target->empty() && k < painted.size(); ++k) {
                const Painted& q = painted[k];
                Area both = q.box.cut(*target);
                if (q.kind == Painted::Picture && !large(q) && !q.highlight && q.alpha >= 0.5
                    && both.width() * both.height() >= 0.1 * target->width() * target->height())
                    report(Kind::HighlightOffTarget, q.element, ringed, "over the ringed control " + both.text(), depth(both));
            }
        }
        if (!read(p) || hidden[i])
            continue;
        for (size_t k = i + 1; k < painted.size(); ++k) {
            const Painted& q = painted[k];
            if (q.kind != Painted::Picture || large(q) || q.highlight || q.alpha < 0.5 || (p.words && inside(k, p.button)))
                continue;
            Area both = p.box.cut(q.box).cut(whole);
            if (both.width() > kSlack && both.height() > kSlack && both.width() * both.height() >= 0.1 * p.box.width() * p.box.height())
                report(Kind::PictureOverText, q.element, p.element, both.text(), depth(both));
        }
        if (p.kind != Painted::Text)
            continue;
        if (p.fieldBox.pastBy(p.whole, kSlack))
            report(Kind::TextPastItsBox, p.element, "", "text " + p.whole.text() + " past its field " + p.fieldBox.text());
        else if (p.clip && p.clip->pastBy(p.whole, kSlack))
            report(Kind::TextPastItsBox, p.element, "", "text " + p.whole.text() + " cut by its panel " + p.clip->text());
        for (size_t k = i + 1; k < painted.size(); ++k) {
            const Painted& q = painted[k];
            if (q.kind != Painted::Text || hidden[k])
                continue;
            Area both = p.box.cut(q.box).cut(whole);
            if (both.width() <= kSlack || both.height() <= kSlack)
                continue;
            bool between = false;
            for (size_t m = i + 1; m < k && !between; ++m)
                between = opaque(painted[m]) && painted[m].box.holds(both);
            if (!between)
                report(Kind::TextsOverlap, q.element, p.element, both.text(), depth(both));
        }
        // A text drawn over a button it is no part of reads as that button's words, or hides them.
        for (const ButtonSeen& b : walked.buttons) {
            if (b.last > i)
                break;
            // One wholly inside the button is its label, laid on it by the button's owner.
            Area both = p.box.cut(b.box).cut(whole);
            if (b.first == b.last || b.box.holds(p.box) || both.width() <= kSlack || both.height() <= kSlack || buttonHidden(b, i))
                continue;
            bool between = false;
            for (size_t m = b.last; m < i && !between; ++m)
                between = opaque(painted[m]) && painted[m].box.holds(both);
            if (!between)
                report(Kind::TextOverButton, p.element, b.element, both.text(), depth(both));
        }
        if (!p.filtered && !dimmed[i]) {
            const double needed = p.fontPixels >= 24 ? 3 : 4.5;
            uint32_t ground = 0;
            const double ratio = measuredContrast(p, shot, scaleX, scaleY, ground);
            if (ratio < needed) {
                char detail[96];
                std::snprintf(detail, sizeof detail, "%.2f:1, needs %.1f:1, #%06x on #%06x", ratio, needed, p.colour, ground);
                report(Kind::LowContrast, p.element, "", detail);
            }
        }
    }
    // Pictures over pictures. A picture's place is the ground of the nearest container around it
    // whose own first picture (not one of its parts') is painted before it: a cell's slot, a
    // button's skin, a panel's backdrop; a list's rows have the list's. One
    // within its place lies as its container's design has it, over that container's other parts
    // too; one reaching out of its place, over a picture of another container, stands out of its
    // slot over what is beside it. A picture's own frame round it and its content on it are no
    // fault, nor is a button's words on its skin.
    std::vector<bool> behind(painted.size(), false);
    for (size_t t = 0; t < painted.size(); ++t) {
        for (size_t k = t + 1; k < painted.size() && !behind[t]; ++k)
            behind[t] = covers(painted[k]) && painted[k].box.holds(painted[t].box);
    }
    auto seen = [&](const Painted& p) { return p.kind == Painted::Picture && !large(p) && !p.highlight && p.alpha >= 0.5; };
    std::map<engine::display::DisplayObject*, size_t> firstIn;
    for (size_t j = 0; j < painted.size(); ++j) {
        if (painted[j].kind != Painted::Picture || painted[j].highlight)
            continue;
        firstIn.emplace(painted[j].object->parent(), j);
    }
    // The container a picture lies in and the index of its ground; none: {nullptr, k}.
    auto placeOf = [&](size_t k) -> std::pair<engine::display::DisplayObject*, size_t> {
        for (auto* up = painted[k].object->parent(); up; up = up->parent()) {
            auto ground = firstIn.find(up);
            if (ground != firstIn.end() && ground->second < k)
                return { up, ground->second };
        }
        return { nullptr, k };
    };
    auto outOfPlace = [&](size_t k) -> engine::display::DisplayObject* {
        auto [container, ground] = placeOf(k);
        return container && painted[ground].box.pastBy(painted[k].box, kPoke) ? container : nullptr;
    };
    std::vector<bool> blanks(painted.size(), false);
    for (size_t k = 0; k < painted.size(); ++k)
        blanks[k] = opaque(painted[k]) && seen(painted[k]) && !painted[k].words && blankInShot(k, painted, shot, scaleX, scaleY);
    for (size_t k = 0; k < painted.size(); ++k) {
        const Painted& q = painted[k];
        if (!seen(q) || q.box.cut(whole).empty())
            continue;
        auto* container = blanks[k] ? nullptr : outOfPlace(k);
        if (!blanks[k] && !container)
            continue;
        std::optional<runtime::display::BitmapData> without;
        for (size_t i = 0; i < k; ++i) {
            const Painted& p = painted[i];
            if (behind[i] || !seen(p) || read(p) || (p.button >= 0 && inside(k, p.button)))
                continue;
            Area both = p.box.cut(q.box).cut(whole);
            if (depth(both) <= kPoke || p.box.holds(q.box))
                continue;
            // A blank over its own container's parts is that container's ground or cover.
            if (blanks[k] ? partOf(*q.object, *p.object->parent()) : partOf(*p.object, *container))
                continue;
            // A mark on a panel lies under what the panel holds.
            if (auto [panel, ground] = placeOf(i); !blanks[k] && panel == p.object->parent() && painted[ground].box.holds(q.box))
                continue;
            bool between = false;
            for (size_t m = i + 1; m < k && !between; ++m)
                between = opaque(painted[m]) && painted[m].box.holds(both);
            if (between)
                continue;
            // A picture's clear margins paint nothing over what lies under them.
            if (redraw && !without) {
                without.emplace(shot.width(), shot.height(), true, 0);
                redraw(*q.object, *without);
            }
            if (without && !differs(shot, *without, both, scaleX, scaleY))
                continue;
            report(blanks[k] ? Kind::BlankOverContent : Kind::PictureOverPicture, q.element, p.element,
                q.box.text() + " over " + p.box.text(), depth(both));
        }
    }
    // A button showing nothing: no text, and no mark in the middle of any picture it shows
    // (a bare coloured shape of the test's own is a stand-in, not the pack's art).
    for (size_t b = 0; b < walked.buttons.size(); ++b) {
        const ButtonSeen& seenButton = walked.buttons[b];
        // A button mostly scrolled out of its list shows too little of itself to judge.
        const Area shown = seenButton.box.cut(whole);
        if (seenButton.first == seenButton.last || shown.width() * shown.height() < 0.5 * seenButton.whole.width() * seenButton.whole.height()
            || buttonHidden(seenButton, painted.size()))
            continue;
        bool marked = false, art = false;
        for (size_t j = seenButton.first; j < seenButton.last && !marked; ++j) {
            const Painted& part = painted[j];
            if (part.kind == Painted::Text) {
                marked = true;
                break;
            }
            art = art || dynamic_cast<engine::display::Image*>(part.object) || dynamic_cast<toolkit::display::ScaleImageBase*>(part.object);
            marked = markShare(part.box.cut(whole), shot, scaleX, scaleY) >= 0.02;
        }
        // What the page lays wholly on the button after it is its words.
        for (size_t j = seenButton.last; j < painted.size() && !marked; ++j)
            marked = depth(painted[j].box.cut(seenButton.box)) > kPoke && seenButton.box.holds(painted[j].box)
                && (painted[j].kind == Painted::Text || markShare(painted[j].box.cut(whole), shot, scaleX, scaleY) >= 0.02);
        if (art && !marked)
            report(Kind::BlankControl, seenButton.element, "", seenButton.box.text());
    }
    // A control mostly under pictures not its own that a tap still reaches: the player cannot
    // see what a tap there does. Sampled on a grid over the control.
    {
        auto everywhere = [&](engine::display::DisplayObject& object) {
            Area box = onStage(object, object.getBounds(&object), stage).cut(whole);
            return box.width() * box.height() >= 0.6 * stageArea;
        };
        std::vector<engine::display::DisplayObject*> takers;
        std::vector<size_t> lastPart;
        for (size_t j = 0; j < painted.size(); ++j) {
            if (!painted[j].object || behind[j])
                continue;
            auto* taker = tapTaker(painted[j].object, stage, everywhere);
            if (!taker)
                continue;
            auto at = std::find(takers.begin(), takers.end(), taker);
            if (at == takers.end()) {
                takers.push_back(taker);
                lastPart.push_back(j);
            } else
                lastPart[static_cast<size_t>(at - takers.begin())] = j;
        }
        constexpr int kGrid = 8;
        for (size_t t = 0; t < takers.size(); ++t) {
            engine::display::DisplayObject& taker = *takers[t];
            std::vector<Area> parts;
            for (size_t j = 0; j <= lastPart[t]; ++j) {
                if (painted[j].object && partOf(*painted[j].object, taker))
                    parts.push_back(painted[j].whole);
            }
            const Area box = clippedBox(taker, stage, parts).cut(whole);
            if (box.width() <= 2 * kPoke || box.height() <= 2 * kPoke)
                continue;
            auto point = [&](int g) {
                return runtime::geom::Point { box.x0 + (g % kGrid + 0.5) * box.width() / kGrid, box.y0 + (g / kGrid + 0.5) * box.height() / kGrid };
            };
            // Each point goes to the first picture over it; a picture whose redraw without it
            // changes nothing there (a frame's clear middle, a margin) covers none of its points.
            std::map<size_t, int> pointsOf;
            std::vector<size_t> coverOf(kGrid * kGrid, painted.size());
            for (int g = 0; g < kGrid * kGrid; ++g) {
                const auto [x, y] = point(g);
                for (size_t m = lastPart[t] + 1; m < painted.size(); ++m) {
                    const Painted& q = painted[m];
                    if (opaque(q) && !large(q) && !q.highlight && q.object && !partOf(*q.object, taker) && q.box.x0 <= x && x <= q.box.x1
                        && q.box.y0 <= y && y <= q.box.y1) {
                        coverOf[g] = m;
                        ++pointsOf[m];
                        break;
                    }
                }
            }
            int covered = 0;
            std::string cover;
            int most = 0;
            for (auto [m, count] : pointsOf) {
                if (redraw) {
                    runtime::display::BitmapData without(shot.width(), shot.height(), true, 0);
                    redraw(*painted[m].object, without);
                    if (!differs(shot, without, painted[m].box.cut(box), scaleX, scaleY))
                        continue;
                }
                covered += count;
                if (count > most)
                    most = count, cover = painted[m].element;
            }
            if (covered * 2 < kGrid * kGrid)
                continue;
            int reached = 0;
            for (int g = 0; g < kGrid * kGrid; ++g) {
                auto* hit = stage.hitTest(point(g), true);
                if (hit && partOf(*hit, taker) && tapTaker(hit, stage, everywhere) == &taker)
                    ++reached;
            }
            if (reached > 0) {
                char detail[96];
                std::snprintf(detail, sizeof detail, "%d%% covered, a tap reaches it at %d of %d points", covered * 100 / (kGrid * kGrid),
                    reached, kGrid * kGrid);
                report(Kind::CoveredTakesTap, cover, describe(taker, stage), box.text() + " " + detail);
            }
        }
    }
    // A bar above its least value whose fill, drawn or not, changes nothing the player sees.
    for (auto* bar : barsAmong(painted, stage)) {
        auto [fill, left] = filledPart(*bar);
        if (!fill)
            continue;
        Area fillBox = clippedBox(*fill, stage, {}).cut(whole);
        // Behind a window's backdrop or dimmer a bar is not read.
        size_t drawnAt = painted.size();
        for (size_t j = 0; j < painted.size() && drawnAt == painted.size(); ++j) {
            if (painted[j].object && partOf(*painted[j].object, *bar))
                drawnAt = j;
        }
        bool under = false;
        for (size_t m = drawnAt; m < painted.size() && !under; ++m)
            under = large(painted[m]) && painted[m].box.holds(fillBox);
        if (under)
            continue;
        bool shown = fill->stage() && fill->hasVisibleArea() && !fillBox.empty();
        for (auto* up = fill->parent(); shown && up && up != &stage; up = up->parent())
            shown = up->hasVisibleArea();
        if (shown && redraw) {
            runtime::display::BitmapData without(shot.width(), shot.height(), true, 0);
            redraw(*left, without);
            shown = differs(shot, without, fillBox, scaleX, scaleY);
        }
        if (!shown)
            report(Kind::BarWithoutFill, describe(*bar, stage), "", fillBox.text());
    }
    return faults;
}

const PackCaptions& PackCaptions::load()
{
    static const PackCaptions list = [] {
        PackCaptions out;
        std::ifstream in(testing_support::respackPath("preview/captions.json"));
        if (!in)
            return out;
        std::stringstream text;
        text << in.rdbuf();
        runtime::Value all = runtime::JSON::parse(text.str());
        out.labelled = all["labels"].toBoolean();
        const runtime::Value& sheets = all["sheets"];
        for (size_t s = 0; s < sheets.length(); ++s) {
            auto& into = out.bySheet[{ sheets[s]["width"].toInt32(), sheets[s]["height"].toInt32() }];
            const runtime::Value& boxes = sheets[s]["captions"];
            for (size_t b = 0; b < boxes.length(); ++b) {
                const runtime::Value& v = boxes[b];
                auto n = [&](size_t i) { return v[i].toNumber(); };
                into.push_back({ n(0), n(1), n(0) + n(2), n(1) + n(3), n(5), n(6), n(5) + n(7), n(6) + n(8), v[size_t(4)].asString(),
                    static_cast<uint32_t>(v.length() > 9 ? n(9) : 0xFFF6E0) });
            }
        }
        return out;
    }();
    return list;
}

namespace layout_detail {

// The words a picture shows, on the stage: those of the caption whose region is exactly the
// picture's part of its sheet (captioned kinds are never cut into slices).
void captionWords(const Painted& picture, const PackCaptions& captions, engine::display::DisplayObject& stage,
    std::vector<std::pair<Painted, std::string>>& out)
{
    auto* image = dynamic_cast<engine::display::Image*>(picture.object);
    auto texture = image ? image->texture() : nullptr;
    if (!texture || !texture->root())
        return;
    auto* root = texture->root();
    auto found = captions.bySheet.find({ static_cast<int>(root->nativeWidth()), static_cast<int>(root->nativeHeight()) });
    if (found == captions.bySheet.end())
        return;
    runtime::geom::Rectangle window { 0, 0, 1, 1 };
    if (auto* sub = dynamic_cast<engine::textures::SubTexture*>(texture.get()))
        window = sub->rootClipping();
    const double px0 = window.x * root->nativeWidth(), py0 = window.y * root->nativeHeight();
    const double px1 = (window.x + window.width) * root->nativeWidth(), py1 = (window.y + window.height) * root->nativeHeight();
    const runtime::geom::Rectangle local = image->getBounds(image);
    for (const PackCaptions::Words& w : found->second) {
        if (std::abs(w.rx0 - px0) > 0.5 || std::abs(w.ry0 - py0) > 0.5 || std::abs(w.rx1 - px1) > 0.5 || std::abs(w.ry1 - py1) > 0.5)
            continue;
        auto mapX = [&](double v) { return local.x + (v - px0) / (px1 - px0) * local.width; };
        auto mapY = [&](double v) { return local.y + (v - py0) / (py1 - py0) * local.height; };
        Painted words = picture;
        words.kind = Painted::Text;
        words.whole = onStage(*image, { mapX(w.x0), mapY(w.y0), mapX(w.x1) - mapX(w.x0), mapY(w.y1) - mapY(w.y0) }, stage);
        words.box = words.whole.cut(picture.box);
        words.colour = w.ink & 0xFFFFFF;
        // The caption's box is its line: ascent and descent, about 1.2 times its size.
        words.fontPixels = words.whole.height() / 1.2;
        if (!words.box.empty())
            out.push_back({ std::move(words), w.region });
    }
}

// The visible inputs holding a text, each with the number of pictures `painted` (the walk's
// list) holds before it: their pictures are painted in the same order the walk met them.
void findInputs(engine::display::DisplayObject& object, engine::display::DisplayObject& stage, std::optional<Area> clip,
    double alpha, const std::vector<Painted>& painted, size_t& seen,
    std::vector<std::pair<toolkit::controls::text::StageTextTextEditor*, size_t>>& out)
{
    if (!object.hasVisibleArea())
        return;
    alpha *= object.alpha();
    if (alpha < 0.05)
        return;
    if (auto* editor = dynamic_cast<toolkit::controls::text::StageTextTextEditor*>(&object)) {
        Area box = onStage(*editor, { 0, 0, editor->width(), editor->height() }, stage);
        if (!blank(editor->text()) && !(clip ? box.cut(*clip) : box).empty())
            out.push_back({ editor, seen });
        // Its snapshot is its text, not a picture over it.
        while (seen < painted.size() && painted[seen].object && painted[seen].object->parent() == editor)
            ++seen;
        return;
    }
    if (dynamic_cast<engine::display::Quad*>(&object) || dynamic_cast<toolkit::display::ScaleImageBase*>(&object)) {
        while (seen < painted.size() && painted[seen].kind == Painted::Text)
            ++seen;
        if (seen < painted.size() && painted[seen].object == &object)
            ++seen;
        return;
    }
    if (auto* control = dynamic_cast<toolkit::core::ToolkitControl*>(&object); control && control->clipRect()) {
        const Area own = onStage(*control, *control->clipRect(), stage);
        clip = clip ? clip->cut(own) : own;
    }
    if (auto* scroll = dynamic_cast<toolkit::controls::ScrollContainer*>(&object)) {
        for (int32_t i = 0; i < scroll->rawNumChildren(); ++i)
            findInputs(*scroll->rawGetChildAt(i), stage, clip, alpha, painted, seen, out);
    } else if (auto* container = dynamic_cast<engine::display::DisplayObjectContainer*>(&object)) {
        for (int32_t i = 0; i < container->numChildren(); ++i)
            findInputs(*container->getChildAt(i), stage, clip, alpha, painted, seen, out);
    }
}

}

std::vector<Fault> checkPictureContrast(engine::display::DisplayObject& stage, double stageWidth, double stageHeight,
    const runtime::display::BitmapData& shot, const PackCaptions& captions, std::span<const Allowed> allowed)
{
    Walked walked;
    walk(stage, stage, {}, walked);
    const std::vector<Painted>& painted = walked.painted;
    const Area whole { 0, 0, stageWidth, stageHeight };
    const double stageArea = stageWidth * stageHeight;
    auto covers = [&](const Painted& p) { return p.kind == Painted::Picture && p.box.width() * p.box.height() >= 0.6 * stageArea; };
    const double scaleX = shot.width() / stageWidth, scaleY = shot.height() / stageHeight;
    std::vector<Fault> faults;
    auto measure = [&](const Painted& words, size_t paintedAfter, const std::string& element) {
        if (words.box.cut(whole).empty())
            return;
        // Under a window's backdrop or dimmer the words are behind a window by design, and under
        // a picture drawn whole over them they are not seen at all.
        for (size_t k = paintedAfter; k < painted.size(); ++k) {
            const Painted& q = painted[k];
            if (q.kind == Painted::Picture && (covers(q) || q.alpha >= 0.99) && q.box.holds(words.box))
                return;
        }
        const double needed = words.fontPixels >= 24 ? 3 : 4.5;
        uint32_t ground = 0;
        const double ratio = measuredContrast(words, shot, scaleX, scaleY, ground);
        if (ratio >= needed || allowedBy(allowed, Kind::LowContrast, element, "", 0))
            return;
        char detail[96];
        std::snprintf(detail, sizeof detail, "%.2f:1, needs %.1f:1, #%06x on #%06x", ratio, needed, words.colour, ground);
        faults.push_back({ Kind::LowContrast, element, detail });
    };
    for (size_t i = 0; i < painted.size(); ++i) {
        const Painted& p = painted[i];
        if (p.kind != Painted::Picture || !p.object)
            continue;
        // An input's text is measured on its editor's whole box, below.
        if (dynamic_cast<toolkit::controls::text::StageTextTextEditor*>(p.object->parent()))
            continue;
        if (captions.labelled)
            continue;
        std::vector<std::pair<Painted, std::string>> words;
        captionWords(p, captions, stage, words);
        for (const auto& [w, region] : words)
            measure(w, i + 1, describe(*p.object, stage) + " caption " + region);
    }
    // An input shows its typed text or hint in a snapshot of its editor, or, while it has the
    // focus, in the platform's entry over the same box: either way on what lies behind it.
    std::vector<std::pair<toolkit::controls::text::StageTextTextEditor*, size_t>> inputs;
    size_t before = 0;
    findInputs(stage, stage, std::nullopt, 1, painted, before, inputs);
    for (const auto& [editor, at] : inputs) {
        Painted typed;
        typed.kind = Painted::Text;
        typed.whole = onStage(*editor, { 0, 0, editor->width(), editor->height() }, stage);
        typed.box = typed.whole;
        typed.colour = editor->color() & 0xFFFFFF;
        typed.fontPixels = editor->fontSize();
        measure(typed, at, describe(*editor, stage) + " \"" + clipped(editor->text(), 24) + "\"");
    }
    return faults;
}

ScenarioFaults::ScenarioFaults(std::string name, std::string listFolder) : scenario(std::move(name)), folder(std::move(listFolder))
{
    std::ifstream in(listPath(scenario, folder));
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line[0] != '#')
            listed.insert(line);
    }
}

std::string ScenarioFaults::listPath(const std::string& scenario, const std::string& folder)
{
    return testing_support::sourcePath("tests/lumo/endtoend/" + folder + "/" + scenario + ".txt");
}

std::string ScenarioFaults::key(const std::string& shot, const Fault& fault)
{
    return shot + "\t" + std::string(kindName(fault.kind)) + "\t" + fault.element;
}

void ScenarioFaults::add(const std::string& shot, const std::string& page, std::vector<Fault> faults)
{
    if (std::find(shotOrder.begin(), shotOrder.end(), shot) == shotOrder.end())
        shotOrder.push_back(shot);
    for (auto& fault : faults)
        found.push_back({ shot, page, std::move(fault) });
}

std::vector<std::string> ScenarioFaults::unlisted() const
{
    std::vector<std::string> out;
    std::set<std::string> seen;
    for (const Found& f : found) {
        std::string k = key(f.shot, f.fault);
        if (listed.count(k) || !seen.insert(k).second)
            continue;
        out.push_back(scenario + ", shot " + f.shot + ", page " + (f.page.empty() ? "-" : f.page) + ": "
            + std::string(kindName(f.fault.kind)) + " " + f.fault.element + " (" + f.fault.detail + ")");
    }
    return out;
}

std::vector<std::string> ScenarioFaults::gone() const
{
    std::set<std::string> now;
    for (const Found& f : found)
        now.insert(key(f.shot, f.fault));
    std::vector<std::string> out;
    for (const std::string& line : listed) {
        if (!now.count(line))
            out.push_back(line);
    }
    return out;
}

void ScenarioFaults::writeReport(const std::string& path) const
{
    std::ostringstream out;
    out << "{";
    bool firstShot = true;
    for (const std::string& shot : shotOrder) {
        out << (firstShot ? "\n" : ",\n") << "  " << jsonText(shot) << ": [";
        firstShot = false;
        bool first = true;
        for (const Found& f : found) {
            if (f.shot != shot)
                continue;
            out << (first ? "\n" : ",\n") << "    {\"kind\": " << jsonText(std::string(kindName(f.fault.kind)))
                << ", \"page\": " << jsonText(f.page) << ", \"element\": " << jsonText(f.fault.element)
                << ", \"detail\": " << jsonText(f.fault.detail)
                << ", \"listed\": " << (listed.count(key(f.shot, f.fault)) ? "true" : "false") << "}";
            first = false;
        }
        out << (first ? "]" : "\n  ]");
    }
    out << "\n}\n";
    std::ofstream(path) << out.str();
}

void ScenarioFaults::writeList() const
{
    std::set<std::string> lines;
    for (const Found& f : found)
        lines.insert(key(f.shot, f.fault));
    std::filesystem::create_directories(std::filesystem::path(listPath(scenario, folder)).parent_path());
    std::ofstream out(listPath(scenario, folder));
    out << "# The layout faults " << scenario << " shows today (shot, kind, element); fixed ones leave the list.\n";
    for (const std::string& line : lines)
        out << line << "\n";
}

}
