#pragma once

#include <string>

#include "Request.h"

namespace fixture {

// The log line of a request: method, path and the names and values of its query and form
// fields, where passwords, tokens, login signatures and the store's login data show as "***"
// and a command's `data` shows only its size. Long values are cut.
std::string describeRequest(const Request& request);

// Whether a query or form field holds a secret that no log may show.
bool isSecretField(const std::string& name);

}
