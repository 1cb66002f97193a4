/*
 * Joins a multi-line text field with a combo of ready texts. FTexts holds the ready texts, and
 * each combo row carries a raw pointer to its entry there, so a change to FTexts must be followed
 * by the matching change to the combo. The buttons copy the chosen entry into the field, or add
 * and remove entries in FTexts and the combo together. Nothing goes to the server before
 * SaveChanges.
 */
#include "client/framework/frames/dictionary/DictionaryMemoFrame.h"

#include "client/framework/forms/QtText.h"
#include "client/framework/forms/ShownColours.h"
#include "client/framework/frames/FrameGlyphs.h"
#include "shared/datacore/dictionaries/MemoDictItem.h"
#include "ui_DictionaryMemoFrame.h" // made by uic from DictionaryMemoFrame.ui

#include <QComboBox>
#include <QPlainTextEdit>
#include <QStyle>
#include <QToolButton>

namespace Velmocommons {

namespace {

const QColor Navy(0, 0, 128);

// A ready text of several lines on one line of the combo.
QString OneLine(const std::string& text)
{
    // simplified trims the ends and turns each run of white space into one space: "Dear Sir,\n
    // thanks" shows as "Dear Sir, thanks". The entry itself keeps its line breaks.
    return ToQString(text).simplified();
}

} // namespace

TDictionaryMemoFrame::TDictionaryMemoFrame(QWidget* parent)
    : QWidget(parent), FUi(std::make_unique<Ui::TDictionaryMemoFrame>())
{
    FUi->setupUi(this);
    QPalette navy = FUi->MText->palette();
    SetShownColour(navy, QPalette::Text, Navy);
    FUi->MText->setPalette(navy);
    FUi->SBRevert->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    FUi->SBAppend->setIcon(FrameGlyphIcon(TFrameGlyph::Add, Navy));
    FUi->SBSave->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    FUi->SBDelete->setIcon(FrameGlyphIcon(TFrameGlyph::Delete, Navy));
    setFocusProxy(FUi->MText);

    // activated reports the user's picks only, so the methods that set the index in code call
    // UpdateButtons themselves.
    connect(FUi->CBDictionary, &QComboBox::activated, this, [this] { UpdateButtons(); });
    connect(FUi->SBRevert, &QToolButton::clicked, this, [this] {
        if (FUi->CBDictionary->currentIndex() >= 0)
            FUi->MText->setPlainText(ChosenText());
    });
    connect(FUi->SBAppend, &QToolButton::clicked, this, [this] {
        if (FUi->CBDictionary->currentIndex() >= 0)
            FUi->MText->appendPlainText(ChosenText());
    });
    connect(FUi->SBSave, &QToolButton::clicked, this, &TDictionaryMemoFrame::StoreText);
    connect(FUi->SBDelete, &QToolButton::clicked, this, &TDictionaryMemoFrame::DeleteText);
    UpdateButtons();
}

TDictionaryMemoFrame::~TDictionaryMemoFrame() = default;

QWidget& TDictionaryMemoFrame::Field() const
{
    return *FUi->MText;
}

QWidget& TDictionaryMemoFrame::ReadyTextsField() const
{
    return *FUi->CBDictionary;
}

QPlainTextEdit& TDictionaryMemoFrame::MemoEdit() const
{
    return *FUi->MText;
}

void TDictionaryMemoFrame::AddButton(QWidget* button)
{
    FUi->ButtonRow->addWidget(button);
}

void TDictionaryMemoFrame::SetCaption(QWidget* label)
{
    FUi->ButtonRow->insertWidget(0, label);
    // Position 1 is right behind the label just inserted at 0, so the gap separates the caption
    // from the combo.
    FUi->ButtonRow->insertSpacing(1, 4);
}

void TDictionaryMemoFrame::SetMemoText(const std::string& text)
{
    FUi->MText->setPlainText(ToQString(text).trimmed());
}

std::string TDictionaryMemoFrame::GetMemoText() const
{
    return ToStdString(FUi->MText->toPlainText().trimmed());
}

void TDictionaryMemoFrame::LoadTexts(Clientcommons::TObjectStore& store)
{
    FTexts.Load(store);
    FillCombo();
}

void TDictionaryMemoFrame::RestoreBackup()
{
    FTexts.RestoreBackup();
    // The rows still point at the entries from before the restore, so they are all built anew.
    FillCombo();
}

void TDictionaryMemoFrame::FillCombo()
{
    FUi->CBDictionary->clear();
    // The pointer is stored as void* because ChosenText and DeleteText read it back as exactly
    // that type.
    for (Datacore::TMemoDictItem* text : FTexts.Texts())
        FUi->CBDictionary->addItem(OneLine(text->value.GetValue()), QVariant::fromValue<void*>(text));
    FUi->CBDictionary->setCurrentIndex(FUi->CBDictionary->count() > 0 ? 0 : -1);
    UpdateButtons();
}

void TDictionaryMemoFrame::UpdateButtons()
{
    const bool chosen = FUi->CBDictionary->currentIndex() >= 0;
    FUi->SBRevert->setEnabled(chosen);
    FUi->SBAppend->setEnabled(chosen);
    FUi->SBDelete->setEnabled(chosen);
}

QString TDictionaryMemoFrame::ChosenText() const
{
    // Without a current row the data is an invalid QVariant, which yields a null pointer and so an
    // empty text.
    const auto* text = static_cast<Datacore::TMemoDictItem*>(FUi->CBDictionary->currentData().value<void*>());
    return text != nullptr ? ToQString(text->value.GetValue()) : QString();
}

void TDictionaryMemoFrame::StoreText()
{
    const std::string text = GetMemoText();
    Datacore::TMemoDictItem* added = FTexts.Add(text);
    // Null means that no entry was added; the combo must then get no row either.
    if (added == nullptr)
        return;
    FUi->CBDictionary->addItem(OneLine(text), QVariant::fromValue<void*>(added));
    FUi->CBDictionary->setCurrentIndex(FUi->CBDictionary->count() - 1);
    UpdateButtons();
}

void TDictionaryMemoFrame::DeleteText()
{
    const int row = FUi->CBDictionary->currentIndex();
    if (row < 0)
        return;
    // The pointer is read from the row, so this has to come before removeItem. Afterwards the
    // first row is chosen, not the neighbour: deleting row 2 of four selects row 0.
    FTexts.Remove(static_cast<Datacore::TMemoDictItem*>(FUi->CBDictionary->itemData(row).value<void*>()));
    FUi->CBDictionary->removeItem(row);
    FUi->CBDictionary->setCurrentIndex(FUi->CBDictionary->count() > 0 ? 0 : -1);
    UpdateButtons();
}

} // namespace Velmocommons
