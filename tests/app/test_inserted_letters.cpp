// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainFormFixture.h"

#include "editor/NationalLetters.h"

#include "support/CaseName.h"
#include "support/ModalHelper.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>

#include <optional>

namespace {

const QString Page = QStringLiteral("<HTML>\r\n<HEAD>\r\n</HEAD>\r\n<BODY>\r\n\r\n</BODY>\r\n</HTML>");

// A menu item that writes text with Polish letters: through its prompt, or
// from the clipboard when it asks nothing.
struct InsertCase {
    const char *item;
    const char16_t *answer;
};

void PrintTo(const InsertCase &c, std::ostream *os)
{
    *os << c.item;
}

class InsertedLetters : public MainFormFixture, public testing::WithParamInterface<InsertCase>
{
};

} // namespace

TEST_P(InsertedLetters, DeclareThePageLikeATypedLetterInOneUndoStep)
{
    setText(Page);
    select(int(Page.indexOf(QStringLiteral("<BODY>"))) + 8, 0);
    const QString answer = QString::fromUtf16(GetParam().answer);
    QApplication::clipboard()->setText(answer);
    std::optional<ModalAnswer> prompt;
    if (qstrcmp(GetParam().item, "Wklej1") != 0) {
        prompt.emplace([&](QWidget *m) {
            Modal::field(m, "Edit1")->clear();
            Modal::field(m, "Edit1")->insert(answer);
            Modal::clickOk(m);
        });
    }
    form->item(GetParam().item)->trigger();
    prompt.reset();
    EXPECT_EQ(EditorText::lineText(*form->htmlCode(), 2), NationalLetters::CharsetLine);
    EXPECT_TRUE(text().contains(answer));
    EXPECT_TRUE(form->htmlCode()->codePage().encode(text()).contains("\xA3\xF3" "d\xBC"));
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(text(), Page);
}

INSTANTIATE_TEST_SUITE_P(Items, InsertedLetters,
                         testing::Values(InsertCase{"Tytustrony1", u"Łódź"}, InsertCase{"Odsyacz1", u"Łódź.htm"},
                                         InsertCase{"Rysunek1", u"Łódź.png"}, InsertCase{"Wklej1", u"Łódź"}),
                         PrintedName());
