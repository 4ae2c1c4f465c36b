/*
 * Parses a shared atlas text and a few small inline documents and checks what can be read back:
 * names, attributes, child lists, text content, markup output and parent links. Each test builds
 * its own tree, so nothing carries over between them. The last test turns to input that must be
 * refused, where each text has to end in the same TypeError.
 */
#include <gtest/gtest.h>

#include "runtime/Errors.h"
#include "runtime/xml/XML.h"
#include "runtime/xml/XMLList.h"

using runtime::xml::XML;

namespace {

const char* kAtlas = R"(<?xml version="1.0" encoding="utf-8"?>
<!-- generated -->
<TextureAtlas imagePath="atlas.png">
  <SubTexture name="btn_up" x="0" y="0" width="64" height="32" frameX=""/>
  <SubTexture name="btn_down" x="64" y="0" width="64" height="32"/>
  <group id="g"><SubTexture name="deep"/></group>
  <note>fish &amp; chips<![CDATA[ <raw> ]]></note>
</TextureAtlas>)";

}

TEST(XmlTest, ReadsNamesAttributesAndChildren)
{
    auto root = XML::parse(kAtlas);
    EXPECT_EQ(root->name(), "TextureAtlas");
    EXPECT_EQ(root->attribute("imagePath"), "atlas.png");

    auto subs = root->child("SubTexture");
    // Only direct children count here: the SubTexture inside the group is left out, while
    // descendants() below finds it as the third.
    ASSERT_EQ(subs.length(), 2);
    EXPECT_EQ(subs.at(1)->attribute("name"), "btn_down");
    EXPECT_EQ(subs.at(0)->attribute("width"), "64");
    // An index past the end gives a null reference, not an exception.
    EXPECT_FALSE(subs.at(2));

    // Empty and absent attributes are both "", told apart by hasAttribute.
    EXPECT_EQ(subs.at(0)->attribute("frameX"), "");
    EXPECT_TRUE(subs.at(0)->hasAttribute("frameX"));
    EXPECT_FALSE(subs.at(1)->hasAttribute("frameX"));

    std::vector<std::string> names;
    for (const auto& sub : root->descendants("SubTexture"))
        names.push_back(sub->attribute("name"));
    EXPECT_EQ(names, (std::vector<std::string> { "btn_up", "btn_down", "deep" }));

    // The two SubTextures, the group and the note; the whitespace between them adds nothing.
    EXPECT_EQ(root->elements().length(), 4);
    EXPECT_EQ(root->child("missing").length(), 0);
    EXPECT_EQ(root->firstChild("group")->firstChild("SubTexture")->parent()->attribute("id"), "g");
    EXPECT_FALSE(root->parent());
    // On a list, the values of all matches are joined with no separator.
    EXPECT_EQ(subs.attribute("name"), "btn_upbtn_down");
}

TEST(XmlTest, TextContentAndMarkup)
{
    auto root = XML::parse(kAtlas);
    auto note = root->firstChild("note");
    // The entity is decoded, and the CDATA text is joined on unchanged, trailing space included.
    EXPECT_EQ(note->text(), "fish & chips <raw> ");
    EXPECT_TRUE(note->hasSimpleContent());
    EXPECT_EQ(note->toString(), "fish & chips <raw> ");
    EXPECT_EQ(root->child("note").toString(), "fish & chips <raw> ");

    auto doc = XML::parse("<a x=\"1 &lt; 2\"><b>t</b><c/></a>");
    EXPECT_FALSE(doc->hasSimpleContent());
    EXPECT_EQ(doc->toXMLString(), "<a x=\"1 &lt; 2\">\n  <b>t</b>\n  <c/>\n</a>");
    EXPECT_EQ(doc->toString(), doc->toXMLString());
    EXPECT_EQ(doc->children().length(), 2);
    EXPECT_EQ(doc->child("b").at(0)->children().at(0)->nodeKind(), "text");
}

TEST(XmlTest, NodesKeepTheirDocumentAlive)
{
    // Declared outside the block so that it outlives root, the only other handle on the tree.
    runtime::Ref<XML> leaf;
    {
        auto root = XML::parse("<a><b k=\"v\"/></a>");
        leaf = root->firstChild("b");
    }
    EXPECT_EQ(leaf->attribute("k"), "v");
    EXPECT_EQ(leaf->parent()->name(), "a");
}

TEST(XmlTest, TextThatIsNotOneElementIsRefused)
{
    std::string deep;
    // The 600 levels are balanced and well formed, so their depth alone is what gets this text
    // refused.
    for (int i = 0; i < 600; ++i)
        deep += "<d>";
    for (int i = 0; i < 600; ++i)
        deep += "</d>";
    const std::string cases[] = { "", "plain text", "<a>", "<a></b>", "<a/><b/>", "<a x=1/>", "{\"json\":true}", deep };
    for (const std::string& text : cases) {
        try {
            XML::parse(text);
            ADD_FAILURE() << "no error for " << text.substr(0, 20);
        } catch (const runtime::TypeError& e) {
            EXPECT_EQ(e.errorID(), 1090);
        }
    }
}
