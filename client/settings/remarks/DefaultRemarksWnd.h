#pragma once

#include "client/framework/forms/BaseForm.h"

#include <memory>

namespace Companysettings {
class TDefaultRemarks;
} // namespace Companysettings

namespace Ui {
class TDefaultRemarksWnd;
} // namespace Ui

// The default remarks of each document kind, which every new document of the kind receives: the
// kind list, the memo (with translation tags for the kinds printed in document languages) and
// Clear. It edits a working copy of the remarks it is opened on; EditRemarks writes them only on
// OK, so Cancel discards every change. The form is DefaultRemarksWnd.ui; section
// DEFAULTREMARKSWND. Made once and kept by the documents settings page; GUI thread only.
namespace Clientsettings {

class TRemarkDocumentsFrame;

class TDefaultRemarksWnd : public Velmocommons::TBaseForm
{
    Q_OBJECT

public:
    explicit TDefaultRemarksWnd(QWidget* parent = nullptr);
    ~TDefaultRemarksWnd() override;

    // Shows the remarks modally; true when OK wrote the working copy into them.
    bool EditRemarks(Companysettings::TDefaultRemarks& remarks);
    TRemarkDocumentsFrame& KindFrame() const;
    void OnShellLoaded() override;

private:
    void ShowRemarks();
    void StoreRemarks();

    std::unique_ptr<Ui::TDefaultRemarksWnd> FUi;
    std::unique_ptr<Companysettings::TDefaultRemarks> FWorkingCopy;
    // True while the window fills the memo: its change stores nothing.
    bool FLoading = false;
};

} // namespace Clientsettings
