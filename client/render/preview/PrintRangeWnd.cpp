/*
 * Asks whether to print all pages or a range and keeps the answer in its widgets: the getters read
 * the radio buttons and spin boxes, the setters write them. The same dialog is reused, so a caller
 * sets the page limits before exec and reads the choice after ResultOk. accept has the numbers
 * checked by PrintRangeError before it lets the dialog end.
 */
#include "client/render/preview/PrintRangeWnd.h"

#include "client/render/preview/PreviewRules.h"
#include "client/render/preview/ShellText.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace Docoutput {

namespace {

constexpr const char* RangeSection = "PrintRangeWnd";

QSpinBox* PageBox(QWidget* parent, const char* name)
{
    auto* box = new QSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    // Holds only page 1 until SetMinPage and SetMaxPage change the limits; a page set before that
    // is clamped to 1.
    box->setRange(1, 1);
    box->setValue(1);
    return box;
}

} // namespace

TPrintRangeWnd::TPrintRangeWnd(QWidget* parent) : QDialog(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("PrintRangeWnd"));
    setWindowTitle(ShellText(RangeSection, "Caption", QStringLiteral("Zakres wydruku")));
    FAllPages = new QRadioButton(ShellText(RangeSection, "RBAllPages", QStringLiteral("Wszystko")), this);
    FAllPages->setObjectName(QStringLiteral("RBAllPages"));
    FAllPages->setChecked(true);
    FPageNums = new QRadioButton(ShellText(RangeSection, "RBPageNums", QStringLiteral("Strony")), this);
    FPageNums->setObjectName(QStringLiteral("RBPageNums"));
    FFromLabel = new QLabel(ShellText(RangeSection, "LFrom", QStringLiteral("od:")), this);
    FFrom = PageBox(this, "UDFrom");
    FFromLabel->setBuddy(FFrom);
    FToLabel = new QLabel(ShellText(RangeSection, "LTo", QStringLiteral("do:")), this);
    FTo = PageBox(this, "UDTo");
    FToLabel->setBuddy(FTo);
    FOk = new QPushButton(ShellText(RangeSection, "BOK", QStringLiteral("OK")), this);
    FOk->setObjectName(QStringLiteral("BOK"));
    FOk->setDefault(true);
    FCancel = new QPushButton(ShellText(RangeSection, "BCancel", QStringLiteral("Anuluj")), this);
    FCancel->setObjectName(QStringLiteral("BCancel"));

    auto* grid = new QGridLayout;
    grid->addWidget(FAllPages, 0, 0, 1, 5);
    grid->addWidget(FPageNums, 1, 0);
    grid->addWidget(FFromLabel, 1, 1);
    grid->addWidget(FFrom, 1, 2);
    grid->addWidget(FToLabel, 1, 3);
    grid->addWidget(FTo, 1, 4);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(FOk);
    buttons->addWidget(FCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    // One connection is enough: the two radio buttons share a parent and exclude each other, so
    // choosing page numbers switches this one off and signals as well.
    connect(FAllPages, &QRadioButton::toggled, this, &TPrintRangeWnd::UpdateInterface);
    connect(FOk, &QPushButton::clicked, this, &TPrintRangeWnd::accept);
    connect(FCancel, &QPushButton::clicked, this, &TPrintRangeWnd::reject);
    const std::initializer_list<QWidget*> order{FAllPages, FPageNums, FFrom, FTo, FOk, FCancel};
    // Links each widget to the one after it, so the loop stops before the last: six widgets make
    // five links.
    for (auto it = order.begin(); it + 1 != order.end(); ++it) {
        setTabOrder(*it, *(it + 1));
    }
    // The first choice was checked before the signal was connected, so the page edits are disabled
    // here.
    UpdateInterface();
}

TPrintRange TPrintRangeWnd::PrintRange() const
{
    return FPageNums->isChecked() ? TPrintRange::PageNums : TPrintRange::AllPages;
}

void TPrintRangeWnd::SetPrintRange(TPrintRange range)
{
    if (range == TPrintRange::AllPages) {
        FAllPages->setChecked(true);
    } else if (range == TPrintRange::PageNums) {
        FPageNums->setChecked(true);
    }
    UpdateInterface();
}

int TPrintRangeWnd::MinPage() const
{
    return FFrom->minimum();
}

// Both boxes share the limits. Qt moves a value that falls outside to the nearest limit, and
// raises the maximum if the new minimum exceeds it.
void TPrintRangeWnd::SetMinPage(int page)
{
    FFrom->setMinimum(page);
    FTo->setMinimum(page);
}

int TPrintRangeWnd::MaxPage() const
{
    return FTo->maximum();
}

// Lowering the maximum also lowers the stored pages: with a maximum of 10, a page of 12 becomes
// 10.
void TPrintRangeWnd::SetMaxPage(int page)
{
    FFrom->setMaximum(page);
    FTo->setMaximum(page);
}

int TPrintRangeWnd::PageFrom() const
{
    return FFrom->value();
}

// The spin box clamps the page to its limits, so these must be set first.
void TPrintRangeWnd::SetPageFrom(int page)
{
    FFrom->setValue(page);
}

int TPrintRangeWnd::PageTo() const
{
    return FTo->value();
}

void TPrintRangeWnd::SetPageTo(int page)
{
    FTo->setValue(page);
}

void TPrintRangeWnd::UpdateInterface()
{
    const bool pages = FPageNums->isChecked();
    for (QWidget* widget : std::initializer_list<QWidget*>{FFromLabel, FFrom, FToLabel, FTo}) {
        widget->setEnabled(pages);
    }
}

void TPrintRangeWnd::accept()
{
    // The numbers count only while page numbers are chosen: 3 to 2 is refused then, 2 to 2 passes,
    // and with all pages both are ignored.
    const std::string error = PrintRangeError(PrintRange() == TPrintRange::PageNums, PageFrom(), PageTo());
    if (!error.empty()) {
        QMessageBox::critical(this, windowTitle(), QString::fromStdString(error));
        // Returning without done keeps the dialog open with the values as entered.
        return;
    }
    done(ResultOk);
}

void TPrintRangeWnd::reject()
{
    // QDialog's own reject would end with 0, which is not one of this dialog's results.
    done(ResultCancel);
}

// Made without a parent; the preview lends it one for each showing and takes it back.
TPrintRangeWnd& PrintRangeWnd()
{
    static TPrintRangeWnd* window = new TPrintRangeWnd; // lives as long as the program
    return *window;
}

} // namespace Docoutput
