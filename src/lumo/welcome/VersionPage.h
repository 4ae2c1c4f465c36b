#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/IAnimatable.h"
#include "engine/display/Sprite.h"
#include "runtime/Value.h"
#include "engine/Forward.h"
#include "runtime/Forward.h"

namespace com::zipreader {
class ZipEntry;
class ZipFileReader;
}

namespace lumo::welcome {

class ArchiveCopy;
class ResourceStaging;
class Version;
class WelcomeProgressBar;

// The start-up sequence in front of the game: entrance configuration, first-run unpacking
// of the packaged resources, the version check, the update prompt, download and unpacking,
// then "eventVersionOver". Every failure ends on its message in the status line.
class VersionPage : public engine::display::Sprite, public engine::animation::IAnimatable {
public:
    static constexpr const char* EVETN_VERSION_OVER = "eventVersionOver";
    static constexpr const char* WELCOMEXML = "welcome_and_ios_xml";
    static constexpr const char* WELCOME_PNG_CTF = "welcome_and_ios_ctf";
    static constexpr int32_t MAX_DOWNLOAD_RETRIES = 51;
    static constexpr double RETRY_DELAY = 1000;

    // The texts of the status line and the prompts.
    struct Texts {
        static constexpr const char* INIT = "初始化游戏中...";
        static constexpr const char* NETWORK_TIMEOUT = "网络超时，请稍后再试!";
        // No mirror answered and none ran out of time: the connection failed (refused, dropped).
        static constexpr const char* CONNECTION_FAILED = "网络连接失败！";
        static constexpr const char* COPYING = "正在复制文件，无需流量...";
        static constexpr const char* INIT_FAILED = "初始化游戏发生错误，建议重新安装游戏!";
        static constexpr const char* UNPACKING_FIRST = "初始化游戏中，无需流量...";
        static constexpr const char* CHECKING = "正在检查资源更新...";
        static constexpr const char* CHECK_FAILED = "检查更新失败！请检查您的网络状况～";
        static constexpr const char* NEW_PACKAGE = "游戏有新包，请到官网下载\n";
        static constexpr const char* UPDATE_FOUND = "发现%num%的更新资源,建议在wifi环境下载，是否更新?";
        static constexpr const char* FORCED = "\n此次更新为强制更新！";
        static constexpr const char* DOWNLOADING = "正在下载更新包...";
        static constexpr const char* DOWNLOAD_FAILED = "下载更新失败，请检查您的网络～";
        static constexpr const char* RECONNECTING = "网络不稳定，断线重连中～";
        static constexpr const char* DAMAGED = "下载文件损坏！";
        static constexpr const char* UNPACKING = "正在解压文件，无需流量...";
        // The storage has no room for the update; %num% is what it needs free.
        static constexpr const char* STORAGE_FULL = "手机空间不足，更新需要%num%可用空间，请清理后重试～";
    };

    VersionPage();
    ~VersionPage() override;
    std::string className() const override { return "lumo.welcome::VersionPage"; }

    void dispose() override;
    void initUI();
    void requestCallback(bool success, const std::string& msg = {});
    void advanceTime(double time) override;
    void moveResourcesZip();
    static int32_t getshowValue(int32_t value);
    // "1023KB", "1.91M": the download size as the prompt shows it.
    static std::string sizeText(int32_t bytes);
    // The same for sizes past 2 GB (what a full storage lacks).
    static std::string sizeText(double bytes);
    void checkVersion();
    void showUpdataPopupWindow(const std::string& message);
    void disposeUpdataUI();
    void startDownload();
    void showError(const std::string& text);
    void showLogin();
    // The first data table in storage that is damaged, with why ("" when all are sound).
    static std::string damagedTable();

    // For tests and the picture checks.
    const runtime::Ref<engine::text::TextField>& statusLine() const { return _tfState; }
    const runtime::Ref<WelcomeProgressBar>& progressBar() const { return _progressBar; }
    const runtime::Ref<engine::display::Image>& okButton() const { return btnOk; }
    const runtime::Ref<engine::display::Image>& cancelButton() const { return btnCancel; }
    const runtime::Ref<engine::text::TextField>& promptText() const { return txtDesc; }
    const runtime::Ref<Version>& version() const { return _version; }
    const runtime::Ref<engine::display::Sprite>& emblem() const { return _duo; }
    int32_t downloadRetries() const { return _downLoadedErrorTimes; }

private:
    void onAddToStage();
    void onCopyComplete();
    void onCopyError();
    void oncompressData();
    void onFirstRunInstalled();
    void onFirstRunUnzipError(runtime::events::Event& event);
    void firstRunFailed(const std::string& why);
    void onFoundNewPackage(runtime::events::Event& event);
    void removeCheckVersionEvents();
    void onCheckVersionError();
    void onTouch(engine::events::TouchEvent& event);
    void onCheckVersionComplete();
    void removeVersionDownloadEvents();
    void onVersionDownloadProgress();
    void onVersionDownloadError(runtime::events::Event& event);
    void reloadFile();
    void onVersionDownloadComplete();
    void onProgressUnzip();
    void onUnzipComplete();
    void updateFailed(const std::string& why);
    void showProgress(const char* text, int32_t value);
    runtime::Ref<engine::display::Image> getImage(const std::string& name, bool touchable = false);

    runtime::Ref<engine::textures::TextureAtlas> _atlas;
    runtime::Ref<Version> _version;
    runtime::Ref<engine::display::Image> _progressBG;
    runtime::Ref<WelcomeProgressBar> _progressBar;
    runtime::Ref<engine::text::TextField> _tfState;
    runtime::Ref<engine::display::Sprite> _duo;
    runtime::Ref<runtime::filesystem::File> fileAppQEZip;
    runtime::Ref<runtime::filesystem::File> fileStorageQEZip;
    runtime::Ref<com::zipreader::ZipFileReader> zipFileReader;
    std::shared_ptr<ResourceStaging> mStaging;
    std::unique_ptr<ArchiveCopy> mArchiveCopy;
    std::shared_ptr<const std::vector<runtime::Ref<com::zipreader::ZipEntry>>> mFirstRunEntries;
    uint32_t _totalNumFileUnZip = 0;
    uint32_t _leftNumFileUnZip = 0;
    int32_t _downLoadedErrorTimes = 0;
    std::string downloadUrl;
    runtime::Ref<engine::display::Image> popupBg;
    runtime::Ref<engine::text::TextField> txtDesc;
    runtime::Ref<engine::display::Image> btnOk;
    runtime::Ref<engine::display::Image> btnCancel;
    uint32_t mRetryTimer = 0;
    bool mInJuggler = false;
    bool mStopped = false;
    // The resources were unpacked and fetched again for a damaged table in this start.
    bool mTablesRepaired = false;
};

}
