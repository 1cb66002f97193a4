// The saved payment documents' list over a real kvserver on 127.0.0.1 in the multi-window view: the
// four kinds list their documents, Enter opens a row in the window of its kind, and in "All" a KP
// and a remittance form of one id are told apart when a new one is selected and when one is
// deleted; a clone of an attached form is an unlinked new form with what it took from its invoice;
// printing the selected documents prints an attached form with its invoice's present values, skips
// an incomplete one and warns once, with the view kept meanwhile; the reports' summary row
// sums the amounts; the search panel finds a row; the list drawn at 100 % and 200 %.
#include "client/invoicelists/slips/SlipsListWnd.h"

#include "client/objectwindows/lists/ListReport.h"
#include "client/objectwindows/lists/ListReportCommands.h"
#include "client/objectwindows/lists/ObjectEditor.h"
#include "client/listcontrols/filters/windows/ListSearchFrame.h"
#include "client/render/sheets/CurrentPrinter.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "testsupport/client/DocumentOutputTestSupport.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/framework/windows/WindowManager.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/paymentdocs/PaymentDocumentData.h"
#include "shared/fieldnames/FieldIds.h"
#include "shared/datamodel/paymentdocs/PaymentReceipt.h"
#include "shared/datamodel/paymentdocs/RemittanceForm.h"
#include "shared/foundation/dates/DateUtils.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/PredefinedQueries.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/LoggedInKvServer.h"
#include "testsupport/connection/SeedStore.h"
#include "testsupport/files/FixedToday.h"
#include "testsupport/files/SettingsTestFolder.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMessageBox>
#include <QLineEdit>
#include <QPrinter>
#include <QRadioButton>
#include <QFile>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace {

using Clientinvoicelists::TSlipsListWnd;
using Velmocommons::Currency;

// The tests look the column up by this id in each row's owner, never by a fixed position, so a
// view with other columns does not break them.
constexpr std::uint32_t RemitterColumn = Fieldnames::ColumnId<Gxdataspace::TPaymentDocumentData, "remitter">();

// The edit window of one kind: it records what the list asks it to open.
class TRecordingEditor : public Velmocommons::TObjectEditor
{
public:
    bool EditObject(QWidget&, std::int64_t id) override
    {
        opened.push_back(id);
        return false;
    }
    bool AddObject(QWidget&, std::int64_t&) override { return false; }
    bool AddExternalObject(QWidget&, Datacore::TBasicDataObject&, std::int64_t&) override { return false; }

    std::vector<std::int64_t> opened;
};

// Gives each test its own server, settings and window area, so no rows are left from another test.
// The tests save their documents before OpenList, whose first query then finds them; documents
// saved later show once the list refreshes.
class SlipsListWndOverKvserver : public SettingsTestFolder
{
protected:
    void SetUp() override
    {
        SettingsTestFolder::SetUp();
        // A fatal failure in SetUp makes gtest skip the test's body, so nothing runs against a
        // server that did not start.
        ASSERT_TRUE(server.Ready()) << server.Output();
        GuiTest::UseClientLanguages(0);
        area.resize(1200, 640);
        xdi.MdiArea = &area;
        // Mode 1 is the multi-window view; the area is given to xdi and shown before OpenList puts
        // a window into it.
        xdi.SetMode(1);
        area.show();
        QCoreApplication::processEvents();
    }

    template <typename TDocument>
    std::uint32_t Save(std::uint32_t kind, const std::string& number, const std::string& remitter, double amount)
    {
        TDocument document;
        document.template Header<"document_type">().SetValue(kind);
        document.template Header<"serial_no">().SetValue(number);
        // The whole day, without the time: the list filters by the day of issue, and today falls
        // in the period it opens with.
        document.template Header<"date_of_issue">().SetValue(std::floor(Velmocommons::Now()));
        document.SetRemitterText(remitter);
        document.SetRecipientText("Orvanta Handel sp. z o.o.");
        document.GetPaymentDocumentData()->template Prop<"amount">().SetValue(Currency::FromDouble(amount));
        // Saved through the seed connection and not the list's, so the list learns of the document
        // only by running a query.
        return ConnectionTest::Seed().Save(document);
    }
    std::uint32_t SaveSlip(std::uint32_t kind, const std::string& number, const std::string& remitter)
    {
        // Each slip has the amount 100, so two of them make the 200,00 that the report test looks
        // for.
        return Save<Gxdataspace::TPaymentReceipt>(kind, number, remitter, 100);
    }
    std::uint32_t SaveTransfer(const std::string& number, const std::string& remitter)
    {
        return Save<Gxdataspace::TRemittanceForm>(Gxdataspace::KindRemittance, number, remitter, 250);
    }

