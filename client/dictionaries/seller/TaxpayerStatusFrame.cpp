/*
 * Supplies a choice list with four translated taxpayer statuses next to an empty entry, setting
 * the empty text before each rebuild.
 */
#include "client/dictionaries/seller/TaxpayerStatusFrame.h"

#include "client/framework/forms/QtText.h"
#include "shared/foundation/translation/GuiTransl.h"

namespace Clientdictionaries {

namespace {

// The position decides the code: FillItems counts from 1, so the first key gets 1 and the last 4.
// Reordering the keys or inserting one in the middle would change what already saved codes mean.
constexpr const char* StatusKeys[] = {"TAXPAYERSTATUS_LIQUIDATION", "TAXPAYERSTATUS_RESTRUCTURING",
                                      "TAXPAYERSTATUS_BANCRUPTCY", "TAXPAYERSTATUS_INHERITED"};

QString Alias(const char* key)
{
    return Velmocommons::ToQString(Velmocommons::GTL_LngStr("DBALIASES", key));
}

} // namespace

TTaxpayerStatusFrame::TTaxpayerStatusFrame(QWidget* parent) : TStaticDictionaryListFrame(parent)
{
    setObjectName(QStringLiteral("TaxpayerStatusFrame"));
    SetEmptyText(Alias("TAXPAYERSTATUS_NONE"));
    SetShowEmpty(true);
    Rebuild(true);
}

void TTaxpayerStatusFrame::Retranslate()
{
    SetEmptyText(Alias("TAXPAYERSTATUS_NONE"));
    Rebuild(true);
}

void TTaxpayerStatusFrame::FillItems()
{
    std::int32_t code = 1;
    for (const char* key : StatusKeys) {
        AddItem(code++, Alias(key));
    }
}

} // namespace Clientdictionaries
