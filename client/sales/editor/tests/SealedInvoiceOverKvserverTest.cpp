// An invoice that KSeF holds, against a real kvserver on 127.0.0.1: reopened by its id, an accepted
// invoice's caption says it is read-only and keeps its KSeF status, every field and the rows look
// read-only, its form takes no key (End, "A", Alt+Z into the number) and the server keeps its
// number, while its payments stay at hand; a
// rejected invoice opens editable and the same keys store the typed number.
#include "client/dictionaries/products/ProductWnd.h"
#include "client/dictionaries/products/ProductsPickWnd.h"
#include "client/numbering/SerialNoFrame.h"
#include "client/sales/editor/RegularInvoiceWnd.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/documents/PaymentTerms.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/foundation/dates/DateTimeCore.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/KsefStatusSeed.h"
#include "testsupport/client/KvServerWindowTest.h"
#include "testsupport/client/ShownMnemonics.h"
#include "testsupport/client/TestSeller.h"
#include "testsupport/connection/SeedStore.h"
#include "testsupport/datamodel/VatRowsFixture.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace Clientsales;

constexpr const char* Number = "FV/1/12/2026";

class SealedInvoiceOverKvserver : public ClientTest::TKvServerWindowTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ClientTest::TKvServerWindowTest::SetUp());
        ClientTest::UseTestSeller(settings);
        pick = std::make_unique<Clientdictionaries::TProductsPickWnd>(server.recorder, productEditor);
        window = std::make_unique<TRegularInvoiceWnd>(server.recorder, settings, *pick, nullptr);
    }

    // A VAT invoice of one row at 23 % with the KSeF status, stored as KSeF left it.
    static std::uint32_t StoreInvoice(Protocol::TKsefStatus ksefStatus)
    {
        GxdataspaceTest::TTestVatDocument document;
        Gxdataspace::TRegularInvoice& invoice = document.invoice;
        invoice.Header<"document_type">().SetValue(1u);
        invoice.Header<"serial_no">().SetValue(Number);
        invoice.Header<"date_of_issue">().SetValue(*Velmocommons::TryEncodeDate(2026, 12, 2));
        invoice.Header<"base_currency">().SetValue(1u);
        invoice.GetPaymentTerms()->Prop<"mode">().SetValue(Gxdataspace::PaymentFormTransfer);
        for (Gxdataspace::TCustomer* seller : {invoice.GetSeller(), invoice.GetIssuer()}) {
            seller->Prop<"name">().SetValue("Orvanta Handel sp. z o.o.");
            seller->Prop<"address">().SetValue("ul. Długa 1, 00-001 Warszawa");
            seller->Prop<"nip">().SetValue("1234563218");
        }
        Gxdataspace::TCustomer& buyer = *invoice.GetPurchaser();
        buyer.Prop<"name">().SetValue("Kawiarnia Żuraw");
        buyer.Prop<"address">().SetValue("ul. Łąkowa 5, 02-495 Warszawa");
        buyer.Prop<"nip">().SetValue("5260250274");
        buyer.Prop<"country">().SetValue(161u);
        GxdataspaceTest::AddRow(*document.records, {40800, 23, 1, Gxdataspace::CalcByGross})->SetInserted(true);
        return ClientTest::SaveWithKsefStatus(invoice, ksefStatus);
    }

    static std::string StoredNumber(std::uint32_t id)
    {
        Gxdataspace::TRegularInvoice stored;
        stored.SetId(id);
        ConnectionTest::Seed().Load(stored);
        return stored.Header<"serial_no">().GetValue();
    }

    template <typename TChild> TChild& Part(const char* name) const { return GuiTest::Child<TChild>(*window, name); }
    QLineEdit& NumberField() const { return GuiTest::Child<QLineEdit>(Part<Clientnumbering::TSerialNoFrame>("SerialNoFrame"), "ESerialNo"); }

    // End, "A" and Save's letter (Alt+Z) as a user types them into the number field: at the field
    // when it takes the focus, else at whatever has it, or at the window when nothing has.
    void TypeIntoNumberAndSave(QLineEdit& number) const
    {
        const QChar saveLetter = GuiTest::MnemonicOf(Part<QPushButton>("BSave").text());
        ASSERT_TRUE(saveLetter.isLetter()) << "Save has a letter";
        number.setFocus();
        QWidget* focus = QApplication::focusWidget();
        QWidget* target = focus != nullptr ? focus : window.get();
        QTest::keyClick(target, Qt::Key_End);
        QTest::keyClick(target, 'A');
        QTest::keyClick(target, saveLetter.toLatin1(), Qt::AltModifier);
    }

    // The fields a user would take for typable: enabled, or coloured where the style's disabled
    // colours belong. Named by their frame and own names.
    static QStringList TypableLooking(const QWidget& window)
    {
        QStringList typable;
        for (QWidget* field : window.findChildren<QWidget*>()) {
            const bool input = qobject_cast<QLineEdit*>(field) != nullptr || qobject_cast<QComboBox*>(field) != nullptr ||
                               qobject_cast<QAbstractSpinBox*>(field) != nullptr ||
                               qobject_cast<QPlainTextEdit*>(field) != nullptr;
            if (!input || !field->isVisible())
                continue;
            const QPalette style = QApplication::palette(field);
            bool own = false;
            for (const QPalette::ColorRole role : {QPalette::Text, QPalette::ButtonText, QPalette::Base, QPalette::Button})
                own = own || field->palette().color(QPalette::Disabled, role) != style.color(QPalette::Disabled, role);
            if (field->isEnabled() || own)
                typable << field->parentWidget()->objectName() + "/" + field->objectName();
        }
        return typable;
    }
    // The pure white pixels of the widget drawn: the colour of a field that takes typing.
    static int WhitePixels(QWidget& widget)
    {
        const QImage picture = widget.grab().toImage();
        int white = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                white += picture.pixel(x, y) == qRgb(255, 255, 255) ? 1 : 0;
        return white;
    }

    Companysettings::TMySettings settings;
    Clientdictionaries::TProductWnd productEditor{server.recorder};
    std::unique_ptr<Clientdictionaries::TProductsPickWnd> pick;
    std::unique_ptr<TRegularInvoiceWnd> window;
};

