// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QList>
#include <QString>

class QLabel;
class QPushButton;
class QTreeWidget;

// The report of a replace across a folder, or of its undoing: every page
// written, changed in the editor, skipped or failed, each with why. After a
// replace that wrote a page it offers "Cofnij zamianę w plikach".
class TSiteReport : public QDialog
{
    Q_OBJECT
public:
    struct Line {
        enum class Kind { Written, InEditor, Skipped, Failed, Restored };
        Kind kind = Kind::Written;
        QString path;
        // What happened, in words (SiteToolMessages).
        QString text;
    };

    explicit TSiteReport(QWidget *parent = nullptr);

    // A replace's report; undoable offers its undoing.
    void showReplace(const QList<Line> &lines, const QString &folder, bool undoable);
    void showUndo(const QList<Line> &lines, const QString &folder);

    QTreeWidget &list() const { return *m_list; }
    QLabel &summaryLabel() const { return *m_summary; }

signals:
    void undoRequested();

private:
    void fill(const QList<Line> &lines, const QString &folder);

    QLabel *m_summary;
    QTreeWidget *m_list;
    QPushButton *Button1; // undo the replace
    QPushButton *Button2; // close
};
