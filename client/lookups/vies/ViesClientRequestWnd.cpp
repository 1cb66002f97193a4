/*
 * Collects the number to look up in a dialog and lets the dialog close with OK only once the
 * entries pass. The constructor makes and lays out the widgets, then has OnShellLoaded give them
 * their texts and UpdateRequesterControls set which are enabled. The entries live in the widgets
 * alone: GetInput reads them afresh, so what OfferCleaning writes into a field is what Check then
 * validates and what the caller reads after OK. Check asks its cleaning questions first, then
 * CheckViesInput, and either accepts or reports the first missing entry and focuses its field.
 */
#include "client/lookups/vies/ViesClientRequestWnd.h"

#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/lookups/regon/LookupWindows.h"
#include "client/lookups/vies/ViesClientCountryCodeFrame.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/foundation/taxids/TaxIdentifiers.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace Clientlookups {

namespace {

// The section in which this window's captions, questions and refusals are looked up by key; the
// base form is given the same one.
constexpr const char* RequestSection = "VIESCLIENTREQUESTWND";

// Trims so that a field holding only spaces reads as empty, which is the test CheckViesInput
// makes.
std::string EditText(const QLineEdit* edit)
{
    return Velmocommons::AnsiTrimText(Velmocommons::ToStdString(edit->text()));
}

} // namespace

TViesClientRequestWnd::TViesClientRequestWnd(QWidget* parent) : TBaseForm(RequestSection, parent)
{
    setObjectName(QStringLiteral("ViesClientRequestWnd"));
    FDynamicPopup = true;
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
    LCountryCode = label("LCountryCode");
    CountryCodeFrame = new TViesClientCountryCodeFrame(this);
    CountryCodeFrame->setObjectName(QStringLiteral("CountryCodeFrame"));
    LVatNumber = label("LVatNumber");
    EVatNumber = edit("EVatNumber");
    CBApproxMode = new QCheckBox(this);
    CBApproxMode->setObjectName(QStringLiteral("CBApproxMode"));
    LRequesterCountryCode = label("LRequesterCountryCode");
    RequesterCountryCodeFrame = new TViesClientCountryCodeFrame(this);
    RequesterCountryCodeFrame->setObjectName(QStringLiteral("RequesterCountryCodeFrame"));
    LRequesterVatNumber = label("LRequesterVatNumber");
    ERequesterVatNumber = edit("ERequesterVatNumber");
    // The buddy is the frame's inner CBDictionary and not the frame, so a mnemonic in the label
    // leads to the same control that showEvent and Check focus.
    LCountryCode->setBuddy(&CountryCodeFrame->CBDictionary());
    LVatNumber->setBuddy(EVatNumber);
    LRequesterCountryCode->setBuddy(&RequesterCountryCodeFrame->CBDictionary());
    LRequesterVatNumber->setBuddy(ERequesterVatNumber);
    connect(CBApproxMode, &QCheckBox::toggled, this, &TViesClientRequestWnd::UpdateRequesterControls);

    auto* grid = new QGridLayout;
    AddReportRow(*grid, LCountryCode, CountryCodeFrame);
    AddReportRow(*grid, LVatNumber, EVatNumber);
    // rowCount() is the index just past the last row, so the box gets a row of its own here,
    // across both columns; the calls must stay in the order the rows are to appear.
    grid->addWidget(CBApproxMode, grid->rowCount(), 0, 1, 2);
    AddReportRow(*grid, LRequesterCountryCode, RequesterCountryCodeFrame);
    AddReportRow(*grid, LRequesterVatNumber, ERequesterVatNumber);
    grid->setColumnStretch(1, 1);
    auto* bevel = new QFrame(this);
    bevel->setObjectName(QStringLiteral("Bevel1"));
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);
    BCheck = new QPushButton(this);
    BCheck->setObjectName(QStringLiteral("BCheck"));
    BCheck->setDefault(true);
    BCancel = new QPushButton(this);
    BCancel->setObjectName(QStringLiteral("BCancel"));
    // Without this the button could become the dialog's default when it gets the focus, and Enter
    // would no longer belong to BCheck.
    BCancel->setAutoDefault(false);
    connect(BCheck, &QPushButton::clicked, this, &TViesClientRequestWnd::Check);
    connect(BCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch(1);
    layout->addWidget(bevel);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BCheck);
    buttons->addWidget(BCancel);
    layout->addLayout(buttons);
    // Each call starts from the widget the one before ended with, so the pairs form one chain. A
    // new field has to be put into it at its place, and the calls kept in this order.
    setTabOrder(&CountryCodeFrame->CBDictionary(), EVatNumber);
    setTabOrder(EVatNumber, CBApproxMode);
    setTabOrder(CBApproxMode, &RequesterCountryCodeFrame->CBDictionary());
    setTabOrder(&RequesterCountryCodeFrame->CBDictionary(), ERequesterVatNumber);
    setTabOrder(ERequesterVatNumber, BCheck);
    setTabOrder(BCheck, BCancel);
    setMinimumWidth(420);
    // Has to come after all the widgets are made, as it writes to the labels, buttons and both
    // frames through their pointers.
    OnShellLoaded();
    // The toggled signal comes only with a change, so the unticked state the box starts with must
    // be applied by hand.
    UpdateRequesterControls();
}

