// The designers' example table: every layout kind has its example, and Print in an example's
// preview prints the sample of its kind once, made again on the designer's template.
#include "client/app/mainwindow/DesignerExampleTable.h"

#include "client/framework/designer/DesignerWnd.h"
#include "client/render/printing/Printing.h"
#include "client/settings/systempages/DesignerExamples.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "testsupport/client/DocumentOutputTestSupport.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/datamodel/TypicalVatInvoice.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace DesignerExampleTableTest {

using Clientsettings::TLayoutDesignKind;

// Both suites of this file use this fixture, and gtest runs the inherited SetUpTestSuite once for
// each of them, so the registrations there have to bear a second call in one process. The members
// are built anew for each test, which gives each one its own settings and templates.
class DesignerExampleTable : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        Gxdataspace::RegisterDataModel();
        GuiTest::UseClientLanguages(0);
        Velmocommons::RegisterDesignerExamples();
    }
    DesignerExampleTable() { GxdataspaceTest::LoadTwoCurrencies(Connection); }
    // Progress is a member, so the pointer set here is taken back in TearDown, before the fixture
    // and the object it points to are destroyed.
    void SetUp() override { Docoutput::SetJobProgress(&Progress); }
    void TearDown() override { Docoutput::SetJobProgress(nullptr); }

    DatacoreTest::TRecordingConnection Connection;
    GuiTest::TQuietProgress Progress;
    Companysettings::TMySettings Settings;
};

TEST_F(DesignerExampleTable, EveryLayoutKindHasItsExample)
{
    // Walks the kinds as the numbers from 0 up to the count, so the enum has to stay contiguous
    // from 0. A kind without an example fails with its number, and the loop goes on to the rest.
    for (int kind = 0; kind < Clientsettings::LayoutDesignKindCount; ++kind)
        EXPECT_TRUE(static_cast<bool>(Clientsettings::DesignerExample(TLayoutDesignKind(kind)))) << kind;
}

struct TPrintCase
{
    const char* Name;
    TLayoutDesignKind Kind;
    // A plain function pointer, to which the captureless lambdas below convert: the table holds no
    // settings, and the test passes in its own fixture's.
    Docoutput::TDocumentTemplate& (*Layout)(Companysettings::TMySettings&);
    const char* Number;
    const char* Item;
    // The sample's pages: the invoice marks the original and the copy on one.
    int Copies;
};

const TPrintCase PrintCases[] = {
    {"Invoice", TLayoutDesignKind::Invoice,
     [](Companysettings::TMySettings& s) -> Docoutput::TDocumentTemplate& { return s.InvoiceTemplate(); },
     "F/1/05/09", "Jakaś usługa", 1},
    {"GoodsDispatchedNote", TLayoutDesignKind::GoodsDispatchedNote,
     [](Companysettings::TMySettings& s) -> Docoutput::TDocumentTemplate& { return s.GoodsDispatchedNoteTemplate(); },
     "WZ/1/11/12", "Towar z magazynu", 2},
    {"GoodsReceivedNote", TLayoutDesignKind::GoodsReceivedNote,
     [](Companysettings::TMySettings& s) -> Docoutput::TDocumentTemplate& { return s.GoodsReceivedNoteTemplate(); },
     "PZ/1/11/12", "Towar z magazynu", 2},
};

class DesignerExamplePrint : public DesignerExampleTable, public testing::WithParamInterface<TPrintCase>
{};

TEST_P(DesignerExamplePrint, PrintInThePreviewPrintsTheSampleOnce)
{
    // Declared first and so destroyed last: the folder with the PDF outlives the designer.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString pdf = folder.filePath(QStringLiteral("przykład.pdf"));
    GuiTest::UsePdfPrinter(pdf);
    Velmocommons::TDesignerWnd designer;
    // Points into the fixture's Settings, which outlive the local designer.
    designer.DocumentTemplate = &GetParam().Layout(Settings);
    QString previewed;
    // Queued before the example is called, since the preview is answered while that call is still
    // running.
    GuiTest::AnswerModals({[&](QWidget& preview) {
        previewed = preview.objectName();
        QTest::mouseClick(&GuiTest::Child<QPushButton>(preview, "BPrint"), Qt::LeftButton);
    }});
    Clientsettings::DesignerExample(GetParam().Kind)(designer, Settings);
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(previewed, QStringLiteral("PrintPreviewWnd"));
    const std::optional<QString> text = GuiTest::PdfText(pdf);
    ASSERT_TRUE(text.has_value());
    EXPECT_TRUE(text->contains(QString::fromUtf8(GetParam().Number))) << text->toStdString();
    // An exact count, so a second printing shows: a goods note's item stands twice in one printing
    // and would stand four times after two.
    EXPECT_EQ(text->count(QString::fromUtf8(GetParam().Item)), GetParam().Copies) << text->toStdString();
}

// The row's Name becomes the end of the test's name, so it has to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, DesignerExamplePrint, testing::ValuesIn(PrintCases),
                         [](const testing::TestParamInfo<TPrintCase>& param) { return std::string(param.param.Name); });

} // namespace DesignerExampleTableTest
