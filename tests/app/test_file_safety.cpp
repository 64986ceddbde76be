// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainFormFixture.h"

#include "session/RecoveryFiles.h"
#include "session/RecoveryKeeper.h"
#include "files/FilePath.h"

#include "support/CaseName.h"
#include "support/ModalHelper.h"
#include "support/QtPrinters.h"

#include <QFile>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrl>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

// Drives the main form against real files and checks what a save, a reload or a recovery leaves
// behind: the bytes on disk, the Modified flag and the text of the message. A typical test opens a
// file in a temporary folder, changes the text or the file from outside, and then saves. The
// answer to a message box is set up as a ModalAnswer before the call that opens the box, because
// that call returns only once the box is answered. FileSafety owns the folder, FullDisk adds a
// tiny file system that can be filled up, and Recovery works with short delays and with entries
// left by other processes.
QByteArray readBytes(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened reads as "<missing>", so a failed comparison tells it apart
    // from an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The default mode replaces the old content, while Append adds to it. A failed assertion leaves
// only this helper, so the calling test goes on.
void writeBytes(const QString &path, const QByteArray &bytes, QIODevice::OpenMode mode = QIODevice::WriteOnly)
{
    QFile f(path);
    ASSERT_TRUE(f.open(mode));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// Clicks the message box button whose text (access key aside) starts so.
Modal::Answer click(const QString &text, QString *shown = nullptr)
{
    // The text is captured by copy but shown is a plain pointer, so the string behind it must
    // outlive the answer.
    return [text, shown](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        ASSERT_NE(box, nullptr) << modal->metaObject()->className();
        if (shown)
            *shown = box->text();
        for (QAbstractButton *button : box->buttons()) {
            // Qt marks the access key with an ampersand, so "&Anuluj" is compared as "Anuluj". The
            // beginning is enough, and the first button that fits is clicked.
            if (button->text().remove(u'&').startsWith(text)) {
                button->click();
                return;
            }
        }
        // Rejecting the box lets the waiting call return, so a missing button fails the test and
        // does not hang it.
        ADD_FAILURE() << "no button " << text.toStdString() << " in: " << box->text().toStdString();
        box->reject();
    };
}

// Picks the button by its standard code, so the wording of its label does not matter. For a dialog
// that is no QMessageBox, shown stays untouched and the click is still tried.
Modal::Answer standard(QMessageBox::StandardButton button, QString *shown = nullptr)
{
    return [button, shown](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (shown && box)
            *shown = box->text();
        Modal::clickButton(modal, button);
    };
}

class FileSafety : public MainFormFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        MainFormFixture::SetUp();
    }
    QString path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }
    // Opens a file of these bytes and types a letter at its start.
    void openAndType(const QString &file, const QByteArray &bytes)
    {
        writeBytes(file, bytes);
        ASSERT_TRUE(form->openDocument(file, false));
        key(Qt::Key_X);
        ASSERT_TRUE(form->document().Modified);
    }

    // Removes the folder with its content when destroyed. As a member of the derived class it goes
    // before the members of MainFormFixture do.
    QTemporaryDir dir;
};

} // namespace

TEST_F(FileSafety, AnotherProgramsAppendIsAskedAboutBeforeSaving)
{
    const QString file = path("page.htm");
    openAndType(file, "<P>a</P>\r\n");
    writeBytes(file, "appended\r\n", QIODevice::Append);
    QString shown;
    {
        ModalAnswer cancel(click(QStringLiteral("Anuluj"), &shown));
        EXPECT_FALSE(form->Zapisz1Click());
    }
    EXPECT_TRUE(shown.contains(file)) << shown.toStdString();
    EXPECT_EQ(readBytes(file), "<P>a</P>\r\nappended\r\n");
    EXPECT_TRUE(form->document().Modified);
    {
        ModalAnswer overwrite(click(QStringLiteral("Zastąp")));
        EXPECT_TRUE(form->Zapisz1Click());
    }
    EXPECT_EQ(readBytes(file), "x<P>a</P>\r\n");
    // The file as saved is the editor's own: the next save asks nothing.
    key(Qt::Key_Y);
    EXPECT_TRUE(form->Zapisz1Click());
    EXPECT_EQ(readBytes(file), "xy<P>a</P>\r\n");
}

