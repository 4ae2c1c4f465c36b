/*
 * Checks how frame lists written as XML become per-frame placements, and how those placements
 * drive a clip's children. The fixture keeps three sprites, and read hands them to
 * FrameData::importFromXML, where a child's object attribute is an index into that list. A test
 * that wants another object in a slot puts it there before calling read. The parsed entries are
 * then inspected directly, shown on a ConvertedMovieClip through initFrame and changeFrame,
 * written back to XML, or cloned.
 */
#include <gtest/gtest.h>

#include "../lumo/common/EngineFixture.h"
#include "engine/animation/Juggler.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "runtime/Errors.h"
#include "runtime/xml/XML.h"
#include "vexil/ClipDocFixtures.h"
#include "vexil/ConvertedMovieClip.h"
#include "vexil/FrameData.h"
#include "vexil/TimelineClipImporter.h"

using engine::display::DisplayObject;
using engine::display::Sprite;
using runtime::Ref;
using runtime::geom::Matrix;
using vexil::FrameData;

namespace {

class FrameDataTest : public common_test::EngineTest {
protected:
    std::vector<Ref<DisplayObject>> objects { runtime::make<Sprite>(), runtime::make<Sprite>(), runtime::make<Sprite>() };

    Ref<FrameData> read(const std::string& frames, const vexil::ScaleList& scales = {}, int direction = 1,
        const vexil::NameList& flips = {}, int flipDirection = 2)
    {
        return FrameData::importFromXML(*runtime::xml::XML::parse(frames), objects, scales, direction, flips, flipDirection);
    }
    static void expectMatrix(const Matrix& m, Matrix expected)
    {
        EXPECT_TRUE(m.equals(expected)) << m.toString() << " != " << expected.toString();
    }
};

TEST_F(FrameDataTest, ReadsMatricesAlphaAndAdjustments)
{
    const std::string one = "<frames><frame><child object=\"0\" name=\"n\">%</child></frame></frames>";
    auto frame = [&](const std::string& inner) {
        // Works on a copy, so the % mark in the template is still there for the next call.
        std::string text = one;
        return text.replace(text.find('%'), 1, inner);
    };
    // The auto return type copies the entry, so it stays valid after the temporary FrameData from
    // read is gone.
    auto first = [](const Ref<FrameData>& d) { return d->frames().at(0).at(0); };

    auto plain = first(read(frame("")));
    expectMatrix(plain.transformationMatrix, Matrix());
    EXPECT_EQ(plain.alpha, 1);
    EXPECT_EQ(first(read(frame("<alpha>0.25</alpha>"))).alpha, 0.25);
    expectMatrix(first(read(frame("<position x=\"3\" y=\"4\"/>"))).transformationMatrix, Matrix(1, 0, 0, 1, 3, 4));
    // A d attribute that is left out reads as 0, not as the identity's 1.
    expectMatrix(first(read(frame("<transform a=\"1\" b=\"0\" c=\"0\" tx=\"1\" ty=\"2\"/>"))).transformationMatrix,
        Matrix(1, 0, 0, 0, 1, 2));

    const std::string moved = frame("<transform a=\"1\" b=\"0\" c=\"0\" d=\"1\" tx=\"10\" ty=\"20\"/>");
    // A ScaleValue acts as a factor for a, a factor for d, and offsets for tx and ty. A factor of
    // 0 leaves its cell alone: { 2, 0, 5, -5 } on (1, 0, 0, 1, 10, 20) gives a = 2, d = 1, tx =
    // 15, ty = 15.
    struct Case {
        vexil::ScaleValue value;
        Matrix expected;
    } cases[] = {
        { { 2, 0, 0, 0 }, Matrix(2, 0, 0, 1, 10, 20) },
        { { 2, 0, 5, -5 }, Matrix(2, 0, 0, 1, 15, 15) },
        { { 0, 0, 0, 0 }, Matrix(1, 0, 0, 1, 10, 20) },
        { { -1, 3, 0, 0 }, Matrix(-1, 0, 0, 3, 10, 20) },
    };
    for (const Case& c : cases)
        expectMatrix(first(read(moved, { { "other", { 9, 9, 9, 9 } }, { "n", c.value } })).transformationMatrix, c.expected);

    // The flip applies when direction equals flipDirection, which read sets to 2 by default. It
    // negates a and leaves tx at 10. Together with a scale, a becomes 1 * 2 * -1 = -2 and tx
    // becomes 10 + 1 = 11.
    expectMatrix(first(read(moved, {}, 2, { "n" })).transformationMatrix, Matrix(-1, 0, 0, 1, 10, 20));
    expectMatrix(first(read(moved, {}, 1, { "n" })).transformationMatrix, Matrix(1, 0, 0, 1, 10, 20));
    expectMatrix(first(read(moved, { { "n", { 2, 0, 1, 0 } } }, 2, { "n" })).transformationMatrix, Matrix(-2, 0, 0, 1, 11, 20));
    const std::string rotated = frame("<transform a=\"0\" b=\"1\" c=\"-1\" d=\"0\" tx=\"0\" ty=\"0\"/>");
    // Scaling touches a and d alone. Both are 0 in a quarter turn, so b and c keep their 1 and -1.
    expectMatrix(first(read(rotated, { { "n", { 2, 2, 0, 0 } } })).transformationMatrix, Matrix(0, 1, -1, 0, 0, 0));
}

TEST_F(FrameDataTest, RejectsAnObjectIndexOutsideTheList)
{
    // Three objects make 0 to 2 the valid range, so 3 is the first index past the end.
    for (const char* index : { "3", "-1", "x", "1.5" }) {
        std::string text = std::string("<frames><frame><child object=\"") + index + "\" name=\"n\"/></frame></frames>";
        EXPECT_THROW(read(text), runtime::Error) << index;
    }
}

TEST_F(FrameDataTest, FrameChangesMoveTheSameObjects)
{
    auto clip = runtime::make<vexil::ConvertedMovieClip>();
    auto nested = runtime::make<vexil::ConvertedMovieClip>();
    objects[2] = nested;
    auto data = read("<frames>"
                     "<frame><child object=\"0\" name=\"a\"/><child object=\"1\" name=\"b\"/><child object=\"2\" name=\"c\"/></frame>"
                     "<frame><child object=\"1\" name=\"b\"/><child object=\"0\" name=\"a\"><alpha>0.5</alpha></child></frame>"
                     "<frame><child object=\"2\" name=\"c\"/><child object=\"0\" name=\"a\"/></frame>"
                     "</frames>");
    data->initFrame(*clip);
    ASSERT_EQ(clip->numChildren(), 3);
    EXPECT_TRUE(clip->juggler()->contains(nested.get()));

    // Frame numbers count from 1, so this goes from the first frame to the second. Child order
    // follows the order within the frame, which puts b below a.
    data->changeFrame(*clip, 1, 2);
    ASSERT_EQ(clip->numChildren(), 2);
    EXPECT_EQ(clip->getChildAt(0), objects[1]);
    EXPECT_EQ(clip->getChildAt(1), objects[0]);
    EXPECT_EQ(objects[0]->alpha(), 0.5);
    EXPECT_FALSE(clip->juggler()->contains(nested.get()));
    EXPECT_FALSE(nested->disposed()) << "leaving a frame is not disposal";

    // The third frame gives no alpha for a, which means 1, so the 0.5 set by the second frame must
    // not linger.
    data->changeFrame(*clip, 2, 3);
    EXPECT_EQ(clip->getChildAt(0), objects[2]);
    EXPECT_EQ(clip->getChildAt(1), objects[0]);
    EXPECT_EQ(objects[0]->alpha(), 1);
    EXPECT_TRUE(clip->juggler()->contains(nested.get()));
    EXPECT_EQ(objects[1]->parent(), nullptr);
}

TEST_F(FrameDataTest, WritesWhatItReads)
{
    auto data = read("<frames><frame><child object=\"0\" name=\"a\"/>"
                     "<child object=\"1\" name=\"b\"><alpha>0.5</alpha><position x=\"2\" y=\"3\"/></child></frame></frames>");
    auto xml = data->exportToXML();
    // The output is a normal form: identity matrices and an alpha of 1 are left out, and a
    // position comes back as a full transform.
    EXPECT_EQ(xml->toXMLString(),
        "<frames>\n  <frame>\n    <child object=\"0\" name=\"a\"/>\n    <child object=\"1\" name=\"b\">\n"
        "      <alpha>0.5</alpha>\n      <transform a=\"1\" b=\"0\" c=\"0\" d=\"1\" tx=\"2\" ty=\"3\"/>\n"
        "    </child>\n  </frame>\n</frames>");
}

TEST_F(FrameDataTest, ACopySharesNoObjectAndKeepsSharingWithin)
{
    auto doc = runtime::xml::XML::parse(clip_test::clipXml({}));
    auto clip = vexil::TimelineClipImporter::importFromXML(*doc, { clip_test::clipTexture() });
    auto copy = clip->frameData()->clone();
    const auto& source = clip->frameData()->frames();
    const auto& frames = copy->frames();
    ASSERT_EQ(frames.size(), source.size());
    EXPECT_NE(frames[0][0].engineObject, source[0][0].engineObject);
    // Frames 1 and 6 show one object, and the copy must do the same with its own single clone.
    EXPECT_EQ(frames[0][0].engineObject, frames[5][0].engineObject);
    auto* sprite = dynamic_cast<Sprite*>(frames[0][0].engineObject.get());
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->name(), "rw001");
    ASSERT_EQ(sprite->numChildren(), 1);
    EXPECT_NE(dynamic_cast<engine::display::Image*>(sprite->getChildAt(0).get()), nullptr);
    copy->dispose();
    clip->dispose();
}

}
