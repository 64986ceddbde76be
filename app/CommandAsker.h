// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "addins/AddinDialog.h"
#include "commands/TagMarkup.h"
#include "document/PageMarkup.h"
#include "document/StyleBlock.h"
#include "document/StyleRows.h"

#include <QString>

#include <optional>

class MainDialogs;
class QWidget;

// Asks the user for a command's fields: shows the command's dialog (one of
// the window's, built at its first use) and hands over what it holds after
// OK, or nothing after Cancel, when the command is not to run.
class CommandAsker
{
public:
    // window parents the message of a style block that cannot be edited.
    CommandAsker(QWidget *window, MainDialogs &dialogs);

    std::optional<TagMarkup::FontFields> font();
    std::optional<TagMarkup::ParagraphFields> paragraph();
    std::optional<TagMarkup::DefinitionListFields> definitionList();
    std::optional<TagMarkup::TableFields> table();
    // itemCaption is the caption of the menu item, which names the INPUT type.
    std::optional<TagMarkup::InputFields> input(const QString &itemCaption);
    std::optional<TagMarkup::TextareaFields> textarea();
    // documentPath: the current document's, for the code base's relative path.
    std::optional<TagMarkup::AppletFields> applet(const QString &documentPath);
    std::optional<PageMarkup::BodyFields> body();
    std::optional<PageMarkup::FramesetFields> frames();
    // The style dialog over the rows read; a block found ByHand gets a
    // message instead, and nothing is handed over.
    // Pictures chosen in it are relative to the folder of documentPath.
    std::optional<StyleFields> style(const StyleBlock::Reading &reading,
                                     const QString &documentPath);

    // The text prompt's answers. The address questions offer files through
    // the prompt's "..." button (pictures, documents), their relative paths
    // starting from the folder of documentPath; the script language keeps
    // the file kind that the last address question chose.
    std::optional<QString> imageAddress(const QString &documentPath);
    std::optional<QString> linkAddress(const QString &documentPath);
    std::optional<QString> scriptLanguage();
    std::optional<QString> title();
    std::optional<QString> version();
    std::optional<QString> baseAddress();

    // The fields of an add-in's dialog, reset before it shows; an add-in
    // without a dialog (null) gets empty fields at once.
    std::optional<AddinFields> addin(TAddinDialog *dialog);

private:
    std::optional<QString> answer(const QString &question);
    std::optional<QString> address(const QString &question, int filterIndex,
                                   const QString &documentPath);

    QWidget *m_window;
    MainDialogs &m_dialogs;
};
