/*
 * Stands in for a filter window in the rule tests and builds small one-column results for them.
 * Tests write the public fields directly and the overrides answer from those same fields, so a
 * change made between two calls shows at once. SelectValue and ClearValue touch the accepted list
 * alone and send no change notice.
 */
#pragma once

#include "client/listcontrols/filters/rules/ListFilterBase.h"

#include "shared/datacore/requests/SelectResult.h"

#include <QStringList>

#include <string>
#include <vector>

// A filter whose values the test sets directly; it records what the host asks of it.
class TFakeFilter : public Listcontrols::TListFilterBase
{
public:
    bool active = true;
    QStringList accepted;
    QStringList excluded;
    QString description;
    int reloads = 0;

    bool IsActive() const override { return active; }
    void SetActive(bool value) override { active = value; }
    unsigned GetValueCount() const override { return static_cast<unsigned>(accepted.size()); }
    // QStringList::value returns an empty string for an index past the end, so asking too far does
    // not crash.
    QString GetValue(unsigned index) const override { return accepted.value(index); }
    unsigned GetExcludedCount() const override { return static_cast<unsigned>(excluded.size()); }
    QString GetExcludedValue(unsigned index) const override { return excluded.value(index); }
    void SetLocked(bool locked) override { Locked = locked; }
    QString GetDescription() const override { return description; }
    void SetDescription(const QString& text) override { description = text; }
    void ReloadValues(const Datacore::TSelectResult&, std::uint32_t) override { ++reloads; }
    // Replaces the whole accepted list and leaves excluded alone; a test that needs both sides
    // sets both.
    void SelectValue(const QString& value) override { accepted = {value}; }
    void ClearValue() override { accepted.clear(); }
};

// A result of one column of the type, one record per value, column symbol 100.
inline std::unique_ptr<Datacore::TSelectResult> OneColumnResult(int type, const std::vector<std::string>& values,
                                                                const std::string& alias = "Nazwa")
{
    auto result = std::make_unique<Datacore::TSelectResult>();
    result->LoadFromLists({"100"}, {alias}, {std::to_string(type)}, values);
    return result;
}
