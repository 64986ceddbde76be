// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainFormFixture.h"

#include "session/InterruptedSaves.h"
#include "session/RecoveryFiles.h"
#include "files/FilePath.h"
#include "files/FileSave.h"

#include "support/CaseName.h"
#include "support/ModalHelper.h"

#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray readBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

FileSave::Sum sum(const QByteArray &bytes)
{
    return {bytes.size(), ContentHash::of(bytes)};
}

// A process that has ended.
RecoveryFiles::Process ended()
{
    QProcess done;
    done.start(QStringLiteral("true"));
    done.waitForFinished();
    RecoveryFiles::Process gone = RecoveryFiles::Process::current();
    gone.pid = done.processId() ? done.processId() : 999999;
    gone.started = "1";
    return gone;
}

InterruptedSaves::Note sampleNote()
{
    InterruptedSaves::Note note;
    note.owner = RecoveryFiles::Process::current();
    note.path = FilePath::fromBytes("/tmp/strona \xB1.htm");
    note.copy = QStringLiteral("/tmp/.strona.htm.kopia.aB3xY9");
    note.old = {12, 0xABCDEF};
    note.written = {-1, 0};
    return note;
}

struct DamageCase {
    const char *name;
    QByteArray (*damage)(QByteArray note);
};

void PrintTo(const DamageCase &c, std::ostream *os)
{
    *os << c.name;
}

class DamagedNotes : public testing::TestWithParam<DamageCase>
{
};

} // namespace

TEST(SaveNotes, ComeBackAsTheyWereWritten)
{
    InterruptedSaves::Note note = sampleNote();
    for (const FileSave::Sum written : {FileSave::Sum{-1, 0}, FileSave::Sum{30, 0x1234}}) {
        note.written = written;
        const FileResult<InterruptedSaves::Note> back = InterruptedSaves::decode(InterruptedSaves::encode(note));
        ASSERT_TRUE(back.ok());
        EXPECT_EQ(back.value().owner, note.owner);
        EXPECT_EQ(FilePath::toBytes(back.value().path), FilePath::toBytes(note.path));
        EXPECT_EQ(back.value().copy, note.copy);
        EXPECT_EQ(back.value().old, note.old);
        EXPECT_EQ(back.value().written, note.written);
    }
}

TEST_P(DamagedNotes, AreRefused)
{
    const FileResult<InterruptedSaves::Note> back
        = InterruptedSaves::decode(GetParam().damage(InterruptedSaves::encode(sampleNote())));
    ASSERT_FALSE(back.ok());
    EXPECT_EQ(back.error().cause, FileError::Cause::Malformed);
}

INSTANTIATE_TEST_SUITE_P(
    Notes, DamagedNotes,
    testing::Values(DamageCase{"another magic", [](QByteArray n) { return n.replace("VELTRANE-SAVE 1", "VELTRANE-SAVE 2"); }},
                    DamageCase{"cut short", [](QByteArray n) { return n.first(n.size() - 5); }},
                    DamageCase{"empty", [](QByteArray) { return QByteArray(); }},
                    DamageCase{"without copy", [](QByteArray n) { return n.remove(n.indexOf("copy "), n.indexOf("old ") - n.indexOf("copy ")); }},
                    DamageCase{"copy twice", [](QByteArray n) { return n.insert(n.indexOf("old "), n.mid(n.indexOf("copy "), n.indexOf("old ") - n.indexOf("copy "))); }},
                    DamageCase{"size not a number", [](QByteArray n) { return n.replace("old 12 ", "old x12 "); }},
                    DamageCase{"relative path", [](QByteArray n) { return n.replace("path 2f", "path 2e2f"); }},
                    DamageCase{"no process", [](QByteArray n) { return n.replace(n.mid(n.indexOf("pid "), n.indexOf('\n', n.indexOf("pid ")) - n.indexOf("pid ")), "pid 0"); }}),
    PrintedName());

namespace {

class InterruptedSave : public MainFormFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(RecoveryFiles::makeFolder());
        MainFormFixture::SetUp();
        page = dir.filePath(QStringLiteral("page.htm"));
    }
    void TearDown() override
    {
        MainFormFixture::TearDown();
        for (const QString &file : QDir(RecoveryFiles::folder()).entryList(QDir::Files | QDir::Hidden))
            QFile::remove(RecoveryFiles::folder() + u'/' + file);
    }
    // What a save killed while it wrote leaves: the page torn, its two
    // names, the copy of the old bytes and the note of a gone process.
    InterruptedSaves::Note killedSave(const QByteArray &old, const QByteArray &onDisk, const QByteArray &written = {})
    {
        writeBytes(page, onDisk);
        ::link(QFile::encodeName(page).constData(), QFile::encodeName(dir.filePath(QStringLiteral("other.htm"))).constData());
        InterruptedSaves::Note note;
        note.owner = ended();
        note.path = page;
        note.copy = RecoveryFiles::folder() + QStringLiteral("/.page.htm.kopia.Ab12Cd");
        writeBytes(note.copy, old);
        note.old = sum(old);
        note.written = written.isEmpty() ? FileSave::Sum{} : sum(written);
        note.file = RecoveryFiles::folder() + QStringLiteral("/1-0.save");
        writeBytes(note.file, InterruptedSaves::encode(note));
        return note;
    }
    // Starts the window again as at the next start, answering the box with
    // the button of that text (nothing when empty); the box's text.
    QString restart(const QString &button)
    {
        form.reset();
        QString shown;
        if (button.isEmpty()) {
            open({});
            QTest::qWait(100);
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
            return {};
        }
        ModalAnswer answer([&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            ASSERT_NE(box, nullptr);
            shown = box->text();
            for (QAbstractButton *b : box->buttons()) {
                if (b->text() == button) {
                    b->click();
                    return;
                }
            }
            ADD_FAILURE() << "no button " << button.toStdString();
            box->reject();
        });
        open({});
        EXPECT_TRUE(QTest::qWaitFor([&answer] { return answer.answered(); }));
        return shown;
    }

    QTemporaryDir dir;
    QString page;
};

} // namespace

