// SPDX-License-Identifier: GPL-3.0-or-later
#include "prompts/UserPrompts.h"

#include "files/FileResult.h"

#include "support/CaseName.h"
#include "support/ModalHelper.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <functional>
#include <ostream>

namespace {

class Prompts : public testing::Test
{
protected:
    QWidget window;
    UserPrompts prompts{&window};
};

// The real box that opens, seen and then answered by answer.
struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    QString defaultButton;
    QString escapeButton;
    QMessageBox::StandardButton defaultStandard = QMessageBox::NoButton;
};

ModalAnswer::Answer seeing(SeenBox &seen, const std::function<void(QMessageBox *)> &answer)
{
    return [&seen, answer](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        ASSERT_NE(box, nullptr);
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        for (const QAbstractButton *button : box->buttons())
            seen.buttons << button->text();
        seen.defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
        seen.escapeButton = box->escapeButton() ? box->escapeButton()->text() : QString();
        seen.defaultStandard = box->standardButton(box->defaultButton());
        answer(box);
    };
}

void clickText(QMessageBox *box, const QString &text)
{
    for (QAbstractButton *button : box->buttons()) {
        if (button->text() == text) {
            button->click();
            return;
        }
    }
    ADD_FAILURE() << "no button " << text.toStdString();
    box->reject();
}

} // namespace

