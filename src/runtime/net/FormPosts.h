#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "runtime/Object.h"
#include "runtime/net/URLLoader.h"
#include "runtime/net/URLVariables.h"

namespace runtime::net {

// An owner's form POSTs with text replies (the account and payment calls): one loader a call,
// held until it has answered, its answer delivered only while the owner lives and with the
// owner kept alive through it. Closing (or dropping) the posts cancels the calls in flight.
class FormPosts {
public:
    using OnText = std::function<void(const std::string& text)>;
    // Told whether the failed call may have reached the server: an I/O error after the
    // request was written may have, a refused address or a security error never did.
    using OnFail = std::function<void(bool mayHaveArrived)>;

    FormPosts() = default;
    FormPosts(const FormPosts&) = delete;
    FormPosts& operator=(const FormPosts&) = delete;
    ~FormPosts() { closeAll(); }

    // The reply's text (empty when it is not text) goes to `onText`, a transport failure to
    // `onFail` when given. The owner holds these posts. Returns the call, for close().
    WeakRef<URLLoader> post(Object& owner, const std::string& url, const Ref<URLVariables>& form, OnText onText, OnFail onFail);
    // Gives up one call that has not answered: no callback runs for it. Nothing for one that
    // has answered.
    void close(const WeakRef<URLLoader>& call);
    void closeAll();
    // Calls that have not answered yet.
    size_t pending() const { return mLoaders.size(); }

private:
    Ref<URLLoader> settle(const WeakRef<URLLoader>& loader);

    std::vector<Ref<URLLoader>> mLoaders;
};

}
