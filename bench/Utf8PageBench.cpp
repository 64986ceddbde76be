// SPDX-License-Identifier: GPL-3.0-or-later
// Open and save of a 9 MB UTF-8 page through the program's own road (read,
// choose the set, decode, hand to the editor; encode, write) against a bare
// QPlainTextEdit that reads the file with QString::fromUtf8 and writes it
// with toUtf8; then typing into that page against the bare editor and one
// that writes the same text for each key by a direct insert; and the keys
// typed while the page's recovery file is written.

#include "Utf8PageBench.h"

#include "bench/BenchSupport.h"

#include "session/DocumentFile.h"
#include "session/RecoveryKeeper.h"
#include "text/CharsetGuess.h"
#include "editor/EditorText.h"
#include "editor/HTMLCodeEdit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTextBlock>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace BenchSupport;

namespace {

// Runs the event loop until it has been idle for a while (the editor reads
// the colours of a large document in idle time), at most ten seconds.
void settle()
{
    QElapsedTimer total;
    total.start();
    int quiet = 0;
    while (quiet < 100 && total.elapsed() < 10000) {
        QElapsedTimer one;
        one.start();
        pump();
        quiet = one.nsecsElapsed() < 200000 ? quiet + 1 : 0;
    }
}

// Typical markup with Polish text on every line, about bytes long.
QByteArray utf8Page(qsizetype bytes)
{
    const QStringList section = {
        QStringLiteral("  <H2>Zażółć gęślą jaźń</H2>"),
        QStringLiteral("  <P>Tekst akapitu z <B>pogrubieniem</B> i <A href=\"strona.html\">odnośnikiem</A> — €.</P>"),
        QStringLiteral("  <UL>"),
        QStringLiteral("    <LI>pierwszy punkt listy: źdźbło"),
        QStringLiteral("    <LI>drugi punkt listy: łódź"),
        QStringLiteral("  </UL>"),
    };
    QString text = QStringLiteral("<HTML>\r\n<HEAD>\r\n  <meta charset=\"utf-8\">\r\n"
                                  "  <TITLE>Strona</TITLE>\r\n</HEAD>\r\n<BODY>\r\n");
    for (int i = 0; text.size() < bytes * 9 / 10; ++i)
        text += section.at(i % section.size()) + QStringLiteral("\r\n");
    text += QStringLiteral("</BODY>\r\n</HTML>\r\n");
    return text.toUtf8();
}

void prepareEditor(QPlainTextEdit &editor)
{
    editor.setLineWrapMode(QPlainTextEdit::NoWrap);
    editor.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    editor.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    editor.resize(900, 600);
    editor.show();
    pump();
}

// The program's road: read and decode, load, show; encode and write.
double openAndSaveOurs(THTMLCodeEdit &ours, const QString &path, const QString &savePath)
{
    QElapsedTimer clock;
    clock.start();
    const DocumentFile::Read read = DocumentFile::read(path).value();
    ours.loadText(read.text, read.codePage);
    pump();
    const auto saved = DocumentFile::write(savePath, ours.page(), ours.codePage(), ours.lineBreak());
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    if (!saved.ok() || read.codePage.set() != CodePage::Set::Utf8)
        std::printf("  the page did not open as UTF-8 or did not save: %s\n",
                    qPrintable(saved.ok() ? QString() : saved.error().message()));
    return ms;
}

double openAndSaveBare(QPlainTextEdit &bare, const QString &path, const QString &savePath)
{
    QElapsedTimer clock;
    clock.start();
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return 0;
    bare.setPlainText(QString::fromUtf8(in.readAll()));
    pump();
    QSaveFile out(savePath);
    if (out.open(QIODevice::WriteOnly)) {
        out.write(bare.toPlainText().toUtf8());
        out.commit();
    }
    return double(clock.nsecsElapsed()) / 1e6;
}

// Writes for each key what the document editor writes, with no handling.
class SameTextEdit : public QPlainTextEdit
{
protected:
    void keyPressEvent(QKeyEvent *e) override
    {
        if (e->key() != Qt::Key_Return) {
            QPlainTextEdit::keyPressEvent(e);
            return;
        }
        textCursor().insertText(QStringLiteral("\n    <LI>"));
        ensureCursorVisible();
        e->accept();
    }
};

// Types one round; perKey collects each key's time by its place in the round.
qint64 typeRound(QWidget &editor, std::vector<double> *perKey = nullptr)
{
    qint64 total = 0;
    for (size_t i = 0; i < roundKeys().size(); ++i) {
        const qint64 t = typeKey(editor, roundKeys()[i]);
        if (perKey)
            (*perKey)[i] += double(t);
        total += t;
    }
    return total;
}

// The end of a list item line near the middle of the page.
void caretToMiddleItem(QPlainTextEdit &editor)
{
    QTextDocument *doc = editor.document();
    QTextBlock block = doc->findBlockByNumber(doc->blockCount() / 2);
    while (block.isValid() && !block.text().contains(QLatin1String("<LI>")))
        block = block.next();
    QTextCursor cursor(block);
    cursor.movePosition(QTextCursor::EndOfBlock);
    editor.setTextCursor(cursor);
    editor.ensureCursorVisible();
    pump();
}

// Fresh editors for the typing, so that the loads before leave no trace.
void measureTyping(const QString &path, int rounds)
{
    THTMLCodeEdit ours;
    QPlainTextEdit bare;
    SameTextEdit same;
    for (QPlainTextEdit *editor : {static_cast<QPlainTextEdit *>(&bare), static_cast<QPlainTextEdit *>(&same)})
        editor->setFont(ours.font());
    const DocumentFile::Read read = DocumentFile::read(path).value();
    ours.loadText(read.text, read.codePage);
    QFile file(path);
    const QString text = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    bare.setPlainText(text);
    same.setPlainText(text);
    for (QPlainTextEdit *editor : {static_cast<QPlainTextEdit *>(&ours), static_cast<QPlainTextEdit *>(&bare),
                                   static_cast<QPlainTextEdit *>(&same)})
        prepareEditor(*editor);
    settle();
    std::vector<QPlainTextEdit *> editors = {&ours, &bare, &same};
    for (QPlainTextEdit *editor : editors) {
        caretToMiddleItem(*editor);
        typeRound(*editor);
    }
    settle();
    std::vector<double> totals(editors.size());
    std::vector<std::vector<double>> perKey(editors.size(), std::vector<double>(roundKeys().size()));
    for (int r = 0; r < rounds; ++r) {
        for (size_t i = 0; i < editors.size(); ++i) {
            const size_t who = (i + size_t(r)) % editors.size();
            totals[who] += double(typeRound(*editors[who], &perKey[who]));
        }
    }
    const double keys = double(rounds) * double(roundKeys().size());
    std::printf("  typing a b c Enter ą:  editor %.3f ms/key\n", totals[0] / keys / 1e6);
    const char *names[] = {"", "bare", "same text"};
    for (size_t other = 1; other < editors.size(); ++other) {
        std::printf("    %-10s %.3f ms/key  ratio %.3f   by key:", names[other],
                    totals[other] / keys / 1e6, totals[0] / totals[other]);
        for (size_t k = 0; k < roundKeys().size(); ++k) {
            const QString name = roundKeys()[k].qtKey == Qt::Key_Return ? QStringLiteral("Enter")
                                                                        : roundKeys()[k].text;
            std::printf(" %s %.2f", name.toUtf8().constData(), perKey[0][k] / perKey[other][k]);
        }
        std::printf("\n");
    }
}

} // namespace

