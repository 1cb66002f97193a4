#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

// The page range dialog behind the preview's Range button: all pages or pages from..to. The range
// edits are enabled only while page numbers are chosen; OK refuses "to" below "from" with a message
// and stays open. OK ends with 1, Cancel and Esc with 2. GUI thread only.
namespace Docoutput {

enum class TPrintRange { AllPages = 0, PageNums = 2 };

class TPrintRangeWnd final : public QDialog
{
    Q_OBJECT

public:
    enum { ResultOk = 1, ResultCancel = 2 };

    explicit TPrintRangeWnd(QWidget* parent = nullptr);

    TPrintRange PrintRange() const;
    // All pages or page numbers; other values change nothing.
    void SetPrintRange(TPrintRange range);
    int MinPage() const;
    void SetMinPage(int page);
    int MaxPage() const;
    void SetMaxPage(int page);
    int PageFrom() const;
    void SetPageFrom(int page);
    int PageTo() const;
    void SetPageTo(int page);

    void accept() override;
    void reject() override;

private:
    void UpdateInterface();

    QRadioButton* FAllPages = nullptr;
    QRadioButton* FPageNums = nullptr;
    QLabel* FFromLabel = nullptr;
    QSpinBox* FFrom = nullptr;
    QLabel* FToLabel = nullptr;
    QSpinBox* FTo = nullptr;
    QPushButton* FOk = nullptr;
    QPushButton* FCancel = nullptr;
};

TPrintRangeWnd& PrintRangeWnd();

} // namespace Docoutput
