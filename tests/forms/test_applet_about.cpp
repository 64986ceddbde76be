// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/AppletCommand.h"
#include "text/AsciiCase.h"
#include "forms/AboutForm.h"
#include "forms/AppletForm.h"

#include "support/EditorFixture.h"
#include "support/ModalHelper.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using Fill = std::function<void(QWidget *modal)>;
using Modal::field;
using Modal::tabRound;
using Modal::type;

QPushButton *okButton(QWidget *modal)
{
    return Modal::child<QPushButton>(modal, "BitBtn1");
}

void fillApplet(QWidget *m, const QString &cls, const QString &width, const QString &height)
{
    type(m, "Edit1", cls);
    type(m, "Edit2", width);
    type(m, "Edit3", height);
}

class AppletDialogTest : public EditorFixture
{
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Strona/Applety")));
        classFile = dir.filePath(QStringLiteral("Strona/Applety/Demo.class"));
        QFile file(classFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // The dialog for that document answered by fill; after OK the command
    // writes the fields the dialog hands over.
    void run(const QString &document, const Fill &fill)
    {
        dialog.setAppletDocumentPath(document);
        if (Modal::execAnswered(dialog, fill) == QDialog::Accepted)
            AppletCommand::Applet(edit.road(), dialog.fields());
    }
    // Picks the class file with "...".
    void pickClass(QWidget *m)
    {
        Modal::clickAnswered(m, "SpeedButton1", [this](QWidget *d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Znajdź applet"));
            Modal::chooseFile(d, classFile);
        });
    }
    QString classFolder() const
    {
        return QDir::toNativeSeparators(QFileInfo(classFile).path()) + QDir::separator();
    }

    QTemporaryDir dir;
    QString classFile;
    TAppletDialog dialog;
};

} // namespace

TEST_F(AppletDialogTest, AfterTextOnAnIndentedLine)
{
    load(QStringLiteral("  <P>x"), 6);
    run(QString(), [](QWidget *m) {
        fillApplet(m, QStringLiteral("A.class"), QStringLiteral("100"), QStringLiteral("50"));
        okButton(m)->click();
    });
    const QString before = QStringLiteral("  <P>x\r\n"
                                          "  <APPLET Code=\"A.class\"\r\n"
                                          "          Width=100\r\n"
                                          "          Height=50>");
    EXPECT_EQ(text(), before + QStringLiteral("\r\n  </APPLET>"));
    EXPECT_EQ(selStart(), before.size());
}

TEST_F(AppletDialogTest, ClassFromAnotherFolderBringsItsCodeBase)
{
    load(QString(), 0);
    const QString document = dir.filePath(QStringLiteral("Strona/index.html"));
    run(document, [this](QWidget *m) {
        pickClass(m);
        EXPECT_EQ(field(m, "Edit1")->text(), QStringLiteral("Demo.class"));
        EXPECT_EQ(field(m, "Edit4")->text(), classFolder());
        type(m, "Edit2", QStringLiteral("10"));
        type(m, "Edit3", QStringLiteral("20"));
        okButton(m)->click();
    });
    const QString before = QStringLiteral("<APPLET Code=\"Demo.class\"\r\n"
                                          "        Width=10\r\n"
                                          "        Height=20\r\n"
                                          " CodeBase=\"")
                           + classFolder() + QStringLiteral("\">");
    EXPECT_EQ(text(), before + QStringLiteral("\r\n</APPLET>"));
    EXPECT_EQ(selStart(), before.size());
}

TEST_F(AppletDialogTest, FolderDifferingOnlyInCaseGivesNoCodeBase)
{
    load(QString(), 0);
    const QString document =
        AsciiCase::upper(classFolder()) + QStringLiteral("index.html");
    ASSERT_NE(QFileInfo(document).path(), QFileInfo(classFile).path());
    run(document, [this](QWidget *m) {
        type(m, "Edit4", QStringLiteral("http://stare/"));
        pickClass(m);
        EXPECT_TRUE(field(m, "Edit4")->text().isEmpty());
        type(m, "Edit2", QStringLiteral("1"));
        type(m, "Edit3", QStringLiteral("2"));
        okButton(m)->click();
    });
    EXPECT_EQ(text(), QStringLiteral("<APPLET Code=\"Demo.class\"\r\n"
                                     "        Width=1\r\n"
                                     "        Height=2>\r\n"
                                     "</APPLET>"));
}

