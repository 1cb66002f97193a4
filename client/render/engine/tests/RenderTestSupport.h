#pragma once

// Shared by the renderer's tests: a GUI application for fonts, documents from markup lines, and
// page pictures compared with stored ones.

#include "client/render/engine/output/RenderDocument.h"

#include <QGuiApplication>
#include <QImage>
#include <QStringList>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace RenderTest {

inline void ensureGuiApp()
{
    static int argc = 1;
    static char name[] = "rendertest";
    static char* argv[] = {name, nullptr};
    if (QGuiApplication::instance() == nullptr) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // Never destroyed: at exit Qt's own globals are gone before a static would be.
        new QGuiApplication(argc, argv);
    }
}

// Lines joined by CR LF, as the writers hand them over.
inline QByteArray markup(const QStringList& lines)
{
    return lines.join(QStringLiteral("\r\n")).toUtf8();
}

inline std::unique_ptr<Renderengine::RenderDocument> load(const QByteArray& text)
{
    ensureGuiApp();
    auto document = std::make_unique<Renderengine::RenderDocument>();
    EXPECT_TRUE(document->load(text));
    document->setNow(QDateTime(QDate(2026, 3, 14), QTime(9, 26)));
    return document;
}

// Share of pixels that differ clearly between two pictures of one size (1 when sizes differ).
inline double differingShare(const QImage& a, const QImage& b)
{
    if (a.size() != b.size()) {
        return 1.0;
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
            differing += d > 96 ? 1 : 0;
        }
    }
    return double(differing) / double(x.width() * x.height());
}

// Share of pixels that are not white (something was drawn).
inline double inkShare(const QImage& image, const QRect& area)
{
    long long ink = 0;
    const QRect box = area.intersected(image.rect());
    for (int row = box.top(); row <= box.bottom(); ++row) {
        for (int col = box.left(); col <= box.right(); ++col) {
            ink += qGray(image.pixel(col, row)) < 160 ? 1 : 0;
        }
    }
    return box.isEmpty() ? 0 : double(ink) / double(box.width() * box.height());
}

}  // namespace RenderTest
