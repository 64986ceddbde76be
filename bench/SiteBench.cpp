// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/Benches.h"

#include "site/SiteSearch.h"
#include "text/CodePage.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <atomic>
#include <cstdio>

namespace {

using namespace BenchSupport;

constexpr int Pages = 2000;
constexpr qint64 PageBytes = 50 * 1024; // 2,000 of them: about 100 MB
const char Needle[] = "Veltranowo";

// One page of Polish markup in the set given, one break kind, with the
// needle in every tenth page.
QByteArray sitePage(int index)
{
    static const QString line = QStringLiteral(
        "<p class=\"tekst\">Zażółć gęślą jaźń: źdźbło trawy w Łodzi, <a href=\"strona.html\">odsyłacz</a>.</p>");
    const int kind = index % 3;
    const CodePage codePage(kind == 0 ? CodePage::Set::Iso8859_2
                            : kind == 1 ? CodePage::Set::Windows1250
                                        : CodePage::Set::Utf8);
    const QByteArray lineBreak = index % 2 ? "\r\n" : "\n";
    const char *declared = kind == 0 ? "iso-8859-2" : kind == 1 ? "windows-1250" : "utf-8";
    QByteArray bytes = QByteArray("<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=")
                       + declared + "\"></head>" + lineBreak + "<body>" + lineBreak;
    const QByteArray encoded = codePage.encode(line) + lineBreak;
    const qint64 middle = index % 10 == 0 ? PageBytes / 2 : -1;
    while (bytes.size() + encoded.size() < PageBytes) {
        if (middle >= 0 && bytes.size() >= middle && bytes.size() < middle + encoded.size())
            bytes += QByteArray("<p>") + Needle + "</p>" + lineBreak;
        bytes += encoded;
    }
    return bytes + "</body></html>" + lineBreak;
}

bool buildSite(const QString &folder, qint64 &total)
{
    total = 0;
    for (int i = 0; i < Pages; ++i) {
        const QString sub = QStringLiteral("%1/dzial%2").arg(folder).arg(i / 100);
        QDir().mkpath(sub);
        QFile file(QStringLiteral("%1/strona%2.htm").arg(sub).arg(i));
        const QByteArray bytes = sitePage(i);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return false;
        total += bytes.size();
    }
    return true;
}

double grepMs(const QString &grep, const QString &folder, const QByteArray &needle = Needle)
{
    QProcess process;
    QElapsedTimer clock;
    clock.start();
    process.start(grep, {QStringLiteral("-r"), QStringLiteral("-c"), QString::fromUtf8(needle), folder});
    if (!process.waitForFinished(120000))
        return -1;
    process.readAllStandardOutput();
    return double(clock.nsecsElapsed()) / 1e6;
}

double oursMs(const QString &folder, bool matchCase, int &hits, const QByteArray &needle = Needle,
              bool regex = false)
{
    SiteQuery query;
    query.folder = folder;
    query.text = QString::fromUtf8(needle);
    query.regex = regex;
    query.matchCase = matchCase;
    const std::atomic_bool cancelled{false};
    QElapsedTimer clock;
    clock.start();
    const SiteSummary summary = SiteSearch::run(query, cancelled, [](const SitePage &) {}, {});
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    hits = summary.hits;
    return ms;
}

} // namespace

void Benches::site(Table &table, const Options &options)
{
    const QString grep = QStandardPaths::findExecutable(QStringLiteral("grep"));
    QTemporaryDir dir;
    qint64 total = 0;
    if (grep.isEmpty() || !dir.isValid() || !buildSite(dir.path(), total)) {
        std::printf("  site: no grep or no room for the site, skipped\n");
        return;
    }
    const int rounds = options.roundsOr(3, 3);
    const QString what = QStringLiteral("%1 pages, %2 MB, mixed sets").arg(Pages).arg(double(total) / 1e6, 0, 'f', 1);
    int hits = 0;
    grepMs(grep, dir.path()); // a warm cache for both
    std::vector<double> ours;
    std::vector<double> theirs;
    for (const bool matchCase : {true, false}) {
        oursMs(dir.path(), matchCase, hits);
        ours.clear();
        theirs.clear();
        for (int r = 0; r < rounds; ++r) {
            theirs.push_back(grepMs(grep, dir.path()));
            ours.push_back(oursMs(dir.path(), matchCase, hits));
        }
        if (hits != Pages / 10)
            std::printf("  site: found %d, not %d\n", hits, Pages / 10);
        table.add({QStringLiteral("site search"),
                   what + (matchCase ? QStringLiteral(", match case") : QStringLiteral(", any case")), median(ours),
                   median(theirs), QStringLiteral("ms"), QStringLiteral("grep -r -c"), 2.0});
    }
    // A Polish word on no page: the cost of decoding and folding each text.
    const QByteArray absent = "Żółwiowo";
    ours.clear();
    theirs.clear();
    for (int r = 0; r < rounds; ++r) {
        theirs.push_back(grepMs(grep, dir.path(), absent));
        ours.push_back(oursMs(dir.path(), false, hits, absent));
    }
    table.add({QStringLiteral("site search"), what + QStringLiteral(", Polish word, any case"), median(ours),
               median(theirs), QStringLiteral("ms"), QStringLiteral("grep -r -c"), 2.0});
    // An expression, matched line by line as in the editor.
    ours.clear();
    theirs.clear();
    for (int r = 0; r < rounds; ++r) {
        theirs.push_back(grepMs(grep, dir.path()));
        ours.push_back(oursMs(dir.path(), false, hits, "Veltr[a-z]+wo", true));
    }
    table.add({QStringLiteral("site search"), what + QStringLiteral(", expression, any case"), median(ours),
               median(theirs), QStringLiteral("ms"), QStringLiteral("grep -r -c (a word)"), 0});
    // A Polish word on every line, found in all three sets and each hit
    // listed; grep finds only its UTF-8 bytes (a third of the pages).
    const QByteArray polish = "źdźbło";
    ours.clear();
    theirs.clear();
    for (int r = 0; r < rounds; ++r) {
        theirs.push_back(grepMs(grep, dir.path(), polish));
        ours.push_back(oursMs(dir.path(), false, hits, polish));
    }
    table.add({QStringLiteral("site search"), QStringLiteral("Polish word on every line, %1 hits, any case").arg(hits),
               median(ours), median(theirs), QStringLiteral("ms"), QStringLiteral("grep -r -c (UTF-8 only)"), 0});
}
