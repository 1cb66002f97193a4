// kvclient ends on SIGTERM (a session's logout), SIGINT or SIGHUP whatever window is open: run whole
// against a real kvserver, with an invoice opened from the list for editing (the server holds the
// user's lock on it), typed into, and its question before typed input is discarded on top, the
// signal ends the program with 0 and the lock is gone from the server, as after the exit.
#include "client/app/mainwindow/MainWindow.h"
#include "client/app/settingsexchange/SettingsExchange.h"
#include "client/app/startup/ClientProgram.h"
#include "client/commons/connection/ClientConnection.h"
#include "client/commons/store/ObjectStore.h"
#include "client/framework/languages/GUILanguageSetting.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/invoicelists/windows/InvoicesListWnd.h"
#include "client/objectwindows/lists/WindowRegistry.h"
#include "client/sales/editor/RegularInvoiceWnd.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datacore/objects/DataObjectFactory.h"
#include "shared/datamodel/documents/PaymentTerms.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/foundation/dates/DateUtils.h"
#include "shared/schema/CoreSchemaTables.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/KvServerProcess.h"
#include "testsupport/connection/ScriptedLoginPrompt.h"
#include "testsupport/datamodel/VatRowsFixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <functional>
#include <memory>
#include <string>

#include <unistd.h>

// Named apart: the test sources of a folder may be compiled as one unit.
namespace ClientEndsOnSignal {
namespace {

using ClientTest::TKvServerProcess;

constexpr const char* ClerkLogin = "anna";
constexpr const char* ClerkPassword = "annaPass12";

struct TSignalCase
{
    const char* name;
    int signal;
};

class ClientEndsOnSignal : public testing::TestWithParam<TSignalCase>
{
protected:
    static void SetUpTestSuite()
    {
        Gxdataspace::RegisterDataModel();
        Server = std::make_unique<TKvServerProcess>();
    }
    static void TearDownTestSuite()
    {
        Server.reset();
        InvoiceId = 0;
    }

    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        ASSERT_NE(Server->Port(), 0) << Server->Output();
        Velmocommons::SaveGUILanguageSetting(IniFile(), 0);
        // Once for the suite's server: the administrator's invoice, his advanced view (the lists
        // stand beside the main window) and a second user who watches the lock from a session of
        // his own.
        if (InvoiceId == 0) {
            ASSERT_NO_FATAL_FAILURE(AsAdministrator([](Clientcommons::TClientConnection& connection) {
                Companysettings::TMySettings settings;
                Velmocommons::TSettingsExchange exchange(connection, settings);
                std::string error;
                ASSERT_TRUE(exchange.LoadGlobalSettings(error)) << error;
                settings.View = 1;
                ASSERT_TRUE(exchange.SaveCustomSettings(error)) << error;
                Clientcommons::TObjectStore store(connection);
                InvoiceId = SaveInvoice(store);
                SaveClerk(store);
            }));
        }
        ASSERT_GT(InvoiceId, 0u);
        LogIn(Clerk, ClerkPrompt, ClerkLogin, ClerkPassword);
    }

    void TearDown() override
    {
        if (Clerk.Client().IsLoggedIn()) {
            Clerk.Client().Logout();
        }
        Clerk.Client().SetLoginPrompt(nullptr);
        GuiTest::ForgetUnansweredModals();
        // The end on a signal leaves every later loop ending at once; a main loop's run clears that.
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        QApplication::exec();
    }

    std::filesystem::path IniFile() const { return Dir.filePath(QStringLiteral("kvclient.ini")).toStdString(); }

    static void LogIn(Clientcommons::TClientConnection& connection, ConnectionTest::TScriptedLoginPrompt& prompt,
                      const char* login, const char* password)
    {
        prompt.logins.push_back({login, password});
        connection.Client().Settings().Host = "127.0.0.1";
        connection.Client().Settings().Port = Server->Port();
        connection.Client().SetLoginPrompt(&prompt);
        connection.Client().Login(false);
    }

    // Before the client starts: the administrator's own login would end the client's session.
    static void AsAdministrator(const std::function<void(Clientcommons::TClientConnection&)>& work)
    {
        Clientcommons::TClientConnection connection;
        ConnectionTest::TScriptedLoginPrompt prompt;
        LogIn(connection, prompt, TKvServerProcess::AdministratorLogin, TKvServerProcess::AdministratorPassword);
        work(connection);
        connection.Client().Logout();
        connection.Client().SetLoginPrompt(nullptr);
    }

    static std::uint32_t SaveInvoice(Clientcommons::TObjectStore& store)
    {
        Gxdataspace::TRegularInvoice invoice;
        invoice.Header<"serial_no">().SetValue("FV/9/2026");
        invoice.Header<"document_type">().SetValue(1u);
        invoice.Header<"date_of_issue">().SetValue(std::floor(Velmocommons::Now()));
        invoice.Header<"base_currency">().SetValue(1u);
        invoice.GetPaymentTerms()->Prop<"date">().SetValue(std::floor(Velmocommons::Now()) + 14);
        invoice.GetIssuer()->Prop<"name">().SetValue("Hurtownia „Łąka” sp. z o.o.");
        invoice.GetIssuer()->Prop<"nip">().SetValue("6570011469");
        Gxdataspace::TCustomer& purchaser = *invoice.GetRecipient();
        purchaser.Prop<"name">().SetValue("Sklep „Żuraw”");
        purchaser.Prop<"nip">().SetValue("5260250274");
        purchaser.Prop<"country">().SetValue(1u);
        GxdataspaceTest::TRowSpec row{10000, 23.0, 2.0};
        row.name = "Krzesło dębowe";
        GxdataspaceTest::AddRow(*invoice.GetRecords(), row)->SetInserted(true);
        return store.Insert(invoice);
    }

