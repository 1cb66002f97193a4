#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// The rules of the two static choice frames, without widgets: a drop-down of fixed (value, text)
// options with an optional empty entry first, and a check list of (bit value, text, description)
// options whose checked values add up. The frames show what these hold. GUI thread only.
namespace Velmocommons {

class TStaticListChoice
{
public:
    struct TOption
    {
        std::int32_t value = 0;
        QString text;
    };

    // Empties the entries and the options, adds the empty entry when ShowEmpty is set, then lets
    // fill add the options; with keepIndex the chosen index stays when the new entries reach it,
    // otherwise nothing is chosen.
    template <typename Fill> void Rebuild(bool keepIndex, Fill fill)
    {
        const int remembered = FChosen;
        FOptions.clear();
        FEntries.clear();
        FChosen = -1;
        if (FShowEmpty)
            FEntries.push_back(-1);
        fill();
        if (keepIndex && remembered < EntryCount())
            FChosen = remembered;
    }
    void AddItem(std::int32_t value, QString text);

    int EntryCount() const { return static_cast<int>(FEntries.size()); }
    // The option's text, or the empty text for the empty entry.
    QString EntryText(int entry) const;
    bool IsEmptyEntry(int entry) const { return FEntries.at(static_cast<std::size_t>(entry)) < 0; }
    int Chosen() const { return FChosen; }
    // -1 or an entry's index.
    void Choose(int entry);
    // 0 when nothing or the empty entry is chosen.
    std::int32_t SelectedValue() const;
    // The first entry of the value; else the empty entry when there is one, else no choice.
    void SelectValue(std::int32_t value);

    bool ShowEmpty() const { return FShowEmpty; }
    // Takes effect at the next Rebuild.
    void SetShowEmpty(bool show) { FShowEmpty = show; }
    const QString& EmptyText() const { return FEmptyText; }
    void SetEmptyText(QString text) { FEmptyText = std::move(text); }

private:
    std::vector<TOption> FOptions;
    // Per entry the index of its option, -1 for the empty entry.
    std::vector<int> FEntries;
    int FChosen = -1;
    bool FShowEmpty = false;
    QString FEmptyText;
};

class TStaticCheckChoice
{
public:
    struct TOption
    {
        std::uint64_t value = 0;
        QString text;
        QString description;
    };

    void Clear();
    void AddOption(std::uint64_t value, QString text, QString description);

    int Count() const { return static_cast<int>(FOptions.size()); }
    const TOption& Option(int row) const { return FOptions.at(static_cast<std::size_t>(row)); }
    bool IsChecked(int row) const { return FChecked.at(static_cast<std::size_t>(row)); }
    int CheckedCount() const;
    // The sum of the checked options' values (their bitwise OR when each is one distinct bit).
    std::uint64_t Value() const;
    // Checks the rows whose value shares a bit with mask; in single choice only the first of them.
    void SetValue(std::uint64_t mask);
    // The user's click on a row's check box; in single choice checking a row unchecks the others.
    void SetChecked(int row, bool checked);

    bool MultiSelect = true;

private:
    std::vector<TOption> FOptions;
    std::vector<bool> FChecked;
};

} // namespace Velmocommons