    TSlipsListWnd& OpenList()
    {
        xdi.ShowWindow(listWindow, [this] {
            auto* list = new TSlipsListWnd(server.recorder, settings);
            // Set inside the maker, so the owner's function is in place before OpenList returns
            // the window to a test.
            list->EditorOfKind = [this](std::uint32_t kind) -> Velmocommons::TObjectEditor* {
                // Looked up at each call, so an editor that a test adds to editors after the list
                // is open counts as well; a kind without an entry has no window.
                const auto found = editors.find(kind);
                return found == editors.end() ? nullptr : found->second;
            };
            return list;
        }, 0);
        auto* list = dynamic_cast<TSlipsListWnd*>(listWindow);
        EXPECT_NE(list, nullptr);
        return *list;
    }

    // The remitters of the listed rows, in list order.
    static std::vector<std::string> Remitters(const TSlipsListWnd& list)
    {
        std::vector<std::string> remitters;
        const Velmocommons::TSelectResultFrame& frame = list.Frame();
        for (int position = 0; position < frame.GetRecordCount(); ++position) {
            const Datacore::TSelectRecord& row = *frame.GetVisibleRecord(position);
            remitters.push_back(row.GetField(row.GetOwner()->IndexOfColumn(RemitterColumn))->GetText());
        }
        // Sorted, so the expected lists need not follow the view's order. The comparison is by
        // bytes: Ł is encoded above 0x7F and therefore comes after Bank, Kasa and Zakład.
        std::sort(remitters.begin(), remitters.end());
        return remitters;
    }

    static void SelectRemitter(TSlipsListWnd& list, const std::string& remitter)
    {
        Velmocommons::TSelectResultFrame& frame = list.Frame();
        for (int position = 0; position < frame.GetRecordCount(); ++position) {
            const Datacore::TSelectRecord& row = *frame.GetVisibleRecord(position);
            if (row.GetField(row.GetOwner()->IndexOfColumn(RemitterColumn))->GetText() == remitter) {
                frame.SelectIndexOnly(position);
                return;
            }
        }
        ADD_FAILURE() << "no row of " << remitter;
    }

    // The slips' day and the list's month stay one however long the test runs.
    TestSupport::TFixedToday fixedToday;
    ClientTest::TLoggedInKvServer server;
    Companysettings::TMySettings settings;
    Velmocommons::TXDI xdi;
    // Members are destroyed in reverse order, so the area and its windows go before the settings
    // and the server, which an open list still refers to.
    QMdiArea area;
    Velmocommons::TListWindow* listWindow = nullptr;
    TRecordingEditor slips;
    // KP and KW share one recorder; remittance forms have no entry, so Open stays disabled for
    // them until a test adds one.
    std::map<std::uint32_t, Velmocommons::TObjectEditor*> editors{
        {Gxdataspace::KindCashReceived, &slips}, {Gxdataspace::KindCashPaidOut, &slips}};
};