// The values are matched to the struct's fields by position. Four of the five are strings, so two
// of them swapped would still compile and send the wrong number.
TViesRequestInput TViesClientRequestWnd::GetInput() const
{
    return {CountryCodeFrame->GetCode(), EditText(EVatNumber), CBApproxMode->isChecked(),
            RequesterCountryCodeFrame->GetCode(), EditText(ERequesterVatNumber)};
}

void TViesClientRequestWnd::SetCountryCode(std::string_view code)
{
    CountryCodeFrame->SetCode(code);
}

// An empty number clears the field.
void TViesClientRequestWnd::SetVatNumber(std::string_view number)
{
    EVatNumber->setText(Velmocommons::ToQString(Velmocommons::AnsiTrimText(number)));
}

// Disables the requester's controls without clearing them, so their entries are there again when
// the box is ticked anew. CheckViesInput and ViesCheckRequest look at approxmode themselves and do
// not depend on this.
void TViesClientRequestWnd::UpdateRequesterControls()
{
    const bool approx = CBApproxMode->isChecked();
    // The element type is spelled out because the four pointers have different classes and no
    // common type could be deduced from the list.
    for (QWidget* control : std::initializer_list<QWidget*>{LRequesterCountryCode, RequesterCountryCodeFrame,
                                                            LRequesterVatNumber, ERequesterVatNumber}) {
        control->setEnabled(approx);
    }
}

// Returns whether Check may go on. A question that does not apply counts as passed without being
// shown; No also goes on, with the field left as typed.
bool TViesClientRequestWnd::OfferCleaning(QLineEdit* edit, bool applies, const char* key, const std::string& cleaned)
{
    if (!applies) {
        return true;
    }
    const int answer = Velmocommons::MsgBox(Velmocommons::GTL_LngStr(RequestSection, key),
                                            Velmocommons::MB_YESNOCANCEL | Velmocommons::MB_ICONQUESTION);
    if (answer == Velmocommons::IDYES) {
        edit->setText(Velmocommons::ToQString(cleaned));
    }
    return answer != Velmocommons::IDCANCEL;
}

