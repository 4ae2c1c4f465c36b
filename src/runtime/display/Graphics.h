#pragma once

#include <cstdint>
#include <vector>

namespace runtime::display {

class BitmapData;

// Recorded vector commands: filled and stroked circles and rectangles.
class Graphics {
public:
    // NaN thickness switches the stroke off.
    void lineStyle(double thickness = 0.0 / 0.0, uint32_t color = 0, double alpha = 1.0);
    void beginFill(uint32_t color, double alpha = 1.0);
    void endFill();
    void drawCircle(double x, double y, double radius);
    void drawRect(double x, double y, double width, double height);
    void drawEllipse(double x, double y, double width, double height);
    void clear();

    bool empty() const { return mShapes.empty(); }
    void bounds(double& left, double& top, double& right, double& bottom) const;
    // Rasterises through the affine transform (a, b, c, d, tx, ty).
    void render(BitmapData& target, const double* transform, double alpha) const;

private:
    struct Style {
        bool fill = false;
        uint32_t fillColor = 0;
        double fillAlpha = 1;
        bool stroke = false;
        double thickness = 0;
        uint32_t strokeColor = 0;
        double strokeAlpha = 1;
    };
    struct Item {
        bool ellipse;
        double x, y, width, height;
        Style style;
    };
    Style mStyle;
    std::vector<Item> mShapes;
};

}
