/*
 * Tests the real progress window, first by calling it directly and then during a PDF run, to see
 * that its texts follow the kind of job and that a cancel hides it and stops the work.
 */
#include "PrintingTestSupport.h"

#include "client/render/printing/PreviewProgressWnd.h"
#include "client/render/printing/Printing.h"

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Docoutput;

TEST(PreviewProgressWnd, TextsFollowTheRunAndCancelStops)
{
    TPreviewProgressWnd& window = PreviewProgressWnd();
    window.Start(TJobKind::Pdf);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Zapis do PDF"));
    EXPECT_TRUE(window.GoOn());
    // Started again without a Finish in between, the window has to change its texts while showing.
    window.Start(TJobKind::Preview);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Podgląd"));
    EXPECT_EQ(window.Message(), QStringLiteral("Trwa generowanie podglądu dokumentu..."));
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(window.GoOn());
    EXPECT_FALSE(window.isVisible());
    window.Start(TJobKind::Print);
    EXPECT_TRUE(window.Status()) << "every showing starts afresh";
    window.Finish();
    EXPECT_FALSE(window.isVisible());
}

TEST(PreviewProgressWnd, CancelClickedDuringAPdfRunLeavesNoFile)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("anulowany.pdf"));
    // Queued before the run starts, the click is delivered when the run handles events during one
    // of its checks.
    QTimer::singleShot(0, [] { PreviewProgressWnd().CancelButton()->click(); });
    TPDFParams params;
    InitPDFParams(params);
    EXPECT_EQ(SaveDocumentToPDF(PrintingTest::PagesMarkup(3), path, params, true).Outcome,
              TJobOutcome::Cancelled);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(PreviewProgressWnd().isVisible());
}
