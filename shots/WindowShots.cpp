// SPDX-License-Identifier: GPL-3.0-or-later
#include "shots/WindowShots.h"

#include "app/MainForm.h"
#include "editor/CompletionPopup.h"
#include "editor/EditorText.h"
#include "editor/HTMLCodeEdit.h"
#include "tools/OutlinePanel.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QThread>

namespace {

const QString Sample = QStringLiteral(
    "<HTML>\r\n<HEAD>\r\n<TITLE>Żabie Doły</TITLE>\r\n</HEAD>\r\n<BODY>\r\n<H1>Żabie Doły</H1>\r\n"
    "<P>Wieś nad rzeką, znana z łąk i żab.</P>\r\n<H2>Dzieje wsi</H2>\r\n<A NAME=\"dzieje\"></A>\r\n"
    "<P>Pierwsza wzmianka: 1437.</P>\r\n<H2>Kontakt</H2>\r\n<FORM ACTION=\"wyslij.php\">\r\n</FORM>\r\n"
    "<TABLE SUMMARY=\"Godziny otwarcia\">\r\n</TABLE>\r\n%1</BODY>\r\n</HTML>\r\n");
// Where the caret stands in each picture.
const QString TagPairCaret = QStringLiteral("<H2>Dzieje");
const QString CompletionLine = QStringLiteral("<T\r\n");

// Lets the window's delayed work (marks, the outline's reading) happen.
void settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
}

// Shown again, as drawing a picture hides the window and its layout waits.
void showPage(TForm1 &form, const QString &text, int caret)
{
    form.show();
    form.htmlCode()->setPlainText(text);
    form.htmlCode()->setFocus();
    EditorText::setCaret(*form.htmlCode(), caret);
    settle(300);
}

bool shootOutline(TForm1 &form, const ToolShots::Save &save)
{
    const QString text = Sample.arg(QString());
    showPage(form, text, int(text.indexOf(TagPairCaret)) + 2);
    QAction *outline = form.item("Strukturastrony1");
    if (!outline)
        return false;
    outline->setChecked(true);
    auto *panel = form.findChild<OutlinePanel *>(QStringLiteral("OutlinePanel1"));
    for (int waited = 0; panel && !panel->isCurrent() && waited < 5000; waited += 50)
        settle(50);
    form.htmlCode()->setFocus();
    settle(300);
    const bool saved = panel && save(&form, QStringLiteral("window-outline"));
    outline->setChecked(false);
    return saved;
}

bool shootCompletion(TForm1 &form, const ToolShots::Save &save)
{
    const QString text = Sample.arg(CompletionLine);
    showPage(form, text, int(text.indexOf(CompletionLine)) + 2);
    CompletionPopup &list = form.htmlCode()->completion();
    if (!list.request())
        return false;
    settle(100);
    const bool saved = save(&form, QStringLiteral("window-completion"));
    list.close();
    return saved;
}

} // namespace

namespace WindowShots {

bool shootAll(const ToolShots::Save &save)
{
    // A caret that blinks would make every run's picture differ.
    const int flash = QApplication::cursorFlashTime();
    QApplication::setCursorFlashTime(0);
    TForm1 form{QStringList()};
    form.resize(820, 560);
    form.completeMenus();
    form.show();
    settle(200);
    bool ok = shootOutline(form, save);
    ok = shootCompletion(form, save) && ok;
    QApplication::setCursorFlashTime(flash);
    return ok;
}

} // namespace WindowShots
