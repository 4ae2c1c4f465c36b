#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "runtime/net/URLRequest.h"

namespace runtime::net {

// Opens the request's address in the system browser when there is one (a display and
// xdg-open), and logs it otherwise. Only http, https and file addresses are opened; others
// are logged and refused. With GET, text or variables data is appended as the query.
// `window` ("_blank", ...) is accepted for the callers' sake; the browser decides.
void navigateToURL(const URLRequest& request, std::string_view window = {});
void navigateToURL(const Ref<URLRequest>& request, std::string_view window = {});

// Replaces how an accepted address is opened (tests); an empty function restores the browser.
void setNavigateHandler(std::function<void(const std::string& url)> handler);

}
