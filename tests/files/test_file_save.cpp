// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/DiskState.h"
#include "files/FilePath.h"
#include "files/FileSave.h"
#include "files/SaveMethod.h"

#include "support/CaseName.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

struct MethodCase {
    const char *name;
    SaveFacts facts;
    SaveMethod method;
};

SaveFacts facts(void (*change)(SaveFacts &))
{
    SaveFacts f;
    f.exists = true;
    change(f);
    return f;
}

class SaveMethods : public testing::TestWithParam<MethodCase>
{
};

} // namespace

TEST_P(SaveMethods, AreChosenByWhatAReplaceWouldChange)
{
    EXPECT_EQ(chooseSaveMethod(GetParam().facts), GetParam().method);
}

INSTANTIATE_TEST_SUITE_P(
    Files, SaveMethods,
    testing::Values(
        MethodCase{"NewFile", SaveFacts{}, SaveMethod::Replace},
        MethodCase{"NewFileInReadOnlyFolder", facts([](SaveFacts &f) { f.exists = false; f.folderWritable = false; }),
                   SaveMethod::Replace},
        MethodCase{"PlainFile", facts([](SaveFacts &) {}), SaveMethod::Replace},
        MethodCase{"TwoHardLinks", facts([](SaveFacts &f) { f.links = 2; }), SaveMethod::InPlace},
        MethodCase{"OtherOwner", facts([](SaveFacts &f) { f.ownerIsUser = false; }), SaveMethod::InPlace},
        MethodCase{"SharedGroup", facts([](SaveFacts &f) { f.groupAsNew = false; }), SaveMethod::InPlace},
        MethodCase{"AclOrAttributes", facts([](SaveFacts &f) { f.extendedAttributes = true; }), SaveMethod::InPlace},
        MethodCase{"SetuidOrSticky", facts([](SaveFacts &f) { f.specialModeBits = true; }), SaveMethod::InPlace},
        MethodCase{"WritableFileInReadOnlyFolder", facts([](SaveFacts &f) { f.folderWritable = false; }),
                   SaveMethod::InPlace},
        MethodCase{"ReadOnlyFileInReadOnlyFolder",
                   facts([](SaveFacts &f) { f.folderWritable = false; f.fileWritable = false; }),
                   SaveMethod::Replace},
        MethodCase{"ReadOnlyFileWithTwoLinks", facts([](SaveFacts &f) { f.links = 2; f.fileWritable = false; }),
                   SaveMethod::Replace},
        MethodCase{"EverythingAtOnce", facts([](SaveFacts &f) {
                       f.links = 3;
                       f.ownerIsUser = false;
                       f.groupAsNew = false;
                       f.extendedAttributes = true;
                       f.folderWritable = false;
                   }),
                   SaveMethod::InPlace}),
    NamedBy(CaseName::Name()));

namespace {

struct NameCase {
    const char *name;
    QByteArray bytes;
};

class FileNames : public testing::TestWithParam<NameCase>
{
};

} // namespace

TEST_P(FileNames, ComeBackAsTheirBytes)
{
    const QString path = FilePath::fromBytes(GetParam().bytes);
    EXPECT_EQ(FilePath::toBytes(path), GetParam().bytes);
    EXPECT_FALSE(FilePath::shown(path).contains(QChar(0xDCB1)));
}

INSTANTIATE_TEST_SUITE_P(
    Paths, FileNames,
    testing::Values(NameCase{"Ascii", "/tmp/page.htm"}, NameCase{"Utf8", "/tmp/za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87.htm"},
                    NameCase{"Latin2Bytes", "/tmp/plik \xB1\xEA\xB3.htm"},
                    NameCase{"CutSequence", "/tmp/\xC5.htm"}, NameCase{"Overlong", "/tmp/\xC0\xAF.htm"},
                    NameCase{"EncodedSurrogate", "/tmp/\xED\xB2\x80.htm"},
                    NameCase{"FourBytesThenStray", "/tmp/\xF0\x9F\x98\x80\xB1.htm"}),
    NamedBy(CaseName::Name()));

