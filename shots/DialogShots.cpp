// SPDX-License-Identifier: GPL-3.0-or-later
// Draws every dialog of the program, the shipped add-ins' too, the Polish
// letters menu and the main window with the outline and the completion list
// into PNG pictures, once on a light desktop and once on a dark one:
// veltrane-shots FOLDER ADDS_FOLDER. Runs offscreen.

#include "addins/AddinDialog.h"
#include "addins/DialogDefinition.h"
#include "search/FindDialog.h"
#include "app/MainDialogs.h"
#include "app/MainForm.h"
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
#include "pickers/GetString.h"
#include "pickers/Kolory.h"
#include "shots/ToolShots.h"
#include "shots/WindowShots.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

#include <cstdio>
#include <functional>

namespace {

// Takes the pictures in two passes over the same steps, one for each palette. main settles the
// platform, style and palette first, because widgets take their look from them, and then calls
// shootAll. That walks the Shots table, the add-in definitions and one menu, and sends each widget
// through save. A picture that cannot be written is noted and the rest still follow; the exit code
// tells the outcome at the end.
struct Shot {
    const char *name;
    // Fetches the dialog from the MainDialogs of the running pass, so one table serves both
    // passes. The pointer is borrowed: MainDialogs hands out a reference and the caller must not
    // delete it.
    std::function<QDialog *(MainDialogs &)> dialog;
    // Left empty by entries that give none; shootAll then keeps the title the dialog already has.
    QString caption = {};
};

QPalette darkPalette()
{
    QPalette p;
    const QColor window(45, 45, 48), base(30, 30, 32), text(230, 230, 230);
    // setColor without a colour group sets the active, inactive and disabled groups together.
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Highlight, QColor(60, 110, 180));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, QColor(140, 140, 140));
    // Has to follow the calls above, which also fill the disabled group and would overwrite this
    // grey.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, QColor(120, 120, 120));
    return p;
}

bool save(QWidget *widget, const QString &path)
{
    // Shown before it is grabbed, so that show handlers and the layout have run and the picture
    // has the final size.
    widget->show();
    QApplication::processEvents();
    const bool saved = widget->grab().save(path);
    // Hidden again so that the next widget does not open with this one still on the screen.
    widget->hide();
    if (!saved)
        std::fprintf(stderr, "veltrane-shots: cannot write %s\n", qPrintable(path));
    return saved;
}

// The name becomes part of the file name, so it must be unique in the table: a second "font" would
// overwrite the first picture.
const Shot Shots[] = {
    {"prompt", [](MainDialogs &d) -> QDialog * { return &d.GetStringForm(); }, PromptCaptions::LinkAddress},
    {"colour", [](MainDialogs &d) -> QDialog * { return &d.ColorDialog(); }},
    {"body", [](MainDialogs &d) -> QDialog * { return &d.BodyOptions(); }},
    {"frames", [](MainDialogs &d) -> QDialog * { return &d.FramesOptions(); }},
    {"new-frame", [](MainDialogs &d) -> QDialog * { return &d.NewFrameOptions(); }},
    {"font", [](MainDialogs &d) -> QDialog * { return &d.FontDialog(); }},
    {"paragraph", [](MainDialogs &d) -> QDialog * { return &d.ParagrafDialog(); }},
    {"definition-list", [](MainDialogs &d) -> QDialog * { return &d.DListDialog(); }},
    {"definition-item", [](MainDialogs &d) -> QDialog * { return &d.NewDListItem(); }},
    {"table", [](MainDialogs &d) -> QDialog * { return &d.TableDialog(); }},
    {"form-field", [](MainDialogs &d) -> QDialog * { return &d.FormInputDialog(); }},
    {"textarea", [](MainDialogs &d) -> QDialog * { return &d.TextareaDialog(); }},
    {"applet", [](MainDialogs &d) -> QDialog * { return &d.AppletDialog(); }},
    {"about", [](MainDialogs &d) -> QDialog * { return &d.AboutBox(); }},
    {"style", [](MainDialogs &d) -> QDialog * { return &d.StyleDialog(); }},
    {"find", [](MainDialogs &d) -> QDialog * { return &d.FindDialog1(); }},
};

// Every picture of one desktop; false when one could not be written.
bool shootAll(const QString &folder, const QString &adds, const QString &look)
{
    bool ok = true;
    const auto path = [&](const QString &name) { return folder + u'/' + name + u'-' + look + QStringLiteral(".png"); };
    QWidget window;
    window.resize(680, 500);
    MainDialogs dialogs(&window, [] {});
    for (const Shot &shot : Shots) {
        QDialog *dialog = shot.dialog(dialogs);
        if (!shot.caption.isEmpty())
            dialog->setWindowTitle(shot.caption);
        ok = save(dialog, path(QString::fromLatin1(shot.name))) && ok;
    }
    for (const QString &file : QDir(adds).entryList({QStringLiteral("*.dlg")}, QDir::Files, QDir::Name)) {
        QFile definition(adds + u'/' + file);
        if (!definition.open(QIODevice::ReadOnly))
            continue;
        const DialogParse parsed = DialogDefinition::parse(definition.readAll());
        if (!parsed.definition)
            continue;
        TAddinDialog dialog(*parsed.definition, {});
        dialog.resetControls();
        ok = save(&dialog, path(QStringLiteral("addin-") + QFileInfo(file).completeBaseName())) && ok;
    }
    const auto saveAs = [&](QWidget *widget, const QString &name) { return save(widget, path(name)); };
    ok = ToolShots::shootAll(window, saveAs) && ok;
    ok = WindowShots::shootAll(saveAs) && ok;
    TForm1 form{QStringList()};
    form.completeMenus();
    if (auto *letters = form.findChild<QMenu *>(QStringLiteral("Polskieznaki1"))) {
        letters->popup(QPoint(0, 0));
        QApplication::processEvents();
        letters->setActiveAction(letters->actions().value(1));
        ok = save(letters, path(QStringLiteral("menu-polish-letters"))) && ok;
    }
    return ok;
}

} // namespace

int main(int argc, char *argv[])
{
    // Must come before QApplication, whose constructor loads the platform plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Checked after QApplication has taken its own options out of argc, so those do not count as
    // folders.
    if (argc != 3) {
        std::fprintf(stderr, "usage: veltrane-shots FOLDER ADDS_FOLDER\n");
        return 2;
    }
    // A fixed style keeps the pictures independent of the desktop they are made on.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString adds = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(folder);
    const QPalette light = QApplication::style()->standardPalette();
    QApplication::setPalette(light);
    bool ok = shootAll(folder, adds, QStringLiteral("light"));
    QApplication::setPalette(darkPalette());
    ok = shootAll(folder, adds, QStringLiteral("dark")) && ok;
    return ok ? 0 : 1;
}
