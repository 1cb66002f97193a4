#pragma once

#include "client/framework/forms/BaseForm.h"

#include <string>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace Clientsales {
class TCopyHeadersFrame;
} // namespace Clientsales

namespace Companysettings {
class TMySettings;
} // namespace Companysettings

// The "Save documents to PDF" dialog of a list's batch save: copies and range, the target folder,
// the overwrite prompt and the printer whose page layout the files take. It offers the remembered
// folder while that exists (checked once, when it is made), else the user's documents folder.
// Start is enabled while the folder is not blank; it refuses a folder that does not exist
// ("Directory doesn't exist."), remembers one that does in the settings (in memory only, even
// when the paper check then fails) and closes with OK when the printer's sheet holds an invoice.
// Each showing starts the copies from the settings; the range, the folder and the boxes keep their
// last state, the signing box too. Section SAVEDOCSWND. GUI thread only.
namespace Clientinvoicelists {

class TSaveDocsWnd : public Velmocommons::TBaseForm
{
    Q_OBJECT

public:
    explicit TSaveDocsWnd(Companysettings::TMySettings& settings, QWidget* parent = nullptr);

    // The folder without its outer blanks.
    std::string GetDirectory() const;
    bool GetOverwritePrompt() const;
    bool GetSignDigitally() const;
    bool GetAllVisible() const;
    bool GetSelectedOnly() const;
    int GetCopyHeaders() const;
    int GetCopyCount() const;
    void UpdateButtons();

    QGroupBox* GBRange = nullptr;
    Clientsales::TCopyHeadersFrame* CopyHeadersFrame = nullptr;
    QRadioButton* RBAll = nullptr;
    QRadioButton* RBSelected = nullptr;
    QGroupBox* GBDirectory = nullptr;
    QLabel* LDirectory = nullptr;
    QLineEdit* EDirectory = nullptr;
    QToolButton* SBDirectory = nullptr;
    QCheckBox* CBSignDigitally = nullptr;
    QCheckBox* CBOverwritePrompt = nullptr;
    QGroupBox* GBLayout = nullptr;
    QLabel* LLayout = nullptr;
    QPushButton* BPrinter = nullptr;
    QPushButton* BStart = nullptr;
    QPushButton* BCancel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void DirectoryClick();
    void PrinterClick();
    void StartClick();

    Companysettings::TMySettings& FSettings;
};

} // namespace Clientinvoicelists
