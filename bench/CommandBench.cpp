// SPDX-License-Identifier: GPL-3.0-or-later
// Every menu command of the tag, letter and document menus on a 1,000- and a
// 400,000-line document, the caret at the end of the same kind of line; the
// time a command's dialog is up is left out. Also the menus' enabling rules
// and the style block's look-up against QTextDocument::find of its tag.

#include "app/MainForm.h"
#include "bench/Benches.h"
#include "editor/HTMLCodeEdit.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QTextBlock>
#include <QTimer>

#include <cstdio>

using namespace BenchSupport;

namespace {

// Answers every modal dialog as soon as it shows (OK, else Cancel) and counts
// the time dialogs are up.
class DialogAnswerer : public QObject
{
public:
    DialogAnswerer() { qApp->installEventFilter(this); }
    ~DialogAnswerer() override { qApp->removeEventFilter(this); }

    qint64 dialogNs = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        auto *dialog = qobject_cast<QDialog *>(watched);
        if (!dialog || !dialog->isWindow() || dialog->windowModality() == Qt::NonModal)
            return false;
        if (e->type() == QEvent::Show) {
            if (m_depth++ == 0)
                m_clock.start();
            QTimer::singleShot(0, dialog, [dialog] {
                dialog->accept();
                if (dialog->isVisible())
                    dialog->reject();
            });
        } else if (e->type() == QEvent::Hide && m_depth > 0) {
            if (--m_depth == 0)
                dialogNs += m_clock.nsecsElapsed();
        }
        return false;
    }

private:
    int m_depth = 0;
    QElapsedTimer m_clock;
};

// The end of the first paragraph line at or after the middle.
void caretToMiddle(THTMLCodeEdit &edit)
{
    QTextDocument &doc = *edit.document();
    QTextBlock block = doc.findBlockByNumber(doc.blockCount() / 2);
    while (block.isValid() && !block.text().startsWith(QLatin1String("  <P>")))
        block = block.next();
    QTextCursor c(block);
    c.movePosition(QTextCursor::EndOfBlock);
    edit.setTextCursor(c);
}

// Milliseconds of one command, its dialogs left out; the command is undone.
double runCommand(TForm1 &form, QAction &action, DialogAnswerer &answerer)
{
    caretToMiddle(*form.htmlCode());
    // The small and the large window take turns, and a dialog hands the
    // activation back late: each command starts in the active window.
    form.activateWindow();
    pump();
    // The colouring the command before (or its undo) left to idle time is
    // finished first, as it is while the user looks at the result.
    finishIdleColouring(*form.htmlCode());
    QTextDocument &doc = *form.htmlCode()->document();
    const int undoSteps = doc.availableUndoSteps();
    answerer.dialogNs = 0;
    QElapsedTimer clock;
    clock.start();
    action.trigger();
    pump();
    const double ms = double(clock.nsecsElapsed() - answerer.dialogNs) / 1e6;
    for (int n = doc.availableUndoSteps() - undoSteps; n > 0; --n)
        doc.undo();
    return ms;
}

void collectItems(QMenu &menu, std::vector<QAction *> &items)
{
    for (QAction *action : menu.actions()) {
        if (action->menu())
            collectItems(*action->menu(), items);
        else if (!action->isSeparator())
            items.push_back(action);
    }
}

QString caption(const QAction &action)
{
    QString text = action.text().remove(u'&');
    return action.objectName() + QStringLiteral(" \"") + text + u'"';
}

// Microseconds per opening, over a thousand openings: one rule takes less
// than the clock's step.
double timeMenuOpen(QMenu &menu)
{
    constexpr int Openings = 1000;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < Openings; ++i)
        emit menu.aboutToShow();
    return double(clock.nsecsElapsed()) / 1e3 / Openings;
}

} // namespace

void Benches::commands(Table &table, const Options &options)
{
    TForm1 small, large;
    small.htmlCode()->loadText(markupLines(1000));
    large.htmlCode()->loadText(markupLines(400000));
    small.show();
    large.show();
    pump();
    // Each window builds its items after its first paint; not all of them
    // need have painted yet.
    small.completeMenus();
    large.completeMenus();
    DialogAnswerer answerer;
    std::vector<QAction *> smallItems, largeItems;
    for (TForm1 *form : {&small, &large}) {
        auto *row = form->findChild<QMenuBar *>(QStringLiteral("MainMenu1Row2"));
        for (QAction *top : row->actions()) {
            if (top->menu())
                collectItems(*top->menu(), form == &small ? smallItems : largeItems);
        }
    }
    if (smallItems.empty() || smallItems.size() != largeItems.size())
        std::printf("  commands: the two windows' menus hold %zu and %zu items\n", smallItems.size(),
                    largeItems.size());
    const int rounds = options.roundsOr(7, 3);
    for (size_t i = 0; i < smallItems.size() && i < largeItems.size(); ++i) {
        std::vector<double> s, l;
        for (int r = 0; r < rounds; ++r) {
            if (r % 2) {
                l.push_back(runCommand(large, *largeItems[i], answerer));
                s.push_back(runCommand(small, *smallItems[i], answerer));
            } else {
                s.push_back(runCommand(small, *smallItems[i], answerer));
                l.push_back(runCommand(large, *largeItems[i], answerer));
            }
        }
        // The style editor reads the whole style block wherever it stands;
        // its goal is the look-up's, measured below.
        const bool wholeText = largeItems[i]->objectName() == QLatin1String("EdytorStylw1");
        table.add({QStringLiteral("command"), caption(*largeItems[i]), median(l), median(s),
                   QStringLiteral("ms"), QStringLiteral("same on 1,000 lines"), wholeText ? 0.0 : 1.5});
    }

    for (const char *name : {"Edycja1", "HEAD1"}) {
        auto *smallMenu = small.findChild<QMenu *>(QString::fromLatin1(name));
        auto *largeMenu = large.findChild<QMenu *>(QString::fromLatin1(name));
        std::vector<double> s, l;
        for (int r = 0; r < rounds * 5; ++r) {
            s.push_back(timeMenuOpen(*smallMenu));
            l.push_back(timeMenuOpen(*largeMenu));
        }
        table.add({QStringLiteral("menu opens"), QString::fromLatin1(name), median(l), median(s),
                   QStringLiteral("µs"), QStringLiteral("same on 1,000 lines"), 1.5});
    }

    // The style editor looks through the whole text for its block.
    if (QAction *style = large.item("EdytorStylw1")) {
        std::vector<double> ours, bare;
        for (int r = 0; r < rounds; ++r) {
            ours.push_back(runCommand(large, *style, answerer));
            QElapsedTimer clock;
            clock.start();
            const QTextCursor hit = large.htmlCode()->document()->find(QStringLiteral("<STYLE"), 0);
            bare.push_back(double(clock.nsecsElapsed()) / 1e6);
        }
        table.add({QStringLiteral("tag look-up"), QStringLiteral("style editor, 400,000 lines"), median(ours),
                   median(bare), QStringLiteral("ms"), QStringLiteral("QTextDocument::find <STYLE"), 1.25});
    }
}
