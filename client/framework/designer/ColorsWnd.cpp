/*
 * Edits the colours and fonts of a document layout on sample labels. The labels' palettes are the
 * only store of the colours while the dialog is open, and the combo boxes and style buttons that
 * of the font; the Load methods fill them and the Save methods read them back. The state is noted
 * when the window is shown and restored when it closes without OK, so the caller loads before
 * showing and saves after acceptance.
 */
#include "client/framework/designer/ColorsWnd.h"

#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "ui_ColorsWnd.h" // made by uic from ColorsWnd.ui

#include <QColorDialog>
#include <QFontDatabase>

#include <algorithm>

namespace Velmocommons {

using namespace Docoutput;

namespace {

constexpr const char* ColorsSection = "ColorsWnd";

// Red is the lowest byte of a TColor: 0x336699 gives red 0x99, green 0x66 and blue 0x33. Bits
// above the low 24 are dropped.
QColor ToQColor(TColor color)
{
    return {color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF};
}

// The inverse of ToQColor: 0x99, 0x66 and 0x33 give 0x336699 again. Transparency is not kept.
TColor ToTColor(const QColor& color)
{
    return color.red() | color.green() << 8 | color.blue() << 16;
}

QColor TextColorOf(const QLabel& sample)
{
    return sample.palette().color(QPalette::WindowText);
}

QColor BackgroundOf(const QLabel& sample)
{
    return sample.palette().color(QPalette::Window);
}

// Sets both colours at once, so a caller that changes one passes the other back as it was.
void SetColors(QLabel& sample, const QColor& text, const QColor& background)
{
    QPalette palette = sample.palette();
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Window, background);
    sample.setPalette(palette);
}

TFontStyles StylesOf(const QToolButton& bold, const QToolButton& italic, const QToolButton& underline)
{
    return TFontStyles((bold.isChecked() ? fsBold : 0) | (italic.isChecked() ? fsItalic : 0) |
                       (underline.isChecked() ? fsUnderline : 0));
}

// Each button whose state changes emits toggled, so once the constructor has connected them this
// also redraws the samples.
void SetStyles(QToolButton& bold, QToolButton& italic, QToolButton& underline, TFontStyles styles)
{
    bold.setChecked(HasStyle(styles, fsBold));
    italic.setChecked(HasStyle(styles, fsItalic));
    underline.setChecked(HasStyle(styles, fsUnderline));
}

} // namespace

