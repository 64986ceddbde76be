// SPDX-License-Identifier: GPL-3.0-or-later
// "Znajdź następny" for a word at the end of a long document, from the
// start, against QTextDocument::find of the same word from the same caret;
// "Zamień wszystko" of 100,000 matches in 400,000 lines against a loop over
// QTextDocument::find that replaces each hit inside one edit block.

#include "search/EditCommands.h"
#include "search/FindDialog.h"
#include "app/MainForm.h"
#include "search/ReplaceDialog.h"
#include "bench/Benches.h"
#include "editor/HTMLCodeEdit.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>

#include <cstdio>

using namespace BenchSupport;

namespace {

// A new cursor stands at position 0 with no selection, so setting it also drops the selection that
// an earlier hit left behind.
void caretToStart(QPlainTextEdit &edit)
{
    QTextCursor c(edit.document());
    edit.setTextCursor(c);
}

// 400,000 lines, every fourth with the word to replace.
QString replaceLines()
{
    const QStringList other = markupLines(12).split(u'\n').mid(5, 3);
    QStringList lines;
    lines.reserve(400000);
    for (int i = 0; i < 400000; ++i)
        lines << (i % 4 == 0 ? QStringLiteral("  <P>Stary wyraz w akapicie.</P>") : other.at(i % 3));
    return lines.join(u'\n');
}

// The bare loop: each hit of QTextDocument::find replaced, one edit block.
int bareReplaceAll(QTextDocument &doc, const QString &word, const QString &with)
{
    int count = 0;
    QTextCursor block(&doc);
    // The edit block belongs to the document, so edits made through the other cursor, hit, fall
    // inside it too and the whole run becomes one undo step.
    block.beginEditBlock();
    for (QTextCursor hit = doc.find(word, 0); !hit.isNull(); hit = doc.find(word, hit)) {
        // insertText replaces the selected hit and leaves the cursor behind the new text. The next
        // find goes on from there, so inserted text is not searched again.
        hit.insertText(with);
        ++count;
    }
    block.endEditBlock();
    return count;
}

void replaceAll(Table &table, const Options &options)
{
    const QString text = replaceLines();
    TForm1 form;
    QPlainTextEdit bare;
    bare.setFont(form.htmlCode()->font());
    bare.setLineWrapMode(QPlainTextEdit::NoWrap);
    bare.resize(form.htmlCode()->size());
    form.show();
    bare.show();
    form.completeMenus();
    TReplaceDialog &dialog = form.editCommands().replaceDialog();
    dialog.findChild<QLineEdit *>(QStringLiteral("Edit1"))->setText(QStringLiteral("Stary"));
    dialog.findChild<QLineEdit *>(QStringLiteral("Edit2"))->setText(QStringLiteral("Nowy"));
    auto *button = dialog.findChild<QPushButton *>(QStringLiteral("Button3"));
    std::vector<double> ours, other;
    int oursCount = 0, bareCount = 0;
    for (int r = 0; r < options.roundsOr(5, 2); ++r) {
        form.htmlCode()->loadText(text);
        bare.setPlainText(text);
        caretToStart(*form.htmlCode());
        pump();
        for (int i = 0; i < 2; ++i) {
            QElapsedTimer clock;
            if ((i + r) % 2 == 0) {
                clock.start();
                button->click();
                pump();
                ours.push_back(double(clock.nsecsElapsed()) / 1e6);
                oursCount = form.htmlCode()->document()->toRawText().count(QStringLiteral("Nowy"));
            } else {
                clock.start();
                bareCount = bareReplaceAll(*bare.document(), QStringLiteral("Stary"), QStringLiteral("Nowy"));
                pump();
                other.push_back(double(clock.nsecsElapsed()) / 1e6);
            }
        }
    }
    if (oursCount != 100000 || bareCount != 100000)
        std::printf("  replace all: %d and %d replacements, expected 100,000\n", oursCount, bareCount);
    table.add({QStringLiteral("replace"), QStringLiteral("all 100,000 in 400,000 lines"), median(ours),
               median(other), QStringLiteral("ms"), QStringLiteral("QTextDocument::find loop"), 1.5});
}

} // namespace

void Benches::find(Table &table, const Options &options)
{
    QString text = markupLines(400000);
    text.insert(text.lastIndexOf(QLatin1String("\n</BODY>")), QStringLiteral("\n  <P>Zakończenie strony</P>"));
    TForm1 form;
    form.htmlCode()->loadText(text);
    form.show();
    form.item("Znajdz1")->trigger();
    auto *dialog = form.findChild<TFindDialog *>(QStringLiteral("FindDialog1"));
    if (!dialog)
        return;
    const QString word = QStringLiteral("zakończenie");
    dialog->findChild<QLineEdit *>(QStringLiteral("Edit1"))->setText(word);
    auto *findNext = dialog->findChild<QPushButton *>(QStringLiteral("Button1"));
    auto *matchCase = dialog->findChild<QCheckBox *>(QStringLiteral("CheckBox1"));
    const QString needle = form.htmlCode()->codePage().toEditorText(word);
    QTextDocument &doc = *form.htmlCode()->document();

    struct Case {
        const char *label;
        bool matchCase;
        QString needle;
    };
    const Case cases[] = {
        {"word at the end, any case", false, needle},
        {"word at the end, match case", true, QStringLiteral("Zakończenie")},
    };
    for (const Case &c : cases) {
        matchCase->setChecked(c.matchCase);
        if (c.matchCase)
            dialog->findChild<QLineEdit *>(QStringLiteral("Edit1"))->setText(c.needle);
        const QTextDocument::FindFlags flags = c.matchCase ? QTextDocument::FindCaseSensitively
                                                           : QTextDocument::FindFlags();
        std::vector<double> ours, bare;
        bool found = true;
        for (int r = 0; r < options.roundsOr(9, 3); ++r) {
            for (int i = 0; i < 2; ++i) {
                caretToStart(*form.htmlCode());
                pump();
                QElapsedTimer clock;
                clock.start();
                if ((i + r) % 2 == 0) {
                    findNext->click();
                    ours.push_back(double(clock.nsecsElapsed()) / 1e6);
                    found = found && form.htmlCode()->textCursor().hasSelection();
                } else {
                    const QTextCursor hit = doc.find(c.needle, form.htmlCode()->textCursor(), flags);
                    bare.push_back(double(clock.nsecsElapsed()) / 1e6);
                    found = found && !hit.isNull();
                }
            }
        }
        if (!found)
            std::printf("  find: the word was not found\n");
        table.add({QStringLiteral("find"), QString::fromLatin1(c.label), median(ours), median(bare),
                   QStringLiteral("ms"), QStringLiteral("QTextDocument::find"), 1.25});
    }
    dialog->close();
    replaceAll(table, options);
}
