#pragma once

class QWidget;
class TAboutBox;
class TAppletDialog;
class TBodyOptions;
class TColorDialog;
class TDListDialog;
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

// The dialog windows of the main window: created once, in a fixed order, and
// only shown and hidden until the program ends.
struct MainDialogs {
    // Creates every dialog as a child of window; a dialog that another one
    // shows comes before it.
    void create(QWidget *window);

    TGetStringForm *GetStringForm = nullptr;
    TColorDialog *ColorDialog = nullptr;
    TNewFrameOptions *NewFrameOptions = nullptr;
    TBodyOptions *BodyOptions = nullptr;
    TFramesOptions *FramesOptions = nullptr;
    TFontDialog *FontDialog = nullptr;
    TParagrafDialog *ParagrafDialog = nullptr;
    TNewDListItem *NewDListItem = nullptr;
    TDListDialog *DListDialog = nullptr;
    TTableDialog *TableDialog = nullptr;
    TFormInputDialog *FormInputDialog = nullptr;
    TAppletDialog *AppletDialog = nullptr;
    TAboutBox *AboutBox = nullptr;
    TTextareaDialog *TextareaDialog = nullptr;
    TStyleDialog *StyleDialog = nullptr;
    TFindDialog *FindDialog1 = nullptr;
};
