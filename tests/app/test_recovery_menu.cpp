// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainFormFixture.h"

#include "app/AccessKeys.h"
#include "session/RecoveryFiles.h"
#include "session/RecoveryKeeper.h"
#include "files/FilePath.h"

#include "support/CaseName.h"
#include "support/ModalHelper.h"
#include "support/QtPrinters.h"

#include <QAbstractButton>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>

#include <unistd.h>

namespace {

// Clicks the message box button whose text (access key aside) starts so.
Modal::Answer click(const QString &text, QString *shown = nullptr)
{
    return [text, shown](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        ASSERT_NE(box, nullptr) << modal->metaObject()->className();
        if (shown)
            *shown = box->text();
        for (QAbstractButton *button : box->buttons()) {
            if (button->text().remove(u'&').startsWith(text)) {
                button->click();
                return;
            }
        }
        ADD_FAILURE() << "no button " << text.toStdString() << " in: " << box->text().toStdString();
        box->reject();
    };
}

Modal::Answer standard(QMessageBox::StandardButton button, QString *shown = nullptr)
{
    return [button, shown](QWidget *modal) {
        if (auto *box = qobject_cast<QMessageBox *>(modal); shown && box)
            *shown = box->text();
        Modal::clickButton(modal, button);
    };
}

// The text a window that has ended left behind.
RecoveryFiles::Entry leftover(const QString &original, const QByteArray &bytes)
{
    QProcess ended;
    ended.start(QStringLiteral("true"));
    ended.waitForFinished();
    RecoveryFiles::Entry entry;
    entry.owner = RecoveryFiles::Process::current();
    entry.owner.pid = ended.processId() ? ended.processId() : 999999;
    entry.owner.started = "1";
    entry.originalPath = original;
    entry.codePage = CodePage(CodePage::Set::Utf8);
    entry.bytes = bytes;
    return entry;
}

// The folder's entries go with each test: the folder is this test process's.
void emptyRecoveryFolder()
{
    const QDir folder(RecoveryFiles::folder());
    for (const QString &name : folder.entryList({QStringLiteral("*.rec")}, QDir::Files))
        QFile::remove(folder.filePath(name));
}

class RecoveryMenu : public MainFormFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(RecoveryFiles::makeFolder());
        emptyRecoveryFolder();
        MainFormFixture::SetUp();
        original = dir.filePath(QStringLiteral("lost.htm"));
        left = RecoveryFiles::folder() + QStringLiteral("/left.rec");
    }
    void TearDown() override
    {
        MainFormFixture::TearDown();
        emptyRecoveryFolder();
    }

    // A window starts with lost.htm's unsaved text left behind, and the
    // user answers the question with "Później".
    void startAndPutOff()
    {
        QFile disk(original);
        ASSERT_TRUE(disk.open(QIODevice::WriteOnly));
        disk.write("on disk");
        disk.close();
        ASSERT_TRUE(RecoveryFiles::write(left, leftover(original, Kept.toByteArray())).ok());
        form.reset();
        {
            ModalAnswer later(click(QStringLiteral("Później")));
            open({});
            ASSERT_TRUE(QTest::qWaitFor([&later] { return later.answered(); }));
        }
        ASSERT_TRUE(text().isEmpty());
        ASSERT_TRUE(QFile::exists(left));
    }
    QMenu *fileMenu() const { return form->findChild<QMenu *>(QStringLiteral("Plik1")); }
    // Opens Plik as the user does, which runs its enabling rules.
    bool recoveryItemEnabled()
    {
        QMenu *menu = fileMenu();
        menu->popup(form->mapToGlobal(QPoint(10, 10)));
        EXPECT_TRUE(QTest::qWaitForWindowExposed(menu));
        const bool enabled = form->item("Odzyskajtekst1")->isEnabled();
        menu->hide();
        QCoreApplication::processEvents();
        return enabled;
    }
    // Chooses "Odzyskaj tekst..." in the open Plik menu by its access key.
    void chooseRecoveryItem()
    {
        QMenu *menu = fileMenu();
        menu->popup(form->mapToGlobal(QPoint(10, 10)));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        QTest::keyClick(menu, Qt::Key_T);
        menu->hide();
    }

    static constexpr QByteArrayView Kept = "<P>\xC5\xBC\xC3\xB3\xC5\x82w</P>\r\nnowe";
    QTemporaryDir dir;
    QString original;
    QString left;
};

} // namespace

TEST_F(RecoveryMenu, TextPutOffIsOfferedAgainFromTheFileMenuAndRecovered)
{
    startAndPutOff();
    EXPECT_FALSE(form->document().Modified);
    EXPECT_EQ(AccessKeys::accessKey(form->item("Odzyskajtekst1")->text()), QChar(u't'));
    ASSERT_TRUE(recoveryItemEnabled());
    QString shown;
    {
        ModalAnswer recover(click(QStringLiteral("Odzyskaj"), &shown));
        chooseRecoveryItem();
    }
    EXPECT_TRUE(shown.contains(FilePath::shown(original))) << shown.toStdString();
    EXPECT_EQ(text(), QStringLiteral("<P>żółw</P>\r\nnowe"));
    EXPECT_TRUE(form->document().Modified);
    EXPECT_EQ(form->document().CurrentFileName, original);
    // The text is this window's own now: kept under its name and owner, and
    // offered by no window again.
    EXPECT_FALSE(QFile::exists(left));
    QFile own(RecoveryFiles::ownFile());
    ASSERT_TRUE(own.open(QIODevice::ReadOnly));
    const std::optional<RecoveryFiles::Entry> entry = RecoveryFiles::decode(own.readAll());
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->owner, RecoveryFiles::Process::current());
    EXPECT_EQ(entry->bytes, Kept.toByteArray());
    EXPECT_TRUE(RecoveryFiles::leftovers().isEmpty());
    EXPECT_FALSE(recoveryItemEnabled());
    ASSERT_TRUE(form->Zapisz1Click());
    QFile saved(original);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), Kept.toByteArray());
    EXPECT_FALSE(QFile::exists(RecoveryFiles::ownFile()));
}

