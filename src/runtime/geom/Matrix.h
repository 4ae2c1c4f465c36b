#pragma once

#include <string>

#include "runtime/geom/Point.h"

namespace runtime::geom {

// A 2D affine matrix mapping (x, y) to (a*x + c*y + tx, b*x + d*y + ty). concat, scale,
// rotate and translate append: the existing transformation applies first.
class Matrix {
public:
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Matrix() = default;
    Matrix(double pa, double pb, double pc, double pd, double ptx, double pty) : a(pa), b(pb), c(pc), d(pd), tx(ptx), ty(pty) {}

    void setTo(double pa, double pb, double pc, double pd, double ptx, double pty) { a = pa, b = pb, c = pc, d = pd, tx = ptx, ty = pty; }
    void identity() { setTo(1, 0, 0, 1, 0, 0); }
    void copyFrom(const Matrix& m) { *this = m; }
    Matrix clone() const { return *this; }
    bool equals(const Matrix& m) const { return a == m.a && b == m.b && c == m.c && d == m.d && tx == m.tx && ty == m.ty; }

    void concat(const Matrix& m);
    void scale(double sx, double sy);
    void rotate(double angle);
    void translate(double dx, double dy) { tx += dx, ty += dy; }
    // A singular matrix becomes all zeros except the translation, which is negated.
    void invert();
    void createBox(double scaleX, double scaleY, double rotation = 0, double ptx = 0, double pty = 0);

    Point transformPoint(const Point& p) const { return { a * p.x + c * p.y + tx, b * p.x + d * p.y + ty }; }
    Point deltaTransformPoint(const Point& p) const { return { a * p.x + c * p.y, b * p.x + d * p.y }; }

    std::string toString() const;
};

}
