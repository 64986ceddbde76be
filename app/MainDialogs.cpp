#include "app/MainDialogs.h"

#include "app/FindDialog.h"
#include "app/MenuIcons.h"
#include "commands/AboutForm.h"
#include "commands/AppletForm.h"
#include "commands/DListForm.h"
#include "commands/FontForm.h"
#include "commands/FormInputForm.h"
#include "commands/NewDListItemForm.h"
#include "commands/ParagrafForm.h"
#include "commands/TableForm.h"
#include "commands/TextareaForm.h"
#include "document/BodyForm.h"
#include "document/FramesForm.h"
#include "document/NewFrameForm.h"
#include "document/StyleForm.h"
#include "pickers/GetString.h"
#include "pickers/Kolory.h"

void MainDialogs::create(QWidget *window)
{
    GetStringForm = new TGetStringForm(window);
    ColorDialog = new TColorDialog(window);
    NewFrameOptions = new TNewFrameOptions(*ColorDialog, window);
    BodyOptions = new TBodyOptions(*ColorDialog, window);
    FramesOptions = new TFramesOptions(*ColorDialog, *NewFrameOptions, window);
    FontDialog = new TFontDialog(*ColorDialog, window);
    ParagrafDialog = new TParagrafDialog(window);
    NewDListItem = new TNewDListItem(window);
    DListDialog = new TDListDialog(*NewDListItem, window);
    TableDialog = new TTableDialog(*ColorDialog, window);
    FormInputDialog = new TFormInputDialog(window);
    AppletDialog = new TAppletDialog(window);
    AboutBox = new TAboutBox(MenuIcons::program(), window);
    TextareaDialog = new TTextareaDialog(window);
    StyleDialog = new TStyleDialog(*ColorDialog, *GetStringForm, window);
    FindDialog1 = new TFindDialog(window);
}
