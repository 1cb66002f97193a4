/*
 * Turns flags and entered values into decisions: which controls of a party show or are enabled,
 * and which entries fail a check. The layout rests on the person test and the date test, so a
 * change to either shifts several controls at once. A failed check is then looked up twice, for
 * whether it only asks and for its message key. Nothing is kept between calls but the cutoff date.
 */
#include "client/dictionaries/customers/CustomerFrameRules.h"

#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/foundation/taxids/TaxIdentifiers.h"

namespace Clientdictionaries {

Velmocommons::TDateTime IdentityDataCutoff()
{
    // Encoded once, at the first call. The result is dereferenced untested, which holds because
    // the date is a fixed, valid one.
    static const Velmocommons::TDateTime cutoff = *Velmocommons::TryEncodeDate(2019, 9, 1);
    return cutoff;
}

bool IsPerson(const TCustomerFrameFlags& flags)
{
    return flags.kind == CustomerRecordKind || (flags.kind == RrSupplierKind && flags.category == 1);
}

bool IdentityDataCutOff(const TCustomerFrameFlags& flags)
{
    // The cutoff day itself counts: 2019-08-31 gives false, 2019-09-01 gives true.
    return flags.documentDate != 0 && flags.documentDate >= IdentityDataCutoff();
}

TCustomerFrameLayout CustomerFrameLayout(const TCustomerFrameFlags& flags)
{
    const bool recordOrSupplier = flags.kind == CustomerRecordKind || flags.kind == RrSupplierKind;
    const bool person = IsPerson(flags);
    const bool early = !IdentityDataCutOff(flags);
    const bool simple = flags.simplified;
    const bool details = flags.actualRecipientsAllowed;
    TCustomerFrameLayout layout;
    layout.pickButtons = {flags.showPickButtons, !simple};
    // An empty enabled state means the layout has no say in it and sets visibility only.
    layout.peselPick = {flags.showPickButtons && person && !details, std::nullopt};
    layout.nipType = {flags.showNipType, std::nullopt};
    layout.country = {flags.showCountry, !simple};
    layout.nameAndAddress = {true, !simple};
    // Visible and enabled differ here: kind 2 with category 2 still shows the field, but disabled.
    layout.pesel = {recordOrSupplier && !details, person};
    layout.details = {flags.kind == DocumentPartyKind && details, !simple};
    layout.account = {recordOrSupplier, std::nullopt};
    layout.discount = {flags.kind == CustomerRecordKind, std::nullopt};
    // For kind 1 with a document of 2019-09-01 the fields stay visible and are disabled; without a
    // document they are enabled.
    layout.identityDocument = {recordOrSupplier, person && early};
    layout.legalNotice = {recordOrSupplier && flags.hasDocument, person && early};
    layout.supplierIsPerson = {flags.kind == RrSupplierKind, std::nullopt};
    layout.nipLabelKey = flags.showNipType ? "LIdentifier" : "LNIP";
    layout.addressLabelKey = flags.showCountry ? "LAddressEx" : "LAddress";
    layout.noticeLabels = layout.legalNotice.visible;
    return layout;
}

std::vector<TCustomerCheck> FailedCustomerChecks(const TCustomerInput& input)
{
    std::vector<TCustomerCheck> failed;
    if (!input.simplified && Velmocommons::AnsiTrimText(input.name).empty()) {
        failed.push_back(TCustomerCheck::NoName);
    }
    const std::string nip = Velmocommons::AnsiTrimText(input.nip);
    // A blank number passes, as does one whose kind is not to be verified.
    if (!nip.empty() && input.nipVerified && !Velmocommons::IsValidVatEuNumber(nip)) {
        failed.push_back(TCustomerCheck::SuspectedNip);
    }
    const std::string pesel = Velmocommons::AnsiTrimText(input.pesel);
    if (input.peselUsed && !pesel.empty() && !Velmocommons::IsValidPesel(pesel)) {
        failed.push_back(TCustomerCheck::SuspectedPesel);
    }
    // A missing country matters only once an address is entered; a blank address never raises it.
    if (!Velmocommons::AnsiTrimText(input.address).empty() && input.countryUsed && input.country == 0) {
        failed.push_back(TCustomerCheck::NoCountry);
    }
    return failed;
}

bool IsCustomerPrompt(TCustomerCheck check)
{
    return check != TCustomerCheck::NoName;
}

const char* CustomerCheckMessageKey(TCustomerCheck check)
{
    switch (check) {
    case TCustomerCheck::NoName:
        return "ErrorNoName";
    case TCustomerCheck::SuspectedNip:
        return "SuspectedNIPPrompt";
    case TCustomerCheck::SuspectedPesel:
        return "SuspectedPESELPrompt";
    case TCustomerCheck::NoCountry:
        return "NoCountryPrompt";
    }
    // Reached only by a value outside the enumerators; without a default case compilers can warn
    // when a new check has no key.
    return "";
}

} // namespace Clientdictionaries
