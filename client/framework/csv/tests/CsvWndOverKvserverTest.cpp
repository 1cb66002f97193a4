// The CSV data exchange window against a real kvserver on 127.0.0.1, driven with keys: Execute's
// refusals in their order, each giving the focus to its control; customers exported with ";" in
// Windows-1250 to a file equal to the expected bytes, their columns ticked and ordered with the
// arrows, the save picker asking before it replaces the file and the saved file opened; a file of
// one new customer imported by "insert new" (the server's count grows by one, the open lists run
// their queries again); an import without the obligatory name asks, ticks it and imports nothing;
// a file that cannot be read; Tab round the window, Esc closing it, the window at 100 % and 200 %.
#include "client/commons/connection/ExtendedRequest.h"
#include "client/framework/csv/CsvWnd.h"
#include "client/framework/windows/ListWindow.h"
#include "client/framework/windows/WindowManager.h"
#include "shared/datacore/csv/CsvExchangeUtility.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/fieldnames/FieldIds.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/protocol/Actions.h"
#include "shared/protocol/RequestFields.h"
#include "testsupport/client/CsvWindowSteps.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/KvServerWindowTest.h"
#include "testsupport/client/LoggedInKvServer.h"
#include "testsupport/client/TabWalk.h"
#include "testsupport/connection/SeedStore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace CsvWndTest {
namespace {

using ClientTest::TLoggedInKvServer;
using Velmocommons::TCsvWnd;
using GuiTest::ChooseByKeys;

// Column ids are worked out at compile time from the property names. The list keeps the same ids
// under Qt::UserRole, so the tests find a column by id and do not depend on its caption or on the
// row it stands in.
constexpr std::uint32_t NameColumn = Fieldnames::ColumnId<Gxdataspace::TCustomer, "name">();
constexpr std::uint32_t AddressColumn = Fieldnames::ColumnId<Gxdataspace::TCustomer, "address">();
constexpr std::uint32_t NipColumn = Fieldnames::ColumnId<Gxdataspace::TCustomer, "nip">();

// A list window that counts its queries.
class TCountingListWindow : public Velmocommons::TListWindow
{
public:
    // The layout is made with the window as its parent, so it hands the list widget to the window,
    // which then frees both.
    TCountingListWindow() : TListWindow("TestListWnd") { (new QVBoxLayout(this))->addWidget(new QListWidget); }
    void PrepareQuery() override {}
    // Nothing is asked of the server here, so a refresh shows in the count without adding a
    // request of its own.
    void RunQuery() override { ++queries; }
    int queries = 0;
};

// The window keeps references to the exchange and to the window manager, so it is declared after
// them: members are destroyed in reverse order and the window goes first. Each test gets a new
// fixture, hence a window with its starting settings.
class CsvWndOverKvserver : public ClientTest::TKvServerWindowTest
{
protected:
    // A fatal failure inside the base SetUp only returns from that function; the
    // ASSERT_NO_FATAL_FAILURE around the call is what stops this one from going on without a
    // server.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ClientTest::TKvServerWindowTest::SetUp());
        ASSERT_TRUE(folder.isValid());
        // The main window takes ownership of the area, which is why nothing here deletes it.
        main.setCentralWidget(area);
        windows.MdiArea = area;
        windows.ModalParent = &main;
        windows.SetMode(1);
        // The factory keeps the derived pointer in counting, because list has only the base type
        // and no query counter.
        windows.ShowWindow(list, [this] { return counting = new TCountingListWindow; }, 0);
        // Takes the place of a real viewer: the path is noted and the opening reported as
        // successful, so a test can compare the files shown.
        window.OpenFile = [this](const QUrl& file) {
            opened.push_back(file.toLocalFile());
            return true;
        };
        // The two customers are chosen for the export: Polish letters that differ between UTF-8
        // and Windows-1250, quotation marks that must be doubled, and an empty tax number that
        // must still leave its field in the row.
        StoreCustomer("Hurtownia Żółć", "ul. Łąkowa 5, Kraków", "779-000-00-14");
        StoreCustomer("Sklep \"Pod Dębem\"", "Gdańsk", "");
        window.show();
        ASSERT_TRUE(GuiTest::ActivateWindow(window));
    }
    // The list windows go while the MDI area and the main window still exist; after this, list and
    // counting must not be used.
    void TearDown() override { windows.DestroyAllWindows(); }

