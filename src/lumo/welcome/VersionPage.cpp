/*
 * Runs the start-up sequence as a chain of callbacks, in which a finished step starts the next
 * one. Adding the page to the stage builds the screen and requests the configuration; the reply
 * leads either to unpacking the packaged archive (copy, staging, commit) or straight to the
 * version check. The check leads to a prompt, download and unpacking, or directly to showLogin,
 * which examines the data tables and dispatches the closing event. The updater, zip reader,
 * staging and archive copy are held in members, so dispose can cut off a step that is still
 * running.
 */
#include "lumo/welcome/VersionPage.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "com/zipreader/ZipErrorEvent.h"
#include "com/zipreader/ZipEvent.h"
#include "com/zipreader/ZipFileReader.h"
#include "engine/core/Engine.h"
#include "engine/animation/Juggler.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/events/Event.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/welcome/Constants_Welcome.h"
#include "lumo/welcome/FontSize_Welcome.h"
#include "lumo/welcome/LocalParams_Welcome.h"
#include "lumo/welcome/ArchiveCopy.h"
#include "lumo/welcome/ResourceStaging.h"
#include "lumo/welcome/Version.h"
#include "lumo/welcome/VersionEvent.h"
#include "lumo/welcome/WelcomeAssets.h"
#include "lumo/welcome/WelcomeBG.h"
#include "lumo/welcome/WelcomeProgressBar.h"
#include "platforms/PlatformConstants.h"
#include "runtime/Bind.h"
#include "runtime/Ecma.h"
#include "runtime/Errors.h"
#include "runtime/Log.h"
#include "runtime/desktop/NativeApplication.h"
#include "runtime/filesystem/File.h"
#include "runtime/net/URLRequest.h"
#include "runtime/net/navigateToURL.h"
#include "runtime/utils/Timing.h"
#include "toplevel/AppConfig.h"
#include "toplevel/RequestConfig.h"