    static void SaveClerk(Clientcommons::TObjectStore& store)
    {
        std::unique_ptr<Datacore::TBasicDataObject> user =
            Datacore::CreateDataObject(Kvschema::Core::Users.TypeId, false);
        user->FindProperty(2)->SetAsUtf8(ClerkLogin);
        user->FindProperty(3)->SetAsUtf8(ClerkPassword);
        user->FindProperty(4)->SetAsUtf8("Anna Kierownik");
        user->FindProperty(5)->SetAsUtf8("1");
        user->FindProperty(6)->SetAsUtf8("AK");
        store.Insert(*user);
    }

    // Whether any session holds the invoice's edit lock, asked from the second user's session.
    bool InvoiceLocked()
    {
        Gxdataspace::TRegularInvoice invoice;
        invoice.SetId(InvoiceId);
        return Clientcommons::TObjectStore(Clerk).IsLocked(invoice);
    }

    static std::unique_ptr<TKvServerProcess> Server;
    static std::uint32_t InvoiceId;
    QTemporaryDir Dir;
    Clientcommons::TClientConnection Clerk;
    ConnectionTest::TScriptedLoginPrompt ClerkPrompt;
};

std::unique_ptr<TKvServerProcess> ClientEndsOnSignal::Server;
std::uint32_t ClientEndsOnSignal::InvoiceId = 0;

TEST_P(ClientEndsOnSignal, OverAnInvoiceAndItsDiscardQuestionEndsTheProgramAndFreesTheLock)
{
    const int signal = GetParam().signal;
    bool lockedWhileOpen = false;
    bool questionAsked = false;
    bool signalSent = false;
    // The discard question: the session ends while it waits for an answer.
    const GuiTest::TModalAction signalOverQuestion = [&](QWidget& modal) {
        questionAsked = qobject_cast<QMessageBox*>(&modal) != nullptr;
        signalSent = ::kill(::getpid(), signal) == 0;
    };
    // The invoice, opened for editing: a letter typed into a field, then Esc asks before it is lost.
    const GuiTest::TModalAction typeAndEscape = [&](QWidget& modal) {
        if (dynamic_cast<Clientsales::TRegularInvoiceWnd*>(&modal) == nullptr) {
            modal.close();
            FAIL() << "not the invoice: " << modal.metaObject()->className();
        }
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        lockedWhileOpen = InvoiceLocked();
        auto& agreement = GuiTest::Child<QLineEdit>(modal, "EAgreement");
        agreement.setFocus();
        GuiTest::TypeText(&agreement, QStringLiteral("x"));
        GuiTest::AnswerModals({signalOverQuestion});
        QTest::keyClick(&agreement, Qt::Key_Escape);
    };
    GuiTest::AnswerModals({GuiTest::LogIn(QStringLiteral("127.0.0.1"), Server->Port(),
                                          QLatin1String(TKvServerProcess::AdministratorLogin),
                                          QLatin1String(TKvServerProcess::AdministratorPassword))});
    // Once the main window shows, the invoices list opens through its registry and Enter opens the
    // invoice (this timer's tick stays inside until the invoice's window ends).
    bool invoiceOpened = false;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        if (invoiceOpened) {
            return;
        }
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* mainWindow = qobject_cast<Velmocommons::TMainWindow*>(window);
            if (mainWindow == nullptr || !mainWindow->isVisible() || QApplication::activeModalWidget() != nullptr) {
                continue;
            }
            invoiceOpened = true;
            mainWindow->Registry().Open("InvoicesListWnd");
            auto* list =
                dynamic_cast<Clientinvoicelists::TInvoicesListWnd*>(mainWindow->Registry().Shown("InvoicesListWnd"));
            ASSERT_NE(list, nullptr);
            list->SetViewKind(1);
            list->Frame().SelectByKey(InvoiceId);
            ASSERT_EQ(list->Frame().GetSelectedCount(), 1) << "the stored invoice is listed";
            GuiTest::AnswerModals({typeAndEscape});
            QTest::keyClick(&list->Frame().List(), Qt::Key_Return);
            return;
        }
    });
    // The bounds of the wait: a program still running a minute after the signal, or three minutes
    // after its start when a step before the signal failed, is stopped here and reported.
    bool stillRunning = false;
    int ticks = 0;
    int ticksSinceSignal = 0;
    QTimer bound;
    QObject::connect(&bound, &QTimer::timeout, [&] {
        ++ticks;
        if (signalSent) {
            ++ticksSinceSignal;
        }
        if (ticksSinceSignal == 600 || ticks == 1800) {
            stillRunning = true;
            QCoreApplication::exit(1);
        }
    });
    bound.start(100);
    user.start(100);

    EXPECT_EQ(Velmocommons::RunClient(IniFile()), 0);
    user.stop();
    bound.stop();
    EXPECT_TRUE(invoiceOpened);
    EXPECT_TRUE(lockedWhileOpen) << "the open invoice is locked on the server";
    EXPECT_TRUE(questionAsked);
    ASSERT_TRUE(signalSent);
    EXPECT_FALSE(stillRunning) << "the program still ran after the signal";
    EXPECT_FALSE(InvoiceLocked()) << "the lock is released on the server";
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
}

INSTANTIATE_TEST_SUITE_P(Signals, ClientEndsOnSignal,
                         testing::Values(TSignalCase{"Sigterm", SIGTERM}, TSignalCase{"Sigint", SIGINT},
                                         TSignalCase{"Sighup", SIGHUP}),
                         [](const testing::TestParamInfo<TSignalCase>& param) {
                             return std::string(param.param.name);
                         });

} // namespace
} // namespace ClientEndsOnSignal
