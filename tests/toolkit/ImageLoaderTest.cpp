/*
 * Checks how an image loader turns a texture or an address into a displayed image, who owns the
 * resulting texture, and which events it reports. Setting a source does not act at once: a frame
 * commits it, and an address then needs the loop to run until the load ends. A local HTTP server
 * supplies pictures, missing paths and delayed answers. Outcomes collect as strings in one list
 * that grows through the whole test, so comparing it also catches surplus events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ToolkitFixture.h"
#include "engine/core/RenderSupport.h"
#include "engine/display/Image.h"
#include "engine/textures/Texture.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/ImageCodec.h"
#include "runtime/events/Event.h"
#include "runtime/gpu/textures/Texture.h"
#include "support/HttpServer.h"
#include "toolkit/controls/ImageLoader.h"
#include "toolkit/core/ToolkitEventType.h"

using engine::textures::Texture;
using runtime::Ref;
using runtime::Value;
using testing_support::HttpServer;
using toolkit::controls::ImageLoader;

namespace {

// Puts one loader on the stage and records its completions and errors in order. The listeners are
// attached before a test sets a source, so no outcome can be missed.
class ImageLoaderTest : public toolkit_test::ToolkitTest {
protected:
    void SetUp() override
    {
        ToolkitTest::SetUp();
        loader = runtime::make<ImageLoader>();
        loader->addEventListener("complete", runtime::Listener::fn([this] { events.push_back("complete"); }));
        loader->addEventListener(toolkit::core::ToolkitEventType::ERROR,
            runtime::Listener::fn([this](engine::events::Event&, const Value& data) {
                // The error number is part of the recorded string, which lets tests tell kinds of
                // failure apart; data that is not an ErrorEvent is recorded as "?".
                auto error = data.as<runtime::events::ErrorEvent>();
                events.push_back("error " + (error ? std::to_string(error->errorID()) : std::string("?")));
            }));
        stage().addChild(loader);
    }

    Ref<Texture> texture(int width, int height) { return Texture::fromColor(width, height, 0xFFFF0000, false, 1); }

    // Encodes a real picture so that the loader's decoding is exercised too. The string is built
    // from an iterator range because PNG data contains zero bytes.
    static std::string png(int width, int height)
    {
        runtime::display::BitmapData bitmap(width, height, true, 0xFF00FF00);
        auto bytes = runtime::display::ImageCodec::encodePng(bitmap);
        return std::string(bytes.begin(), bytes.end());
    }

    void servePng(HttpServer& server, const std::string& path, int width, int height, int delayMs = 0)
    {
        // The picture is encoded once, at registration, and the handler keeps its own copy, so it
        // does not depend on this call's locals.
        server.on("GET", path, [body = png(width, height), delayMs](const HttpServer::Request&) {
            HttpServer::Response response;
            response.body = body;
            response.contentType = "image/png";
            response.delayMs = delayMs;
            return response;
        });
    }

    // Validates, then runs the loop until the loader reports.
    bool awaitEvents(size_t count)
    {
        // The count is the total since the test began, not the number of new events: a test's
        // second load waits for 2. The frame comes first because it commits the new source;
        // without it the loop could wait for a load that had not begun.
        frame();
        return loop().runUntil([&] { return events.size() >= count; });
    }

    Ref<ImageLoader> loader;
    std::vector<std::string> events;
};

// Records the model-view matrix it is drawn with.
class MatrixProbe : public engine::display::DisplayObject {
public:
    // Starts at -1, a value neither expectation uses, so a probe that was never drawn cannot pass.
    // Its empty bounds add nothing to its parent's size.
    double tx = -1;
    runtime::geom::Rectangle getBounds(engine::display::DisplayObject*) override { return {}; }
    void render(engine::core::RenderSupport& support, double) override { tx = support.modelViewMatrix().tx; }
};

}

TEST_F(ImageLoaderTest, TextureSourceSizesTheControlAndFitsTheImage)
{
    // A 64 x 32 texture at scale 2 is naturally 128 x 64. Fitted into 100 x 100 it is scaled by
    // 100 / 128 to 100 x 50, leaving 50 spare, so it sits at y = 25. Without the aspect ratio it
    // fills the square.
    struct Case {
        const char* name;
        bool explicitSize;
        bool keepAspect;
        runtime::geom::Rectangle control, image;
    };
    const Case cases[] = {
        { "natural size", false, true, { 0, 0, 128, 64 }, { 0, 0, 128, 64 } },
        { "fitted", true, true, { 0, 0, 100, 100 }, { 0, 25, 100, 50 } },
        { "stretched", true, false, { 0, 0, 100, 100 }, { 0, 0, 100, 100 } },
    };
    auto source = texture(64, 32);
    loader->setTextureScale(2);
    loader->setSource(source);
    // The cases share one loader and the size is never cleared, so the natural-size case has to
    // come first.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.explicitSize)
            loader->setSize(100, 100);
        loader->setMaintainAspectRatio(c.keepAspect);
        frame();
        EXPECT_TRUE(loader->isLoaded());
        EXPECT_EQ(loader->width(), c.control.width);
        EXPECT_EQ(loader->height(), c.control.height);
        ASSERT_TRUE(loader->image());
        auto& image = *loader->image();
        EXPECT_EQ(image.x(), c.image.x);
        EXPECT_EQ(image.y(), c.image.y);
        EXPECT_DOUBLE_EQ(image.width(), c.image.width);
        EXPECT_DOUBLE_EQ(image.height(), c.image.height);
    }
}

TEST_F(ImageLoaderTest, ACallersTexturesAreNeverDisposedByTheControl)
{
    auto first = texture(16, 16);
    auto second = texture(8, 8);
    loader->setSource(first);
    frame();
    loader->setSource(second);
    frame();
    // The test created this texture, so replacing it as the source must leave it usable; it is
    // shown again further down.
    EXPECT_FALSE(first->base()->isDisposed());
    EXPECT_EQ(loader->image()->texture(), second);
    EXPECT_EQ(loader->width(), 8);

    // Committing the texture already shown must not dispose it either.
    loader->invalidate(ImageLoader::INVALIDATION_FLAG_DATA);
    frame();
    EXPECT_FALSE(second->base()->isDisposed());
    loader->setSource(first);
    frame();
    EXPECT_FALSE(second->base()->isDisposed());
    EXPECT_EQ(loader->image()->texture(), first);
}

TEST_F(ImageLoaderTest, EmptyOrForeignSourceRemovesTheImage)
{
    for (const Value& empty : { Value(""), Value::null(), Value(42) }) {
        // A real image is loaded before each value, so that its removal is seen and not merely its
        // absence.
        loader->setSource(texture(16, 16));
        frame();
        ASSERT_TRUE(loader->image());
        auto image = loader->image();
        loader->setSource(empty);
        frame();
        EXPECT_EQ(loader->image(), nullptr) << empty.toString();
        EXPECT_EQ(loader->numChildren(), 0);
        // With no explicit size the control shrinks back to 0 along with its image.
        EXPECT_EQ(loader->width(), 0);
    }
}

TEST_F(ImageLoaderTest, AddressIsLoadedIntoATextureTheControlOwns)
{
    HttpServer server;
    servePng(server, "/a.png", 6, 4);
    servePng(server, "/b.png", 2, 2);
    loader->setSource(server.url("/a.png"));
    ASSERT_TRUE(awaitEvents(1));
    EXPECT_EQ(events, std::vector<std::string> { "complete" });
    EXPECT_TRUE(loader->isLoaded());
    ASSERT_TRUE(loader->image());
    auto loaded = loader->image()->texture();
    EXPECT_EQ(loaded->width(), 6);
    // The completion arrives from the loop, outside validation; one more frame lets the control
    // take the new picture's size.
    frame();
    EXPECT_EQ(loader->width(), 6);
    EXPECT_EQ(loader->height(), 4);

    // Its own texture goes when another takes its place; a caller's does not.
    loader->setSource(server.url("/b.png"));
    ASSERT_TRUE(awaitEvents(2));
    // The reference held here keeps the object around, so its disposal can still be checked after
    // the loader has replaced it.
    EXPECT_TRUE(loaded->base()->isDisposed());
    auto second = loader->image()->texture();
    auto given = texture(4, 4);
    loader->setSource(given);
    frame();
    // The loader's own texture is disposed even when the replacement is one the caller supplied.
    EXPECT_TRUE(second->base()->isDisposed());
    loader->setSource(server.url("/a.png"));
    ASSERT_TRUE(awaitEvents(3));
    EXPECT_FALSE(given->base()->isDisposed());
}

TEST_F(ImageLoaderTest, FailedAddressLeavesTheControlEmptyUntilAnotherSource)
{
    HttpServer server;
    loader->setSource(server.url("/missing.png"));
    ASSERT_TRUE(awaitEvents(1));
    EXPECT_EQ(events, std::vector<std::string> { "error 2035" });
    EXPECT_FALSE(loader->isLoaded());
    EXPECT_EQ(loader->image(), nullptr);

    // Setting the address that just failed is not a new source: after several frames the server
    // has seen no further request.
    const size_t requests = server.requestCount();
    loader->setSource(server.url("/missing.png"));
    frame();
    loop().runFrames(3);
    EXPECT_EQ(server.requestCount(), requests);

    // Not a picture at all.
    server.serve("GET", "/text.png", "hello");
    // This request succeeds but the body cannot be decoded, which is reported with a different
    // number from the missing path.
    loader->setSource(server.url("/text.png"));
    ASSERT_TRUE(awaitEvents(2));
    EXPECT_EQ(events.back(), "error 2124");

    servePng(server, "/missing.png", 2, 2);
    // The path now has a picture. It is requested again because another source was set in between.
    loader->setSource(server.url("/missing.png"));
    ASSERT_TRUE(awaitEvents(3));
    EXPECT_EQ(events.back(), "complete");
}

TEST_F(ImageLoaderTest, ANewAddressClosesTheLoadUnderWay)
{
    HttpServer server;
    servePng(server, "/slow.png", 8, 8, 300);
    servePng(server, "/fast.png", 3, 3);
    loader->setSource(server.url("/slow.png"));
    // Commits the slow address first, so that the second one has a load to interrupt.
    frame();
    loader->setSource(server.url("/fast.png"));
    ASSERT_TRUE(awaitEvents(1));
    // The condition is never true, so the loop runs out its limit of 500, longer than the slow
    // answer's 300 ms. A load left open would add a second event or replace the 3-wide picture by
    // now.
    loop().runUntil([] { return false; }, 500);
    EXPECT_EQ(events, std::vector<std::string> { "complete" });
    EXPECT_EQ(loader->image()->texture()->width(), 3);
}

TEST_F(ImageLoaderTest, SnapToPixelsDrawsAtWholeStagePixels)
{
    auto probe = runtime::make<MatrixProbe>();
    // As a child at the loader's origin, the probe sees the offset the loader is actually drawn
    // at: 10 when snapped, 10.4 when not.
    loader->addChild(probe);
    loader->setX(10.4);
    loader->setSnapToPixels(true);
    drawStage();
    EXPECT_DOUBLE_EQ(probe->tx, 10);
    loader->setSnapToPixels(false);
    drawStage();
    EXPECT_DOUBLE_EQ(probe->tx, 10.4);
}
