// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>
#include <variant>
#include <vector>

// The undo history of a text store: steps of replaced stretches and of the
// caller's own, the groups that gather them, and which state is clean. It
// holds the text that each edit removed and added, and changes no text: the
// store applies what it hands back.
class StoreHistory
{
public:
    struct Edit {
        qsizetype position = 0;
        QString removed;
        QString added;
    };
    struct Own {
        std::function<void()> undo;
        std::function<void()> redo;
    };
    using Action = std::variant<Edit, Own>;
    using Step = std::vector<Action>;
    enum class Join { NewStep, PreviousStep };

    // Groups nest; the outermost one says whether its actions join the step
    // before.
    void open(Join join);
    // Answers whether the outermost group has closed.
    bool close();
    bool inGroup() const { return m_depth > 0; }
    // Into the open group, else as a step of its own; forgets the steps
    // that were undone.
    void record(Action action);

    // Whether there is a step to take back (an open group's counts) or
    // again (none once an open group has changed the text).
    bool canUndo() const { return m_done > 0 || !m_open.empty(); }
    bool canRedo() const { return m_open.empty() && m_done < qsizetype(m_steps.size()); }
    // The step to take back (its actions in reverse) or again (in order),
    // now counted as undone or done; null when there is none, and while a
    // group is open.
    const Step *undoStep();
    const Step *redoStep();

    // Clean: no group holds changes and the steps done are those of the
    // state last marked clean.
    bool isClean() const { return m_open.empty() && m_done == m_clean; }
    // Marks the present state clean, or no state at all.
    void setClean(bool clean);
    // Forgets every step; the state is clean.
    void clear();

private:
    void forgetUndone();

    std::vector<Step> m_steps;
    qsizetype m_done = 0;
    // The number of steps done in the clean state; -1 when none is.
    qsizetype m_clean = 0;
    int m_depth = 0;
    Join m_join = Join::NewStep;
    Step m_open;
};
