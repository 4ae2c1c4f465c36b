/*
 * Wraps a pugixml tree in light XML objects, each a node pointer plus a shared hold on the
 * document that owns it. XML::parse checks the text and yields the root; navigation then wraps
 * further nodes of the same tree without copying them. Queries give elements and text, and
 * toXMLString writes a node back as indented markup.
 */
#include "runtime/xml/XML.h"

#include <pugixml.hpp>

#include "runtime/Errors.h"
#include "runtime/xml/XMLList.h"

namespace runtime::xml {

namespace {

pugi::xml_node nodeOf(const XML::Handle& h) { return pugi::xml_node(static_cast<pugi::xml_node_struct*>(h.node)); }

// Sharing h.document keeps the whole tree alive for as long as any wrapper of one of its nodes
// exists. Each call makes a new XML object, so two lookups of the same node give different
// objects.
Ref<XML> wrap(const XML::Handle& h, pugi::xml_node node)
{
    return make<XML>(XML::Handle { h.document, node.internal_object() });
}

bool isText(pugi::xml_node n) { return n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata; }

bool nameMatches(pugi::xml_node n, std::string_view name) { return name == "*" || name == n.name(); }

[[noreturn]] void malformed(const std::string& reason)
{
    throw TypeError("Error #1090: XML parser failure: element is malformed. (" + reason + ")", 1090);
}

// Counts levels below root, text nodes included: <a><b>x</b></a> gives 2. An explicit stack is
// used so that deeply nested input cannot exhaust the call stack before the limit is checked.
int depthOf(pugi::xml_node root)
{
    int maxDepth = 0;
    std::vector<std::pair<pugi::xml_node, int>> stack { { root, 0 } };
    while (!stack.empty()) {
        auto [n, d] = stack.back();
        stack.pop_back();
        maxDepth = std::max(maxDepth, d);
        // Past the limit the exact depth no longer matters, so the result is then just some value
        // above maxDepth.
        if (maxDepth > XML::maxDepth)
            break;
        for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
            stack.emplace_back(c, d + 1);
    }
    return maxDepth;
}

// Quotes matter only inside an attribute, and '>' is escaped only in text: a>"b" becomes
// a>&quot;b&quot; as an attribute and a&gt;"b" as text.
void escape(std::string& out, std::string_view text, bool attribute)
{
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += attribute ? ">" : "&gt;";
            break;
        case '"':
            out += attribute ? "&quot;" : "\"";
            break;
        default:
            out += c;
        }
    }
}

// Recurses once per level, which the depth check in XML::parse keeps bounded.
void writeMarkup(std::string& out, pugi::xml_node n, int indent)
{
    if (isText(n)) {
        if (n.type() == pugi::node_cdata) {
            out += "<![CDATA[";
            out += n.value();
            out += "]]>";
        } else {
            escape(out, n.value(), false);
        }
        return;
    }
    out += '<';
    out += n.name();
    for (pugi::xml_attribute a : n.attributes()) {
        out += ' ';
        out += a.name();
        out += "=\"";
        escape(out, a.value(), true);
        out += '"';
    }
    if (!n.first_child()) {
        out += "/>";
        return;
    }
    out += '>';
    // Content made only of text stays on one line, so no whitespace is added to it. A single
    // element child puts each child on its own line: <a>x<b/></a> is written as <a>, then x and
    // <b/> indented by two spaces, then </a>.
    bool simple = true;
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
        simple = simple && isText(c);
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling()) {
        if (!simple) {
            out += '\n';
            out.append(static_cast<size_t>(indent + 2), ' ');
        }
        writeMarkup(out, c, indent + 2);
    }
    if (!simple) {
        out += '\n';
        out.append(static_cast<size_t>(indent), ' ');
    }
    out += "</";
    out += n.name();
    out += '>';
}

}

Ref<XML> XML::parse(std::string_view text)
{
    auto document = std::make_shared<pugi::xml_document>();
    // load_buffer works on its own copy, so text need not outlive this call. parse_default drops
    // comments, processing instructions and whitespace-only text, which is why line breaks around
    // the root do not count as stray text below.
    pugi::xml_parse_result result = document->load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result)
        malformed(std::string(result.description()) + " at offset " + std::to_string(result.offset));
    pugi::xml_node root;
    int elements = 0;
    for (pugi::xml_node n = document->first_child(); n; n = n.next_sibling()) {
        if (n.type() == pugi::node_element) {
            root = n;
            ++elements;
        } else if (isText(n)) {
            malformed("text outside the root element");
        }
    }
    if (elements != 1)
        malformed(elements == 0 ? "no root element" : "more than one root element");
    if (depthOf(root) > maxDepth)
        malformed("nesting deeper than " + std::to_string(maxDepth));
    // The cast to void hides pugixml from the handle's type, yet the shared pointer still destroys
    // a pugi::xml_document when the last holder goes.
    return make<XML>(Handle { std::static_pointer_cast<void>(document), root.internal_object() });
}

