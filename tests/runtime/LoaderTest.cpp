/*
 * Loads images through display::Loader from temporary files and from memory, and checks which
 * events follow and when. The fixture's listeners on contentLoaderInfo write every completion or
 * error into seen; a test starts a load, runs the manual loop and compares that list. Nothing is
 * reported inside the load call itself, so the loop has to run before a result can be expected.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "runtime/Errors.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/ImageCodec.h"
#include "runtime/display/Loader.h"
#include "runtime/display/LoaderInfo.h"
#include "runtime/events/Event.h"
#include "support/ManualLoop.h"

using namespace runtime;

namespace {

class LoaderTest : public testing_support::ManualLoopTest {
protected:
    void SetUp() override
    {
        ManualLoopTest::SetUp();
        loader = make<display::Loader>();
        for (const char* type : { "complete", "ioError", "securityError" })
            loader->contentLoaderInfo()->addEventListener(type, Listener::fn([this](events::Event& e) {
                std::string line = e.type();
                // Errors are recorded with their number, as in "ioError 2035", and other events by
                // type alone, as in "complete".
                if (auto* error = dynamic_cast<events::ErrorEvent*>(&e))
                    line += " " + std::to_string(error->errorID());
                seen.push_back(line);
            }));
    }
    std::string writeFile(const std::string& name, const std::vector<uint8_t>& bytes)
    {
        // The process id keeps test processes that run side by side from overwriting each other's
        // files.
        std::string path = "/tmp/lumo_loader_" + std::to_string(getpid()) + "_" + name;
        // The temporary stream closes at the end of this statement, so the bytes are written out
        // before the path is handed to a load.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        files.push_back(path);
        return path;
    }
    void TearDown() override
    {
        for (auto& f : files)
            std::remove(f.c_str());
    }
    static std::vector<uint8_t> png()
    {
        display::BitmapData bmd(3, 2, true, 0x80FF0000);
        // One differing pixel in the last column and row of a 3 by 2 image shows up swapped axes
        // or flipped rows after decoding.
        bmd.setPixel32(2, 1, 0xFF00FF00);
        return display::ImageCodec::encodePng(bmd);
    }

    Ref<display::Loader> loader;
    std::vector<std::string> seen;
    std::vector<std::string> files;
};

}

TEST_F(LoaderTest, LoadsAPngFileAsABitmap)
{
    loader->load("file://" + writeFile("a.png", png()));
    EXPECT_TRUE(seen.empty());
    ASSERT_TRUE(loop().runUntil([&] { return !seen.empty(); }));
    ASSERT_EQ(seen, std::vector<std::string> { "complete" });
    auto bitmap = std::dynamic_pointer_cast<display::Bitmap>(loader->content());
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->bitmapData()->width(), 3);
    EXPECT_EQ(bitmap->bitmapData()->getPixel32(2, 1), 0xFF00FF00u);
    EXPECT_EQ(bitmap->bitmapData()->getPixel32(0, 0), 0x80FF0000u);
    EXPECT_EQ(loader->numChildren(), 1);
}

TEST_F(LoaderTest, UnknownBytesAndMissingFilesAreIoErrors)
{
    loader->load("file://" + writeFile("b.png", { 1, 2, 3, 4, 5 }));
    ASSERT_TRUE(loop().runUntil([&] { return !seen.empty(); }));
    loader->load("file:///nonexistent/lumo/missing.png");
    ASSERT_TRUE(loop().runUntil([&] { return seen.size() == 2; }));
    // Bytes that were read but are no known image give 2124, a file that cannot be found gives
    // 2035.
    EXPECT_EQ(seen, (std::vector<std::string> { "ioError 2124", "ioError 2035" }));
    EXPECT_FALSE(loader->content());
}

TEST_F(LoaderTest, LoadBytesCompletesOnALaterIteration)
{
    loader->loadBytes(png());
    EXPECT_TRUE(seen.empty());
    loop().runFrames(1);
    EXPECT_EQ(seen, std::vector<std::string> { "complete" });
}

TEST_F(LoaderTest, CloseThrowsWhenNothingIsLoadingAndSilencesALoad)
{
    EXPECT_THROW(loader->close(), Error);
    loader->loadBytes(png());
    // Closing before the loop runs cancels the pending completion, so two frames pass without an
    // event. It also ends the load, which is why the second close throws again.
    loader->close();
    loop().runFrames(2);
    EXPECT_TRUE(seen.empty());
    EXPECT_THROW(loader->close(), Error);
}
