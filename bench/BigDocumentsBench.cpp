// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/BigDocumentsBench.h"

#include "bench/BenchSupport.h"

#include "app/MainForm.h"
#include "editor/HTMLCodeEdit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTextBlock>

#include <cstdio>

namespace BigDocumentsBench {
using BenchSupport::pump;

namespace {

constexpr qsizetype MiB = 1024 * 1024;

// Adds whole lines only, so the result may fall short of size by less than one line and never ends
// inside a tag or a CRLF pair.
QByteArray markup(qsizetype size)
{
    const QByteArray line = "    <LI><A href=\"strona.html\">odno\xb6nik</A> <B>pogrubienie</B> z\xb1\xbf\xf3\xb3\xe6\r\n";
    QByteArray bytes;
    bytes.reserve(size);
    while (bytes.size() + line.size() <= size)
        bytes += line;
    return bytes;
}

// Holds no CR or LF, so the document is a single line. The loop may overshoot by part of a piece,
// which the reserve leaves room for; truncate then cuts to exactly size bytes, even inside a tag.
QByteArray oneLine(qsizetype size)
{
    const QByteArray piece = "<B>tekst</B> <I>kursywa</I> \xb1\xea ";
    QByteArray bytes;
    bytes.reserve(size + piece.size());
    while (bytes.size() < size)
        bytes += piece;
    bytes.truncate(size);
    return bytes;
}

// The time of work, with the events it leaves (layout, painting) handled.
template <typename Work>
double msOf(Work work)
{
    QElapsedTimer clock;
    clock.start();
    work();
    pump();
    return double(clock.nsecsElapsed()) / 1e6;
}

// sendEvent delivers at once, past the event queue, and does not take ownership, so both events
// can live on the stack. The release follows so that the widget sees a complete stroke.
void sendKey(QWidget *target, int key, Qt::KeyboardModifiers mods, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QCoreApplication::sendEvent(target, &release);
}

void measure(const char *label, const QByteArray &bytes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.htm"));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
            std::printf("%-26s cannot write the document\n", label);
            return;
        }
    }

    // A bare editor with the same text: Qt's own cost for that size.
    double bareLoad = 0;
    double bareKey = 0;
    double bareSave = 0;
    {
        QPlainTextEdit bare;
        bare.setLineWrapMode(QPlainTextEdit::NoWrap);
        bare.setFont(THTMLCodeEdit().font());
        bare.resize(680, 440);
        bare.show();
        pump();
        const QString text = QString::fromLatin1(bytes);
        bareLoad = msOf([&] { bare.setPlainText(text); });
        bare.moveCursor(QTextCursor::Start);
        bareKey = msOf([&] { sendKey(&bare, Qt::Key_X, Qt::NoModifier, QStringLiteral("x")); });
        // Qt's least for a save: the raw text, in bytes, through a save file.
        bareSave = msOf([&] {
            QSaveFile f(dir.filePath(QStringLiteral("bare.htm")));
            if (f.open(QIODevice::WriteOnly)) {
                f.write(bare.document()->toRawText().toLatin1());
                f.commit();
            }
        });
    }

    TForm1 form;
    form.show();
    form.activateWindow();
    pump();
    THTMLCodeEdit *edit = form.htmlCode();
    edit->setFocus();
    const double open = msOf([&] { form.openDocument(path, false); });
    edit->moveCursor(QTextCursor::Start);
    const double key = msOf([&] { sendKey(edit, Qt::Key_X, Qt::NoModifier, QStringLiteral("x")); });
    const double command = msOf([&] { form.item("Pogrubienie1")->trigger(); });
    const double save = msOf([&] { form.Zapisz1Click(); });
    std::printf("%-18s open %7.1f ms (bare %7.1f)  key %7.1f ms (bare %7.1f)  command %7.1f ms  "
                "save %7.1f ms (bare %7.1f)\n",
                label, open, bareLoad, key, bareKey, command, save, bareSave);
    form.document().Modified = false;
    std::fflush(stdout);
}

} // namespace

void run(bool with64MiB)
{
    std::printf("big documents: each step with the events it leaves; bare = QPlainTextEdit, same text\n");
    if (with64MiB)
        measure("markup, 64 MiB", markup(64 * MiB));
    measure("markup, 16 MiB", markup(16 * MiB));
    measure("one line, 1 MiB", oneLine(1 * MiB));
    measure("one line, 4 MiB", oneLine(4 * MiB));
    measure("one line, 16 MiB", oneLine(16 * MiB));
    // Qt takes a lone CR as a line break, so 1 MiB of them gives the bare editor 1,048,576 breaks
    // and one more block than that, all of them empty.
    measure("only CRs, 1 MiB", QByteArray(1 * MiB, '\r'));
    measure("only CRs, 16 MiB", QByteArray(16 * MiB, '\r'));
    // The count and fill constructor is needed here, as a C string would end at its first NUL.
    measure("only NULs, 1 MiB", QByteArray(1 * MiB, '\0'));
    measure("only NULs, 4 MiB", QByteArray(4 * MiB, '\0'));
}

} // namespace BigDocumentsBench
