// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "view/ViewTypes.h"

#include <QAccessibleWidget>

#include <memory>
#include <utility>

class TextView;

// What a screen reader reads of a text view: an editable text whose offsets
// count each line break as one character. Offsets are found through the
// text's lines, so no answer builds more of the text than it returns.
class ViewAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit ViewAccessible(TextView *view);

    // Registers the factory that gives every TextView this interface (once).
    static void install();
    // Tell an active screen reader what changed, only the changed stretch.
    static void caretMoved(TextView *view);
    static void linesChanged(TextView *view, int firstLine, int removedLines, int addedLines);
    static void lineEdited(TextView *view, int line, qsizetype column, qsizetype removed, qsizetype added);
    // What those send, built whether or not a reader listens.
    static std::unique_ptr<QAccessibleEvent> caretEvent(TextView *view);
    static std::unique_ptr<QAccessibleEvent> linesEvent(TextView *view, int firstLine, int addedLines);
    static std::unique_ptr<QAccessibleEvent> editEvent(TextView *view, int line, qsizetype column, qsizetype removed,
                                                       qsizetype added);

    void *interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text type) const override;

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                             int *endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                            int *endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                         int *endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

private:
    TextView *view() const;
    // The stretch [start, end) of the given kind that holds offset.
    std::pair<qsizetype, qsizetype> segment(qsizetype offset, QAccessible::TextBoundaryType type) const;
    QString answer(std::pair<qsizetype, qsizetype> stretch, int *startOffset, int *endOffset) const;
};
