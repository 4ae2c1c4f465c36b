#pragma once

#include <array>
#include <span>

namespace runtime::geom {

// A 4x4 matrix in the platform's raw-data order: column-major, so elements 12, 13, 14 hold
// the translation.
class Matrix3D {
public:
    Matrix3D() { identity(); }
    explicit Matrix3D(std::span<const double> raw) { copyRawDataFrom(raw); }

    const std::array<double, 16>& rawData() const { return mRaw; }
    void setRawData(std::span<const double> raw) { copyRawDataFrom(raw); }
    // Copies up to 16 numbers starting at `index`.
    void copyRawDataFrom(std::span<const double> raw, size_t index = 0, bool transpose = false);
    void copyRawDataTo(std::span<double> out, size_t index = 0, bool transpose = false) const;
    void copyFrom(const Matrix3D& m) { mRaw = m.mRaw; }
    void identity();
    // this = this * then (then applies after this).
    void append(const Matrix3D& then);
    // this = first applied before this.
    void prepend(const Matrix3D& first);
    void appendTranslation(double x, double y, double z);
    void appendScale(double x, double y, double z);
    void transpose();
    bool invert();
    double determinant() const;

private:
    std::array<double, 16> mRaw {};
};

}
