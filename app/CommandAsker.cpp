// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandAsker.h"

#include "app/MainDialogs.h"
#include "forms/AppletForm.h"
#include "forms/BodyForm.h"
#include "forms/DListForm.h"
#include "forms/FontForm.h"
#include "forms/FormInputForm.h"
#include "forms/FramesForm.h"
#include "forms/ParagrafForm.h"
#include "forms/StyleForm.h"
#include "forms/TableForm.h"
#include "forms/TextareaForm.h"
#include "pickers/GetString.h"
#include "prompts/UserPrompts.h"

namespace {

// The file kinds of the prompt's "..." button.
const int DocumentsFilter = 1;
const int PicturesFilter = 2;

// The dialog's fields after OK; nothing after Cancel.
template <typename Dialog>
auto fieldsAfterOk(Dialog &dialog) -> std::optional<decltype(dialog.fields())>
{
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.fields();
}

} // namespace

CommandAsker::CommandAsker(QWidget *window, MainDialogs &dialogs)
    : m_window(window), m_dialogs(dialogs)
{
}

std::optional<TagMarkup::FontFields> CommandAsker::font()
{
    return fieldsAfterOk(m_dialogs.FontDialog());
}

std::optional<TagMarkup::ParagraphFields> CommandAsker::paragraph()
{
    return fieldsAfterOk(m_dialogs.ParagrafDialog());
}

std::optional<TagMarkup::DefinitionListFields> CommandAsker::definitionList()
{
    return fieldsAfterOk(m_dialogs.DListDialog());
}

std::optional<TagMarkup::TableFields> CommandAsker::table()
{
    return fieldsAfterOk(m_dialogs.TableDialog());
}

std::optional<TagMarkup::InputFields> CommandAsker::input(const QString &itemCaption)
{
    TFormInputDialog &dialog = m_dialogs.FormInputDialog();
    dialog.setInputItemCaption(itemCaption);
    return fieldsAfterOk(dialog);
}

std::optional<TagMarkup::TextareaFields> CommandAsker::textarea()
{
    return fieldsAfterOk(m_dialogs.TextareaDialog());
}

std::optional<TagMarkup::AppletFields> CommandAsker::applet(const QString &documentPath)
{
    TAppletDialog &dialog = m_dialogs.AppletDialog();
    dialog.setAppletDocumentPath(documentPath);
    return fieldsAfterOk(dialog);
}

std::optional<PageMarkup::BodyFields> CommandAsker::body()
{
    return fieldsAfterOk(m_dialogs.BodyOptions());
}

std::optional<PageMarkup::FramesetFields> CommandAsker::frames()
{
    return fieldsAfterOk(m_dialogs.FramesOptions());
}

std::optional<StyleFields> CommandAsker::style(const StyleBlock::Reading &reading,
                                               const QString &documentPath)
{
    m_dialogs.GetStringForm().setDocumentPath(documentPath);
    if (reading.found == StyleBlock::Found::ByHand) {
        UserPrompts(m_window).styleBlockByHand();
        return std::nullopt;
    }
    TStyleDialog &dialog = m_dialogs.StyleDialog();
    dialog.setFields({reading.rows});
    return fieldsAfterOk(dialog);
}

std::optional<QString> CommandAsker::imageAddress(const QString &documentPath)
{
    return address(PromptCaptions::ImageAddress, PicturesFilter, documentPath);
}

std::optional<QString> CommandAsker::linkAddress(const QString &documentPath)
{
    return address(PromptCaptions::LinkAddress, DocumentsFilter, documentPath);
}

std::optional<QString> CommandAsker::scriptLanguage()
{
    return answer(PromptCaptions::ScriptLanguage);
}

std::optional<QString> CommandAsker::title()
{
    return answer(QStringLiteral("podaj tytuł strony"));
}

std::optional<QString> CommandAsker::version()
{
    return answer(QStringLiteral("podaj ciąg znaków jako wersję strony"));
}

std::optional<QString> CommandAsker::baseAddress()
{
    return answer(QStringLiteral("podaj adres URL będący podstawą adresowania"));
}

std::optional<QString> CommandAsker::answer(const QString &question)
{
    TGetStringForm &prompt = m_dialogs.GetStringForm();
    prompt.setWindowTitle(question);
    if (prompt.exec() != QDialog::Accepted)
        return std::nullopt;
    return prompt.answer();
}

std::optional<QString> CommandAsker::address(const QString &question, int filterIndex,
                                             const QString &documentPath)
{
    TGetStringForm &prompt = m_dialogs.GetStringForm();
    prompt.setDocumentPath(documentPath);
    prompt.setFilterIndex(filterIndex);
    return answer(question);
}

std::optional<AddinFields> CommandAsker::addin(TAddinDialog *dialog)
{
    if (!dialog)
        return AddinFields{};
    dialog->resetControls();
    return fieldsAfterOk(*dialog);
}
