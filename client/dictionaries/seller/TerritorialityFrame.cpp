/*
 * Wraps a combo box whose entry index is itself the territoriality code, so reading and setting
 * come down to a range check and a cast. Built-in texts fill the entries first, and OnShellLoaded
 * later replaces them in place.
 */
#include "client/dictionaries/seller/TerritorialityFrame.h"

#include "client/framework/forms/QtText.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <QComboBox>
#include <QHBoxLayout>

namespace Clientdictionaries {

namespace {

constexpr int CodeCount = 3;

} // namespace

TTerritorialityFrame::TTerritorialityFrame(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TerritorialityFrame"));
    CBTerritoriality = new QComboBox(this);
    CBTerritoriality->setObjectName(QStringLiteral("CBTerritoriality"));
    CBTerritoriality->addItems(
        {QStringLiteral("lokalna / krajowa"), QStringLiteral("wewnątrzwspólnotowa"), QStringLiteral("eksport")});
    CBTerritoriality->setCurrentIndex(0);
    // Qt emits activated for the user's choice, even of the same entry again; currentIndexChanged
    // would also react to setCurrentIndex.
    connect(CBTerritoriality, &QComboBox::activated, this, [this] {
        if (OnChange) {
            OnChange(*this);
        }
    });
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(CBTerritoriality);
    setFocusProxy(CBTerritoriality);
}

std::uint32_t TTerritorialityFrame::GetTerritoriality() const
{
    const int index = CBTerritoriality->currentIndex();
    // An empty selection has index -1 and gives 0, while index 2 gives 2.
    return index > 0 && index < CodeCount ? static_cast<std::uint32_t>(index) : 0;
}

void TTerritorialityFrame::SetTerritoriality(std::uint32_t code)
{
    if (code < CodeCount) {
        CBTerritoriality->setCurrentIndex(static_cast<int>(code));
    }
}

void TTerritorialityFrame::OnShellLoaded(const char* section)
{
    const QStringList texts = Velmocommons::ToQString(Velmocommons::GTL_LngStr(section, "CBTerritoriality"))
                                  .split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // Missing texts leave the later entries as they were and surplus ones are ignored. Empty parts
    // are skipped before counting, so "a;;b" sets entries 0 and 1.
    for (int i = 0; i < CodeCount && i < texts.size(); ++i) {
        CBTerritoriality->setItemText(i, texts[i]);
    }
}

} // namespace Clientdictionaries
