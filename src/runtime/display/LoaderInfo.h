/*
 * Exposes the state of one load through read-only getters over fields that start empty, null or
 * zero. The class has no setters: Loader is a friend and can write the private fields directly,
 * while other code only reads them.
 */
#pragma once

#include <string>

#include "runtime/events/EventDispatcher.h"

namespace runtime::display {

class DisplayObject;
class Loader;

// The progress and result of a Loader: "complete", "ioError", "securityError", "open",
// "progress", "init".
class LoaderInfo : public events::EventDispatcher {
public:
    std::string className() const override { return "runtime.display::LoaderInfo"; }

    Loader* loader() const { return mLoader; }
    const Ref<DisplayObject>& content() const { return mContent; }
    const std::string& url() const { return mUrl; }
    double bytesLoaded() const { return mBytesLoaded; }
    double bytesTotal() const { return mBytesTotal; }
    int width() const { return mWidth; }
    int height() const { return mHeight; }
    const std::string& contentType() const { return mContentType; }

private:
    friend class Loader;
    // A plain pointer that does not keep the Loader alive, unlike the counted reference to the
    // content below.
    Loader* mLoader = nullptr;
    Ref<DisplayObject> mContent;
    std::string mUrl;
    double mBytesLoaded = 0;
    double mBytesTotal = 0;
    int mWidth = 0;
    int mHeight = 0;
    std::string mContentType;
};

}
