// The customers dictionary against a real kvserver on 127.0.0.1: a customer typed key by key with
// its tax number, address, a third party, contact and other data and a custom field is stored as
// shown, listed, filtered by name and VAT number, and picked into a document's party frame by name
// and by NIP; a second customer with a stored NIP is refused as a duplicate (error 23) with the
// window and the input kept.
#include "client/dictionaries/customers/CustomerCells.h"
#include "client/dictionaries/customers/CustomerContactFrame.h"
#include "client/dictionaries/customers/CustomerDetailsFrame.h"
#include "client/dictionaries/customers/CustomerDetailsWnd.h"
#include "client/dictionaries/customers/CustomerFrame.h"
#include "client/dictionaries/customers/CustomerWnd.h"
#include "client/dictionaries/customers/CustomersListViewWnd.h"
#include "client/dictionaries/customers/CustomersListWnd.h"
#include "client/dictionaries/customers/CustomersPickWnd.h"
#include "client/dictionaries/customers/CustomersQueryRules.h"
#include "client/dictionaries/parties/CountryFrame.h"
#include "client/dictionaries/parties/CustomFieldsFrame.h"
#include "client/dictionaries/parties/PartyChoices.h"
#include "client/dictionaries/parties/ThirdPartiesFrame.h"
#include "client/dictionaries/parties/ThirdPartyFrame.h"
#include "client/dictionaries/parties/ThirdPartyOptionsWnd.h"
#include "client/framework/forms/BaseForm.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/listcontrols/filters/windows/ListAutoSearchFilterWnd.h"
#include "client/listcontrols/smartlist/SmartListItem.h"
#include "client/listcontrols/smartlist/SmartListView.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datacore/requests/SelectResult.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/parties/ThirdPartiesList.h"
#include "testsupport/client/CutTexts.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/KvServerWindowTest.h"
#include "testsupport/client/ShownMnemonics.h"
#include "testsupport/client/TabWalk.h"
#include "testsupport/connection/SeedStore.h"
#include "testsupport/files/TestFiles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using namespace Clientdictionaries;
using Gxdataspace::TCustomer;

// The Polish letters and the mixed case matter: the text has to survive typing, the trip to the
// server and back, and filters typed in the other case ("żółć" and "PRZEDS" both have to find it).
const QString CustomerName = QStringLiteral("Przedsiębiorstwo Żółć Sp. z o.o.");

// Each test starts with one stored customer, so a list holds that one plus whatever the test saves
// itself. Its NIP is what the VAT number filter looks for and what the duplicate test collides
// with.
class CustomersOverKvserver : public ClientTest::TKvServerWindowTest
{
protected:
    // The base set-up runs first, and a fatal failure in it returns from here, so the seed is
    // saved only once the server is up.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ClientTest::TKvServerWindowTest::SetUp());
        TCustomer seed;
        seed.Prop<"name">().SetValue("Hurtownia Ąbc");
        seed.Prop<"address">().SetValue("Kraków");
        seed.Prop<"nip">().SetValue("779-000-00-14");
        // The same country id that the first test expects as the company's default.
        seed.Prop<"country">().SetValue(161);
        seedId = ConnectionTest::Seed().Save(seed, {.dictionaryParam = 0});
    }
    // An FObjectId of 0 stands for a customer not stored yet: a save replaces it, a refused save
    // leaves it at 0. The window is activated because the tests go on to send keys and check the
    // focus. The function returns void because ASSERT_TRUE leaves it with a plain return.
    void OpenNew(TCustomerWnd& editor)
    {
        editor.FObjectId = 0;
        editor.SetEditMode(1);
        editor.show();
        ASSERT_TRUE(GuiTest::ActivateWindow(editor));
    }
    // Loads the customer by id into a new object, so the checks compare what the server holds and
    // not what the editor still has in memory. The caller owns the result; in a call such as
    // Stored(id)->Prop it lives until the end of that statement.
    static std::unique_ptr<TCustomer> Stored(std::uint32_t id)
    {
        auto customer = std::make_unique<TCustomer>();
        customer->SetId(id);
        ConnectionTest::Seed().Load(*customer);
        return customer;
    }
    // A receiver typed into the third party dialog.
    static GuiTest::TModalAction TypeReceiver()
    {
        // Runs while the dialog is open. The cast is to a reference, so any other window coming up
        // here throws std::bad_cast and isn't typed into by mistake.
        return [](QWidget& modal) {
            auto& dialog = dynamic_cast<TThirdPartyOptionsWnd&>(modal);
            ASSERT_TRUE(GuiTest::ActivateWindow(dialog));
            TThirdPartyFrame& editor = *dialog.ThirdPartyFrame;
            QComboBox& roles = GuiTest::Child<TThirdPartyRoleFrame>(editor, "RoleFrame").CBDictionary();
            roles.setFocus();
            // Two steps down end on the role that is stored as 2, which the first test checks
            // after the save.
            QTest::keyClick(&roles, Qt::Key_Down);
            QTest::keyClick(&roles, Qt::Key_Down);
            GuiTest::Child<QLineEdit>(editor, "EName").setFocus();
            GuiTest::TypeText(&GuiTest::Child<QLineEdit>(editor, "EName"),
                              QStringLiteral("Odbiorca Jan Ćma"));
            dialog.BOK->click();
        };
    }

    // Key of the customer saved in SetUp, kept so that a filtered row can be told by its key and
    // not by its text.
    std::uint32_t seedId = 0;
};