// Two KP, one KW and one remittance form show for each choice both that the right query is set and
// that just its rows come back.
TEST_F(SlipsListWndOverKvserver, EachKindListsItsDocuments)
{
    SaveSlip(Gxdataspace::KindCashReceived, "KP/1", "Zakład „Żuraw”");
    SaveSlip(Gxdataspace::KindCashReceived, "KP/2", "Łukasz Ćwik");
    SaveSlip(Gxdataspace::KindCashPaidOut, "KW/1", "Kasa");
    SaveTransfer("P/1", "Bank");
    TSlipsListWnd& list = OpenList();
    EXPECT_EQ(list.ShownKind(), Gxdataspace::KindCashReceived) << "the list starts on KP";
    EXPECT_EQ(list.Query.GetQueryId(), Protocol::Code(Protocol::TPredefinedQuery::IncomingPaymentReceipts));
    EXPECT_EQ(Remitters(list), (std::vector<std::string>{"Zakład „Żuraw”", "Łukasz Ćwik"}));
    // The total counts the documents of all kinds: 2 KP, 1 KW and 1 remittance form make 4, of
    // which the KP view shows 2.
    EXPECT_EQ(list.windowTitle(), QStringLiteral("Zapisane dowody wpłaty KP (łącznie: 4 / widoczne: 2)"));
    EXPECT_TRUE(GuiTest::SaveScreenshots(*list.window(), QStringLiteral("SlipsListWnd")));

    struct TCase
    {
        std::uint32_t kind;
        Protocol::TPredefinedQuery query;
        std::vector<std::string> remitters;
    };
    // The order follows the keys: Down from KP reaches KW and then remittance forms, and Up goes
    // back to all kinds. In another order the loop below might never reach its kind and would not
    // end.
    const TCase cases[] = {
        {Gxdataspace::KindCashPaidOut, Protocol::TPredefinedQuery::OutgoingPaymentReceipts, {"Kasa"}},
        {Gxdataspace::KindRemittance, Protocol::TPredefinedQuery::RemittanceForms, {"Bank"}},
        {0, Protocol::TPredefinedQuery::PaymentDocuments, {"Bank", "Kasa", "Zakład „Żuraw”", "Łukasz Ćwik"}},
    };
    for (const TCase& c : cases) {
        // Chosen from the keyboard, as the user does.
        list.KindChoice().setFocus();
        while (list.ShownKind() != c.kind) {
            QTest::keyClick(&list.KindChoice(), c.kind == 0 ? Qt::Key_Up : Qt::Key_Down);
        }
        EXPECT_EQ(list.Query.GetQueryId(), Protocol::Code(c.query)) << c.kind;
        EXPECT_EQ(Remitters(list), c.remitters) << c.kind;
    }
}

TEST_F(SlipsListWndOverKvserver, EnterOpensARowInTheWindowOfItsKind)
{
    SaveSlip(Gxdataspace::KindCashReceived, "KP/1", "Klient");
    const std::uint32_t kw = SaveSlip(Gxdataspace::KindCashPaidOut, "KW/1", "Kasa");
    SaveTransfer("P/1", "Bank");
    TSlipsListWnd& list = OpenList();
    // With all kinds shown the choice no longer names the editor, so it has to come from the kind
    // of the selected row.
    list.SetShownKind(0);
    SelectRemitter(list, "Kasa");
    list.Frame().List().setFocus();
    QTest::keyClick(&list.Frame().List(), Qt::Key_Return);
    // One call with the KW's id: KP and KW share the recorder, so the id is what tells that the
    // right row was opened.
    EXPECT_EQ(slips.opened, (std::vector<std::int64_t>{kw}));
    // A remittance form has no window yet: nothing opens it.
    SelectRemitter(list, "Bank");
    EXPECT_FALSE(list.ActionOpen->isEnabled());
    QTest::keyClick(&list.Frame().List(), Qt::Key_Return);
    // The count is still 1 from the KW before: Enter on the remittance form added nothing.
    EXPECT_EQ(slips.opened.size(), 1u);
}

