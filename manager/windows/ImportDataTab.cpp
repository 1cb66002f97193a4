/*
 * Lets the user pick a source file and replace data with its contents, either a Lumeo database or
 * a table of interest rates. A path enters a read-only edit through ChoosePath or the database
 * search, and the edit's textChanged signal enables the matching import button. Each start button
 * asks for confirmation, then hands RunOperation a lambda that calls one TDatabaseOperations
 * method. RunOperation raises FBusy and tells OnOperation, runs the lambda under a progress
 * window, undoes both and shows the result. An exception takes the same way back but is rethrown
 * instead of shown there.
 */
#include "manager/windows/ImportDataTab.h"

#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/Named.h"
#include "client/framework/windows/ProgressWnd.h"
#include "client/framework/windows/WaitCursor.h"
#include "manager/DatabaseOperations.h"
#include "manager/ImportTabRules.h"
#include "manager/MainWindowRules.h"
#include "manager/PredecessorSearch.h"
#include "manager/dbstorage/Gxdbstorage.h"
#include "manager/windows/OperationResultBox.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace Kvmanager {

namespace {

using Velmocommons::ConfirmMsg;
using Velmocommons::Guarded;

// In a Qt filter string ";;" separates the entries, and the first one is what the dialog starts
// with. The second entry lets the user pick a file whatever its extension.
constexpr const char* LmFilter = "Dane i archiwa (*.dat *.bck);;Wszystkie pliki (*)";
constexpr const char* CsvFilter = "Pliki CSV (*.csv);;Wszystkie pliki (*)";

using Velmocommons::Naming::Named;

// The text goes through fromUtf8 because the notices hold Polish letters in plain char literals.
QLabel* NoticeLabel(const char* text, const char* name, QWidget* parent)
{
    auto* label = Named(new QLabel(QString::fromUtf8(text), parent), name);
    label->setWordWrap(true);
    return label;
}

// Used both to decide whether a button is enabled and to get the path that is run, so the two
// cannot disagree about surrounding spaces.
std::string TrimmedPath(const QLineEdit* edit)
{
    return edit->text().trimmed().toStdString();
}

} // namespace

