// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MainDialogs.h"

#include "search/FindDialog.h"
#include "app/MenuIcons.h"
#include "forms/AboutForm.h"
#include "forms/AppletForm.h"
#include "forms/BodyForm.h"
#include "forms/DListForm.h"
#include "forms/FontForm.h"
#include "forms/FormInputForm.h"
#include "forms/FramesForm.h"
#include "forms/NewDListItemForm.h"
#include "forms/NewFrameForm.h"
#include "forms/ParagrafForm.h"
#include "forms/StyleForm.h"
#include "forms/TableForm.h"
#include "forms/TextareaForm.h"
#include "pickers/FileChooser.h"
#include "pickers/GetString.h"
#include "pickers/Kolory.h"

#include <utility>

namespace {

// The dialog in slot, built by make on the first call.
template <typename T, typename Make>
T &once(T *&slot, Make make)
{
    // slot refers to the caller's member pointer, so the assignment below fills that member. make
    // runs only while the slot is null; later calls return the same dialog with whatever state it
    // still holds.
    if (!slot)
        slot = make();
    return *slot;
}

} // namespace

// Builds no dialog yet. findNext is only stored here and gets connected when the find dialog is
// first asked for, so it must hold a callable: calling an empty std::function throws.
MainDialogs::MainDialogs(QWidget *window, std::function<void()> findNext)
    : m_window(window), m_findNext(std::move(findNext))
{
}

TGetStringForm &MainDialogs::GetStringForm()
{
    return once(m_getString, [this] { return new TGetStringForm(m_window); });
}

TColorDialog &MainDialogs::ColorDialog()
{
    // This one instance is handed by reference to the frame, body, font, table and style dialogs,
    // so they all share its state.
    return once(m_color, [this] { return new TColorDialog(m_window); });
}

TNewFrameOptions &MainDialogs::NewFrameOptions()
{
    // ColorDialog() is called inside the lambda, so asking for this dialog first also builds the
    // colour dialog, and later calls skip both.
    return once(m_newFrame, [this] { return new TNewFrameOptions(ColorDialog(), m_window); });
}

TBodyOptions &MainDialogs::BodyOptions()
{
    return once(m_body, [this] { return new TBodyOptions(ColorDialog(), m_window); });
}

TFramesOptions &MainDialogs::FramesOptions()
{
    // The two arguments may be evaluated in either order. NewFrameOptions() itself asks for the
    // colour dialog, and the slot makes sure that both get the same one.
    return once(m_frames, [this] { return new TFramesOptions(ColorDialog(), NewFrameOptions(), m_window); });
}

TFontDialog &MainDialogs::FontDialog()
{
    return once(m_font, [this] { return new TFontDialog(ColorDialog(), m_window); });
}

TParagrafDialog &MainDialogs::ParagrafDialog()
{
    return once(m_paragraph, [this] { return new TParagrafDialog(m_window); });
}

TNewDListItem &MainDialogs::NewDListItem()
{
    return once(m_newDListItem, [this] { return new TNewDListItem(m_window); });
}

TDListDialog &MainDialogs::DListDialog()
{
    // The item dialog is built along with the list dialog if nothing has asked for it before.
    return once(m_dList, [this] { return new TDListDialog(NewDListItem(), m_window); });
}

TTableDialog &MainDialogs::TableDialog()
{
    return once(m_table, [this] { return new TTableDialog(ColorDialog(), m_window); });
}

TFormInputDialog &MainDialogs::FormInputDialog()
{
    return once(m_formInput, [this] { return new TFormInputDialog(m_window); });
}

TAppletDialog &MainDialogs::AppletDialog()
{
    return once(m_applet, [this] { return new TAppletDialog(m_window); });
}

TAboutBox &MainDialogs::AboutBox()
{
    return once(m_about, [this] { return new TAboutBox(MenuIcons::program(), m_window); });
}

TTextareaDialog &MainDialogs::TextareaDialog()
{
    return once(m_textarea, [this] { return new TTextareaDialog(m_window); });
}

TStyleDialog &MainDialogs::StyleDialog()
{
    // Shares the colour dialog and the text prompt with the other callers of those two methods.
    return once(m_style, [this] { return new TStyleDialog(ColorDialog(), GetStringForm(), m_window); });
}

TFindDialog &MainDialogs::FindDialog1()
{
    return once(m_find, [this] {
        auto *dialog = new TFindDialog(m_window);
        // The connection belongs inside the lambda, which runs once; made on each call, it would
        // start several searches for one click. m_window is the context object, so the connection
        // ends with the window, which as parent also deletes the dialog.
        QObject::connect(dialog, &TFindDialog::findNext, m_window, m_findNext);
        return dialog;
    });
}

TFileChooser &MainDialogs::OpenDialog2()
{
    return once(m_addinFiles, [this] {
        return new TFileChooser(m_window, QStringLiteral("OpenDialog2"), QString(), {});
    });
}