// The clash of ids is what the test is about: going by the id alone, the list could select or
// delete the KP instead of the form.
TEST_F(SlipsListWndOverKvserver, AllTellsAKpAndARemittanceFormOfOneIdApart)
{
    const std::uint32_t kp = SaveSlip(Gxdataspace::KindCashReceived, "KP/1", "Klient");
    TSlipsListWnd& list = OpenList();
    list.SetShownKind(0);
    // The new remittance form takes the KP's id in its own table.
    list.NewDocument = [this, kp](std::uint32_t& kind) {
        // Stands for the owner's function: it writes back the kind it saved, and the list goes by
        // that when it looks for the new row.
        kind = Gxdataspace::KindRemittance;
        const std::uint32_t id = SaveTransfer("P/1", "Bank");
        // With different ids the rest would pass without testing the clash, so the clash itself is
        // checked.
        EXPECT_EQ(id, kp);
        return id;
    };
    // The command is enabled only with both NewDocument and an editor for the kind. The refresh
    // makes the list run UpdateActions again; without it the trigger would meet a disabled action
    // and do nothing.
    editors[Gxdataspace::KindRemittance] = &slips;
    list.RefreshList();
    list.Action("ANewRemittance")->trigger();
    ASSERT_EQ(list.Frame().SelectedRecords().size(), 1u);
    EXPECT_EQ(list.Frame().GetSelectedCount(), 1);
    const Datacore::TSelectRecord& selected = *list.Frame().SelectedRecords().front();
    EXPECT_EQ(selected.GetField(selected.GetOwner()->IndexOfColumn(RemitterColumn))->GetText(), "Bank");

    // The answer is queued before the key press, since the confirmation box blocks until it is
    // closed.
    GuiTest::AnswerModals({GuiTest::Press(QMessageBox::Yes)});
    list.Frame().List().setFocus();
    QTest::keyClick(&list.Frame().List(), Qt::Key_Delete);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(Remitters(list), (std::vector<std::string>{"Klient"}));
    // Loaded from the store with the KP's type and id, which proves that the deletion took the
    // form and not the KP.
    Gxdataspace::TPaymentReceipt stored;
    stored.SetId(kp);
    EXPECT_NO_THROW(ConnectionTest::Seed().Load(stored)) << "the KP of the same id stays";
    EXPECT_EQ(stored.GetRemitterText(), "Klient");
}

// An invoice with a transfer form written before the purchaser moved: the form takes its payer
// and the payer's account from the invoice. Its number "P/<n>".
void SaveInvoiceWithAttachedTransfer(const std::string& number)
{
    Gxdataspace::TRegularInvoice invoice;
    invoice.Header<"document_type">().SetValue(1u);
    invoice.Header<"serial_no">().SetValue("FV/3/2026");
    invoice.Header<"date_of_issue">().SetValue(std::floor(Velmocommons::Now()));
    Gxdataspace::TCustomer& purchaser = *invoice.GetPurchaser();
    purchaser.Prop<"name">().SetValue("Nabywca Żbik");
    purchaser.Prop<"address">().SetValue("ul. Nowa 3");
    purchaser.Prop<"account">().SetValue("PL20 3333");
    auto& form = dynamic_cast<Gxdataspace::TRemittanceForm&>(*invoice.AddRemittanceForm());
    form.Header<"serial_no">().SetValue(number);
    form.Header<"date_of_issue">().SetValue(std::floor(Velmocommons::Now()));
    // Kept in the form but out of date: with remitter_from_parent set below, the payer comes from
    // the purchaser instead.
    form.SetRemitterText("Stary adres");
    form.SetRecipientText("Orvanta Handel sp. z o.o.");
    form.SetRecipientsAccount("PL61 1090 1014 0000 0712 1981 2874");
    Gxdataspace::TPaymentDocumentData& payment = *form.GetPaymentDocumentData();
    // The amount is the form's own, 75, whatever the invoice comes to, so the clone test can
    // expect exactly 75.
    payment.Prop<"amount_from_parent">().SetValue(false);
    payment.Prop<"amount">().SetValue(Currency::FromDouble(75));
    payment.Prop<"remitter_from_parent">().SetValue(true);
    EXPECT_GT(ConnectionTest::Seed().Save(invoice), 0u);
}

