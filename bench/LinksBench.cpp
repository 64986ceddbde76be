// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/Benches.h"

#include "links/LinkReason.h"
#include "links/SiteCheck.h"
#include "tools/LinkCheckRun.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

using namespace BenchSupport;

constexpr int Folders = 20;
constexpr int PagesPerFolder = 100;
constexpr int PageBytes = 50 * 1024;

// The Polish words of a page in each of the three sets, by the page's
// number: ISO-8859-2, Windows-1250 and UTF-8.
QByteArray filler(int set)
{
    switch (set) {
    case 0: return "<p>Za\xBF\xF3\xB3\xE6 g\xEA\xB6l\xB1 ja\xBC\xF1, \xBCr\xF3\x64\xB3o.</p>\r\n";
    case 1: return "<p>Za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9 ja\x9F\xF1, \x84\x9Cwi\xEAto\x94 \x96 \x9F\x72\xF3\x64\xB3o.</p>\r\n";
    default: return "<p>Zażółć gęślą jaźń, źródło.</p>\r\n";
    }
}

QByteArray charset(int set)
{
    static const char *const Names[] = {"iso-8859-2", "windows-1250", "utf-8"};
    return QByteArray("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=") + Names[set] + "\">";
}

// Page p of folder f: about 20 links (pages and anchors of other folders,
// pictures, one in the wrong case, one missing, one remote, one in a style),
// ten anchors, and Polish text up to PageBytes.
QByteArray page(int f, int p)
{
    const int set = (f * PagesPerFolder + p) % 3;
    QByteArray out = "<html><head>" + charset(set) + "<title>Strona</title>\r\n"
        "<style>body { background: url(\"../img/tlo.gif\") }</style></head><body>\r\n";
    for (int k = 0; k < 10; ++k)
        out += "<h2><a name=\"a" + QByteArray::number(k) + "\">Rozdział</a></h2>\r\n";
    for (int k = 0; k < 12; ++k) {
        const int other = (f + k) % Folders;
        const int target = (p * 7 + k) % PagesPerFolder;
        out += "<a href=\"../f" + QByteArray::number(other) + "/p" + QByteArray::number(target) + ".html#a"
            + QByteArray::number(k % 11) + "\">dalej</a>\r\n";
    }
    out += "<img src=\"../img/obraz" + QByteArray::number(p % 10) + ".gif\"> <img src=\"../IMG/Obraz1.GIF\">\r\n";
    out += "<a href=\"brak" + QByteArray::number(p) + ".html\">brak</a> <a href=\"http://example.pl/\">www</a>\r\n";
    out += "<a href=\"p" + QByteArray::number((p + 1) % PagesPerFolder) + ".html\">nast</a>"
           " <a href=\"#a3\">góra</a> <a href=\"../f0/p0.html\">start</a>\r\n";
    const QByteArray words = filler(set);
    while (out.size() + words.size() < PageBytes - 20)
        out += words;
    return out + "</body></html>\r\n";
}

bool writeSite(const QString &root)
{
    QDir().mkpath(root + "/img");
    for (int k = 0; k < 10; ++k) {
        QFile picture(root + "/img/obraz" + QString::number(k) + ".gif");
        if (!picture.open(QIODevice::WriteOnly))
            return false;
    }
    for (int f = 0; f < Folders; ++f) {
        const QString folder = root + "/f" + QString::number(f);
        QDir().mkpath(folder);
        for (int p = 0; p < PagesPerFolder; ++p) {
            QFile file(folder + "/p" + QString::number(p) + ".html");
            const QByteArray bytes = page(f, p);
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
                return false;
        }
    }
    return true;
}

// Reading every page's bytes alone, the least a check must do.
double readMs(const QStringList &pages)
{
    QElapsedTimer clock;
    clock.start();
    qint64 total = 0;
    for (const QString &path : pages) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            total += file.readAll().size();
    }
    return total > 0 ? double(clock.nsecsElapsed()) / 1e6 : -1;
}

// The longest the event loop waits between two turns while the site is
// checked on the run's thread, and the run's whole time: the window
// answers keys between the turns.
std::pair<double, double> longestPauseMs(const QString &root)
{
    LinkCheckRun run;
    QEventLoop loop;
    QObject::connect(&run, &LinkCheckRun::finished, &loop, &QEventLoop::quit);
    QElapsedTimer whole;
    QElapsedTimer sinceTurn;
    double longest = 0;
    QTimer turn;
    turn.setInterval(0);
    QObject::connect(&turn, &QTimer::timeout, &loop, [&] {
        longest = std::max(longest, double(sinceTurn.nsecsElapsed()) / 1e6);
        sinceTurn.restart();
    });
    whole.start();
    sinceTurn.start();
    turn.start();
    run.startSite(root);
    loop.exec();
    return {longest, double(whole.nsecsElapsed()) / 1e6};
}

} // namespace

void Benches::links(Table &table, const Options &options)
{
    QTemporaryDir dir;
    if (!dir.isValid() || !writeSite(dir.path())) {
        std::printf("links: the site could not be written\n");
        return;
    }
    const int rounds = options.roundsOr(5, 1);
    std::vector<double> times;
    QString count;
    for (int r = 0; r < rounds; ++r) {
        std::atomic<bool> cancel{false};
        QElapsedTimer clock;
        clock.start();
        const QStringList pages = SiteCheck::pages(dir.path());
        const std::vector<LinkReport> reports = SiteCheck::run(dir.path(), pages, cancel);
        times.push_back(double(clock.nsecsElapsed()) / 1e6);
        count = LinkReason::count(reports);
    }
    std::printf("links: %d pages, %s\n", Folders * PagesPerFolder, qPrintable(count));
    const double read = readMs(SiteCheck::pages(dir.path()));
    table.add({QStringLiteral("links"), QStringLiteral("check of a site: 2,000 pages, 100 MB"), median(times), read,
               QStringLiteral("ms"), QStringLiteral("reading its pages"), 0});
    const auto [pause, whole] = longestPauseMs(dir.path());
    table.add({QStringLiteral("links"), QStringLiteral("check of a site, longest pause"), pause, whole,
               QStringLiteral("ms"), QStringLiteral("the check's whole time"), 0.1});
}
