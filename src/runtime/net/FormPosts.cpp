#include "runtime/net/FormPosts.h"

#include <algorithm>
#include <utility>

#include "runtime/Listener.h"
#include "runtime/net/URLRequest.h"

namespace runtime::net {

WeakRef<URLLoader> FormPosts::post(Object& owner, const std::string& url, const Ref<URLVariables>& form, OnText onText, OnFail onFail)
{
    auto loader = make<URLLoader>();
    loader->setDataFormat(URLLoaderDataFormat::TEXT);
    loader->setBodyLimit(URLLoader::MESSAGE_BODY_LIMIT);
    mLoaders.push_back(loader);
    WeakRef<URLLoader> weak = loader;
    Object* holder = &owner;
    loader->addEventListener("complete", Listener::fn(holder, [this, holder, weak, onText = std::move(onText)] {
        auto keep = holder->selfRef();
        auto done = settle(weak);
        if (onText)
            onText(done && done->data().isString() ? done->data().asString() : std::string());
    }));
    loader->addEventListener("ioError", Listener::fn(holder, [this, holder, weak, onFail] {
        auto keep = holder->selfRef();
        auto done = settle(weak);
        if (onFail)
            onFail(!done || done->requestSent());
    }));
    loader->addEventListener("securityError", Listener::fn(holder, [this, holder, weak, onFail] {
        auto keep = holder->selfRef();
        settle(weak);
        if (onFail)
            onFail(false);
    }));
    URLRequest request(url);
    request.setMethod("POST");
    request.setData(Value(form));
    loader->load(request);
    return loader;
}

void FormPosts::close(const WeakRef<URLLoader>& call)
{
    auto loader = call.lock();
    if (!loader || std::find(mLoaders.begin(), mLoaders.end(), loader) == mLoaders.end())
        return;
    settle(call);
    loader->close();
}

Ref<URLLoader> FormPosts::settle(const WeakRef<URLLoader>& loader)
{
    auto done = loader.lock();
    mLoaders.erase(std::remove(mLoaders.begin(), mLoaders.end(), done), mLoaders.end());
    return done;
}

void FormPosts::closeAll()
{
    auto loaders = std::move(mLoaders);
    mLoaders.clear();
    for (auto& loader : loaders)
        loader->close();
}

}
