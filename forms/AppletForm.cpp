// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/AppletForm.h"

#include "text/AsciiCase.h"
#include "pickers/DialogParts.h"
#include "pickers/FileChooser.h"

#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace Parts = DialogParts;

TAppletDialog::TAppletDialog(QWidget *parent)
    : QDialog(parent, Parts::fixedWindowFlags())
{
    setObjectName(QStringLiteral("AppletDialog"));
    setWindowTitle(QStringLiteral("Wstaw Applet"));
    OpenDialog1 = new TFileChooser(this, QStringLiteral("OpenDialog1"),
                                   QStringLiteral("Znajdź applet"),
                                   {{QStringLiteral("pliki *.class"), QStringLiteral("*.class")},
                                    {QStringLiteral("wszystkie pliki"), QStringLiteral("*.*")}});

    Edit1 = Parts::named(new QLineEdit(this), "Edit1");
    SpeedButton1 = Parts::dotsButton(this, "SpeedButton1");
    Edit2 = Parts::numericField(this, "Edit2");
    Edit3 = Parts::numericField(this, "Edit3");
    Edit4 = Parts::named(new QLineEdit(this), "Edit4");
    const Parts::OkCancel buttons = Parts::okCancel(this);
    BitBtn1 = buttons.ok;
    BitBtn1->setEnabled(false);
    BitBtn2 = buttons.cancel;

    auto *grid = new QGridLayout;
    Parts::addFieldRow(grid, 0, QStringLiteral("Klasa appletu:"), Edit1, SpeedButton1);
    Parts::addFieldRow(grid, 1, QStringLiteral("Szerokość:"), Edit2);
    Parts::addFieldRow(grid, 2, QStringLiteral("Wysokość:"), Edit3);
    grid->addWidget(Parts::fieldLabel(this, QStringLiteral("Adres bazowy:"), Edit4), 3, 0);
    grid->addWidget(Edit4, 3, 1, 1, 2);
    Parts::fieldsBesideButtons(this, grid, buttons);

    Parts::tabOrder({Edit1, SpeedButton1, Edit2, Edit3, Edit4, BitBtn1, BitBtn2});

    for (QLineEdit *field : {Edit1, Edit2, Edit3})
        connect(field, &QLineEdit::textChanged, this, &TAppletDialog::Edit1Change);
    connect(SpeedButton1, &QToolButton::clicked, this, &TAppletDialog::SpeedButton1Click);
}

TagMarkup::AppletFields TAppletDialog::fields() const
{
    return {.className = Edit1->text(),
            .width = Edit2->text(),
            .height = Edit3->text(),
            .codeBase = Edit4->text()};
}

QString TAppletDialog::folderPart(const QString &path)
{
    const QString native = QDir::toNativeSeparators(path);
    return native.left(native.lastIndexOf(QDir::separator()) + 1);
}

void TAppletDialog::showEvent(QShowEvent *event)
{
    FormShow();
    QDialog::showEvent(event);
}

void TAppletDialog::FormShow()
{
    Edit1->clear();
    Edit2->clear();
    Edit3->clear();
    Edit1Change();
    Edit1->setFocus();
}

void TAppletDialog::Edit1Change()
{
    BitBtn1->setEnabled(!Edit1->text().isEmpty() && !Edit2->text().isEmpty()
                        && !Edit3->text().isEmpty());
}

void TAppletDialog::SpeedButton1Click()
{
    const QString picked = Parts::pickFile(*OpenDialog1, Edit1, [](const QString &path) {
        return QDir::toNativeSeparators(path).mid(folderPart(path).size());
    });
    if (picked.isEmpty())
        return;
    const QString folder = folderPart(picked);
    // Folder names are compared as the code base would be on a
    // case-insensitive file system: ASCII letters only.
    if (AsciiCase::upper(folder) != AsciiCase::upper(folderPart(m_appletDocumentPath)))
        Edit4->setText(folder);
    else
        Edit4->clear();
}
