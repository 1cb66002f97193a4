#include "client/dictionaries/seller/PartyControls.h"

#include "client/framework/frames/dictionary/DictionaryComboFrame.h"
#include "shared/datamodel/dictionaries/PublicCaches.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace Clientdictionaries {

QLineEdit* PartyEdit(QWidget* parent, const char* name, int maxLength)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMaxLength(maxLength);
    return edit;
}

QPlainTextEdit* PartyMemo(QWidget* parent, const char* name)
{
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(QString::fromLatin1(name));
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setTabChangesFocus(true);
    memo->setFixedHeight(memo->fontMetrics().lineSpacing() * 3 + 12);
    return memo;
}

Velmocommons::TDictionaryComboFrm* PartyCountryFrame(QWidget* parent, const char* name)
{
    auto* frame = new Velmocommons::TDictionaryComboFrm(parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->Rows().ShowEmpty = true;
    frame->SetSorted(true);
    frame->SetEditable(false);
    return frame;
}

void LoadPartyCountries(Velmocommons::TDictionaryComboFrm& frame)
{
    frame.AssignDictionary(*Gxdataspace::PartyCountriesDictionary());
}

} // namespace Clientdictionaries
