#include "runtime/net/navigateToURL.h"

#include <cctype>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

#include "runtime/Errors.h"
#include "runtime/Log.h"
#include "runtime/Singletons.h"
#include "runtime/net/URLVariables.h"

namespace runtime::net {

namespace {

std::function<void(const std::string&)>& handler()
{
    static std::function<void(const std::string&)> h;
    return h;
}

[[maybe_unused]] const bool resetRegistered = (registerSingletonReset([] { handler() = nullptr; }), true);

bool allowedScheme(std::string_view url)
{
    auto colon = url.find(':');
    if (colon == std::string_view::npos)
        return false;
    std::string scheme;
    for (char c : url.substr(0, colon))
        scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return scheme == "http" || scheme == "https" || scheme == "file";
}

std::string findInPath(const char* program)
{
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
    size_t start = 0;
    while (start <= dirs.size()) {
        size_t end = dirs.find(':', start);
        if (end == std::string::npos)
            end = dirs.size();
        std::string candidate = dirs.substr(start, end - start) + "/" + program;
        if (end > start && ::access(candidate.c_str(), X_OK) == 0)
            return candidate;
        start = end + 1;
    }
    return {};
}

// Runs the opener with an argument vector (no shell), detached through a second fork so
// no child is left to reap.
bool openInBrowser(const std::string& url)
{
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        return false;
    std::string opener = findInPath("xdg-open");
    if (opener.empty())
        return false;
    const char* argv[] = { opener.c_str(), url.c_str(), nullptr };
    pid_t child = ::fork();
    if (child < 0)
        return false;
    if (child == 0) {
        if (::fork() == 0) {
            ::execv(opener.c_str(), const_cast<char* const*>(argv));
            ::_exit(127);
        }
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}

void setNavigateHandler(std::function<void(const std::string& url)> h) { handler() = std::move(h); }

void navigateToURL(const Ref<URLRequest>& request, std::string_view window)
{
    if (!request)
        throw TypeError("Error #2007: Parameter request must be non-null.", 2007);
    navigateToURL(*request, window);
}

void navigateToURL(const URLRequest& request, std::string_view)
{
    std::string url = request.url();
    if (!allowedScheme(url)) {
        trace("navigateToURL: refused " + url);
        return;
    }
    const Value& data = request.data();
    if (request.method() == URLRequestMethod::GET && !data.isNullish()) {
        std::string query = data.as<URLVariables>() ? data.as<URLVariables>()->toString()
                                                   : (data.isString() ? data.asString() : std::string());
        if (!query.empty())
            url += (url.find('?') == std::string::npos ? "?" : "&") + query;
    }
    if (handler()) {
        handler()(url);
        return;
    }
    if (!openInBrowser(url))
        trace("navigateToURL: no browser to open " + url);
}

}
