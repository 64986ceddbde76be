// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/PictureFile.h"

#include "support/CaseName.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <gtest/gtest.h>

namespace {

using Cause = PictureError::Cause;

QString sample(const char *name)
{
    return QStringLiteral(VELTRANE_PICTURE_SAMPLES "/") + QString::fromLatin1(name);
}

// Pictures made by an encoder, each 40 x 30.
class Samples : public testing::TestWithParam<const char *>
{
};

TEST_P(Samples, AreFortyByThirty)
{
    const auto size = PictureFile::size(sample(GetParam()));
    ASSERT_TRUE(size.ok()) << size.error().message().toStdString();
    EXPECT_EQ(size.value().width, 40);
    EXPECT_EQ(size.value().height, 30);
}

INSTANTIATE_TEST_SUITE_P(Encoded, Samples,
                         testing::Values("red.png", "red.gif", "baseline.jpg", "progressive.jpg", "lossy.webp",
                                         "lossless.webp", "extended.webp", "red.svg"),
                         PrintedName());

class PictureFiles : public testing::Test
{
protected:
    QString write(const char *name, const QByteArray &bytes)
    {
        const QString path = folder.filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        EXPECT_EQ(file.write(bytes), bytes.size());
        return path;
    }
    QByteArray bytesOf(const char *name)
    {
        QFile file(sample(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
    // A JPEG whose frame header follows filler segments (APP1, as EXIF)
    // of about filler bytes.
    QByteArray jpegAfter(qsizetype filler)
    {
        const QByteArray jpeg = bytesOf("baseline.jpg");
        QByteArray bytes = jpeg.first(2);
        const QByteArray app1 = QByteArray("\xFF\xE1\xFF\xFF", 4) + QByteArray(0xFFFD, 'x');
        while (bytes.size() < filler)
            bytes += app1;
        return bytes + jpeg.sliced(2);
    }
    Cause causeOf(const QString &path)
    {
        const auto size = PictureFile::size(path);
        EXPECT_FALSE(size.ok());
        return size.ok() ? Cause::NotInTag : size.error().cause;
    }

    QTemporaryDir temporary;
    QDir folder{temporary.path()};
};

TEST_F(PictureFiles, ReadOnAfterALargeExifBlock)
{
    const auto size = PictureFile::size(write("exif.jpg", jpegAfter(300 * 1024)));
    ASSERT_TRUE(size.ok()) << size.error().message().toStdString();
    EXPECT_EQ(size.value().width, 40);
    EXPECT_EQ(size.value().height, 30);
}

TEST_F(PictureFiles, StopAtTheirLimit)
{
    const QString path = write("far.jpg", jpegAfter(17 * 1024 * 1024));
    EXPECT_EQ(causeOf(path), Cause::Damaged);
}

TEST_F(PictureFiles, CutShortAreDamaged)
{
    EXPECT_EQ(causeOf(write("cut.png", bytesOf("red.png").first(20))), Cause::Damaged);
    EXPECT_EQ(causeOf(write("cut.jpg", bytesOf("progressive.jpg").first(150))), Cause::Damaged);
}

TEST_F(PictureFiles, NameTheFileThatIsMissing)
{
    const QString path = folder.filePath(QStringLiteral("brak/a.png"));
    const auto size = PictureFile::size(path);
    ASSERT_FALSE(size.ok());
    EXPECT_EQ(size.error().cause, Cause::Missing);
    EXPECT_EQ(size.error().message(), QStringLiteral("Nie ma pliku obrazka: ") + path);
}

TEST_F(PictureFiles, RefuseAFolderAndAPipeWithoutWaiting)
{
    ASSERT_TRUE(folder.mkdir(QStringLiteral("dir.png")));
    const auto dir = PictureFile::size(folder.filePath(QStringLiteral("dir.png")));
    ASSERT_FALSE(dir.ok());
    EXPECT_EQ(dir.error().cause, Cause::Unreadable);
    EXPECT_TRUE(dir.error().message().startsWith(QStringLiteral("Nie można odczytać obrazka: ")
                                                 + folder.filePath(QStringLiteral("dir.png"))));

    const QString pipe = folder.filePath(QStringLiteral("pipe.png"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    EXPECT_EQ(causeOf(pipe), Cause::Unreadable);
}

TEST_F(PictureFiles, SayWhatTheyAreNot)
{
    EXPECT_EQ(causeOf(write("text.png", "no picture")), Cause::UnknownFormat);
    const auto percent = PictureFile::size(write("p.svg", "<svg width='100%' height='100%'/>"));
    ASSERT_FALSE(percent.ok());
    EXPECT_EQ(percent.error().message(),
              QStringLiteral("Obrazek nie podaje swoich wymiarów: ") + folder.filePath(QStringLiteral("p.svg")));
}

} // namespace
