#pragma once

#include <QWidget>

#include <functional>

class QLineEdit;
class QToolButton;

namespace Companysettings {
class TBankAccountTemplates;
} // namespace Companysettings

namespace Gxdataspace {
class TBankAccountsList;
} // namespace Gxdataspace

// The one-line summary of a party's bank accounts (the default or first number, " (...)" when there
// are more) with an edit and a delete button. The owner decides what they do; delete fires only
// while it is enabled. GUI thread only.
namespace Clientdictionaries {

class TBankAccountSelectFrame : public QWidget
{
    Q_OBJECT

public:
    explicit TBankAccountSelectFrame(QWidget* parent = nullptr);

    QLineEdit* ENumber = nullptr;
    QToolButton* SBEdit = nullptr;
    QToolButton* SBDelete = nullptr;
    std::function<void(TBankAccountSelectFrame& sender)> OnEdit;
    std::function<void(TBankAccountSelectFrame& sender)> OnDelete;

    void SetDeleteEnabled(bool enabled);
    void ShowAccounts(const Gxdataspace::TBankAccountsList& accounts, bool preferDefault);
    void ShowTemplates(const Companysettings::TBankAccountTemplates& templates);

private:
    void UpdateButtons();

    bool FDeleteEnabled = true;
};

} // namespace Clientdictionaries
