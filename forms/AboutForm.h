// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QIcon;

// The About box: the program's icon, name, version and what it is for.
class TAboutBox : public QDialog
{
    Q_OBJECT
public:
    explicit TAboutBox(const QIcon &programIcon, QWidget *parent = nullptr);
};
