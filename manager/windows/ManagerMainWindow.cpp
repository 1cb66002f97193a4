/*
 * Runs the server manager's window: it edits the server's configuration, controls its service and
 * starts backups, restores and imports. The configuration goes from the ini file into
 * FConfiguration, then through TConfigurationValues into the controls, and back the same way on
 * saving. User edits reach MarkChanged, which sets FConfigChanged and lets RefreshAll show the
 * warning strip; FLoading keeps a load from counting as an edit. A timer polls the service state,
 * and the code pauses it around longer operations that work with the service or the database. The
 * constructor builds the controls, while the configuration is first read when the window is shown.
 */
#include "manager/windows/ManagerMainWindow.h"

#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/Mnemonics.h"
#include "client/framework/forms/Named.h"
#include "client/framework/frames/KsefFilePathFrame.h"
#include "client/framework/windows/AboutWnd.h"
#include "client/framework/windows/ProgressWnd.h"
#include "client/framework/windows/WaitCursor.h"
#include "manager/ConfigurationValues.h"
#include "manager/DatabaseOperations.h"
#include "manager/MainWindowRules.h"
#include "manager/NetworkInterfaces.h"
#include "manager/remotestorage/windows/RemoteStorageSettings.h"
#include "manager/windows/AutobackupSchedulerFrame.h"
#include "manager/windows/ImportDataTab.h"
#include "manager/windows/OperationResultBox.h"
#include "manager/windows/RemoteStorageMenu.h"
#include "server/registers/regon/RegonClient.h"
#include "shared/foundation/application/MyApplication.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace Kvmanager {

using Velmocommons::ConfirmMsg;
using Velmocommons::ErrorMsg;
using Velmocommons::Guarded;
using Velmocommons::NotifyMsg;
using Velmocommons::RunGuarded;
using Velmocommons::TKsefCerFilePathFrame;
using Velmocommons::TKsefFilePathFrame;
using Velmocommons::TKsefKeyFilePathFrame;

namespace {

constexpr const char* ArchiveFilter = "Pliki kopii zapasowych (*.bck);;Wszystkie pliki (*)";

// Converts to UTF-8, the encoding in which this window passes text to the non-Qt code; Q below is
// its inverse.
std::string Std(const QString& text)
{
    return text.toStdString();
}

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

using Velmocommons::Naming::Named;

QLabel* WrappedLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

} // namespace

// Installed by MakeBackupTab as a plain function pointer, so it has to be static and cannot use
// the window's state.
void TManagerMainWindow::OnRemoteStorageRequest(Remotestorageclient::TRemoteStorageClient& client)
{
    Remotefilestorage::PrepareRemoteStorageRequest(client);
}

// The settings are moved into FSettings before the body runs. The tab builders read the data and
// logs folders from there, not from the parameter, which is empty-handed by then. The service is
// held by reference and must outlive the window.
TManagerMainWindow::TManagerMainWindow(TManagerSettings settings, TServiceController& service, QWidget* parent)
    : TBaseForm("PX200ORV25", parent), FSettings(std::move(settings)), FService(service)
{
    setWindowTitle(Q(Velmocommons::MyApp().Title()));
    PageControl = Named(new QTabWidget(this), "PageControl");
    // The service tab has to stay first, because showEvent selects index 0. Each builder returns a
    // page without a parent, and addTab takes ownership of it.
    PageControl->addTab(MakeServiceTab(), QStringLiteral("Usługa"));
    PageControl->addTab(MakeServerTab(), QStringLiteral("Serwer"));
    PageControl->addTab(MakeNetworkTab(), QStringLiteral("Sieć"));
    PageControl->addTab(MakeKsefTab(), QStringLiteral("KSeF"));
    PageControl->addTab(MakeRegonTab(), QStringLiteral("Rejestry"));
    PageControl->addTab(MakeBackupTab(), QStringLiteral("Archiwizacja"));
    PageControl->addTab(MakeImportTab(), QStringLiteral("Import danych"));

    // The strip is created after the tabs, while RefreshAll uses both of its widgets. A tab
    // builder therefore must not cause MarkChanged; the builders set their initial checks before
    // they connect the signals.
    WarnImage = Named(new QLabel(this), "WarnImage");
    const int iconSize = style()->pixelMetric(QStyle::PM_SmallIconSize);
    WarnImage->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(iconSize, iconSize));
    LWarn = Named(new QLabel(this), "LWarn");
    LWarn->setStyleSheet(QStringLiteral("color: #c00000; font-weight: bold;"));
    LWarn->setWordWrap(true);
    auto* warning = new QHBoxLayout;
    warning->addWidget(WarnImage);
    warning->addWidget(LWarn, 1);
    WarnImage->hide();
    LWarn->hide();

    BLoadServerSettings =
        Named(new QPushButton(QStringLiteral("Wczytaj konfigurację"), this), "BLoadServerSettings");
    BSaveServerSettings =
        Named(new QPushButton(QStringLiteral("Zapisz konfigurację"), this), "BSaveServerSettings");
    BApplyServerSettings =
        Named(new QPushButton(QStringLiteral("Zastosuj konfigurację"), this), "BApplyServerSettings");
    BAbout = Named(new QPushButton(QStringLiteral("Pomoc"), this), "BAbout");
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {BLoadServerSettings, BSaveServerSettings, BApplyServerSettings, BAbout}) {
        // In a Qt dialog an auto-default button can be pressed by Enter. Switched off here, so
        // that Enter in the port field does not reload or save the configuration.
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl, 1);
    layout->addLayout(warning);
    layout->addLayout(buttons);
    // The window always takes the size its layout asks for, and so grows or shrinks when the
    // warning strip or a certificate group is shown or hidden. The user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(BLoadServerSettings, &QPushButton::clicked, this,
            Guarded(this, &TManagerMainWindow::BLoadServerSettingsClick));
    connect(BSaveServerSettings, &QPushButton::clicked, this,
            Guarded(this, &TManagerMainWindow::BSaveServerSettingsClick));
    connect(BApplyServerSettings, &QPushButton::clicked, this,
            Guarded(this, &TManagerMainWindow::BApplyServerSettingsClick));
    connect(BAbout, &QPushButton::clicked, this, Guarded(this, &TManagerMainWindow::BAboutClick));

    ServiceTimer = Named(new QTimer(this), "ServiceTimer");
    // In milliseconds, so the state is read twice a second. The slot is connected without Guarded
    // and has to deal with its own exceptions.
    ServiceTimer->setInterval(500);
    connect(ServiceTimer, &QTimer::timeout, this, &TManagerMainWindow::UpdateServiceStatus);
    ServiceTimer->start();
    // Every tab and button is reached by a letter of its own, as in the client's windows.
    Velmocommons::GiveMnemonics(*this);
}