void Utf8PageBench::run(int rounds)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.html"));
    const QByteArray bytes = utf8Page(9 * 1024 * 1024);
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            std::printf("could not write the page\n");
            return;
        }
    }
    std::printf("UTF-8 page of %.1f MB\n", double(bytes.size()) / 1e6);

    THTMLCodeEdit ours;
    QPlainTextEdit bare;
    bare.setFont(ours.font());
    prepareEditor(ours);
    prepareEditor(bare);
    std::vector<double> oursMs;
    std::vector<double> bareMs;
    const QString saved = dir.filePath(QStringLiteral("saved.html"));
    for (int r = 0; r < rounds; ++r) {
        // Alternate who goes first so that drift hurts no side.
        if (r % 2 == 0) {
            oursMs.push_back(openAndSaveOurs(ours, path, saved));
            bareMs.push_back(openAndSaveBare(bare, path, saved));
        } else {
            bareMs.push_back(openAndSaveBare(bare, path, saved));
            oursMs.push_back(openAndSaveOurs(ours, path, saved));
        }
    }
    QFile check(saved);
    openAndSaveOurs(ours, path, saved);
    const bool same = check.open(QIODevice::ReadOnly) && check.readAll() == bytes;
    std::printf("  open + save:  editor %.0f ms, bare %.0f ms (median of %d), ratio %.3f; saved "
                "bytes %s\n",
                median(oursMs), median(bareMs), rounds, median(oursMs) / median(bareMs),
                same ? "unchanged" : "CHANGED");

    measureTyping(path, rounds * 4);
    std::fflush(stdout);
}

