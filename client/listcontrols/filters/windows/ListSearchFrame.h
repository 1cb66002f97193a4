#pragma once

#include "client/listcontrols/filters/rules/ListSearch.h"

#include <QFrame>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

// The search panel of a list: the user picks a text column, types a phrase and presses Find (or
// Enter); the first shown row containing it is selected; Find next moves on. Rows are not hidden.
// The result frame binds the engine (Search) and reloads the columns after each load. GUI thread.
namespace Listcontrols {

class TListSearchFrame : public QFrame, public TSearchQuery
{
    Q_OBJECT

public:
    using TAdjustPhrase = std::function<void(TListSearchFrame& sender, QString& phrase)>;

    explicit TListSearchFrame(QWidget* parent = nullptr);

    // The engine; not owned; null until a result frame binds the panel.
    TListSearch* Search = nullptr;
    // The last search found a row; Find next is enabled exactly then.
    bool Found = false;
    TAdjustPhrase OnAdjustPhrase;

    QString GetPhrase() const override;
    std::uint32_t GetColumn() const override;
    void UpdateButtons();
    void Find();
    void FindNext();
    // Offers the column; the first one offered becomes the chosen one.
    void AddColumn(std::uint32_t id, const QString& caption);
    bool HasColumn(std::uint32_t id) const;
    void Reset();
    // Offers the result's text columns but the hidden ones; the chosen one stays when offered.
    void LoadColumns(const Datacore::TSelectResult& result, const std::set<std::uint32_t>& hiddenColumns);

    QComboBox* ColumnCombo() const { return m_column; }
    QLineEdit* PhraseEdit() const { return m_phrase; }
    QToolButton* FindButton() const { return m_find; }
    QToolButton* NextButton() const { return m_next; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Run(bool first);

    std::vector<TSearchColumn> m_columns;
    QLabel* m_columnLabel;
    QComboBox* m_column;
    QLabel* m_phraseLabel;
    QLineEdit* m_phrase;
    QToolButton* m_find;
    QToolButton* m_next;
};

} // namespace Listcontrols