QWidget* TManagerMainWindow::MakeServiceTab()
{
    auto* tab = Named(new QWidget, "TSService");
    LServiceStatus = Named(new QLabel(QStringLiteral("Stan usługi:"), tab), "LServiceStatus");
    QFont bold = LServiceStatus->font();
    bold.setBold(true);
    LServiceStatus->setFont(bold);
    BStartService = Named(new QPushButton(QStringLiteral("Uruchom"), tab), "BStartService");
    BStopService = Named(new QPushButton(QStringLiteral("Zatrzymaj"), tab), "BStopService");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BStartService);
    buttons->addWidget(BStopService);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(LServiceStatus);
    layout->addLayout(buttons);
    // The two-argument arg fills both places in one pass, so a "%2" that happened to occur in the
    // first text would not be replaced. The texts are taken once, when the tab is built.
    layout->addWidget(WrappedLabel(
        QStringLiteral(
            "Serwer aplikacji działa jako %1. Jego dane (kvserver.ini, kv.dat, Logs) leżą w folderze %2.")
            .arg(Q(FService.Subject()), Q(FSettings.DataFolder.string())),
        tab));
    layout->addStretch();
    connect(BStartService, &QPushButton::clicked, this, Guarded(this, &TManagerMainWindow::BStartServiceClick));
    connect(BStopService, &QPushButton::clicked, this, Guarded(this, &TManagerMainWindow::BStopServiceClick));
    return tab;
}

QWidget* TManagerMainWindow::MakeServerTab()
{
    auto* tab = Named(new QWidget, "TSServer");
    EServerPort = Named(new QLineEdit(tab), "EServerPort");
    EServerPort->setAlignment(Qt::AlignCenter);
    // Room for ten digits in the current font, which also leaves space for the edit's frame.
    EServerPort->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000000000")));
    auto* port = new QHBoxLayout;
    auto* portLabel = new QLabel(QStringLiteral("Port*:"), tab);
    portLabel->setBuddy(EServerPort);
    port->addWidget(portLabel);
    port->addWidget(EServerPort);
    port->addStretch();

    auto* logs = new QGroupBox(QStringLiteral("Logi serwera:"), tab);
    CBEnableServiceLog =
        Named(new QCheckBox(QStringLiteral("Loguj zdarzenia serwera (usługi)"), logs), "CBEnableServiceLog");
    // Ticked and disabled for good: the box only tells the user that this log is always written.
    // It is therefore not connected to MarkChanged, and neither SettingsToControls nor
    // ControlsToSettings touches it.
    CBEnableServiceLog->setChecked(true);
    CBEnableServiceLog->setEnabled(false);
    CBEnableProtocolLog =
        Named(new QCheckBox(QStringLiteral("Loguj błędy protokołu"), logs), "CBEnableProtocolLog");
    CBLogRequestsOnError =
        Named(new QCheckBox(QStringLiteral("Zrzucaj do pliku żądania powodujące błędy"), logs),
              "CBLogRequestsOnError");
    CBLogQueriesOnError =
        Named(new QCheckBox(QStringLiteral("Zrzucaj do pliku nieprawidłowe kwerendy"), logs),
              "CBLogQueriesOnError");
    auto* openServiceLog =
        Named(new QPushButton(QStringLiteral("Pokaż log serwera (usługi)..."), logs), "BOpenServiceLog");
    auto* openProtocolLog =
        Named(new QPushButton(QStringLiteral("Pokaż log protokołu..."), logs), "BOpenProtocolLog");
    auto* openLogs =
        Named(new QPushButton(QStringLiteral("Otwórz folder logów..."), logs), "BOpenLogsDirectory");
    auto* logLayout = new QGridLayout(logs);
    logLayout->addWidget(CBEnableServiceLog, 0, 0);
    logLayout->addWidget(CBEnableProtocolLog, 1, 0);
    logLayout->addWidget(CBLogRequestsOnError, 2, 0);
    logLayout->addWidget(CBLogQueriesOnError, 3, 0);
    logLayout->addWidget(openServiceLog, 0, 1);
    logLayout->addWidget(openProtocolLog, 1, 1);
    logLayout->addWidget(openLogs, 2, 1);

    auto* layout = new QVBoxLayout(tab);
    layout->addLayout(port);
    layout->addWidget(
        WrappedLabel(QStringLiteral("*) Nie należy zmieniać domyślnego portu bez ważnej przyczyny, gdyż "
                                    "wymaga to następczej zmiany ustawień sieciowych w każdej kopii "
                                    "aplikacji klienckiej."),
                     tab));
    layout->addWidget(logs);
    layout->addStretch();

    // textEdited is emitted for typing only, so the setText in SettingsToControls does not mark
    // the configuration as changed.
    connect(EServerPort, &QLineEdit::textEdited, this, &TManagerMainWindow::MarkChanged);
    // toggled is also emitted when setChecked changes a box from code. For these three boxes it is
    // FLoading that keeps a load from counting as a change.
    for (QCheckBox* box : {CBEnableProtocolLog, CBLogRequestsOnError, CBLogQueriesOnError}) {
        connect(box, &QCheckBox::toggled, this, &TManagerMainWindow::MarkChanged);
    }
    // A second handler on the same signal, independent of MarkChanged. It also runs during a load,
    // when MarkChanged returns early, so the two dump boxes follow the protocol log in either
    // case.
    connect(CBEnableProtocolLog, &QCheckBox::toggled, this, [this](bool checked) {
        CBLogRequestsOnError->setEnabled(LogDumpsEnabled(checked));
        CBLogQueriesOnError->setEnabled(LogDumpsEnabled(checked));
    });
    // The outer lambdas copy this string because they live as long as their buttons, long after
    // this function has returned. The inner ones may take it by reference, as RunGuarded is given
    // them for the duration of the click.
    const QString logsFolder = Q(FSettings.LogsFolder().string());
    connect(openServiceLog, &QPushButton::clicked, this, [this, logsFolder] {
        RunGuarded([&] { OpenLogPath(logsFolder + QStringLiteral("/service.log"), false); });
    });
    connect(openProtocolLog, &QPushButton::clicked, this, [this, logsFolder] {
        RunGuarded([&] { OpenLogPath(logsFolder + QStringLiteral("/protocol.log"), false); });
    });
    connect(openLogs, &QPushButton::clicked, this,
            [this, logsFolder] { RunGuarded([&] { OpenLogPath(logsFolder, true); }); });
    return tab;
}