TEST_F(InterruptedSave, TheNextStartPutsTheOldVersionBackWhole)
{
    const InterruptedSaves::Note note = killedSave("<P>stara wersja</P>", "<P>nowa wer</P>");
    const QString shown = restart(QStringLiteral("Przywróć poprzednią wersję"));
    EXPECT_TRUE(shown.contains(page)) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("przerwane"))) << shown.toStdString();
    EXPECT_EQ(readBytes(page), "<P>stara wersja</P>");
    EXPECT_EQ(readBytes(dir.filePath(QStringLiteral("other.htm"))), "<P>stara wersja</P>");
    EXPECT_FALSE(QFile::exists(note.file));
    EXPECT_FALSE(QFile::exists(note.copy));
}

TEST_F(InterruptedSave, KeepingTheFileLeavesItAsItIsAndDropsTheCopy)
{
    const InterruptedSaves::Note note = killedSave("<P>stara wersja</P>", "<P>nowa wer</P>");
    restart(QStringLiteral("Zostaw plik bez zmian"));
    EXPECT_EQ(readBytes(page), "<P>nowa wer</P>");
    EXPECT_FALSE(QFile::exists(note.file));
    EXPECT_FALSE(QFile::exists(note.copy));
}

TEST_F(InterruptedSave, AWholeFileAsksNothing)
{
    for (const bool saved : {false, true}) {
        SCOPED_TRACE(saved);
        // Killed before the first byte, or after the last one was synced.
        const InterruptedSaves::Note note
            = saved ? killedSave("old", "new", "new") : killedSave("old", "old");
        restart({});
        EXPECT_EQ(readBytes(page), saved ? "new" : "old");
        EXPECT_FALSE(QFile::exists(note.file));
        EXPECT_FALSE(QFile::exists(note.copy));
        QFile::remove(dir.filePath(QStringLiteral("other.htm")));
    }
}

TEST_F(InterruptedSave, TheNoteOfARunningSaveIsLeftAlone)
{
    InterruptedSaves::Note note = killedSave("old", "ne");
    note.owner = RecoveryFiles::Process::current();
    note.owner.pid = ::getppid();
    QFile stat(QStringLiteral("/proc/%1/stat").arg(::getppid()));
    ASSERT_TRUE(stat.open(QIODevice::ReadOnly));
    const QByteArray line = stat.readAll();
    note.owner.started = line.sliced(line.lastIndexOf(')') + 2).split(' ').value(19);
    writeBytes(note.file, InterruptedSaves::encode(note));
    restart({});
    EXPECT_EQ(readBytes(page), "ne");
    EXPECT_TRUE(QFile::exists(note.file));
    // Its copy stays too when the page is opened.
    ASSERT_TRUE(form->openDocument(page, false));
    EXPECT_TRUE(QFile::exists(note.copy));
}

TEST_F(InterruptedSave, ACopyThatCannotBeWrittenBackStaysAndIsNamed)
{
    const InterruptedSaves::Note note = killedSave("old bytes", "new");
    // The page cannot be written: the old bytes stay in their copy.
    ASSERT_TRUE(QFile::remove(page));
    ASSERT_TRUE(QDir().mkdir(page));
    // Both boxes, the question and then the error, are answered as they come.
    QString error;
    QTimer answers;
    QObject::connect(&answers, &QTimer::timeout, &answers, [&error] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        for (QAbstractButton *b : box->buttons()) {
            if (b->text() == QStringLiteral("Przywróć poprzednią wersję")) {
                b->click();
                return;
            }
        }
        error = box->text();
        box->accept();
    });
    answers.start(20);
    form.reset();
    open({});
    EXPECT_TRUE(QTest::qWaitFor([&error] { return !error.isEmpty(); }));
    answers.stop();
    EXPECT_TRUE(error.contains(page)) << error.toStdString();
    EXPECT_TRUE(error.contains(note.copy)) << error.toStdString();
    EXPECT_EQ(readBytes(note.copy), "old bytes");
    EXPECT_TRUE(QFile::exists(note.file));
    QDir().rmdir(page);
}

