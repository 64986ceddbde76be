// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class QWidget;
class TAboutBox;
class TAppletDialog;
class TBodyOptions;
class TColorDialog;
class TDListDialog;
class TFileChooser;
class TFindDialog;
class TFontDialog;
class TFormInputDialog;
class TFramesOptions;
class TGetStringForm;
class TNewDListItem;
class TNewFrameOptions;
class TParagrafDialog;
class TTableDialog;
class TStyleDialog;
class TTextareaDialog;

// The dialog windows of the main window, one instance each: built at their
// first use, which keeps them out of the start-up, then only shown and hidden
// until the program ends.
class MainDialogs
{
public:
    // window parents every dialog; findNext runs on each "Znajdź następny".
    MainDialogs(QWidget *window, std::function<void()> findNext);

    TGetStringForm &GetStringForm();
    TColorDialog &ColorDialog();
    TNewFrameOptions &NewFrameOptions();
    TBodyOptions &BodyOptions();
    TFramesOptions &FramesOptions();
    TFontDialog &FontDialog();
    TParagrafDialog &ParagrafDialog();
    TNewDListItem &NewDListItem();
    TDListDialog &DListDialog();
    TTableDialog &TableDialog();
    TFormInputDialog &FormInputDialog();
    TAppletDialog &AppletDialog();
    TAboutBox &AboutBox();
    TTextareaDialog &TextareaDialog();
    TStyleDialog &StyleDialog();
    TFindDialog &FindDialog1();
    // The plain chooser of add-in file fields: no filter, the system's title.
    TFileChooser &OpenDialog2();

private:
    QWidget *m_window;
    std::function<void()> m_findNext;
    TGetStringForm *m_getString = nullptr;
    TColorDialog *m_color = nullptr;
    TNewFrameOptions *m_newFrame = nullptr;
    TBodyOptions *m_body = nullptr;
    TFramesOptions *m_frames = nullptr;
    TFontDialog *m_font = nullptr;
    TParagrafDialog *m_paragraph = nullptr;
    TNewDListItem *m_newDListItem = nullptr;
    TDListDialog *m_dList = nullptr;
    TTableDialog *m_table = nullptr;
    TFormInputDialog *m_formInput = nullptr;
    TAppletDialog *m_applet = nullptr;
    TAboutBox *m_about = nullptr;
    TTextareaDialog *m_textarea = nullptr;
    TStyleDialog *m_style = nullptr;
    TFindDialog *m_find = nullptr;
    TFileChooser *m_addinFiles = nullptr;
};
