#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/Object.h"

namespace runtime::xml {

class XMLList;

// One node (element or text) of a parsed XML document. Nodes share their document, which
// lives as long as any node of it is referenced. Comments, processing instructions and
// whitespace-only text are dropped, as the platform's parser does by default.
class XML : public Object {
public:
    // Text that is not one well-formed element raises TypeError 1090 with the parser's reason
    // and the offset; nesting deeper than maxDepth is refused the same way.
    static Ref<XML> parse(std::string_view text);
    static constexpr int maxDepth = 512;

    // Internal: a node inside a shared document.
    struct Handle {
        std::shared_ptr<void> document;
        void* node = nullptr;
    };
    explicit XML(Handle handle) : mHandle(std::move(handle)) {}

    std::string className() const override { return "XML"; }

    // The element's name ("" for text).
    std::string name() const;
    // "element" or "text".
    std::string nodeKind() const;

    bool hasAttribute(std::string_view name) const;
    // The attribute's text; "" when absent (hasAttribute tells the two apart).
    std::string attribute(std::string_view name) const;
    std::vector<std::pair<std::string, std::string>> attributes() const;

    // Queries return lists by value, so `for (auto& x : node->child("a"))` is safe.
    // Child elements with the name ("*" for all), in document order.
    XMLList child(std::string_view name) const;
    XMLList elements(std::string_view name = "*") const;
    // Child elements and text nodes.
    XMLList children() const;
    // Elements with the name at any depth below this one, in document order.
    XMLList descendants(std::string_view name = "*") const;
    // Null for the root.
    Ref<XML> parent() const;
    // The first child element with the name, or null.
    Ref<XML> firstChild(std::string_view name) const;

    // The text of the node's direct text and CDATA children, joined.
    std::string text() const;
    // True when the node has no child elements.
    bool hasSimpleContent() const;
    // Simple content: its text. Otherwise the same as toXMLString().
    std::string toString() const;
    // The node as markup, elements with child elements indented by two spaces.
    std::string toXMLString() const;

private:
    Handle mHandle;
};

}

// Callers of the queries need the list type complete.
#include "runtime/xml/XMLList.h"