// The stages build on each other: the list and the party frame work with the customer that the
// editor saved, and its id and texts are compared again further down. Steps that later ones can't
// do without are therefore ASSERTs, the rest EXPECTs.
TEST_F(CustomersOverKvserver, ANewCustomerIsStoredListedFilteredAndPicked)
{
    TCustomerWnd editor{server.connection};
    OpenNew(editor);
    TCustomerFrame& frame = *editor.CustomerFrame;
    EXPECT_EQ(QApplication::focusWidget(), &GuiTest::Child<QLineEdit>(frame, "EName"));
    // Nothing has been typed yet, so this and the NIP type below are the values a new customer
    // starts with. Both are checked again after the save, although the test never chooses them.
    EXPECT_EQ(GuiTest::Child<Clientdictionaries::TCountryFrame>(frame, "Country1Frame").GetSelectedId(), 161u) << "the company's default country";
    EXPECT_EQ(GuiTest::Child<Clientdictionaries::TNipType2Frame>(frame, "NipType2Frame").GetSelectedValue(), 1);
    EXPECT_FALSE(GuiTest::Child<QToolButton>(frame, "SBName").isVisible());
    EXPECT_FALSE(GuiTest::Child<QPushButton>(frame, "BRegisters").isVisible());
    EXPECT_TRUE(GuiTest::Child<QLineEdit>(frame, "EPESEL").isVisible());

    GuiTest::TypeText(&GuiTest::Child<QLineEdit>(frame, "EName"), CustomerName);
    QTest::keyClick(&GuiTest::Child<QLineEdit>(frame, "EName"), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), &GuiTest::Child<QPlainTextEdit>(frame, "MAddress")) << "the look-up buttons are out of the way";
    GuiTest::TypeText(&GuiTest::Child<QPlainTextEdit>(frame, "MAddress"), QStringLiteral("ul. Świętokrzyska 5, Warszawa"));
    GuiTest::Child<QLineEdit>(frame, "ENIP").setFocus();
    // The check digit of this NIP holds: with the weights 6 5 7 2 3 4 5 6 7 the first nine digits
    // give 30+10+42+0+0+0+5+12+28 = 127, and 127 mod 11 = 6, the last digit. A wrong one would
    // bring up a question on saving, as the test of the save questions shows.
    GuiTest::TypeText(&GuiTest::Child<QLineEdit>(frame, "ENIP"), QStringLiteral("526-000-12-46"));
    GuiTest::Child<QLineEdit>(frame, "EDiscount").setFocus();
    // Whatever the field already shows is selected, so the typed number replaces it and isn't
    // added to it.
    GuiTest::Child<QLineEdit>(frame, "EDiscount").selectAll();
    // Typed as a percentage with a decimal comma and stored as a fraction: 12,5 becomes 0.125.
    GuiTest::TypeText(&GuiTest::Child<QLineEdit>(frame, "EDiscount"), QStringLiteral("12,5"));
    EXPECT_TRUE(GuiTest::SaveScreenshots(editor, QStringLiteral("CustomerWnd")));
    auto& accounts = GuiTest::Child<QWidget>(editor, "BankAccountsFrame");
    // No bank account has been entered, so the label leads to the number field and there is
    // nothing yet to edit or delete.
    EXPECT_EQ(GuiTest::Child<QLabel>(editor, "LBankAccounts").buddy(), &GuiTest::Child<QLineEdit>(accounts, "ENumber"));
    for (const char* button : {"SBEdit", "SBDelete"}) {
        EXPECT_FALSE(GuiTest::Child<QToolButton>(accounts, button).isVisibleTo(&editor)) << button;
    }

    editor.PGC->setCurrentWidget(editor.TSActualRecipients);
    // The answer has to be queued before the click: the click opens a modal dialog and comes back
    // only after that dialog has closed. The same order holds for every AnswerModals in these
    // tests.
    GuiTest::AnswerModals({TypeReceiver()});
    GuiTest::Child<QPushButton>(*editor.ThirdPartiesFrame, "BAdd").click();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(GuiTest::Child<QTreeWidget>(*editor.ThirdPartiesFrame, "ListView").topLevelItemCount(), 1);
    EXPECT_TRUE(GuiTest::SaveScreenshots(editor, QStringLiteral("CustomerWndThirdParties")));

    editor.PGC->setCurrentWidget(editor.TSContact);
    QWidget& contact = *editor.CustomerContactFrame;
    auto& phone = GuiTest::Child<QLineEdit>(contact, "EPhone");
    phone.setFocus();
    // The blanks around the number are typed on purpose. The phone is stored without them, while
    // the remarks and the custom field's name below keep theirs.
    GuiTest::TypeText(&phone, QStringLiteral(" +48 71 123 45 67 "));
    GuiTest::Child<QLineEdit>(contact, "EEmail").setFocus();
    GuiTest::TypeText(&GuiTest::Child<QLineEdit>(contact, "EEmail"), QStringLiteral("biuro@zolc.pl"));
    EXPECT_TRUE(GuiTest::SaveScreenshots(editor, QStringLiteral("CustomerWndContact")));

    editor.PGC->setCurrentWidget(editor.TSDetails);
    QWidget& details = *editor.CustomerDetailsFrame;
    auto& remarks = GuiTest::Child<QPlainTextEdit>(details, "MRemarks");
    GuiTest::Child<QLineEdit>(details, "ERegon").setFocus();
    GuiTest::TypeText(&GuiTest::Child<QLineEdit>(details, "ERegon"), QStringLiteral("123456785"));
    remarks.setFocus();
    GuiTest::TypeText(&remarks, QStringLiteral("  Stały klient  "));
    EXPECT_TRUE(GuiTest::SaveScreenshots(editor, QStringLiteral("CustomerWndDetails")));

    editor.PGC->setCurrentWidget(editor.TSCustomFields);
    // The tabs and CustomFieldsFrames share their index, and the stored category is one higher:
    // index 3 is saved as category 4.
    editor.PGCCustomFields->setCurrentIndex(3);
    TCustomFieldsFrame& other = *editor.CustomFieldsFrames[3];
    other.BAdd->click();
    ASSERT_EQ(other.GetItemCount(), 1);
    // The new row is filled through the item and not by keys. Column 1 holds the name and column 2
    // the value, as the stored field shows below.
    Listcontrols::TSmartListItem& row = other.ListView().Items().GetItems(0);
    row.SetValues(1, QStringLiteral(" Nr umowy "));
    row.SetValues(2, QStringLiteral("U/2024/7"));
    EXPECT_EQ(editor.CustomFieldsFrames[0]->GetItemCount(), 0) << "the other categories do not show it";
    EXPECT_TRUE(GuiTest::SaveScreenshots(editor, QStringLiteral("CustomerWndCustomFields")));

    editor.BSave->click();
    // The window accepts only after a successful save, and that save also gives FObjectId the new
    // key. Everything below loads or looks for the customer by this key, so the test stops here if
    // either is missing.
    ASSERT_EQ(editor.result(), QDialog::Accepted);
    ASSERT_NE(editor.FObjectId, 0u);
    const auto stored = Stored(editor.FObjectId);
    EXPECT_EQ(stored->Prop<"name">().GetValue(), CustomerName.toStdString());
    EXPECT_EQ(stored->Prop<"address">().GetValue(), "ul. Świętokrzyska 5, Warszawa");
    EXPECT_EQ(stored->Prop<"nip">().GetValue(), "526-000-12-46");
    EXPECT_EQ(stored->Prop<"nip_type">().GetValue(), 1u);
    EXPECT_EQ(stored->Prop<"country">().GetValue(), 161u);
    // The contact page's country was never touched, so the default reaches the correspondence
    // address too.
    EXPECT_EQ(stored->Prop<"correspondence_country">().GetValue(), 161u);
    EXPECT_DOUBLE_EQ(stored->Prop<"discount">().GetValue(), 0.125);
    EXPECT_EQ(stored->Prop<"phone">().GetValue(), "+48 71 123 45 67");
    EXPECT_EQ(stored->Prop<"email">().GetValue(), "biuro@zolc.pl");
    EXPECT_EQ(stored->Prop<"regon">().GetValue(), "123456785");
    EXPECT_EQ(stored->Prop<"remarks">().GetValue(), "  Stały klient  ");
    // Relation 1 and the active mark were not chosen in the window; they are what a new customer
    // is stored with.
    EXPECT_EQ(stored->Prop<"relation">().GetValue(), 1u);
    EXPECT_TRUE(stored->Prop<"active">().GetValue());
    ASSERT_EQ(stored->GetThirdParties()->GetItemCount(), 1);
    const Gxdataspace::TThirdParty& receiver = *stored->GetThirdParties()->GetItem(0);
    EXPECT_EQ(receiver.Prop<"role">().GetValue(), 2u);
    EXPECT_EQ(receiver.GetParty()->Prop<"name">().GetValue(), "Odbiorca Jan Ćma");
    ASSERT_EQ(stored->GetCustomFields()->GetItemCount(), 1);
    const Gxdataspace::TCustomField& field = *stored->GetCustomFields()->GetItem(0);
    EXPECT_EQ(field.Prop<"name">().GetValue(), " Nr umowy ") << "kept as typed";
    EXPECT_EQ(field.Prop<"value">().GetValue(), "U/2024/7");
    EXPECT_EQ(field.Prop<"category">().GetValue(), 4u);
    EXPECT_EQ(field.Prop<"language">().GetValue(), 65535u);
    EXPECT_EQ(field.Prop<"position">().GetValue(), 2u);

    // The list shows both customers, and the filters narrow it.
    TCustomersListViewWnd view;
    QDialog listHost;
    // Adding the list to the host's layout makes the host its parent and owner, so it isn't
    // deleted here. The host is declared after the editor and the view that the list was given,
    // and so is destroyed, with the list, before them.
    auto* list = new TCustomersListWnd(server.recorder, editor, view);
    (new QVBoxLayout(&listHost))->addWidget(list);
    listHost.resize(1000, 420);
    list->PrepareQuery();
    list->RunQuery();
    listHost.show();
    // The seeded customer and the one just saved.
    ASSERT_EQ(list->Frame().GetRecordCount(), 2);
    EXPECT_FALSE(list->Part("PeselFilter")->isVisible()) << "the basic view lists no PESEL";
    const Datacore::TSelectRecord& first = *list->Frame().GetVisibleRecord(0);
    // Neither customer was given a price list of its own, so the cell shows this text whichever of
    // them comes first.
    EXPECT_EQ(CustomerCellText(first, CustomerPriceListColumn), std::optional<std::string>("(słownik)"));
    list->TextFilter("NameFilter")->ValueEdit()->setFocus();
    // Lower case finds "Żółć" in the middle of the name, so the filter ignores case for Polish
    // letters too and isn't tied to the start of the text.
    GuiTest::TypeText(list->TextFilter("NameFilter")->ValueEdit(), QStringLiteral("żółć"));
    ASSERT_EQ(list->Frame().GetRecordCount(), 1);
    EXPECT_EQ(list->Frame().KeyOf(*list->Frame().GetVisibleRecord(0)), editor.FObjectId);
    // The title gives the loaded rows and those left by the filters, here 2 and 1. It is read from
    // the host, or from the list itself when the host has none.
    EXPECT_EQ(listHost.windowTitle().isEmpty() ? list->windowTitle() : listHost.windowTitle(),
              QStringLiteral("Zapisani kontrahenci (łącznie: 2 / widocznych: 1) – filtr: Imię/nazwisko/nazwa"))
        << "the filter that hides a row is named";
    EXPECT_TRUE(GuiTest::TextsWhole(listHost));
    EXPECT_TRUE(GuiTest::SaveScreenshots(listHost, QStringLiteral("CustomersListWnd")));
    // The picture shows the list at the size set above with the name filter still filled in.
    // Changing the size, the typed filter or the data of the row shown calls for a new golden
    // image.
    GuiTest::ExpectMatchesGoldenImage(listHost, QString::fromStdString(TestSupport::SourceFolder() + "/golden/CustomersListWnd.png"));
    // The name filter is emptied first; left at "żółć" it would go on hiding the seeded customer,
    // which the next filter has to find.
    list->TextFilter("NameFilter")->ValueEdit()->clear();
    list->TextFilter("VatNumberFilter")->ValueEdit()->setFocus();
    // Only letters and digits count, so "779 000-00" is compared as 77900000 and finds
    // 779-000-00-14, although the separators differ and the number isn't complete.
    GuiTest::TypeText(list->TextFilter("VatNumberFilter")->ValueEdit(), QStringLiteral("779 000-00"));
    ASSERT_EQ(list->Frame().GetRecordCount(), 1);
    EXPECT_EQ(list->Frame().KeyOf(*list->Frame().GetVisibleRecord(0)), seedId);
    listHost.hide();

    // A document's party frame picks it by name, then by NIP.
    TCustomersPickWnd pick(server.recorder, editor, view);
    // A window of the customer's section gives the frame its texts, as a document window's would.
    Velmocommons::TBaseForm document("CustomerWnd");
    auto* party = new TCustomerFrame(&document);
    (new QVBoxLayout(&document))->addWidget(party);
    party->SetKind(DocumentPartyKind);
    // The frame gets only the address of the pick window, which stays a local of this test.
    party->FPickWnd = &pick;
    TCustomer partyCustomer;
    // The frame works directly on this object: a pick is written into partyCustomer, which is why
    // the checks below can read it without any save. ObjectToControls has to follow each change of
    // FCustomer, so that the fields show the new object.
    party->FCustomer = &partyCustomer;
    party->ObjectToControls();
    int changes = 0;
    party->FOnCustomerChanged = [&](TCustomerFrame&) { ++changes; };
    document.resize(560, 260);
    Velmocommons::GTL_UpdateMe(document);
    party->UpdateLayout();
    document.show();
    ASSERT_TRUE(GuiTest::ActivateWindow(document));
    EXPECT_TRUE(GuiTest::Child<QToolButton>(*party, "SBName").isVisible());
    EXPECT_FALSE(GuiTest::Child<QLineEdit>(*party, "EPESEL").isVisible()) << "a document's party has no PESEL";
    EXPECT_TRUE(GuiTest::SaveScreenshots(document, QStringLiteral("CustomerFrame")));
    // Builds the action for one opening of the pick window. The filter, the text and the
    // screenshot name are captured by value, because the action runs after this call has returned
    // and its parameters are gone; the pick window outlives both and is captured by reference. A
    // null shot takes no screenshot.
    const auto pickTyped = [&](Listcontrols::TListAutoSearchFilterWnd* filter, const QString& typed,
                               const char* shot) {
        return [&, filter, typed, shot](QWidget& modal) {
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            EXPECT_EQ(QApplication::focusWidget(), filter->ValueEdit());
            // Both customers have to be there before anything is typed, so the single row left
            // afterwards is the work of the filter.
            EXPECT_EQ(pick.Frame().GetRecordCount(), 2);
            GuiTest::TypeText(filter->ValueEdit(), typed);
            EXPECT_EQ(pick.Frame().GetRecordCount(), 1);
            if (shot != nullptr) {
                EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QString::fromLatin1(shot)));
            }
            pick.Frame().SelectIndexOnly(0);
            QTest::keyClick(&pick.Frame().List(), Qt::Key_Return);
            // Enter normally closes the window with the row picked. If it doesn't, the window is
            // rejected here, so the click that opened it can return and the checks after it fail
            // instead of the test hanging.
            if (modal.isVisible()) {
                dynamic_cast<QDialog&>(modal).reject();
            }
        };
    };
    // Upper case against "Przedsiębiorstwo": ignoring case has to work in this direction as well.
    GuiTest::AnswerModals({pickTyped(pick.TextFilter("NameFilter"), QStringLiteral("PRZEDS"), "CustomersPickWnd")});
    GuiTest::Child<QToolButton>(*party, "SBName").click();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(GuiTest::Child<QLineEdit>(*party, "EName").text(), CustomerName);
    EXPECT_EQ(partyCustomer.Prop<"nip">().GetValue(), "526-000-12-46");
    EXPECT_EQ(partyCustomer.GetThirdParties()->GetItemCount(), 1) << "the sub-lists come along";
    EXPECT_EQ(changes, 1);

    // An empty customer takes the place of the first one, so the name and NIP found after the
    // second pick can't be left over from the first.
    TCustomer second;
    party->FCustomer = &second;
    party->ObjectToControls();
    GuiTest::AnswerModals({[&](QWidget& modal) {
        EXPECT_FALSE(pick.TextFilter("NameFilter")->parentWidget()->isVisible()) << "only the searched column's filter";
        EXPECT_TRUE(pick.TextFilter("VatNumberFilter")->parentWidget()->isVisible());
        EXPECT_TRUE(pick.TextFilter("VatNumberFilter")->ValueEdit()->text().isEmpty()) << "each opening starts empty";
        // The action is called straight away on the window already open, after the checks above.
        // Its expectation of two rows before typing also shows that "PRZEDS" from the first
        // opening no longer narrows the list.
        pickTyped(pick.TextFilter("VatNumberFilter"), QStringLiteral("526 000 12 46"), nullptr)(modal);
    }});
    GuiTest::Child<QToolButton>(*party, "SBNIP").click();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(GuiTest::Child<QLineEdit>(*party, "ENIP").text(), QStringLiteral("526-000-12-46"));
    EXPECT_EQ(second.Prop<"name">().GetValue(), CustomerName.toStdString());
    // One more than after the first pick, although ObjectToControls ran in between: showing
    // another customer doesn't count as a change, a pick does.
    EXPECT_EQ(changes, 2);
}

