// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "commands/TagMarkup.h"

#include <QDialog>

class QPushButton;
class QToolButton;
class QTreeWidget;
class TNewDListItem;

// The definition list dialog: the terms and definitions collected for a DL.
class TDListDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TDListDialog(TNewDListItem &newItem, QWidget *parent = nullptr);

    // The rows in list order, each definition with its CR LF line breaks.
    TagMarkup::DefinitionListFields fields() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void addRow(const TagMarkup::DefinitionItem &item);

    TNewDListItem &m_newItem;
    QTreeWidget *ListView1 = nullptr; // the items: term, and definition shown on one line
    QToolButton *SpeedButton1 = nullptr; // "+" adds an item through the item dialog
    QToolButton *SpeedButton2 = nullptr; // "-" removes the selected item
    QPushButton *BitBtn1 = nullptr; // OK
    QPushButton *BitBtn2 = nullptr; // "Anuluj"
};
