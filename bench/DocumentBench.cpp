// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/DocumentBench.h"

#include "bench/BenchSupport.h"
#include "bench/BenchText.h"

#include "app/MainForm.h"
#include "document/HeadElements.h"
#include "document/PageCommands.h"
#include "document/PageMarkup.h"
#include "editor/HTMLCodeEdit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using BenchSupport::pump;

namespace {

// Median milliseconds of work over rounds; undo (not timed) puts the text
// back after each.
double medianMs(int rounds, const std::function<void()> &work, const std::function<void()> &undo = {})
{
    std::vector<double> times;
    for (int r = 0; r < rounds; ++r) {
        QElapsedTimer clock;
        clock.start();
        work();
        pump();
        times.push_back(double(clock.nsecsElapsed()) / 1e6);
        // Runs after the time is taken, and its events are handled here so that they do not fall
        // into the next round's time.
        if (undo) {
            undo();
            pump();
        }
    }
    std::sort(times.begin(), times.end());
    // With an even count this is the upper of the two middle values: 4 rounds give index 2, the
    // third smallest. rounds must be at least 1, or there is no element to return.
    return times[times.size() / 2];
}

void row(const char *what, double ours, double bare)
{
    std::printf("    %-22s editor %9.3f ms   bare %9.3f ms   ratio %7.2f\n", what, ours, bare, ours / bare);
}

void measure(const char *label, const QString &text, int rounds)
{
    TForm1 form;
    form.resize(900, 600);
    form.show();
    form.htmlCode()->loadText(text);
    QPlainTextEdit bare;
    bare.setLineWrapMode(QPlainTextEdit::NoWrap);
    bare.setFont(form.htmlCode()->font());
    bare.resize(900, 600);
    bare.setPlainText(text);
    bare.show();
    pump();
    form.completeMenus();
    THTMLCodeEdit &edit = *form.htmlCode();
    QTextDocument &bareDoc = *bare.document();

    const QString page = PageMarkup::plainPage(PageMarkup::BodyStartTag({}));
    QString barePage = page;
    barePage.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const double pageOurs = medianMs(
        rounds, [&] { PageCommands::InsertAtDocumentStart(edit.road(), page); }, [&] { edit.undo(); });
    const double pageBare = medianMs(
        rounds,
        [&] {
            QTextCursor c(&bareDoc);
            c.insertText(barePage);
            c = bareDoc.find(QStringLiteral("<HEAD>"));
            c.movePosition(QTextCursor::NextBlock);
            bare.setTextCursor(c);
        },
        [&] { bare.undo(); });

    const double titleOurs = medianMs(
        rounds, [&] { HeadElements::Tytustrony(edit.road(), QStringLiteral("Nowa")); }, [&] { edit.undo(); });
    const double titleBare = medianMs(
        rounds,
        [&] {
            QTextCursor c = bareDoc.find(QStringLiteral("<TITLE"));
            const QTextCursor close = bareDoc.find(QStringLiteral("</TITLE"), c.selectionEnd());
            c.beginEditBlock();
            c.setPosition(c.block().position());
            c.setPosition(close.selectionEnd() + 2, QTextCursor::KeepAnchor);
            c.removeSelectedText();
            QTextCursor head = bareDoc.find(QStringLiteral("<HEAD>"));
            head.movePosition(QTextCursor::NextBlock);
            head.insertText(QStringLiteral("    <Title>Nowa</Title>\n"));
            c.endEditBlock();
            bare.setTextCursor(head);
        },
        [&] { bare.undo(); });

    auto *headMenu = form.findChild<QMenu *>(QStringLiteral("HEAD1"));
    const double ruleOurs = medianMs(rounds * 20, [&] { emit headMenu->aboutToShow(); });
    const double ruleBare = medianMs(rounds * 20, [&] {
        bareDoc.find(QStringLiteral("<HEAD>"));
        bareDoc.find(QStringLiteral("</HEAD>"));
    });
    // A find that reads the whole text, for scale.
    const double scan = medianMs(rounds, [&] { bareDoc.find(QStringLiteral("<NOSUCHTAG>")); });

    std::printf("%s\n", label);
    row("page template", pageOurs, pageBare);
    row("title command", titleOurs, titleBare);
    row("HEAD submenu rule", ruleOurs, ruleBare);
    std::printf("    %-22s bare find through the whole text %9.3f ms\n", "", scan);
    std::fflush(stdout);
}

} // namespace

void DocumentBench::run(int rounds)
{
    // The head is the same at all three sizes, so a time that grows from 1,000 to 400,000 lines
    // comes from the length of the text and not from the change made.
    std::printf("document commands: median ms per command; bare = a QPlainTextEdit making the same change\n");
    measure("1,000 lines", BenchText::markupLines(1000), rounds);
    measure("100,000 lines", BenchText::markupLines(100000), rounds);
    measure("400,000 lines", BenchText::markupLines(400000), rounds);
}
