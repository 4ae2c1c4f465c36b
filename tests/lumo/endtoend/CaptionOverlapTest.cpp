// No caption of the placeholder pack lies under a text the game draws, on every page of the
// road from the welcome stage to home and on the events page: at each picture, every visible image
// whose sheet region holds a caption (the pack's preview/captions.json) is mapped to the stage
// and its caption's rectangle compared with the drawn text of every visible text field.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/text/TextField.h"
#include "engine/textures/ConcreteTexture.h"
#include "engine/textures/SubTexture.h"
#include "lumo/endtoend/EndToEndFixture.h"
#include "runtime/JSON.h"
#include "support/ManualLoop.h"
#include "toolkit/core/ToolkitControl.h"
#include "toolkit/display/ScaleImageBase.h"

using endtoend_test::EndToEndTest;
using runtime::geom::Rectangle;

namespace {

struct Box {
    double x0, y0, x1, y1;
    bool meets(const Box& o, double margin) const
    {
        return std::min(x1, o.x1) - std::max(x0, o.x0) > margin && std::min(y1, o.y1) - std::max(y0, o.y0) > margin;
    }
};

struct SheetCaption {
    Box box; // sheet pixels
    std::string region;
    Box regionBox;
};

class CaptionOverlap : public EndToEndTest {
protected:
    // Sheet size -> its captions. Sheets of one size share a list: a caption counts for an
    // image only when the image shows exactly the caption's region (the pack's captioned
    // kinds are never cut into slices).
    std::map<std::pair<int, int>, std::vector<SheetCaption>> captions;
    bool labelled = true;
    std::vector<std::string> overlaps;
    int imagesWithCaptions = 0;

    void loadCaptions()
    {
        std::ifstream in(testing_support::respackPath("preview/captions.json"));
        ASSERT_TRUE(in) << "the pack lists no captions";
        std::stringstream text;
        text << in.rdbuf();
        runtime::Value list = runtime::JSON::parse(text.str());
        labelled = list["labels"].toBoolean();
        const runtime::Value& sheets = list["sheets"];
        for (size_t s = 0; s < sheets.length(); ++s) {
            auto& into = captions[{ sheets[s]["width"].toInt32(), sheets[s]["height"].toInt32() }];
            const runtime::Value& boxes = sheets[s]["captions"];
            for (size_t b = 0; b < boxes.length(); ++b) {
                const runtime::Value& v = boxes[b];
                double x = v[size_t(0)].toNumber(), y = v[size_t(1)].toNumber();
                double rx = v[size_t(5)].toNumber(), ry = v[size_t(6)].toNumber();
                into.push_back({ { x, y, x + v[size_t(2)].toNumber(), y + v[size_t(3)].toNumber() }, v[size_t(4)].asString(),
                    { rx, ry, rx + v[size_t(7)].toNumber(), ry + v[size_t(8)].toNumber() } });
            }
        }
    }

    static Box onStage(engine::display::DisplayObject& object, const Box& local, engine::display::DisplayObject& stage)
    {
        auto m = object.getTransformationMatrix(&stage);
        Box out { 1e9, 1e9, -1e9, -1e9 };
        for (auto [x, y] : { std::pair(local.x0, local.y0), { local.x1, local.y0 }, { local.x0, local.y1 }, { local.x1, local.y1 } }) {
            auto p = m.transformPoint({ x, y });
            out = { std::min(out.x0, p.x), std::min(out.y0, p.y), std::max(out.x1, p.x), std::max(out.y1, p.y) };
        }
        return out;
    }

    // The captions an image shows, on the stage.
    void captionsOf(engine::display::Image& image, engine::display::DisplayObject& stage, std::vector<std::pair<Box, std::string>>& out)
    {
        auto texture = image.texture();
        if (!texture || !texture->root())
            return;
        auto* root = texture->root();
        auto found = captions.find({ static_cast<int>(root->nativeWidth()), static_cast<int>(root->nativeHeight()) });
        if (found == captions.end())
            return;
        Rectangle window { 0, 0, 1, 1 };
        if (auto* sub = dynamic_cast<engine::textures::SubTexture*>(texture.get()))
            window = sub->rootClipping();
        Box part { window.x * root->nativeWidth(), window.y * root->nativeHeight(), (window.x + window.width) * root->nativeWidth(),
            (window.y + window.height) * root->nativeHeight() };
        Rectangle local = image.getBounds(&image);
        for (const SheetCaption& c : found->second) {
            const Box& r = c.regionBox;
            if (std::abs(r.x0 - part.x0) > 0.5 || std::abs(r.y0 - part.y0) > 0.5 || std::abs(r.x1 - part.x1) > 0.5 || std::abs(r.y1 - part.y1) > 0.5)
                continue;
            const Box& cut = c.box;
            auto map = [&](double v, double from, double span, double to, double size) { return to + (v - from) / span * size; };
            Box inImage { map(cut.x0, part.x0, part.x1 - part.x0, local.x, local.width), map(cut.y0, part.y0, part.y1 - part.y0, local.y, local.height),
                map(cut.x1, part.x0, part.x1 - part.x0, local.x, local.width), map(cut.y1, part.y0, part.y1 - part.y0, local.y, local.height) };
            out.push_back({ onStage(image, inImage, stage), c.region });
            ++imagesWithCaptions;
        }
    }

    // What the stage paints, in painting order, cut to the clip rectangles of the controls
    // around it.
    struct Painted {
        Box box;
        std::string what;
        enum { Caption, Text, Opaque } kind;
        const void* source = nullptr;
    };

