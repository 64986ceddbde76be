// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDockWidget>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <memory>
#include <vector>

class OutlineSource;
class PageDocument;
class PageOutline;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

// The panel beside the editor with the tree of the page's headings,
// anchors, forms and tables; while shown it reads the page again a moment
// after the typing stops, a few milliseconds at a time, and makes its rows
// likewise before it puts them in the tree at once.
class OutlinePanel : public QDockWidget
{
    Q_OBJECT
public:
    explicit OutlinePanel(PageDocument &page, QWidget *parent = nullptr);
    ~OutlinePanel() override;

    // Shows the panel with the keyboard in its tree, read anew when the
    // page changed while it was hidden.
    void showAndFocus();
    QTreeWidget &tree() const { return *m_tree; }
    // Whether the tree shows the page as it is now.
    bool isCurrent() const;

signals:
    // 1-based line and column of the chosen element's start tag.
    void placeChosen(int line, int column);
    void escapePressed();
    // The panel's own close button hid it.
    void closedByUser();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void pageChanged();
    void startReading();
    void stopReading();
    void readStep();
    bool makeRows(qint64 budgetNs, qint64 spentNs);
    void keepState();
    void showRows();
    void activated(QTreeWidgetItem *item);

    PageDocument &m_page;
    QTreeWidget *m_tree;
    QTimer *m_pause;
    QTimer *m_steps;
    std::unique_ptr<OutlineSource> m_source;
    std::unique_ptr<PageOutline> m_reading;
    // The rows of a finished reading made so far, outside the tree until
    // they are all made: each entry's, and those at the top.
    std::vector<QTreeWidgetItem *> m_rows;
    QList<QTreeWidgetItem *> m_top;
    // The rows a new reading took the place of, deleted a moment after.
    QList<QTreeWidgetItem *> m_old;
    // How many rows so far have each caption.
    QHash<QString, int> m_seen;
    struct Kept {
        QSet<QString> folded;
        QString currentKey;
        int currentLine = -1;
        QList<QTreeWidgetItem *> toFold;
        QTreeWidgetItem *chosen = nullptr;
        bool exact = false;
    };
    Kept m_kept;
    int m_readingRevision = -1;
    int m_shownRevision = -1;
};