TEST_F(SlipsListWndOverKvserver, ACloneOfAnAttachedFormIsAnUnlinkedNewFormWithItsInvoicesValues)
{
    Gxdataspace::RegisterDataModel();
    SaveInvoiceWithAttachedTransfer("P/7");
    TSlipsListWnd& list = OpenList();
    list.SetShownKind(Gxdataspace::KindRemittance);
    EXPECT_FALSE(list.Action("AClone")->isEnabled()) << "no window edits a copy yet";
    std::uint32_t newId = 0;
    // The checks run inside EditCopy, while the copy is as the list made it, before it is saved
    // and gets an id.
    list.EditCopy = [&](Gxdataspace::TPaymentDocument& copy) {
        EXPECT_EQ(copy.GetId(), 0u);
        EXPECT_EQ(copy.Header<"serial_no">().GetValue(), "");
        EXPECT_EQ(copy.Header<"date_of_issue">().GetValue(), std::floor(Velmocommons::Now()));
        EXPECT_EQ(copy.GetParentInvoice(), nullptr);
        EXPECT_EQ(copy.GetRemitterText(), "Nabywca Żbik, ul. Nowa 3") << "the invoice's payer as it is now";
        auto& form = dynamic_cast<Gxdataspace::TRemittanceForm&>(copy);
        EXPECT_EQ(form.GetRemittersAccount(), "PL20 3333");
        EXPECT_EQ(copy.GetAmount(), Currency::FromDouble(75));
        const Gxdataspace::TPaymentDocumentData& payment = *copy.GetPaymentDocumentData();
        // Both flags are off because the copy has no invoice to take values from; what came from
        // the invoice is now its own.
        EXPECT_FALSE(payment.Prop<"remitter_from_parent">().GetValue());
        EXPECT_FALSE(payment.Prop<"amount_from_parent">().GetValue());
        EXPECT_EQ(form.Prop<"remittance_form_invoice">().GetValue(), 0u);
        newId = ConnectionTest::Seed().Save(copy);
        // The returned id makes the list refresh and select the new row; 0 would mean that nothing
        // was saved.
        return newId;
    };
    // Setting EditCopy does not enable the command by itself; the refresh and the selection below
    // update it.
    list.RefreshList();
    ASSERT_EQ(list.Frame().GetRecordCount(), 1);
    list.Frame().SelectIndexOnly(0);
    ASSERT_TRUE(list.Action("AClone")->isEnabled());
    list.Action("AClone")->trigger();
    ASSERT_GT(newId, 0u);
    EXPECT_EQ(list.Frame().GetRecordCount(), 2);
    ASSERT_EQ(list.Frame().SelectedRecords().size(), 1u);
    const Datacore::TSelectRecord& selected = *list.Frame().SelectedRecords().front();
    EXPECT_EQ(selected.GetField(selected.GetOwner()->IndexOfColumn(RemitterColumn))->GetText(), "Nabywca Żbik, ul. Nowa 3");
    Gxdataspace::TRemittanceForm stored;
    stored.SetId(newId);
    ConnectionTest::Seed().Load(stored);
    EXPECT_EQ(stored.Prop<"remittance_form_invoice">().GetValue(), 0u) << "stored unlinked";
}

TEST_F(SlipsListWndOverKvserver, PrintingTheSelectionSkipsAnIncompleteKpWarnsOnceAndResolvesTheInvoice)
{
    Gxdataspace::RegisterDataModel();
    // The server keeps no KP without a number; one without a payer is as incomplete.
    SaveSlip(Gxdataspace::KindCashReceived, "KP/BEZ", "");
    SaveInvoiceWithAttachedTransfer("P/9");
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString printed = folder.filePath(QStringLiteral("wydruk.pdf"));
    GuiTest::UsePdfPrinter(printed);
    TSlipsListWnd& list = OpenList();
    list.SetShownKind(0);
    list.Frame().SelectAll();
    // One slip that cannot be printed and one form that can: the run must skip the first and still
    // print the second.
    ASSERT_EQ(list.Frame().GetSelectedCount(), 2);
    QString warning;
    // switched and closed start as true, the wrong answers, so the test also fails when the
    // progress step never runs.
    bool switched = true;
    QString progressTitle;
    bool closed = true;
    GuiTest::AnswerModals({[&](QWidget& progress) {
                               // The progress window over the run: the view stays meanwhile.
                               progressTitle = progress.windowTitle();
                               switched = xdi.SetMode(0);
                               // The list sits in a subwindow of the area, so the close goes to
                               // that one; it must be refused while the documents print.
                               closed = listWindow->parentWidget()->close();
                           },
                           GuiTest::PressAndKeep(QMessageBox::Ok, warning)});
    list.Action("APrintDocs")->trigger();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_FALSE(progressTitle.isEmpty());
    EXPECT_FALSE(switched);
    EXPECT_FALSE(closed) << "the list stays open under the run";
    EXPECT_TRUE(listWindow->isVisible());
    EXPECT_EQ(xdi.Mode(), 1);
    EXPECT_EQ(warning, QStringLiteral("Niektóre lub wszystkie zaznaczone dokumenty nie mogły zostać wydrukowane z "
                                      "powodu niekompletności ich zawartości."));
    const std::optional<QString> text = GuiTest::PdfText(printed);
    ASSERT_TRUE(text.has_value());
    // The form itself holds "Stary adres", so finding the purchaser and not that text shows that
    // the payer was taken from the invoice.
    EXPECT_TRUE(text->contains(QStringLiteral("Nabywca Żbik"))) << "the invoice's payer: " << text->toStdString();
    EXPECT_FALSE(text->contains(QStringLiteral("Stary adres")));
}

