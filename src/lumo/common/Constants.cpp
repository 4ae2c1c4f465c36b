/*
 * Supplies service addresses, screen ratios and access to local files. Most addresses depend on
 * platformFlag: -1 selects the servers from the build settings, other values the addresses in
 * RequestConfig. The ratios are derived from the stage size and RatioDPI, which must be set before
 * they are worked out. Resource files are looked up in the storage directory first and in the
 * application directory second.
 */
#include "lumo/common/Constants.h"

#include <algorithm>
#include <cmath>

#include "lumo/common/Debug.h"
#include "platforms/PlatformConstants.h"
#include "runtime/Ecma.h"
#include "runtime/Log.h"
#include "runtime/filesystem/File.h"
#include "runtime/filesystem/FileStream.h"
#include "runtime/net/navigateToURL.h"
#include "toplevel/RequestConfig.h"

// Build settings; override with -D at configure time (src/CMakeLists.txt).
#ifndef LUMO_ACCOUNT_SERVER
#define LUMO_ACCOUNT_SERVER "http://127.0.0.1:18080"
#endif
#ifndef LUMO_UPDATE_SERVER
// Give it without a trailing slash, as Config_WebServer() appends a path that starts with one.
#define LUMO_UPDATE_SERVER "http://127.0.0.1:18081"
#endif
#ifndef LUMO_WEIXIN_FOLLOW_URL
#define LUMO_WEIXIN_FOLLOW_URL "http://127.0.0.1:18080/weixin/follow.html"
#endif
#ifndef LUMO_WEIXIN_HOME_URL
#define LUMO_WEIXIN_HOME_URL "http://127.0.0.1:18080/weixin/"
#endif
#ifndef LUMO_PP_APP_ID
#define LUMO_PP_APP_ID 0
#endif
#ifndef LUMO_PP_APP_KEY
#define LUMO_PP_APP_KEY "00000000000000000000000000000000"
#endif

