#pragma once

#include "shared/foundation/dates/DateTimeCore.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the party frame shows and checks, without Qt. The frame's kind: 0 a document's party, 1 a
// customer of the dictionary, 2 the supplier of an RR invoice. A person (kind 1, or kind 2 with
// category 1) has a PESEL and an identity document, which documents dated on or after 2019-09-01
// no longer carry. Simplified mode identifies the party by its tax number alone. The checks come in
// the frame's order; only the missing name is an error, the others ask. Message keys are those of
// section CUSTOMERFRAME, label keys those of SUBJECTFRAME.
namespace Clientdictionaries {

inline constexpr int DocumentPartyKind = 0;
inline constexpr int CustomerRecordKind = 1;
inline constexpr int RrSupplierKind = 2;

struct TCustomerFrameFlags
{
    int kind = CustomerRecordKind;
    bool showPickButtons = true;
    bool simplified = false;
    bool showNipType = true;
    bool showCountry = true;
    bool actualRecipientsAllowed = false;
    bool hasDocument = false;
    // 1 a natural person, 2 not.
    std::uint32_t category = 1;
    // 0 without a document.
    Velmocommons::TDateTime documentDate = 0;
};

// Whether a control shows, and its enabled state when the layout sets one.
struct TControlState
{
    bool visible = true;
    std::optional<bool> enabled;
};

struct TCustomerFrameLayout
{
    // SBName, SBNIP and BRegisters.
    TControlState pickButtons;
    TControlState peselPick;
    TControlState nipType;
    TControlState country;
    // EName, MAddress and their labels.
    TControlState nameAndAddress;
    TControlState pesel;
    TControlState details;
    TControlState account;
    TControlState discount;
    // The identity document's number, issuer and date with their labels.
    TControlState identityDocument;
    TControlState legalNotice;
    TControlState supplierIsPerson;
    const char* nipLabelKey = "LNIP";
    const char* addressLabelKey = "LAddress";
    // The identity labels' keys take a "2" while the legal notice shows.
    bool noticeLabels = false;
};

// The first day documents carry no identity document data.
Velmocommons::TDateTime IdentityDataCutoff();
bool IsPerson(const TCustomerFrameFlags& flags);
// Whether the document's date leaves out the identity document (never without a document).
bool IdentityDataCutOff(const TCustomerFrameFlags& flags);
TCustomerFrameLayout CustomerFrameLayout(const TCustomerFrameFlags& flags);

struct TCustomerInput
{
    std::string name;
    std::string nip;
    // Whether the tax number is a Polish NIP to verify (no kind shown, or kind 1).
    bool nipVerified = true;
    // Whether the PESEL field takes part (shown and enabled).
    bool peselUsed = false;
    std::string pesel;
    std::string address;
    // Whether a country goes with the address (shown), and the chosen one (0 none).
    bool countryUsed = true;
    std::uint32_t country = 0;
    bool simplified = false;
};

enum class TCustomerCheck { NoName, SuspectedNip, SuspectedPesel, NoCountry };

std::vector<TCustomerCheck> FailedCustomerChecks(const TCustomerInput& input);
bool IsCustomerPrompt(TCustomerCheck check);
const char* CustomerCheckMessageKey(TCustomerCheck check);

} // namespace Clientdictionaries
