// SPDX-License-Identifier: GPL-3.0-or-later
#include "sitetools/SiteDialog.h"

#include "pickers/DialogParts.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace Parts = DialogParts;

TSiteDialog::TSiteDialog(Mode mode, QWidget *parent)
    : QDialog(parent)
    , m_mode(mode)
    , Edit1(Parts::named(new QLineEdit(this), "Edit1"))
    , Edit2(Parts::named(new QLineEdit(this), "Edit2"))
    , Edit3(Parts::named(new QLineEdit(this), "Edit3"))
    , SpeedButton1(Parts::dotsButton(this, "SpeedButton1"))
    , Edit4(Parts::named(new QLineEdit(SiteQuery::defaultPatterns().join(QLatin1Char(' ')), this), "Edit4"))
    , CheckBox4(Parts::named(new QCheckBox(QStringLiteral("z &podfolderami"), this), "CheckBox4"))
    , CheckBox1(Parts::named(new QCheckBox(QStringLiteral("Uwzględniaj &wielkość liter"), this), "CheckBox1"))
    , CheckBox2(Parts::named(new QCheckBox(QStringLiteral("&Tylko całe wyrazy"), this), "CheckBox2"))
    , CheckBox3(Parts::named(new QCheckBox(QStringLiteral("Wyrażenie &regularne"), this), "CheckBox3"))
    , ProgressBar1(Parts::named(new QProgressBar(this), "ProgressBar1"))
    , Button1(Parts::named(new QPushButton(mode == Mode::Find ? QStringLiteral("&Szukaj")
                                                                : QStringLiteral("Pokaż &zmiany"), this), "Button1"))
    , Button2(Parts::named(new QPushButton(QStringLiteral("Zam&knij"), this), "Button2"))
{
    const bool replacing = mode == Mode::Replace;
    setObjectName(replacing ? QStringLiteral("SiteReplaceDialog1") : QStringLiteral("SiteFindDialog1"));
    setWindowTitle(replacing ? QStringLiteral("Zamień w plikach") : QStringLiteral("Znajdź w plikach"));
    setModal(false);
    CheckBox4->setChecked(true);

    auto *grid = new QGridLayout;
    int row = 0;
    Parts::addFieldRow(grid, row++, QStringLiteral("Z&najdź:"), Edit1);
    if (replacing)
        Parts::addFieldRow(grid, row++, QStringLiteral("Za&mień na:"), Edit2);
    else
        Edit2->hide();
    Parts::addFieldRow(grid, row++, QStringLiteral("&Folder:"), Edit3, SpeedButton1);
    Parts::addFieldRow(grid, row++, QStringLiteral("Nazwy p&lików:"), Edit4);
    for (QCheckBox *box : {CheckBox4, CheckBox1, CheckBox2, CheckBox3})
        grid->addWidget(box, row++, 1, 1, 2);
    grid->addWidget(ProgressBar1, row++, 0, 1, 3);
    ProgressBar1->setVisible(false);
    ProgressBar1->setFormat(QStringLiteral("%v z %m"));
    Edit1->setMinimumWidth(280);

    auto *buttons = new QVBoxLayout;
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    buttons->addStretch(1);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(grid, 1);
    layout->addLayout(buttons);

    Button1->setDefault(true);
    Parts::pressFocusedButtons(this);
    Parts::tabOrder({Edit1, Edit2, Edit3, SpeedButton1, Edit4, CheckBox4, CheckBox1, CheckBox2, CheckBox3,
                     Button1, Button2});
    connect(Button1, &QPushButton::clicked, this, &TSiteDialog::startRequested);
    connect(Button2, &QPushButton::clicked, this, &TSiteDialog::close);
    connect(SpeedButton1, &QToolButton::clicked, this, &TSiteDialog::chooseFolder);
    connect(Edit1, &QLineEdit::textChanged, this, &TSiteDialog::updateButtons);
    updateButtons();
}

SiteQuery TSiteDialog::query() const
{
    SiteQuery q;
    const QString folder = Edit3->text().trimmed();
    q.folder = folder.isEmpty() ? QString() : QDir::cleanPath(QDir(folder).absolutePath());
    q.patterns = SiteQuery::patternsFrom(Edit4->text());
    q.subfolders = CheckBox4->isChecked();
    q.text = Edit1->text();
    q.matchCase = CheckBox1->isChecked();
    q.wholeWord = CheckBox2->isChecked();
    q.regex = CheckBox3->isChecked();
    if (m_mode == Mode::Replace)
        q.replacement = Edit2->text();
    return q;
}

void TSiteDialog::proposeFolder(const QString &folder)
{
    if (folder == m_proposedFolder && !Edit3->text().isEmpty())
        return;
    m_proposedFolder = folder;
    Edit3->setText(QDir::toNativeSeparators(folder));
}

void TSiteDialog::setRunning(bool running)
{
    m_running = running;
    ProgressBar1->setVisible(running);
    if (running)
        ProgressBar1->setRange(0, 0);
    updateButtons();
}

void TSiteDialog::showProgress(int done, int total)
{
    ProgressBar1->setRange(0, qMax(total, 1));
    ProgressBar1->setValue(done);
}

void TSiteDialog::keyPressEvent(QKeyEvent *e)
{
    if (m_running && e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        emit cancelRequested();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TSiteDialog::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    Edit1->selectAll();
    Edit1->setFocus();
}

void TSiteDialog::chooseFolder()
{
    QFileDialog chooser(this, QStringLiteral("Wybierz folder"));
    chooser.setObjectName(QStringLiteral("FolderDialog1"));
    chooser.setOption(QFileDialog::DontUseNativeDialog);
    chooser.setFileMode(QFileDialog::Directory);
    chooser.setOption(QFileDialog::ShowDirsOnly);
    chooser.setDirectory(Edit3->text());
    Parts::closeCompletionsWith(&chooser);
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty())
        return;
    Edit3->setText(QDir::toNativeSeparators(chooser.selectedFiles().first()));
    Parts::focusFilled(Edit3);
}

void TSiteDialog::updateButtons()
{
    Button1->setEnabled(!m_running && !Edit1->text().isEmpty());
}
