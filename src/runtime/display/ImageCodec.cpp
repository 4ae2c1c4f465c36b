/*
 * Decodes PNG and JPEG bytes to straight-alpha RGBA through libpng's simplified API and libjpeg,
 * and packs that into the premultiplied pixels of a BitmapData; encoding runs the same path
 * backwards, to PNG. The leading bytes choose the decoder. Both decoders test the image size
 * before they allocate the pixel buffer, and report failure as false with a text in `error`.
 * Nothing is kept between calls.
 */
#include "runtime/display/ImageCodec.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>

#include "runtime/display/BitmapData.h"
#include "runtime/display/Pixels.h"

namespace runtime::display {

namespace {

// Both limits must hold: 8192 x 2048 is exactly MAX_PIXELS and passes, while 8192 x 8192 passes on
// its sides and fails on its area.
constexpr int MAX_SIDE = 8192;
// As many pixels as a BitmapData may hold (64 MB decoded).
constexpr uint64_t MAX_PIXELS = 16777216;

bool decodePng(const uint8_t* data, size_t size, std::vector<uint8_t>& rgba, int& width, int& height, std::string& error)
{
    // libpng needs the struct zeroed and its version set before the first call, or it refuses the
    // image.
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, size)) {
        error = std::string("bad PNG: ") + image.message;
        return false;
    }
    // Only the header has been read here, so a tiny file that claims huge dimensions is turned
    // away before `rgba` grows. The product is widened to 64 bits so that it cannot wrap.
    if (image.width < 1 || image.height < 1 || image.width > MAX_SIDE || image.height > MAX_SIDE
        || uint64_t(image.width) * image.height > MAX_PIXELS) {
        // Leaving between begin and finish means libpng still holds its read state, which must be
        // released by hand.
        png_image_free(&image);
        error = "PNG size out of range";
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
        error = std::string("bad PNG: ") + image.message;
        png_image_free(&image);
        return false;
    }
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    return true;
}

// `manager` must stay the first member: libjpeg hands back a pointer to it, and onJpegError casts
// that to the whole struct.
struct JpegError {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void onJpegError(j_common_ptr info)
{
    auto* e = reinterpret_cast<JpegError*>(info->err);
    (*info->err->format_message)(info, e->message);
    // libjpeg does not expect error_exit to return, so control jumps back to the setjmp in
    // decodeJpeg, with the message already formatted.
    std::longjmp(e->jump, 1);
}

// Drops libjpeg's warnings and trace messages, so damage that it can recover from still yields a
// picture and prints nothing.
void silentJpeg(j_common_ptr, int) {}

// Everything this function changes after setjmp lives outside its frame (the caller's
// vectors and sizes), so a longjmp back leaves nothing indeterminate.
bool decodeJpeg(const uint8_t* data, size_t size, std::vector<uint8_t>& rgba, std::vector<uint8_t>& row, int& width,
    int& height, std::string& error)
{
    jpeg_decompress_struct info;
    JpegError e;
    info.err = jpeg_std_error(&e.manager);
    e.manager.error_exit = onJpegError;
    e.manager.emit_message = silentJpeg;
    // Set before jpeg_create_decompress, because any libjpeg call from there on may end here.
    if (setjmp(e.jump)) {
        error = std::string("bad JPEG: ") + e.message;
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    // Must come after the header is read, which sets a default, and before decompression starts.
    // Greyscale files are expanded to RGB too, so a row always has three bytes per pixel.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    if (info.output_width < 1 || info.output_height < 1 || info.output_width > MAX_SIDE || info.output_height > MAX_SIDE
        || uint64_t(info.output_width) * info.output_height > MAX_PIXELS) {
        jpeg_destroy_decompress(&info);
        error = "JPEG size out of range";
        return false;
    }
    width = static_cast<int>(info.output_width);
    height = static_cast<int>(info.output_height);
    // Filling with 255 makes every pixel opaque; the loop below writes just the three colour bytes
    // of each.
    rgba.assign(static_cast<size_t>(width) * height * 4, 255);
    row.resize(static_cast<size_t>(width) * 3);
    while (info.output_scanline < info.output_height) {
        // Read before jpeg_read_scanlines, which advances output_scanline. With width 100, pixel x
        // = 5 of row y = 2 goes from row byte 15 to rgba byte (2 * 100 + 5) * 4 = 820.
        int y = static_cast<int>(info.output_scanline);
        uint8_t* p = row.data();
        jpeg_read_scanlines(&info, &p, 1);
        for (int x = 0; x < width; ++x)
            std::memcpy(&rgba[(static_cast<size_t>(y) * width + x) * 4], &row[x * 3], 3);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

}

bool ImageCodec::decodeRgba(const uint8_t* data, size_t size, std::vector<uint8_t>& rgba, int& width, int& height, std::string& error)
{
    // Four bytes is the least that the signature comparison below reads.
    if (!data || size < 4) {
        error = "not an image";
        return false;
    }
    static const uint8_t pngSignature[] = { 0x89, 'P', 'N', 'G' };
    if (std::memcmp(data, pngSignature, 4) == 0)
        return decodePng(data, size, rgba, width, height, error);
    if (data[0] == 0xFF && data[1] == 0xD8) {
        std::vector<uint8_t> row;
        return decodeJpeg(data, size, rgba, row, width, height, error);
    }
    error = "not a PNG or JPEG image";
    return false;
}

Ref<BitmapData> ImageCodec::decode(const uint8_t* data, size_t size, std::string& error)
{
    std::vector<uint8_t> rgba;
    int width = 0, height = 0;
    if (!decodeRgba(data, size, rgba, width, height, error))
        return nullptr;
    auto bitmap = make<BitmapData>(width, height, true, 0);
    uint32_t* out = bitmap->pixels();
    for (size_t i = 0; i < static_cast<size_t>(width) * height; ++i) {
        const uint8_t* p = &rgba[i * 4];
        // Packs the bytes as ARGB before premultiplying: R 10, G 20, B 30, A 80 (hex) become
        // 0x80102030.
        out[i] = pixels::premultiply((uint32_t(p[3]) << 24) | (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2]);
    }
    return bitmap;
}

std::vector<uint8_t> ImageCodec::encodePngRgba(const uint8_t* rgba, int width, int height)
{
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // The first call has no buffer and just reports the size needed; the second writes the file.
    // If either fails the result is an empty vector, which encodePng passes on.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgba, 0, nullptr))
        return {};
    std::vector<uint8_t> out(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, rgba, 0, nullptr))
        return {};
    out.resize(size);
    return out;
}

std::vector<uint8_t> ImageCodec::encodePng(const BitmapData& bitmap)
{
    int w = bitmap.width(), h = bitmap.height();
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
    const uint32_t* in = bitmap.pixels();
    for (size_t i = 0; i < static_cast<size_t>(w) * h; ++i) {
        // An opaque bitmap gets its alpha forced to 255 first, so whatever its top byte holds
        // affects neither the colours nor the file.
        uint32_t p = pixels::unpremultiply(bitmap.transparent() ? in[i] : (in[i] | 0xFF000000));
        rgba[i * 4] = static_cast<uint8_t>(p >> 16);
        rgba[i * 4 + 1] = static_cast<uint8_t>(p >> 8);
        rgba[i * 4 + 2] = static_cast<uint8_t>(p);
        rgba[i * 4 + 3] = static_cast<uint8_t>(p >> 24);
    }
    return encodePngRgba(rgba.data(), w, h);
}

}