namespace lumo::common {

using runtime::Ref;
using runtime::filesystem::File;

namespace {

// Read again on each call, so a change of platformFlag shows in the next address asked for.
bool ownPlatform() { return platforms::PlatformConstants::platformFlag == -1; }

// Channel script name, and the fixed path on the account server for the own platform.
std::string scriptUrl(const char* channelScript, const char* fixedPath)
{
    if (ownPlatform())
        return Constants::buildSettings().accountServer + fixedPath;
    // No separator is added here, so channelUrl must bring its own ending slash; the fixed paths
    // above start with one instead.
    return RequestConfig::channelUrl + channelScript;
}

std::string number(double v) { return runtime::ecma::numberToString(v); }

}

// The reference is mutable: a changed setting takes effect at the next address request and lasts
// until resetForTests().
Constants::BuildSettings& Constants::buildSettings()
{
    static BuildSettings settings { LUMO_ACCOUNT_SERVER, LUMO_UPDATE_SERVER, LUMO_WEIXIN_FOLLOW_URL,
        LUMO_WEIXIN_HOME_URL, LUMO_PP_APP_ID, LUMO_PP_APP_KEY };
    return settings;
}

void Constants::resetForTests()
{
    buildSettings() = BuildSettings { LUMO_ACCOUNT_SERVER, LUMO_UPDATE_SERVER, LUMO_WEIXIN_FOLLOW_URL,
        LUMO_WEIXIN_HOME_URL, LUMO_PP_APP_ID, LUMO_PP_APP_KEY };
    // NaN marks a ratio as not worked out yet; arithmetic with it stays NaN instead of giving a
    // plausible number.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    DeviceDPI = 326;
    RatioDPI = RatioDPIPC = nan;
    StageHeight = 0;
    RationScreenWidth = RationScreenHeight = RationScreenMax = RationScreenMin = nan;
    Config_Channel = 0;
    currentSkillInfoPanel = nullptr;
    _StageWidth = _MainBoardHeight = 0;
    // scaleDPI() takes -1 as "not computed yet", so this makes it read RatioDPI again.
    _scaleDPI = _uiscaleWidthDPITransfer = -1;
    _Config_ServerIP.clear();
    _Config_ServerID = _Config_ServerPort = 0;
    _Config_BaseURL.clear();
    _Config_CmdURL.clear();
}

// This address and the callback below use the account server on every platform, unlike those that
// go through scriptUrl().
std::string Constants::ZhiFuBao_ChongZhi_Url() { return buildSettings().accountServer + "/alipay/alipayto.php"; }

std::string Constants::ZhiFuBao_ChongZhi_Complete_Url() { return buildSettings().accountServer + "/alipay/callback"; }

// The ratios are stored, so call this again whenever the stage size changes. A stage of 960 x 1920
// gives 1.5 and 2, hence Max 2 and Min 1.5: scaling a 640 x 960 layout by Max covers the stage, by
// Min keeps the whole layout inside it.
void Constants::refreshRatioScreen()
{
    RationScreenWidth = static_cast<double>(StageWidth()) / 640;
    RationScreenHeight = static_cast<double>(StageHeight) / 960;
    Debug::qeTrace("/////RATIO/////RationScreenWidth = " + number(RationScreenWidth));
    Debug::qeTrace("/////RATIO/////RationScreenHeight = " + number(RationScreenHeight));
    RationScreenMax = runtime::ecma::mathMax(RationScreenHeight, RationScreenWidth);
    Debug::qeTrace("/////RATIO/////RationScreenMax = " + number(RationScreenMax));
    RationScreenMin = runtime::ecma::mathMin(RationScreenHeight, RationScreenWidth);
    Debug::qeTrace("/////RATIO/////RationScreenMin = " + number(RationScreenMin));
}

// Worked out once and kept: a RatioDPI of 2 gives 0.5, and later changes to RatioDPI are not seen.
// Set RatioDPI before the first call, because a NaN result is kept as well.
double Constants::scaleDPI()
{
    if (_scaleDPI == -1)
        _scaleDPI = 1 / RatioDPI;
    return _scaleDPI;
}

double Constants::uiscaleWidthDPITransfer()
{
    if (_uiscaleWidthDPITransfer != 0 && !std::isnan(_uiscaleWidthDPITransfer))
        _uiscaleWidthDPITransfer = scaleDPI() * uiScale();
    return _uiscaleWidthDPITransfer;
}

// The two script names differ here; in the pairs below the file name is the same on both sides, so
// rename both together.
std::string Constants::Channel_Url() { return scriptUrl("server_status2.php", "/qe/server_status_kv.php"); }
std::string Constants::ChongZhi_Url() { return scriptUrl("charge.php", "/qe/charge.php"); }
std::string Constants::AppStoreVerify_Url() { return scriptUrl("charge_ios.php", "/qe/charge_ios.php"); }
std::string Constants::Exchange_CDKey_Url() { return scriptUrl("activate.php", "/qe/activate.php"); }
std::string Constants::YiBao_ChongZhi_Url() { return scriptUrl("req.php", "/ebao/req.php"); }
std::string Constants::Recent_login_Url() { return scriptUrl("recent_login.php", "/qe/recent_login.php"); }
std::string Constants::YiBao_Refresh_Url() { return scriptUrl("get_money.php", "/qe/get_money.php"); }
std::string Constants::config_authUrl() { return scriptUrl("auth.php", "/qe/auth.php"); }
std::string Constants::config_regUrl() { return scriptUrl("reg.php", "/qe/reg.php"); }
std::string Constants::config_changePassUrl() { return scriptUrl("change_pass.php", "/qe/change_pass.php"); }

std::string Constants::Config_WebServer()
{
    // The own address ends in a slash, ready for a relative name; staticUrl is passed on
    // unchanged.
    if (ownPlatform())
        return buildSettings().updateServer + "/update/qefiles/";
    return RequestConfig::staticUrl;
}

void Constants::openWeiXin()
{
    const BuildSettings& s = buildSettings();
    runtime::net::navigateToURL(runtime::net::URLRequest(ownPlatform() ? s.weiXinFollowUrl : s.weiXinHomeUrl));
}

// Appends the text as it is, without a line break, so the caller supplies one. The file is opened
// and closed on each call, and a runtime error is caught so that failed logging does not stop the
// caller.
void Constants::logLocalFile(std::string_view text)
{
    try {
        Ref<File> file = storageDir()->resolvePath("log.txt");
        runtime::filesystem::FileStream stream;
        stream.open(file, file->exists() ? "append" : "write");
        stream.writeMultiByte(text, "utf-8");
        stream.close();
    } catch (const runtime::Error& e) {
        // Reported by trace, since calling logLocalFile() from here could fail the same way and
        // recurse.
        runtime::trace(std::string("[Constants] log.txt not written: ") + e.what());
    }
}

Ref<File> Constants::storageDir() { return File::applicationStorageDirectory(); }

// The same directory as storageDir(), so files written through one are found through the other.
Ref<File> Constants::libDir() { return File::applicationStorageDirectory(); }

// Judges the text alone, without looking at the disk. ".." is refused only as a whole segment:
// "ui/../a" fails, "ui/..a" passes.
bool Constants::isSafeRelativePath(std::string_view path)
{
    if (path.empty() || path.front() == '/')
        return false;
    // The loop below splits at '/' only, but Windows also separates at a backslash; a zero
    // character would end the name early in C file calls.
    if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos)
        return false;
    size_t start = 0;
    while (start <= path.size()) {
        // Without a further slash find() gives npos; min() turns it into the length, so end + 1
        // passes the end and stops the loop instead of wrapping to 0. For "a/.." the pieces are
        // "a" and "..".
        size_t end = std::min(path.find('/', start), path.size());
        if (path.substr(start, end - start) == "..")
            return false;
        start = end + 1;
    }
    return true;
}

// A stored file takes precedence over the packaged one of the same name. The result is null for a
// refused path or when neither exists, so callers must check it.
Ref<File> Constants::getSafeFile(std::string_view path)
{
    if (!isSafeRelativePath(path)) {
        std::string shown(path);
        // A zero character could cut the traced line short, so it is shown as '?'.
        std::replace(shown.begin(), shown.end(), '\0', '?');
        runtime::trace("[Constants] refused resource path: " + shown);
        return nullptr;
    }
    // The check covers the caller's part only; the fixed prefix is added after it.
    std::string relative = std::string(RESOURCES_PATH) + std::string(path);
    auto result = runtime::make<File>();
    Ref<File> stored = storageDir()->resolvePath(relative);
    result->setUrl(stored->url());
    if (result->exists())
        return result;
    // Reached only when storage has no such file; the same File object is now pointed at the
    // packaged copy.
    Ref<File> packaged = File::applicationDirectory()->resolvePath(relative);
    result->setUrl(packaged->url());
    if (result->exists())
        return result;
    return nullptr;
}

}
