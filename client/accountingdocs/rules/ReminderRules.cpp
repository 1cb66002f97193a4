#include "client/accountingdocs/rules/ReminderRules.h"

#include "shared/datamodel/vindication/VindicationDocument.h"

#include <array>

namespace Clientaccountingdocs {

namespace {

using Gxdataspace::KindDemandForPayment;
using Gxdataspace::KindReminder;

constexpr std::array<std::uint32_t, 2> WindowKinds{KindReminder, KindDemandForPayment};
constexpr std::array<std::uint32_t, 3> FilterKinds{0, KindReminder, KindDemandForPayment};

template <std::size_t N> std::uint32_t KindAt(const std::array<std::uint32_t, N>& kinds, int index)
{
    return index >= 0 && static_cast<std::size_t>(index) < N ? kinds[static_cast<std::size_t>(index)] : 0;
}

template <std::size_t N> std::optional<int> IndexOf(const std::array<std::uint32_t, N>& kinds, std::uint32_t kind)
{
    for (std::size_t index = 0; index < N; ++index) {
        if (kinds[index] == kind)
            return static_cast<int>(index);
    }
    return std::nullopt;
}

} // namespace

std::uint32_t ReminderKindAt(int index)
{
    return KindAt(WindowKinds, index);
}

std::optional<int> ReminderKindIndex(std::uint32_t kind)
{
    return IndexOf(WindowKinds, kind);
}

std::uint32_t ReminderFilterKindAt(int index)
{
    return KindAt(FilterKinds, index);
}

std::optional<int> ReminderFilterKindIndex(std::uint32_t kind)
{
    return IndexOf(FilterKinds, kind);
}

TReminderKindSwitch SwitchReminderKind(std::uint32_t current, std::uint32_t chosen, std::uint32_t loaded)
{
    TReminderKindSwitch change;
    change.kind = chosen;
    change.numberPreviousKind = chosen == loaded ? 0 : current;
    // Choosing the loaded kind again always brings its texts back, as the previous kind counts as 0.
    change.replaceTexts = chosen != change.numberPreviousKind;
    return change;
}

TDebtControls DebtControls(std::uint32_t kind, std::uint32_t timing)
{
    const bool demand = kind == KindDemandForPayment;
    return {.debtShown = demand, .dateModeShown = demand && timing != 0};
}

TReminderSummary ReminderSummary(std::uint32_t kind, const std::string& principal, const std::string& interest,
                                 const std::string& total)
{
    if (kind == KindDemandForPayment)
        return {"LDemandSummary", {principal, interest, total}};
    return {"LReminderSummary", {principal}};
}

const char* RemindersListCaptionKey(std::uint32_t kind)
{
    if (kind == KindReminder)
        return "CaptionReminder";
    if (kind == KindDemandForPayment)
        return "CaptionDemand";
    return "Caption";
}

std::vector<std::string> RemindersListParameters(std::uint32_t kind, const std::string& from, const std::string& to)
{
    return {std::to_string(kind), from, to};
}

} // namespace Clientaccountingdocs