QWidget* TManagerMainWindow::MakeNetworkTab()
{
    auto* tab = Named(new QWidget, "TSNetwork");
    NetworkInterfacesList = Named(new QTreeWidget(tab), "NetworkInterfacesList");
    NetworkInterfacesList->setRootIsDecorated(false);
    NetworkInterfacesList->setSelectionBehavior(QAbstractItemView::SelectRows);
    NetworkInterfacesList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    NetworkInterfacesList->setHeaderLabels(
        {QStringLiteral("Nazwa interfejsu"), QStringLiteral("Adres IPv4"), QStringLiteral("DHCP")});
    NetworkInterfacesList->header()->resizeSection(0, 228);
    NetworkInterfacesList->header()->resizeSection(1, 140);
    NetworkInterfacesList->header()->setDefaultAlignment(Qt::AlignCenter);
    auto* find = Named(new QPushButton(QStringLiteral("Wyszukaj..."), tab), "BFindNetworkInterfaces");
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(NetworkInterfacesList, 1);
    auto* row = new QHBoxLayout;
    row->addWidget(
        WrappedLabel(QStringLiteral("Adres IPv4 jednego z interfejsów sieciowych tego komputera należy "
                                    "podać w ustawieniach połączenia aplikacji klienckiej."),
                     tab),
        1);
    row->addWidget(find);
    layout->addLayout(row);
    connect(find, &QPushButton::clicked, this, Guarded(this, &TManagerMainWindow::BFindNetworkInterfacesClick));
    return tab;
}

// Builds one environment's group and stores its four path frames in KsefPathFrames from firstPath
// on. Each column takes a certificate and its key side by side: with firstPath 4, column 0 fills
// places 4 and 5 and column 1 fills 6 and 7. The two calls must cover all eight places without
// overlapping.
QGroupBox* TManagerMainWindow::MakeKsefGroup(const QString& title, int firstPath)
{
    // Created without a parent; MakeKsefTab's layout gives it one when the group is added.
    auto* group = new QGroupBox(title);
    auto* layout = new QGridLayout(group);
    const char* const columns[] = {"Uwierzytelnienie:", "Offline:"};
    for (int column = 0; column < 2; ++column) {
        layout->addWidget(new QLabel(QString::fromUtf8(columns[column]), group), 0, column);
        const int cer = firstPath + 2 * column;
        KsefPathFrames[cer] = new TKsefCerFilePathFrame(group);
        KsefPathFrames[cer + 1] = new TKsefKeyFilePathFrame(group);
        layout->addWidget(new QLabel(QStringLiteral("Ścieżka do pliku certyfikatu (*.cer):"), group), 1,
                          column);
        layout->addWidget(KsefPathFrames[cer], 2, column);
        layout->addWidget(new QLabel(QStringLiteral("Ścieżka do pliku klucza prywatnego (*.key):"), group), 3,
                          column);
        layout->addWidget(KsefPathFrames[cer + 1], 4, column);
    }
    return group;
}

