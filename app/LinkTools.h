// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "links/LinkFinding.h"

#include <QObject>
#include <QString>

#include <vector>

class DocumentManager;
class LinkCheckDialog;
class LinkCheckRun;
class LinkPanel;
class QMainWindow;
class THTMLCodeEdit;

// The window's side of "Sprawdź odnośniki": its question, the check of the
// page in the editor (its text as it stands) or of a whole site in the
// background, the panel, and the way to a link's place, on this page or on
// another one opened as Otwórz opens it. A child of the window, built at
// the first use.
class LinkTools : public QObject
{
    Q_OBJECT
public:
    LinkTools(QMainWindow &window, THTMLCodeEdit &editor, DocumentManager &document);
    ~LinkTools() override;
    // The window's own, made when it has none yet.
    static LinkTools &of(QMainWindow &window, THTMLCodeEdit &editor, DocumentManager &document);

    // Asks what to check, then checks it.
    void Sprawdzodnosniki();
    // The page in the editor, its addresses beginning with '/' from root,
    // in the background as the site.
    void checkPage(const QString &root);
    // Every page under folder, in the background.
    void checkSite(const QString &folder);

    LinkPanel *panel() const { return m_panel; }
    LinkCheckRun &run();

private:
    void runFinished(bool cancelled);
    void show(const std::vector<LinkReport> &reports, const QString &folder, bool takeFocus);
    void goToPlace(const QString &page, int line, int column);
    QString pageFolder() const;

    QMainWindow &m_window;
    THTMLCodeEdit &m_editor;
    DocumentManager &m_document;
    LinkCheckDialog *m_dialog = nullptr;
    LinkCheckRun *m_run = nullptr;
    LinkPanel *m_panel = nullptr;
    // The page's revision when the site's check started.
    int m_startRevision = -1;
};
