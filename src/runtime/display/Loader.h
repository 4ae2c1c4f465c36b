#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/display/DisplayObjectContainer.h"

namespace runtime::utils {
class ByteArray;
}

namespace runtime::display {

class LoaderContext;
class LoaderInfo;

// Loads a PNG or JPEG image (from a file path, a file:// URL or an http(s) URL) and shows it
// as a Bitmap. Results arrive on contentLoaderInfo on a later loop iteration.
class Loader : public DisplayObjectContainer {
public:
    Loader();
    ~Loader() override;

    std::string className() const override { return "runtime.display::Loader"; }

    const Ref<LoaderInfo>& contentLoaderInfo() const { return mInfo; }
    // The loaded Bitmap, or null.
    Ref<DisplayObject> content() const;

    void load(const std::string& url, const LoaderContext* context = nullptr);
    void loadBytes(const utils::ByteArray& bytes, const LoaderContext* context = nullptr);
    void loadBytes(std::vector<uint8_t> bytes, const LoaderContext* context = nullptr);
    // Cancels the load in progress; with none in progress it raises Error 2029, as the
    // platform does.
    void close();
    void unload();

private:
    void startDecode(std::vector<uint8_t> bytes, uint64_t generation);
    void fail(const char* type, const std::string& text, int errorID);
    Ref<LoaderInfo> mInfo;
    bool mLoading = false;
    uint64_t mGeneration = 0;
    uint64_t mTransfer = 0;
};

}
