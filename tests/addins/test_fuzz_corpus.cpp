// SPDX-License-Identifier: GPL-3.0-or-later
#include "addins/AddinDescriptor.h"
#include "addins/AddinPlaceholders.h"
#include "addins/AddinTemplate.h"
#include "addins/DialogDefinition.h"
#include "addins/AddinLines.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

// Every input the fuzz targets kept is a regression case: each parser gives
// a value or an error for it.
namespace {

// Returns the bytes of each file in the target's folder. A missing or empty folder fails the test
// here, since the callers' loops would otherwise pass without checking anything.
QList<QByteArray> corpus(const char *target)
{
    const QDir dir(QStringLiteral(VELTRANE_SOURCE_DIR "/fuzz/corpus/") + QLatin1String(target));
    QList<QByteArray> inputs;
    for (const QString &name : dir.entryList(QDir::Files)) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        inputs << file.readAll();
    }
    EXPECT_FALSE(inputs.isEmpty()) << "no corpus for " << target;
    return inputs;
}

} // namespace

TEST(FuzzCorpus, Descriptors)
{
    for (const QByteArray &input : corpus("descriptor")) {
        const AddinDescriptor d = AddinDescriptor::parse(input);
        // The fields are taken out of the input, so lengths that add up to more than the input's
        // would mean text counted twice.
        EXPECT_LE(d.caption.size() + d.dialogFile.size() + d.templateFile.size(), input.size());
    }
}

TEST(FuzzCorpus, DialogDefinitions)
{
    for (const QByteArray &input : corpus("dialog")) {
        const DialogParse p = DialogDefinition::parse(input);
        if (!p.definition) {
            EXPECT_FALSE(p.error.isEmpty());
            // A refused definition has to come with a message and a line number of 2 or more.
            EXPECT_GE(p.errorLine, 2);
        }
    }
}

TEST(FuzzCorpus, Templates)
{
    for (const QByteArray &input : corpus("template"))
        EXPECT_FALSE(AddinTemplate::parse(input).startsWith("\r\n"));
}

TEST(FuzzCorpus, Placeholders)
{
    // The value of A holds A again and B, and the value of B holds A, so a fill that kept
    // expanding its own output would not end.
    const auto field = [](QChar kind, QChar id) -> std::optional<QString> {
        if (id == u'A' || id == u'a')
            return QStringLiteral("\\") + kind + id + QStringLiteral("\\kB\\cC");
        if (id == u'B' || id == u'b')
            return QStringLiteral("\\eA\\nB");
        return std::nullopt;
    };
    for (const QByteArray &input : corpus("placeholders")) {
        // The first byte carries the indent, so an empty input has nothing to fill.
        if (input.isEmpty())
            continue;
        const QString text = AddinCodePage.decode(input.mid(1));
        // The indent runs from 0 to 8: a first byte of 20 gives 2. The call only has to return;
        // its result is not compared.
        AddinPlaceholders::fill(AddinPlaceholders::indent(text, uchar(input[0]) % 9), field);
    }
}
