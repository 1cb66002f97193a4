#pragma once

#include "client/framework/forms/BaseForm.h"
#include "client/jpk/flows/JpkRunWindows.h"

#include <memory>
#include <vector>

class QComboBox;

namespace Ui {
class TNewJpkV7Wnd;
}

// The parameters of a JPK_V7M/K file (NewJpkV7Wnd.ui): the period (the tax period frame, monthly
// or quarterly), scope, date type, format and tax office on the source page, document kinds and
// VAT qualifications on the conversion page. It shows and takes the rules' values
// (JpkV7Parameters), which keep scope and period in step and offer the automatic qualifications
// with the format (3) only. One kept instance: every showing starts from the values of the
// previous one, the office from the settings. Section [NEWJPKV7WND], the period frame's
// [TAXATIONPERIODFRAME]. GUI thread.
namespace Clientjpk {

class TNewJpkV7Wnd : public Velmocommons::TBaseForm, public TJpkV7ParametersWindow
{
    Q_OBJECT

public:
    explicit TNewJpkV7Wnd(QWidget* parent = nullptr);
    ~TNewJpkV7Wnd() override;

    void LoadFromSettings(const Companysettings::TMySettings& settings) override;
    bool ShowModal() override;
    TJpkV7Parameters Parameters() const override;

    std::function<void(const std::string& text)> ShowError;

protected:
    void OnShellLoaded() override;

private:
    std::vector<QComboBox*> QualificationFrames() const;
    void Show(const TJpkV7Parameters& parameters);
    // A handler's change through the rules, then shown; not while the window itself sets controls.
    void Change(const std::function<void(TJpkV7Parameters&)>& change);
    void Next();

    std::unique_ptr<Ui::TNewJpkV7Wnd> FUi;
    bool FUpdating = false;
};

} // namespace Clientjpk