QWidget* TManagerMainWindow::MakeKsefTab()
{
    // Names by position in KsefPathFrames, so the order must match the indexes MakeKsefGroup
    // fills: certificate before key, access before offline, demo before production.
    static constexpr std::array<const char*, 8> FrameNames = {
        "DemoAccessCerFilePathFrame",  "DemoAccessKeyFilePathFrame", "DemoOfflineCerFilePathFrame",
        "DemoOfflineKeyFilePathFrame", "AccessCerFilePathFrame",     "AccessKeyFilePathFrame",
        "OfflineCerFilePathFrame",     "OfflineKeyFilePathFrame"};
    auto* tab = Named(new QWidget, "TSKsef");
    auto* access = new QGroupBox(QStringLiteral("Dostęp do KSeF:"), tab);
    CBKsefConfigure =
        Named(new QCheckBox(QStringLiteral("Skonfiguruj dostęp do KSeF"), access), "CBKsefConfigure");
    RBKsefDemo = Named(new QRadioButton(QStringLiteral("demo"), access), "RBKsefDemo");
    RBKsefDeployed = Named(new QRadioButton(QStringLiteral("produkcyjne"), access), "RBKsefDeployed");
    auto* mode = new QHBoxLayout;
    mode->addWidget(Named(new QLabel(QStringLiteral("Domyślne środowisko KSeF:"), access), "LKsefMode"));
    mode->addWidget(RBKsefDemo);
    mode->addWidget(RBKsefDeployed);
    mode->addStretch();
    auto* accessLayout = new QVBoxLayout(access);
    accessLayout->addWidget(CBKsefConfigure);
    accessLayout->addLayout(mode);

    SBDemo = Named(new QPushButton(QStringLiteral("Środowisko demo"), tab), "SBDemo");
    SBDeployed = Named(new QPushButton(QStringLiteral("Środowisko produkcyjne"), tab), "SBDeployed");
    // A QButtonGroup is exclusive by default, so exactly one of the two buttons stays pressed.
    // They choose which certificates are visible and are no setting: their clicks go to
    // UpdateKsefControls alone and do not mark the configuration as changed.
    FKsefViewGroup = new QButtonGroup(this);
    for (QPushButton* button : {SBDemo, SBDeployed}) {
        button->setCheckable(true);
        button->setAutoDefault(false);
        FKsefViewGroup->addButton(button);
    }
    SBDemo->setChecked(true);
    auto* view = new QHBoxLayout;
    view->addWidget(SBDemo);
    view->addWidget(SBDeployed);
    view->addStretch();

    GBDemo =
        Named(MakeKsefGroup(QStringLiteral("Certyfikaty środowiska demo KSeF*:"), DemoAccessCer), "GBDemo");
    GBDeployed =
        Named(MakeKsefGroup(QStringLiteral("Certyfikaty środowiska produkcyjnego KSeF*:"), AccessCer),
              "GBDeployed");
    // Both groups have to exist by now, since the loop dereferences every entry of the array and
    // the entries are set only in MakeKsefGroup.
    for (std::size_t n = 0; n < KsefPathFrames.size(); ++n) {
        KsefPathFrames[n]->setObjectName(QLatin1String(FrameNames[n]));
        connect(KsefPathFrames[n], &TKsefFilePathFrame::PathChanged, this, &TManagerMainWindow::MarkChanged);
    }
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(access);
    layout->addLayout(view);
    layout->addWidget(GBDemo);
    layout->addWidget(GBDeployed);
    layout->addWidget(
        Named(WrappedLabel(QStringLiteral("*) Konfiguracja certyfikatów powinna być stosownie do potrzeb "
                                          "kompletna. Niemożność pozyskania odpowiedniego certyfikatu "
                                          "lub klucza gdy jest wymagany, zablokuje możliwość wykonania "
                                          "operacji."),
                           tab),
              "LKsefNotice"));
    layout->addStretch();

    // clicked comes from the user only, so ticking the box during a load does not run this.
    // RefreshAll updates the KSeF controls itself once the load is over.
    connect(CBKsefConfigure, &QCheckBox::clicked, this, [this] {
        MarkChanged();
        UpdateKsefControls();
    });
    for (QRadioButton* radio : {RBKsefDemo, RBKsefDeployed}) {
        connect(radio, &QRadioButton::clicked, this, &TManagerMainWindow::MarkChanged);
    }
    connect(FKsefViewGroup, &QButtonGroup::buttonClicked, this, &TManagerMainWindow::UpdateKsefControls);
    return tab;
}

QWidget* TManagerMainWindow::MakeRegonTab()
{
    auto* tab = Named(new QWidget, "TSRegon");
    auto* regon = new QGroupBox(QStringLiteral("Wyszukiwanie w Bazie Internetowej REGON (BIR):"), tab);
    // The question marks stand until BCheckRegonSearchClick has completed a check; the label is
    // greyed for the same time.
    LRegonSearchStatus =
        Named(new QLabel(QStringLiteral("Status usługi dostępowej: ???"), regon), "LRegonSearchStatus");
    LRegonSearchStatus->setEnabled(false);
    BCheckRegonSearch = Named(new QPushButton(QStringLiteral("Sprawdź status"), regon), "BCheckRegonSearch");
    CBEnableRegonSearch =
        Named(new QCheckBox(QStringLiteral("Udostępnij wyszukiwanie w BIR na stanowiskach roboczych"), regon),
              "CBEnableRegonSearch");
    auto* regonLayout = new QGridLayout(regon);
    regonLayout->addWidget(LRegonSearchStatus, 0, 0);
    regonLayout->addWidget(BCheckRegonSearch, 0, 1);
    regonLayout->addWidget(CBEnableRegonSearch, 1, 0, 1, 2);
    regonLayout->setColumnStretch(0, 1);

    // The box is passed as a reference to a pointer, so the lambda fills the member named by the
    // caller while it returns the surrounding group for the layout.
    const auto group = [tab](const char* title, const char* name, const char* caption, QCheckBox*& box) {
        auto* frame = new QGroupBox(QString::fromUtf8(title), tab);
        box = Named(new QCheckBox(QString::fromUtf8(caption), frame), name);
        (new QVBoxLayout(frame))->addWidget(box);
        return frame;
    };
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(regon);
    layout->addWidget(group("Wyszukiwanie w VIES:", "CBEnableViesSearch",
                            "Udostępnij wyszukiwanie w VIES na stanowiskach roboczych", CBEnableViesSearch));
    layout->addWidget(group("Wyszukiwanie w Wykazie podatników VAT:", "CBEnableVatRegisterSearch",
                            "Udostępnij wyszukiwanie w Wykazie podatników VAT na stanowiskach roboczych",
                            CBEnableVatRegisterSearch));
    layout->addWidget(group("Wyszukiwanie kursów walut NBP:", "CBEnableCurrencySearch",
                            "Udostępnij wyszukiwanie kursów walut NBP na stanowiskach roboczych",
                            CBEnableCurrencySearch));
    layout->addStretch();
    // Must follow the three group calls above, because until then the pointers to the VIES, VAT
    // and currency boxes are not set.
    for (QCheckBox* box :
         {CBEnableRegonSearch, CBEnableViesSearch, CBEnableVatRegisterSearch, CBEnableCurrencySearch}) {
        connect(box, &QCheckBox::clicked, this, &TManagerMainWindow::MarkChanged);
    }
    connect(BCheckRegonSearch, &QPushButton::clicked, this,
            Guarded(this, &TManagerMainWindow::BCheckRegonSearchClick));
    return tab;
}

