// The saved payment documents' list over a real kvserver on 127.0.0.1 in the multi-window view: the
// four kinds list their documents, Enter opens a row in the window of its kind, and in "All" a KP
// and a remittance form of one id are told apart when a new one is selected and when one is
// deleted; the list drawn at 100 % and 200 %.
#include "client/invoicelists/slips/SlipsListWnd.h"

#include "client/framework/lists/ObjectEditor.h"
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
#include "testsupport/files/SettingsTestFolder.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMessageBox>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace {

using Clientinvoicelists::TSlipsListWnd;
using Velmocommons::Currency;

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

class SlipsListWndOverKvserver : public SettingsTestFolder
{
protected:
    void SetUp() override
    {
        SettingsTestFolder::SetUp();
        ASSERT_TRUE(server.Ready()) << server.Output();
        GuiTest::UseClientLanguages(0);
        area.resize(1200, 640);
        xdi.MdiArea = &area;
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
        document.template Header<"date_of_issue">().SetValue(std::floor(Velmocommons::Now()));
        document.SetRemitterText(remitter);
        document.SetRecipientText("Orvanta Handel sp. z o.o.");
        document.GetPaymentDocumentData()->template Prop<"amount">().SetValue(Currency::FromDouble(amount));
        return document.SaveToServer();
    }
    std::uint32_t SaveSlip(std::uint32_t kind, const std::string& number, const std::string& remitter)
    {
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
            list->EditorOfKind = [this](std::uint32_t kind) -> Velmocommons::TObjectEditor* {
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

    ClientTest::TLoggedInKvServer server;
    Clientsettings::TMySettings settings;
    Velmocommons::TXDI xdi;
    QMdiArea area;
    Velmocommons::TListWindow* listWindow = nullptr;
    TRecordingEditor slips;
    std::map<std::uint32_t, Velmocommons::TObjectEditor*> editors{
        {Gxdataspace::KindCashReceived, &slips}, {Gxdataspace::KindCashPaidOut, &slips}};
};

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
    EXPECT_EQ(list.windowTitle(), QStringLiteral("Zapisane dowody wpłaty KP (łącznie: 4 / widoczne: 2)"));
    EXPECT_TRUE(GuiTest::SaveScreenshots(*list.window(), QStringLiteral("SlipsListWnd")));

    struct TCase
    {
        std::uint32_t kind;
        Protocol::TPredefinedQuery query;
        std::vector<std::string> remitters;
    };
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
    list.SetShownKind(0);
    SelectRemitter(list, "Kasa");
    list.Frame().List().setFocus();
    QTest::keyClick(&list.Frame().List(), Qt::Key_Return);
    EXPECT_EQ(slips.opened, (std::vector<std::int64_t>{kw}));
    // A remittance form has no window yet: nothing opens it.
    SelectRemitter(list, "Bank");
    EXPECT_FALSE(list.ActionOpen->isEnabled());
    QTest::keyClick(&list.Frame().List(), Qt::Key_Return);
    EXPECT_EQ(slips.opened.size(), 1u);
}

TEST_F(SlipsListWndOverKvserver, AllTellsAKpAndARemittanceFormOfOneIdApart)
{
    const std::uint32_t kp = SaveSlip(Gxdataspace::KindCashReceived, "KP/1", "Klient");
    TSlipsListWnd& list = OpenList();
    list.SetShownKind(0);
    // The new remittance form takes the KP's id in its own table.
    list.NewDocument = [this, kp](std::uint32_t& kind) {
        kind = Gxdataspace::KindRemittance;
        const std::uint32_t id = SaveTransfer("P/1", "Bank");
        EXPECT_EQ(id, kp);
        return id;
    };
    editors[Gxdataspace::KindRemittance] = &slips;
    list.RefreshList();
    list.Action("ANewRemittance")->trigger();
    ASSERT_EQ(list.Frame().SelectedRecords().size(), 1u);
    EXPECT_EQ(list.Frame().GetSelectedCount(), 1);
    const Datacore::TSelectRecord& selected = *list.Frame().SelectedRecords().front();
    EXPECT_EQ(selected.GetField(selected.GetOwner()->IndexOfColumn(RemitterColumn))->GetText(), "Bank");

    GuiTest::AnswerModals({GuiTest::Press(QMessageBox::Yes)});
    list.Frame().List().setFocus();
    QTest::keyClick(&list.Frame().List(), Qt::Key_Delete);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(Remitters(list), (std::vector<std::string>{"Klient"}));
    Gxdataspace::TPaymentReceipt stored;
    stored.SetId(kp);
    EXPECT_NO_THROW(stored.LoadFromServer(0)) << "the KP of the same id stays";
    EXPECT_EQ(stored.GetRemitterText(), "Klient");
}

} // namespace
