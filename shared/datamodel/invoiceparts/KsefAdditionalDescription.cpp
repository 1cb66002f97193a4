/*
 * Finds the invoice above the list, adds descriptions without repeating a pair, and turns the
 * invoice's descriptions into printable lines.
 */
#include "shared/datamodel/invoiceparts/KsefAdditionalDescription.h"

#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/foundation/numbers/VatRateTexts.h"

namespace Gxdataspace {

TBasicInvoice* TKsefAdditionalDescriptionsList::GetInvoice() const
{
    return GetOwner() == nullptr ? nullptr : dynamic_cast<TBasicInvoice*>(GetOwner()->GetOwner());
}

TKsefAdditionalDescription* TKsefAdditionalDescriptionsList::AddUnique(const TKsefAdditionalDescription& description)
{
    const std::string& key = description.Prop<"key">().GetValue();
    const std::string& value = description.Prop<"value">().GetValue();
    for (int i = 0; const TKsefAdditionalDescription* present = GetVisibleItem(i); ++i)
        if (present->Prop<"key">().GetValue() == key && present->Prop<"value">().GetValue() == value)
            return nullptr;
    TKsefAdditionalDescription* added = AddNew();
    added->AssignAsNew(description, false);
    added->SetInserted(true);
    return added;
}

void TKsefAdditionalDescriptionsList::FormatLines(std::vector<std::string>& lines) const
{
    lines.clear();
    const TBasicInvoice* invoice = GetInvoice();
    // Reads the list the invoice hands out, not this object's own rows. Without an invoice the
    // loop does not start and the lines stay empty.
    const TKsefAdditionalDescriptionsList* descriptions = invoice == nullptr ? nullptr : invoice->GetKsefAdditionalDescriptions();
    for (int i = 0; descriptions != nullptr && descriptions->GetVisibleItem(i) != nullptr; ++i) {
        const TKsefAdditionalDescription& description = *descriptions->GetVisibleItem(i);
        const std::string key = Velmocommons::AnsiTrimText(description.Prop<"key">().GetValue());
        const std::string value = Velmocommons::AnsiTrimText(description.Prop<"value">().GetValue());
        // Tested after trimming, so parts of blanks alone give no line.
        if (key.empty() && value.empty())
            continue;
        lines.push_back(key.empty() ? value : value.empty() ? key : key + ": " + value);
    }
}

} // namespace Gxdataspace
