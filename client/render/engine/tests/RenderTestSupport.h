#pragma once

// Shared by the renderer's tests: a GUI application for fonts, documents from markup lines, and
// page pictures compared with stored ones.

#include "client/render/engine/output/RenderDocument.h"

#include <QGuiApplication>
#include <QImage>
#include <QStringList>

#include <gtest/gtest.h>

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