// The customer is saved without a country and with a NIP type and relation other than a new
// customer's. All three have to show as stored, and the missing country has to stay 0 through the
// save instead of turning into the default.
TEST_F(CustomersOverKvserver, AStoredCustomerKeepsItsCountryAndSavesItsChangesWithKeys)
{
    TCustomer foreign;
    foreign.Prop<"name">().SetValue("Müller GmbH");
    foreign.Prop<"nip">().SetValue("DE123456789");
    foreign.Prop<"nip_type">().SetValue(2);
    foreign.Prop<"relation">().SetValue(3);
    const std::uint32_t id = ConnectionTest::Seed().Save(foreign, {.dictionaryParam = 0});

    TCustomerWnd editor{server.connection};
    editor.FObjectId = id;
    editor.SetEditMode(1);
    editor.show();
    ASSERT_TRUE(GuiTest::ActivateWindow(editor));
    TCustomerFrame& frame = *editor.CustomerFrame;
    EXPECT_EQ(GuiTest::Child<Clientdictionaries::TCountryFrame>(frame, "Country1Frame").GetSelectedId(), 0u) << "the default country is for new customers only";
    EXPECT_EQ(GuiTest::Child<Clientdictionaries::TNipType2Frame>(frame, "NipType2Frame").GetSelectedValue(), 2);
    EXPECT_EQ(editor.CustomerRelationFrame->GetSelectedValue(), 3);
    EXPECT_EQ(editor.windowTitle(), QStringLiteral("Kontrahent"));
    GuiTest::Child<QLineEdit>(frame, "EName").selectAll();
    // The single "&" is a useful case: Qt reads it as a mnemonic mark in labels, but in a name it
    // has to be stored exactly as typed.
    GuiTest::TypeText(&GuiTest::Child<QLineEdit>(frame, "EName"), QStringLiteral("Müller & Söhne GmbH"));
    QTest::keyClick(&GuiTest::Child<QLineEdit>(frame, "EName"), Qt::Key_Return);
    ASSERT_EQ(editor.result(), QDialog::Accepted) << "Enter saves";
    EXPECT_EQ(Stored(id)->Prop<"name">().GetValue(), "Müller & Söhne GmbH");
    EXPECT_EQ(Stored(id)->Prop<"country">().GetValue(), 0u);

    // Opened again and left with Esc, the customer stays as stored.
    editor.FObjectId = id;
    // The same window is used a second time, so it has to load the stored customer again. The
    // frame reference taken above stays valid, as the editor keeps its frame between openings.
    editor.SetEditMode(1);
    editor.show();
    ASSERT_TRUE(GuiTest::ActivateWindow(editor));
    // QLineEdit::setText resets the field's own modified flag, and Esc still has to ask about the
    // change.
    GuiTest::Child<QLineEdit>(frame, "EName").setText(QStringLiteral("Porzucona zmiana"));
    GuiTest::AnswerModals({GuiTest::DiscardTypedInput()});
    QTest::keyClick(&GuiTest::Child<QLineEdit>(frame, "EName"), Qt::Key_Escape);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_FALSE(editor.isVisible());
    EXPECT_EQ(Stored(id)->Prop<"name">().GetValue(), "Müller & Söhne GmbH");
}

