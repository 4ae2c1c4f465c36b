#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/Object.h"
#include "runtime/geom/Point.h"
#include "runtime/geom/Rectangle.h"
#include "engine/Forward.h"
#include "toolkit/Forward.h"

namespace lumo::common {

// Screen arithmetic, native text measuring, time texts, numerals, image factories and a
// reader of dotted paths in plain data.
class VQUtil {
public:
    VQUtil() = delete;

    // --- screen scaling ---
    static double Reverse72();
    static double uiscaleNum(double x);
    // x x dpi / 326. The factor is taken at the first call after start-up has measured the
    // screen; a call before that computes with the design dpi and caches nothing.
    static double numberDPITrans(double x);
    static double numberDPITransPC(double x);
    static double numberDesignDPITransPC(double x);
    static int32_t getFontDPI(int32_t size);

    // --- text (the platform's native text, font "Verdana") ---
    // Single-line width + 10; size 0 means FontSize.NORMAL.
    static double getTextWidth(std::string_view text, int32_t size = 0, bool bold = false);
    // Height wrapped at `width`, + 4.
    static double getTextHeight(double width, std::string_view text, int32_t size = 0, bool bold = false);
    static int32_t getStringBytesLength(std::string_view text, std::string_view charset);

    // --- time ---
    static std::string getFormatTime(int32_t seconds);
    static std::string getFormatTimeCn(int32_t seconds);
    static std::string getFormatTimeCn2(int32_t seconds);
    static std::string getPopularFormatTimeString(int32_t seconds);

    // --- numerals ---
    static std::string getCapitalNum(int32_t n);
    static std::string lpad4(int32_t n, std::string_view pad = "0");
    // Zero-filled to 8 characters; an empty pad switches the filling off.
    static std::string lpad8(int32_t n, std::string_view pad = "0");

    // --- images ---
    // `atlas` is a TextureAtlas instance or the name of a built-in atlas (Assets.getAtlas);
    // anything else is a TypeError.
    static runtime::Ref<engine::display::Image> getImage(std::string_view textureName, const runtime::Value& atlas,
        bool touchable = false);
    // A region the atlas lacks is an ArgumentError naming it.
    static runtime::Ref<toolkit::display::Scale9Image> getScale9Image(std::string_view textureName,
        const runtime::Value& atlas, const runtime::geom::Rectangle& grid);
    static runtime::Ref<toolkit::display::Scale3Image> getScale3Image(std::string_view textureName,
        const runtime::Value& atlas, double firstRegionSize, double secondRegionSize,
        std::string_view direction = "horizontal");
    static runtime::Ref<engine::display::Image> getTextImage(std::string_view name, std::string_view kind);

    // --- data and touch ---
    // Walks `path` (dotted text or a list of names) through plain objects; null when
    // something along it is missing.
    static runtime::Value getFromObject(const runtime::Value& obj, const runtime::Value& path);
    static bool isTouchEnd(engine::display::DisplayObject* target, const engine::events::TouchEvent& event);

    static runtime::geom::Point ccp(double x, double y) { return runtime::geom::Point(x, y); }
    // Writes "qelog.txt" in the storage directory (replacing it).
    static void log(std::string_view text);

    static void resetForTests();

private:
    static inline double _Reverse72 = -1;
    static inline double ReverseRatioDPI = -1;
};

}
