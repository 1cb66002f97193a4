// The legal basis of an exemption asked for by the save of a VAT invoice against a real kvserver on
// 127.0.0.1: a purchaser typed key by key and a training exempt from VAT (zw) picked, the invoice
// not exempted as a whole; Save opens the question, whose fields are reached by their letters.
// Esc stops the save and keeps the invoice; the basis typed in stores the invoice with it, its row
// still exempt and the invoice still not exempted as a whole; a blank provision is refused.
#include "SaleWindowOverKvserver.h"

#include "client/commons/store/ObjectStore.h"
#include "client/dictionaries/customers/CustomerFrame.h"
#include "client/dictionaries/products/ProductsPickWnd.h"
#include "client/sales/dialogs/ExemptionBasisWnd.h"
#include "client/documents/itemsgrid/ProductsGridFrame.h"
#include "shared/datamodel/invoices/RegularInvoiceRecordsList.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/foundation/numbers/Currency.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/NetPricedProduct.h"
#include "testsupport/client/PartyKeys.h"
#include "testsupport/client/TestSeller.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using Gxdataspace::TRegularInvoice;
using SalesEditorTest::TWindowHostEditor;
using Velmocommons::Currency;

constexpr const char* Provision = "art. 132 ust. 1 lit. i dyrektywy 2006/112/WE";

class ExemptionBasisOverKvserver : public SalesEditorTest::TVatInvoiceOverKvserver
{
protected:
    void StoreProductsAndSettings() override
    {
        ClientTest::SaveNetPricedProduct("Szkolenie okresowe BHP", -1.0, Currency::FromDouble(450));
        ClientTest::UseTestSeller(settings);
        settings.SeqNoMode = 2;
    }

    void TypeInvoice()
    {
        ASSERT_NO_FATAL_FAILURE(GuiTest::TypeDomesticParty(Purchaser(), QStringLiteral("Zakład Usług „Żuraw” Sp. z o.o."),
                                                           QStringLiteral("ul. Łąkowa 5, 02-495 Warszawa"),
                                                           QStringLiteral("5260250274")));
        ASSERT_NO_FATAL_FAILURE(SalesEditorTest::PickAllProducts(*pick, Grid(), *window, 1));
    }

    void Save() { QTest::mouseClick(&Part<QPushButton>("BSave"), Qt::LeftButton); }

    std::unique_ptr<TRegularInvoice> Stored(std::uint32_t id)
    {
        auto stored = std::make_unique<TRegularInvoice>();
        stored->SetId(id);
        Clientcommons::TObjectStore(server.recorder).Load(*stored, Clientcommons::TLoadMode::Read);
        return stored;
    }
};

// The question's answer from the keys: Alt+Z to the title (the Act until another is chosen), Down
// to the directive, Alt+P to the provision, the provision typed, Enter.
void AnswerWithTheDirective(QWidget& modal, QString& prompt)
{
    auto& dialog = dynamic_cast<Clientsales::TExemptionBasisWnd&>(modal);
    ASSERT_TRUE(GuiTest::ActivateWindow(dialog));
    prompt = GuiTest::Child<QLabel>(dialog, "LPrompt").text();
    EXPECT_EQ(GuiTest::WithoutMnemonic(GuiTest::Child<QLabel>(dialog, "LExemptionTitleDescription").text()),
              QStringLiteral("Przepis:"));
    QWidget& title = *GuiTest::Child<QWidget>(dialog, "ExemptionTitleFrame").focusProxy();
    QTest::keyClick(&dialog, Qt::Key_Z, Qt::AltModifier);
    ASSERT_EQ(QApplication::focusWidget(), &title);
    QTest::keyClick(&title, Qt::Key_Down);
    QTest::keyClick(&dialog, Qt::Key_P, Qt::AltModifier);
    auto& provision = GuiTest::Child<QLineEdit>(dialog, "EExemptionTitleDescription");
    ASSERT_EQ(QApplication::focusWidget(), &provision);
    GuiTest::TypeText(&provision, QString::fromUtf8(Provision));
    EXPECT_TRUE(GuiTest::SaveScreenshots(dialog, QStringLiteral("ExemptionBasisWnd")));
    QTest::keyClick(&provision, Qt::Key_Return);
}

