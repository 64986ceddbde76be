// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainFormFixture.h"

#include "support/CaseName.h"
#include "support/QtPrinters.h"

#include <QAction>
#include <QScrollBar>

namespace {

// A command that writes its text over a selection reaching above the
// scrolled view: the editor must not read its layout before it is current.
class EntityOverSelection : public MainFormFixture, public testing::WithParamInterface<const char *>
{
};

} // namespace

TEST_P(EntityOverSelection, ReachingAboveTheScrolledViewReplacesIt)
{
    QStringList lines;
    for (int i = 0; i < 29; ++i)
        lines << QStringLiteral("<LI>line %1").arg(i);
    setText(lines.join(u'\n'));
    const QString before = text();
    select(3, 263);
    QCoreApplication::processEvents();
    form->htmlCode()->verticalScrollBar()->setValue(1);
    QCoreApplication::processEvents();
    form->item(GetParam())->trigger();
    QCoreApplication::processEvents();
    const QString after = text();
    const QString written = after.mid(3, after.size() - before.size() + 263);
    EXPECT_TRUE(written.startsWith(u'&') && written.endsWith(u';')) << written.toStdString();
    EXPECT_EQ(after, before.left(3) + written + before.mid(266));
    EXPECT_EQ(selStart(), 3 + written.size());
}

INSTANTIATE_TEST_SUITE_P(SpecialCharacters, EntityOverSelection,
                         testing::Values("nbsp1", "N33", "TM1", "R1", "C1"), PrintedName());