TEST_F(FileSafety, ReloadingAChangedFileAsksOnceMoreWhenTheTextIsModified)
{
    const QString file = path("page.htm");
    openAndType(file, "old");
    writeBytes(file, "theirs");
    {
        ModalAnswer reload(click(QStringLiteral("Wczytaj")));
        ModalAnswer sure(standard(QMessageBox::Yes));
        EXPECT_FALSE(form->Zapisz1Click());
    }
    EXPECT_EQ(text(), QStringLiteral("theirs"));
    EXPECT_FALSE(form->document().Modified);
    EXPECT_EQ(readBytes(file), "theirs");
}

// Refusing must leave the disk without the file and the text in the editor, so that the second
// save can still write all of "xold".
TEST_F(FileSafety, ADeletedFileIsMadeAgainOnlyWhenTheUserAgrees)
{
    const QString file = path("page.htm");
    openAndType(file, "old");
    ASSERT_TRUE(QFile::remove(file));
    {
        ModalAnswer no(standard(QMessageBox::No));
        EXPECT_FALSE(form->Zapisz1Click());
    }
    EXPECT_FALSE(QFile::exists(file));
    {
        ModalAnswer yes(standard(QMessageBox::Yes));
        EXPECT_TRUE(form->Zapisz1Click());
    }
    EXPECT_EQ(readBytes(file), "xold");
}

TEST_F(FileSafety, TheWindowComingBackOffersToReadTheChangedFileOfAModifiedPage)
{
    const QString file = path("page.htm");
    openAndType(file, "old");
    writeBytes(file, "new from elsewhere");
    {
        ModalAnswer reload(click(QStringLiteral("Wczytaj")));
        ModalAnswer sure(standard(QMessageBox::Yes));
        QEvent activation(QEvent::ActivationChange);
        QCoreApplication::sendEvent(form.get(), &activation);
        ASSERT_TRUE(QTest::qWaitFor([&] { return reload.answered() && sure.answered(); }));
    }
    EXPECT_EQ(text(), QStringLiteral("new from elsewhere"));
    EXPECT_FALSE(form->document().Modified);
    // Nothing changed since: coming back asks nothing.
    QEvent again(QEvent::ActivationChange);
    QCoreApplication::sendEvent(form.get(), &again);
    QTest::qWait(50);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

namespace {

// A page removed on disk while open, its text typed into or not.
class DeletedPage : public FileSafety, public testing::WithParamInterface<bool>
{
protected:
    void activate()
    {
        QEvent activation(QEvent::ActivationChange);
        QCoreApplication::sendEvent(form.get(), &activation);
    }
};

} // namespace

TEST_P(DeletedPage, IsNotedWhenTheWindowComesBackAndCountsAsModified)
{
    const bool typed = GetParam();
    const QString file = path("page.htm");
    writeBytes(file, "old");
    ASSERT_TRUE(form->openDocument(file, false));
    if (typed)
        key(Qt::Key_X);
    ASSERT_TRUE(QFile::remove(file));
    QString shown;
    {
        ModalAnswer note(standard(QMessageBox::Ok, &shown));
        activate();
        ASSERT_TRUE(QTest::qWaitFor([&note] { return note.answered(); }));
    }
    EXPECT_TRUE(shown.contains(QStringLiteral("Pliku %1 nie ma już na dysku").arg(file))) << shown.toStdString();
    EXPECT_TRUE(form->document().Modified);
    // Noted once: coming back again asks nothing.
    activate();
    QTest::qWait(50);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // Closing asks; Cancel keeps the window and its text.
    {
        ModalAnswer cancel(standard(QMessageBox::Cancel));
        form->close();
    }
    EXPECT_TRUE(form->isVisible());
    // Saving asks before it makes the file again.
    shown.clear();
    {
        ModalAnswer yes(standard(QMessageBox::Yes, &shown));
        EXPECT_TRUE(form->Zapisz1Click());
    }
    EXPECT_TRUE(shown.contains(QStringLiteral("tworząc plik na nowo"))) << shown.toStdString();
    EXPECT_EQ(readBytes(file), typed ? "xold" : "old");
    EXPECT_FALSE(form->document().Modified);
}

INSTANTIATE_TEST_SUITE_P(TypedOrNot, DeletedPage, testing::Bool(),
                         NamedBy(CaseName::Is<true>{"Typed", "Untouched"}));

namespace {

struct ReadOnlyCase {
    bool beforeOpening; // made read-only before the page was opened, or after
    bool replace; // the answer
};

void PrintTo(const ReadOnlyCase &c, std::ostream *os)
{
    *os << (c.beforeOpening ? "before opening " : "after opening ") << (c.replace ? "Yes" : "No");
}

class ReadOnlyPage : public FileSafety, public testing::WithParamInterface<ReadOnlyCase>
{
protected:
    static mode_t modeOf(const QString &file)
    {
        struct stat st;
        return ::stat(QFile::encodeName(file).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
    }
    static void makeReadOnly(const QString &file)
    {
        ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0444), 0);
    }
};

} // namespace