// The NIP is typed as 7790000014 while the seeded customer has 779-000-00-14, so the two have to
// be recognised as the same number without the dashes. The names differ, which leaves the NIP as
// the reason for the refusal.
TEST_F(CustomersOverKvserver, ADuplicateIsRefusedAndTheWindowKeepsTheInput)
{
    TCustomerWnd editor{server.connection};
    OpenNew(editor);
    TCustomerFrame& frame = *editor.CustomerFrame;
    GuiTest::TypeText(&GuiTest::Child<QLineEdit>(frame, "EName"), QStringLiteral("Inna nazwa tej samej firmy"));
    GuiTest::Child<QLineEdit>(frame, "ENIP").setFocus();
    GuiTest::TypeText(&GuiTest::Child<QLineEdit>(frame, "ENIP"), QStringLiteral("7790000014"));
    // Saving from another page shows that the refusal brings the basic page, with the NIP on it,
    // back to the front.
    editor.PGC->setCurrentWidget(editor.TSDetails);
    QString message;
    GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, message)});
    editor.BSave->click();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(message, QStringLiteral("Baza danych zawiera już kontrahenta o tym samym identyfikatorze."));
    EXPECT_TRUE(editor.isVisible());
    // The key stays 0, so the window still holds a new customer after the refusal.
    EXPECT_EQ(editor.FObjectId, 0u);
    EXPECT_EQ(editor.PGC->currentWidget(), editor.TSBasic);
    EXPECT_EQ(GuiTest::Child<QLineEdit>(frame, "EName").text(), QStringLiteral("Inna nazwa tej samej firmy"));
    EXPECT_EQ(GuiTest::Child<QLineEdit>(frame, "ENIP").text(), QStringLiteral("7790000014"));
    // The input is still unsaved, so closing asks about it, and the answer has to be waiting
    // before reject is called.
    GuiTest::AnswerModals({GuiTest::DiscardTypedInput()});
    editor.reject();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
}

