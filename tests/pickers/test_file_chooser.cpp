// SPDX-License-Identifier: GPL-3.0-or-later
#include "pickers/FileChooser.h"

#include "support/ModalHelper.h"
#include "support/QtPrinters.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Checks a file dialog that shows its filters in its own list, in wording that may differ from the
// masks it filters with. The tests share these three filters and address them by numbers from 1 in
// this order: documents, pictures, all files. They look at the list and the filter in use, then
// run the dialog with an answer prepared beforehand and compare the path it returns.
const QList<TFileChooser::Filter> Filters = {
    {QStringLiteral("dokumenty  *.html ; *.htm"), QStringLiteral("*.html;*.htm")},
    FileFilters::Pictures,
    FileFilters::AllFiles,
};

// Without the list this returns no entries, so the comparison fails instead of the test crashing.
QStringList shownFilters(const TFileChooser &chooser)
{
    QStringList shown;
    const auto *types = chooser.findChild<QComboBox *>(QStringLiteral("ComboBox1"));
    for (int i = 0; types && i < types->count(); ++i)
        shown << types->itemText(i);
    return shown;
}

} // namespace

TEST(FileChooser, ShowsEachFilterInItsOwnWords)
{
    TFileChooser chooser(nullptr, QStringLiteral("OpenDialog1"), QStringLiteral("Wybierz plik"), Filters);
    EXPECT_EQ(shownFilters(chooser),
              QStringList({QStringLiteral("dokumenty  *.html ; *.htm"),
                           QStringLiteral("rysunki *.png, *.jpg, *.jpeg, *.gif, *.svg, *.webp"),
                           QStringLiteral("wszystkie pliki")}));
    EXPECT_EQ(chooser.windowTitle(), QStringLiteral("Wybierz plik"));
}

// The chooser's own list stands in the file-type row: the only list there
// that shows the filters.
TEST(FileChooser, TypeRowShowsTheChoosersOwnList)
{
    TFileChooser chooser(nullptr, QStringLiteral("OpenDialog1"), QStringLiteral("t"), Filters);
    // isVisible is true only once the window itself is shown, so the checks below need this.
    chooser.show();
    const auto *own = chooser.findChild<QComboBox *>(QStringLiteral("ComboBox1"));
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(own->isVisible());
    // The toolkit's dialog can have lists of its own, such as one for folders. They may be
    // visible, but not with an entry that begins like a filter.
    for (const QComboBox *box : chooser.findChildren<QComboBox *>()) {
        if (box != own && box->isVisible()) {
            EXPECT_EQ(box->findText(QStringLiteral("wszystkie pliki"), Qt::MatchStartsWith), -1);
        }
    }
    chooser.setFilterIndex(3);
    EXPECT_EQ(chooser.currentFilter(), QStringLiteral("wszystkie pliki"));
    // The toolkit filters with the masks of the filter in use.
    EXPECT_EQ(chooser.selectedNameFilter(), QStringLiteral("wszystkie pliki"));
}

TEST(FileChooser, KeepsTheFilterItWasGiven)
{
    TFileChooser chooser(nullptr, QStringLiteral("OpenDialog1"), QStringLiteral("t"), Filters);
    // Without a call to setFilterIndex the first filter is in use.
    EXPECT_EQ(chooser.filterIndex(), 1);
    chooser.setFilterIndex(2);
    EXPECT_EQ(chooser.filterIndex(), 2);
}

TEST(FileChooser, PicturesFilterMatchesJpegFiles)
{
    QTemporaryDir dir;
    for (const char *name : {"a.jpeg", "b.gif", "c.txt"}) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    TFileChooser chooser(nullptr, QStringLiteral("OpenDialog1"), QStringLiteral("t"), Filters);
    chooser.setDirectory(dir.path());
    // Filter 2 is the pictures one. Its masks include *.jpeg, so "a.jpeg" can be chosen under it.
    chooser.setFilterIndex(2);
    QString picked;
    {
        // The answer must be set up before chooseFile, which does not return until the dialog is
        // closed. It exists only within this block, so it covers just this one call.
        ModalAnswer answer([&](QWidget *modal) { Modal::chooseFile(modal, dir.filePath(QStringLiteral("a.jpeg"))); });
        picked = chooser.chooseFile();
    }
    EXPECT_EQ(picked, dir.filePath(QStringLiteral("a.jpeg")));
}

TEST(FileChooser, CancelGivesNothing)
{
    TFileChooser chooser(nullptr, QStringLiteral("OpenDialog1"), QStringLiteral("t"), Filters);
    // Rejecting the dialog gives an empty string, which is how a caller can tell that no file was
    // chosen.
    ModalAnswer answer([](QWidget *modal) { Modal::reject(modal); });
    EXPECT_EQ(chooser.chooseFile(), QString());
}

namespace {

// The completion lists of a chooser's fields that are up.
QList<QWidget *> shownCompletions(const QFileDialog &chooser)
{
    QList<QWidget *> shown;
    for (const QLineEdit *field : chooser.findChildren<QLineEdit *>()) {
        if (field->completer() && field->completer()->popup()->isVisible())
            shown << field->completer()->popup();
    }
    return shown;
}

} // namespace

// A name typed with its completion list up and taken with Enter: the list
// goes with the dialog, and the next key goes to the window below.
TEST(FileChooser, CompletionListClosesWithTheDialog)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("img")));
    for (const char *name : {"img/warsztat.png", "img/wzor.png"}) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QWidget below;
    auto *field = new QLineEdit(&below);
    below.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&below));
    TFileChooser chooser(&below, QStringLiteral("OpenDialog1"), QStringLiteral("t"), Filters);
    chooser.setDirectory(dir.path());
    chooser.setFilterIndex(3);
    bool listWasUp = false;
    QString picked;
    {
        ModalAnswer answer([&](QWidget *modal) {
            QWidget *name = Modal::focused(modal);
            ASSERT_NE(qobject_cast<QLineEdit *>(name), nullptr);
            // The list comes up once the folder is read, at a later key.
            QTest::keyClicks(name, QStringLiteral("img/w"));
            listWasUp = QTest::qWaitFor([&] {
                QTest::keyClick(name, Qt::Key_Backspace);
                QTest::keyClicks(name, QStringLiteral("w"));
                return !shownCompletions(chooser).isEmpty();
            });
            // With the list up, the keys go through it, as a user's do.
            const auto target = [name] {
                QWidget *list = QApplication::activePopupWidget();
                return list ? list : name;
            };
            for (const QChar c : QStringLiteral("arsztat.png"))
                QTest::keyClick(target(), c.toLatin1());
            QTest::keyClick(target(), Qt::Key_Return);
        });
        picked = chooser.chooseFile();
    }
    EXPECT_TRUE(listWasUp);
    EXPECT_EQ(picked, dir.filePath(QStringLiteral("img/warsztat.png")));
    QCoreApplication::processEvents();
    EXPECT_TRUE(shownCompletions(chooser).isEmpty());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    // A key goes where a user's would: to a popup that is up, else to the
    // focus of the window.
    below.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&below));
    field->setFocus();
    QTest::keyClick(below.windowHandle(), Qt::Key_W);
    EXPECT_EQ(field->text(), QStringLiteral("w"));
    EXPECT_FALSE(chooser.isVisible());
}