TEST_P(ReadOnlyPage, IsReplacedOnlyWhenTheUserAgreesAndStaysReadOnly)
{
    const ReadOnlyCase c = GetParam();
    const QString file = path("page.htm");
    writeBytes(file, "old");
    if (c.beforeOpening)
        makeReadOnly(file);
    ASSERT_TRUE(form->openDocument(file, false));
    key(Qt::Key_X);
    if (!c.beforeOpening)
        makeReadOnly(file);
    QString shown;
    {
        ModalAnswer answer(standard(c.replace ? QMessageBox::Yes : QMessageBox::No, &shown));
        EXPECT_EQ(form->Zapisz1Click(), c.replace);
    }
    EXPECT_EQ(shown, QStringLiteral("Plik %1 jest tylko do odczytu. Zapisać go mimo to?").arg(file));
    EXPECT_EQ(readBytes(file), c.replace ? "xold" : "old");
    EXPECT_EQ(modeOf(file), mode_t(0444));
    EXPECT_EQ(form->document().Modified, !c.replace);
    if (c.replace)
        return;
    // Closing that asked to save stops at the No.
    {
        ModalAnswer save(standard(QMessageBox::Yes));
        ModalAnswer keep(standard(QMessageBox::No));
        form->close();
    }
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(readBytes(file), "old");
    form->document().Modified = false;
}

INSTANTIATE_TEST_SUITE_P(Answers, ReadOnlyPage,
                         testing::Values(ReadOnlyCase{true, false}, ReadOnlyCase{true, true},
                                         ReadOnlyCase{false, false}, ReadOnlyCase{false, true}),
                         PrintedName());

TEST_F(FileSafety, TheSecondOfTwoWindowsIsAskedBeforeItWipesTheFirstsSave)
{
    const QString file = path("page.htm");
    writeBytes(file, "base");
    ASSERT_TRUE(form->openDocument(file, false));
    TForm1 second;
    second.show();
    ASSERT_TRUE(second.openDocument(file, false));
    key(Qt::Key_A);
    ASSERT_TRUE(form->Zapisz1Click());
    second.htmlCode()->insertPlainText(QStringLiteral("B"));
    {
        ModalAnswer cancel(click(QStringLiteral("Anuluj")));
        EXPECT_FALSE(second.Zapisz1Click());
    }
    EXPECT_EQ(readBytes(file), "abase");
    second.document().Modified = false;
}

