#pragma once

#include <string>

#include "runtime/geom/Point.h"

namespace runtime::geom {

// An axis-aligned rectangle; right = x + width and bottom = y + height. A plain value type.
class Rectangle {
public:
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    Rectangle() = default;
    Rectangle(double px, double py, double w, double h) : x(px), y(py), width(w), height(h) {}

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    // Moving an edge changes the size, not the opposite edge.
    void setLeft(double v) { width -= v - x; x = v; }
    void setTop(double v) { height -= v - y; y = v; }
    void setRight(double v) { width = v - x; }
    void setBottom(double v) { height = v - y; }
    Point topLeft() const { return { x, y }; }
    Point bottomRight() const { return { right(), bottom() }; }
    Point size() const { return { width, height }; }

    void setTo(double px, double py, double w, double h) { x = px, y = py, width = w, height = h; }
    void setEmpty() { x = y = width = height = 0; }
    // Empty when either side is zero or negative (or not a number).
    bool isEmpty() const { return !(width > 0) || !(height > 0); }
    void copyFrom(const Rectangle& r) { *this = r; }
    Rectangle clone() const { return *this; }
    bool equals(const Rectangle& r) const { return x == r.x && y == r.y && width == r.width && height == r.height; }

    // Half-open: the left and top edges are inside, the right and bottom edges outside.
    bool contains(double px, double py) const { return px >= x && py >= y && px < right() && py < bottom(); }
    bool containsPoint(const Point& p) const { return contains(p.x, p.y); }
    bool containsRect(const Rectangle& r) const;
    bool intersects(const Rectangle& r) const { return !intersection(r).isEmpty(); }
    // The overlap, or an empty rectangle (0, 0, 0, 0) when there is none.
    Rectangle intersection(const Rectangle& r) const;
    Rectangle unionWith(const Rectangle& r) const;
    void inflate(double dx, double dy) { x -= dx, y -= dy, width += 2 * dx, height += 2 * dy; }
    void offset(double dx, double dy) { x += dx, y += dy; }

    std::string toString() const;
};

}