QWidget* TManagerMainWindow::MakeImportTab()
{
    ImportDataTab = new TImportDataTab(FSettings.DataFolder, FService);
    // Polling stops while an import works with the service. At the end the timer starts again and
    // the state is read at once, so the user does not look at the old one until the next tick.
    ImportDataTab->OnOperation = [this](bool running) {
        if (running) {
            ServiceTimer->stop();
            return;
        }
        ServiceTimer->start();
        UpdateServiceStatus();
    };
    return ImportDataTab;
}

QWidget* TManagerMainWindow::MakeBackupTab()
{
    auto* tab = Named(new QWidget, "TSLocalBackup");
    auto* now = new QGroupBox(QStringLiteral("Kopia danych na żądanie:"), tab);
    BCreateDatabaseArchive =
        Named(new QPushButton(QStringLiteral("Wykonaj kopię teraz..."), now), "BCreateDatabaseArchive");
    BRestoreDatabaseFromArchive = Named(new QPushButton(QStringLiteral("Przywróć dane z kopii..."), now),
                                        "BRestoreDatabaseFromArchive");
    auto* nowLayout = new QHBoxLayout(now);
    nowLayout->addWidget(BCreateDatabaseArchive);
    nowLayout->addWidget(BRestoreDatabaseFromArchive);
    // The remote storage's archives are made and restored on its browser's progress worker.
    BRemoteDataStorage = new TRemoteStorageMenu(
        RemoteStorageFile,
        [this](std::ostream& archive, Velmocommons::TProgressTask& task) {
            // The lambda runs for as long as the menu may call it and reads FSettings and FService
            // through this, so the window must still exist when a remote backup is running.
            TDatabaseOperations operations(FSettings.DataFolder, &FService);
            TProgressThrottle throttle;
            operations.OnProgress = [&](std::uint64_t done, std::uint64_t total) {
                if (const std::optional<int> percent = throttle.Advance(done, total)) {
                    task.SetPosition(*percent);
                }
                return task.Aborted();
            };
            const TOperationResult result = operations.BackupToStream(archive);
            // The storage browser expects outcomes as exceptions, while TDatabaseOperations
            // reports them in a result. The abort is tested first, so that a cancelled backup ends
            // as EAbort and not as an error with a message.
            if (result.Aborted) {
                throw Remotefilestorage::EAbort();
            }
            if (!result.Succeeded) {
                throw Velmocommons::Exception(result.Message);
            }
        },
        [this](std::istream& archive, Velmocommons::TProgressTask& task) {
            // No OnProgress or Aborted callback is set here, so a remote restore shows status
            // texts but takes no abort request from the task.
            TDatabaseOperations operations(FSettings.DataFolder, &FService);
            operations.OnStatus = [&](const std::string& status) { task.SetStatus(status); };
            const TOperationResult result = operations.RestoreFromStream(archive);
            // A restore can succeed and still leave trouble with the service. The problem is
            // therefore added after a blank line to either outcome: to the exception's text on
            // failure, to the returned text on success.
            const std::string problem = result.ServiceProblem.empty() ? "" : "\n\n" + result.ServiceProblem;
            if (!result.Succeeded) {
                throw Velmocommons::Exception(result.Message + problem);
            }
            return result.Message + problem;
        },
        now);
    // The browser runs backups and restores that use the service, so polling pauses for as long as
    // it is open.
    BRemoteDataStorage->OnBrowserShown = [this](bool shown) { shown ? ServiceTimer->stop() : ServiceTimer->start(); };
    // The hook belongs to the client and not to this tab: setting it here replaces whatever hook
    // that client had before.
    Remotestorageclient::GetRemoteStorageClient().OnBeforeRequest = &OnRemoteStorageRequest;
    nowLayout->addWidget(BRemoteDataStorage);
    nowLayout->addStretch();
    auto* automatic = new QGroupBox(QStringLiteral("Automatyczna lokalna kopia zapasowa bazy danych:"), tab);
    AutobackupSchedulerFrame = Named(new TAutobackupSchedulerFrame(automatic), "AutobackupSchedulerFrame");
    (new QVBoxLayout(automatic))->addWidget(AutobackupSchedulerFrame);
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(now);
    layout->addWidget(automatic);
    layout->addStretch();
    // The frame emits Changed for user edits only and stays silent during its own LoadFromValues,
    // so this connection would not need FLoading.
    connect(AutobackupSchedulerFrame, &TAutobackupSchedulerFrame::Changed, this, &TManagerMainWindow::MarkChanged);
    connect(BCreateDatabaseArchive, &QPushButton::clicked, this,
            Guarded(this, &TManagerMainWindow::BCreateDatabaseArchiveClick));
    connect(BRestoreDatabaseFromArchive, &QPushButton::clicked, this,
            Guarded(this, &TManagerMainWindow::BRestoreDatabaseFromArchiveClick));
    return tab;
}

void TManagerMainWindow::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    // Qt sends a show event each time a hidden window appears again. Only the first may load the
    // configuration; a later load would overwrite edits not yet saved.
    if (FShown) {
        return;
    }
    // Set before loading, because LoadServerSettings may open an error box, and a further show
    // event in that time must not start a second load.
    FShown = true;
    PageControl->setCurrentIndex(0);
    LoadServerSettings(false);
    // Runs even after a failed load; the controls then show what FConfiguration holds. The flag is
    // cleared afterwards and before RefreshAll, which reads it to decide about the warning strip.
    SettingsToControls();
    FConfigChanged = false;
    RefreshAll();
    // The letters as the window first shows: those a user sees stay.
    Velmocommons::GiveMnemonics(*this);
}

// Escape in a Qt dialog calls reject, which would skip the questions asked in closeEvent. Sending
// it through close makes both ways of leaving the window pass the same checks.
void TManagerMainWindow::reject()
{
    close();
}