namespace {

// One page to be saved on a full disk. The name becomes part of the test's name.
struct FullDiskCase {
    const char *name;
    // A size of 0 is a case of its own: an empty file needs no data blocks, so it fails only when
    // the disk has no room for another file either.
    qsizetype size; // of the page to save
    // Gives the page a second hard link. Replacing the file by renaming a new one over it would
    // part the two names, so the bytes have to go into the existing file.
    bool twoLinks; // written in place
};

class FullDisk : public FileSafety, public testing::WithParamInterface<FullDiskCase>
{
protected:
    void SetUp() override
    {
        FileSafety::SetUp();
        // The member hides the system call of the same name, which is why the call below is
        // written with a leading "::".
        mount = dir.filePath(QStringLiteral("small"));
        ASSERT_TRUE(QDir().mkpath(mount));
        // With 64 KiB and 64 inodes the disk is quickly filled. Mounting needs privileges; where
        // they are lacking the test is skipped and mounted stays false, so TearDown touches
        // neither the environment nor the mount.
        if (::mount("tmpfs", QFile::encodeName(mount).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                    "size=64k,nr_inodes=64")
            != 0)
            GTEST_SKIP() << "a small tmpfs cannot be mounted here (" << std::strerror(errno)
                         << "); the save's own checks are tested by the failing-producer test";
        mounted = true;
        // The whole disk is full: the recovery folder too.
        oldState = qgetenv("XDG_STATE_HOME");
        qputenv("XDG_STATE_HOME", QFile::encodeName(mount + QStringLiteral("/state")));
    }
    void TearDown() override
    {
        // The form's fixture is taken down while the small disk and its recovery folder are still
        // there; both are undone afterwards.
        FileSafety::TearDown();
        if (mounted)
            qputenv("XDG_STATE_HOME", oldState);
        // MNT_DETACH takes the mount out of the tree at once, even if a file on it is still open,
        // so the temporary folder can be removed after it.
        if (mounted)
            ::umount2(QFile::encodeName(mount).constData(), MNT_DETACH);
    }
    // Fills the disk's blocks and, for a page of no bytes, its files too.
    void fill(bool files)
    {
        QFile filler(mount + QStringLiteral("/filler"));
        // Unbuffered, so that each write reaches the file system. A buffer could accept the block
        // and hide that the disk is full.
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'f');
        // Ends at the first block that is refused or cut short. A disk of 64 KiB holds at most 16
        // blocks of 4096 bytes.
        while (filler.write(block) == block.size()) {
        }
        // The limit of 1000 is only a guard, as creating a file fails once the 64 inodes are used
        // up. When files is false the loop does not run at all.
        for (int i = 0; files && i < 1000; ++i) {
            QFile empty(mount + QStringLiteral("/empty%1").arg(i));
            if (!empty.open(QIODevice::WriteOnly))
                break;
        }
    }

    QString mount;
    // Set only after the mount succeeded; TearDown goes by it.
    bool mounted = false;
    QByteArray oldState;
};

// googletest finds this by argument lookup and prints the case's name in place of its raw bytes.
void PrintTo(const FullDiskCase &c, std::ostream *os)
{
    *os << c.name;
}

} // namespace

TEST_P(FullDisk, KeepsTheOldFileAndSaysSo)
{
    const FullDiskCase c = GetParam();
    const QString file = mount + QStringLiteral("/page.htm");
    const QByteArray old("<P>stara tre\xB6\xE6</P>\r\n");
    writeBytes(file, old);
    if (c.twoLinks) {
        ASSERT_EQ(::link(QFile::encodeName(file).constData(), QFile::encodeName(mount + "/other.htm").constData()), 0);
    }
    ASSERT_TRUE(form->openDocument(file, false));
    fill(c.size == 0);
    QTextCursor all(form->htmlCode()->document());
    all.select(QTextCursor::Document);
    all.insertText(QString(c.size, u'a'));
    ASSERT_TRUE(form->document().Modified);
    QString shown;
    {
        ModalAnswer error([&shown](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            ASSERT_NE(box, nullptr);
            shown = box->text();
            box->accept();
        });
        EXPECT_FALSE(form->Zapisz1Click());
    }
    EXPECT_EQ(readBytes(file), old);
    EXPECT_TRUE(form->document().Modified);
    EXPECT_TRUE(shown.contains(file)) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("Brak miejsca na dysku"))) << shown.toStdString();
    // Closing asks again, and Cancel keeps the window.
    {
        ModalAnswer cancel(standard(QMessageBox::Cancel));
        form->close();
    }
    EXPECT_TRUE(form->isVisible());
    form->document().Modified = false;
}

