// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/LinkCheckDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

LinkCheckDialog::LinkCheckDialog(QWidget *parent)
    : QDialog(parent)
    , m_wholeSite(new QCheckBox(tr("&cała witryna"), this))
    , m_folder(new QLineEdit(this))
{
    setObjectName(QStringLiteral("LinkCheckDialog1"));
    setWindowTitle(tr("Sprawdź odnośniki"));
    m_wholeSite->setObjectName(QStringLiteral("CalaWitryna1"));
    m_folder->setObjectName(QStringLiteral("KatalogWitryny1"));
    m_folder->setMinimumWidth(320);
    auto *browse = new QToolButton(this);
    browse->setObjectName(QStringLiteral("KatalogWitrynyWybierz1"));
    browse->setText(QStringLiteral("..."));
    browse->setFocusPolicy(Qt::TabFocus);
    auto *folderRow = new QHBoxLayout;
    folderRow->addWidget(m_folder, 1);
    folderRow->addWidget(browse);
    auto *label = new QLabel(tr("&Folder witryny:"), this);
    label->setBuddy(m_folder);
    auto *form = new QFormLayout;
    form->addRow(m_wholeSite);
    form->addRow(label, folderRow);
    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("BitBtn1"));
    ok->setDefault(true);
    buttons->addButton(tr("Anuluj"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("BitBtn2"));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(browse, &QToolButton::clicked, this, &LinkCheckDialog::chooseFolder);
}

void LinkCheckDialog::reset(const QString &folder)
{
    m_wholeSite->setChecked(false);
    m_folder->setText(folder);
    m_wholeSite->setFocus();
}

LinkCheckDialog::Fields LinkCheckDialog::fields() const
{
    return {m_wholeSite->isChecked(), m_folder->text().trimmed()};
}

void LinkCheckDialog::chooseFolder()
{
    QFileDialog dialog(this, tr("Folder witryny"), m_folder->text());
    dialog.setObjectName(QStringLiteral("LinkFolderDialog1"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        m_folder->setText(dialog.selectedFiles().first());
}
