/*
 * Obtains image bytes, from a URLLoader or straight from the caller, decodes them, adds the
 * picture as a child and reports through the LoaderInfo. Starting a load first unloads the
 * previous one and takes a new mGeneration number. Deferred callbacks hold a weak reference and
 * that number, and do nothing once the loader is gone or the number has moved on. A load ends in
 * decode or fail, unless it is cancelled, which dispatches nothing.
 */
#include "runtime/display/Loader.h"

#include "runtime/Errors.h"
#include "runtime/MainLoop.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/ImageCodec.h"
#include "runtime/display/LoaderInfo.h"
#include "runtime/net/URLLoader.h"
#include "runtime/net/URLRequest.h"
#include "runtime/utils/ByteArray.h"

namespace runtime::display {

Loader::Loader() : mInfo(make<LoaderInfo>()) { mInfo->mLoader = this; }

Loader::~Loader()
{
    // Others may hold the LoaderInfo longer than the loader lives, so its pointer back is cleared
    // first.
    mInfo->mLoader = nullptr;
    stopTransfer();
}

Ref<DisplayObject> Loader::content() const { return mInfo->mContent; }

void Loader::load(const Ref<net::URLRequest>& request, const Ref<LoaderContext>& context)
{
    // Checked before anything else, so a null request leaves the current load and content
    // untouched.
    if (!request)
        throw TypeError("Parameter request must be non-null.", 2007);
    load(*request, context.get());
}

void Loader::load(const std::string& url, const LoaderContext* context) { load(net::URLRequest(url), context); }

void Loader::load(const net::URLRequest& request, const LoaderContext*)
{
    unload();
    mLoading = true;
    uint64_t generation = ++mGeneration;
    mInfo->mUrl = request.url();
    auto transfer = make<net::URLLoader>();
    // The complete handler expects the data as a ByteArray.
    transfer->setDataFormat("binary");
    WeakRef<Object> weak = weak_from_this();
    // Gives the loader only while this load is the current one. For example, a first load takes
    // number 1, close() moves to 2 and the next load takes 3, so late events of the first find 3
    // instead of 1 and get null. The loader must be owned by a Ref, or the weak reference is empty
    // from the start.
    auto alive = [weak, generation]() -> Loader* {
        auto self = std::static_pointer_cast<Loader>(weak.lock());
        return self && self->mGeneration == generation ? self.get() : nullptr;
    };
    transfer->addEventListener("open", Listener::fn(transfer.get(), [alive](events::Event&) {
        if (auto* self = alive()) {
            events::Event open(events::Event::OPEN);
            self->mInfo->dispatchEvent(open);
        }
    }));
    transfer->addEventListener("complete", Listener::fn(transfer.get(), [alive] {
        auto* self = alive();
        // fail() leaves the generation alone but gives up mTransfer, so a completion that follows
        // a failure stops here.
        if (!self || !self->mTransfer)
            return;
        Value data = self->mTransfer->data();
        auto bytes = data.as<utils::ByteArray>();
        // Data of another type becomes an empty vector, which decode reports as error 2124.
        self->decode(bytes ? bytes->bytes() : std::vector<uint8_t>());
    }));
    transfer->addEventListener("ioError", Listener::fn(transfer.get(), [alive](events::Event& e) {
        if (auto* self = alive()) {
            auto* error = dynamic_cast<events::ErrorEvent*>(&e);
            self->fail(events::IOErrorEvent::IO_ERROR,
                "Error #2035: URL Not Found. URL: " + self->mInfo->mUrl + (error ? " (" + error->text() + ")" : ""), 2035);
        }
    }));
    transfer->addEventListener("securityError", Listener::fn(transfer.get(), [alive](events::Event& e) {
        if (auto* self = alive()) {
            auto* error = dynamic_cast<events::ErrorEvent*>(&e);
            self->fail(events::SecurityErrorEvent::SECURITY_ERROR, error ? error->text() : "Security error.", error ? error->errorID() : 2048);
        }
    }));
    // Stored before the transfer starts, since the complete handler ignores events while mTransfer
    // is null.
    mTransfer = transfer;
    transfer->load(request);
}

void Loader::loadBytes(const utils::ByteArray& bytes, const LoaderContext* context) { loadBytes(bytes.bytes(), context); }

void Loader::loadBytes(std::vector<uint8_t> bytes, const LoaderContext*)
{
    unload();
    mLoading = true;
    uint64_t generation = ++mGeneration;
    WeakRef<Object> weak = weak_from_this();
    // Decoding waits for a later loop iteration, so listeners added right after this call still
    // hear the result. The closure owns the bytes until then.
    MainLoop::instance().post([weak, generation, bytes = std::move(bytes)] {
        auto self = std::static_pointer_cast<Loader>(weak.lock());
        if (self && self->mGeneration == generation)
            self->decode(bytes);
    });
}

void Loader::decode(const std::vector<uint8_t>& bytes)
{
    stopTransfer();
    std::string error;
    auto bitmapData = ImageCodec::decode(bytes.data(), bytes.size(), error);
    if (!bitmapData) {
        fail(events::IOErrorEvent::IO_ERROR, "Error #2124: Loaded file is an unknown type. (" + error + ")", 2124);
        return;
    }
    // The load counts as over before any listener runs: close() called from one raises 2029.
    mLoading = false;
    auto bitmap = make<Bitmap>(bitmapData);
    mInfo->mContent = bitmap;
    mInfo->mBytesLoaded = mInfo->mBytesTotal = static_cast<double>(bytes.size());
    mInfo->mWidth = bitmapData->width();
    mInfo->mHeight = bitmapData->height();
    // The decoder has already accepted the bytes, so the first one is enough to tell JPEG (0xFF)
    // from PNG (0x89).
    mInfo->mContentType = bytes.size() > 1 && bytes[0] == 0xFF ? "image/jpeg" : "image/png";
    addChild(bitmap);
    // A listener may drop the last outside reference to this loader; `keep` holds it until both
    // events are out.
    Ref<Object> keep = selfRef();
    events::Event init(events::Event::INIT);
    mInfo->dispatchEvent(init);
    events::Event complete(events::Event::COMPLETE);
    mInfo->dispatchEvent(complete);
}

void Loader::fail(const std::string& type, const std::string& text, int errorID)
{
    stopTransfer();
    mLoading = false;
    Ref<Object> keep = selfRef();
    events::ErrorEvent event(type, text, errorID);
    mInfo->dispatchEvent(event);
}

void Loader::stopTransfer()
{
    if (!mTransfer)
        return;
    // Moving the reference out empties mTransfer before close() runs, so a nested or repeated call
    // returns at once.
    Ref<net::URLLoader> transfer = std::move(mTransfer);
    try {
        transfer->close();
    } catch (const Error&) {
        // A finished transfer has nothing to close.
    }
    // The loader may be dispatching this very moment; let it go on a later iteration.
    MainLoop::instance().post([transfer] {});
}

void Loader::close()
{
    if (!mLoading)
        throw Error("Error #2029: This URLStream object does not have a stream opened.", 2029);
    mLoading = false;
    // This is what cancels a pending loadBytes, which has no transfer to stop.
    ++mGeneration;
    stopTransfer();
}

void Loader::unload()
{
    if (mLoading) {
        ++mGeneration;
        mLoading = false;
        stopTransfer();
    }
    if (mInfo->mContent) {
        // The picture may have been removed from this container since it was loaded.
        if (contains(mInfo->mContent.get()))
            removeChild(mInfo->mContent);
        mInfo->mContent = nullptr;
    }
}

}
