// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandTable.h"

#include "app/CommandAsker.h"
#include "app/CommandContext.h"
#include "session/DocumentManager.h"
#include "search/EditCommands.h"
#include "app/MainDialogs.h"
#include "app/LinkTools.h"
#include "app/PageTools.h"
#include "sitetools/SiteTools.h"
#include "session/RecoveryFiles.h"
#include "commands/AppletCommand.h"
#include "commands/CloseTagCommand.h"
#include "commands/FormCommands.h"
#include "commands/FormatCommands.h"
#include "commands/InlineTags.h"
#include "commands/ListCommands.h"
#include "commands/PromptCommands.h"
#include "commands/SpecialChars.h"
#include "commands/TableCommand.h"
#include "document/HeadElements.h"
#include "document/PageCommands.h"
#include "document/StyleCommand.h"
#include "editor/CompletionPopup.h"
#include "editor/EditBlock.h"
#include "editor/HTMLCodeEdit.h"
#include "editor/PageConversion.h"
#include "editor/TagPairMarks.h"
#include "forms/AboutForm.h"
#include "pictures/PictureSizeCommand.h"
#include "text/CodePage.h"
#include "text/LineEnds.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMimeData>
#include <QStatusBar>

#include <cstring>

namespace {

using Ctx = CommandContext;

// The enabling rules.

bool hasFile(const Ctx &c) { return !c.document.CurrentFileName.isEmpty(); }
bool leftoverText(const Ctx &) { return RecoveryFiles::anyLeftover(); }
bool notUtf8(const Ctx &c) { return c.editor.codePage().set() != CodePage::Set::Utf8; }
bool notIso(const Ctx &c) { return c.editor.codePage().set() != CodePage::Set::Iso8859_2; }
bool undoable(const Ctx &c) { return c.editor.page().isUndoAvailable(); }
bool redoable(const Ctx &c) { return c.editor.page().isRedoAvailable(); }
bool selected(const Ctx &c) { return c.editor.caret().hasSelection(); }
bool textOnClipboard(const Ctx &)
{
    const QMimeData *clip = QGuiApplication::clipboard()->mimeData();
    return clip && clip->hasText();
}
// The head items need both a HEAD start and end tag.
bool hasHead(const Ctx &c) { return HeadElements::headCondition(c.editor.headMarks()); }
// After a replace across a folder in this run, until every one is undone.
bool siteUndoable(const Ctx &c) { return c.site.canUndo(); }

// The commands that ask for their fields first. A tag command's undo step
// opens before its dialog, as it always has: whatever the editor takes in
// while the dialog runs (an input method's text, committed as the focus
// leaves) is undone together with the command.

void findAgain(Ctx &c, bool backward)
{
    if (!c.edit.findAgain(backward))
        c.edit.showFind(c.dialogs.FindDialog1());
}

void framesAndBody(Ctx &c, QAction &)
{
    // Cancelling either dialog inserts nothing.
    const auto frames = c.asker.frames();
    if (!frames)
        return;
    if (const auto body = c.asker.body())
        PageCommands::RamkiZwyk(c.road, *frames, *body);
}

void styles(Ctx &c, QAction &)
{
    const StyleBlock::Reading reading = StyleCommand::read(c.road);
    if (const auto fields = c.asker.style(reading, c.document.CurrentFileName))
        StyleCommand::EdytorStylw(c.road, *fields, reading);
}

void pictureSize(Ctx &c, QAction &)
{
    if (const auto error = PictureSizeCommand::Wymiaryobrazka(c.road, {c.document.CurrentFileName}))
        c.document.showError(error->message());
}

void closeTag(Ctx &c, QAction &)
{
    if (!CloseTagCommand::Zamknijznacznik(c.road))
        c.window.statusBar()->showMessage(QStringLiteral("Przed kursorem nie ma otwartego znacznika."), 5000);
}

void complete(Ctx &c, QAction &)
{
    if (!c.editor.completion().request())
        c.window.statusBar()->showMessage(QStringLiteral("Przy kursorze nie ma czego uzupełnić."), 5000);
}

// Runs command with the fields asker gives, in one undo step with the dialog.
template <auto Ask, auto Command>
void asked(Ctx &c, QAction &)
{
    EditBlock step(c.road);
    if (const auto fields = (c.asker.*Ask)())
        Command(c.road, *fields);
}

// The same for the questions whose relative paths start at the document's folder.
template <auto Ask, auto Command>
void askedWithPath(Ctx &c, QAction &)
{
    EditBlock step(c.road);
    if (const auto fields = (c.asker.*Ask)(c.document.CurrentFileName))
        Command(c.road, *fields);
}

// The same without the undo step around the dialog.
template <auto Ask, auto Command>
void askedFirst(Ctx &c, QAction &)
{
    if (const auto fields = (c.asker.*Ask)())
        Command(c.road, *fields);
}

void wrap(Ctx &c, const char *open, const char *close)
{
    InlineTags::wrap(c.road, QString::fromLatin1(open), QString::fromLatin1(close));
}

void single(Ctx &c, const char *tag)
{
    InlineTags::singleTag(c.road, QString::fromLatin1(tag));
}

void polishLetter(Ctx &c, QAction &item)
{
    SpecialChars::PolZnak(c.road, c.editor.headMarks(), item.data().toInt());
}

void specialChar(Ctx &c, QAction &item)
{
    SpecialChars::SpecZnak(c.road, item.text());
}

void heading(Ctx &c, QAction &item)
{
    FormatCommands::heading(c.road, item.objectName());
}

void formInput(Ctx &c, QAction &item)
{
    EditBlock step(c.road);
    // The item's caption names the INPUT type.
    if (const auto fields = c.asker.input(item.text()))
        FormCommands::Submit(c.road, *fields);
}

void reopen(Ctx &c, QAction &item)
{
    c.document.reopenAs(CodePage::Set(item.data().toInt()));
}

void lineBreak(Ctx &c, QAction &item)
{
    c.editor.setLineBreak(LineBreak(item.data().toInt()));
}

using A = CommandAsker;
using Toggled = CommandRow::Signal;

const CommandRow Rows[] = {
    // Plik
    {"Nowy1", [](Ctx &c, QAction &) { c.document.newDocument(); }},
    {"Otwrz1", [](Ctx &c, QAction &) { c.document.openWithChooser(); }},
    {"Otwrzponownie1", nullptr, hasFile},
    {"PonownieISO1", reopen}, {"PonownieWindows1", reopen}, {"PonownieUTF1", reopen},
    {"Odzyskajtekst1", [](Ctx &c, QAction &) { c.document.recoverLeftovers(); }, leftoverText},
    {"Zapisz1", [](Ctx &c, QAction &) { c.document.save(); }},
    {"Zapiszjako1", [](Ctx &c, QAction &) { c.document.saveAs(); }},
    {"KonwertujUTF1", [](Ctx &c, QAction &) { PageConversion::convert(c.editor, CodePage::Set::Utf8); }, notUtf8},
    {"KonwertujISO1", [](Ctx &c, QAction &) { PageConversion::convert(c.editor, CodePage::Set::Iso8859_2); },
     notIso},
    {"WierszeWindows1", lineBreak}, {"WierszeUnix1", lineBreak},
    {"Podgldwprzegldarce1", [](Ctx &c, QAction &) { c.tools.preview(); }},
    {"Koniec1", [](Ctx &c, QAction &) { c.window.close(); }},
    // Edycja
    {"Cofnij1", [](Ctx &c, QAction &) { c.editor.undoStep(); }, undoable},
    {"Ponw1", [](Ctx &c, QAction &) { c.editor.redoStep(); }, redoable},
    {"Wytnij1", [](Ctx &c, QAction &) { c.editor.cut(); }, selected},
    {"Kopiuj1", [](Ctx &c, QAction &) { c.editor.copy(); }, selected},
    {"Wklej1", [](Ctx &c, QAction &) { c.editor.paste(); }, textOnClipboard},
    {"Usu1", [](Ctx &c, QAction &) { c.road.SendEditorKey(InsertionRoad::Delete); }, selected},
    {"Zaznaczwszystko1", [](Ctx &c, QAction &) { c.editor.selectAll(); }},
    {"Znajdz1", [](Ctx &c, QAction &) { c.edit.showFind(c.dialogs.FindDialog1()); }},
    {"Znajdznastepny1", [](Ctx &c, QAction &) { findAgain(c, false); }},
    {"Zamien1", [](Ctx &c, QAction &) { c.edit.showReplace(); }},
    {"Przejdzdowiersza1", [](Ctx &c, QAction &) { c.edit.goToLine(); }},
    // In no tag, or in one without a partner, nothing happens.
    {"Przejdzdopary1", [](Ctx &c, QAction &) { TagPairMarks::goToPartner(c.editor); }},
    {"Uzupenij1", complete},
    // Shift+F3, a key of the window.
    {"Znajdzpoprzedni1", [](Ctx &c, QAction &) { findAgain(c, true); }},
    // Narzędzia, O programie
    {"Sprawdpoprawno1", [](Ctx &c, QAction &) { c.tools.check(); }},
    {"Pisownia1", [](Ctx &c, QAction &item) { c.tools.switchSpelling(item); }, nullptr, Toggled::Toggled},
    {"Wymiaryobrazka1", pictureSize},
    {"Strukturastrony1", [](Ctx &c, QAction &item) { c.tools.switchOutline(item); }, nullptr, Toggled::Toggled},
    {"Znajdzwplikach1", [](Ctx &c, QAction &) { c.site.Znajdzwplikach(); }},
    {"Zamienwplikach1", [](Ctx &c, QAction &) { c.site.Zamienwplikach(); }},
    {"Cofnijzamianewplikach1", [](Ctx &c, QAction &) { c.site.Cofnijzamianewplikach(); }, siteUndoable},
    {"Sprawdzodnosniki1", [](Ctx &c, QAction &) { LinkTools::of(c.window, c.editor, c.document).Sprawdzodnosniki(); }},
    {"Oprogramie2", [](Ctx &c, QAction &) { c.dialogs.AboutBox().exec(); }},
    // Dokument HTML
    {"Zwykly1", askedFirst<&A::body, PageCommands::Zwykly>},
    {"Ramki1", askedFirst<&A::frames, PageCommands::Ramki>},
    {"RamkiZwyk1", framesAndBody},
    {"Tytustrony1", askedFirst<&A::title, HeadElements::Tytustrony>, hasHead},
    {"Wersjastrony1", askedFirst<&A::version, HeadElements::Wersjastrony>, hasHead},
    {"Podstawaadrdsowania1", askedFirst<&A::baseAddress, HeadElements::Podstawaadresowania>, hasHead},
    {"metaISO1", [](Ctx &c, QAction &) { HeadElements::metaISO(c.road); }, hasHead},
    {"EdytorStylw1", styles, hasHead},
    // Polskie znaki
    {"N2", polishLetter}, {"N4", polishLetter}, {"N3", polishLetter}, {"N6", polishLetter},
    {"N7", polishLetter}, {"N5", polishLetter}, {"N8", polishLetter}, {"N9", polishLetter},
    {"N10", polishLetter}, {"N11", polishLetter}, {"N12", polishLetter}, {"N13", polishLetter},
    {"N14", polishLetter}, {"N15", polishLetter}, {"N16", polishLetter}, {"N17", polishLetter},
    {"N18", polishLetter}, {"N19", polishLetter},
    // Znaki specjalne
    {"nbsp1", specialChar}, {"N33", specialChar}, {"N31", specialChar}, {"N32", specialChar},
    {"TM1", specialChar}, {"R1", specialChar}, {"C1", specialChar},
    // Format
    {"Pogrubienie1", [](Ctx &c, QAction &) { wrap(c, "<B>", "</B>"); }},
    {"Kursywa1", [](Ctx &c, QAction &) { wrap(c, "<I>", "</I>"); }},
    {"Podkrelenie1", [](Ctx &c, QAction &) { wrap(c, "<U>", "</U>"); }},
    {"Przekrelenie1", [](Ctx &c, QAction &) { wrap(c, "<S>", "</S>"); }},
    {"powikszenieo11", [](Ctx &c, QAction &) { wrap(c, "<BIG>", "</BIG>"); }},
    {"pomniejszenieo11", [](Ctx &c, QAction &) { wrap(c, "<SMALL>", "</SMALL>"); }},
    {"indeksgrny1", [](Ctx &c, QAction &) { wrap(c, "<SUP>", "</SUP>"); }},
    {"indeksdolny1", [](Ctx &c, QAction &) { wrap(c, "<SUB>", "</SUB>"); }},
    {"Czcionka1", asked<&A::font, FormatCommands::Czcionka>},
    {"H1", heading}, {"H2", heading}, {"H3", heading}, {"H4", heading}, {"H5", heading}, {"H6", heading},
    {"Akapit1", asked<&A::paragraph, FormatCommands::Akapit>},
    {"Tekstnieamany1", [](Ctx &c, QAction &) { wrap(c, "<NOBR>", "</NOBR>"); }},
    {"Zezwolenienaamanie1", [](Ctx &c, QAction &) { single(c, "<WBR>"); }},
    {"Liniapozioma1", [](Ctx &c, QAction &) { single(c, "<HR>"); }},
    {"koniecliniiprzejciedonowej1", [](Ctx &c, QAction &) { single(c, "<BR>"); }},
    // Format specjalny
    {"Tekstsformatowany1", [](Ctx &c, QAction &) { ListCommands::Tekstsformatowany(c.road); }},
    {"Numerowanie1", [](Ctx &c, QAction &) { ListCommands::Numerowanie(c.road); }},
    {"Wypunktowanie1", [](Ctx &c, QAction &) { ListCommands::Wypunktowanie(c.road); }},
    {"Listaopisowa1", asked<&A::definitionList, ListCommands::Listaopisowa>},
    {"Zamknijznacznik1", closeTag},
    // Wstaw
    {"Rysunek1", askedWithPath<&A::imageAddress, PromptCommands::Rysunek>},
    {"Odsyacz1", askedWithPath<&A::linkAddress, PromptCommands::Odsyacz>},
    {"Tabel1", asked<&A::table, TableCommand::Tabel>},
    {"Formularz2", [](Ctx &c, QAction &) { FormCommands::Formularz(c.road); }},
    {"Submit1", formInput}, {"Reset1", formInput}, {"Button1", formInput},
    {"Text1", formInput}, {"Password1", formInput}, {"Checkbox1", formInput},
    {"Radio1", formInput}, {"Image1", formInput}, {"Hidden1", formInput},
    {"Polewyboruopcji1", [](Ctx &c, QAction &) { FormCommands::Polewyboruopcji(c.road); }},
    {"Wielowierszowepoletekstowe1", asked<&A::textarea, FormCommands::Wielowierszowepoletekstowe>},
    {"Skrypt1", asked<&A::scriptLanguage, PromptCommands::Skrypt>},
    {"Applet1", askedWithPath<&A::applet, AppletCommand::Applet>},
};

} // namespace

std::span<const CommandRow> CommandTable::rows()
{
    return Rows;
}

const CommandRow *CommandTable::find(const char *name)
{
    for (const CommandRow &row : Rows) {
        if (std::strcmp(row.name, name) == 0)
            return &row;
    }
    return nullptr;
}
