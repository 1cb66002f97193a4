/*
 * Builds a small window around a plain text editor and holds its text within the limit that
 * CutKsefFooter applies. Each change of the text, whether typed, pasted, set by SetFooterText or
 * brought by the default button, leads to KeepWithinLimit, which puts the cut form in place of a
 * text that is too long.
 */
#include "client/sales/dialogs/KsefFooterWnd.h"

#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/documents/options/KsefTextRules.h"
#include "shared/companysettings/MySettings.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>
#include <QVBoxLayout>

namespace Clientsales {

namespace {

QPushButton* FooterButton(QWidget* parent, const char* name, const char* text)
{
    auto* button = new QPushButton(QString::fromUtf8(text), parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

} // namespace

TKsefFooterWnd::TKsefFooterWnd(QWidget* parent)
    : TBaseForm("KsefFooterWnd", parent)
    , LNotice(new QLabel(this))
    , Memo(new QPlainTextEdit(this))
    , BDefault(FooterButton(this, "BDefault", "Domyślna"))
    , BOK(FooterButton(this, "BOK", "OK"))
    , BCancel(FooterButton(this, "BCancel", "Anuluj"))
{
    setObjectName(QStringLiteral("KsefFooterWnd"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    LNotice->setObjectName(QStringLiteral("LNotice"));
    LNotice->setWordWrap(true);
    Memo->setObjectName(QStringLiteral("Memo"));
    Memo->setTabChangesFocus(true);
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette navy = Memo->palette();
    navy.setColor(QPalette::Text, Qt::darkBlue);
    Memo->setPalette(navy);
    // Push buttons in a QDialog are auto-default unless told otherwise; with this off, Enter has
    // no button to press by default.
    BOK->setDefault(false);
    BOK->setAutoDefault(false);
    BCancel->setAutoDefault(false);
    BDefault->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BDefault);
    buttons->addStretch(1);
    buttons->addWidget(BOK);
    buttons->addWidget(BCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LNotice);
    layout->addWidget(Memo, 1);
    layout->addLayout(buttons);
    setMinimumSize(520, 365);

    connect(Memo, &QPlainTextEdit::textChanged, this, &TKsefFooterWnd::KeepWithinLimit);
    connect(BDefault, &QPushButton::clicked, this,
            [this] { SetFooterText(Companysettings::Settings().KsefFooter); });
    connect(BOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(BCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Tab leaves the memo, and goes to OK and Cancel before the default button, although that one
    // stands first in the row.
    setTabOrder(Memo, BOK);
    setTabOrder(BOK, BCancel);
    setTabOrder(BCancel, BDefault);
    Velmocommons::GTL_UpdateMe(*this);
}

void TKsefFooterWnd::SetFooterText(const std::string& text)
{
    Memo->setPlainText(Velmocommons::ToQString(text));
}

std::string TKsefFooterWnd::GetFooterText() const
{
    return Velmocommons::ToStdString(Memo->toPlainText());
}

void TKsefFooterWnd::showEvent(QShowEvent* event)
{
    // The flag is applied on showing, so SetShowDefault has to be called before the window opens;
    // on a visible window it waits for the next show.
    BDefault->setVisible(FShowDefault);
    Memo->setFocus();
    TBaseForm::showEvent(event);
}

void TKsefFooterWnd::KeepWithinLimit()
{
    // The setPlainText below emits textChanged again and so re-enters this method; the flag ends
    // that inner call at once.
    if (FCutting)
        return;
    const std::optional<std::string> cut = Clientdocuments::CutKsefFooter(GetFooterText());
    if (!cut)
        return;
    FCutting = true;
    // setPlainText puts the cursor back to the start, so its position is read first. It is limited
    // to the new length: with 3500 characters left, 3600 becomes 3500 and 10 stays 10. The length
    // is taken from the QString because the cursor counts its units; "ś" is one of them but two
    // bytes in UTF-8.
    const int position = std::min(Memo->textCursor().position(), static_cast<int>(Velmocommons::ToQString(*cut).size()));
    Memo->setPlainText(Velmocommons::ToQString(*cut));
    QTextCursor cursor = Memo->textCursor();
    cursor.setPosition(position);
    Memo->setTextCursor(cursor);
    FCutting = false;
}

} // namespace Clientsales
