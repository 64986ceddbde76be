// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/AboutForm.h"
#include "forms/AppletForm.h"
#include "forms/DListForm.h"
#include "forms/FontForm.h"
#include "forms/FormInputForm.h"
#include "forms/NewDListItemForm.h"
#include "forms/ParagrafForm.h"
#include "forms/TableForm.h"
#include "forms/TextareaForm.h"
#include "pickers/GetString.h"
#include "pickers/Kolory.h"

#include "support/CaseName.h"
#include "support/FilledField.h"
#include "support/ModalHelper.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QIcon>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Every dialog of the commands and the pickers, one instance each.
struct Dialogs {
    TColorDialog colors;
    TNewDListItem newItem;
    TFontDialog font{colors};
    TParagrafDialog paragraf;
    TDListDialog dlist{newItem};
    TTableDialog table{colors};
    TFormInputDialog formInput;
    TAppletDialog applet;
    TAboutBox about{QIcon()};
    TTextareaDialog textarea;
    TGetStringForm getString;

    QList<QDialog *> all()
    {
        return {&colors, &newItem, &font, &paragraf, &dlist, &table,
                &formInput, &applet, &about, &textarea, &getString};
    }
};

// Cancels every modal window that opens above dialog while it lives.
class NestedCanceller
{
public:
    explicit NestedCanceller(QWidget *dialog)
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this, dialog] {
            QWidget *modal = QApplication::activeModalWidget();
            if (modal && modal != dialog && modal->isVisible()) {
                ++opened;
                Modal::reject(modal);
            }
        });
        m_timer.start();
    }
    int opened = 0;

private:
    QTimer m_timer;
};

// The buttons of a dialog that do their own work: all push and tool
// buttons but OK and "Anuluj", which close it.
QList<QAbstractButton *> workButtons(QWidget *dialog)
{
    QList<QAbstractButton *> buttons;
    for (QAbstractButton *b : dialog->findChildren<QAbstractButton *>()) {
        const bool pushOrTool = qobject_cast<QPushButton *>(b) || qobject_cast<QToolButton *>(b);
        const bool closes = b->text() == QLatin1String("OK") || b->text() == QLatin1String("Anuluj");
        if (pushOrTool && !closes && b->isVisible() && b->isEnabled())
            buttons << b;
    }
    return buttons;
}

// Makes every "..." of the dialogs visible and enabled.
void prepare(Dialogs &d)
{
    d.formInput.setInputItemCaption(QStringLiteral("&Image..."));
    d.getString.setWindowTitle(QStringLiteral("podaj adres URL rysunku"));
}

} // namespace

// Enter on a focused button presses that button, never OK.
TEST(DialogButtonKeys, EnterOnEveryButtonOfEveryDialogPressesIt)
{
    Dialogs d;
    prepare(d);
    int pressedTotal = 0;
    for (QDialog *dialog : d.all()) {
        SCOPED_TRACE(dialog->objectName().toStdString());
        const int result = Modal::execAnswered(*dialog, [&](QWidget *m) {
            if (m == &d.table) {
                // The cell buttons are enabled in "Indywidualne" mode.
                Modal::type(m, "Edit1", QStringLiteral("1"));
                Modal::type(m, "Edit2", QStringLiteral("1"));
                Modal::click(m, "RadioButton2");
            }
            NestedCanceller canceller(m);
            for (QAbstractButton *b : workButtons(m)) {
                SCOPED_TRACE(b->objectName().toStdString());
                int pressed = 0;
                const auto connection = QObject::connect(b, &QAbstractButton::clicked, b,
                                                         [&pressed] { ++pressed; });
                b->setFocus();
                ASSERT_TRUE(b->hasFocus());
                QTest::keyClick(b, Qt::Key_Return);
                QObject::disconnect(connection);
                EXPECT_EQ(pressed, 1);
                EXPECT_TRUE(m->isVisible());
                ASSERT_TRUE(Modal::activeAgain(m));
                ++pressedTotal;
            }
            Modal::reject(m);
        });
        EXPECT_EQ(result, QDialog::Rejected);
    }
    // "..." of the font, table (four), form field, applet and prompt
    // dialogs, and "+" and "-" of the definition list.
    EXPECT_EQ(pressedTotal, 10);
}

namespace {

class FilledFieldFocus : public FilledFieldTest
{
protected:
    void SetUp() override
    {
        FilledFieldTest::SetUp();
        prepare(d);
    }

    QDialog *dialogNamed(const char *name)
    {
        for (QDialog *dialog : d.all()) {
            if (dialog->objectName() == QLatin1String(name))
                return dialog;
        }
        return nullptr;
    }

    // The definition list's item needs its term and definition.
    void answerOk(QWidget *opened) override
    {
        auto *item = qobject_cast<TNewDListItem *>(opened);
        if (!item)
            return FilledFieldTest::answerOk(opened);
        Modal::child<QLineEdit>(item, "Edit1")->setText(QStringLiteral("T"));
        Modal::child<QPlainTextEdit>(item, "Memo1")->setPlainText(QStringLiteral("D"));
        Modal::clickOk(item);
    }

    Dialogs d;
};

} // namespace

// After the chooser's OK the focus is on the field it filled, and the next
// Enter presses OK.
TEST_P(FilledFieldFocus, FieldTakesTheFocusAndEnterPressesOk)
{
    QDialog *dialog = dialogNamed(GetParam().dialog);
    ASSERT_NE(dialog, nullptr);
    expectFocusedFieldAndOk(*dialog, [this](QWidget *m) {
        if (m == &d.table) {
            Modal::click(m, "RadioButton2");
        } else if (m == &d.applet) {
            // OK needs the width and the height as well.
            Modal::type(m, "Edit2", QStringLiteral("10"));
            Modal::type(m, "Edit3", QStringLiteral("20"));
        }
    });
}

INSTANTIATE_TEST_SUITE_P(
    Choosers, FilledFieldFocus,
    testing::Values(FillCase{"FontDialog", "SpeedButton1", "ComboBox1"},
                    FillCase{"TableDialog", "SpeedButton1", "ComboBox1"},
                    FillCase{"TableDialog", "SpeedButton2", "Edit3"},
                    FillCase{"TableDialog", "SpeedButton3", "ComboBox3"},
                    FillCase{"TableDialog", "SpeedButton4", "Edit9"},
                    FillCase{"FormInputDialog", "SpeedButton1", "Edit5"},
                    FillCase{"AppletDialog", "SpeedButton1", "Edit1"},
                    FillCase{"GetStringForm", "SpeedButton1", "Edit1"},
                    FillCase{"DListDialog", "SpeedButton1", "ListView1"}), PrintedName());