TEST_F(SlipsListWndOverKvserver, SettingsPrintsEveryShownDocumentWithNoneSelected)
{
    Gxdataspace::RegisterDataModel();
    SaveSlip(Gxdataspace::KindCashReceived, "KP/21", "Piekarnia Łan");
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString printed = folder.filePath(QStringLiteral("wydruk.pdf"));
    GuiTest::UsePdfPrinter(printed);
    TSlipsListWnd& list = OpenList();
    list.Frame().SelectNone();
    ASSERT_EQ(list.Frame().GetRecordCount(), 1);
    // With nothing selected PrintDocuments returns before it reaches the printer, so no file is
    // made.
    list.Action("APrintDocs")->trigger();
    EXPECT_FALSE(QFile::exists(printed)) << "Print takes the selected rows only";
    // The first step chooses all rows in the range window and confirms by keyboard; the empty
    // second step lets the progress window pass.
    GuiTest::AnswerModals({[](QWidget& range) {
                               ASSERT_TRUE(GuiTest::ActivateWindow(range));
                               auto& all = GuiTest::Child<QRadioButton>(range, "RBAll");
                               all.setFocus();
                               QTest::keyClick(&all, Qt::Key_Space);
                               QTest::keyClick(&range, Qt::Key_Return);
                           },
                           [](QWidget&) {}});
    list.Action("AAdvancedPrintDocs")->trigger();
    const std::optional<QString> text = GuiTest::PdfText(printed);
    ASSERT_TRUE(text.has_value());
    EXPECT_TRUE(text->contains(QStringLiteral("KP/21"))) << text->toStdString();
}

TEST_F(SlipsListWndOverKvserver, TheReportsSummaryRowSumsTheAmountsAndTheSearchFindsARow)
{
    SaveSlip(Gxdataspace::KindCashReceived, "KP/1", "Piekarnia Łan");
    SaveSlip(Gxdataspace::KindCashReceived, "KP/2", "Kwiaciarnia Róża");
    TSlipsListWnd& list = OpenList();
    ASSERT_EQ(list.Frame().GetRecordCount(), 2);
    const Docoutput::TCurrentPrinterSheetSizeSource sheets;
    // The same report is built with and without the summary, which shows that the sum comes from
    // the choice and not from a row: the rows hold 100 each, the sum is 200,00.
    for (const bool summary : {true, false}) {
        Velmocommons::TReportChoice choice{"Raport", false, nullptr, summary};
        std::vector<std::string> html;
        ASSERT_TRUE(list.ReportCommands().Report().Build(Docoutput::tsHTML, choice, sheets, html));
        std::string page;
        for (const std::string& line : html) {
            page += line;
        }
        EXPECT_EQ(page.find("200,00") != std::string::npos, summary) << page;
    }
    auto& search = GuiTest::Child<Listcontrols::TListSearchFrame>(list, "SearchPanel");
    ASSERT_TRUE(search.isVisible());
    // Stops at the remitter's column or at the end of the box; the assert after it tells the two
    // apart.
    for (int index = 0; index < search.ColumnCombo()->count() && search.GetColumn() != RemitterColumn; ++index) {
        search.ColumnCombo()->setCurrentIndex(index);
    }
    ASSERT_EQ(search.GetColumn(), RemitterColumn);
    list.Frame().SelectNone();
    search.PhraseEdit()->setFocus();
    // Lower case and only the second word: the search has to match inside the text and regardless
    // of case to find Kwiaciarnia Róża.
    GuiTest::TypeText(search.PhraseEdit(), QStringLiteral("róża"));
    QTest::keyClick(search.PhraseEdit(), Qt::Key_Return);
    ASSERT_EQ(list.Frame().SelectedRecords().size(), 1u);
    const Datacore::TSelectRecord& found = *list.Frame().SelectedRecords().front();
    EXPECT_EQ(found.GetField(found.GetOwner()->IndexOfColumn(RemitterColumn))->GetText(), "Kwiaciarnia Róża");
}

} // namespace