INSTANTIATE_TEST_SUITE_P(Sizes, FullDisk,
                         testing::Values(FullDiskCase{"Empty", 0, false}, FullDiskCase{"NineBytes", 9, false},
                                         FullDiskCase{"FourKiB", 4096, false},
                                         FullDiskCase{"TenKiB", 10240, false},
                                         FullDiskCase{"OneMiB", 1 << 20, false},
                                         FullDiskCase{"NineBytesInPlace", 9, true},
                                         FullDiskCase{"TenKiBInPlace", 10240, true}),
                         NamedBy(CaseName::Name()));

namespace {

// Runs work as an ordinary user when the test runs as root, who may write
// in any folder.
template <typename Work>
void asUser(Work work)
{
    const uid_t user = ::geteuid() == 0 ? 65534 : ::geteuid();
    if (user != ::geteuid()) {
        ASSERT_EQ(::seteuid(user), 0);
    }
    work();
    // seteuid leaves the real user id at 0, which is how a run as root is recognised and gets its
    // rights back. A fatal assertion inside work leaves only work itself, so this step is still
    // reached.
    if (::getuid() == 0) {
        ASSERT_EQ(::seteuid(0), 0);
    }
}

} // namespace

TEST_F(FileSafety, AReadOnlyFolderIsNamedInTheMessageAndItsWritableFileSaves)
{
    const QString folder = path("locked");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString file = folder + QStringLiteral("/page.htm");
    writeBytes(file, "old");
    const uid_t user = ::geteuid() == 0 ? 65534 : ::geteuid();
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    ASSERT_EQ(::chown(QFile::encodeName(file).constData(), user, gid_t(-1)), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
    // The user's own recovery folder takes the copy of the old bytes.
    const QString state = path("state");
    ASSERT_TRUE(QDir().mkpath(state));
    ASSERT_EQ(::chown(QFile::encodeName(state).constData(), user, gid_t(-1)), 0);
    const QByteArray oldState = qgetenv("XDG_STATE_HOME");
    qputenv("XDG_STATE_HOME", QFile::encodeName(state));
    ASSERT_TRUE(form->openDocument(file, false));
    key(Qt::Key_N);
    // The typing made the folder (for the lock) as root: it is the user's.
    for (const QString &made : {state + QStringLiteral("/veltrane"), RecoveryFiles::folder(), RecoveryFiles::lockFile(file)})
        ::chown(QFile::encodeName(made).constData(), user, gid_t(-1));
    asUser([&] { EXPECT_TRUE(form->Zapisz1Click()); });
    qputenv("XDG_STATE_HOME", oldState);
    EXPECT_EQ(readBytes(file), "nold");
    // A new name in that folder cannot be made.
    form->document().CurrentFileName = folder + QStringLiteral("/new.htm");
    form->document().Modified = true;
    QString shown;
    {
        ModalAnswer error([&shown](QWidget *modal) {
            shown = qobject_cast<QMessageBox *>(modal)->text();
            Modal::accept(modal);
        });
        asUser([&] { EXPECT_FALSE(form->Zapisz1Click()); });
    }
    EXPECT_TRUE(shown.contains(QStringLiteral("Brak uprawnień do zapisu w folderze ") + folder))
        << shown.toStdString();
    EXPECT_TRUE(form->document().Modified);
    form->document().Modified = false;
}

TEST_F(FileSafety, ANameThatIsNotUtf8OpensAndSavesFromTheCommandLineAndADrop)
{
    // B1 EA B3 is not valid UTF-8, so the name is built from bytes and turned into a QString by
    // FilePath.
    const QByteArray bytes = QFile::encodeName(dir.path()) + "/plik \xB1\xEA\xB3.htm";
    const QString file = FilePath::fromBytes(bytes);
    {
        // System calls take the raw bytes, so the file is made without relying on the name
        // conversion under test.
        const int fd = ::open(bytes.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, "abc", 3), 3);
        ::close(fd);
    }
    open({file});
    EXPECT_EQ(text(), QStringLiteral("abc"));
    key(Qt::Key_Z);
    ASSERT_TRUE(form->Zapisz1Click());
    struct stat st;
    // Looked up by its raw name: three bytes plus the typed "z" make four, so the save reached
    // this very file and not one with an altered name.
    ASSERT_EQ(::stat(bytes.constData(), &st), 0);
    EXPECT_EQ(st.st_size, 4);
    // Dropped: the address carries the same bytes.
    writeBytes(path("other.htm"), "other");
    // Another document is opened first, so the "zabc" below can only come from the drop.
    ASSERT_TRUE(form->openDocument(path("other.htm"), false));
    QMimeData drop;
    // Slashes are left as they are, while a byte such as 0xB1 becomes %B1.
    drop.setUrls({QUrl::fromEncoded("file://" + bytes.toPercentEncoding("/"))});
    const QString dropped = DocumentManager::droppedFile(drop);
    EXPECT_EQ(FilePath::toBytes(dropped), bytes);
    form->document().openDropped(dropped);
    EXPECT_EQ(text(), QStringLiteral("zabc"));
    ::unlink(bytes.constData());
}