// Three saves, each stopped one question further on: first the missing name, then the NIP and the
// country of the address, last the country of the correspondence address. After each stop the page
// and the field concerned have to be in front.
TEST_F(CustomersOverKvserver, SaveAsksInTheFramesOrderAndShowsThePageAtFault)
{
    TCustomerWnd editor{server.connection};
    OpenNew(editor);
    TCustomerFrame& frame = *editor.CustomerFrame;
    // A new customer starts with the default country, so it is taken away here; otherwise the
    // address typed next would have its country and the question wouldn't come.
    GuiTest::Child<Clientdictionaries::TCountryFrame>(*editor.CustomerFrame, "Country1Frame").SelectById(0);
    GuiTest::Child<QPlainTextEdit>(frame, "MAddress").setFocus();
    GuiTest::TypeText(&GuiTest::Child<QPlainTextEdit>(frame, "MAddress"), QStringLiteral("Berlin"));
    GuiTest::Child<QLineEdit>(frame, "ENIP").setFocus();
    // The last digit is wrong on purpose: the first nine give 127, and 127 mod 11 = 6, not 7.
    GuiTest::TypeText(&GuiTest::Child<QLineEdit>(frame, "ENIP"), QStringLiteral("5260001247"));
    editor.PGC->setCurrentWidget(editor.TSContact);
    QString nameError;
    GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, nameError)});
    editor.BSave->click();
    EXPECT_EQ(nameError, QStringLiteral("Należy podać przynajmniej nazwę kontrahenta."));
    EXPECT_EQ(editor.PGC->currentWidget(), editor.TSBasic);
    // QWidget::focusWidget tells which field has the focus within this window, so the check
    // doesn't depend on the window being active again after the message box.
    EXPECT_EQ(editor.focusWidget(), &GuiTest::Child<QLineEdit>(frame, "EName"));

    GuiTest::TypeText(&GuiTest::Child<QLineEdit>(frame, "EName"), QStringLiteral("Gmbh"));
    QString nipPrompt;
    QString countryPrompt;
    // The answers are used in the order the questions come: Yes goes past the doubtful NIP, No at
    // the country stops the save.
    GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Yes, nipPrompt),
                           GuiTest::PressAndKeep(QMessageBox::No, countryPrompt)});
    editor.BSave->click();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(nipPrompt,
              QStringLiteral("NIP kontrahenta wydaje się nieprawidłowy. Czy mimo to kontynuować?"));
    EXPECT_TRUE(countryPrompt.startsWith(QStringLiteral("Podano adres, ale nie wybrano kraju")));
    EXPECT_EQ(editor.focusWidget(), &GuiTest::Child<Clientdictionaries::TCountryFrame>(frame, "Country1Frame").CBDictionary());
    EXPECT_TRUE(editor.isVisible());

    // A correspondence address without its country asks on the contact page.
    GuiTest::Child<Clientdictionaries::TCountryFrame>(frame, "Country1Frame").SelectById(142);
    QWidget& contact = *editor.CustomerContactFrame;
    auto& country = GuiTest::Child<Clientdictionaries::TCountryFrame>(contact, "CorrespondenceCountryFrame");
    GuiTest::Child<QPlainTextEdit>(contact, "MCorrespondenceAddress").setPlainText(QStringLiteral("Postfach 1"));
    // The contact page has its own default country, which has to be cleared as well before its
    // address lacks one.
    country.SelectById(0);
    QString correspondencePrompt;
    // The NIP is still wrong, so its question comes again on this save and needs its Yes before
    // the correspondence question is reached.
    GuiTest::AnswerModals(
        {GuiTest::Press(QMessageBox::Yes), GuiTest::PressAndKeep(QMessageBox::No, correspondencePrompt)});
    editor.BSave->click();
    EXPECT_TRUE(correspondencePrompt.startsWith(QStringLiteral("Podano adres korespondencyjny")));
    EXPECT_EQ(editor.PGC->currentWidget(), editor.TSContact);
    EXPECT_EQ(editor.focusWidget(), &country.CBDictionary());
    EXPECT_EQ(editor.FObjectId, 0u);
    GuiTest::AnswerModals({GuiTest::DiscardTypedInput()});
    editor.reject();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
}

