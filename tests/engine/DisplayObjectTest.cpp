/*
 * Checks how a display object turns its position, pivot, scale, skew and rotation into a matrix,
 * and how a matrix given whole is taken apart into those fields again. The matrix is cached
 * between changes, so several tests change one field at a time and compare the cached result with
 * one built from scratch. The rest covers what rests on that state: bounds, hit tests, conversion
 * between the spaces of a tree, sizes, design units, root and stage lookup, disposal and access to
 * properties by name. Single objects are enough for the field tests, while the tests on spaces and
 * parents build small trees.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "TestObjects.h"
#include "engine/display/ScreenRatios.h"
#include "engine/display/Stage.h"
#include "runtime/Errors.h"

using namespace engine::display;
using engine_test::Box;
using runtime::make;

namespace {

constexpr double pi = std::numbers::pi;

// Compares with a tolerance, because sines and cosines leave rounding behind: the cosine of pi / 2
// in doubles is about 6e-17, not 0.
void expectMatrix(const Matrix& m, double a, double b, double c, double d, double tx, double ty)
{
    EXPECT_NEAR(m.a, a, 1e-9);
    EXPECT_NEAR(m.b, b, 1e-9);
    EXPECT_NEAR(m.c, c, 1e-9);
    EXPECT_NEAR(m.d, d, 1e-9);
    EXPECT_NEAR(m.tx, tx, 1e-9);
    EXPECT_NEAR(m.ty, ty, 1e-9);
}

}

TEST(DisplayObject, AnglesAreNormalisedIntoMinusPiToPi)
{
    Box box;
    // Both ends of the range are kept as given: pi stays pi and -pi stays -pi, although they are
    // the same direction. 7 * pi loses three full turns and ends at pi.
    const std::pair<double, double> cases[] = {
        { 3 * pi / 2, -pi / 2 }, { pi, pi }, { -pi, -pi }, { 7 * pi, pi }, { -3 * pi / 2, pi / 2 },
    };
    for (auto [given, stored] : cases) {
        box.setRotation(given);
        EXPECT_NEAR(box.rotation(), stored, 1e-12) << given;
    }
    // Taking off 2 * pi until the value fits would never end for these two: infinity does not
    // shrink, and at 1e300 the step is lost in rounding. Infinity is stored as it is, the huge
    // finite angle is brought into range.
    box.setSkewX(INFINITY);
    EXPECT_TRUE(std::isinf(box.skewX()));
    box.setSkewY(1e300);
    EXPECT_LE(std::fabs(box.skewY()), pi);
}

TEST(DisplayObject, AlphaIsClampedAndScaleRemembersTheLastUniformValue)
{
    Box box;
    box.setAlpha(1.5);
    EXPECT_EQ(box.alpha(), 1);
    box.setAlpha(-0.2);
    EXPECT_EQ(box.alpha(), 0);
    box.setScale(2);
    box.setScaleX(3);
    // scale() answers with the last value given to setScale(), not with scaleX, so it stays 2
    // while scaleX is 3.
    EXPECT_EQ(box.scale(), 2);
    EXPECT_EQ(box.scaleY(), 2);
}

TEST(DisplayObject, MatrixFromPivotScaleSkewAndNegativeScale)
{
    Box box;
    box.setPivotX(10);
    box.setPivotY(20);
    box.setX(100);
    box.setY(100);
    // The pivot is the local point that lands on (x, y), so (10, 20) must map to (100, 100).
    Point p = engine::utils::MatrixUtil::transformCoords(box.transformationMatrix(), 10, 20);
    EXPECT_NEAR(p.x, 100, 1e-12);
    EXPECT_NEAR(p.y, 100, 1e-12);

    Box mirrored;
    mirrored.setScaleX(-2);
    mirrored.setX(50);
    expectMatrix(mirrored.transformationMatrix(), -2, 0, 0, 1, 50, 0);
    // The box is 10 wide and grows leftwards from x = 50 at scale -2, so it covers 30 to 50. The
    // bounds keep a positive width.
    EXPECT_EQ(mirrored.bounds().x, 30);
    EXPECT_EQ(mirrored.bounds().width, 20);

    Box skewed;
    // Equal skews turn both axes by the same angle, which is a plain rotation.
    skewed.setSkewX(0.3);
    skewed.setSkewY(0.3);
    Box rotated;
    rotated.setRotation(0.3);
    const Matrix& s = skewed.transformationMatrix();
    const Matrix& r = rotated.transformationMatrix();
    expectMatrix(s, r.a, r.b, r.c, r.d, r.tx, r.ty);
}

TEST(DisplayObject, SkewSetAndClearedAxisByAxisShapesTheMatrix)
{
    // Builds the wanted matrix from nothing in the order skew, turn, move. The order matters: a
    // move made before the turn would be turned with it.
    auto expected = [](double skewX, double skewY, double x) {
        Matrix m;
        engine::utils::MatrixUtil::skew(m, skewX, skewY);
        m.rotate(0.3);
        m.translate(x, 0);
        return m;
    };
    Box box;
    box.setRotation(0.3);
    // Goes through one skew, both, the other alone and none, so each axis is set and cleared while
    // the other holds still.
    const std::pair<double, double> steps[] = { { 0.2, 0 }, { 0.2, 0.5 }, { 0, 0.5 }, { 0, 0 } };
    double x = 0;
    for (auto [skewX, skewY] : steps) {
        box.setSkewX(skewX);
        box.setSkewY(skewY);
        const Matrix want = expected(skewX, skewY, x);
        expectMatrix(box.transformationMatrix(), want.a, want.b, want.c, want.d, want.tx, want.ty);
        // A move alone keeps the shape.
        box.setX(++x);
        expectMatrix(box.transformationMatrix(), want.a, want.b, want.c, want.d, x, 0);
    }

    Matrix skew;
    engine::utils::MatrixUtil::skew(skew, 0.2, 0.6);
    // The box stands at x = 4 by now. The given matrix has no translation, so it also puts x back
    // to 0, and clearing skew and rotation must leave the identity.
    box.setTransformationMatrix(skew);
    box.setSkewX(0);
    box.setSkewY(0);
    box.setRotation(0);
    expectMatrix(box.transformationMatrix(), 1, 0, 0, 1, 0, 0);
}

TEST(DisplayObject, SettingTheSameValueKeepsTheCachedMatrix)
{
    Box box;
    box.setX(5);
    const Matrix& m = box.transformationMatrix();
    // Tamper with the cache: an unchanged setter must not rebuild it.
    const_cast<Matrix&>(m).tx = 99;
    box.setX(5);
    EXPECT_EQ(box.transformationMatrix().tx, 99);
    // A real change writes tx again, so 6 replaces the planted 99. This shows that the cache was
    // in use above and not merely slow to update.
    box.setX(6);
    EXPECT_EQ(box.transformationMatrix().tx, 6);
}

// The matrix kept across changes is rebuilt from what changed; after each change it must be the
// one an object given the same fields at once builds, bit for bit.
TEST(DisplayObject, AKeptMatrixEqualsOneBuiltAtOnceAfterEveryChange)
{
    using Setter = void (DisplayObject::*)(double);
    struct Step {
        const char* what;
        Setter set;
        double value;
    };
    // The order is part of the test, since each step works on the cache the one before it left.
    // Going 0.3, 0, 0.3 would show a sine or cosine kept from the wrong angle, and the last turn,
    // 4, is stored as 4 - 2 * pi.
    const Step steps[] = {
        { "turn", &DisplayObject::setRotation, 0.3 },
        { "move", &DisplayObject::setX, 5.5 },
        { "turn back to zero", &DisplayObject::setRotation, 0 },
        { "turn to the former angle", &DisplayObject::setRotation, 0.3 },
        { "pivot after a kept turn", &DisplayObject::setPivotX, 4 },
        { "move with a pivot", &DisplayObject::setY, -2.25 },
        { "scale after a kept turn", &DisplayObject::setScaleY, 2 },
        { "turn with a pivot and scale", &DisplayObject::setRotation, -1.2 },
        { "skew after a kept turn", &DisplayObject::setSkewX, 0.2 },
        { "turn while skewed", &DisplayObject::setRotation, 0.7 },
        { "move while skewed", &DisplayObject::setX, 1 },
        { "unskew", &DisplayObject::setSkewX, 0 },
        { "move after the skew went", &DisplayObject::setX, 2 },
        { "turn after the skew went", &DisplayObject::setRotation, 2.5 },
        { "turn past pi", &DisplayObject::setRotation, 4 },
    };
    Box kept;
    // Every field given so far, replayed on a new object for each step.
    std::vector<const Step*> given;
    // Replays the setters on a new object and asks for its matrix only at the end, so nothing
    // cached halfway can enter the wanted values.
    auto expectAsBuiltAtOnce = [&](const std::string& what) {
        Box fresh;
        for (const Step* step : given)
            (fresh.*(step->set))(step->value);
        const Matrix& want = fresh.transformationMatrix();
        const Matrix& got = kept.transformationMatrix();
        // The elements are compared as bits further down, which also tells 0.0 from -0.0; a plain
        // == would take them as equal.
        const double wanted[] = { want.a, want.b, want.c, want.d, want.tx, want.ty };
        const double actual[] = { got.a, got.b, got.c, got.d, got.tx, got.ty };
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(std::bit_cast<uint64_t>(actual[i]), std::bit_cast<uint64_t>(wanted[i]))
                << what << ", element " << i << ": " << actual[i] << " against " << wanted[i];
    };
    for (const Step& step : steps) {
        (kept.*(step.set))(step.value);
        // The step must be in the list before the comparison, or the new object would lag one
        // change behind.
        given.push_back(&step);
        expectAsBuiltAtOnce(step.what);
    }

    // A matrix given whole, then a turn: rebuilt from the fields it was taken apart into.
    Matrix turned;
    turned.rotate(0.5);
    turned.translate(3, 4);
    kept.setTransformationMatrix(turned);
    kept.setRotation(0.9);
    Box fresh;
    // Skew is not copied, as a turn with a move holds none, and neither is pivotY, which no step
    // sets.
    fresh.setX(kept.x());
    fresh.setY(kept.y());
    fresh.setScaleX(kept.scaleX());
    fresh.setScaleY(kept.scaleY());
    fresh.setPivotX(kept.pivotX());
    fresh.setRotation(0.9);
    const Matrix& want = fresh.transformationMatrix();
    const Matrix& got = kept.transformationMatrix();
    EXPECT_TRUE(got.equals(want)) << got.toString() << " against " << want.toString();
}

TEST(DisplayObject, AZeroScaleFromEitherSetterOrAMatrixLeavesNoVisibleArea)
{
    Box box;
    box.setScaleX(0);
    EXPECT_FALSE(box.hasVisibleArea());
    // One zero axis is enough: scaleX is 2 again here, but scaleY is still 0.
    box.setScaleY(0);
    box.setScaleX(2);
    EXPECT_FALSE(box.hasVisibleArea());
    box.setScaleY(1);
    EXPECT_TRUE(box.hasVisibleArea());
    // A zero first column comes out as scaleX 0, so a matrix can hide the object just as the
    // setter does.
    box.setTransformationMatrix(Matrix(0, 0, 0, 1, 5, 5));
    EXPECT_FALSE(box.hasVisibleArea());
    box.setTransformationMatrix(Matrix(2, 0, 0, 1, 5, 5));
    EXPECT_TRUE(box.hasVisibleArea());
    box.setAlpha(0);
    EXPECT_FALSE(box.hasVisibleArea());
}

TEST(DisplayObject, AssigningAMatrixDecomposesIt)
{
    Box box;
    Matrix rotation;
    rotation.rotate(0.5);
    rotation.translate(3, 4);
    box.setTransformationMatrix(rotation);
    // When both axes are turned by the same angle the result is stored as rotation with no skew.
    // The next matrix, with 0.2 and 0.6, is stored as two skews and rotation 0.
    EXPECT_NEAR(box.rotation(), 0.5, 1e-9);
    EXPECT_EQ(box.skewX(), 0);
    EXPECT_EQ(box.skewY(), 0);
    EXPECT_EQ(box.x(), 3);
    EXPECT_EQ(box.y(), 4);

    Matrix skew;
    engine::utils::MatrixUtil::skew(skew, 0.2, 0.6);
    box.setTransformationMatrix(skew);
    EXPECT_NEAR(box.skewX(), 0.2, 1e-9);
    EXPECT_NEAR(box.skewY(), 0.6, 1e-9);
    EXPECT_EQ(box.rotation(), 0);

    Matrix mirror(-1, 0, 0, 1, 0, 0);
    box.setTransformationMatrix(mirror);
    // The mirror must survive being taken apart: after the move only tx changes, and a is still
    // -1.
    box.setX(1);
    expectMatrix(box.transformationMatrix(), -1, 0, 0, 1, 1, 0);
}

TEST(DisplayObject, TransformationBetweenSpaces)
{
    auto root = make<Sprite>();
    auto a = make<Sprite>();
    auto b = make<Box>();
    auto c = make<Box>();
    root->addChild(a);
    a->addChild(b);
    root->addChild(c);
    a->setX(10);
    a->setScale(2);
    b->setY(5);
    c->setX(100);
    c->setRotation(pi / 2);

    expectMatrix(b->getTransformationMatrix(b.get()), 1, 0, 0, 1, 0, 0);
    expectMatrix(b->getTransformationMatrix(a.get()), 1, 0, 0, 1, 0, 5);
    // b's origin is (0, 5) in a; doubled and moved by 10 it is (10, 10) in root.
    expectMatrix(b->getTransformationMatrix(root.get()), 2, 0, 0, 2, 10, 10);
    // A null target gives the same answer as the top of the tree, whose own matrix is the identity
    // here.
    expectMatrix(b->getTransformationMatrix(nullptr), 2, 0, 0, 2, 10, 10);
    // Going down from a to its child b takes the inverse of b's matrix, so y is -5.
    expectMatrix(a->getTransformationMatrix(b.get()), 1, 0, 0, 1, 0, -5);

    // b's local (1, 0) is root (12, 10); in c's space that is (10, 88).
    Point p = engine::utils::MatrixUtil::transformCoords(b->getTransformationMatrix(c.get()), 1, 0);
    EXPECT_NEAR(p.x, 10, 1e-9);
    EXPECT_NEAR(p.y, 88, 1e-9);

    Point global = b->localToGlobal(Point(1, 0));
    EXPECT_NEAR(global.x, 12, 1e-9);
    EXPECT_NEAR(global.y, 10, 1e-9);
    Point back = b->globalToLocal(global);
    EXPECT_NEAR(back.x, 1, 1e-9);
    EXPECT_NEAR(back.y, 0, 1e-9);

    auto stranger = make<Box>();
    // The inner catch checks the message and throws again, so that EXPECT_THROW can still check
    // the type.
    EXPECT_THROW(
        {
            try {
                b->getTransformationMatrix(stranger.get());
            } catch (const runtime::ArgumentError& e) {
                EXPECT_STREQ(e.what(), "Object not connected to target");
                throw;
            }
        },
        runtime::ArgumentError);
    // The failed search left its scratch list empty: a later search still works.
    expectMatrix(b->getTransformationMatrix(root.get()), 2, 0, 0, 2, 10, 10);
}

TEST(DisplayObject, HitTestIsHalfOpenAndHonoursTouchSwitches)
{
    Box box(10, 10);
    EXPECT_EQ(box.hitTest(Point(0, 0)), &box);
    EXPECT_EQ(box.hitTest(Point(9.99, 5)), &box);
    EXPECT_EQ(box.hitTest(Point(10, 5)), nullptr);
    EXPECT_EQ(box.hitTest(Point(5, 10)), nullptr);

    box.setTouchable(false);
    // The second argument asks for a touch test. Only then does the touchable switch count; a
    // plain geometric test still finds the box.
    EXPECT_EQ(box.hitTest(Point(5, 5), true), nullptr);
    EXPECT_EQ(box.hitTest(Point(5, 5), false), &box);
    box.setTouchable(true);
    box.setScrollVisible(false);
    EXPECT_FALSE(box.visible());
    EXPECT_FALSE(box.hasVisibleArea());
    EXPECT_EQ(box.hitTest(Point(5, 5), true), nullptr);
}

TEST(DisplayObject, WidthSetterScalesAndLeavesZeroWidthAtScaleOne)
{
    Box box(20, 10);
    box.setWidth(50);
    EXPECT_EQ(box.scaleX(), 2.5);
    EXPECT_EQ(box.width(), 50);
    box.setHeight(5);
    EXPECT_EQ(box.scaleY(), 0.5);

    Box flat(0, 10);
    flat.setScaleX(3);
    // No scale can make a width of 0 into 40, and dividing by it would give infinity, so the scale
    // falls back from 3 to 1.
    flat.setWidth(40);
    EXPECT_EQ(flat.scaleX(), 1);
}

TEST(DisplayObject, DesignUnitsUseTheScreenRatios)
{
    Box box(10, 10);
    // The ratios are static and still unset here, which makes mx() NaN. A test that sets them
    // earlier in the same process would break this check, and the values set below outlast this
    // test.
    EXPECT_TRUE(std::isnan(box.mx()));
    ScreenRatios::RationScreenWidth = 2;
    ScreenRatios::RationScreenHeight = 0.5;
    box.setMx(10);
    box.setMy(10);
    EXPECT_EQ(box.x(), 20);
    EXPECT_EQ(box.y(), 5);
    EXPECT_EQ(box.mx(), 10);
    box.setMwidth(10);
    EXPECT_EQ(box.width(), 20);
    box.setMheight(10);
    EXPECT_EQ(box.height(), 5);
    // The name goes through the same conversion as setMx(): 3 * 2 = 6.
    box.setProperty("mx", 3);
    EXPECT_EQ(box.x(), 6);
}

TEST(DisplayObject, BaseRootAndStage)
{
    auto stage = make<Stage>(100, 100);
    auto root = make<Sprite>();
    auto leaf = make<Box>();
    root->addChild(leaf);
    EXPECT_EQ(leaf->root(), nullptr);
    EXPECT_EQ(leaf->stage(), nullptr);
    // base() is the top of the tree with or without a stage, while root() stays null until the
    // tree hangs on one.
    EXPECT_EQ(leaf->base(), root.get());
    stage->addChild(root);
    EXPECT_EQ(leaf->root(), root.get());
    EXPECT_EQ(leaf->stage(), stage.get());
    EXPECT_EQ(stage->root(), nullptr);
}

TEST(DisplayObject, RemoveFromParentWithDisposeAndDisposeAlone)
{
    auto parent = make<Sprite>();
    auto child = make<Box>();
    parent->addChild(child);
    child->addEventListener("x", runtime::Listener::fn([] {}));
    child->dispose();
    // Disposing drops the listeners but does not take the child out of its parent.
    EXPECT_EQ(child->parent(), parent.get());
    EXPECT_FALSE(child->hasEventListener("x"));

    auto orphan = make<Box>();
    orphan->addEventListener("x", runtime::Listener::fn([] {}));
    // The dispose flag is honoured even when there is no parent to leave.
    orphan->removeFromParent(true);
    EXPECT_FALSE(orphan->hasEventListener("x"));
}

TEST(DisplayObject, NamedPropertiesReachTheSetters)
{
    auto stage = make<Stage>(10, 10);
    Box box;
    box.setProperty("x", 4);
    // Access by name runs the setter's own rules, so alpha 2 is clamped to 1.
    box.setProperty("alpha", 2);
    EXPECT_EQ(box.getProperty("x").toNumber(), 4);
    EXPECT_EQ(box.alpha(), 1);
    EXPECT_THROW(stage->setProperty("x", 0), runtime::IllegalOperationError);
    EXPECT_FALSE(box.hasProperty("nonsense"));
}
