// The receipt window against a real kvserver on 127.0.0.1, opened by NewInvoice through a small
// host editor: a receipt typed key by key whose purchaser's NIP is invalid asks before the save and
// stays unsaved on No; with the NIP emptied it saves without the question, as PDF, read back equal,
// its PDF naming the purchaser, the products and the total, and opened again by its id; the window
// drawn at 100 % and 200 %. A date of issue the server refuses stops the save before any other
// check.
#include "ReceiptOverKvserver.h"

#include "client/numbering/SerialNoFrame.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/receipts/ReceiptRecordsList.h"
#include "testsupport/client/DocumentOutputTestSupport.h"
#include "testsupport/client/RefusingDatesConnection.h"
#include "testsupport/connection/SeedStore.h"

#include <QGroupBox>
#include <QMessageBox>
#include <QPushButton>

namespace {

using namespace Clientsales;
using namespace SalesEditorTest;
using Gxdataspace::TReceipt;
using Velmocommons::Currency;

using ReceiptWndOverKvserver = TReceiptOverKvserver;

TEST_F(ReceiptWndOverKvserver, AnInvalidNipAsksAndNoStopsTheSaveThenTheReceiptIsSavedAndOpenedAgain)
{
    TWindowHostEditor host(*window);
    const QString pdf = folder.filePath(QStringLiteral("rachunek.pdf"));
    std::string shownNumber;
    host.drive = [&] {
        EXPECT_TRUE(window->windowTitle().startsWith(QStringLiteral("Rachunek")))
            << window->windowTitle().toStdString();
        EXPECT_EQ(Part<QGroupBox>("GBInvoice").title(), QStringLiteral("Rachunek:"));
        EXPECT_FALSE(Part<QWidget>("DuplicateFrame").isVisible()) << "not a duplicate";
        ASSERT_NO_FATAL_FAILURE(
            TypePurchaser(Purchaser(), QStringLiteral("Zofia Gęślą"), QStringLiteral("1234563219")));
        ASSERT_NO_FATAL_FAILURE(PickAllProducts(*pick, Grid(), *window, 1));
        ASSERT_NO_FATAL_FAILURE(TypeIntoCell(Grid(), QStringLiteral("Korepetycje z matematyki"),
                                             Clientdocuments::TGridColumn::Quantity, QStringLiteral("4")));
        QCoreApplication::processEvents();
        EXPECT_TRUE(GuiTest::SaveScreenshots(*window, QStringLiteral("ReceiptWnd")));

        QString asked;
        GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::No, asked)});
        QTest::mouseClick(&Part<QPushButton>("BSave"), Qt::LeftButton);
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_EQ(asked, QStringLiteral("NIP nabywcy wydaje się być nieprawidłowy. Kontynuować?"));
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->Object()->GetId(), 0u) << "nothing stored on No";

        // Without a NIP nothing is asked.
        GuiTest::Child<QLineEdit>(Purchaser(), "ENIP").setFocus();
        GuiTest::Child<QLineEdit>(Purchaser(), "ENIP").selectAll();
        QTest::keyClick(&GuiTest::Child<QLineEdit>(Purchaser(), "ENIP"), Qt::Key_Delete);
        SaveAsPdf(*window, pdf);
        shownNumber = Part<Clientnumbering::TSerialNoFrame>("SerialNoFrame").GetSerialNo();
        EXPECT_NE(window->Object()->GetId(), 0u) << "saved before its PDF";
        window->reject();
    };
    const std::uint32_t id = NewDocument(host);
    ASSERT_GT(id, 0u);

    TReceipt loaded;
    loaded.SetId(id);
    ConnectionTest::Seed().Load(loaded);
    EXPECT_EQ(loaded.Header<"document_type">().GetValue(), TReceipt::Kind);
    EXPECT_FALSE(shownNumber.empty());
    EXPECT_EQ(loaded.Header<"serial_no">().GetValue(), shownNumber);
    EXPECT_EQ(loaded.GetPurchaser()->Prop<"name">().GetValue(), "Zofia Gęślą");
    EXPECT_EQ(loaded.GetPurchaser()->Prop<"nip">().GetValue(), "");
    EXPECT_EQ(loaded.GetIssuer()->Prop<"name">().GetValue(), "Ewa Łęcka – usługi edukacyjne");
    ASSERT_EQ(loaded.GetRecords()->GetItemCount(), 1);
    EXPECT_EQ(loaded.GetRecords()->GetRecord(0)->GetQuantity(), 4.0);
    EXPECT_EQ(loaded.GetGrossTotal(), Currency::FromScaled(32200 * 100));
    const std::optional<QString> text = GuiTest::PdfText(pdf);
    ASSERT_TRUE(text.has_value());
    for (const QString& shown : {QStringLiteral("Zofia Gęślą"), QStringLiteral("Korepetycje z matematyki"),
                                 QStringLiteral("322,00"), QString::fromStdString(shownNumber)})
        EXPECT_TRUE(text->contains(shown)) << shown.toStdString() << "\n" << text->toStdString();

    QWidget area;
    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_EQ(&modal, window.get());
        EXPECT_EQ(Part<Clientnumbering::TSerialNoFrame>("SerialNoFrame").GetSerialNo(), shownNumber);
        EXPECT_EQ(GuiTest::Child<QLineEdit>(Purchaser(), "EName").text(), QStringLiteral("Zofia Gęślą"));
        EXPECT_EQ(Grid().GetItemCount(), 1);
        GuiTest::Child<QLineEdit>(Purchaser(), "EName").setFocus();
        QTest::keyClick(&GuiTest::Child<QLineEdit>(Purchaser(), "EName"), Qt::Key_Escape);
    }});
    EXPECT_FALSE(window->EditObject(area, id)) << "closed without a save";
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
}

// Asked before every other check: an empty document shows only the server's refusal.
TEST_F(ReceiptWndOverKvserver, ARefusedIssueDateStopsTheSaveBeforeAnyOtherCheck)
{
    ClientTest::TRefusingDates dates(server.recorder);
    window = std::make_unique<TReceiptWnd>(dates, settings, *pick, nullptr);
    TWindowHostEditor host(*window);
    host.drive = [&] {
        ASSERT_NO_FATAL_FAILURE(ClientTest::ExpectSaveRefusedForItsDate(*window, dates, TReceipt::Kind));
        window->reject();
    };
    EXPECT_EQ(NewDocument(host), 0u);
    window.reset();
}

} // namespace
