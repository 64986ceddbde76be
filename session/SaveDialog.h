// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFileDialog>

#include <functional>

// The Save As chooser; before it closes on a name it asks canClose, and a
// refusal keeps it open so that another name can be chosen. The name of a
// folder is refused with a message.
class TSaveDialog : public QFileDialog
{
    Q_OBJECT
public:
    explicit TSaveDialog(QWidget *parent);

    // Opens in the document's folder with its name in the name field; an
    // untitled document keeps the folder and name of the last showing.
    void propose(const QString &currentFile);

    std::function<bool(const QString &path)> canClose;

public slots:
    void accept() override;
};