TEST_F(InterruptedSave, ASaveInPlaceNotesItselfPrivatelyUntilItsBytesAreSynced)
{
    writeBytes(page, "old");
    ASSERT_EQ(::link(QFile::encodeName(page).constData(), QFile::encodeName(dir.filePath(QStringLiteral("b.htm"))).constData()), 0);
    const FileSave::Journal journal = InterruptedSaves::journal();
    QStringList during;
    const auto saved = FileSave::save(
        page,
        [&during](ByteSink &sink) {
            during = QDir(RecoveryFiles::folder()).entryList(QDir::Files | QDir::Hidden);
            return sink.write(QByteArray("new"));
        },
        &journal);
    ASSERT_TRUE(saved.ok());
    ASSERT_EQ(during.size(), 2) << during.join(u' ').toStdString();
    const QString note = RecoveryFiles::folder() + u'/' + during.filter(QStringLiteral(".save")).value(0);
    EXPECT_TRUE(during.filter(QStringLiteral(".page.htm.kopia.")).size() == 1) << during.join(u' ').toStdString();
    EXPECT_TRUE(QDir(RecoveryFiles::folder()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_EQ(readBytes(page), "new");
    // The note as it stood while the bytes were written.
    EXPECT_FALSE(QFile::exists(note));
}

TEST_F(InterruptedSave, TheNoteAndTheCopyAreForTheUserAlone)
{
    writeBytes(page, "old");
    ASSERT_EQ(::link(QFile::encodeName(page).constData(), QFile::encodeName(dir.filePath(QStringLiteral("b.htm"))).constData()), 0);
    const FileSave::Journal journal = InterruptedSaves::journal();
    const mode_t mask = ::umask(0);
    QList<mode_t> modes;
    FileSave::save(
        page,
        [&modes](ByteSink &sink) {
            for (const QString &file : QDir(RecoveryFiles::folder()).entryList(QDir::Files | QDir::Hidden)) {
                struct stat st;
                ::stat(QFile::encodeName(RecoveryFiles::folder() + u'/' + file).constData(), &st);
                modes << (st.st_mode & 0777);
            }
            return sink.write(QByteArray("new"));
        },
        &journal);
    ::umask(mask);
    EXPECT_EQ(modes, QList<mode_t>({0600, 0600}));
}

TEST_F(InterruptedSave, OpeningAPageRemovesWhatKilledSavesLeftAndNothingElse)
{
    writeBytes(page, "page");
    const QString folder = RecoveryFiles::folder();
    const QStringList left = {dir.filePath(QStringLiteral(".page.htm.Xy12Zq")),
                              dir.filePath(QStringLiteral(".page.htm.kopia.0aZ9bY")),
                              folder + QStringLiteral("/.page.htm.kopia.Qw3Er5")};
    const QStringList kept = {dir.filePath(QStringLiteral(".page.htm.Xy12Z")), // five letters
                              dir.filePath(QStringLiteral(".page.htm.Xy12Zq7")), // seven
                              dir.filePath(QStringLiteral(".page.htm.Xy-2Zq")), // not mkostemp's
                              dir.filePath(QStringLiteral(".page.htm.backup")), // the user's own
                              dir.filePath(QStringLiteral(".page.htm.kopia.202601")),
                              dir.filePath(QStringLiteral("page.htm.Xy12Zq")), // no dot
                              dir.filePath(QStringLiteral(".other.htm.Xy12Zq")), // another page
                              dir.filePath(QStringLiteral(".page.htm.kopia.Ab")),
                              folder + QStringLiteral("/.page.htm.Xy12Zq"), // not a copy
                              folder + QStringLiteral("/.page.htm.kopia.Named1")}; // a note names it
    for (const QString &file : left + kept)
        writeBytes(file, "x");
    const QString linked = dir.filePath(QStringLiteral(".page.htm.Ln12Ab"));
    ASSERT_EQ(::symlink("page.htm", QFile::encodeName(linked).constData()), 0);
    InterruptedSaves::Note note = sampleNote();
    note.owner = ended();
    note.path = dir.filePath(QStringLiteral("elsewhere.htm"));
    note.copy = folder + QStringLiteral("/.page.htm.kopia.Named1");
    writeBytes(folder + QStringLiteral("/9-0.save"), InterruptedSaves::encode(note));
    ASSERT_TRUE(form->openDocument(page, false));
    for (const QString &file : left)
        EXPECT_FALSE(QFile::exists(file)) << file.toStdString();
    for (const QString &file : kept)
        EXPECT_TRUE(QFile::exists(file)) << file.toStdString();
    EXPECT_TRUE(QFileInfo(linked).isSymLink());
    // A save takes them away too.
    writeBytes(left.first(), "x");
    key(Qt::Key_A);
    ASSERT_TRUE(form->Zapisz1Click());
    EXPECT_FALSE(QFile::exists(left.first()));
}