namespace lumo::welcome {

using engine::display::Image;
using engine::text::TextField;
using runtime::Listener;
using com::zipreader::ZipErrorEvent;
using com::zipreader::ZipEvent;
using com::zipreader::ZipFileReader;

namespace {

// The archive has this name both in the application directory and as the working copy in storage.
constexpr const char* ARCHIVE_NAME = "vqResources.zip";
// These types share one handler, onFirstRunUnzipError, because any of them ends the first-run
// unpacking.
constexpr const char* ZIP_ERRORS[] = { ZipErrorEvent::ZIP_DATA_ERROR, ZipErrorEvent::ZIP_NO_SUCH_METHOD,
    ZipErrorEvent::ZIP_PASSWORD_ERROR, "ioError" };

// Gives a whole percentage from 0 to 100, cut rather than rounded: 1 of 3 gives 33. A total of 0
// gives 0 instead of dividing by it, and the clamp holds a count that runs past its total at 100.
int32_t percentOf(double done, double total)
{
    int32_t value = total > 0 ? runtime::ecma::toInt32(done / total * 100) : 0;
    return std::clamp(value, 0, 100);
}

std::string resourcePrefix() { return Constants_Welcome::RESOURCES_PATH; }

}

// Only loads the atlas; the screen is built in initUI once the page is on the stage.
VersionPage::VersionPage()
{
    _atlas = WelcomeAssets::atlas(WELCOMEXML, WELCOME_PNG_CTF);
    addEventListener(engine::events::Event::ADDED_TO_STAGE, Listener(this, &VersionPage::onAddToStage));
}

// Covers a page released without dispose. After dispose the id is already 0 and nothing is cleared
// twice.
VersionPage::~VersionPage()
{
    if (mRetryTimer)
        runtime::utils::clearTimeout(mRetryTimer);
}

void VersionPage::onAddToStage()
{
    // Taken off at once, so adding the page to a stage again does not build a second screen or
    // send a second request.
    removeEventListener(engine::events::Event::ADDED_TO_STAGE, Listener(this, &VersionPage::onAddToStage));
    initUI();
}

// Returns null when there is no atlas, which is also the state after dispose.
runtime::Ref<Image> VersionPage::getImage(const std::string& name, bool touchable)
{
    return _atlas ? WelcomeBG::getImage(name, *_atlas, touchable) : nullptr;
}

void VersionPage::initUI()
{
    const double s = Constants_Welcome::uiScale();
    const double stageWidth = Constants_Welcome::StageWidth;
    const double stageHeight = Constants_Welcome::StageHeight;
    const int32_t h2 = FontSize_Welcome::H2();

    // The emblem sits in a wrapper sprite, shifted by half its size, so that advanceTime turns it
    // around its middle and not around its corner.
    _duo = runtime::make<engine::display::Sprite>();
    if (auto emblem = getImage("duo")) {
        emblem->setScale(s);
        emblem->setX(std::floor(-emblem->width() / 2));
        emblem->setY(std::floor(-emblem->height() / 2));
        _duo->addChild(emblem);
    }
    _duo->setTouchable(false);

    _progressBG = getImage("progress_bg");
    _progressBG->setScale(s);
    // Centres the bar's frame on a whole pixel: a remainder of 699 becomes 349.
    _progressBG->setX(runtime::ecma::toInt32(stageWidth - _progressBG->width()) >> 1);
    _progressBG->setY(stageHeight - _progressBG->height() - 2 * h2);
    // The wrapper's origin is the emblem's centre, so this places that centre on the right edge of
    // the frame, halfway down. It needs the frame's final scale and position, which are set just
    // above.
    _duo->setX(_progressBG->x() + _progressBG->width());
    _duo->setY(_progressBG->y() + _progressBG->height() / 2);
    addChild(_duo);
    addChild(_progressBG);

    _progressBar = runtime::make<WelcomeProgressBar>(_atlas);
    _progressBar->setScale(s);
    _progressBar->setTouchable(false);
    // The bar is inset into the frame by margins that grow with the interface scale.
    _progressBar->setX(_progressBG->x() + 10 * s);
    _progressBar->setY(_progressBG->y() + 5 * s);
    addChild(_progressBar);
    _progressBar->setValue(100);

    _tfState = runtime::make<TextField>(int32_t(stageWidth), 2 * h2, Texts::INIT, "Verdana", h2, 0x000000, true);
    _tfState->setHAlign("center");
    _tfState->setVAlign("top");
    _tfState->setX(0);
    _tfState->setY(_progressBG->y() + _progressBG->height());
    _tfState->setTouchable(false);
    addChild(_tfState);

    // The flag records that the page really was added, so dispose removes it only in that case.
    if (auto* juggler = engine::core::Engine::currentJuggler()) {
        juggler->add(std::dynamic_pointer_cast<VersionPage>(selfRef()));
        mInJuggler = true;
    }
    // Whatever an earlier run left half done is dropped before anything else is written. A
    // leftover that cannot go now is tried again, and reported, by the step that stages.
    try {
        ResourceStaging(Constants_Welcome::storageDir()->nativePath()).removeLeftover();
    } catch (const runtime::Error& error) {
        runtime::trace(error.message());
    }
    // Sent last, because the callback and the steps it starts write to the status line and the bar
    // created above.
    RequestConfig::instance()->getRequestConfig(std::to_string(platforms::PlatformConstants::platformFlag),
        runtime::bind(this, &VersionPage::requestCallback));
}

// Turns the emblem by a fixed amount per call and ignores the elapsed time, so its speed follows
// the call rate. The check covers calls made while no emblem exists, before initUI or after
// dispose.
void VersionPage::advanceTime(double)
{
    if (_duo)
        _duo->setRotation(_duo->rotation() + 0.15);
}

// Writes any text to the status line, progress and normal states included, not just errors.
// Without a status line it does nothing.
void VersionPage::showError(const std::string& text)
{
    if (_tfState)
        _tfState->setText(text);
}

// The text shows the stretched figure from getshowValue while the bar gets the plain value, so the
// two differ on purpose: at 25 the text reads 81% and the bar stands at 25.
void VersionPage::showProgress(const char* text, int32_t value)
{
    showError(text + std::to_string(getshowValue(value)) + "%");
    if (_progressBar)
        _progressBar->setValue(value);
}

// Stretches the early part of the range: 0 to 20 maps to 0 to 80, and the rest shares the last 20
// points. So 10 gives 40, 20 gives 80, 60 gives 90 and 100 gives 100. Both formulas give 80 at 20,
// so the figure never jumps back.
int32_t VersionPage::getshowValue(int32_t value)
{
    if (value < 21)
        return 4 * value;
    return runtime::ecma::toInt32((value - 20) * 0.25 + 80);
}

std::string VersionPage::sizeText(int32_t bytes) { return sizeText(double(bytes)); }

// Rounds to whole KB first and switches to M only above 1024 KB. 2000000 bytes are 1953 KB and
// read "1.91M", while exactly 1048576 bytes still read "1024KB".
std::string VersionPage::sizeText(double bytes)
{
    double kb = runtime::ecma::mathRound(bytes / 1024.0);
    if (kb > 1024) {
        char text[32];
        std::snprintf(text, sizeof text, "%.2fM", kb / 1024);
        return text;
    }
    return runtime::ecma::numberToString(kb) + "KB";
}

void VersionPage::requestCallback(bool success, const std::string&)
{
    // The reply can arrive after dispose, when the status line, bar and atlas that the next steps
    // use have been released.
    if (mStopped)
        return;
    if (!success) {
        // A host that refuses or drops the connection did not time out.
        showError(RequestConfig::instance()->timedOut() ? Texts::NETWORK_TIMEOUT : Texts::CONNECTION_FAILED);
        return;
    }
    // The packaged archive is unpacked when no earlier unpacking was recorded as finished, or when
    // the recorded application version is lower than the running one. With 3 recorded and 4
    // running it unpacks again; with 4 and 4 it goes on to the version check. onFirstRunInstalled
    // writes both values, so an interrupted run is repeated at the next start.
    auto& params = LocalParams_Welcome::getInstance();
    if (params.readInt(LocalParams_Welcome::PARAM_FINISH_MOVE_QEZIP) == 0
        || params.readInt(LocalParams_Welcome::PARAM_APP_VERSION) < AppConfig::getVersionNumber())
        moveResourcesZip();
    else
        checkVersion();
}

// Starts the first-run path, and is also the way back in for showLogin when a stored table is
// damaged.
void VersionPage::moveResourcesZip()
{
    fileAppQEZip = runtime::filesystem::File::applicationDirectory()->resolvePath(ARCHIVE_NAME);
    // A build without a packaged archive has nothing to unpack and relies on the version check
    // alone. The finished mark is not written here, so the next start comes through this branch
    // again.
    if (!fileAppQEZip->exists()) {
        fileAppQEZip = nullptr;
        checkVersion();
        return;
    }
    fileStorageQEZip = Constants_Welcome::storageDir()->resolvePath(ARCHIVE_NAME);
    // Failing to delete an old copy is only logged; whether the new copy can be written is decided
    // by the copy step, which reports its own error.
    try {
        if (fileStorageQEZip->exists())
            fileStorageQEZip->deleteFile();
    } catch (const runtime::Error& error) {
        runtime::trace(error.message());
    }
    // The copy reports no intermediate progress, so the bar is shown full under a text that says
    // what is going on.
    showError(Texts::COPYING);
    _progressBar->setValue(100);
    mArchiveCopy = std::make_unique<ArchiveCopy>(fileAppQEZip->nativePath(), fileStorageQEZip->nativePath(),
        runtime::bind(this, [this](const std::string& error) {
            mArchiveCopy = nullptr;
            // An empty string stands for success; anything else is the reason for the failure.
            if (error.empty()) {
                onCopyComplete();
            } else {
                runtime::trace("copying the packaged archive failed: " + error);
                onCopyError();
            }
        }));
}

// Ends the sequence on the status text. The finished mark has not been written, so the next start
// tries the copy again.
void VersionPage::onCopyError()
{
    fileAppQEZip = fileStorageQEZip = nullptr;
    showError(Texts::INIT_FAILED);
}

// Every name must lie inside the resource folder before anything is written; the archive
// is unpacked into a staging copy that goes live once every entry passed its checks.
void VersionPage::onCopyComplete()
{
    zipFileReader = runtime::make<ZipFileReader>();
    zipFileReader->open(fileStorageQEZip);
    auto entries = zipFileReader->getEntries();
    // A null list means the archive could not be read, an empty one that it holds nothing. Both
    // end the run, since committing an empty tree would replace the installed resources with
    // nothing.
    if (!entries || entries->empty()) {
        firstRunFailed(entries ? "the packaged archive is empty" : "the packaged archive cannot be listed");
        return;
    }
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    // The whole list is checked before staging begins, so one misplaced name stops the run with
    // nothing unpacked.
    for (auto& entry : *entries)
        if (entry->getFilename().rfind(resourcePrefix(), 0) != 0) {
            firstRunFailed("entry outside the resource folder: " + entry->getFilename());
            return;
        }
    // The room is checked against the sizes the archive declares before the staging tree is begun.
    // A shortage is thrown as an error and ends the run here, not halfway through the entries.
    try {
        mStaging = std::make_shared<ResourceStaging>(Constants_Welcome::storageDir()->nativePath());
        mStaging->ensureRoom(ZipFileReader::declaredSize(*entries));
        mStaging->begin();
    } catch (const runtime::Error& error) {
        firstRunFailed(error.message());
        return;
    }
    // The reader's workers write each entry before its step; a failed write ends the run on
    // "ioError".
    zipFileReader->setEntryWriter(ResourceStaging::entryWriter(mStaging, resourcePrefix(), ""));
    zipFileReader->addEventListener(ZipEvent::ZIP_DATA_UNCOMPRESS, Listener(this, &VersionPage::oncompressData));
    for (const char* type : ZIP_ERRORS)
        zipFileReader->addEventListener(type, Listener(this, &VersionPage::onFirstRunUnzipError));
    // The counters must be set before the first unzipAsync, because oncompressData counts down
    // from them.
    _totalNumFileUnZip = _leftNumFileUnZip = uint32_t(entries->size());
    // Kept because the final check in oncompressData needs the list after the reader has been
    // closed and released.
    mFirstRunEntries = entries;
    for (auto& entry : *entries)
        zipFileReader->unzipAsync(entry);
}

// The common exit for first-run failures. It can be reached while the reader is running or, from
// the final check and the commit, after it was released, hence the null test. Listeners go before
// close, so a late report from the reader cannot enter this path again. The finished mark stays
// unwritten, so the next start unpacks afresh.
void VersionPage::firstRunFailed(const std::string& why)
{
    runtime::trace("first-run unpacking failed: " + why);
    if (zipFileReader) {
        zipFileReader->removeAllEventListeners();
        zipFileReader->close();
        zipFileReader = nullptr;
    }
    mStaging = nullptr;
    mFirstRunEntries = nullptr;
    fileAppQEZip = fileStorageQEZip = nullptr;
    showError(Texts::INIT_FAILED);
}

void VersionPage::onFirstRunUnzipError(runtime::events::Event& event)
{
    firstRunFailed("reader reported " + event.type());
}

// Runs once per unpacked entry, and the call that brings the counter to 0 finishes the job. With
// 200 entries, the 50th call sets the bar to 25.
void VersionPage::oncompressData()
{
    --_leftNumFileUnZip;
    showProgress(Texts::UNPACKING_FIRST, percentOf(double(_totalNumFileUnZip - _leftNumFileUnZip), _totalNumFileUnZip));
    if (_leftNumFileUnZip > 0)
        return;
    zipFileReader->removeAllEventListeners();
    zipFileReader->close();
    zipFileReader = nullptr;
    // The staged tree is compared with the archive's list before it may go live; a mismatch leaves
    // the installed resources as they were.
    try {
        mStaging->checkUnpacked(*mFirstRunEntries, resourcePrefix(), "");
    } catch (const runtime::Error& error) {
        firstRunFailed(error.message());
        return;
    }
    mFirstRunEntries = nullptr;
    // The sync and the removal of the replaced tree run while frames go on.
    mStaging->commitAsync(runtime::bind(this, [this](const std::string& error) {
        // The error text follows the same convention as the archive copy: empty means the tree is
        // in place.
        if (!error.empty())
            firstRunFailed(error);
        else
            onFirstRunInstalled();
    }));
}

void VersionPage::onFirstRunInstalled()
{
    mStaging = nullptr;
    // Both marks in one write, after the tree is in place.
    auto& params = LocalParams_Welcome::getInstance();
    params.writeInt(LocalParams_Welcome::PARAM_FINISH_MOVE_QEZIP, 1, false);
    params.writeInt(LocalParams_Welcome::PARAM_APP_VERSION, runtime::ecma::toInt32(AppConfig::getVersionNumber()), true);
    // The working copy is no longer needed. If it cannot be deleted the start still goes on, and
    // moveResourcesZip tries again before its next copy.
    try {
        fileStorageQEZip->deleteFile();
    } catch (const runtime::Error& error) {
        runtime::trace(error.message());
    }
    fileAppQEZip = fileStorageQEZip = nullptr;
    checkVersion();
}

// Creates a fresh updater and registers for its three possible outcomes before asking, so that an
// early answer is not missed.
void VersionPage::checkVersion()
{
    showError(Texts::CHECKING);
    _progressBar->setValue(100);
    _version = runtime::make<Version>();
    _version->addEventListener(VersionEvent::EVENT_FOUND_NEW_PACKAGE, Listener(this, &VersionPage::onFoundNewPackage));
    _version->addEventListener(VersionEvent::EVENT_CHECK_VERSION_COMPLETE, Listener(this, &VersionPage::onCheckVersionComplete));
    _version->addEventListener(VersionEvent::EVENT_CHECK_VERSION_ERROR, Listener(this, &VersionPage::onCheckVersionError));
    _version->checkVersion();
}

// Uses the same object and method pairs as checkVersion; a listener added there has to be removed
// here too.
void VersionPage::removeCheckVersionEvents()
{
    _version->removeEventListener(VersionEvent::EVENT_FOUND_NEW_PACKAGE, Listener(this, &VersionPage::onFoundNewPackage));
    _version->removeEventListener(VersionEvent::EVENT_CHECK_VERSION_COMPLETE, Listener(this, &VersionPage::onCheckVersionComplete));
    _version->removeEventListener(VersionEvent::EVENT_CHECK_VERSION_ERROR, Listener(this, &VersionPage::onCheckVersionError));
}

// Ends the sequence on the status text, with no retry.
void VersionPage::onCheckVersionError()
{
    removeCheckVersionEvents();
    showError(Texts::CHECK_FAILED);
}

void VersionPage::onFoundNewPackage(runtime::events::Event& event)
{
    // Storing the address also sets the mode of the prompt: while it is not empty,
    // showUpdataPopupWindow leaves out the cancel button and onTouch opens the address instead of
    // downloading. It must therefore be set before the prompt is built.
    downloadUrl = static_cast<VersionEvent&>(event).data()["downloadUrl"].toString();
    showUpdataPopupWindow(std::string(Texts::NEW_PACKAGE) + downloadUrl);
}

void VersionPage::onCheckVersionComplete()
{
    removeCheckVersionEvents();
    // With nothing to fetch the page goes straight on; the updater object stays alive until
    // dispose or a table repair.
    if (!_version->needDwonLoad()) {
        showLogin();
        return;
    }
    std::string message = Texts::UPDATE_FOUND;
    // The 5 is the length of "%num%". The text must contain that marker, since replace throws when
    // find returns no position.
    message.replace(message.find("%num%"), 5, sizeText(_version->totalBytesDownload()));
    if (_version->forcibly())
        message += Texts::FORCED;
    showUpdataPopupWindow(message);
}

// Builds one of two prompts: a single centred button for a new package, or an OK and cancel pair
// for a resource update. The parts are placed relative to the background, so its scale and
// position come first.
void VersionPage::showUpdataPopupWindow(const std::string& message)
{
    const double s = Constants_Welcome::uiScale();
    const double stageWidth = Constants_Welcome::StageWidth;
    const double stageHeight = Constants_Welcome::StageHeight;
    popupBg = getImage("bg1");
    popupBg->setScale(Constants_Welcome::RationScreenMax);
    popupBg->setX(runtime::ecma::toInt32(stageWidth - popupBg->width()) >> 1);
    // The prompt sits 60 scaled units above the middle of the stage.
    popupBg->setY((stageHeight - popupBg->height()) / 2 - 60 * s);

    txtDesc = runtime::make<TextField>(runtime::ecma::toInt32(410 * s), runtime::ecma::toInt32(160 * s), message, "Verdana",
        FontSize_Welcome::NORMAL(), 0x753F27, false);
    txtDesc->setHAlign("left");
    txtDesc->setVAlign("top");
    txtDesc->setX(popupBg->x() + (popupBg->width() - txtDesc->width()) / 2);
    txtDesc->setY(popupBg->y() + (popupBg->height() - txtDesc->height()) / 2);

    btnOk = getImage("ok_upSkin", true);
    btnOk->setScale(s);
    btnOk->setY(popupBg->y() + popupBg->height() - 57 * s - btnOk->height() / 2);
    btnOk->addEventListener(engine::events::TouchEvent::TOUCH, Listener(this, &VersionPage::onTouch));
    if (!downloadUrl.empty()) {
        btnOk->setX(popupBg->x() + (popupBg->width() - btnOk->width()) / 2);
    } else {
        // The buttons stand either side of the centre line: OK starts 30 scaled units to its
        // right, and cancel ends 30 to its left when both images are equally wide.
        btnOk->setX(popupBg->x() + popupBg->width() / 2 + 30 * s);
        btnCancel = getImage("cancel_upSkin", true);
        btnCancel->setScale(s);
        btnCancel->setX(popupBg->x() + popupBg->width() / 2 - 30 * s - btnOk->width());
        btnCancel->setY(btnOk->y());
        btnCancel->addEventListener(engine::events::TouchEvent::TOUCH, Listener(this, &VersionPage::onTouch));
    }
    // The background is added first, so the text and buttons come after it in the child order.
    addChild(popupBg);
    addChild(txtDesc);
    addChild(btnOk);
    if (btnCancel)
        addChild(btnCancel);
}

void VersionPage::onTouch(engine::events::TouchEvent& event)
{
    // Only the end of a touch counts as a press; the begin and move phases reach this handler as
    // well and are dropped.
    auto* touch = event.getTouch(stage());
    if (!touch || touch->phase() != "ended")
        return;
    // Both buttons share this handler, so the target decides which one was pressed.
    auto* target = event.currentTarget();
    if (btnOk && target == btnOk.get()) {
        if (!downloadUrl.empty()) {
            // Only web addresses are opened from the version reply.
            if (downloadUrl.rfind("http://", 0) == 0 || downloadUrl.rfind("https://", 0) == 0)
                runtime::net::navigateToURL(runtime::make<runtime::net::URLRequest>(downloadUrl), "_blank");
            else
                runtime::trace("new package address refused: " + downloadUrl);
            // The prompt stays open, so the address can be opened again and the start-up does not
            // go on with the old package.
            return;
        }
        // The prompt goes first, so OK cannot be pressed a second time while the download runs.
        disposeUpdataUI();
        // Whatever fails on the way ends the update on its text, never on a screen that
        // waits for ever.
        try {
            startDownload();
        } catch (const runtime::Error& error) {
            updateFailed(error.message());
        } catch (const std::exception& error) {
            updateFailed(error.what());
        }
    } else if (btnCancel && target == btnCancel.get()) {
        // A forced update cannot be skipped, so cancelling it leaves the application. The return
        // keeps the code below from moving on to the game. An optional update is simply passed
        // over.
        if (_version && _version->forcibly()) {
            runtime::desktop::NativeApplication::nativeApplication()->exit(0);
            return;
        }
        disposeUpdataUI();
        showLogin();
    }
}

// May be called with no prompt open, as dispose does. Clearing btnCancel matters beyond releasing
// it, because showUpdataPopupWindow adds whatever that field holds.
void VersionPage::disposeUpdataUI()
{
    // The loop walks over the addresses of the fields, so setting null through the pointer clears
    // the members themselves.
    for (auto* part : { &popupBg, &btnOk, &btnCancel }) {
        if (*part) {
            (*part)->removeFromParent(true);
            *part = nullptr;
        }
    }
    if (txtDesc) {
        txtDesc->removeFromParent(true);
        txtDesc = nullptr;
    }
}

// Registers once per update: a retry only calls downloadUpdates again and relies on these
// listeners still being in place. Exceptions from here are caught in onTouch.
void VersionPage::startDownload()
{
    _version->addEventListener(VersionEvent::EVENT_DOWNLOAD_COMPLETE, Listener(this, &VersionPage::onVersionDownloadComplete));
    _version->addEventListener(VersionEvent::EVENT_DOWNLOAD_PROGRESS, Listener(this, &VersionPage::onVersionDownloadProgress));
    _version->addEventListener(VersionEvent::EVENT_DOWNLOAD_ERROR, Listener(this, &VersionPage::onVersionDownloadError));
    showError(Texts::DOWNLOADING);
    _version->downloadUpdates();
}

// Leaves the error listener on; the branches for full storage and damaged data remove it
// themselves.
void VersionPage::removeVersionDownloadEvents()
{
    _version->removeEventListener(VersionEvent::EVENT_DOWNLOAD_COMPLETE, Listener(this, &VersionPage::onVersionDownloadComplete));
    _version->removeEventListener(VersionEvent::EVENT_DOWNLOAD_PROGRESS, Listener(this, &VersionPage::onVersionDownloadProgress));
}

void VersionPage::onVersionDownloadProgress()
{
    // Progress is measured in bytes here, while unpacking counts files.
    showProgress(Texts::DOWNLOADING, percentOf(_version->bytesDownloaded(), _version->totalBytesDownload()));
}

// Sorts a failure into those that a retry cannot cure, full storage and damaged data, and those
// that it may. The first two end at once with their own text; the rest are tried again after a
// delay until the retry limit is reached.
void VersionPage::onVersionDownloadError(runtime::events::Event& event)
{
    const runtime::Value& data = static_cast<VersionEvent&>(event).data();
    // A full storage stays full however often the file is asked for again.
    if (data.isObject() && data.has("full")) {
        removeVersionDownloadEvents();
        _version->removeEventListener(VersionEvent::EVENT_DOWNLOAD_ERROR, Listener(this, &VersionPage::onVersionDownloadError));
        std::string text = Texts::STORAGE_FULL;
        text.replace(text.find("%num%"), 5, sizeText(data["full"].toNumber()));
        showError(text);
        return;
    }
    bool damaged = data["error"].toBoolean();
    if (damaged) {
        removeVersionDownloadEvents();
        _version->removeEventListener(VersionEvent::EVENT_DOWNLOAD_ERROR, Listener(this, &VersionPage::onVersionDownloadError));
        showError(Texts::DAMAGED);
        return;
    }
    // The count grows in reloadFile and is not reset, so the limit applies to the whole update,
    // not to one file. With a limit of 51, the first attempt and 51 retries make 52 calls to
    // downloadUpdates before giving up.
    if (_downLoadedErrorTimes >= MAX_DOWNLOAD_RETRIES) {
        removeVersionDownloadEvents();
        showError(Texts::DOWNLOAD_FAILED);
        return;
    }
    // The id is kept so that dispose and the destructor can cancel a waiting retry. It goes back
    // to 0 as the timer fires, because 0 means that none is pending.
    mRetryTimer = runtime::utils::setTimeout(
        runtime::bind(this, [this] {
            mRetryTimer = 0;
            reloadFile();
        }),
        RETRY_DELAY);
    showError(Texts::RECONNECTING);
}

void VersionPage::reloadFile()
{
    // updateFailed releases the updater without cancelling the timer, so a retry may find none.
    if (!_version)
        return;
    ++_downLoadedErrorTimes;
    _version->downloadUpdates();
}

void VersionPage::onVersionDownloadComplete()
{
    removeVersionDownloadEvents();
    // The listeners must be in place before unzipUpdates is called, so that its first report is
    // not lost.
    _version->addEventListener(VersionEvent::EVENT_UNZIP_COMPLETE, Listener(this, &VersionPage::onUnzipComplete));
    _version->addEventListener(VersionEvent::EVENT_UNZIP_PROGRESS, Listener(this, &VersionPage::onProgressUnzip));
    showError(Texts::UNPACKING);
    try {
        _version->unzipUpdates();
    } catch (const runtime::Error& error) {
        updateFailed(error.message());
    } catch (const std::exception& error) {
        updateFailed(error.what());
    }
}

// Ends the update for good, whether the download could not start or the unpacking threw. Listeners
// are removed before dispose, so closing the updater cannot call back into the page.
void VersionPage::updateFailed(const std::string& why)
{
    runtime::trace("resource update failed: " + why);
    if (_version) {
        _version->removeAllEventListeners();
        _version->dispose();
        _version = nullptr;
    }
    showError(Texts::DAMAGED);
}

void VersionPage::onProgressUnzip()
{
    // Turns files still left into files done: 30 left of 120 gives 90 done, or 75 percent.
    showProgress(Texts::UNPACKING, percentOf(double(_version->totalNumUnzip() - _version->numLeftUnzip()), _version->totalNumUnzip()));
}

void VersionPage::onUnzipComplete()
{
    _version->removeEventListener(VersionEvent::EVENT_UNZIP_COMPLETE, Listener(this, &VersionPage::onUnzipComplete));
    _version->removeEventListener(VersionEvent::EVENT_UNZIP_PROGRESS, Listener(this, &VersionPage::onProgressUnzip));
    // The updater is released before showLogin, which copes with a null updater.
    _version->dispose();
    _version = nullptr;
    showLogin();
}

// The data tables the game reads from storage are checked before it starts: a damaged one
// (cut short, overwritten) would leave its pages empty. The resources are then unpacked and
// fetched again, once; what is still damaged after that ends on the damaged text.
void VersionPage::showLogin()
{
    std::string damaged = damagedTable();
    if (!damaged.empty()) {
        runtime::trace("data table damaged in storage: " + damaged);
        // The flag allows one repair per page. It is set before moveResourcesZip because that path
        // leads back here, and without it a table that stays damaged would repeat the repair
        // endlessly.
        if (mTablesRepaired) {
            showError(Texts::DAMAGED);
            return;
        }
        mTablesRepaired = true;
        // Nothing is taken as installed: the packaged archive unpacks again and every listed
        // file is fetched again.
        std::remove((Constants_Welcome::storageDir()->nativePath() + "/version.json").c_str());
        // Clearing the mark in storage makes the repair survive a restart: if the application
        // closes halfway, requestCallback sends the next start through unpacking again.
        LocalParams_Welcome::getInstance().writeInt(LocalParams_Welcome::PARAM_FINISH_MOVE_QEZIP, 0, true);
        // An updater is still present when showLogin was reached without an update, through an
        // up-to-date check or a cancelled prompt. The repair ends in checkVersion, which creates a
        // new one.
        if (_version) {
            _version->dispose();
            _version = nullptr;
        }
        moveResourcesZip();
        return;
    }
    // Hands over to whoever listens for the end of the start-up. The page does not remove itself;
    // that is left to dispose.
    engine::events::Event event(EVETN_VERSION_OVER);
    dispatchEvent(event);
}

// Looks only at files directly in the folder whose extension is exactly ".dat". A folder that is
// missing or cannot be opened yields no tables and so counts as undamaged.
std::string VersionPage::damagedTable()
{
    // With an error code the directory calls report problems through it instead of throwing, and
    // the loop stops at the first one.
    std::error_code error;
    std::filesystem::path folder = Constants_Welcome::storageDir()->nativePath() + "/" + resourcePrefix() + "dat";
    std::vector<std::filesystem::path> tables;
    for (auto it = std::filesystem::directory_iterator(folder, error); !error && it != std::filesystem::directory_iterator();
         it.increment(error))
        if (it->path().extension() == ".dat")
            tables.push_back(it->path());
    // Directory order is unspecified, so sorting makes the same table be reported first each time.
    std::sort(tables.begin(), tables.end());
    for (const auto& table : tables)
        if (std::string why = lumo::common::dat::DatTool::damageOf(table.string()); !why.empty())
            return "dat/" + table.filename().string() + ": " + why;
    return {};
}

void VersionPage::dispose()
{
    // Set first, so that a configuration reply arriving from now on is ignored by requestCallback.
    mStopped = true;
    if (mRetryTimer) {
        runtime::utils::clearTimeout(mRetryTimer);
        mRetryTimer = 0;
    }
    _atlas = nullptr;
    if (_version) {
        _version->dispose();
        _version = nullptr;
    }
    // As in firstRunFailed, listeners go before close so that no report reaches a page being taken
    // apart.
    if (zipFileReader) {
        zipFileReader->removeAllEventListeners();
        zipFileReader->close();
        zipFileReader = nullptr;
    }
    // A copy or a switch still on its way is dropped (its work waited for): its report would
    // build on the parts released below. The next start removes the staged tree and unpacks
    // again.
    mArchiveCopy = nullptr;
    mStaging = nullptr;
    if (_duo) {
        _duo->removeFromParent(true);
        _duo = nullptr;
    }
    for (auto* part : { &_progressBG })
        if (*part) {
            (*part)->removeFromParent(true);
            *part = nullptr;
        }
    if (_progressBar) {
        _progressBar->removeFromParent(true);
        _progressBar = nullptr;
    }
    if (_tfState) {
        _tfState->removeFromParent(true);
        _tfState = nullptr;
    }
    disposeUpdataUI();
    // Stops the frame calls to advanceTime; a juggler that no longer exists needs no removal.
    if (mInJuggler) {
        if (auto* juggler = engine::core::Engine::currentJuggler())
            juggler->remove(this);
        mInJuggler = false;
    }
    // The base class comes last, after the page has detached and released its own children.
    Sprite::dispose();
}

}