// The service is kept as a reference and used by later operations, so the controller must outlive
// this tab. The folder is taken by value and moved into the tab.
TImportDataTab::TImportDataTab(std::filesystem::path dataFolder, TServiceController& service, QWidget* parent)
    : QWidget(parent), FDataFolder(std::move(dataFolder)), FService(service)
{
    setObjectName(QStringLiteral("TSImport"));
    GBImportLm = Named(new QGroupBox(QStringLiteral("Baza danych programu Lumeo:"), this), "GBImportLm");
    LLmImportPath = Named(new QLabel(QStringLiteral("Plik źródłowy *:"), GBImportLm), "LLmImportPath");
    ELmImportPath = Named(new QLineEdit(GBImportLm), "ELmImportPath");
    // The user cannot type here, so a path comes only from setText, after the file dialog or the
    // database search.
    ELmImportPath->setReadOnly(true);
    ELmImportPath->setStyleSheet(QStringLiteral("color: navy"));
    SBLmImportPath = Named(new QPushButton(QStringLiteral("..."), GBImportLm), "SBLmImportPath");
    SBLmImportPath->setToolTip(QStringLiteral("Wybierz plik"));
    // Without a time, ArchiveTimeLabel gives the text for "not known". The greyed label stays that
    // way until ShowArchiveTime has read an archive successfully.
    LLmImportArchiveTime = Named(new QLabel(QString::fromStdString(ArchiveTimeLabel(std::nullopt)), GBImportLm),
                                 "LLmImportArchiveTime");
    LLmImportArchiveTime->setEnabled(false);
    BStartLmImport = Named(new QPushButton(QStringLiteral("Importuj..."), GBImportLm), "BStartLmImport");
    BSearchForLmDatabase = Named(new QPushButton(QStringLiteral("Znajdź bazę danych programu Lumeo"), GBImportLm),
                                 "BSearchForLmDatabase");
    LLmImportNotice = NoticeLabel(
        "*) Istnieje możliwość zaimportowania danych z bazy danych programu Lumeo w wersji od 1.9 w górę. "
        "Dotychczas istniejąca baza danych programu Orvanta zostanie najpierw całkowicie wyczyszczona (za "
        "wyjątkiem danych użytkowników oraz ustawień). Na czas importu usługa KvServer zostanie zatrzymana. "
        "Zaleca się również zamknięcie kopii aplikacji na stacjach roboczych i ponowne uruchomienie ich dopiero "
        "po zakończeniu operacji importu danych.",
        "LLmImportNotice", GBImportLm);
    auto* lm = new QGridLayout(GBImportLm);
    lm->addWidget(LLmImportPath, 0, 0);
    lm->addWidget(ELmImportPath, 0, 1);
    lm->addWidget(SBLmImportPath, 0, 2);
    lm->addWidget(LLmImportArchiveTime, 1, 1, 1, 2);
    auto* lmButtons = new QHBoxLayout;
    lmButtons->addWidget(BStartLmImport);
    lmButtons->addWidget(BSearchForLmDatabase);
    lmButtons->addStretch();
    lm->addLayout(lmButtons, 2, 1, 1, 2);
    lm->addWidget(LLmImportNotice, 3, 0, 1, 3);
    lm->setColumnStretch(1, 1);

    GBImportDelayInterestRates =
        Named(new QGroupBox(QStringLiteral("Tabela stawek odsetek ustawowych:"), this), "GBImportDelayInterestRates");
    LDelayImportPath =
        Named(new QLabel(QStringLiteral("Plik źródłowy *:"), GBImportDelayInterestRates), "LDelayImportPath");
    EDelayImportPath = Named(new QLineEdit(GBImportDelayInterestRates), "EDelayImportPath");
    EDelayImportPath->setReadOnly(true);
    SBDelayImportPath = Named(new QPushButton(QStringLiteral("..."), GBImportDelayInterestRates), "SBDelayImportPath");
    SBDelayImportPath->setToolTip(QStringLiteral("Wybierz plik"));
    BStartDelayImport =
        Named(new QPushButton(QStringLiteral("Importuj..."), GBImportDelayInterestRates), "BStartDelayImport");
    BRestoreDefaultDelay = Named(
        new QPushButton(QStringLiteral("Przywróć tabelę domyślną..."), GBImportDelayInterestRates), "BRestoreDefaultDelay");
    LDelayImportNotice = NoticeLabel("*) Zaleca się wykorzystanie wyłącznie plików z danymi dostarczonych bezpośrednio "
                                "przez producenta tego oprogramowania.",
                                "LDelayImportNotice", GBImportDelayInterestRates);
    auto* delay = new QGridLayout(GBImportDelayInterestRates);
    delay->addWidget(LDelayImportPath, 0, 0);
    delay->addWidget(EDelayImportPath, 0, 1);
    delay->addWidget(SBDelayImportPath, 0, 2);
    auto* delayButtons = new QHBoxLayout;
    delayButtons->addWidget(BStartDelayImport);
    delayButtons->addWidget(BRestoreDefaultDelay);
    delayButtons->addStretch();
    delay->addLayout(delayButtons, 1, 1, 1, 2);
    delay->addWidget(LDelayImportNotice, 2, 0, 1, 3);
    delay->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GBImportLm);
    layout->addWidget(GBImportDelayInterestRates);
    layout->addStretch();
    // Each call places its second widget right after its first, so the pairs have to form one
    // unbroken chain. A new button must be inserted into the chain by changing the pair around it.
    setTabOrder(SBLmImportPath, BStartLmImport);
    setTabOrder(BStartLmImport, BSearchForLmDatabase);
    setTabOrder(BSearchForLmDatabase, SBDelayImportPath);
    setTabOrder(SBDelayImportPath, BStartDelayImport);
    setTabOrder(BStartDelayImport, BRestoreDefaultDelay);

    // The button handlers go through Guarded because they may let exceptions out: RunOperation,
    // for one, rethrows whatever its operation threw.
    connect(SBLmImportPath, &QPushButton::clicked, this, Guarded(this, &TImportDataTab::SBLmImportPathClick));
    connect(BSearchForLmDatabase, &QPushButton::clicked, this,
            Guarded(this, &TImportDataTab::BSearchForLmDatabaseClick));
    connect(BStartLmImport, &QPushButton::clicked, this, Guarded(this, &TImportDataTab::BStartLmImportClick));
    connect(SBDelayImportPath, &QPushButton::clicked, this, Guarded(this, &TImportDataTab::SBDelayImportPathClick));
    connect(BStartDelayImport, &QPushButton::clicked, this, Guarded(this, &TImportDataTab::BStartDelayImportClick));
    connect(BRestoreDefaultDelay, &QPushButton::clicked, this,
            Guarded(this, &TImportDataTab::BRestoreDefaultDelayClick));
    // textChanged, unlike textEdited, is also emitted for setText, which is how these read-only
    // edits get their content. With textEdited the import buttons would stay disabled.
    connect(ELmImportPath, &QLineEdit::textChanged, this, &TImportDataTab::UpdateImportButtons);
    connect(EDelayImportPath, &QLineEdit::textChanged, this, &TImportDataTab::UpdateImportButtons);
    // The edits are still empty and have emitted nothing, so the first state of the buttons has to
    // be set here.
    UpdateImportButtons();
}

