// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainFormFixture.h"

#include "session/BusyNotice.h"
#include "session/DocumentFile.h"

#include "support/ModalHelper.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QFile>
#include <QStatusBar>
#include <QTemporaryDir>

namespace {

// Samples what the main window shows while a document opens: a wait cursor and a status bar
// message for a large file, and neither for a small one. A handler on the editor's textChanged
// reads both in the middle of openDocument() and hands them back in a Seen. The tests then look
// again after the call, or from inside the error box, to see that cursor and message are gone.
struct Seen {
    bool busy = false;
    QString message;
};

// What the window showed while the editor took the new text.
Seen seenDuringLoad(TForm1 &form, const QString &path)
{
    Seen seen;
    const auto connection = QObject::connect(form.htmlCode(), &QPlainTextEdit::textChanged, &form, [&] {
        seen.busy = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
        seen.message = form.statusBar()->currentMessage();
    });
    form.openDocument(path, false);
    QObject::disconnect(connection);
    return seen;
}

void writeFile(const QString &path, qint64 size)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QByteArray line = QByteArray(78, 'x') + "\r\n";
    // Whole 80-byte lines are written until size is reached: 1000 gives 13 lines, 1040 bytes.
    for (qint64 n = 0; n < size; n += line.size())
        file.write(line);
}

} // namespace

TEST_F(MainFormFixture, OpeningALargeFileShowsABusyCursorAndAMessage)
{
    QTemporaryDir dir;
    const QString large = dir.filePath(QStringLiteral("duzy.html"));
    const QString small = dir.filePath(QStringLiteral("maly.html"));
    writeFile(large, BusyNotice::NoticedBytes + 1000);
    writeFile(small, 1000);

    const Seen whileLarge = seenDuringLoad(*form, large);
    EXPECT_TRUE(whileLarge.busy);
    EXPECT_EQ(whileLarge.message, QStringLiteral("Otwieranie pliku %1...").arg(large));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(form->statusBar()->currentMessage().isEmpty());

    const Seen whileSmall = seenDuringLoad(*form, small);
    EXPECT_FALSE(whileSmall.busy);
    EXPECT_TRUE(whileSmall.message.isEmpty());
}

TEST_F(MainFormFixture, AFailedOpenShowsItsErrorWithoutTheBusyCursor)
{
    QTemporaryDir dir;
    // Too large for the editor: refused with an error box after the notice.
    QFile huge(dir.filePath(QStringLiteral("ogromny.html")));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    ASSERT_TRUE(huge.resize(DocumentFile::MaxBytes + 1));
    huge.close();
    // Both start values are the opposite of what is expected, so the checks fail if no box comes
    // up.
    bool busyAtError = true;
    QString messageAtError = QStringLiteral("?");
    ModalAnswer answer([&](QWidget *modal) {
        busyAtError = QApplication::overrideCursor() != nullptr;
        messageAtError = form->statusBar()->currentMessage();
        Modal::accept(modal);
    });
    EXPECT_FALSE(form->openDocument(huge.fileName(), false));
    EXPECT_TRUE(answer.answered());
    EXPECT_FALSE(busyAtError);
    EXPECT_TRUE(messageAtError.isEmpty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}
