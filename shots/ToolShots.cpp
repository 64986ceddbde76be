// SPDX-License-Identifier: GPL-3.0-or-later
#include "shots/ToolShots.h"

#include "site/SiteMessages.h"
#include "site/SiteReplace.h"
#include "sitetools/SiteDialog.h"
#include "sitetools/SiteReplacePreview.h"
#include "sitetools/SiteReport.h"
#include "sitetools/SiteToolMessages.h"
#include "tools/LinkCheckDialog.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace {

// The folder the pictures show: the same in every run, unlike a temporary one.
const QString ShownFolder = QStringLiteral("/home/anna/strona");
const QString Found = QStringLiteral("Żabie Doły");
const QString Replacement = QStringLiteral("Żabie Łąki");

struct Page {
    const char *name;
    QByteArray bytes;
};

// One page in ISO-8859-2, one in UTF-8, one without the text.
const Page Pages[] = {
    {"index.htm", QByteArray("<HTML><HEAD><META http-equiv=\"content-type\" content=\"text/html; "
                             "charset=iso-8859-2\"></HEAD>\r\n<BODY>\r\n<P>Witamy! \xAF" "abie Do\xB3y le\xBF\xB1 nad "
                             "rzek\xB1.</P>\r\n<P>\xAF" "abie Do\xB3y, 2027</P>\r\n</BODY></HTML>\r\n")},
    {"historia/dawniej.html", QByteArray("<html><head><meta charset=\"utf-8\"></head>\n<body>\n"
                                         "<h1>Dzieje wsi Żabie Doły</h1>\n</body></html>\n")},
    {"kontakt.htm", QByteArray("<HTML><BODY><P>Napisz do nas.</P></BODY></HTML>\r\n")},
};

bool writeSite(const QString &folder)
{
    for (const Page &page : Pages) {
        const QString path = folder + u'/' + QString::fromLatin1(page.name);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(page.bytes) != page.bytes.size())
            return false;
    }
    return true;
}

void fillDialog(TSiteDialog &dialog)
{
    dialog.proposeFolder(ShownFolder);
    dialog.findChild<QLineEdit *>(QStringLiteral("Edit1"))->setText(Found);
    if (dialog.mode() == TSiteDialog::Mode::Replace)
        dialog.findChild<QLineEdit *>(QStringLiteral("Edit2"))->setText(Replacement);
}

// The preview of the fixture's replace, its first page's lines shown.
void fillPreview(TSiteReplacePreview &preview, const QString &folder)
{
    SiteQuery query;
    query.folder = folder;
    query.text = Found;
    query.replacement = Replacement;
    preview.begin(query);
    SiteSummary summary;
    for (const Page &page : Pages) {
        const FileResult<SitePage> found = SiteReplace::preview(folder + u'/' + QString::fromLatin1(page.name), query);
        ++summary.filesSearched;
        if (!found.ok() || found.value().hits.isEmpty())
            continue;
        preview.addPage(found.value());
        ++summary.filesWithHits;
        summary.hits += int(found.value().hits.size());
    }
    preview.finish(summary);
    if (QTreeWidgetItem *first = preview.list().topLevelItem(0))
        first->setExpanded(true);
}

void fillReport(TSiteReport &report)
{
    using Kind = TSiteReport::Line::Kind;
    const auto path = [](const char *name) { return ShownFolder + u'/' + QString::fromLatin1(name); };
    report.showReplace({{Kind::Written, path("index.htm"), SiteToolMessages::written(2)},
                        {Kind::InEditor, path("historia/dawniej.html"), SiteToolMessages::changedInEditor(1)},
                        {Kind::Skipped, path("historia/szkola.htm"),
                         SiteToolMessages::skipped(SiteMessages::changedSincePreview(path("historia/szkola.htm")))}},
                       ShownFolder, true);
}

} // namespace

namespace ToolShots {

bool shootAll(QWidget &parent, const Save &save)
{
    bool ok = true;
    for (const auto mode : {TSiteDialog::Mode::Find, TSiteDialog::Mode::Replace}) {
        TSiteDialog dialog(mode, &parent);
        fillDialog(dialog);
        ok = save(&dialog, mode == TSiteDialog::Mode::Find ? QStringLiteral("site-find")
                                                          : QStringLiteral("site-replace")) && ok;
    }
    QTemporaryDir site;
    if (site.isValid() && writeSite(site.path())) {
        TSiteReplacePreview preview(&parent);
        fillPreview(preview, site.path());
        ok = save(&preview, QStringLiteral("site-replace-preview")) && ok;
    } else {
        ok = false;
    }
    TSiteReport report(&parent);
    fillReport(report);
    ok = save(&report, QStringLiteral("site-report")) && ok;
    LinkCheckDialog links(&parent);
    links.reset(ShownFolder);
    ok = save(&links, QStringLiteral("link-check")) && ok;
    return ok;
}

} // namespace ToolShots
