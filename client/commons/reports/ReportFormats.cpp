/*
 * Copies three report formats between the settings' separate fields and the shared TReportFormats,
 * and keeps the one handler that runs after a change. Loading and storing go through the same
 * ForEachFormat, which pairs each group of six settings fields with its member of TReportFormats,
 * so the two directions cannot drift apart. The formats and the handler are function-local
 * statics, created at first use.
 */
#include "client/commons/reports/ReportFormats.h"

#include "shared/companysettings/MySettings.h"

namespace Clientcommons {

namespace {

std::function<void()>& FormatChangedHandler()
{
    static std::function<void()> handler;
    return handler;
}

// The settings keep each format in six fields of their own names and integer kinds.
template <typename TName, typename TSize, typename TMargin>
struct TFormatFields
{
    TName& FontName;
    TSize& FontSize;
    TMargin& Left;
    TMargin& Top;
    TMargin& Right;
    TMargin& Bottom;

    // Takes the fields as they are, an empty font name included.
    TReportFormat Read() const
    {
        return {FontName,         static_cast<int>(FontSize), static_cast<int>(Left),
                static_cast<int>(Top), static_cast<int>(Right),    static_cast<int>(Bottom)};
    }
    // Const although it writes: the members are references, and constness of the struct does not
    // reach what they refer to. With const settings this method would not compile, but a
    // template's method is instantiated only when used, and loading never calls it.
    void Write(const TReportFormat& format) const
    {
        // An empty name leaves the settings' font as it was, while size and margins are written in
        // any case.
        if (!format.FontName.empty()) {
            FontName = format.FontName;
        }
        FontSize = static_cast<TSize>(format.FontSize);
        Left = static_cast<TMargin>(format.MarginLeft);
        Top = static_cast<TMargin>(format.MarginTop);
        Right = static_cast<TMargin>(format.MarginRight);
        Bottom = static_cast<TMargin>(format.MarginBottom);
    }
};

// Deduces the field types from the settings, const included. The four margins of a format must
// share one type, or the deduction fails.
template <typename TName, typename TSize, typename TMargin>
TFormatFields(TName&, TSize&, TMargin&, TMargin&, TMargin&, TMargin&) -> TFormatFields<TName, TSize, TMargin>;

// Settings const or not: the fields follow.
template <typename TSettings, typename TVisit>
void ForEachFormat(TSettings& s, TVisit&& visit)
{
    visit(TFormatFields{s.ReportFontName, s.ReportFontSize, s.ReportMarginLeft, s.ReportMarginTop,
                        s.ReportMarginRight, s.ReportMarginBottom},
          &TReportFormats::Lists);
    visit(TFormatFields{s.SalesReportFontName, s.SalesReportFontSize, s.SalesReportMarginLeft,
                        s.SalesReportMarginTop, s.SalesReportMarginRight, s.SalesReportMarginBottom},
          &TReportFormats::SalesRegister);
    visit(TFormatFields{s.StockTakingFontName, s.StockTakingFontSize, s.StockTakingMarginLeft,
                        s.StockTakingMarginTop, s.StockTakingMarginRight, s.StockTakingMarginBottom},
          &TReportFormats::StockTaking);
}

} // namespace

const TReportFormats& DefaultReportFormats()
{
    // A separate object from the one ReportFormats returns, so changes to the program's formats
    // never reach the defaults.
    static const TReportFormats defaults;
    return defaults;
}

TReportFormats& ReportFormats()
{
    static TReportFormats formats;
    return formats;
}

void LoadReportFormats(const Companysettings::TMySettings& settings, TReportFormats& formats)
{
    ForEachFormat(settings,
                  [&](const auto& fields, TReportFormat TReportFormats::*format) { formats.*format = fields.Read(); });
}

void StoreReportFormats(const TReportFormats& formats, Companysettings::TMySettings& settings)
{
    ForEachFormat(settings,
                  [&](const auto& fields, TReportFormat TReportFormats::*format) { fields.Write(formats.*format); });
}

TReportFormat ConfirmedFormat(const TReportFormat& before, const TReportFormat& typed)
{
    TReportFormat confirmed = typed;
    // Only the font name falls back; a size or margin of 0 is taken as typed.
    if (confirmed.FontName.empty()) {
        confirmed.FontName = before.FontName;
    }
    return confirmed;
}

void SetReportFormatChangedHandler(std::function<void()> handler)
{
    // Replaces the former handler; an empty function switches the call off.
    FormatChangedHandler() = std::move(handler);
}

void ReportFormatChanged()
{
    if (FormatChangedHandler()) {
        FormatChangedHandler()();
    }
}

} // namespace Clientcommons