TEST_F(Prompts, AnAnswererTakesThePromptInPlaceOfABox)
{
    NoModal none;
    UserPrompts::Prompt seen;
    int answer = QMessageBox::Yes;
    const UserPrompts::Answering answering([&](const UserPrompts::Prompt &prompt) {
        seen = prompt;
        return answer;
    });
    EXPECT_TRUE(prompts.replaceReadOnly(QStringLiteral("/tmp/a.htm")));
    EXPECT_EQ(seen.kind, UserPrompts::Kind::Question);
    EXPECT_EQ(seen.title, QStringLiteral("Uwaga!"));
    EXPECT_EQ(seen.text, QStringLiteral("Plik /tmp/a.htm jest tylko do odczytu. Zapisać go mimo to?"));
    EXPECT_EQ(seen.buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(seen.defaultButton, QMessageBox::No);
    answer = QMessageBox::No;
    EXPECT_FALSE(prompts.replaceReadOnly(QStringLiteral("/tmp/a.htm")));
}

TEST_F(Prompts, AnAnswererEndsAndTheOneBeforeAnswersAgain)
{
    NoModal none;
    QStringList answeredBy;
    const UserPrompts::Answering outer([&](const UserPrompts::Prompt &) {
        answeredBy << QStringLiteral("outer");
        return int(QMessageBox::Ok);
    });
    {
        const UserPrompts::Answering inner([&](const UserPrompts::Prompt &) {
            answeredBy << QStringLiteral("inner");
            return int(QMessageBox::Ok);
        });
        prompts.nothingToRecover();
    }
    prompts.nothingToRecover();
    EXPECT_EQ(answeredBy, (QStringList{QStringLiteral("inner"), QStringLiteral("outer")}));
}

TEST_F(Prompts, ErrorsCarryTheApplicationTitleAndNameTheFile)
{
    UserPrompts::Prompt seen;
    const UserPrompts::Answering answering([&](const UserPrompts::Prompt &prompt) {
        seen = prompt;
        return int(QMessageBox::Ok);
    });
    prompts.error(FileError::system(FileError::Action::Read, QStringLiteral("/tmp/none.htm"), ENOENT));
    EXPECT_EQ(seen.kind, UserPrompts::Kind::Error);
    EXPECT_EQ(seen.title, QStringLiteral("HTML Veltrane"));
    EXPECT_EQ(seen.buttons, QMessageBox::Ok);
    EXPECT_TRUE(seen.text.contains(QStringLiteral("/tmp/none.htm"))) << seen.text.toStdString();
    EXPECT_TRUE(seen.text.contains(QStringLiteral("Brak pliku"))) << seen.text.toStdString();
}

// With no answerer the user gets a real box: Qt's icon, the title, the
// buttons and the default the prompt names.
TEST_F(Prompts, WithoutAnAnswererARealBoxAsks)
{
    SeenBox seen;
    bool replace = false;
    {
        ModalAnswer answer(seeing(seen, [](QMessageBox *box) { Modal::clickButton(box, QMessageBox::Yes); }));
        replace = prompts.replaceReadOnly(QStringLiteral("/tmp/a.htm"));
        EXPECT_TRUE(answer.answered());
    }
    EXPECT_TRUE(replace);
    EXPECT_EQ(seen.title, QStringLiteral("Uwaga!"));
    EXPECT_EQ(seen.icon, QMessageBox::Question);
    EXPECT_EQ(seen.buttons.size(), 2);
    EXPECT_EQ(seen.defaultStandard, QMessageBox::No);
}

TEST_F(Prompts, EscapeOnTheSaveQuestionCancels)
{
    SeenBox seen;
    UserPrompts::Changes answer = UserPrompts::Changes::Save;
    {
        ModalAnswer escape(seeing(seen, [](QMessageBox *box) { QTest::keyClick(box, Qt::Key_Escape); }));
        answer = prompts.saveChanges();
        EXPECT_TRUE(escape.answered());
    }
    EXPECT_EQ(answer, UserPrompts::Changes::Cancel);
    EXPECT_EQ(seen.text, QStringLiteral("Czy chcesz zapisać zmiany?"));
    EXPECT_EQ(seen.buttons.size(), 3);
}

namespace {

// A box with buttons of its own: which is the default, which Escape
// presses, and what a click on one of them answers.
struct OwnButtons {
    const char *name;
    std::function<int(const UserPrompts &)> ask;
    const char *defaultButton;
    const char *escapeButton;
    const char *clicked;
    int answer;
};

void PrintTo(const OwnButtons &c, std::ostream *os)
{
    *os << c.name;
}

const OwnButtons OwnButtonCases[] = {
    {"changed before a save, reload",
     [](const UserPrompts &p) { return int(p.changedBeforeSave(QStringLiteral("/tmp/a.htm"))); }, "Anuluj", "Anuluj",
     "&Wczytaj plik z dysku", int(UserPrompts::Overwrite::Reload)},
    {"changed before a save, replace",
     [](const UserPrompts &p) { return int(p.changedBeforeSave(QStringLiteral("/tmp/a.htm"))); }, "Anuluj", "Anuluj",
     "&Zastąp tekstem z edytora", int(UserPrompts::Overwrite::Replace)},
    {"changed outside, reload", [](const UserPrompts &p) { return int(p.reloadChanged(QStringLiteral("/tmp/a.htm"))); },
     "&Zostaw tekst edytora", "&Zostaw tekst edytora", "&Wczytaj ponownie", 1},
    {"leftover, remove", [](const UserPrompts &p) { return int(p.leftover(QString(), 12)); }, "Odzyskaj", "Później",
     "Usuń", int(UserPrompts::Leftover::Remove)},
    {"leftover, later", [](const UserPrompts &p) { return int(p.leftover(QString(), 12)); }, "Odzyskaj", "Później",
     "Później", int(UserPrompts::Leftover::Later)},
    {"interrupted save, restore",
     [](const UserPrompts &p) { return int(p.restoreInterrupted(QStringLiteral("/tmp/a.htm"))); },
     "Przywróć poprzednią wersję", "Zostaw plik bez zmian", "Przywróć poprzednią wersję", 1},
};

class OwnButtonBoxes : public Prompts, public testing::WithParamInterface<OwnButtons>
{
};

} // namespace

TEST_P(OwnButtonBoxes, HaveTheirDefaultEscapeAndAnswer)
{
    const OwnButtons &c = GetParam();
    SeenBox seen;
    int answer = -1;
    {
        const QString clicked = QString::fromUtf8(c.clicked);
        ModalAnswer click(seeing(seen, [clicked](QMessageBox *box) { clickText(box, clicked); }));
        answer = c.ask(prompts);
        EXPECT_TRUE(click.answered());
    }
    EXPECT_EQ(seen.defaultButton, QString::fromUtf8(c.defaultButton));
    EXPECT_EQ(seen.escapeButton, QString::fromUtf8(c.escapeButton));
    EXPECT_EQ(answer, c.answer);
}

INSTANTIATE_TEST_SUITE_P(Boxes, OwnButtonBoxes, testing::ValuesIn(OwnButtonCases), PrintedName());