// The letters only move the focus: the untouched window closes without a question, and no answer is
// left waiting for one (a later test's first window would take it).
TEST_F(CustomersOverKvserver, ContactLabelsFocusTheirFieldsByTheirLetters)
{
    TCustomerWnd editor{server.connection};
    OpenNew(editor);
    // Fields on a page that isn't shown can't take the focus, so the contact page comes to the
    // front before its letters are tried.
    editor.PGC->setCurrentWidget(editor.TSContact);
    GuiTest::ExpectLabelsReachTheirFields(editor);
    GuiTest::ExpectNoSharedMnemonic(editor);
    editor.reject();
    EXPECT_FALSE(editor.isVisible());
}

TEST_F(CustomersOverKvserver, TabWalksTheContactAndOtherDataInTheirOrder)
{
    TCustomerWnd editor{server.connection};
    OpenNew(editor);
    // Tab from the first of stops reaches the others in their order.
    const auto expectWalk = [](const std::vector<QWidget*>& stops) {
        const GuiTest::TTabRound round = GuiTest::PressTabRound(*stops.front());
        // Only as many widgets as there are stops are compared, since the round may go on to
        // others. With 7 stops, a round of 12 is cut to its first 7, while a round of 5 is kept
        // whole and fails the comparison instead of being read past its end.
        const std::vector<QWidget*> walked(round.Visited.begin(),
                                           round.Visited.begin() + std::min(round.Visited.size(), stops.size()));
        // Paths are compared and not pointers, so a failure tells which widgets were reached.
        EXPECT_EQ(GuiTest::WidgetPaths(walked), GuiTest::WidgetPaths(stops));
    };
    QWidget& contact = *editor.CustomerContactFrame;
    const auto inContact = [&contact](const char* name) { return &GuiTest::Child<QWidget>(contact, name); };
    editor.PGC->setCurrentWidget(editor.TSContact);
    auto& country = GuiTest::Child<Clientdictionaries::TCountryFrame>(contact, "CorrespondenceCountryFrame");
    // The stop within the country frame is its combo box; the frame itself isn't one.
    expectWalk({inContact("EPhone"), inContact("EFax"), inContact("EEmail"), inContact("EWebsite"),
                inContact("MCorrespondenceAddress"), &country.CBDictionary(), inContact("EGln")});
    QWidget& details = *editor.CustomerDetailsFrame;
    const auto inDetails = [&details](const char* name) { return &GuiTest::Child<QWidget>(details, name); };
    editor.PGC->setCurrentWidget(editor.TSDetails);
    expectWalk({inDetails("EEori"), inDetails("ERegon"), inDetails("EKrs"), inDetails("EBdo"), inDetails("ECustomerNo"),
                inDetails("CBLocalGovernmentUnit"), inDetails("CBVatGroup"), inDetails("MRemarks")});
    editor.reject();
}