namespace {

struct ModifiedCase {
    const char *what;
    QMessageBox::StandardButton answer;
    bool recovered;
};

void PrintTo(const ModifiedCase &c, std::ostream *os)
{
    *os << c.what;
}

class RecoveryOverModifiedText : public RecoveryMenu, public testing::WithParamInterface<ModifiedCase>
{
};

} // namespace

TEST_P(RecoveryOverModifiedText, AsksAboutTheUnsavedChangesFirst)
{
    const ModifiedCase &c = GetParam();
    startAndPutOff();
    key(Qt::Key_X);
    ASSERT_TRUE(form->document().Modified);
    QString asked;
    {
        ModalAnswer recover(click(QStringLiteral("Odzyskaj")));
        ModalAnswer unsaved(standard(c.answer, &asked));
        chooseRecoveryItem();
    }
    EXPECT_EQ(asked, QStringLiteral("Czy chcesz zapisać zmiany?"));
    EXPECT_TRUE(form->document().Modified);
    EXPECT_EQ(text(), c.recovered ? QStringLiteral("<P>żółw</P>\r\nnowe") : QStringLiteral("x"));
    EXPECT_EQ(QFile::exists(left), !c.recovered);
    EXPECT_EQ(recoveryItemEnabled(), !c.recovered);
}

INSTANTIATE_TEST_SUITE_P(Answers, RecoveryOverModifiedText,
                         testing::Values(ModifiedCase{"Cancel keeps both texts", QMessageBox::Cancel, false},
                                         ModifiedCase{"No recovers", QMessageBox::No, true}),
                         PrintedName());

TEST_F(RecoveryMenu, NothingLeftDisablesTheItemAndItsCommandSaysSo)
{
    EXPECT_FALSE(recoveryItemEnabled());
    // The window's own unsaved text is no leftover.
    form->document().recovery().setDelays(30, 300);
    key(Qt::Key_A);
    ASSERT_TRUE(QTest::qWaitFor([] { return QFile::exists(RecoveryFiles::ownFile()); }, 3000));
    form->document().recovery().finish();
    EXPECT_FALSE(recoveryItemEnabled());
    QString shown;
    {
        ModalAnswer note(standard(QMessageBox::Ok, &shown));
        form->Odzyskajtekst1Click();
    }
    EXPECT_EQ(shown, QStringLiteral("Nie ma tekstu do odzyskania."));
    EXPECT_EQ(text(), QStringLiteral("a"));
}

namespace {

enum class Owner { Ended, ThisProcess, Running };

struct FolderCase {
    const char *what;
    Owner owner;
    qsizetype textBytes;
    qsizetype pathBytes;
    qsizetype cut; // bytes taken off the file's end
    bool left;
};

void PrintTo(const FolderCase &c, std::ostream *os)
{
    *os << c.what;
}

class LeftoverCheck : public testing::TestWithParam<FolderCase>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(RecoveryFiles::makeFolder());
        emptyRecoveryFolder();
    }
    void TearDown() override { emptyRecoveryFolder(); }
};

// A process that runs: this test's parent.
RecoveryFiles::Process parentProcess()
{
    RecoveryFiles::Process parent = RecoveryFiles::Process::current();
    parent.pid = ::getppid();
    QFile stat(QStringLiteral("/proc/%1/stat").arg(parent.pid));
    if (stat.open(QIODevice::ReadOnly)) {
        const QByteArray line = stat.readAll();
        parent.started = line.sliced(line.lastIndexOf(')') + 2).split(' ').value(19);
        // It runs another program than this test: the one it records.
        parent.program = line.sliced(line.indexOf('(') + 1, line.lastIndexOf(')') - line.indexOf('(') - 1);
    }
    return parent;
}

} // namespace

// The cheap check of the enabling rule, which reads only the headers, agrees
// with the list the question goes through.
TEST_P(LeftoverCheck, AgreesWithTheLeftoversOffered)
{
    const FolderCase &c = GetParam();
    RecoveryFiles::Entry entry = leftover(u'/' + QString(c.pathBytes, u'p'), QByteArray(c.textBytes, 'x'));
    if (c.owner == Owner::ThisProcess)
        entry.owner = RecoveryFiles::Process::current();
    if (c.owner == Owner::Running)
        entry.owner = parentProcess();
    QByteArray data = RecoveryFiles::encode(entry);
    data.chop(c.cut);
    QFile file(RecoveryFiles::folder() + QStringLiteral("/other.rec"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(data), data.size());
    file.close();
    EXPECT_EQ(RecoveryFiles::anyLeftover(), c.left);
    EXPECT_EQ(RecoveryFiles::leftovers().size(), c.left ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Folder, LeftoverCheck,
    testing::Values(FolderCase{"an ended window's text", Owner::Ended, 10, 8, 0, true},
                    FolderCase{"this window's own text", Owner::ThisProcess, 10, 8, 0, false},
                    FolderCase{"a running window's text", Owner::Running, 10, 8, 0, false},
                    FolderCase{"a file cut short", Owner::Ended, 10, 8, 1, false},
                    FolderCase{"a text longer than a header", Owner::Ended, 100000, 8, 0, true},
                    FolderCase{"a name as long as a path may be", Owner::Ended, 10, 4095, 0, true},
                    FolderCase{"an empty text", Owner::Ended, 0, 8, 0, true}),
    PrintedName());
