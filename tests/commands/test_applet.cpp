// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/AppletCommand.h"

#include "support/EditorFixture.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// The applet command run with fields, as the applet dialog hands them over.
class AppletTest : public EditorFixture
{
};

} // namespace

TEST_F(AppletTest, AfterTextOnAnIndentedLine)
{
    load(QStringLiteral("  <P>x"), 6);
    AppletCommand::Applet(edit.road(),
                          {QStringLiteral("A.class"), QStringLiteral("100"), QStringLiteral("50"), {}});
    const QString before = QStringLiteral("  <P>x\r\n"
                                          "  <APPLET Code=\"A.class\"\r\n"
                                          "          Width=100\r\n"
                                          "          Height=50>");
    EXPECT_EQ(text(), before + QStringLiteral("\r\n  </APPLET>"));
    EXPECT_EQ(selStart(), before.size());
}

TEST_F(AppletTest, CodeBaseLineStaysUnindented)
{
    load(QStringLiteral("  <P>x"), 6);
    AppletCommand::Applet(edit.road(), {QStringLiteral("Demo.class"), QStringLiteral("10"),
                                        QStringLiteral("20"), QStringLiteral("/a/b/")});
    const QString before = QStringLiteral("  <P>x\r\n"
                                          "  <APPLET Code=\"Demo.class\"\r\n"
                                          "          Width=10\r\n"
                                          "          Height=20\r\n"
                                          " CodeBase=\"/a/b/\">");
    EXPECT_EQ(text(), before + QStringLiteral("\r\n  </APPLET>"));
    EXPECT_EQ(selStart(), before.size());
}