TColorsWnd::TColorsWnd(QWidget* parent)
    : TBaseForm(ColorsSection, parent)
    , FUi(std::make_unique<Ui::TColorsWnd>())
{
    FUi->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    FUi->CBFont->addItems(QFontDatabase::families());
    // The colour dialog returns an invalid colour when it is cancelled; that becomes nullopt,
    // which the Pick methods take as no change.
    ChooseColor = [](QWidget& owner, const QColor& current) -> std::optional<QColor> {
        const QColor chosen = QColorDialog::getColor(current, &owner);
        return chosen.isValid() ? std::optional<QColor>(chosen) : std::nullopt;
    };
    // The inner lambda copies the sample pointer, because the parameter is gone by the time the
    // button is clicked.
    const auto text = [this](QPushButton* button, QLabel* sample) {
        connect(button, &QPushButton::clicked, this, [this, sample] { RunGuarded([&] { PickTextColor(*sample); }); });
    };
    text(FUi->BOuterHeaderTextColor, FUi->SOuterHeaderText);
    text(FUi->BOuterTextColor, FUi->SOuterText);
    text(FUi->BCellTextColor, FUi->SCellText);
    text(FUi->BHeaderTextColor, FUi->SHeaderText);
    // The lines have no text, but their colour is kept as the text colour of their sample, so the
    // same handler serves them.
    text(FUi->BLinesColor, FUi->SLines);
    connect(FUi->BCellBackground, &QPushButton::clicked, this,
            [this] { RunGuarded([this] { PickBackground(*FUi->SCellText); }); });
    connect(FUi->BHeaderBackground, &QPushButton::clicked, this,
            [this] { RunGuarded([this] { PickBackground(*FUi->SHeaderText); }); });
    // Takes in every tool button of the form, so a style button added to the .ui file updates the
    // samples without a line here.
    for (QToolButton* toggle : findChildren<QToolButton*>())
        connect(toggle, &QToolButton::toggled, this, &TColorsWnd::UpdateSamples);
    connect(FUi->CBFont, &QComboBox::currentIndexChanged, this, &TColorsWnd::UpdateSamples);
    connect(FUi->BOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(FUi->BCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(FUi->BDefault, &QPushButton::clicked, this, &TColorsWnd::LoadDefaults);
    // Fifteen em dashes form a line that is drawn in the label's text colour. It needs no
    // translation, so OnShellLoaded leaves it out.
    FUi->SLines->setText(QString(15, QChar(0x2014)));
    GTL_UpdateMe(*this);
}

TColorsWnd::~TColorsWnd() = default;

void TColorsWnd::OnShellLoaded()
{
    FUi->SOuterText->setText(ToQString(GTL_LngStr(ColorsSection, "OuterText")));
    FUi->SCellText->setText(ToQString(GTL_LngStr(ColorsSection, "CellText")));
    FUi->SHeaderText->setText(ToQString(GTL_LngStr(ColorsSection, "HeaderText")));
    FUi->SOuterHeaderText->setText(ToQString(GTL_LngStr(ColorsSection, "OuterHeaderText")));
}

void TColorsWnd::LoadColors(const TDocumentColors& colors)
{
    // Three samples have no background colour in the layout and get the window's own; SaveColors
    // does not read it back.
    const QColor window = palette().color(QPalette::Window);
    SetColors(*FUi->SOuterHeaderText, ToQColor(colors.OuterHeaderText), window);
    SetColors(*FUi->SOuterText, ToQColor(colors.OuterText), window);
    SetColors(*FUi->SCellText, ToQColor(colors.CellText), ToQColor(colors.CellBackground));
    SetColors(*FUi->SHeaderText, ToQColor(colors.HeaderText), ToQColor(colors.HeaderBackground));
    SetColors(*FUi->SLines, ToQColor(colors.Lines), window);
}

void TColorsWnd::SaveColors(TDocumentColors& colors) const
{
    colors.OuterHeaderText = ToTColor(TextColorOf(*FUi->SOuterHeaderText));
    colors.OuterText = ToTColor(TextColorOf(*FUi->SOuterText));
    colors.CellText = ToTColor(TextColorOf(*FUi->SCellText));
    colors.HeaderText = ToTColor(TextColorOf(*FUi->SHeaderText));
    colors.Lines = ToTColor(TextColorOf(*FUi->SLines));
    colors.CellBackground = ToTColor(BackgroundOf(*FUi->SCellText));
    colors.HeaderBackground = ToTColor(BackgroundOf(*FUi->SHeaderText));
}

void TColorsWnd::LoadFont(const TDocumentFont& fontData)
{
    const QString name = ToQString(fontData.Name);
    const int index = FUi->CBFont->findText(name);
    // A font that is not installed gives index -1, which clears the choice; its name waits in
    // FMissingFont for SaveFont. For an installed font FMissingFont is emptied.
    FUi->CBFont->setCurrentIndex(index);
    FMissingFont = index < 0 ? name : QString();
    FUi->CBSize->setCurrentText(QString::number(fontData.BaseSize));
    SetStyles(*FUi->TBOuterTextBold, *FUi->TBOuterTextItalic, *FUi->TBOuterTextUnderline, fontData.OuterTextStyle);
    SetStyles(*FUi->TBOuterHeaderTextBold, *FUi->TBOuterHeaderTextItalic, *FUi->TBOuterHeaderTextUnderline,
              fontData.OuterHeaderTextStyle);
    SetStyles(*FUi->TBCellTextBold, *FUi->TBCellTextItalic, *FUi->TBCellTextUnderline, fontData.CellTextStyle);
    SetStyles(*FUi->TBHeaderTextBold, *FUi->TBHeaderTextItalic, *FUi->TBHeaderTextUnderline, fontData.HeaderTextStyle);
    // Needed although the buttons and the font box emit signals: loading values equal to the
    // present ones emits none.
    UpdateSamples();
}

void TColorsWnd::SaveFont(TDocumentFont& fontData)
{
    // Nothing chosen keeps a font that is not installed here: the layout may be printed elsewhere.
    fontData.Name = ToStdString(FUi->CBFont->currentIndex() >= 0 ? FUi->CBFont->currentText() : FMissingFont);
    bool number = false;
    const int size = FUi->CBSize->currentText().trimmed().toInt(&number);
    // Text that is no number, zero and negative sizes become 10, and anything above 20 becomes 20:
    // "abc" gives 10, "36" gives 20 and " 12 " stays 12.
    fontData.BaseSize = !number || size <= 0 ? 10 : std::min(size, 20);
    // The corrected size is shown to the user as well, which is why this method is not const.
    FUi->CBSize->setCurrentText(QString::number(fontData.BaseSize));
    fontData.OuterTextStyle = StylesOf(*FUi->TBOuterTextBold, *FUi->TBOuterTextItalic, *FUi->TBOuterTextUnderline);
    fontData.OuterHeaderTextStyle =
        StylesOf(*FUi->TBOuterHeaderTextBold, *FUi->TBOuterHeaderTextItalic, *FUi->TBOuterHeaderTextUnderline);
    fontData.CellTextStyle = StylesOf(*FUi->TBCellTextBold, *FUi->TBCellTextItalic, *FUi->TBCellTextUnderline);
    fontData.HeaderTextStyle = StylesOf(*FUi->TBHeaderTextBold, *FUi->TBHeaderTextItalic, *FUi->TBHeaderTextUnderline);
}

void TColorsWnd::showEvent(QShowEvent* event)
{
    // Notes the state that done puts back on cancel. Colours or fonts loaded after the window is
    // shown are not part of it.
    SaveColors(FColors);
    SaveFont(FFont);
    TBaseForm::showEvent(event);
}

void TColorsWnd::done(int result)
{
    if (result != QDialog::Accepted) {
        // Cancel, Esc and closing the window come here through reject. The controls go back to the
        // noted state, so a later Save call returns the values from before the dialog. A missing
        // font survives too, since its name was saved in FFont.
        LoadFont(FFont);
        LoadColors(FColors);
    }
    TBaseForm::done(result);
}

void TColorsWnd::UpdateSamples()
{
    // With no font chosen the samples use the window's own family, so a missing font is not shown
    // by its name. The size is not applied to the samples either.
    const QString family = FUi->CBFont->currentIndex() >= 0 ? FUi->CBFont->currentText() : font().family();
    const auto style = [&](QLabel& sample, QToolButton& bold, QToolButton& italic, QToolButton& underline) {
        QFont shown(family);
        shown.setBold(bold.isChecked());
        shown.setItalic(italic.isChecked());
        shown.setUnderline(underline.isChecked());
        sample.setFont(shown);
    };
    style(*FUi->SOuterText, *FUi->TBOuterTextBold, *FUi->TBOuterTextItalic, *FUi->TBOuterTextUnderline);
    style(*FUi->SOuterHeaderText, *FUi->TBOuterHeaderTextBold, *FUi->TBOuterHeaderTextItalic,
          *FUi->TBOuterHeaderTextUnderline);
    style(*FUi->SCellText, *FUi->TBCellTextBold, *FUi->TBCellTextItalic, *FUi->TBCellTextUnderline);
    style(*FUi->SHeaderText, *FUi->TBHeaderTextBold, *FUi->TBHeaderTextItalic, *FUi->TBHeaderTextUnderline);
}

void TColorsWnd::PickTextColor(QLabel& sample)
{
    // A cancelled choice leaves the sample alone; otherwise its background is handed back
    // unchanged.
    if (const std::optional<QColor> chosen = ChooseColor(*this, TextColorOf(sample)))
        SetColors(sample, *chosen, BackgroundOf(sample));
}

void TColorsWnd::PickBackground(QLabel& sample)
{
    if (const std::optional<QColor> chosen = ChooseColor(*this, BackgroundOf(sample)))
        SetColors(sample, TextColorOf(sample), *chosen);
}

void TColorsWnd::LoadDefaults()
{
    TDocumentFont font;
    // Arial is chosen only where it is installed, so the defaults never leave it behind as a
    // missing font.
    font.Name = FUi->CBFont->findText(QStringLiteral("Arial")) >= 0 ? "Arial" : std::string();
    font.BaseSize = 9;
    // Changes only the controls and samples, so Cancel still undoes it.
    LoadFont(font);
    LoadColors(TDocumentColors{});
}

} // namespace Velmocommons