// Two kinds of edit have to be undone by Cancel: a third party goes into the document's customer
// as soon as it is added, while the phone and the other fields reach it only on OK. The change
// callback may come for OK alone.
TEST_F(CustomersOverKvserver, TheDetailsWindowChangesTheDocumentsPartyOnlyOnOk)
{
    TCustomerDetailsWnd details;
    Velmocommons::TBaseForm document("CustomerWnd");
    auto* party = new TCustomerFrame(&document);
    (new QVBoxLayout(&document))->addWidget(party);
    party->SetKind(DocumentPartyKind);
    party->SetActualRecipientsAllowed(true);
    party->FDetailsWnd = &details;
    TCustomer customer;
    customer.Prop<"phone">().SetValue("111");
    customer.Prop<"correspondence_country">().SetValue(161);
    party->FCustomer = &customer;
    party->ObjectToControls();
    int detailsChanged = 0;
    party->FOnDetailsChanged = [&](TCustomerFrame&) { ++detailsChanged; };
    document.show();
    ASSERT_TRUE(GuiTest::Child<QPushButton>(*party, "BActualRecipients").isVisible());

    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_EQ(&modal, &details);
        EXPECT_EQ(details.PageControl->currentWidget(), details.TSThirdParties);
        // The receiver's dialog opens on top of the details window, so its answer is queued from
        // inside the running action, just before the click that needs it.
        GuiTest::AnswerModals({TypeReceiver()});
        GuiTest::Child<QPushButton>(*details.ThirdPartiesFrame, "BAdd").click();
        // The party is already in the customer while the window is still open, so the count of 0
        // after Cancel shows a real removal.
        EXPECT_EQ(customer.GetThirdParties()->GetItemCount(), 1);
        EXPECT_TRUE(GuiTest::SaveScreenshots(details, QStringLiteral("CustomerDetailsWnd")));
        details.PageControl->setCurrentWidget(details.TSContact);
        ASSERT_TRUE(GuiTest::ActivateWindow(details));
        GuiTest::ExpectLabelsReachTheirFields(details);
        GuiTest::ExpectNoSharedMnemonic(details);
        GuiTest::Child<QLineEdit>(*details.CustomerContactFrame, "EPhone").setText(QStringLiteral("222"));
        details.BCancel->click();
    }});
    GuiTest::Child<QPushButton>(*party, "BActualRecipients").click();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(customer.GetThirdParties()->GetItemCount(), 0) << "cancel undoes the added party";
    EXPECT_EQ(customer.Prop<"phone">().GetValue(), "111");
    EXPECT_EQ(detailsChanged, 0);

    GuiTest::AnswerModals({[&](QWidget&) {
        // Typed with blanks around it and expected as "222", so the phone is trimmed on this way
        // into the customer too.
        GuiTest::Child<QLineEdit>(*details.CustomerContactFrame, "EPhone").setText(QStringLiteral(" 222 "));
        GuiTest::Child<QCheckBox>(*details.CustomerDetailsFrame, "CBVatGroup").setChecked(true);
        details.BOK->click();
    }});
    GuiTest::Child<QPushButton>(*party, "BActualRecipients").click();
    EXPECT_EQ(customer.Prop<"phone">().GetValue(), "222");
    EXPECT_TRUE(customer.Prop<"vat_group">().GetValue());
    EXPECT_EQ(detailsChanged, 1);
}

