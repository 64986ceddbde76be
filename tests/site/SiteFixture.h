// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/FilePath.h"
#include "text/CodePage.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

// A small site in a temporary folder: pages in ISO-8859-2, Windows-1250 and
// UTF-8 (declared, weighed, with a byte order mark), with LF, CR LF, lone CR
// and mixed line breaks, nested folders, a picture, a page holding NUL bytes
// and names the patterns leave out. Each page is built from its lines, so a
// test can build what a page must hold after a change.
class SiteFixture : public testing::Test
{
protected:
    struct Page {
        QString path; // relative
        CodePage codePage;
        QList<QByteArray> breaks; // taken in turn after each line but the last
        QStringList lines;
        QString setName; // the set opening the page chooses
    };

    // The lines every page holds after its first one.
    static QStringList commonLines()
    {
        return {QStringLiteral("<body>"),
                QStringLiteral("<p>Źdźbło trawy rośnie.</p>"),
                QStringLiteral("<p>Jadę do Łodzi; Łódź to miasto.</p>"),
                QStringLiteral("<p>łódź i ŁÓDŹ, źdźbło; łód.</p>"),
                QStringLiteral("</body></html>")};
    }

    static Page page(const char *path, CodePage codePage, QList<QByteArray> breaks, const char *head,
                     const QString &extra, const char *setName)
    {
        QStringList lines{QString::fromUtf8(head)};
        lines += commonLines();
        lines.insert(3, extra);
        return {QString::fromUtf8(path), codePage, std::move(breaks), lines, QString::fromUtf8(setName)};
    }

    static QList<Page> pages()
    {
        using Set = CodePage::Set;
        const QString strayAndWide = QStringLiteral("<p>\U0001F600 Gdańsk ") + CodePage::strayByteMark(0xFF)
                                     + QStringLiteral(" koniec</p>");
        return {
            page("iso.htm", CodePage(Set::Iso8859_2), {"\n"},
                 "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-2\"></head>",
                 QStringLiteral("<p>Gęś żółta.</p>"), "ISO-8859-2"),
            page("win.html", CodePage(Set::Windows1250), {"\r\n"}, "<html><head><title>Ś</title></head>",
                 QStringLiteral("<p>Ściśle śląskie źródło.</p>"), "Windows-1250"),
            page("sub/utf.htm", CodePage(Set::Utf8), {"\r\n", "\n"}, "<html><head><meta charset=\"utf-8\"></head>",
                 strayAndWide, "UTF-8"),
            page("sub/bom.html", CodePage(Set::Utf8, true), {"\n"}, "<html><head></head>",
                 QStringLiteral("<p>Zażółć gęślą jaźń.</p>"), "UTF-8"),
            page("sub/deeper/mac.php", CodePage(Set::Iso8859_2), {"\r"}, "<html><head></head>",
                 QStringLiteral("<p>Mąka, ząb, ąę.</p>"), "ISO-8859-2"),
        };
    }

    static QByteArray bytesOf(const Page &page, const QStringList &lines)
    {
        QByteArray bytes = page.codePage.byteOrderMark() ? CodePage::ByteOrderMark.toByteArray() : QByteArray();
        for (qsizetype i = 0; i < lines.size(); ++i) {
            bytes += page.codePage.encode(lines[i]);
            if (i + 1 < lines.size())
                bytes += page.breaks[i % page.breaks.size()];
        }
        return bytes;
    }
    static QByteArray bytesOf(const Page &page) { return bytesOf(page, page.lines); }

    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        for (const Page &p : pages())
            put(p.path, bytesOf(p));
        put(QStringLiteral("picture.png"), raw("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x01"));
        put(QStringLiteral("binary.htm"), raw("<p>Łódź\0\0\0\x01\x02 źdźbło</p>"));
        put(QStringLiteral("notes.txt"), QByteArray("Łódź źdźbło"));
        put(QStringLiteral("sub/old.htm.bak"), QByteArray("Łódź"));
    }

    template <size_t N>
    static QByteArray raw(const char (&literal)[N])
    {
        return QByteArray(literal, qsizetype(N - 1));
    }

    QString folder() const { return m_dir.path(); }
    QString pathOf(const QString &relative) const { return m_dir.filePath(relative); }
    QString relative(const QString &path) const { return QDir(m_dir.path()).relativeFilePath(path); }

    void put(const QString &relative, const QByteArray &bytes) const
    {
        const QString path = pathOf(relative);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    QByteArray bytesAt(const QString &relative) const
    {
        QFile file(pathOf(relative));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }

private:
    QTemporaryDir m_dir;
};