void TImportDataTab::UpdateImportButtons()
{
    // The two buttons depend on their own edits alone; choosing a rates file does not enable the
    // database import.
    BStartLmImport->setEnabled(CanStartImport(TrimmedPath(ELmImportPath)));
    BStartDelayImport->setEnabled(CanStartImport(TrimmedPath(EDelayImportPath)));
}

bool TImportDataTab::ChoosePath(QLineEdit* edit, const QString& caption, const char* filter)
{
    // The dialog opens at the path already chosen, so a second click starts beside the previous
    // file. An empty edit leaves the starting folder to Qt.
    const QString path = QFileDialog::getOpenFileName(this, caption, edit->text().trimmed(),
                                                      QString::fromUtf8(filter), nullptr,
                                                      QFileDialog::DontUseNativeDialog);
    // Cancelling gives an empty string. The earlier choice stays in the edit, and false tells the
    // caller there is nothing new to read.
    if (path.isEmpty()) {
        return false;
    }
    edit->setText(path);
    // With the caret at the end, a path longer than the edit shows its file name rather than its
    // first folders.
    edit->setCursorPosition(static_cast<int>(path.size()));
    edit->deselect();
    return true;
}

void TImportDataTab::SBLmImportPathClick()
{
    // The creation time is read only after a new choice; after a cancelled dialog the label still
    // belongs to the path in the edit.
    if (ChoosePath(ELmImportPath, QStringLiteral("Plik źródłowy"), LmFilter)) {
        ShowArchiveTime();
    }
}

void TImportDataTab::ShowArchiveTime()
{
    Dbstorage::TArchiveInformation information;
    try {
        Dbstorage::TDBStorage().ReadArchiveInformation(TrimmedPath(ELmImportPath), information);
    } catch (const std::exception& failure) {
        // The label goes back to its unknown state first, so the time of a previously chosen
        // archive does not stand beside the new path. The path itself stays in the edit, so the
        // import button remains enabled even though the time could not be read.
        LLmImportArchiveTime->setText(QString::fromStdString(ArchiveTimeLabel(std::nullopt)));
        LLmImportArchiveTime->setEnabled(false);
        Velmocommons::ErrorMsg(std::string("Błąd przy próbie odczytania informacji o archiwum. Komunikat błędu: ") +
                               failure.what());
        return;
    }
    LLmImportArchiveTime->setText(QString::fromStdString(ArchiveTimeLabel(information.Created)));
    LLmImportArchiveTime->setEnabled(true);
}

void TImportDataTab::BSearchForLmDatabaseClick()
{
    if (!ConfirmMsg("Podjęta zostanie próba odnalezienia lokalizacji, w której zainstalowano program Lumeo i która "
                    "powinna zawierać jego bazę danych - na podstawie informacji zawartych w Rejestrze systemu "
                    "Windows. Należy jednak pamiętać, że w pewnych sytuacjach znaleziony plik danych może nie być "
                    "najaktualniejszą jego wersją lub może znajdować się w katalogu zawierającym inną kopię "
                    "programu Lumeo aniżeli faktycznie używana. Dlatego też po ewentualnym dokonaniu impotu danych "
                    "z tego pliku należy dokładnie zweryfikować ich aktualność. Kontynuować?")) {
        return;
    }
    // Declared outside the inner block because it is needed after the wait cursor has gone. The
    // block ends the cursor's life before a message box opens, so the user does not answer it
    // under an hourglass.
    std::optional<std::filesystem::path> found;
    {
        const Velmocommons::TWaitCursor wait;
        found = FindLmDatabase(TNoUninstallEntries());
    }
    if (found) {
        // A found path only fills the edit. Nothing is imported until the user presses the import
        // button and confirms.
        ELmImportPath->setText(QString::fromStdString(found->string()));
        Velmocommons::NotifyMsg("Znaleziono plik, który prawdopodobnie zawiera bazę danych programu Lumeo.");
    } else {
        Velmocommons::WarnMsg("Nie można odnaleźć pliku zawierającego bazę danych programu Lumeo. Należy wskazać "
                              "go ręcznie.");
    }
    UpdateImportButtons();
}