TEST_F(CustomersOverKvserver, TheViewDialogStoresOnlyAChangedView)
{
    // The settings are shared by the whole process, so the starting view is set here and not taken
    // from whatever ran before.
    Companysettings::Settings().CustomersListView = 1;
    TCustomersListViewWnd view;
    int saves = 0;
    // Stands in for the real saving of the settings: it counts the calls and reports success, so
    // the test can tell a store from a mere OK.
    view.SaveCustomSettings = [&](std::string&) {
        ++saves;
        return true;
    };
    GuiTest::AnswerModals({[&](QWidget&) {
        EXPECT_TRUE(view.RBBasic->isChecked());
        view.BOK->click();
    }});
    EXPECT_EQ(view.exec(), QDialog::Rejected) << "nothing changed";
    EXPECT_EQ(saves, 0);
    GuiTest::AnswerModals({[&](QWidget&) {
        view.RBExtended->setChecked(true);
        EXPECT_TRUE(GuiTest::SaveScreenshots(view, QStringLiteral("CustomersListViewWnd")));
        view.BOK->click();
    }});
    EXPECT_EQ(view.exec(), QDialog::Accepted);
    EXPECT_EQ(Companysettings::Settings().CustomersListView, 2);
    EXPECT_EQ(saves, 1);

    // The extended view lists the PESEL, so its filter shows.
    TCustomerWnd editor{server.connection};
    QDialog host;
    auto* list = new TCustomersListWnd(server.recorder, editor, view);
    (new QVBoxLayout(&host))->addWidget(list);
    host.show();
    list->PrepareQuery();
    list->RunQuery();
    list->UpdateActions();
    EXPECT_TRUE(list->Part("PeselFilter")->isVisible());
    // Ten is also the number of widths that CustomersListQuery gives for view 2; the key comes on
    // top and has no width.
    EXPECT_EQ(list->Query.result.GetColumnCount(), 11) << "the key and ten columns";
    // Puts the basic view back for the tests that follow in this process; the first test expects
    // the PESEL filter to be hidden.
    Companysettings::Settings().CustomersListView = 1;
}

} // namespace
