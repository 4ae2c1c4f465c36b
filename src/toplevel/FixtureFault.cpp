/*
 * Sends one fault rule to a local fixture server over HTTP and reports the outcome as text, where
 * an empty string means success. The rule is checked first, then the origin, and only then is a
 * curl transfer built, so a refused argument causes no network traffic. The transfer is a blocking
 * POST whose answer is gathered by a write callback into a string that is compared with the
 * expected word at the end. Handles and header list are owned by smart pointers, so each early
 * return frees them.
 */
#include "toplevel/FixtureFault.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace {

constexpr long FIXTURE_TIMEOUT_MS = 5000;

// "http://127.0.0.1:PORT", "http://localhost:PORT" or "http://[::1]:PORT", a closing "/" allowed.
bool isLoopbackHttp(const std::string& origin)
{
    const std::string scheme = "http://";
    if (!origin.starts_with(scheme))
        return false;
    std::string rest = origin.substr(scheme.size());
    if (rest.ends_with('/'))
        rest.pop_back();
    for (const char* host : { "127.0.0.1", "localhost", "[::1]" }) {
        std::string name = host;
        if (rest == name)
            return true;
        // The colon is part of the comparison, so a longer host that merely begins with one of the
        // three names does not match and ends at the final false.
        if (!rest.starts_with(name + ":"))
            continue;
        std::string port = rest.substr(name.size() + 1);
        // The colon promises a port, so "localhost:" with nothing after it is refused, as are more
        // than five characters.
        if (port.empty() || port.size() > 5)
            return false;
        for (char c : port)
            if (!std::isdigit(static_cast<unsigned char>(c)))
                return false;
        return true;
    }
    return false;
}

// The write callback libcurl calls for each piece of the body; out is the string given as
// CURLOPT_WRITEDATA.
size_t collect(char* data, size_t size, size_t count, void* out)
{
    auto* text = static_cast<std::string*>(out);
    // The server's reason is a line; more than that is no answer of the control route.
    size_t n = size * count;
    // With 4000 bytes held and 200 arriving, 96 are appended and the rest is dropped.
    if (text->size() < 4096)
        text->append(data, std::min(n, 4096 - text->size()));
    // The full count is returned even when text was dropped, since libcurl takes a smaller number
    // as a write error and aborts the transfer.
    return n;
}

}

std::string setFixtureFault(const std::string& origin, const std::string& rule)
{
    // The route reads one rule a line and "clear" drops the others: a step sets one rule.
    if (rule.empty() || rule == "clear" || rule.find_first_of("\r\n") != std::string::npos)
        return "a fault step holds one rule on one line";
    if (!isLoopbackHttp(origin))
        return "the server " + origin + " is no fixture server on this machine (http://127.0.0.1:PORT)";
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy(curl_easy_init(), &curl_easy_cleanup);
    if (!easy)
        return "no HTTP transfer could be made";
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(
        curl_slist_append(nullptr, "Content-Type: text/plain"), &curl_slist_free_all);
    std::string url = origin;
    if (url.ends_with('/'))
        url.pop_back();
    url += "/_fixture/faults";
    std::string answer;
    CURL* c = easy.get();
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http");
    // The star turns proxies off for every host, so proxy settings in the environment cannot
    // divert the request.
    curl_easy_setopt(c, CURLOPT_NOPROXY, "*");
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    // The limit covers the whole transfer, connecting included, and is the longest the caller is
    // held up.
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, FIXTURE_TIMEOUT_MS);
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
    // Setting this makes the request a POST. libcurl keeps the pointer without copying the text,
    // so rule must live until the transfer ends, as it does here.
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, rule.c_str());
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE, static_cast<long>(rule.size()));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &collect);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &answer);
    CURLcode result = curl_easy_perform(c);
    // An HTTP error status is not a curl error here; a 404 passes this test and is judged by
    // status below.
    if (result != CURLE_OK)
        return "the fixture server at " + origin + " was not reached: " + curl_easy_strerror(result);
    long status = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    // A server that ends its line gives "ok\n", which has to become "ok" before the exact
    // comparison.
    while (!answer.empty() && (answer.back() == '\n' || answer.back() == '\r'))
        answer.pop_back();
    // A server without the control route may still answer 200 (an empty list): only its "ok" counts.
    if (status == 200 && answer == "ok")
        return {};
    return "the fixture server did not take it (" + std::to_string(status) + (answer.empty() ? "" : ": " + answer) + ")";
}
