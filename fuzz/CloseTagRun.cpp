// SPDX-License-Identifier: GPL-3.0-or-later
#include "CloseTagRun.h"

#include "Runaway.h"
#include "commands/CloseTagCommand.h"
#include "text/CharsetGuess.h"
#include "text/CodePage.h"
#include "editor/EditorText.h"
#include "editor/HTMLCodeEdit.h"
#include "html/OpenElement.h"

#include <QTextCursor>
#include <QTextDocument>

namespace CloseTagRun {
namespace {

// One editor for every input, as a long session reuses its window.
THTMLCodeEdit &editor()
{
    static THTMLCodeEdit *edit = new THTMLCodeEdit;
    return *edit;
}

CodePage setOf(uchar choice, QByteArrayView page)
{
    switch (choice & 3) {
    case 0: return CodePage(CodePage::Set::Iso8859_2);
    case 1: return CodePage(CodePage::Set::Windows1250);
    case 2: return CodePage(CodePage::Set::Utf8);
    default: return CharsetGuess::forDocument(page).page;
    }
}

// A found element's start tag stands in the text it was read from.
QString foundFault(const OpenElement::Result &r, QStringView text, const char *reading)
{
    if (r.kind == OpenElement::Result::Found && (r.name.isEmpty() || !text.contains(u'<' + r.name)))
        return QStringLiteral("%1 found <%2>, which the text does not open").arg(QLatin1String(reading), r.name);
    return {};
}

bool isRaw(QStringView name)
{
    return name.compare(u"script", Qt::CaseInsensitive) == 0 || name.compare(u"style", Qt::CaseInsensitive) == 0;
}

bool endsInComment(QStringView text)
{
    const qsizetype open = text.lastIndexOf(u"<!--");
    return open >= 0 && text.indexOf(u"-->", open + 2) < 0;
}

} // namespace

QString fault(const QByteArray &input, std::chrono::milliseconds budget)
{
    const auto header = [&](qsizetype k) { return k < input.size() ? int(uchar(input[k])) : 0; };
    const QByteArrayView page = QByteArrayView(input).sliced(qMin(input.size(), HeaderSize));
    THTMLCodeEdit &edit = editor();
    const CodePage set = setOf(uchar(header(0)), page);
    edit.loadText(set.decode(page), set);
    QTextDocument &doc = *edit.document();
    const int places = doc.characterCount();
    const int caret = places - 1 - (header(1) | header(2) << 8) % places;
    QTextCursor selection(&doc);
    selection.setPosition(caret);
    selection.setPosition(qMin(caret + header(3), places - 1), QTextCursor::KeepAnchor);
    edit.setTextCursor(selection);

    const QString whole = EditorText::wholeText(edit);
    const int start = EditorText::selStart(edit);
    const QStringView before = QStringView(whole).first(start);
    const QStringView piece = before.sliced(header(4) % (before.size() + 1));
    OpenElement::Result alone;
    OpenElement::Result inPiece;
    bool wrote = false;
    {
        const RunawayGuard guard(budget, "\"Zamknij znacznik\" or the element scanner");
        alone = OpenElement::innermost(before, true);
        inPiece = OpenElement::innermost(piece, false);
        wrote = CloseTagCommand::Zamknijznacznik(edit.road());
    }
    if (alone.kind == OpenElement::Result::NeedMore)
        return QStringLiteral("read from the document's start, the scanner asks for more text");
    if (QString f = foundFault(alone, before, "the scanner"); !f.isEmpty())
        return f;
    if (QString f = foundFault(inPiece, piece, "the scanner on a piece"); !f.isEmpty())
        return f;

    // The command, reading back a growing number of lines, writes an end
    // tag where one reading of all the text before the caret finds an open
    // element, and the same one, unless that reading ends in a comment or in
    // SCRIPT or STYLE content left open: the command reads back only to the
    // start tag it finds, so what is open above it stays unseen.
    const bool found = alone.kind == OpenElement::Result::Found;
    const bool unseenAbove = endsInComment(before) || (found && isRaw(alone.name));
    if (wrote != found && !unseenAbove)
        return found ? QStringLiteral("the command wrote nothing where <%1> is open").arg(alone.name)
                     : QStringLiteral("the command wrote an end tag where nothing is open");
    const QString got = EditorText::wholeText(edit);
    QString name = alone.name;
    if (wrote && unseenAbove && got.sliced(start).startsWith(u"</")) {
        name = got.mid(start + 2, got.indexOf(u'>', start) - start - 2);
        if (QString f = foundFault({OpenElement::Result::Found, name}, before, "the command"); !f.isEmpty())
            return f;
    }
    const QString endTag = wrote ? QStringLiteral("</") + name + QLatin1Char('>') : QString();
    const QString want = whole.first(start) + endTag + whole.sliced(start);
    if (got != want)
        return QStringLiteral("the command wrote \"%1\" where \"%2\" was due")
            .arg(got.mid(start, endTag.size() + 8), endTag);
    if (wrote && EditorText::selStart(edit) != start + endTag.size())
        return QStringLiteral("the caret does not stand behind the end tag");
    if (!wrote)
        return doc.isUndoAvailable() ? QStringLiteral("a command that wrote nothing left an undo step") : QString();
    edit.undo();
    if (EditorText::wholeText(edit) != whole)
        return QStringLiteral("one undo does not take the end tag back");
    return {};
}

} // namespace CloseTagRun