TEST_F(SealedInvoiceOverKvserver, AnAcceptedInvoiceOpensReadOnlyAndKeepsItsNumber)
{
    const std::uint32_t id = StoreInvoice(Protocol::TKsefStatus::Accepted);
    ASSERT_GT(id, 0u);
    // Found before the showing: a lookup that throws inside the modal's event loop would end the
    // test program instead of failing the test.
    QLineEdit& number = NumberField();
    QPushButton& save = Part<QPushButton>("BSave");
    QToolButton& settlements = Part<QToolButton>("BSettlements");
    QPushButton& print = Part<QPushButton>("BPrint");
    QWidget area;
    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_EQ(&modal, window.get());
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        const QString caption = window->windowTitle();
        EXPECT_TRUE(caption.contains(QStringLiteral("[TYLKO ODCZYT]"))) << caption.toStdString();
        EXPECT_TRUE(caption.endsWith(QStringLiteral("[KSEF ZAAKCEPTOWANO]"))) << caption.toStdString();
        EXPECT_FALSE(number.isEnabled());
        EXPECT_FALSE(save.isEnabled());
        EXPECT_TRUE(GuiTest::SaveScreenshots(*window, QStringLiteral("SealedInvoiceWnd")));
        EXPECT_EQ(TypableLooking(*window), QStringList());
        EXPECT_EQ(WhitePixels(GuiTest::Child<QWidget>(Part<QWidget>("ProductsGridFrame"), "ListView")), 0)
            << "the rows are drawn as typable";
        // Paying, printing and KSeF's commands are no changes of the invoice.
        EXPECT_TRUE(settlements.isEnabled());
        EXPECT_TRUE(print.isEnabled());
        TypeIntoNumberAndSave(number);
        // A mnemonic clicks its button a moment later: given the time, a disabled Save stays unpressed.
        EXPECT_FALSE(QTest::qWaitFor([this] { return !window->isVisible(); }, 500)) << "nothing saved it";
        EXPECT_EQ(number.text().toStdString(), Number);
        QTest::keyClick(window.get(), Qt::Key_Escape);
    }});
    EXPECT_FALSE(window->EditObject(area, id)) << "closed without a save";
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(StoredNumber(id), Number);
}

TEST_F(SealedInvoiceOverKvserver, ARejectedInvoiceStaysEditable)
{
    const std::uint32_t id = StoreInvoice(Protocol::TKsefStatus::Rejected);
    ASSERT_GT(id, 0u);
    QLineEdit& number = NumberField();
    // A question the save should not ask is answered No, failing the test rather than hanging it.
    QString question;
    QWidget area;
    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_EQ(&modal, window.get());
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        const QString caption = window->windowTitle();
        EXPECT_FALSE(caption.contains(QStringLiteral("[TYLKO ODCZYT]"))) << caption.toStdString();
        EXPECT_TRUE(caption.endsWith(QStringLiteral("[KSEF ODRZUCONO]"))) << caption.toStdString();
        EXPECT_TRUE(number.isEnabled());
        TypeIntoNumberAndSave(number);
        EXPECT_TRUE(QTest::qWaitFor([this] { return !window->isVisible(); })) << "Alt+Z saved and closed it";
    }, GuiTest::PressAndKeep(QMessageBox::No, question)});
    EXPECT_TRUE(window->EditObject(area, id));
    EXPECT_FALSE(GuiTest::AllModalsAnswered()) << "the save asked: " << question.toStdString();
    // Unused, the No would answer the next test's window and keep a reference to this one's text.
    GuiTest::ForgetUnansweredModals();
    EXPECT_EQ(StoredNumber(id), std::string(Number) + "A");
}

} // namespace
