#pragma once

#include <QWidget>

#include <functional>
#include <memory>

namespace Companysettings {
class TBankAccountTemplates;
} // namespace Companysettings

namespace Gxdataspace {
class TBankAccountsList;
} // namespace Gxdataspace

namespace Ui {
class TBankAccountSelectFrame;
} // namespace Ui

// The one-line summary of a party's bank accounts (the default or first number, " (...)" when there
// are more) with an edit and a delete button (BankAccountSelectFrame.ui). The owner decides what
// they do; delete fires only while it is enabled. Its widgets are its own; tests find them by name
// (ENumber, SBEdit, SBDelete). GUI thread only.
namespace Clientdictionaries {

class TBankAccountSelectFrame : public QWidget
{
    Q_OBJECT

public:
    explicit TBankAccountSelectFrame(QWidget* parent = nullptr);
    ~TBankAccountSelectFrame() override;

    std::function<void(TBankAccountSelectFrame& sender)> OnEdit;
    std::function<void(TBankAccountSelectFrame& sender)> OnDelete;

    void SetDeleteEnabled(bool enabled);
    void ShowAccounts(const Gxdataspace::TBankAccountsList& accounts, bool preferDefault);
    void ShowTemplates(const Companysettings::TBankAccountTemplates& templates);
    // For an owner that only shows the summary: without the buttons it is the field alone.
    void SetButtonsVisible(bool visible);

    // The summary field: a label's buddy.
    QWidget& Field() const;

private:
    void UpdateButtons();

    bool FDeleteEnabled = true;
    std::unique_ptr<Ui::TBankAccountSelectFrame> FUi;
};

} // namespace Clientdictionaries