namespace {

class Recovery : public FileSafety
{
protected:
    void SetUp() override
    {
        FileSafety::SetUp();
        // Short delays let the recovery file appear well within the 3000 ms the tests wait for it.
        form->document().recovery().setDelays(30, 300);
    }
    static std::optional<RecoveryFiles::Entry> entryIn(const QString &file)
    {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            return std::nullopt;
        return RecoveryFiles::decode(f.readAll());
    }
    // An entry of a process that has ended.
    static RecoveryFiles::Entry leftover(const QString &original, const QByteArray &bytes)
    {
        QProcess ended;
        ended.start(QStringLiteral("true"));
        ended.waitForFinished();
        RecoveryFiles::Entry entry;
        entry.owner = RecoveryFiles::Process::current();
        // processId() is 0 once the process has ended, and then 999999 is used.
        entry.owner.pid = ended.processId() ? ended.processId() : 999999;
        // A process is known by its pid and its start time together, so this value keeps the entry
        // from matching a running process that happens to have the same pid.
        entry.owner.started = "1";
        entry.originalPath = original;
        entry.codePage = CodePage(CodePage::Set::Utf8);
        entry.bytes = bytes;
        return entry;
    }
};

} // namespace

TEST_F(Recovery, KeepsTheTextAfterAPauseAndDropsItOnSave)
{
    const QString file = path("page.htm");
    openAndType(file, "<P>\xC5\xBC</P>\r\nb");
    const QString own = RecoveryFiles::ownFile();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(own); }, 3000));
    form->document().recovery().finish();
    const std::optional<RecoveryFiles::Entry> entry = entryIn(own);
    ASSERT_TRUE(entry);
    // The letter C5 BC and the CR LF come back as they were in the file; only the typed "x" is
    // new.
    EXPECT_EQ(entry->bytes, "x<P>\xC5\xBC</P>\r\nb");
    EXPECT_EQ(entry->originalPath, file);
    EXPECT_EQ(entry->codePage.set(), CodePage::Set::Utf8);
    EXPECT_EQ(entry->owner, RecoveryFiles::Process::current());
    // The lock tells other windows; a save takes both away.
    EXPECT_TRUE(QFile::exists(RecoveryFiles::lockFile(file)));
    ASSERT_TRUE(form->Zapisz1Click());
    EXPECT_FALSE(QFile::exists(own));
    EXPECT_FALSE(QFile::exists(RecoveryFiles::lockFile(file)));
}

TEST_F(Recovery, NewAndClosingWithoutSavingDropTheText)
{
    const QString own = RecoveryFiles::ownFile();
    // The first round goes through New, the second closes the form. Closing comes last because the
    // first round needs the window to stay open.
    for (const bool close : {false, true}) {
        SCOPED_TRACE(close);
        key(Qt::Key_A);
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(own); }, 3000));
        ModalAnswer no(standard(QMessageBox::No));
        if (close)
            form->close();
        else
            form->Nowy1Click();
        EXPECT_FALSE(QFile::exists(own));
    }
}