std::string XML::name() const
{
    pugi::xml_node n = nodeOf(mHandle);
    return n.type() == pugi::node_element ? n.name() : "";
}

std::string XML::nodeKind() const { return isText(nodeOf(mHandle)) ? "text" : "element"; }

bool XML::hasAttribute(std::string_view name) const
{
    for (pugi::xml_attribute a : nodeOf(mHandle).attributes()) {
        if (name == a.name())
            return true;
    }
    return false;
}

// A missing attribute and an empty one both give an empty string; hasAttribute tells them apart.
std::string XML::attribute(std::string_view name) const
{
    for (pugi::xml_attribute a : nodeOf(mHandle).attributes()) {
        if (name == a.name())
            return a.value();
    }
    return {};
}

std::vector<std::pair<std::string, std::string>> XML::attributes() const
{
    std::vector<std::pair<std::string, std::string>> out;
    for (pugi::xml_attribute a : nodeOf(mHandle).attributes())
        out.emplace_back(a.name(), a.value());
    return out;
}

XMLList XML::child(std::string_view name) const
{
    XMLList list;
    for (pugi::xml_node c = nodeOf(mHandle).first_child(); c; c = c.next_sibling()) {
        if (c.type() == pugi::node_element && nameMatches(c, name))
            list.append(wrap(mHandle, c));
    }
    return list;
}

XMLList XML::elements(std::string_view name) const { return child(name); }

XMLList XML::children() const
{
    XMLList list;
    for (pugi::xml_node c = nodeOf(mHandle).first_child(); c; c = c.next_sibling()) {
        if (c.type() == pugi::node_element || isText(c))
            list.append(wrap(mHandle, c));
    }
    return list;
}

XMLList XML::descendants(std::string_view name) const
{
    XMLList list;
    pugi::xml_node self = nodeOf(mHandle);
    // Pre-order walk without recursion.
    pugi::xml_node n = self.first_child();
    while (n) {
        if (n.type() == pugi::node_element && nameMatches(n, name))
            list.append(wrap(mHandle, n));
        if (n.first_child()) {
            n = n.first_child();
            continue;
        }
        // Climbs from a finished branch to the nearest ancestor with a next sibling. In
        // <a><b><c/></b><d/></a> the walk goes from c up to b and on to d; after d it climbs to
        // self and ends, so it never strays into self's own siblings.
        while (n != self && !n.next_sibling())
            n = n.parent();
        if (n == self)
            break;
        n = n.next_sibling();
    }
    return list;
}

Ref<XML> XML::parent() const
{
    pugi::xml_node p = nodeOf(mHandle).parent();
    // The root element's parent in pugixml is the document node, which is not an element, so the
    // root reports null.
    if (!p || p.type() != pugi::node_element)
        return nullptr;
    return wrap(mHandle, p);
}

Ref<XML> XML::firstChild(std::string_view name) const
{
    for (pugi::xml_node c = nodeOf(mHandle).first_child(); c; c = c.next_sibling()) {
        if (c.type() == pugi::node_element && nameMatches(c, name))
            return wrap(mHandle, c);
    }
    return nullptr;
}

// Joins only the direct text children: <a>x<b>y</b>z</a> gives "xz".
std::string XML::text() const
{
    pugi::xml_node n = nodeOf(mHandle);
    if (isText(n))
        return n.value();
    std::string out;
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling()) {
        if (isText(c))
            out += c.value();
    }
    return out;
}

// A text node or an empty element has no element children and so counts as simple, which makes
// toString() return its text, empty for the latter, instead of markup.
bool XML::hasSimpleContent() const
{
    for (pugi::xml_node c = nodeOf(mHandle).first_child(); c; c = c.next_sibling()) {
        if (c.type() == pugi::node_element)
            return false;
    }
    return true;
}

std::string XML::toString() const { return hasSimpleContent() ? text() : toXMLString(); }

std::string XML::toXMLString() const
{
    std::string out;
    writeMarkup(out, nodeOf(mHandle), 0);
    return out;
}

}
