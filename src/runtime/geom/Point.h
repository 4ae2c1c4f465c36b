#pragma once

#include <cmath>
#include <string>

namespace runtime::geom {

// A 2D point (or vector). A plain value type: scratch points cost no allocation.
class Point {
public:
    double x = 0;
    double y = 0;

    Point() = default;
    Point(double px, double py) : x(px), y(py) {}

    double length() const { return std::sqrt(x * x + y * y); }
    void setTo(double px, double py) { x = px, y = py; }
    void copyFrom(const Point& p) { *this = p; }
    Point clone() const { return *this; }
    Point add(const Point& p) const { return { x + p.x, y + p.y }; }
    Point subtract(const Point& p) const { return { x - p.x, y - p.y }; }
    void offset(double dx, double dy) { x += dx, y += dy; }
    bool equals(const Point& p) const { return x == p.x && y == p.y; }
    // Scales the vector to `thickness` (unchanged when it has no length).
    void normalize(double thickness);

    static double distance(const Point& a, const Point& b) { return a.subtract(b).length(); }
    // f = 1 gives a, f = 0 gives b.
    static Point interpolate(const Point& a, const Point& b, double f) { return { b.x + f * (a.x - b.x), b.y + f * (a.y - b.y) }; }
    static Point polar(double len, double angle) { return { len * std::cos(angle), len * std::sin(angle) }; }

    std::string toString() const;
};

}
