/*
 * Stateless helpers for screen lengths, text measuring, time and number texts, atlas images and
 * reading nested data. Two scale factors are computed once and kept in statics, with -1 meaning
 * not computed yet, and two native text fields are kept for measuring. The image factories share
 * one atlas resolver but differ on a missing region: plain images come back null, while the
 * scale-3 and scale-9 ones throw.
 */
#include "lumo/common/VQUtil.h"

#include <cmath>

#include "engine/display/Image.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchEvent.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Assets.h"
#include "lumo/common/Constants.h"
#include "lumo/common/Debug.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"
#include "runtime/Errors.h"
#include "runtime/Log.h"
#include "runtime/filesystem/File.h"
#include "runtime/filesystem/FileStream.h"
#include "runtime/text/TextField.h"
#include "runtime/text/TextFormat.h"
#include "runtime/utils/ByteArray.h"
#include "toolkit/display/Scale3Image.h"
#include "toolkit/display/Scale9Image.h"
#include "toolkit/textures/Scale3Textures.h"
#include "toolkit/textures/Scale9Textures.h"
#include "toplevel/Lang.h"

namespace lumo::common {

using engine::textures::Texture;
using engine::textures::TextureAtlas;
using runtime::Ref;
using runtime::Value;
using ui::fonts::FontSize;

namespace {

std::string num(int32_t n) { return std::to_string(n); }

std::string twoDigits(int32_t n) { return n <= 9 ? "0" + num(n) : num(n); }

// Cut toward zero, as the script's int() does.
int32_t cut(double d) { return runtime::ecma::toInt32(d); }

// Whole days, then the hours, minutes and seconds left, each cut toward zero.
struct Span {
    int32_t days, hours, mins, secs;
};
Span daysToSeconds(int32_t seconds)
{
    // The products are taken as doubles, so they cannot overflow int32_t. 93784 seconds gives 1
    // day with 7384 left, then 2 hours with 184 left, then 3 minutes and 4 seconds.
    int32_t days = cut(seconds / 86400.0);
    double rest = seconds - days * 86400.0;
    int32_t hours = cut(rest / 3600);
    rest -= hours * 3600.0;
    int32_t mins = cut(rest / 60);
    return { days, hours, mins, cut(rest - mins * 60.0) };
}

Ref<TextureAtlas> resolveAtlas(const Value& atlas)
{
    // Text is taken as a built-in atlas name before the value is tried as an atlas instance; a
    // value that is neither ends in the TypeError below.
    if (atlas.isString())
        return Assets::getAtlas(atlas.asString());
    if (auto a = atlas.as<TextureAtlas>())
        return a;
    throw runtime::TypeError("VQUtil: the atlas must be a texture atlas or the name of a built-in atlas");
}

Ref<Texture> requireRegion(std::string_view name, const Value& atlas)
{
    // Throws here because the scale-3 and scale-9 textures are built straight from the result,
    // with no null check in between.
    Ref<Texture> texture = resolveAtlas(atlas)->getTexture(std::string(name));
    if (!texture)
        throw runtime::ArgumentError("VQUtil: the atlas has no region named " + std::string(name));
    return texture;
}

// Measuring fields are reused: each call sets every property it depends on.
runtime::text::TextField& measuringField(bool wrapped)
{
    // One field per wrapping mode, so the multiline and wrap flags are set once at creation and a
    // single-line measurement cannot inherit wrapping from an earlier call.
    static Ref<runtime::text::TextField> single, multi;
    Ref<runtime::text::TextField>& field = wrapped ? multi : single;
    if (!field) {
        field = runtime::make<runtime::text::TextField>();
        field->setMultiline(wrapped);
        field->setWordWrap(wrapped);
    }
    return *field;
}

Ref<runtime::text::TextFormat> measuringFormat(int32_t size, bool bold)
{
    auto format = runtime::make<runtime::text::TextFormat>();
    // Size 0 stands for the normal font size, looked up at each call.
    format->setSize(Value(size == 0 ? FontSize::NORMAL() : size));
    format->setBold(Value(bold));
    format->setFont(Value("Verdana"));
    return format;
}

}

double VQUtil::Reverse72()
{
    // The real value is positive, so -1 cannot be mistaken for a computed one.
    if (_Reverse72 == -1)
        _Reverse72 = 1.0 / 72;
    return _Reverse72;
}

double VQUtil::uiscaleNum(double x) { return x * Constants::uiScale(); }

// Multiplies by the cached inverse of Constants::RatioDPI: with a ratio of 2 the factor is 0.5 and
// 100 becomes 50. Once cached, the factor stays until resetForTests, even if RatioDPI changes
// later.
double VQUtil::numberDPITrans(double x)
{
    if (ReverseRatioDPI == -1) {
        double factor = 1 / Constants::RatioDPI;
        // Before start-up has measured the screen the ratio is NaN; caching that would
        // spoil every later length of the run.
        if (!std::isfinite(factor))
            return x;
        ReverseRatioDPI = factor;
    }
    return ReverseRatioDPI * x;
}

// Scales by DeviceDPI / 72, reading DeviceDPI at each call: at 144, a length of 36 becomes 72. The
// design variant below puts a fixed 326 in its place.
double VQUtil::numberDPITransPC(double x) { return Constants::DeviceDPI * x * Reverse72(); }

double VQUtil::numberDesignDPITransPC(double x) { return x * 326 * Reverse72(); }

int32_t VQUtil::getFontDPI(int32_t size) { return FontSize::getFontSizeFromPC(size); }

double VQUtil::getTextWidth(std::string_view text, int32_t size, bool bold)
{
    runtime::text::TextField& field = measuringField(false);
    // The shared field still holds the format of the previous call, so the new one is set before
    // the text that is to be measured with it.
    field.setDefaultTextFormat(measuringFormat(size, bold));
    field.setText(std::string(text));
    return field.textWidth() + 10;
}

double VQUtil::getTextHeight(double width, std::string_view text, int32_t size, bool bold)
{
    runtime::text::TextField& field = measuringField(true);
    field.setDefaultTextFormat(measuringFormat(size, bold));
    // The width decides where lines break, and the field keeps the last caller's width, so it has
    // to be set before the height is read.
    field.setWidth(width);
    field.setText(std::string(text));
    return field.textHeight() + 4;
}

// Counts encoded bytes, not characters, by writing the text to a scratch buffer: a Chinese
// character such as 天 takes 3 bytes in utf-8.
int32_t VQUtil::getStringBytesLength(std::string_view text, std::string_view charset)
{
    runtime::utils::ByteArray bytes;
    bytes.writeMultiByte(text, charset);
    bytes.setPosition(0);
    return static_cast<int32_t>(bytes.length());
}

std::string VQUtil::getFormatTime(int32_t seconds)
{
    int32_t secs = seconds % 60;
    int32_t mins = static_cast<int32_t>(std::floor(seconds / 60.0)) % 60;
    // Hours are not wrapped at 24: 3725 gives 01:02:05 and 90000 gives 25:00:00.
    int32_t hours = static_cast<int32_t>(std::floor(seconds / 3600.0));
    return twoDigits(hours) + ":" + twoDigits(mins) + ":" + twoDigits(secs);
}

// Units that are zero are still printed: 93784 gives 1天2小时3分钟4秒, and 5 gives 0天0小时0分钟5秒.
std::string VQUtil::getFormatTimeCn(int32_t seconds)
{
    auto t = daysToSeconds(seconds);
    return num(t.days) + "天" + num(t.hours) + "小时" + num(t.mins) + "分钟" + num(t.secs) + "秒";
}

std::string VQUtil::getFormatTimeCn2(int32_t seconds)
{
    auto t = daysToSeconds(seconds);
    // The template receives the minutes and seconds left after whole days and hours, so 3725
    // supplies 2 and 5.
    return Lang::substitute(Lang::QEUTIL_TIME_MS, { Value(t.mins), Value(t.secs) });
}

// Names the largest unit that fits and cuts the rest: 59 gives 59秒前, 3599 gives 59分钟前, 86399 gives
// 23小时前 and 90000 gives 1天前. Zero and negative ages count as 1 second.
std::string VQUtil::getPopularFormatTimeString(int32_t seconds)
{
    int32_t n = seconds < 1 ? 1 : seconds;
    if (n <= 59)
        return num(n) + "秒前";
    if (n < 3600)
        return num(n / 60) + "分钟前";
    int32_t h = n / 3600;
    if (h <= 23)
        return num(h) + "小时前";
    return num(h / 24) + "天前";
}

std::string VQUtil::getCapitalNum(int32_t n)
{
    static constexpr const char* DIGITS[] = { "零", "一", "二", "三", "四", "五", "六", "七", "八", "九" };
    // Covers single digits; a number outside 0..9 gives the character for zero.
    return n >= 0 && n <= 9 ? DIGITS[n] : DIGITS[0];
}

std::string VQUtil::lpad4(int32_t n, std::string_view pad)
{
    std::string p(pad);
    // Numbers below 0 or with four or more digits are returned unpadded. Otherwise the pad is
    // repeated once per missing place, so 7 with "0" gives 0007 and 42 gives 0042.
    if (n < 0 || n > 999)
        return num(n);
    if (n <= 9)
        return p + p + p + num(n);
    if (n <= 99)
        return p + p + num(n);
    return p + num(n);
}

std::string VQUtil::lpad8(int32_t n, std::string_view pad)
{
    std::string s = num(n);
    if (pad.empty())
        return s;
    while (s.size() < 8)
        s = "0" + s;
    return s;
}

Ref<engine::display::Image> VQUtil::getImage(std::string_view textureName, const Value& atlas, bool touchable)
{
    Ref<Texture> texture = resolveAtlas(atlas)->getTexture(std::string(textureName));
    // A missing region is not an error here: callers get null and must check for it.
    if (!texture)
        return nullptr;
    auto image = runtime::make<engine::display::Image>(texture);
    image->setTouchable(touchable);
    return image;
}

Ref<toolkit::display::Scale9Image> VQUtil::getScale9Image(std::string_view textureName, const Value& atlas,
    const runtime::geom::Rectangle& grid)
{
    auto textures = runtime::make<toolkit::textures::Scale9Textures>(requireRegion(textureName, atlas), grid);
    return runtime::make<toolkit::display::Scale9Image>(textures, 1);
}

Ref<toolkit::display::Scale3Image> VQUtil::getScale3Image(std::string_view textureName, const Value& atlas,
    double firstRegionSize, double secondRegionSize, std::string_view direction)
{
    // Both region sizes are design lengths and are converted to the screen first; the grid of
    // getScale9Image is passed on as given.
    double first = numberDPITrans(firstRegionSize);
    double second = numberDPITrans(secondRegionSize);
    auto textures = runtime::make<toolkit::textures::Scale3Textures>(requireRegion(textureName, atlas), first, second,
        std::string(direction));
    return runtime::make<toolkit::display::Scale3Image>(textures, 1);
}

Ref<engine::display::Image> VQUtil::getTextImage(std::string_view name, std::string_view kind)
{
    // The kind comes before the name in the region name, the reverse of the parameter order: name
    // "ok" and kind "gold" look up qe_ui_text_gold_ok. A missing region gives null, as in
    // getImage.
    return getImage("qe_ui_text_" + std::string(kind) + "_" + std::string(name), Value("TEXT"));
}

// Turns the path into a list of names and then descends one member per name. Text is split at
// dots, so "a.b" becomes a and b; a name that itself contains a dot must be passed in an array.
// Another kind of value, such as a number, is used as a single name by its text.
Value VQUtil::getFromObject(const Value& obj, const Value& path)
{
    if (obj.isNullish())
        return Value::null();
    if (path.isNullish())
        return obj;
    runtime::ValueArray names;
    if (path.isString()) {
        const std::string& text = path.asString();
        size_t start = 0;
        while (true) {
            size_t dot = text.find('.', start);
            names.emplace_back(text.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
            if (dot == std::string::npos)
                break;
            start = dot + 1;
        }
    } else if (path.isArray()) {
        names = path.asArray();
    } else {
        names.push_back(path);
    }
    Value current = obj;
    for (const Value& nameValue : names) {
        std::string name = nameValue.toString();
        if (current.isNullish())
            return Value::null();
        // An absent member ends the walk silently, whereas one that is present but null or
        // undefined is also traced below. Both give null.
        if (!current.has(name))
            return Value::null();
        current = current[name];
        if (current.isNullish()) {
            Debug::qeTrace("Warning：getFromObject：找不到" + name, 1);
            return Value::null();
        }
    }
    return current;
}

bool VQUtil::isTouchEnd(engine::display::DisplayObject* target, const engine::events::TouchEvent& event)
{
    engine::events::Touch* touch = event.getTouch(target);
    // False as well when the event holds no touch for the target.
    return touch && touch->phase() == "ended";
}

void VQUtil::log(std::string_view text)
{
    try {
        runtime::filesystem::FileStream stream;
        stream.open(Constants::storageDir()->resolvePath("qelog.txt"), "write");
        stream.writeMultiByte(text, "utf-8");
        stream.close();
    } catch (const runtime::Error& e) {
        // A failed write is traced and not passed on, so logging does not interrupt the caller.
        runtime::trace(std::string("[VQUtil] qelog.txt not written: ") + e.what());
    }
}

void VQUtil::resetForTests()
{
    // Puts both factors back to "not computed"; the measuring fields are kept, since each use sets
    // them up again.
    _Reverse72 = -1;
    ReverseRatioDPI = -1;
}

}