// Each check can refuse the close, from the one that needs no answer to the one that writes a
// file. The base class handler is not called: QDialog's own would call reject, which here leads
// back to close.
void TManagerMainWindow::closeEvent(QCloseEvent* event)
{
    // Refused without a question, because the import's worker still uses this window's tab and
    // service.
    if (ImportDataTab->Busy()) {
        event->ignore();
        return;
    }
    // The question is asked only when there are unsaved edits. Closing after a "yes" drops them;
    // nothing is saved here.
    if (FConfigChanged && !ConfirmMsg(CloseWithChangesQuestion)) {
        event->ignore();
        return;
    }
    // With no file name set there is nothing to store and the close goes on. If saving returns
    // false, the window stays open.
    if (!RemoteStorageFile.empty() && !Remotefilestorage::SaveRemoteStorageSettings(RemoteStorageFile, false)) {
        event->ignore();
        return;
    }
    // Stopped only when the close is certain, so that a refused close leaves the service state
    // being polled.
    ServiceTimer->stop();
    event->accept();
}

void TManagerMainWindow::UpdateServiceStatus()
{
    // These defaults are what a failure leaves behind. If IsInstalled throws, the view is built
    // for a service that is not installed; if only GetState throws, installed is already true and
    // the view shows an installed, stopped service.
    bool installed = false;
    int state = ServiceStopped;
    try {
        installed = FService.IsInstalled();
        if (installed) {
            state = FService.GetState();
        }
    } catch (const std::exception&) {
        state = ServiceStopped; // a failed query reads as stopped, never as a message every half second
    }
    // The label and both buttons come from one call, so they cannot contradict each other.
    const TServiceView view = ServiceView(installed, state);
    LServiceStatus->setText(Q(view.Label));
    BStartService->setEnabled(view.StartEnabled);
    BStopService->setEnabled(view.StopEnabled);
}

// Derives the whole KSeF tab from two inputs, the configure box and the pressed view button.
// Called after either changes and from RefreshAll, so calling it again without a change must have
// no effect.
void TManagerMainWindow::UpdateKsefControls()
{
    const TKsefView view = KsefView(CBKsefConfigure->isChecked(), SBDemo->isChecked());
    // The two labels have no members and are found by the object names given in MakeKsefTab. If
    // those names change, findChild returns null and the loop body would dereference it.
    for (QWidget* widget :
         {static_cast<QWidget*>(GBDemo), static_cast<QWidget*>(GBDeployed), static_cast<QWidget*>(RBKsefDemo),
          static_cast<QWidget*>(RBKsefDeployed), static_cast<QWidget*>(SBDemo),
          static_cast<QWidget*>(SBDeployed), findChild<QWidget*>(QStringLiteral("LKsefMode")),
          findChild<QWidget*>(QStringLiteral("LKsefNotice"))}) {
        widget->setEnabled(view.ControlsEnabled);
    }
    // An exclusive group ignores unchecking its pressed button, but checking the other one
    // releases it. Going from demo to production, the first line does nothing and the second
    // switches both. setChecked emits no buttonClicked, so this does not call itself again.
    SBDemo->setChecked(view.DemoPressed);
    SBDeployed->setChecked(!view.DemoPressed);
    GBDemo->setVisible(view.DemoShown);
    GBDeployed->setVisible(view.DeployedShown);
}

// Brings everything that depends on other state up to date: service buttons, dump boxes, KSeF tab
// and warning strip. Whoever changes FConfigChanged must do so before calling it, as the strip
// follows the flag.
void TManagerMainWindow::RefreshAll()
{
    UpdateServiceStatus();
    // Repeats the rule of the toggled handler in MakeServerTab. That signal is not emitted when a
    // load leaves the protocol box as it was, so the dump boxes' first state has to come from
    // here.
    CBLogRequestsOnError->setEnabled(LogDumpsEnabled(CBEnableProtocolLog->isChecked()));
    CBLogQueriesOnError->setEnabled(LogDumpsEnabled(CBEnableProtocolLog->isChecked()));
    UpdateKsefControls();
    LWarn->setText(QString::fromUtf8(ChangedWarning));
    LWarn->setVisible(FConfigChanged);
    WarnImage->setVisible(FConfigChanged);
    // The window's fixed size follows the strip at once, not at the next layout pass.
    layout()->activate();
}

// Copies FConfiguration into the controls. Each value set here has its counterpart in
// ControlsToSettings; a new setting has to be added to both, or saving would write something other
// than what is shown.
void TManagerMainWindow::SettingsToControls()
{
    // Several controls report changes made from code, such as the log boxes through toggled.
    // Without the flag, loading would raise the warning about unsaved changes.
    FLoading = true;
    const TConfigurationValues values = ValuesFromConfiguration(FConfiguration);
    EServerPort->setText(Q(values.PortText));
    CBEnableProtocolLog->setChecked(values.EnableProtocolLog);
    CBLogRequestsOnError->setChecked(values.LogRequestsOnError);
    CBLogQueriesOnError->setChecked(values.LogQueriesOnError);
    CBEnableRegonSearch->setChecked(values.EnableRegonSearch);
    CBEnableViesSearch->setChecked(values.EnableViesSearch);
    CBEnableVatRegisterSearch->setChecked(values.EnableVatRegisterSearch);
    CBEnableCurrencySearch->setChecked(values.EnableCurrencySearch);
    CBKsefConfigure->setChecked(values.KsefConfigure);
    (values.KsefProduction ? RBKsefDeployed : RBKsefDemo)->setChecked(true);
    for (std::size_t n = 0; n < KsefPathFrames.size(); ++n) {
        // The array index ties each path to its frame here and in ControlsToSettings, so the order
        // of KsefPaths must match that of KsefPathFrames.
        KsefPathFrames[n]->SetPath(Q(values.KsefPaths[n]));
    }
    AutobackupSchedulerFrame->LoadFromValues(values.Schedule);
    FLoading = false;
}

