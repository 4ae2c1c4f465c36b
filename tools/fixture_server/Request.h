#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace fixture {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// One request as the server received it, kept for tests and the log.
struct Request {
    std::string method;
    std::string path;
    // Path and query as sent.
    std::string target;
    // The raw query text and its decoded pairs, in the order sent.
    std::string rawQuery;
    Pairs query;
    // Decoded form fields of an url-encoded body.
    Pairs form;
    std::string body;
    std::multimap<std::string, std::string> headers;

    // The decoded value of a query key or form field ("" when absent).
    std::string queryValue(const std::string& key) const;
    std::string formValue(const std::string& key) const;
    bool hasForm(const std::string& key) const;
    std::vector<std::string> queryKeys() const;
    // A header by name, in any case ("" when absent).
    std::string header(const std::string& name) const;
};

// Percent-decoding of query and form text ("+" is a space); malformed escapes stay as they are.
std::string formDecode(const std::string& text);
Pairs parsePairs(const std::string& text);

}
