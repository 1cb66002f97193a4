#include "client/framework/frames/dictionary/DictionaryMemoFrame.h"

#include "client/framework/forms/QtText.h"
#include "client/framework/frames/FrameGlyphs.h"
#include "shared/datacore/dictionaries/MemoDictItem.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace Velmocommons {

namespace {

const QColor Navy(0, 0, 128);

// A ready text of several lines on one line of the combo.
QString OneLine(const std::string& text)
{
    return ToQString(text).simplified();
}

QToolButton* StyleButton(QWidget* parent, const char* name, QStyle::StandardPixmap picture)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoRaise(true);
    button->setIcon(parent->style()->standardIcon(picture));
    return button;
}

} // namespace

TDictionaryMemoFrame::TDictionaryMemoFrame(QWidget* parent)
    : QWidget(parent)
    , MText(new QPlainTextEdit(this))
    , CBDictionary(new QComboBox(this))
    , SBRevert(StyleButton(this, "SBRevert", QStyle::SP_ArrowBack))
    , SBAppend(MakeGlyphButton(this, "SBAppend", TFrameGlyph::Add, Navy))
    , SBSave(StyleButton(this, "SBSave", QStyle::SP_DialogSaveButton))
    , SBDelete(MakeGlyphButton(this, "SBDelete", TFrameGlyph::Delete, Navy))
{
    setObjectName(QStringLiteral("DictFrame"));
    MText->setObjectName(QStringLiteral("MText"));
    MText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab leaves the text for the saved texts, as in every other field of a window.
    MText->setTabChangesFocus(true);
    QPalette navy = MText->palette();
    navy.setColor(QPalette::Text, Navy);
    MText->setPalette(navy);
    CBDictionary->setObjectName(QStringLiteral("CBDictionary"));
    CBDictionary->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    CBDictionary->setMinimumContentsLength(10);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(1);
    row->addWidget(CBDictionary, 1);
    for (QToolButton* button : {SBRevert, SBAppend, SBSave, SBDelete})
        row->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(MText, 1);
    layout->addLayout(row);
    setFocusProxy(MText);

    connect(CBDictionary, &QComboBox::activated, this, [this] { UpdateButtons(); });
    connect(SBRevert, &QToolButton::clicked, this, [this] {
        if (CBDictionary->currentIndex() >= 0)
            MText->setPlainText(ChosenText());
    });
    connect(SBAppend, &QToolButton::clicked, this, [this] {
        if (CBDictionary->currentIndex() >= 0)
            MText->appendPlainText(ChosenText());
    });
    connect(SBSave, &QToolButton::clicked, this, &TDictionaryMemoFrame::StoreText);
    connect(SBDelete, &QToolButton::clicked, this, &TDictionaryMemoFrame::DeleteText);
    UpdateButtons();
}

QHBoxLayout* TDictionaryMemoFrame::ButtonRow() const
{
    return static_cast<QHBoxLayout*>(layout()->itemAt(1)->layout());
}

void TDictionaryMemoFrame::AddButton(QWidget* button)
{
    ButtonRow()->addWidget(button);
}

void TDictionaryMemoFrame::SetCaption(QWidget* label)
{
    ButtonRow()->insertWidget(0, label);
    ButtonRow()->insertSpacing(1, 4);
}

void TDictionaryMemoFrame::SetMemoText(const std::string& text)
{
    MText->setPlainText(ToQString(text).trimmed());
}

std::string TDictionaryMemoFrame::GetMemoText() const
{
    return ToStdString(MText->toPlainText().trimmed());
}

void TDictionaryMemoFrame::LoadTexts(Clientcommons::TObjectStore& store)
{
    FTexts.Load(store);
    FillCombo();
}

void TDictionaryMemoFrame::RestoreBackup()
{
    FTexts.RestoreBackup();
    FillCombo();
}

void TDictionaryMemoFrame::FillCombo()
{
    CBDictionary->clear();
    for (Datacore::TMemoDictItem* text : FTexts.Texts())
        CBDictionary->addItem(OneLine(text->value.GetValue()), QVariant::fromValue<void*>(text));
    CBDictionary->setCurrentIndex(CBDictionary->count() > 0 ? 0 : -1);
    UpdateButtons();
}

void TDictionaryMemoFrame::UpdateButtons()
{
    const bool chosen = CBDictionary->currentIndex() >= 0;
    SBRevert->setEnabled(chosen);
    SBAppend->setEnabled(chosen);
    SBDelete->setEnabled(chosen);
}

QString TDictionaryMemoFrame::ChosenText() const
{
    const auto* text = static_cast<Datacore::TMemoDictItem*>(CBDictionary->currentData().value<void*>());
    return text != nullptr ? ToQString(text->value.GetValue()) : QString();
}

void TDictionaryMemoFrame::StoreText()
{
    const std::string text = GetMemoText();
    Datacore::TMemoDictItem* added = FTexts.Add(text);
    if (added == nullptr)
        return;
    CBDictionary->addItem(OneLine(text), QVariant::fromValue<void*>(added));
    CBDictionary->setCurrentIndex(CBDictionary->count() - 1);
    UpdateButtons();
}

void TDictionaryMemoFrame::DeleteText()
{
    const int row = CBDictionary->currentIndex();
    if (row < 0)
        return;
    FTexts.Remove(static_cast<Datacore::TMemoDictItem*>(CBDictionary->itemData(row).value<void*>()));
    CBDictionary->removeItem(row);
    CBDictionary->setCurrentIndex(CBDictionary->count() > 0 ? 0 : -1);
    UpdateButtons();
}

} // namespace Velmocommons