// Collects the controls into a fresh TConfigurationValues and passes it to ValuesToConfiguration,
// which answers with an empty string or the reason for its refusal. Returns false after showing
// that reason, so callers need no message of their own.
bool TManagerMainWindow::ControlsToSettings()
{
    TConfigurationValues values;
    values.PortText = Std(EServerPort->text());
    values.EnableProtocolLog = CBEnableProtocolLog->isChecked();
    values.LogRequestsOnError = CBLogRequestsOnError->isChecked();
    values.LogQueriesOnError = CBLogQueriesOnError->isChecked();
    values.EnableRegonSearch = CBEnableRegonSearch->isChecked();
    values.EnableViesSearch = CBEnableViesSearch->isChecked();
    values.EnableVatRegisterSearch = CBEnableVatRegisterSearch->isChecked();
    values.EnableCurrencySearch = CBEnableCurrencySearch->isChecked();
    values.KsefConfigure = CBKsefConfigure->isChecked();
    values.KsefProduction = RBKsefDeployed->isChecked();
    for (std::size_t n = 0; n < KsefPathFrames.size(); ++n) {
        values.KsefPaths[n] = Std(KsefPathFrames[n]->GetPath());
    }
    values.Schedule = AutobackupSchedulerFrame->Values();
    const std::string refused = ValuesToConfiguration(values, FConfiguration);
    if (!refused.empty()) {
        ErrorMsg(refused);
        // A refusal is treated as concerning the port: the server tab is brought forward first,
        // since the field cannot take the focus usefully on a hidden page. The page is found by
        // the name set in MakeServerTab.
        PageControl->setCurrentWidget(findChild<QWidget*>(QStringLiteral("TSServer")));
        EServerPort->setFocus();
        return false;
    }
    return true;
}

// The common end of all edits to the configuration. It only notes that something changed and does
// not compare values, so typing a character and deleting it again still counts.
void TManagerMainWindow::MarkChanged()
{
    if (FLoading) {
        return;
    }
    FConfigChanged = true;
    RefreshAll();
}

// Reports by its return value whether FConfiguration was read. The error message is shown here
// unless quiet is set, so a caller only has to decide whether to go on.
bool TManagerMainWindow::LoadServerSettings(bool quiet)
{
    try {
        FConfiguration.Load(FSettings.ServerIniFile());
        return true;
    } catch (const std::exception& error) {
        if (!quiet) {
            ErrorMsg(error.what());
        }
        return false;
    }
}

bool TManagerMainWindow::SaveServerSettings()
{
    // The order matters: the values must be accepted into FConfiguration before it is written, so
    // a refused value leaves the ini file untouched.
    if (!ControlsToSettings()) {
        return false;
    }
    try {
        FConfiguration.Save(FSettings.ServerIniFile());
        return true;
    } catch (const std::exception& error) {
        // A write error is shown here and turned into false. Callers then keep FConfigChanged set,
        // and the warning strip stays.
        ErrorMsg(error.what());
        return false;
    }
}

void TManagerMainWindow::OpenLogPath(const QString& path, bool folder)
{
    const QFileInfo info(path);
    // Tests for the kind of entry expected and not just for existence: a folder named service.log
    // is refused when the file is wanted. A log that has not been created yet ends here too, with
    // a message.
    if (folder ? !info.isDir() : !info.isFile()) {
        ErrorMsg(Std((folder ? QStringLiteral("Folder ") : QStringLiteral("Plik ")) + path +
                     QStringLiteral(" nie istnieje.")));
        return;
    }
    const Velmocommons::TWaitCursor wait;
    // fromLocalFile escapes characters with a meaning in URLs, such as "#", which a URL made from
    // the plain text would misread. The desktop chooses the program that opens the path.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path))) {
        ErrorMsg(Std(QStringLiteral("Nie można otworzyć ") + path + QStringLiteral(".")));
    }
}

void TManagerMainWindow::BStartServiceClick()
{
    const Velmocommons::TWaitCursor wait;
    FService.Start();
    // Shows the new state at once. If Start throws, this line is skipped and the next tick of the
    // timer updates the buttons instead.
    UpdateServiceStatus();
}

void TManagerMainWindow::BStopServiceClick()
{
    const Velmocommons::TWaitCursor wait;
    FService.Stop();
    // Read again immediately, so the start button does not have to wait for the timer to become
    // available.
    UpdateServiceStatus();
}

void TManagerMainWindow::BFindNetworkInterfacesClick()
{
    const Velmocommons::TWaitCursor wait;
    // Emptied before the search, so repeated searches do not pile up rows, and a search that
    // throws leaves no outdated addresses.
    NetworkInterfacesList->clear();
    for (const TInterfaceRow& row : InterfaceRows(ReadInterfaceFacts())) {
        // Passing the list to the constructor appends the item and makes the list its owner, so
        // clear deletes it later.
        auto* item = new QTreeWidgetItem(NetworkInterfacesList, {Q(row.Name), Q(row.Address), Q(row.Dhcp)});
        item->setTextAlignment(1, Qt::AlignCenter);
        item->setTextAlignment(2, Qt::AlignCenter);
    }
}

void TManagerMainWindow::BLoadServerSettingsClick()
{
    if (!ConfirmMsg("Wczytać ponownie konfigurację bez zapisywania widocznej w tej chwili?")) {
        return;
    }
    const Velmocommons::TWaitCursor wait;
    // Only a successful load replaces the visible values. After an error the user's edits, the
    // changed flag and the warning strip stay as they were.
    if (LoadServerSettings(false)) {
        SettingsToControls();
        FConfigChanged = false;
        RefreshAll();
    }
}

void TManagerMainWindow::BSaveServerSettingsClick()
{
    const Velmocommons::TWaitCursor wait;
    // The flag is cleared only after the file has been written. Saving alone does not touch the
    // service; restarting it is left to BApplyServerSettingsClick.
    if (SaveServerSettings()) {
        FConfigChanged = false;
        RefreshAll();
    }
}

