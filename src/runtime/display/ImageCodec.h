#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/Object.h"

namespace runtime::display {

class BitmapData;

// PNG and JPEG decoding and PNG encoding of bitmaps.
class ImageCodec {
public:
    // Null with `error` set when the bytes are not a PNG or JPEG image we can read.
    static Ref<BitmapData> decode(const uint8_t* data, size_t size, std::string& error);
    static std::vector<uint8_t> encodePng(const BitmapData& bitmap);
    // Straight-alpha RGBA pixels of an image, for tools; false with `error` on failure.
    static bool decodeRgba(const uint8_t* data, size_t size, std::vector<uint8_t>& rgba, int& width, int& height, std::string& error);
    static std::vector<uint8_t> encodePngRgba(const uint8_t* rgba, int width, int height);
};

}
