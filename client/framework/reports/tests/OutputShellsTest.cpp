// The printing windows and a failed PDF save in the English interface: every key of the preview,
// PDF preview, progress and print-range sections is in both shells, and the windows made in
// English speak English.
#include "client/render/preview/PrintPreviewWnd.h"
#include "client/render/preview/PrintRangeWnd.h"
#include "client/render/printing/Printing.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "testsupport/client/GuiTestSupport.h"

#include <QDir>
#include <QPushButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace OutputShellsTest {

struct TSectionKeys
{
    const char* section;
    std::vector<const char*> keys;
};

const std::vector<TSectionKeys> Sections{
    {"PRINTPREVIEWWND", {"Caption", "Page", "BPrint", "BPrinter", "BRange", "BClose"}},
    {"PDFPREVIEWWND",
     {"BPrint", "ErrorCannotWrite", "ErrorNoResolution", "ErrorPagination", "ErrorStartDocument", "ErrorPageMemory",
      "ErrorDrawPages"}},
    {"PREVIEWPROGRESSWND",
     {"BCancel", "PreviewCaption", "PreviewMessage", "PrintCaption", "PrintMessage", "PDFCaption", "PDFMessage"}},
    {"PRINTRANGEWND", {"Caption", "RBAllPages", "RBPageNums", "LFrom", "LTo", "BOK", "BCancel"}},
};

class OutputShells : public testing::Test
{
protected:
    void TearDown() override { GuiTest::UseClientLanguages(0); }
};

TEST_F(OutputShells, EveryKeyIsInBothShells)
{
    for (const int language : {0, 1}) {
        GuiTest::UseClientLanguages(language);
        for (const TSectionKeys& section : Sections) {
            for (const char* key : section.keys) {
                EXPECT_TRUE(Velmocommons::GTL_FindText(section.section, key).has_value())
                    << language << " " << section.section << " " << key;
            }
        }
    }
}

TEST_F(OutputShells, TheEnglishInterfaceShowsEnglish)
{
    GuiTest::UseClientLanguages(1);
    Docoutput::TPrintRangeWnd range;
    EXPECT_EQ(range.windowTitle(), QStringLiteral("Print range"));
    Docoutput::TPdfPreviewWnd preview;
    EXPECT_EQ(preview.findChild<QPushButton*>(QStringLiteral("BPrint"))->text(), QStringLiteral("Save"));
    EXPECT_EQ(preview.findChild<QPushButton*>(QStringLiteral("BClose"))->text(), QStringLiteral("Close"));

    Docoutput::TPDFParams params;
    Docoutput::InitPDFParams(params);
    params.Resolution = 0;
    const QByteArray markup("<document><head><title>T</title></head><body><p>a</p></body></document>");
    const Docoutput::TJobResult failed =
        Docoutput::SaveDocumentToPDF(markup, QDir::temp().filePath(QStringLiteral("kv-outputshells.pdf")), params, false);
    EXPECT_EQ(failed.Outcome, Docoutput::TJobOutcome::Failed);
    EXPECT_TRUE(failed.Reason.startsWith(QStringLiteral("Cannot save the PDF file"))) << failed.Reason.toStdString();
    EXPECT_TRUE(failed.Reason.contains(QStringLiteral("resolution 0 dpi"))) << failed.Reason.toStdString();
}

} // namespace OutputShellsTest
