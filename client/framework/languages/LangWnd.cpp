/*
 * Builds a small dialog around one combo box and carries a language code through it. The
 * constructor only stores the code, showEvent turns it into a selected item, and done turns the
 * selected item back into a code. The combo box lists the registry in registry order, so an item's
 * index is also the index of its record; the two must stay in step.
 */
#include "client/framework/languages/LangWnd.h"

#include "shared/foundation/translation/Languages.h"
#include "client/framework/languages/GUILanguageFrame.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Velmocommons {

TLangWnd::TLangWnd(int guiLanguage, QWidget* parent)
    : TBaseForm("LangWnd", parent)
    , LLanguages(new QLabel(QString::fromUtf8("Wybierz język interfejsu użytkownika. Będziesz mógł go zmienić "
                                              "również później podczas pracy z programem."),
                            this))
    , Label1(new QLabel(QStringLiteral("Select user interface language. It will be possible to change this "
                                       "setting also later if you find it necessary."),
                        this))
    , CBLanguages(new QComboBox(this))
    , BOK(new QPushButton(QStringLiteral("OK"), this))
    , FGUILanguage(guiLanguage)
{
    setWindowTitle(QString::fromUtf8("Język interfejsu / User interface language"));
    LLanguages->setObjectName(QStringLiteral("LLanguages"));
    Label1->setObjectName(QStringLiteral("Label1"));
    CBLanguages->setObjectName(QStringLiteral("CBLanguages"));
    BOK->setObjectName(QStringLiteral("BOK"));
    // Wrapped labels have no natural width, so a minimum of about 60 average characters decides
    // where the lines break.
    for (QLabel* label : {LLanguages, Label1}) {
        label->setWordWrap(true);
        label->setMinimumWidth(label->fontMetrics().averageCharWidth() * 60);
    }

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(BOK, QDialogButtonBox::AcceptRole);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LLanguages);
    layout->addWidget(Label1);
    layout->addWidget(CBLanguages);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(BOK, &QPushButton::clicked, this, &QDialog::accept);
}

void TLangWnd::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    // The list is made anew at each showing, so languages registered since the constructor ran are
    // included.
    CBLanguages->clear();
    const TLanguageContainer& languages = GUILanguages();
    const int wanted = FGUILanguage == -1 ? 0 : FGUILanguage;
    int selected = -1;
    for (int i = 0; i < languages.getCount(); ++i) {
        const TLanguageRecord& record = *languages.getPointer(i);
        CBLanguages->addItem(GUILanguageText(record));
        if (selected == -1 && record.Code() == wanted) {
            selected = i;
        }
    }
    // An unregistered code falls back to the first item: with languages 0 and 1, a setting of 9
    // leaves selected at -1 and index 0 is taken. An empty registry keeps -1, no selection.
    CBLanguages->setCurrentIndex(selected == -1 && languages.getCount() > 0 ? 0 : selected);
    BOK->setFocus();
    raise();
    activateWindow();
}

void TLangWnd::done(int result)
{
    if (TLanguageRecord* record = GUILanguages().getPointer(CBLanguages->currentIndex())) {
        FGUILanguage = record->Code();
        record->Activate();
        record->Load();
    }
    // The base class ends the dialog last, so the code is already stored when exec() returns.
    TBaseForm::done(result);
}

} // namespace Velmocommons