void Utf8PageBench::autosave(Table &table, int rounds)
{
    QTemporaryDir dir;
    // The recovery files go to this run's own folder.
    const QByteArray oldState = qgetenv("XDG_STATE_HOME");
    qputenv("XDG_STATE_HOME", QFile::encodeName(dir.path()));
    const QByteArray bytes = utf8Page(9 * 1024 * 1024);
    THTMLCodeEdit ours;
    const CodePage page = CharsetGuess::forDocument(bytes).page;
    ours.loadText(DocumentFile::toEditorText(bytes, page), page);
    prepareEditor(ours);
    caretToMiddleItem(ours);
    settle();
    RecoveryKeeper keeper(ours, nullptr);
    keeper.setDelays(1 << 30, 1 << 30); // written when asked here
    typeRound(ours);
    std::vector<double> snapshotMs, copyMs, writeMs, worstWithMs, worstWithoutMs, keyWithMs, keyWithoutMs;
    for (int r = 0; r < rounds; ++r) {
        // Without an autosave: the keys alone.
        settle();
        std::vector<double> alone(roundKeys().size());
        typeRound(ours, &alone);
        worstWithoutMs.push_back(*std::max_element(alone.begin(), alone.end()) / 1e6);
        for (double ns : alone)
            keyWithoutMs.push_back(ns / 1e6);
        // With one: the copy on this thread, in slices, then the keys while
        // the worker encodes and writes. A key that came during a slice
        // waited for it.
        settle();
        keeper.changed(QString());
        QElapsedTimer clock;
        clock.start();
        QElapsedTimer slice;
        slice.start();
        keeper.writeNow();
        double snapshot = double(slice.nsecsElapsed()) / 1e6;
        while (keeper.copying()) {
            slice.start();
            QCoreApplication::processEvents();
            snapshot = std::max(snapshot, double(slice.nsecsElapsed()) / 1e6);
        }
        copyMs.push_back(double(clock.nsecsElapsed()) / 1e6);
        std::vector<double> during(roundKeys().size());
        typeRound(ours, &during);
        keeper.finish();
        writeMs.push_back(double(clock.nsecsElapsed()) / 1e6);
        snapshotMs.push_back(snapshot);
        worstWithMs.push_back(snapshot + *std::max_element(during.begin(), during.end()) / 1e6);
        for (double ns : during)
            keyWithMs.push_back(ns / 1e6);
    }
    keeper.discard();
    qputenv("XDG_STATE_HOME", oldState);
    const double frame = 1000.0 / 60.0;
    std::printf("autosave of the %.1f MB page: copy on the user-interface thread in slices of at most %.2f ms, "
                "done after %.0f ms, written by the worker after %.0f ms; slowest key with a slice %.2f ms, "
                "without an autosave %.2f ms (medians of %d)\n",
                double(bytes.size()) / 1e6, median(snapshotMs), median(copyMs), median(writeMs),
                median(worstWithMs), median(worstWithoutMs), rounds);
    table.add({QStringLiteral("autosave"), QStringLiteral("9 MB page: slowest key, the copy included"),
               median(worstWithMs), frame, QStringLiteral("ms"), QStringLiteral("one frame at 60 Hz"), 1.0});
    table.add({QStringLiteral("autosave"), QStringLiteral("9 MB page: key while the worker writes"), median(keyWithMs),
               median(keyWithoutMs), QStringLiteral("ms"), QStringLiteral("key without an autosave"), 0});
    std::fflush(stdout);
}