    static void StoreCustomer(const char* name, const char* address, const char* nip)
    {
        Gxdataspace::TCustomer customer;
        customer.Prop<"name">().SetValue(name);
        customer.Prop<"address">().SetValue(address);
        customer.Prop<"nip">().SetValue(nip);
        customer.Prop<"country">().SetValue(161);
        // A failed save ends only this helper, not SetUp, but the test is still marked as failed.
        ASSERT_GT(ConnectionTest::Seed().Save(customer, {.dictionaryParam = 0}), 0u);
    }

    // The customers of the directory as the server counts them.
    int StoredCustomers()
    {
        Datacore::TRequest request;
        request.AddValue(Protocol::RequestFields::Action, std::to_string(Protocol::ActionCountObjects));
        request.AddValue(Protocol::RequestFields::ObjectType, std::to_string(Gxdataspace::TCustomer::TypeId));
        request.AddValue("dictsaveparam", "");
        // The request goes through the connection itself and not through the recorder. The import
        // test needs this: it counts the customers and afterwards still expects the import to be
        // the last recorded request. A reply that is no number makes stoi throw, which fails the
        // test.
        return std::stoi(Clientcommons::ReplyText(server.connection.Execute(request)));
    }

    template <typename TChild> TChild& Part(const char* name) const { return GuiTest::Child<TChild>(window, name); }
    QListWidget& Columns() const { return Part<QListWidget>("ColumnsList"); }