void TManagerMainWindow::BApplyServerSettingsClick()
{
    // The second operand is evaluated only after a "yes", so declining saves nothing. A refused or
    // failed save ends here as well, and the service keeps running undisturbed.
    if (!ConfirmMsg("Konfiguracja widoczna w tym oknie zostanie teraz zapisana, a usługa serwera uruchomiona "
                    "ponownie. Kontynuować?") ||
        !SaveServerSettings()) {
        return;
    }
    // Cleared before the restart, because the file is already written: even if the restart fails,
    // there are no unsaved changes.
    FConfigChanged = false;
    RefreshAll();
    // The restart runs through the progress window and may take a while; with the timer stopped,
    // UpdateServiceStatus does not query the same controller meanwhile.
    ServiceTimer->stop();
    Velmocommons::TProgressWnd progress(this);
    progress.setWindowTitle(QStringLiteral("Ponowne uruchamianie usługi"));
    progress.SetAbortEnabled(false);
    try {
        progress.Run([this](Velmocommons::TProgressTask& task) {
            task.SetStatus("Ponowne uruchamianie usługi...");
            // Passes thirty seconds as the restart's time limit. The window has its abort button
            // disabled, so the user cannot cut this wait short.
            FService.Restart(std::chrono::seconds(30));
        });
    } catch (...) {
        // Polling has to resume after a failed restart too, or the service tab would go on showing
        // the state from before. The exception then goes on to the guarded handler.
        ServiceTimer->start();
        throw;
    }
    ServiceTimer->start();
    RefreshAll();
}

void TManagerMainWindow::BAboutClick()
{
    Velmocommons::TAboutWnd about(this);
    about.SetCustomTitle(QStringLiteral("Menedżer Serwera"));
    about.exec();
}

void TManagerMainWindow::BCheckRegonSearchClick()
{
    Velmocommons::TProgressWnd progress(this);
    progress.setWindowTitle(QStringLiteral("Sprawdź status"));
    progress.SetAbortEnabled(false);
    // A copy made in the GUI thread, so that the task works on its own settings and not on
    // FConfiguration. It comes from FConfiguration, not from the controls.
    const Registers::TRegisterSettings registers = FConfiguration.Settings.Registers;
    progress.Run([&registers](Velmocommons::TProgressTask& task) {
        task.SetStatus("Logowanie do usługi REGON...");
        Regonclient::TRegonClient client(registers);
        // Logging in is the whole test: no search is made, and the session is closed again right
        // away.
        client.GetSession();
        client.EndSession();
    });
    // Reached only when Run returns normally. An exception leaving it skips both lines, so a
    // failed check does not announce the service as active.
    LRegonSearchStatus->setText(QStringLiteral("Status usługi dostępowej: AKTYWNA"));
    LRegonSearchStatus->setEnabled(true);
}

void TManagerMainWindow::BCreateDatabaseArchiveClick()
{
    // In Qt's format "MM" is the month and "mm" the minutes, so the case matters. At 14:07 the
    // proposed name ends in "_1407.bck"; it sorts by time within a folder, and two backups in one
    // minute get the same proposal.
    const QString name = QStringLiteral("backup_") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmm")) +
                         QStringLiteral(".bck");
    const QString archive = QFileDialog::getSaveFileName(
        this, QStringLiteral("Wykonaj kopię teraz"), QDir::home().filePath(name),
        QString::fromUtf8(ArchiveFilter), nullptr, QFileDialog::DontUseNativeDialog);
    // An empty name means the dialog was cancelled, and nothing is started.
    if (!archive.isEmpty()) {
        RunDatabaseOperation(QStringLiteral("Archiwizowanie bazy danych"), false, archive);
    }
}

void TManagerMainWindow::BRestoreDatabaseFromArchiveClick()
{
    const QString archive = QFileDialog::getOpenFileName(this, QStringLiteral("Przywróć dane z kopii"),
                                                         QDir::homePath(), QString::fromUtf8(ArchiveFilter),
                                                         nullptr, QFileDialog::DontUseNativeDialog);
    // The file is tested first, so cancelling the dialog does not lead to a question about
    // restoring. The question comes after the choice, as the last step before the present data is
    // replaced.
    if (archive.isEmpty() ||
        !ConfirmMsg(
            std::string("Czy na pewno chcesz przywrócić bazę danych do stanu zapisanego w wybranym archiwum? "
                        "Jeśli ta operacja powiedzie się, dotychczasowe dane zostaną całkowicie zastąpione "
                        "danymi z archiwum. Tego nie można cofnąć!\n\n") +
            ServiceParagraph + "\n\nKontynuować?")) {
        return;
    }
    RunDatabaseOperation(QStringLiteral("Przywracanie bazy danych"), true, archive);
}

// Shared by local backup and restore, which differ only in the method called at the end of the
// task. Must be called from the GUI thread, since it opens windows and handles the timer.
void TManagerMainWindow::RunDatabaseOperation(const QString& caption, bool restore, const QString& archive)
{
    ServiceTimer->stop();
    Velmocommons::TProgressWnd progress(this);
    progress.setWindowTitle(caption);
    TOperationResult result;
    // Works on the caller's locals by reference, result among them, and so depends on Run waiting
    // for the task to end.
    progress.Run([&](Velmocommons::TProgressTask& task) {
        TDatabaseOperations operations(FSettings.DataFolder, &FService);
        TProgressThrottle throttle;
        operations.OnProgress = [&](std::uint64_t done, std::uint64_t total) {
            // Without a value there is nothing new to display. With 37, for example, the bar moves
            // to 37 and the status reads "37%"; that text replaces the last one set by OnStatus.
            if (const std::optional<int> percent = throttle.Advance(done, total)) {
                task.SetPosition(*percent);
                task.SetStatus(std::to_string(*percent) + "%");
            }
            // True asks the running operation to stop; it is answered on each call, whether or not
            // the display was updated.
            return task.Aborted();
        };
        operations.OnStatus = [&](const std::string& status) { task.SetStatus(status); };
        const std::filesystem::path path = archive.toStdString();
        result = restore ? operations.Restore(path) : operations.Backup(path);
    });
    ServiceTimer->start();
    // The result box comes after polling has resumed, and the state is read once more when it
    // closes, as the operation may have stopped or started the service.
    ShowOperationResult(result);
    UpdateServiceStatus();
}

} // namespace Kvmanager