namespace {

// A folder of its own for each test.
class Saving : public testing::Test
{
protected:
    QByteArray name(const char *file) const { return QFile::encodeName(dir.filePath(QString::fromUtf8(file))); }
    static void put(const QByteArray &path, const QByteArray &bytes)
    {
        QFile f(QFile::decodeName(path));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static QByteArray get(const QByteArray &path)
    {
        QFile f(QFile::decodeName(path));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    static FileResult<FileSave::Saved> save(const QByteArray &path, const QByteArray &bytes)
    {
        return FileSave::save(FilePath::fromBytes(path), [&bytes](ByteSink &sink) { return sink.write(bytes); });
    }
    static struct stat info(const QByteArray &path)
    {
        struct stat st {};
        ::lstat(path.constData(), &st);
        return st;
    }
    QStringList leftovers() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir dir;
};

} // namespace

TEST_F(Saving, KeepsBothHardLinksEqualInPlace)
{
    put(name("a.htm"), "old");
    ASSERT_EQ(::link(name("a.htm").constData(), name("b.htm").constData()), 0);
    const auto saved = save(name("a.htm"), "new text");
    ASSERT_TRUE(saved.ok()) << saved.error().message().toStdString();
    EXPECT_EQ(saved.value().method, SaveMethod::InPlace);
    EXPECT_EQ(get(name("b.htm")), "new text");
    EXPECT_EQ(info(name("a.htm")).st_ino, info(name("b.htm")).st_ino);
    // The copy of the old bytes is gone once the new ones are on disk.
    EXPECT_EQ(leftovers(), QStringList({QStringLiteral("a.htm"), QStringLiteral("b.htm")}));
}

TEST_F(Saving, ShorterTextInPlaceLeavesNoTail)
{
    put(name("a.htm"), "a much longer old text");
    ASSERT_EQ(::link(name("a.htm").constData(), name("b.htm").constData()), 0);
    ASSERT_TRUE(save(name("a.htm"), "short").ok());
    EXPECT_EQ(get(name("a.htm")), "short");
}

TEST_F(Saving, ReplacesAPlainFileKeepingItsModeAndAttributes)
{
    put(name("a.htm"), "old");
    ASSERT_EQ(::chmod(name("a.htm").constData(), 0640), 0);
    const auto saved = save(name("a.htm"), "new");
    ASSERT_TRUE(saved.ok());
    EXPECT_EQ(saved.value().method, SaveMethod::Replace);
    EXPECT_EQ(get(name("a.htm")), "new");
    EXPECT_EQ(info(name("a.htm")).st_mode & 07777, 0640u);
    EXPECT_EQ(saved.value().state.hash, ContentHash::of("new"));
    EXPECT_EQ(leftovers(), QStringList({QStringLiteral("a.htm")}));
}

TEST_F(Saving, KeepsExtendedAttributesAndSpecialBits)
{
    put(name("a.htm"), "old");
    if (::setxattr(name("a.htm").constData(), "user.veltrane", "kept", 4, 0) != 0)
        GTEST_SKIP() << "this file system takes no user attributes";
    ASSERT_EQ(::chmod(name("a.htm").constData(), 02644), 0);
    const auto saved = save(name("a.htm"), "new");
    ASSERT_TRUE(saved.ok());
    EXPECT_EQ(saved.value().method, SaveMethod::InPlace);
    char value[16] = {};
    EXPECT_EQ(::getxattr(name("a.htm").constData(), "user.veltrane", value, sizeof value), 4);
    EXPECT_STREQ(value, "kept");
    EXPECT_EQ(info(name("a.htm")).st_mode & 07777, 02644u);
}

TEST_F(Saving, WritesThroughASymbolicLink)
{
    put(name("target.htm"), "old");
    ASSERT_EQ(::symlink("target.htm", name("link.htm").constData()), 0);
    ASSERT_TRUE(save(name("link.htm"), "new").ok());
    EXPECT_TRUE(S_ISLNK(info(name("link.htm")).st_mode));
    EXPECT_EQ(get(name("target.htm")), "new");
}

TEST_F(Saving, ADanglingLinkGetsItsFile)
{
    ASSERT_EQ(::symlink("made.htm", name("link.htm").constData()), 0);
    ASSERT_TRUE(save(name("link.htm"), "new").ok());
    EXPECT_TRUE(S_ISLNK(info(name("link.htm")).st_mode));
    EXPECT_EQ(get(name("made.htm")), "new");
}

TEST_F(Saving, ANameThatIsNotUtf8IsWrittenUnderItsBytes)
{
    const QByteArray bytes = name("plik ") + "\xB1\xEA\xB3.htm";
    const QString path = FilePath::fromBytes(bytes);
    ASSERT_TRUE(FileSave::save(path, [](ByteSink &sink) { return sink.write(QByteArray("abc")); }).ok());
    EXPECT_EQ(info(bytes).st_size, 3);
    EXPECT_TRUE(QFile::encodeName(path) != bytes); // what Qt alone would have done
    ::unlink(bytes.constData()); // which the temporary folder could not name
}

TEST_F(Saving, AProducerThatFailsLeavesTheOldFileAndNoTemporary)
{
    for (const bool twoLinks : {false, true}) {
        SCOPED_TRACE(twoLinks);
        put(name("a.htm"), "old bytes");
        if (twoLinks) {
            ASSERT_EQ(::link(name("a.htm").constData(), name("b.htm").constData()), 0);
        }
        const auto saved = FileSave::save(FilePath::fromBytes(name("a.htm")), [](ByteSink &sink) {
            sink.write(QByteArray(100000, 'x'));
            return false;
        });
        EXPECT_FALSE(saved.ok());
        EXPECT_EQ(get(name("a.htm")), "old bytes");
        ::unlink(name("b.htm").constData());
        EXPECT_EQ(leftovers(), QStringList({QStringLiteral("a.htm")}));
    }
}

TEST_F(Saving, NoticesAnotherProgramsChangeButNotATouch)
{
    put(name("a.htm"), "old");
    const auto saved = save(name("a.htm"), "mine");
    ASSERT_TRUE(saved.ok());
    DiskState remembered = saved.value().state;
    EXPECT_EQ(DiskCheck::compare(name("a.htm"), remembered), DiskCheck::Change::None);
    // Same bytes under a new time stamp: nothing to ask about.
    struct timespec times[2] = {{1000000000, 5}, {1000000000, 5}};
    ASSERT_EQ(::utimensat(AT_FDCWD, name("a.htm").constData(), times, 0), 0);
    EXPECT_EQ(DiskCheck::compare(name("a.htm"), remembered), DiskCheck::Change::None);
    // Same size, other bytes, the old time put back.
    put(name("a.htm"), "your");
    ASSERT_EQ(::utimensat(AT_FDCWD, name("a.htm").constData(), times, 0), 0);
    remembered.modifiedNs = 0;
    EXPECT_EQ(DiskCheck::compare(name("a.htm"), remembered), DiskCheck::Change::Changed);
    ::unlink(name("a.htm").constData());
    EXPECT_EQ(DiskCheck::compare(name("a.htm"), remembered), DiskCheck::Change::Deleted);
}

TEST(ContentHashes, DoNotDependOnHowTheBytesArrive)
{
    QByteArray bytes(200000, '\0');
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 7);
    ContentHash pieces;
    for (qsizetype at = 0; at < bytes.size(); at += 1000)
        pieces.add(bytes.mid(at, 1000));
    EXPECT_EQ(pieces.result(), ContentHash::of(bytes));
    EXPECT_NE(ContentHash::of(bytes.first(100)), ContentHash::of(bytes.first(101)));
}

TEST_F(Saving, ANameTheFileChooserSpoiltIsFoundAgainInItsFolder)
{
    const QByteArray bytes = name("plik ") + "\xB1\xEA\xB3.htm";
    put(name("other.htm"), "x");
    ASSERT_EQ(save(bytes, "abc").ok(), true);
    // What the chooser hands over: the stray bytes as U+FFFD.
    const QString spoilt = QFile::decodeName(bytes);
    ASSERT_TRUE(spoilt.contains(QChar::ReplacementCharacter));
    EXPECT_EQ(FilePath::toBytes(FilePath::fromQtName(spoilt)), bytes);
    EXPECT_EQ(FilePath::fromQtName(dir.filePath(QStringLiteral("other.htm"))), dir.filePath(QStringLiteral("other.htm")));
    ::unlink(bytes.constData());
    EXPECT_EQ(FilePath::fromQtName(spoilt), spoilt); // no such name: left as it was
}