void TViesClientRequestWnd::Check()
{
    struct TCleaning
    {
        QLineEdit* edit;
        bool stateCode;
        const char* key;
    };
    // Both stripping questions stand before the state code ones, as stripping can bring a prefix
    // to light: "P-L123" does not start with a state code, but "PL123" does.
    const TCleaning cleanings[] = {{EVatNumber, false, "FilterVatNumberPrompt"},
                                   {ERequesterVatNumber, false, "FilterRequesterVatNumberPrompt"},
                                   {EVatNumber, true, "FilterVatNumberStateCodePrompt"},
                                   {ERequesterVatNumber, true, "FilterRequesterVatNumberStateCodePrompt"}};
    for (const TCleaning& cleaning : cleanings) {
        // Read again in each round, since an earlier Yes may have rewritten the same field. "PL
        // 123-45" becomes "PL12345" after the first question, and the third then offers "12345".
        const std::string number = EditText(cleaning.edit);
        const bool applies = cleaning.stateCode ? StartsWithStateCode(number) : Velmocommons::HasNonAlphanumeric(number);
        // Worked out before it is known whether the question applies, so the number may be shorter
        // than two characters. substr throws when its start lies past the end; the minimum keeps
        // it within, and "7" gives an empty text.
        const std::string cleaned =
            cleaning.stateCode ? number.substr(std::min<std::size_t>(2, number.size()))
                               : Velmocommons::StripNonAlphanumericCopy(number);
        // Cancel ends the whole check with the window still open. Cleanings already agreed to stay
        // in their fields.
        if (!OfferCleaning(cleaning.edit, applies, cleaning.key, cleaned)) {
            return;
        }
    }
    // GetInput is called only now, so that the cleaned numbers are judged. A number that was
    // nothing but a state code is empty by this point and is refused as missing.
    const std::optional<TViesInputError> error = CheckViesInput(GetInput());
    if (!error.has_value()) {
        accept();
        return;
    }
    struct TRefusal
    {
        const char* key;
        QWidget* focus;
    };
    // The last branch takes whatever the tests before it did not name, at present
    // NoRequesterVatNumber. A new TViesInputError value needs its own test here, or it would show
    // that message.
    const TRefusal refusal = *error == TViesInputError::NoCountryCode ? TRefusal{"ErrorNoCountryCode", &CountryCodeFrame->CBDictionary()}
                             : *error == TViesInputError::NoVatNumber ? TRefusal{"ErrorNoVatNumber", EVatNumber}
                             : *error == TViesInputError::NoRequesterCountryCode
                                 ? TRefusal{"ErrorNoRequesterCountryCode", &RequesterCountryCodeFrame->CBDictionary()}
                                 : TRefusal{"ErrorNoRequesterVatNumber", ERequesterVatNumber};
    Velmocommons::ErrorMsg(Velmocommons::GTL_LngStr(RequestSection, refusal.key));
    // Set after the message has been closed, so the user lands on the field to fill in.
    refusal.focus->setFocus();
}

// Runs at each showing, not just the first: the window is reused, so the focus has to be brought
// back from where the last use left it.
void TViesClientRequestWnd::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    UpdateRequesterControls();
    CountryCodeFrame->CBDictionary().setFocus();
}

// Sets the texts from scratch at each call, so it can be repeated at any time once the constructor
// has made the widgets.
void TViesClientRequestWnd::OnShellLoaded()
{
    TBaseForm::OnShellLoaded();
    setWindowTitle(LookupText(RequestSection, "ViesClientRequestWnd"));
    LCountryCode->setText(LookupText(RequestSection, "LCountryCode"));
    LVatNumber->setText(LookupText(RequestSection, "LVatNumber"));
    CBApproxMode->setText(LookupText(RequestSection, "CBApproxMode"));
    LRequesterCountryCode->setText(LookupText(RequestSection, "LRequesterCountryCode"));
    LRequesterVatNumber->setText(LookupText(RequestSection, "LRequesterVatNumber"));
    BCheck->setText(LookupText(RequestSection, "BCheck"));
    BCancel->setText(LookupText(RequestSection, "BCancel"));
    // The states are named in the new language.
    CountryCodeFrame->Rebuild(true);
    RequesterCountryCodeFrame->Rebuild(true);
}

} // namespace Clientlookups
