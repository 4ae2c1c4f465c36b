/*
 * Compares a drawn bitmap with a stored PNG and returns the outcome as text, empty for a match, so
 * a test can print the reason as it is. A comparison first notes which golden it concerns, then
 * either rewrites the file or decodes it and walks the pixels. The half-size form scales the
 * picture down and passes it through the same path with the pack's allowance on.
 */
#include "support/GoldenImage.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include <unistd.h>

#include "runtime/display/BitmapData.h"
#include "runtime/display/ImageCodec.h"
#include "runtime/geom/Matrix.h"
#include "support/ManualLoop.h"
#include "support/TempDir.h"

namespace testing_support {

namespace {

// With LUMO_GOLDEN_RECORD naming a folder, each golden a test compares is listed there (a file
// per process, appended whole lines), so a whole run shows the goldens no test compares.
void recordCompared(const std::string& relative)
{
    const char* folder = std::getenv("LUMO_GOLDEN_RECORD");
    if (!folder || !*folder)
        return;
    // The error code keeps a failure here from throwing; a list that cannot be written does not
    // fail the test.
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    std::ofstream out(std::filesystem::path(folder) / (std::to_string(::getpid()) + ".list"), std::ios::app);
    // Normalising makes different spellings of one path equal: "a/../b.png" is listed as
    // "tests/b.png".
    out << "tests/" << std::filesystem::path(relative).lexically_normal().generic_string() << "\n";
}

}

std::string compareWithGolden(const runtime::display::BitmapData& actual, const std::string& relative, int tolerance, bool packNoise)
{
    using runtime::display::ImageCodec;
    std::string path = sourcePath("tests/" + relative);
    // Recorded before any return below, so a golden that is missing or being rewritten is listed
    // as well.
    recordCompared(relative);
    const char* update = std::getenv("LUMO_UPDATE_GOLDEN");
    if (update && std::string(update) == "1") {
        auto png = ImageCodec::encodePng(actual);
        // A new scenario's or feature's folder is made with its first golden.
        std::error_code made;
        // A failure is not reported here; the stream then fails to open, and the check of its
        // state returns the message.
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), made);
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        return out.good() ? std::string() : "golden " + path + " could not be written";
    }
    if (!std::filesystem::exists(path))
        return "golden " + path + " is missing (run with LUMO_UPDATE_GOLDEN=1 to create it)";
    std::vector<uint8_t> bytes = TempDir::readBytes(path);
    std::string error;
    auto expected = ImageCodec::decode(bytes.data(), bytes.size(), error);
    if (!expected)
        return "golden " + path + ": " + error;
    // The sizes must agree before the loop, which reads both bitmaps at the same coordinates.
    if (expected->width() != actual.width() || expected->height() != actual.height())
        return "size differs from " + path;
    // Reports the first pixel beyond the tolerance, how many are, and the largest difference.
    long over = 0;
    int largest = 0, firstX = -1, firstY = -1;
    uint32_t firstActual = 0, firstExpected = 0;
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x) {
            uint32_t a = actual.getPixel32(x, y), e = expected->getPixel32(x, y);
            int worst = 0;
            // Takes the largest difference among the four channels, not their sum: FF102030
            // against FF122830 differs by 2 and 8, so worst is 8.
            for (int shift = 0; shift < 32; shift += 8)
                worst = std::max(worst, std::abs(static_cast<int>((a >> shift) & 255) - static_cast<int>((e >> shift) & 255)));
            largest = std::max(largest, worst);
            // The count rises just for pixels beyond the tolerance, because && skips the increment
            // otherwise; its old value of 0 marks the first one in row order.
            if (worst > tolerance && over++ == 0) {
                firstX = x;
                firstY = y;
                firstActual = a;
                firstExpected = e;
            }
        }
    long pixels = long(actual.width()) * actual.height();
    // Both limits must hold. In a 320 x 480 picture, 3% is 4608 pixels; one more fails, and so
    // does a single pixel that is off by 65.
    if (packNoise && largest <= PACK_NOISE_BOUND && double(over) <= PACK_NOISE_SHARE * double(pixels))
        over = 0;
    if (over > 0) {
        char text[240];
        // snprintf cuts a message that outgrows the buffer, so a long path shortens the report and
        // does not overrun it.
        std::snprintf(text, sizeof text, "pixel (%d, %d) is %08X, golden %s has %08X; %ld pixels differ by more than %d, at most by %d",
            firstX, firstY, firstActual, relative.c_str(), firstExpected, over, tolerance, largest);
        return text;
    }
    return {};
}

std::string compareHalfSizeWithGolden(
    const runtime::display::BitmapData& whole, const std::string& folder, const std::string& name, int tolerance)
{
    // The halves are whole numbers, so an odd width or height loses its last half pixel.
    runtime::display::BitmapData half(whole.width() / 2, whole.height() / 2, true, 0);
    runtime::geom::Matrix scale;
    scale.scale(0.5, 0.5);
    half.draw(whole, &scale, nullptr, {}, nullptr, true);
    return compareWithGolden(half, folder + "/" + name + ".png", tolerance, true);
}

}
