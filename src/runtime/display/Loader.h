#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/Forward.h"

namespace runtime::display {

class LoaderContext;
class LoaderInfo;

// Loads a PNG or JPEG image (an http(s) or file URL, or a path relative to the application
// directory) and shows it as a Bitmap child. Results arrive on contentLoaderInfo on a later
// loop iteration: "open", then "init" and "complete", or "ioError" (2035 not found, 2124
// not an image) or "securityError".
class Loader : public DisplayObjectContainer {
public:
    Loader();
    ~Loader() override;

    std::string className() const override { return "runtime.display::Loader"; }

    const Ref<LoaderInfo>& contentLoaderInfo() const { return mInfo; }
    // The loaded Bitmap, or null.
    Ref<DisplayObject> content() const;

    void load(const net::URLRequest& request, const LoaderContext* context = nullptr);
    void load(const Ref<net::URLRequest>& request, const Ref<LoaderContext>& context = nullptr);
    void load(const std::string& url, const LoaderContext* context = nullptr);
    void loadBytes(const utils::ByteArray& bytes, const LoaderContext* context = nullptr);
    void loadBytes(std::vector<uint8_t> bytes, const LoaderContext* context = nullptr);
    // Cancels the load in progress; with none in progress it raises Error 2029, as the
    // platform does.
    void close();
    void unload();

private:
    void decode(const std::vector<uint8_t>& bytes);
    void fail(const std::string& type, const std::string& text, int errorID);
    void stopTransfer();
    Ref<LoaderInfo> mInfo;
    Ref<net::URLLoader> mTransfer;
    bool mLoading = false;
    uint64_t mGeneration = 0;
};

}