TEST_F(ExemptionBasisOverKvserver, EscStopsTheSaveAndTheBasisTypedInStoresTheInvoiceWithIt)
{
    QString prompt;
    TWindowHostEditor host(*window);
    host.drive = [&] {
        ASSERT_NO_FATAL_FAILURE(TypeInvoice());
        GuiTest::AnswerModals({[](QWidget& modal) {
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            QTest::keyClick(&modal, Qt::Key_Escape);
        }});
        Save();
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_TRUE(window->isVisible()) << "no basis, no save";
        ASSERT_EQ(Grid().GetItemCount(), 1);

        GuiTest::AnswerModals({[&](QWidget& modal) { AnswerWithTheDirective(modal, prompt); }});
        Save();
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_FALSE(window->isVisible());
    };
    const std::uint32_t id = NewDocument(host);
    ASSERT_GT(id, 0u);
    EXPECT_TRUE(prompt.contains(QStringLiteral("zwolnione z podatku (zw)"))) << prompt.toStdString();

    const std::unique_ptr<TRegularInvoice> stored = Stored(id);
    EXPECT_EQ(stored->InvoiceData<"exemption_title">().GetValue(), 2u);
    EXPECT_EQ(stored->InvoiceData<"exemption_title_description">().GetValue(), Provision);
    EXPECT_FALSE(stored->InvoiceData<"exempted">().GetValue());
    ASSERT_EQ(stored->GetRecords()->GetItemCount(), 1);
    EXPECT_EQ(stored->GetRecords()->GetRecord(0)->GetProduct()->Prop<"tax_rate">().GetValue(), -1.0);
}

// A provision of blanks keeps the question open with a message and the focus on the provision;
// the provision then typed completes it.
TEST_F(ExemptionBasisOverKvserver, ABlankProvisionIsRefusedInTheQuestion)
{
    QString refusal;
    TWindowHostEditor host(*window);
    host.drive = [&] {
        ASSERT_NO_FATAL_FAILURE(TypeInvoice());
        GuiTest::AnswerModals({[&](QWidget& modal) {
            auto& dialog = dynamic_cast<Clientsales::TExemptionBasisWnd&>(modal);
            ASSERT_TRUE(GuiTest::ActivateWindow(dialog));
            auto& provision = GuiTest::Child<QLineEdit>(dialog, "EExemptionTitleDescription");
            ASSERT_EQ(QApplication::focusWidget(), &provision) << "the Act is chosen, the provision is missing";
            GuiTest::TypeText(&provision, QStringLiteral("   "));
            GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, refusal)});
            QTest::keyClick(&provision, Qt::Key_Return);
            EXPECT_TRUE(dialog.isVisible());
            ASSERT_EQ(dialog.focusWidget(), &provision);
            provision.selectAll();
            GuiTest::TypeText(&provision, QStringLiteral("art. 43 ust. 1 pkt 29 lit. c ustawy o VAT"));
            QTest::keyClick(&provision, Qt::Key_Return);
        }});
        Save();
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_FALSE(window->isVisible());
    };
    const std::uint32_t id = NewDocument(host);
    ASSERT_GT(id, 0u);
    EXPECT_TRUE(refusal.contains(QStringLiteral("przepis"))) << refusal.toStdString();
    const std::unique_ptr<TRegularInvoice> stored = Stored(id);
    EXPECT_EQ(stored->InvoiceData<"exemption_title">().GetValue(), 1u);
    EXPECT_EQ(stored->InvoiceData<"exemption_title_description">().GetValue(),
              "art. 43 ust. 1 pkt 29 lit. c ustawy o VAT");
}

} // namespace