TEST_F(Recovery, ALeftoverIsOfferedAtStartAndRecoveredAsAModifiedDocument)
{
    const QString original = path("lost.htm");
    writeBytes(original, "on disk");
    ASSERT_TRUE(RecoveryFiles::makeFolder());
    const QString file = RecoveryFiles::folder() + QStringLiteral("/left.rec");
    const QByteArray bytes("<P>\xC5\xBC\xC3\xB3\xC5\x82w</P>\r\n\xFF stray");
    ASSERT_TRUE(RecoveryFiles::write(file, leftover(original, bytes)).ok());
    form.reset();
    {
        ModalAnswer recover(click(QStringLiteral("Odzyskaj")));
        open({});
        ASSERT_TRUE(QTest::qWaitFor([&recover] { return recover.answered(); }));
    }
    EXPECT_TRUE(form->document().Modified);
    EXPECT_EQ(form->document().CurrentFileName, original);
    EXPECT_FALSE(QFile::exists(file));
    ASSERT_TRUE(form->Zapisz1Click());
    EXPECT_EQ(readBytes(original), bytes);
    EXPECT_FALSE(QFile::exists(RecoveryFiles::ownFile()));
}

TEST_F(Recovery, LaterKeepsALeftoverAndRemoveDeletesIt)
{
    ASSERT_TRUE(RecoveryFiles::makeFolder());
    const QString file = RecoveryFiles::folder() + QStringLiteral("/left.rec");
    ASSERT_TRUE(RecoveryFiles::write(file, leftover({}, "abc")).ok());
    for (const char *answer : {"Później", "Usuń"}) {
        SCOPED_TRACE(answer);
        form.reset();
        {
            ModalAnswer reply(click(QString::fromUtf8(answer)));
            open({});
            ASSERT_TRUE(QTest::qWaitFor([&reply] { return reply.answered(); }));
        }
        EXPECT_TRUE(text().isEmpty());
        EXPECT_FALSE(form->document().Modified);
        EXPECT_EQ(QFile::exists(file), QByteArray(answer) == "Później");
    }
    QFile::remove(file);
}

TEST_F(Recovery, AFileHeldModifiedByAnotherRunningWindowIsAskedAbout)
{
    const QString file = path("held.htm");
    writeBytes(file, "held");
    ASSERT_TRUE(RecoveryFiles::makeFolder());
    // The lock of a process that runs: this test's parent.
    RecoveryFiles::Entry lock;
    lock.owner = RecoveryFiles::Process::current();
    lock.owner.pid = ::getppid();
    QFile stat(QStringLiteral("/proc/%1/stat").arg(::getppid()));
    ASSERT_TRUE(stat.open(QIODevice::ReadOnly));
    const QByteArray line = stat.readAll();
    lock.owner.started = line.sliced(line.lastIndexOf(')') + 2).split(' ').value(19);
    // It runs another program than this test: the one it records.
    lock.owner.program = line.sliced(line.indexOf('(') + 1, line.lastIndexOf(')') - line.indexOf('(') - 1);
    lock.originalPath = file;
    ASSERT_TRUE(RecoveryFiles::write(RecoveryFiles::lockFile(file), lock).ok());
    QString shown;
    {
        ModalAnswer no(standard(QMessageBox::No, &shown));
        EXPECT_FALSE(form->openDocument(file, false));
    }
    EXPECT_TRUE(shown.contains(file)) << shown.toStdString();
    EXPECT_TRUE(form->document().CurrentFileName.isEmpty());
    // A lock whose process is gone is not asked about.
    lock.owner.started = "1";
    ASSERT_TRUE(RecoveryFiles::write(RecoveryFiles::lockFile(file), lock).ok());
    EXPECT_TRUE(form->openDocument(file, false));
}