// A template so that each caller can pass its own lambda, which takes the prepared
// TDatabaseOperations and returns a TOperationResult. Its body can live in this source file
// because its callers are here as well.
template <typename TOperation>
void TImportDataTab::RunOperation(const QString& caption, bool abortable, TOperation operation)
{
    // Raised before the callback and before the progress window opens, so that the main window
    // already refuses to close when the operation begins.
    FBusy = true;
    if (OnOperation) {
        OnOperation(true);
    }
    // Lives outside the try block because the lambda fills it by reference and ShowOperationResult
    // needs it after the progress window is gone.
    TOperationResult result;
    try {
        // Being local to the try block, the window is destroyed before the handler below runs and
        // before the result is shown, so no message appears behind it.
        Velmocommons::TProgressWnd progress(this);
        progress.setWindowTitle(caption);
        progress.SetAbortEnabled(abortable);
        // The lambda captures locals by reference, including result and operation. This relies on
        // Run not returning before the lambda has finished.
        progress.Run([&](Velmocommons::TProgressTask& task) {
            // A new object for each run, so the callbacks set below, which refer to this run's
            // task and throttle, do not outlive it.
            TDatabaseOperations operations(FDataFolder, &FService);
            TProgressThrottle throttle;
            operations.OnProgress = [&](std::uint64_t done, std::uint64_t total) {
                // Advance yields a percentage only when there is one to report. At other calls the
                // window is left alone, which keeps frequent progress calls from flooding it with
                // updates.
                if (const std::optional<int> percent = throttle.Advance(done, total)) {
                    task.SetPosition(*percent);
                    task.SetStatus("Importowanie rekordów - " + std::to_string(*percent) + "%");
                }
                // The return value carries the user's abort request back into the operation, so it
                // is given on each call, even when no percentage was shown.
                return task.Aborted();
            };
            operations.OnStatus = [&](const std::string& status) { task.SetStatus(status); };
            operations.Aborted = [&] { return task.Aborted(); };
            result = operation(operations);
        });
    } catch (...) {
        // FBusy and the callback are undone here as well, otherwise a failed operation would leave
        // the main window impossible to close and its service polling stopped. The exception then
        // travels on to the button's guarded handler.
        FBusy = false;
        if (OnOperation) {
            OnOperation(false);
        }
        throw;
    }
    FBusy = false;
    if (OnOperation) {
        OnOperation(false);
    }
    // Shown last, when the tab is no longer busy and the listener has been told. Failures reported
    // inside the result, rather than thrown, are presented here too.
    ShowOperationResult(result);
}

void TImportDataTab::BStartLmImportClick()
{
    if (!ConfirmMsg(std::string("Czy jesteś pewien że chcesz dokonać operacji importu? Pamiętaj, że jest ona "
                                "nieodwracalna inaczej niż poprzez przywrócenie bazy danych z kopii zapasowej.\r\n\r\n") +
                    ServiceParagraph + "\r\n\r\nKontynuować?")) {
        return;
    }
    // Copied before the operation starts, so the worker reads this path and not the edit, which
    // belongs to the GUI thread. The lambda may hold it by reference because RunOperation returns
    // before the variable ends.
    const std::filesystem::path source = TrimmedPath(ELmImportPath);
    // This import is the one operation of the tab that can be aborted; both interest-rate
    // operations pass false.
    RunOperation(QStringLiteral("Import danych z programu Lumeo"), true,
                 [&](TDatabaseOperations& operations) { return operations.ImportPredecessorData(source); });
}

void TImportDataTab::SBDelayImportPathClick()
{
    // The result is not needed: a CSV file has no creation time to show, and the import button
    // follows the edit's own signal.
    ChoosePath(EDelayImportPath, QStringLiteral("Plik źródłowy"), CsvFilter);
}

void TImportDataTab::BStartDelayImportClick()
{
    if (!ConfirmMsg(std::string("Czy chcesz zaimportować tabelę stawek odsetek ustawowowych? Poza wyjątkowymi "
                                "okolicznościami zalecamy korzystanie wyłącznie z najaktualniejszego pliku danych "
                                "dostarczonego bezpośrednio przed producenta tego oprogramowania. Operacja importu "
                                "nie jest sama w sobie odwracalna, jednak można przywrócić domyślną tabelę stawek "
                                "jaka została standardowo dostarczona z zainstalowaną wersją oprogramowania.\r\n\r\n") +
                    ServiceParagraph + "\r\n\r\nKontynuować?")) {
        return;
    }
    // As with the database import, the path is fixed in the GUI thread after the confirmation and
    // outlives the lambda that refers to it.
    const std::filesystem::path csv = TrimmedPath(EDelayImportPath);
    RunOperation(QStringLiteral("Import tabeli stawek odsetek ustawowych"), false,
                 [&](TDatabaseOperations& operations) { return operations.ImportInterestRates(csv); });
}

void TImportDataTab::BRestoreDefaultDelayClick()
{
    if (!ConfirmMsg(std::string("Czy przywrócić domyślną dostarczaną z tą wersją oprogramowania tabelę stawek "
                                "odsetek ustawowowych?\r\n\r\n") +
                    ServiceParagraph + "\r\n\r\nKontynuować?")) {
        return;
    }
    // No source file is involved, so the lambda captures nothing, and the button does not depend
    // on UpdateImportButtons.
    RunOperation(QStringLiteral("Przywracanie tabeli stawek odsetek ustawowych"), false,
                 [](TDatabaseOperations& operations) { return operations.RestoreDefaultInterestRates(); });
}

} // namespace Kvmanager