    void TickOnly(const std::vector<std::uint32_t>& columns) { GuiTest::TickOnly(Columns(), columns); }
    // The ids come in row order, so a comparison checks the ticks and the order of the columns
    // together.
    std::vector<std::uint32_t> Ticked() const
    {
        std::vector<std::uint32_t> ticked;
        for (int row = 0; row < Columns().count(); ++row) {
            if (Columns().item(row)->checkState() == Qt::Checked) {
                ticked.push_back(Columns().item(row)->data(Qt::UserRole).toUInt());
            }
        }
        return ticked;
    }
    // Gives -1 for a column that the list does not hold.
    int RowOf(std::uint32_t column) const
    {
        for (int row = 0; row < Columns().count(); ++row) {
            if (Columns().item(row)->data(Qt::UserRole).toUInt() == column) {
                return row;
            }
        }
        return -1;
    }
    void TypeFile(const QString& path) { GuiTest::RetypeText(Part<QLineEdit>("EFile"), path); }
    // Presses Execute with Enter, answering what it asks; the window is active again afterwards.
    void Execute(std::initializer_list<GuiTest::TModalAction> answers)
    {
        // The answers must be queued before the key press: a modal dialog runs its own event loop
        // inside keyClick, which returns only when the dialog is closed.
        GuiTest::AnswerModals(answers);
        QTest::keyClick(&Part<QLineEdit>("EFile"), Qt::Key_Return);
        // Catches a dialog that was expected and never came, whose answer would otherwise stay in
        // the queue.
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_TRUE(GuiTest::ActivateWindow(window));
    }
    static QByteArray FileBytes(const QString& path)
    {
        QFile file(path);
        // A file that cannot be opened gives empty bytes, so the comparison with the expected
        // content fails and shows it.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void ChooseWindows1250()
    {
        auto& charset = GuiTest::Child<QComboBox>(window, "CBCharset");
        // Only the start is matched because the caption goes on after the name, as in "Windows1250
        // (Central European)".
        const int row = charset.findText(QStringLiteral("Windows1250"), Qt::MatchStartsWith);
        ASSERT_GE(row, 0);
        ChooseByKeys(charset, row);
    }

    QTemporaryDir folder;
    QMainWindow main;
    QMdiArea* area = new QMdiArea;
    Velmocommons::TXDI windows;
    Velmocommons::TListWindow* list = nullptr;
    TCountingListWindow* counting = nullptr;
    Datacore::TCsvExchangeUtility exchange;
    TCsvWnd window{server.recorder, exchange, windows};
    std::vector<QString> opened;
};

TEST_F(CsvWndOverKvserver, ExecuteRefusesInOrderAndFocusesWhatIsMissing)
{
    ASSERT_GT(Columns().count(), 0);
    // No column is ticked and no file is named, so two refusals are due and the one about columns
    // has to win.
    TickOnly({});
    QString text;
    Execute({GuiTest::PressAndKeep(QMessageBox::Ok, text)});
    EXPECT_EQ(text.toStdString(), Velmocommons::GTL_LngStr("CSVWND", "ErrorNoColumn")) << "even without a file";
    EXPECT_TRUE(Columns().hasFocus());

    TickOnly({NameColumn});
    QTest::keyClick(&Part<QRadioButton>("RBOther"), Qt::Key_Space);
    EXPECT_TRUE(Part<QLineEdit>("EOther").hasFocus());
    // The field is emptied first, so that an empty text afterwards can only mean that the typed
    // letter was rejected.
    Part<QLineEdit>("EOther").clear();
    GuiTest::TypeText(&Part<QLineEdit>("EOther"), QStringLiteral("ą"));
    EXPECT_TRUE(Part<QLineEdit>("EOther").text().isEmpty()) << "a separator is one ASCII byte";
    // The separator and the file are now both missing; the refusal must name the separator, which
    // fixes their order.
    TypeFile(QStringLiteral("   "));
    Execute({GuiTest::PressAndKeep(QMessageBox::Ok, text)});
    EXPECT_EQ(text.toStdString(), Velmocommons::GTL_LngStr("CSVWND", "ErrorNoSeparator"));
    EXPECT_TRUE(Part<QLineEdit>("EOther").hasFocus());

    GuiTest::TypeText(&Part<QLineEdit>("EOther"), QStringLiteral("|"));
    TypeFile(QStringLiteral("   "));
    Execute({GuiTest::PressAndKeep(QMessageBox::Ok, text)});
    EXPECT_EQ(text.toStdString(), Velmocommons::GTL_LngStr("CSVWND", "ErrorNoFile")) << "blanks are no name";
    EXPECT_TRUE(Part<QLineEdit>("EFile").hasFocus());

    const QString path = folder.filePath(QStringLiteral("pipes.csv"));
    // With the box cleared the export ends with a notice, which Execute has to answer, and the
    // file is not opened.
    Part<QCheckBox>("CBShowFile").setChecked(false);
    TypeFile(path);
    Execute({GuiTest::PressAndKeep(QMessageBox::Ok, text)});
    EXPECT_EQ(text.toStdString(), Velmocommons::GTL_LngStr("CSVWND", "ExportSuccessful"));
    // The second name contains quotation marks, so the whole field is quoted and each inner mark
    // doubled: Sklep "Pod Dębem" becomes "Sklep ""Pod Dębem""". Rows end with CR LF, the last one
    // too.
    EXPECT_EQ(FileBytes(path), QByteArray("Imię/nazwisko/nazwa\r\nHurtownia Żółć\r\n\"Sklep \"\"Pod Dębem\"\"\"\r\n"))
        << "one column: no separator; UTF-8 by default";
    EXPECT_EQ(exchange.FieldSeparator, '|');
}

TEST_F(CsvWndOverKvserver, ExportsCustomersWithSemicolonsInWindows1250)
{
    ASSERT_EQ(Part<QComboBox>("CBDatabase").currentIndex(), 0) << "the customers come first";
    TickOnly({NameColumn, AddressColumn, NipColumn});
    // The tax number before the address.
    Columns().setCurrentRow(RowOf(NipColumn));
    // One press swaps the column with its upper neighbour: the tax number goes from row 2 to row 1
    // and the address from row 1 to row 2. The ticks must travel with their columns.
    Part<QToolButton>("SBItemUp").click();
    EXPECT_EQ(RowOf(NipColumn), 1);
    EXPECT_EQ(Columns().currentRow(), 1) << "the moved column stays selected";
    EXPECT_EQ(Ticked(), (std::vector<std::uint32_t>{NameColumn, NipColumn, AddressColumn}));
    QTest::keyClick(&Part<QRadioButton>("RBSemicolon"), Qt::Key_Space);
    ChooseWindows1250();
    const QString path = folder.filePath(QStringLiteral("klienci.csv"));
    GuiTest::AnswerModals({[path](QWidget& modal) {
        // The cast is to a reference, so a modal window that is no file dialog throws instead of
        // being answered by mistake.
        auto& picker = dynamic_cast<QFileDialog&>(modal);
        EXPECT_EQ(picker.acceptMode(), QFileDialog::AcceptSave);
        EXPECT_FALSE(picker.testOption(QFileDialog::DontConfirmOverwrite)) << "it asks before it replaces a file";
        GuiTest::ChooseFile(path)(modal);
    }});
    Part<QToolButton>("SBFile").click();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(Part<QLineEdit>("EFile").text(), path);
    EXPECT_TRUE(GuiTest::SaveScreenshots(window, QStringLiteral("CsvWnd")));

    // No answers are queued: the box for showing the file is still ticked, so the export opens the
    // file through OpenFile and gives no notice.
    Execute({});
    EXPECT_EQ(opened, std::vector<QString>{path}) << "shown, no notice";
    // Each Polish letter is one byte in Windows-1250. The literal is split after \xEA because a
    // hex escape takes every hex digit that follows, and the "be" of "bem" would be read as part
    // of it. The two semicolons in the last row enclose the empty tax number.
    const QByteArray expected = "Imi\xEA/nazwisko/nazwa;NIP;Adres\r\n"
                                "Hurtownia \xAF\xF3\xB3\xE6;779-000-00-14;ul. \xA3\xB9kowa 5, Krak\xF3w\r\n"
                                "\"Sklep \"\"Pod D\xEA" "bem\"\"\";;Gda\xF1sk\r\n";
    EXPECT_EQ(FileBytes(path), expected) << FileBytes(path).toHex().toStdString();
    EXPECT_EQ(exchange.Encoding, 11);
}

TEST_F(CsvWndOverKvserver, ImportsANewCustomerByInsertNew)
{
    // The count is compared with its value before the import, so the test does not depend on how
    // many customers the server already holds.
    const int before = StoredCustomers();
    ChooseByKeys(Part<QComboBox>("CBOperationType"), 1);
    EXPECT_TRUE(Part<QComboBox>("CBImportMode").isEnabled());
    EXPECT_FALSE(Part<QCheckBox>("CBShowFile").isEnabled());
    ChooseByKeys(Part<QComboBox>("CBImportMode"), 1);
    // The ticked columns are those of the file below, in the same order.
    TickOnly({NameColumn, AddressColumn});
    QTest::keyClick(&Part<QRadioButton>("RBSemicolon"), Qt::Key_Space);
    ChooseWindows1250();
    const QString path = folder.filePath(QStringLiteral("nowy.csv"));
    {
        // The block closes the file before the window reads it; bytes still in the buffer would be
        // missing otherwise.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Nazwa;Adres\r\nPiekarnia \xAF\xF3\xB3w;Pozna\xF1\r\n");
    }
    TypeFile(path);
    // Opening the list window may already have run a query, so only the growth during the import
    // is checked.
    const int queries = counting->queries;
    QString done;
    // Yes confirms the import and Ok closes the notice of its result. The notice says 1 for a file
    // of two lines: the heading line is not counted as a customer.
    Execute({GuiTest::Press(QMessageBox::Yes), GuiTest::PressAndKeep(QMessageBox::Ok, done)});
    EXPECT_EQ(done.toStdString(), Velmocommons::GTL_LngStr("CSVWND", "ImportSuccessful", "1"));
    EXPECT_EQ(StoredCustomers(), before + 1);
    EXPECT_EQ(counting->queries, queries + 1) << "the open lists show the imported data";
    // The mode chosen at row 1 is stored as 2, so a row of the combo box is not the value that the
    // exchange keeps.
    EXPECT_EQ(exchange.ImportMode, 2u);
    const auto& sent = server.recorder.requests.back();
    // The bytes are still Windows-1250, as the window does not convert them, and the character set
    // goes in a field of its own. The data ends with one more CR LF than the file.
    EXPECT_EQ(TLoggedInKvServer::Field(sent, Protocol::RequestFields::CsvData),
              "Nazwa;Adres\r\nPiekarnia \xAF\xF3\xB3w;Pozna\xF1\r\n\r\n")
        << "the file's bytes as read";
    EXPECT_EQ(TLoggedInKvServer::Field(sent, Protocol::RequestFields::CsvCharset), "Windows-1250");
}

// Windows-1250 bytes read as UTF-8 are no text: the server refuses the file, naming its line, and
// stores nothing rather than letters turned into replacement marks.
TEST_F(CsvWndOverKvserver, AFileNotInTheChosenCharacterSetIsRefusedWithItsLine)
{
    const int before = StoredCustomers();
    ChooseByKeys(Part<QComboBox>("CBOperationType"), 1);
    ChooseByKeys(Part<QComboBox>("CBImportMode"), 1);
    // The character set is left at its default, UTF-8, while the file below holds the same
    // Windows-1250 bytes that the previous test imports.
    TickOnly({NameColumn, AddressColumn});
    QTest::keyClick(&Part<QRadioButton>("RBSemicolon"), Qt::Key_Space);
    const QString path = folder.filePath(QStringLiteral("cp1250.csv"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Nazwa;Adres\r\nPiekarnia \xAF\xF3\xB3w;Pozna\xF1\r\n");
    }
    TypeFile(path);
    QString refusal;
    Execute({GuiTest::Press(QMessageBox::Yes), GuiTest::PressAndKeep(QMessageBox::Ok, refusal)});
    EXPECT_NE(refusal.indexOf(QStringLiteral(" 2 ")), -1) << "the line: " << refusal.toStdString();
    EXPECT_NE(refusal.indexOf(QStringLiteral("UTF-8")), -1) << "the character set: " << refusal.toStdString();
    EXPECT_EQ(StoredCustomers(), before);
}

TEST_F(CsvWndOverKvserver, AnImportWithoutTheObligatoryNameAsksAndTicksIt)
{
    const int before = StoredCustomers();
    ChooseByKeys(Part<QComboBox>("CBOperationType"), 1);
    TickOnly({AddressColumn});
    const QString path = folder.filePath(QStringLiteral("adresy.csv"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Adres\r\nOpole\r\n");
    }
    TypeFile(path);
    // Taken after the operation and the columns are chosen, so that only the requests made by
    // Execute are counted.
    const std::size_t sent = server.recorder.requests.size();
    // Yes accepts the ticking of the missing column and ends this run; the user has to press
    // Execute again to import.
    Execute({GuiTest::Press(QMessageBox::Yes)});
    EXPECT_EQ(Ticked(), (std::vector<std::uint32_t>{NameColumn, AddressColumn})) << "the name ticked";
    EXPECT_EQ(server.recorder.requests.size(), sent + 1) << "only the question of the obligatory columns";
    EXPECT_EQ(StoredCustomers(), before);

    QString question;
    // The name is ticked now, so the question about columns does not come back and the usual
    // confirmation is the only dialog. No stops the import there.
    Execute({GuiTest::PressAndKeep(QMessageBox::No, question)});
    EXPECT_EQ(question.toStdString(), Velmocommons::GTL_LngStr("CSVWND", "ImportPrompt"));
    EXPECT_EQ(StoredCustomers(), before);
}

TEST_F(CsvWndOverKvserver, AFileThatCannotBeReadIsNamedAndNothingIsSent)
{
    ChooseByKeys(Part<QComboBox>("CBOperationType"), 1);
    // The folder is new for each test and nothing creates this file in it.
    TypeFile(folder.filePath(QStringLiteral("brak.csv")));
    const std::size_t sent = server.recorder.requests.size();
    QString text;
    // The file is read only after the import is confirmed, so Yes comes first and the error
    // second.
    Execute({GuiTest::Press(QMessageBox::Yes), GuiTest::PressAndKeep(QMessageBox::Ok, text)});
    // The text is built with an empty argument to get the fixed beginning of the message, whatever
    // follows it.
    EXPECT_TRUE(text.startsWith(QString::fromStdString(Velmocommons::GTL_LngStr("CSVWND", "ErrorCantLoadSource", ""))))
        << text.toStdString();
    // The one request is the question about the obligatory columns, which precedes the reading of
    // the file.
    EXPECT_EQ(server.recorder.requests.size(), sent + 1) << "no import request";
}

TEST_F(CsvWndOverKvserver, TheEnglishInterfaceNamesTheFormatsAndCharsetsInEnglish)
{
    GuiTest::UseClientLanguages(1);
    struct TPolishAgain
    {
        // The destructor brings the first language back even when the test leaves early by an
        // exception, so the tests that follow are not run in English.
        ~TPolishAgain() { GuiTest::UseClientLanguages(0); }
    } polishAgain;
    // A second window is needed because the fixture's own was built before the language changed.
    // It is never shown, so the lists must be filled by its constructor.
    TCsvWnd english{server.recorder, exchange, windows};
    auto& formats = GuiTest::Child<QComboBox>(english, "CBDateFormat");
    auto& charsets = GuiTest::Child<QComboBox>(english, "CBCharset");
    EXPECT_EQ(formats.itemText(0), QStringLiteral("DD-MM-YYYY"));
    EXPECT_EQ(formats.itemText(23), QStringLiteral("YYMMDD"));
    // A row is not the number of the set: row 1 holds ISO-8859-2 and row 16 holds ISO-8859-16.
    EXPECT_EQ(charsets.itemText(1), QStringLiteral("ISO-8859-2 (Central European)"));
    EXPECT_EQ(charsets.itemText(16), QStringLiteral("ISO-8859-16 (Romanian)"));
    EXPECT_EQ(charsets.itemText(17), QStringLiteral("Windows1250 (Central European)"));
}

TEST_F(CsvWndOverKvserver, TabGoesRoundAndEscCloses)
{
    // The walk starts at the operation type, and a sound round ends there again. A control that
    // keeps Tab for itself would appear as StuckAt, and one left out of the tab order among the
    // unreached stops.
    const GuiTest::TTabRound round = GuiTest::PressTabRound(Part<QComboBox>("CBOperationType"));
    EXPECT_EQ(round.StuckAt, nullptr);
    EXPECT_EQ(round.ReturnedTo, round.Visited.front()) << GuiTest::WidgetPaths(round.Visited).toStdString();
    EXPECT_TRUE(GuiTest::UnreachedStops(window, round).empty())
        << GuiTest::WidgetPaths(GuiTest::UnreachedStops(window, round)).toStdString();
    // The key goes to a control and not to the window, so this also checks that a closed combo box
    // lets Esc through to the dialog.
    QTest::keyClick(&Part<QComboBox>("CBOperationType"), Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
}

} // namespace
} // namespace CsvWndTest
