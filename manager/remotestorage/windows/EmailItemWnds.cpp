#include "manager/remotestorage/windows/EmailItemWnds.h"

#include "client/framework/forms/Named.h"
#include "client/framework/forms/WindowTexts.h"
#include "manager/remotestorage/rules/EmailBrowserRules.h"

#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace Remotefilestorage {

using Velmocommons::Naming::Named;

namespace {

QLabel* ValueLabel(const std::string& text, QWidget* parent, const char* name)
{
    auto* label = Named(new QLabel(QString::fromStdString(text), parent), name);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

TEmailItemPropertiesWnd::TEmailItemPropertiesWnd(const TEmailFile& item,
                                                 std::function<void(QWidget* over)> showHeaders,
                                                 QWidget* parent)
    : TBaseForm("EmailFileStorageItemPropertiesWnd", parent)
{
    setObjectName(QStringLiteral("EmailFileStorageItemPropertiesWnd"));
    const TEmailItemProperties properties = EmailItemProperties(item);
    ESubject = Named(new QLineEdit(QString::fromStdString(properties.Subject), this), "ESubject");
    ESubject->setReadOnly(true);
    ESubject->setFrame(false);
    ESubject->setCursorPosition(0);
    ESubject->setMinimumWidth(ESubject->fontMetrics().horizontalAdvance(ESubject->text()) + 16);
    LFromValue = ValueLabel(properties.From, this, "LFromValue");
    LRecipientsValue = ValueLabel(properties.Recipients, this, "LRecipientsValue");
    LSizeValue = ValueLabel(properties.Size, this, "LSizeValue");
    LDateTimeValue = ValueLabel(properties.DateTime, this, "LDateTimeValue");
    BShowHeaders = Named(new QPushButton(this), "BShowHeaders");
    BClose = Named(new QPushButton(this), "BClose");
    BClose->setDefault(true);
    auto* form = new QFormLayout;
    form->addRow(Named(new QLabel(this), "LSubject"), ESubject);
    form->addRow(Named(new QLabel(this), "LFrom"), LFromValue);
    form->addRow(Named(new QLabel(this), "LRecipients"), LRecipientsValue);
    form->addRow(Named(new QLabel(this), "LSize"), LSizeValue);
    form->addRow(Named(new QLabel(this), "LDateTime"), LDateTimeValue);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BShowHeaders);
    buttons->addStretch();
    buttons->addWidget(BClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    connect(BShowHeaders, &QPushButton::clicked, this, [this, showHeaders = std::move(showHeaders)] {
        if (showHeaders) {
            showHeaders(this);
        }
    });
    connect(BClose, &QPushButton::clicked, this, &QDialog::reject);
    Velmocommons::GTL_UpdateMe(*this);
}

TEmailItemHeadersWnd::TEmailItemHeadersWnd(const std::vector<std::string>& lines, QWidget* parent)
    : TBaseForm("EmailFileStorageItemHeadersWnd", parent)
{
    setObjectName(QStringLiteral("EmailFileStorageItemHeadersWnd"));
    MHeaders = Named(new QPlainTextEdit(this), "MHeaders");
    MHeaders->setReadOnly(true);
    MHeaders->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    MHeaders->setLineWrapMode(QPlainTextEdit::NoWrap);
    QStringList text;
    for (const std::string& line : lines) {
        text << QString::fromStdString(line);
    }
    MHeaders->setPlainText(text.join(QLatin1Char('\n')));
    BClose = Named(new QPushButton(this), "BClose");
    BClose->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MHeaders, 1);
    layout->addLayout(buttons);
    resize(662, 477);
    setMinimumSize(600, 400);
    connect(BClose, &QPushButton::clicked, this, &QDialog::reject);
    Velmocommons::GTL_UpdateMe(*this);
}

void TEmailItemHeadersWnd::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    MHeaders->moveCursor(QTextCursor::Start);
    BClose->setFocus();
}

} // namespace Remotefilestorage
