#include "client/lookups/regon/RegonClientCompaniesFromDictionaryWnd.h"

#include "client/framework/results/SelectResultFrame.h"
#include "client/lookups/regon/LookupWindows.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/fieldnames/FieldIds.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/PredefinedQueries.h"

#include <QAction>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

namespace Clientlookups {

namespace {

constexpr const char* DictionarySection = "REGONCLIENTCOMPANIESFROMDICTIONARYWND";
constexpr std::uint32_t CustomersByNipQuery = Protocol::Code(Protocol::TPredefinedQuery::CustomerPicker);
constexpr std::uint32_t CustomerIdColumn = Fieldnames::ColumnId<Gxdataspace::TCustomer, "id">();
// PESEL, the payer's and the receiver's names and the price list say nothing about the NIP.
constexpr std::uint32_t HiddenCustomerColumns[] = {
    CustomerIdColumn, Fieldnames::ColumnId<Gxdataspace::TCustomer, "pesel">(),
    Fieldnames::ComputedFieldId<"customer_payer_name">(),
    Fieldnames::ComputedFieldId<"customer_receiver_name">(),
    Fieldnames::ColumnId<Gxdataspace::TCustomer, "price_list">()};

} // namespace

TRegonClientCompaniesFromDictionaryWnd::TRegonClientCompaniesFromDictionaryWnd(
    Clientcommons::TServerConnection& connection, Velmocommons::TObjectEditor* editor, QWidget* parent)
    : TObjectListWindowEx("RegonClientCompaniesFromDictionaryWnd", connection, parent)
{
    setObjectName(QStringLiteral("RegonClientCompaniesFromDictionaryWnd"));
    EditWnd = editor;
    ObjectTypeId = Gxdataspace::TCustomer::TypeId;
    PickMode = true;
    Query.SetQueryId(CustomersByNipQuery);
    ActionAdd->setEnabled(false);
    ActionAddExternal->setEnabled(false);
    ActionDelete->setVisible(false);

    Velmocommons::TSelectResultFrame& frame = Frame();
    frame.KeyColumn = CustomerIdColumn;
    frame.HiddenColumns.insert(std::begin(HiddenCustomerColumns), std::end(HiddenCustomerColumns));
    frame.ClientSort = true;
    // Name, address, country, VAT number.
    frame.ColumnLayout = {0.34, 0.36, 0.14, 0.16};
    QPalette palette = frame.List().palette();
    palette.setColor(QPalette::Text, Qt::darkBlue);
    frame.List().setPalette(palette);

    NoticePanel = new QWidget(this);
    NoticePanel->setObjectName(QStringLiteral("NoticePanel"));
    auto* notice = new QHBoxLayout(NoticePanel);
    notice->setContentsMargins(0, 0, 0, 0);
    Image1 = new QLabel(NoticePanel);
    Image1->setObjectName(QStringLiteral("Image1"));
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation, nullptr, this).pixmap(iconSize));
    LNotice = new QLabel(NoticePanel);
    LNotice->setObjectName(QStringLiteral("LNotice"));
    LNotice->setWordWrap(true);
    notice->addWidget(Image1, 0, Qt::AlignVCenter);
    notice->addWidget(LNotice, 1);

    auto* bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("Panel2"));
    auto* buttons = new QHBoxLayout(bottom);
    buttons->setContentsMargins(0, 0, 0, 0);
    BPick = new QPushButton(bottom);
    BPick->setObjectName(QStringLiteral("BPick"));
    connect(BPick, &QPushButton::clicked, ActionPick, &QAction::trigger);
    connect(ActionPick, &QAction::changed, BPick, [this] {
        BPick->setText(ActionPick->text());
        BPick->setEnabled(ActionPick->isEnabled());
    });
    BPick->setDefault(true);
    BIgnore = new QPushButton(bottom);
    BIgnore->setObjectName(QStringLiteral("BIgnore"));
    BIgnore->setAutoDefault(false);
    connect(BIgnore, &QPushButton::clicked, this, [this] { CloseHost(ContinueResult); });
    BCancel = new QPushButton(bottom);
    BCancel->setObjectName(QStringLiteral("BCancel"));
    BCancel->setAutoDefault(false);
    connect(BCancel, &QPushButton::clicked, this, [this] { CloseHost(QDialog::Rejected); });
    buttons->addStretch(1);
    buttons->addWidget(BPick);
    buttons->addWidget(BIgnore);
    buttons->addWidget(BCancel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(NoticePanel);
    layout->addWidget(&frame, 1);
    layout->addWidget(bottom);
    setTabOrder(&frame.List(), BPick);
    setTabOrder(BPick, BIgnore);
    setTabOrder(BIgnore, BCancel);
    OnShellLoaded();
}

void TRegonClientCompaniesFromDictionaryWnd::PrepareQuery()
{
    FParameters = {"1", "0", Nip};
    Query.SetParameters(&FParameters);
    TObjectListWindowEx::PrepareQuery();
}

void TRegonClientCompaniesFromDictionaryWnd::CloseHost(int result)
{
    if (auto* dialog = qobject_cast<QDialog*>(window())) {
        dialog->done(result);
    }
}

void TRegonClientCompaniesFromDictionaryWnd::showEvent(QShowEvent* event)
{
    TObjectListWindowEx::showEvent(event);
    if (Frame().GetRecordCount() > 0) {
        Frame().SelectIndexOnly(0);
    }
    BPick->setFocus();
}

void TRegonClientCompaniesFromDictionaryWnd::OnShellLoaded()
{
    TObjectListWindowEx::OnShellLoaded();
    SetWindowCaption(LookupText(DictionarySection, "RegonClientCompaniesFromDictionaryWnd"));
    LNotice->setText(LookupText(DictionarySection, "LNotice"));
    BPick->setText(ActionPick->text());
    BIgnore->setText(LookupText(DictionarySection, "BIgnore"));
    BCancel->setText(LookupText(DictionarySection, "BCancel"));
}

} // namespace Clientlookups
