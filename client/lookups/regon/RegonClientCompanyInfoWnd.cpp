/*
 * Shows a found entity in three editable and two locked fields and hands the corrections back. The
 * owner calls InfoToControls, runs the dialog and, if it was accepted, calls ControlsToInfo on the
 * same record, so that the values which are not read back survive in it. The constructor makes the
 * widgets once, and OnShellLoaded fills in their texts, mostly under keys equal to the object
 * names.
 */
#include "client/lookups/regon/RegonClientCompanyInfoWnd.h"

#include "client/framework/forms/QtText.h"
#include "client/lookups/regon/LookupWindows.h"
#include "shared/foundation/numbers/VatRateTexts.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace Clientlookups {

namespace {

constexpr const char* InfoSection = "REGONCLIENTCOMPANYINFOWND";

std::string TrimmedText(const QString& text)
{
    return Velmocommons::AnsiTrimText(Velmocommons::ToStdString(text));
}

} // namespace

TRegonClientCompanyInfoWnd::TRegonClientCompanyInfoWnd(QWidget* parent) : TBaseForm(InfoSection, parent)
{
    setObjectName(QStringLiteral("RegonClientCompanyInfoWnd"));
    FDynamicPopup = true;
    LNotice = new QLabel(this);
    LNotice->setObjectName(QStringLiteral("LNotice"));
    LNotice->setWordWrap(true);
    const auto label = [this](const char* name) {
        auto* caption = new QLabel(this);
        caption->setObjectName(QString::fromLatin1(name));
        return caption;
    };
    const auto edit = [this](const char* name) {
        auto* field = new QLineEdit(this);
        field->setObjectName(QString::fromLatin1(name));
        return field;
    };
    LName = label("LName");
    EName = edit("EName");
    LAddress = label("LAddress");
    MAddress = new QPlainTextEdit(this);
    MAddress->setObjectName(QStringLiteral("MAddress"));
    // Tab moves on to the next field instead of putting a tab character into the address.
    MAddress->setTabChangesFocus(true);
    MAddress->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Room for four lines: with a line spacing of 16 the height is 16 * 4 + 12 = 76 pixels. Longer
    // addresses scroll.
    MAddress->setFixedHeight(MAddress->fontMetrics().lineSpacing() * 4 + 12);
    LNip = label("LNip");
    ENip = edit("ENip");
    LRegon = label("LRegon");
    ERegon = edit("ERegon");
    LKrs = label("LKrs");
    EKrs = edit("EKrs");
    // Locked because ControlsToInfo does not read these two: anything typed here would be lost.
    for (QLineEdit* found : {ERegon, EKrs}) {
        found->setReadOnly(true);
        found->setEnabled(false);
    }
    // A buddy takes the focus when the caption's shortcut key is pressed. The captions of the two
    // disabled fields have none, since those fields cannot take the focus.
    LName->setBuddy(EName);
    LAddress->setBuddy(MAddress);
    LNip->setBuddy(ENip);
    auto* grid = new QGridLayout;
    AddReportRow(*grid, LName, EName);
    AddReportRow(*grid, LAddress, MAddress);
    AddReportRow(*grid, LNip, ENip);
    AddReportRow(*grid, LRegon, ERegon);
    AddReportRow(*grid, LKrs, EKrs);
    // The address field is taller than its caption, which would otherwise stand at mid-height.
    // setAlignment finds only widgets already in the grid, so it must follow AddReportRow.
    grid->setAlignment(LAddress, Qt::AlignTop);
    auto* bevel = new QFrame(this);
    bevel->setObjectName(QStringLiteral("Bevel1"));
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);
    BSelect = new QPushButton(this);
    BSelect->setObjectName(QStringLiteral("BSelect"));
    // Enter in a line edit presses the default button, so it selects; in the address it starts a
    // new line.
    BSelect->setDefault(true);
    BCancel = new QPushButton(this);
    BCancel->setObjectName(QStringLiteral("BCancel"));
    // Without this, BCancel would become the default button whenever it has the focus.
    BCancel->setAutoDefault(false);
    connect(BSelect, &QPushButton::clicked, this, &QDialog::accept);
    connect(BCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LNotice);
    layout->addLayout(grid);
    layout->addWidget(bevel);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BSelect);
    buttons->addWidget(BCancel);
    layout->addLayout(buttons);
    // Each call links one pair and starts with the widget that ended the pair before, which keeps
    // the chain whole. The disabled fields are left out, as Tab skips them.
    setTabOrder(EName, MAddress);
    setTabOrder(MAddress, ENip);
    setTabOrder(ENip, BSelect);
    setTabOrder(BSelect, BCancel);
    setMinimumWidth(480);
    // Must stay behind the creation of all captions and buttons, which OnShellLoaded uses without
    // a null check.
    OnShellLoaded();
}

void TRegonClientCompanyInfoWnd::InfoToControls(const TCompanyInfo& info)
{
    EName->setText(Velmocommons::ToQString(info.name));
    QString address = Velmocommons::ToQString(info.address);
    // The record separates address lines with CR LF, the edit with LF: "A\r\nB" is shown from
    // "A\nB", and ControlsToInfo turns it back.
    address.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    MAddress->setPlainText(address);
    ENip->setText(Velmocommons::ToQString(info.nip));
    EKrs->setText(Velmocommons::ToQString(info.krs));
    ERegon->setText(Velmocommons::ToQString(info.regon));
    // The window is kept between look-ups, so the focus could otherwise still be where the last
    // one left it.
    EName->setFocus();
}

void TRegonClientCompanyInfoWnd::ControlsToInfo(TCompanyInfo& info) const
{
    info.name = TrimmedText(EName->text());
    QString address = MAddress->toPlainText();
    // toPlainText separates lines with "\n" alone, so this replacement does not double a "\r".
    address.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    info.address = TrimmedText(address);
    info.nip = TrimmedText(ENip->text());
}

void TRegonClientCompanyInfoWnd::OnShellLoaded()
{
    TBaseForm::OnShellLoaded();
    setWindowTitle(LookupText(InfoSection, "RegonClientCompanyInfoWnd"));
    LNotice->setText(LookupText(InfoSection, "LNotice"));
    LName->setText(LookupText(InfoSection, "LName"));
    LAddress->setText(LookupText(InfoSection, "LAddress"));
    LNip->setText(LookupText(InfoSection, "LNip"));
    LRegon->setText(LookupText(InfoSection, "LRegon"));
    LKrs->setText(LookupText(InfoSection, "LKrs"));
    BSelect->setText(LookupText(InfoSection, "BSelect"));
    BCancel->setText(LookupText(InfoSection, "BCancel"));
}

} // namespace Clientlookups