    void walk(engine::display::DisplayObject& object, engine::display::DisplayObject& stage, Box clip, std::vector<Painted>& painted)
    {
        if (!object.hasVisibleArea())
            return;
        auto cut = [&](Box b) { return Box { std::max(b.x0, clip.x0), std::max(b.y0, clip.y0), std::min(b.x1, clip.x1), std::min(b.y1, clip.y1) }; };
        if (auto* field = dynamic_cast<engine::text::TextField*>(&object)) {
            if (!field->text().empty()) {
                Rectangle r = field->textBounds();
                if (r.width > 0 && r.height > 0)
                    painted.push_back({ cut(onStage(*field, { r.x, r.y, r.x + r.width, r.y + r.height }, stage)), field->text(), Painted::Text });
            }
            return;
        }
        if (auto* image = dynamic_cast<engine::display::Image*>(&object)) {
            // A whole image drawn at full opacity hides what was painted under it.
            if (object.alpha() >= 1) {
                Rectangle local = image->getBounds(image);
                painted.push_back({ cut(onStage(*image, { local.x, local.y, local.x + local.width, local.y + local.height }, stage)), "", Painted::Opaque, image });
            }
            std::vector<std::pair<Box, std::string>> shown;
            captionsOf(*image, stage, shown);
            for (const auto& [box, region] : shown)
                painted.push_back({ cut(box), region, Painted::Caption, image });
        }
        // So does a nine- or three-slice skin (a window's frame, a title strip).
        if (auto* skin = dynamic_cast<toolkit::display::ScaleImageBase*>(&object); skin && object.alpha() >= 1) {
            painted.push_back({ cut(onStage(*skin, { 0, 0, skin->width(), skin->height() }, stage)), "", Painted::Opaque, skin });
            return;
        }
        if (auto* control = dynamic_cast<toolkit::core::ToolkitControl*>(&object); control && control->clipRect()) {
            const Rectangle& r = *control->clipRect();
            clip = cut(onStage(*control, { r.x, r.y, r.x + r.width, r.y + r.height }, stage));
        }
        if (auto* container = dynamic_cast<engine::display::DisplayObjectContainer*>(&object)) {
            for (int32_t i = 0; i < container->numChildren(); ++i)
                walk(*container->getChildAt(i), stage, clip, painted);
        }
    }

    void check(const std::string& shot)
    {
        auto& stage = *engine->stage();
        std::vector<Painted> painted;
        walk(stage, stage, { -1e9, -1e9, 1e9, 1e9 }, painted);
        for (size_t c = 0; c < painted.size(); ++c) {
            if (painted[c].kind != Painted::Caption)
                continue;
            for (size_t t = 0; t < painted.size(); ++t) {
                // A pixel of anti-aliasing either way is no cover.
                if (painted[t].kind != Painted::Text || !painted[c].box.meets(painted[t].box, 1.5))
                    continue;
                Box both { std::max(painted[c].box.x0, painted[t].box.x0), std::max(painted[c].box.y0, painted[t].box.y0),
                    std::min(painted[c].box.x1, painted[t].box.x1), std::min(painted[c].box.y1, painted[t].box.y1) };
                // Where an opaque picture is painted over the caption or the text after it (a
                // window over the page), the two are not seen together. A framed window is drawn
                // in pieces, so the piece over the middle of where they meet is what hides them.
                const double midX = (both.x0 + both.x1) / 2, midY = (both.y0 + both.y1) / 2;
                bool hidden = false;
                for (size_t k = std::min(c, t) + 1; k < painted.size() && !hidden; ++k) {
                    const Box& o = painted[k].box;
                    hidden = painted[k].kind == Painted::Opaque && painted[k].source != painted[c].source && o.x0 <= midX && o.y0 <= midY && o.x1 >= midX && o.y1 >= midY;
                }
                if (!hidden)
                    overlaps.push_back(shot + ": the caption of \"" + painted[c].what + "\" lies under \"" + painted[t].what + "\"");
            }
        }
    }
};

}

TEST_F(CaptionOverlap, NoCaptionLiesUnderATextOnThePagesOfStartToHome)
{
    loadCaptions();
    if (labelled)
        GTEST_SKIP() << "the pack is built with labels: region names cover everything by design";
    onShot = [this](const std::string& shot) { check(shot); };
    ASSERT_EQ(play("start_to_home.json", std::map<std::string, std::string> {}), "");
    for (const std::string& o : overlaps)
        ADD_FAILURE() << o;
    EXPECT_GT(imagesWithCaptions, 10) << "the walk found the pack's captions on the pages";
}

// The events page lays the event's title on its title bar: no caption of the bar shows under it.
TEST_F(CaptionOverlap, NoCaptionLiesUnderATextOnTheEventsPage)
{
    loadCaptions();
    if (labelled)
        GTEST_SKIP() << "the pack is built with labels: region names cover everything by design";
    const std::set<std::string> eventsShots { "events_claim", "event_expired" };
    onShot = [&](const std::string& shot) {
        if (eventsShots.count(shot))
            check(shot);
    };
    ASSERT_EQ(play("shops.json", std::map<std::string, std::string> {}), "");
    for (const std::string& o : overlaps)
        ADD_FAILURE() << o;
    EXPECT_GT(imagesWithCaptions, 2) << "the walk found the pack's captions on the events page";
}
