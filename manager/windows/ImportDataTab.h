#pragma once

#include <QWidget>

#include <filesystem>
#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace Kvmanager {

class TServiceController;

// The "Import danych" tab: the predecessor's (Lumeo's) data file or archive chosen, its creation
// time shown and imported in place of the business data; the statutory interest-rate table loaded
// from CSV or restored to the shipped one. Every operation runs through TDatabaseOperations under
// the progress window's worker, with the service stopped meanwhile. The chosen paths are kept for
// the session only. GUI thread only.
class TImportDataTab : public QWidget
{
    Q_OBJECT

public:
    TImportDataTab(std::filesystem::path dataFolder, TServiceController& service, QWidget* parent = nullptr);

    // While an operation runs; the main window refuses to close meanwhile.
    bool Busy() const { return FBusy; }
    // Told when an operation starts (true) and ends (false), so the service's state is not polled.
    std::function<void(bool)> OnOperation;

    QGroupBox* GBImportLm;
    QLabel* LLmImportPath;
    QLineEdit* ELmImportPath;
    QPushButton* SBLmImportPath;
    QLabel* LLmImportArchiveTime;
    QPushButton* BStartLmImport;
    QPushButton* BSearchForLmDatabase;
    QLabel* LLmImportNotice;
    QGroupBox* GBImportDelayInterestRates;
    QLabel* LDelayImportPath;
    QLineEdit* EDelayImportPath;
    QPushButton* SBDelayImportPath;
    QPushButton* BStartDelayImport;
    QPushButton* BRestoreDefaultDelay;
    QLabel* LDelayImportNotice;

    void UpdateImportButtons();

private:
    void SBLmImportPathClick();
    void BSearchForLmDatabaseClick();
    void BStartLmImportClick();
    void SBDelayImportPathClick();
    void BStartDelayImportClick();
    void BRestoreDefaultDelayClick();
    // The chosen file in the edit, caret at its end; false when the dialog was cancelled.
    bool ChoosePath(QLineEdit* edit, const QString& caption, const char* filter);
    void ShowArchiveTime();
    // Runs the operation under the progress window and shows what it ended with.
    template <typename TOperation> void RunOperation(const QString& caption, bool abortable, TOperation operation);

    std::filesystem::path FDataFolder;
    TServiceController& FService;
    bool FBusy = false;
};

} // namespace Kvmanager
