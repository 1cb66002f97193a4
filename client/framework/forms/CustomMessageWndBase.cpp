/*
 * Builds a dialog with an icon beside a message and a row of buttons below, and runs it modally
 * over a parent. Message and icon start hidden and appear once a text or an icon id is set.
 * Display links the dialog to its parent before the modal loop and unlinks it afterwards, so one
 * dialog can be displayed again over another parent.
 */
#include "client/framework/forms/CustomMessageWndBase.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

#include <utility>

namespace Velmocommons {

namespace {

// Ids outside the enum get the information icon; 0 never comes here, as SetIconResID returns
// earlier.
QStyle::StandardPixmap PixmapOf(unsigned short id)
{
    switch (id) {
    case TCustomMessageWndBase::IconError:
        return QStyle::SP_MessageBoxCritical;
    case TCustomMessageWndBase::IconQuestion:
        return QStyle::SP_MessageBoxQuestion;
    case TCustomMessageWndBase::IconWarning:
        return QStyle::SP_MessageBoxWarning;
    default:
        return QStyle::SP_MessageBoxInformation;
    }
}

} // namespace

TCustomMessageWndBase::TCustomMessageWndBase(std::string section, QWidget* parent)
    : TBaseForm(std::move(section), parent)
    , IconImage(new QLabel(this))
    , MessagePanel(new QWidget(this))
    , MessageLabel(new QLabel(MessagePanel))
    , ButtonsPanel(new QWidget(this))
    , FButtonsLayout(new QHBoxLayout(ButtonsPanel))
{
    IconImage->setObjectName(QStringLiteral("IconImage"));
    MessagePanel->setObjectName(QStringLiteral("MessagePanel"));
    MessageLabel->setObjectName(QStringLiteral("MessageLabel"));
    ButtonsPanel->setObjectName(QStringLiteral("ButtonsPanel"));
    IconImage->setAlignment(Qt::AlignTop);
    MessageLabel->setWordWrap(true);
    // Plain text shows a message holding "<" or "&" as it is, instead of reading it as markup.
    MessageLabel->setTextFormat(Qt::PlainText);
    // A wrapping label could otherwise shrink to a narrow, tall column; this keeps lines about 50
    // average characters wide.
    MessageLabel->setMinimumWidth(MessageLabel->fontMetrics().averageCharWidth() * 50);
    MessageLabel->hide();
    IconImage->hide();

    auto* messageLayout = new QVBoxLayout(MessagePanel);
    messageLayout->setContentsMargins(0, 0, 0, 0);
    messageLayout->addWidget(MessageLabel);
    messageLayout->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(IconImage);
    top->addWidget(MessagePanel, 1);
    FButtonsLayout->setContentsMargins(0, 0, 0, 0);
    // The stretch comes first, so buttons appended later by derived dialogs gather at the far end
    // of the row.
    FButtonsLayout->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(ButtonsPanel);
    // The dialog keeps to its layout's size hint: it grows or shrinks with a new message, and the
    // user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TCustomMessageWndBase::SetMessage(const QString& text)
{
    FMessage = text;
    MessageLabel->setText(text);
    MessageLabel->setVisible(!text.isEmpty());
}

void TCustomMessageWndBase::SetIconResID(unsigned short id)
{
    FIconResID = id;
    if (id == 0) {
        IconImage->clear();
        IconImage->hide();
        return;
    }
    const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    IconImage->setPixmap(style()->standardIcon(PixmapOf(id), nullptr, this).pixmap(size, size));
    IconImage->show();
}

int TCustomMessageWndBase::Display(QWidget* parent)
{
    // The destructor clears the link after exec has returned, and also when an exception leaves
    // Display.
    struct TPopupScope
    {
        TCustomMessageWndBase& Dialog;
        ~TPopupScope() { Dialog.UninitializeDynamicPopup(); }
    } scope{*this};
    InitializeDynamicPopup(parent);
    return exec();
}

} // namespace Velmocommons
