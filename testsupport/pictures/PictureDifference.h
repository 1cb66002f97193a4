#pragma once

// How far a picture drawn by a test is from the stored one: the share of its pixels that differ
// clearly, so that a changed layout, text or colour shows while the anti-aliasing of another
// rasterizer does not.
#include <QImage>

#include <cstdlib>

namespace PictureTest {

// A pixel differs clearly when its red, green and blue differ by more than this in all.
inline constexpr int ClearDifference = 96;

// The pixels of a and b that differ clearly; -1 when their sizes differ.
inline long long DifferingPixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size() || a.isNull()) {
        return -1;
    }
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    long long differing = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            const int d = std::abs(qRed(p[col]) - qRed(q[col])) + std::abs(qGreen(p[col]) - qGreen(q[col])) +
                          std::abs(qBlue(p[col]) - qBlue(q[col]));
            differing += d > ClearDifference ? 1 : 0;
        }
    }
    return differing;
}

// The share of pixels of a and b that differ clearly; 1 when their sizes differ.
inline double DifferingShare(const QImage& a, const QImage& b)
{
    const long long differing = DifferingPixels(a, b);
    return differing < 0 ? 1.0 : static_cast<double>(differing) / (static_cast<double>(a.width()) * a.height());
}

} // namespace PictureTest