TEST_F(AppletDialogTest, UntitledDocumentAlwaysGetsTheCodeBase)
{
    run(QString(), [this](QWidget *m) {
        pickClass(m);
        EXPECT_EQ(field(m, "Edit4")->text(), classFolder());
        Modal::reject(m);
    });
    EXPECT_EQ(dialog.AppletDocumentPath(), QString());
}

TEST_F(AppletDialogTest, CancelledChooserChangesNothing)
{
    run(QString(), [](QWidget *m) {
        type(m, "Edit1", QStringLiteral("X.class"));
        type(m, "Edit4", QStringLiteral("baza/"));
        Modal::clickAnswered(m, "SpeedButton1", Modal::reject);
        EXPECT_EQ(field(m, "Edit1")->text(), QStringLiteral("X.class"));
        EXPECT_EQ(field(m, "Edit4")->text(), QStringLiteral("baza/"));
        Modal::reject(m);
    });
}

TEST_F(AppletDialogTest, CodeBaseIsKeptBetweenShowings)
{
    load(QString(), 0);
    run(QStringLiteral("/strona/a.html"), [](QWidget *m) {
        fillApplet(m, QStringLiteral("A.class"), QStringLiteral("1"), QStringLiteral("2"));
        type(m, "Edit4", QStringLiteral("klasy/"));
        okButton(m)->click();
    });
    run(QStringLiteral("/strona/b.html"), [](QWidget *m) {
        EXPECT_EQ(field(m, "Edit4")->text(), QStringLiteral("klasy/"));
        for (const char *name : {"Edit1", "Edit2", "Edit3"})
            EXPECT_TRUE(field(m, name)->text().isEmpty()) << name;
        EXPECT_FALSE(okButton(m)->isEnabled());
        EXPECT_EQ(QApplication::focusWidget(), field(m, "Edit1"));
        Modal::reject(m);
    });
    EXPECT_EQ(dialog.AppletDocumentPath(), QStringLiteral("/strona/b.html"));
    EXPECT_TRUE(text().contains(QStringLiteral(" CodeBase=\"klasy/\">\r\n</APPLET>")));
}

TEST_F(AppletDialogTest, OkNeedsClassWidthAndHeight)
{
    run(QString(), [](QWidget *m) {
        QPushButton *ok = okButton(m);
        EXPECT_FALSE(ok->isEnabled());
        type(m, "Edit1", QStringLiteral("A"));
        type(m, "Edit2", QStringLiteral("5"));
        EXPECT_FALSE(ok->isEnabled());
        type(m, "Edit3", QStringLiteral("6"));
        EXPECT_TRUE(ok->isEnabled());
        QTest::keyClick(field(m, "Edit2"), Qt::Key_Backspace);
        EXPECT_FALSE(ok->isEnabled());
        // Enter cannot press a disabled OK.
        QTest::keyClick(field(m, "Edit3"), Qt::Key_Return);
        EXPECT_TRUE(m->isVisible());
        Modal::reject(m);
    });
    EXPECT_TRUE(text().isEmpty());
}

TEST_F(AppletDialogTest, WidthAndHeightKeepOnlyDigits)
{
    run(QString(), [](QWidget *m) {
        type(m, "Edit2", QStringLiteral("1x%0"));
        type(m, "Edit3", QStringLiteral("-7."));
        type(m, "Edit4", QStringLiteral("a%"));
        EXPECT_EQ(field(m, "Edit2")->text(), QStringLiteral("10"));
        EXPECT_EQ(field(m, "Edit3")->text(), QStringLiteral("7"));
        EXPECT_EQ(field(m, "Edit4")->text(), QStringLiteral("a%"));
        Modal::reject(m);
    });
}

