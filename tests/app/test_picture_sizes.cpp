// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainFormFixture.h"

#include "prompts/UserPrompts.h"

#include "support/QtPrinters.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

namespace {

// A saved page beside a 40 x 30 PNG; the prompts it shows are kept.
class PictureSizes : public MainFormFixture
{
protected:
    void SetUp() override
    {
        MainFormFixture::SetUp();
        ASSERT_TRUE(QImage(40, 30, QImage::Format_RGB32).save(folder.filePath(QStringLiteral("a.png")), "PNG"));
    }

    void openPage(const QByteArray &bytes)
    {
        const QString path = folder.filePath(QStringLiteral("strona.htm"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        open({path});
    }

    // Runs the item with the caret after the first `after` in the text.
    void runAfter(const QString &after)
    {
        const int at = int(text().indexOf(after));
        ASSERT_GE(at, 0);
        EditorText::setCaret(*form->htmlCode(), at + int(after.size()));
        const UserPrompts::Answering answer([this](const UserPrompts::Prompt &prompt) {
            shown.append(prompt.text);
            return int(QMessageBox::Ok);
        });
        form->item("Wymiaryobrazka1")->trigger();
    }

    QTemporaryDir temporary;
    QDir folder{temporary.path()};
    QStringList shown;
};

} // namespace

TEST_F(PictureSizes, WriteTheSizeInOneUndoStepWithTheCaretInTheTag)
{
    openPage("<P>\r\n<IMG SRC=\"a.png\" WIDTH=5 ALT=\"x\">\r\n</P>");
    runAfter(QStringLiteral("AL"));
    EXPECT_EQ(shown, QStringList());
    const QString written = QStringLiteral("<P>\r\n<IMG SRC=\"a.png\" HEIGHT=\"30\" WIDTH=\"40\" ALT=\"x\">\r\n</P>");
    EXPECT_EQ(text(), written);
    // The caret moved with the text before it.
    EXPECT_EQ(selStart(), int(written.indexOf(u"ALT")) + 2);
    EXPECT_EQ(selLength(), 0);
    EXPECT_TRUE(form->document().Modified);

    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(text(), QStringLiteral("<P>\r\n<IMG SRC=\"a.png\" WIDTH=5 ALT=\"x\">\r\n</P>"));
    EXPECT_FALSE(form->document().Modified);
    key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(text(), written);
}

TEST_F(PictureSizes, ReadTheTagOverLinesInItsCase)
{
    openPage("<body>\n<img\n  src=\"./a.png\"\n  alt=\"\">\n</body>\n");
    runAfter(QStringLiteral("src="));
    EXPECT_EQ(shown, QStringList());
    EXPECT_EQ(text(), QStringLiteral("<body>\r\n<img\r\n  src=\"./a.png\" width=\"40\" height=\"30\"\r\n  alt=\"\">\r\n"
                                     "</body>\r\n"));
}

TEST_F(PictureSizes, NameTheMissingPictureAndLeaveTheText)
{
    openPage("<img src=\"brak.png\">");
    runAfter(QStringLiteral("<im"));
    EXPECT_EQ(shown, QStringList{QStringLiteral("Nie ma pliku obrazka: ") + folder.filePath(QStringLiteral("brak.png"))});
    EXPECT_EQ(text(), QStringLiteral("<img src=\"brak.png\">"));
    EXPECT_EQ(selStart(), 3);
    EXPECT_FALSE(form->document().Modified);
    EXPECT_FALSE(form->htmlCode()->document()->isUndoAvailable());
}

TEST_F(PictureSizes, SayWhenTheCaretIsInNoImageTag)
{
    openPage("<p>tekst</p><img src=\"a.png\">");
    runAfter(QStringLiteral("tek"));
    EXPECT_EQ(shown, QStringList{QStringLiteral("Kursor nie stoi w znaczniku IMG.")});
    EXPECT_EQ(text(), QStringLiteral("<p>tekst</p><img src=\"a.png\">"));
}

TEST_F(PictureSizes, AskForAFolderOnAnUntitledPage)
{
    setText(QStringLiteral("<IMG SRC=\"a.png\">"));
    runAfter(QStringLiteral("SRC"));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains(u"a.png")) << shown[0].toStdString();
    EXPECT_EQ(text(), QStringLiteral("<IMG SRC=\"a.png\">"));
}
