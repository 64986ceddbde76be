// "Znajdź następny" for a word at the end of a long document, from the
// start, against QTextDocument::find of the same word from the same caret.

#include "app/FindDialog.h"
#include "app/MainForm.h"
#include "bench/Benches.h"
#include "engine/HTMLCodeEdit.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTextDocument>

#include <cstdio>

using namespace BenchSupport;

namespace {

void caretToStart(QPlainTextEdit &edit)
{
    QTextCursor c(edit.document());
    edit.setTextCursor(c);
}

} // namespace

void Benches::find(Table &table, const Options &options)
{
    QString text = markupLines(400000);
    text.insert(text.lastIndexOf(QLatin1String("\n</BODY>")), QStringLiteral("\n  <P>Zakończenie strony</P>"));
    TForm1 form;
    form.HTMLCode->loadText(text);
    form.show();
    form.item("Znajdz1")->trigger();
    auto *dialog = form.findChild<TFindDialog *>(QStringLiteral("FindDialog1"));
    if (!dialog)
        return;
    const QString word = QStringLiteral("zakończenie");
    dialog->findChild<QLineEdit *>(QStringLiteral("Edit1"))->setText(word);
    auto *findNext = dialog->findChild<QPushButton *>(QStringLiteral("Button1"));
    auto *matchCase = dialog->findChild<QCheckBox *>(QStringLiteral("CheckBox1"));
    const QString needle = form.HTMLCode->codePage().toEditorText(word);
    QTextDocument &doc = *form.HTMLCode->document();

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
                caretToStart(*form.HTMLCode);
                pump();
                QElapsedTimer clock;
                clock.start();
                if ((i + r) % 2 == 0) {
                    findNext->click();
                    ours.push_back(double(clock.nsecsElapsed()) / 1e6);
                    found = found && form.HTMLCode->textCursor().hasSelection();
                } else {
                    const QTextCursor hit = doc.find(c.needle, form.HTMLCode->textCursor(), flags);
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
}