TEST_F(AppletDialogTest, CancelChangesNothing)
{
    load(QStringLiteral("ab\r\ncd"), 5);
    run(QString(), [](QWidget *m) {
        fillApplet(m, QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("1"));
        Modal::child<QPushButton>(m, "BitBtn2")->click();
    });
    EXPECT_EQ(text(), QStringLiteral("ab\r\ncd"));
    EXPECT_EQ(selStart(), 5);
}

TEST_F(AppletDialogTest, KeyboardTabOrderEnterAndEscape)
{
    load(QString(), 0);
    run(QString(), [](QWidget *m) {
        fillApplet(m, QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("2"));
        field(m, "Edit1")->setFocus();
        EXPECT_EQ(tabRound(8), (QStringList{"Edit1", "SpeedButton1", "Edit2", "Edit3", "Edit4",
                                            "BitBtn1", "BitBtn2", "Edit1"}));
        QTest::keyClick(field(m, "Edit3"), Qt::Key_Return);
    });
    EXPECT_TRUE(text().startsWith(QStringLiteral("<APPLET Code=\"A\"")));
    const QString after = text();
    run(QString(), [](QWidget *m) {
        fillApplet(m, QStringLiteral("B"), QStringLiteral("1"), QStringLiteral("2"));
        QTest::keyClick(field(m, "Edit2"), Qt::Key_Escape);
    });
    EXPECT_EQ(text(), after);
}

TEST(AppletFolderPart, UpToTheLastSeparator)
{
    const QChar sep = QDir::separator();
    EXPECT_EQ(TAppletDialog::folderPart(QStringLiteral("/a/b/C.class")),
              QString(sep) + QLatin1Char('a') + sep + QLatin1Char('b') + sep);
    EXPECT_EQ(TAppletDialog::folderPart(QStringLiteral("C.class")), QString());
    EXPECT_EQ(TAppletDialog::folderPart(QString()), QString());
}

namespace {

QIcon testIcon()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::darkBlue);
    return QIcon(pixmap);
}

} // namespace

TEST(AboutBoxTest, ShowsTheProgramAndClosesWithOk)
{
    TAboutBox box(testIcon());
    EXPECT_EQ(box.objectName(), QStringLiteral("AboutBox"));
    EXPECT_EQ(box.windowTitle(), QStringLiteral("O programie"));
    ModalAnswer answer([](QWidget *m) {
        EXPECT_TRUE(Modal::child<QFrame>(m, "Panel1"));
        auto *icon = Modal::child<QLabel>(m, "ProgramIcon");
        EXPECT_FALSE(icon->pixmap().isNull());
        EXPECT_EQ(Modal::child<QLabel>(m, "ProductName")->text(), QStringLiteral("Edytor HTML"));
        EXPECT_EQ(Modal::child<QLabel>(m, "Version")->text(), QStringLiteral("Wersja: 2.0 (beta)"));
        auto *comments = Modal::child<QLabel>(m, "Comments");
        EXPECT_TRUE(comments->wordWrap());
        EXPECT_TRUE(comments->text().startsWith(QStringLiteral("Edytor HTML w stylu notatnika")));
        auto *ok = Modal::child<QPushButton>(m, "OKButton");
        EXPECT_TRUE(ok->isDefault());
        EXPECT_EQ(ok->text(), QStringLiteral("OK"));
        ok->click();
    });
    EXPECT_EQ(box.exec(), QDialog::Accepted);
}

TEST(AboutBoxTest, EnterAcceptsAndEscapeCloses)
{
    TAboutBox box(testIcon());
    {
        ModalAnswer answer([](QWidget *m) { QTest::keyClick(m, Qt::Key_Return); });
        EXPECT_EQ(box.exec(), QDialog::Accepted);
    }
    {
        ModalAnswer answer([](QWidget *m) { QTest::keyClick(m, Qt::Key_Escape); });
        EXPECT_EQ(box.exec(), QDialog::Rejected);
    }
    {
        ModalAnswer answer([](QWidget *m) { m->close(); });
        box.exec();
        EXPECT_FALSE(box.isVisible());
    }
}
