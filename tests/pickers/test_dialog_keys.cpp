// SPDX-License-Identifier: GPL-3.0-or-later
#include "pickers/DialogParts.h"

#include "support/CaseName.h"
#include "support/ModalHelper.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

namespace Parts = DialogParts;

// A dialog as the program builds them: a field, a colour box, a "..."
// button, a push button that is not the default one, OK and "Anuluj".
class KeysDialog : public QDialog
{
public:
    KeysDialog()
    {
        field = Parts::named(new QLineEdit(this), "Edit1");
        color = Parts::colorBox(this, "ComboBox1");
        dots = Parts::dotsButton(this, "SpeedButton1");
        push = Parts::named(new QPushButton(QStringLiteral("Dodaj"), this), "Button1");
        push->setAutoDefault(false);
        buttons = Parts::okCancel(this);
        auto *layout = new QVBoxLayout(this);
        for (QWidget *w : {static_cast<QWidget *>(field), static_cast<QWidget *>(color),
                           static_cast<QWidget *>(dots), static_cast<QWidget *>(push),
                           static_cast<QWidget *>(buttons.ok),
                           static_cast<QWidget *>(buttons.cancel)})
            layout->addWidget(w);
    }

    QLineEdit *field;
    QComboBox *color;
    QToolButton *dots;
    QPushButton *push;
    Parts::OkCancel buttons;
};

struct KeyCase {
    const char *focus;
    Qt::Key key;
    const char *pressed; // the button pressed
};

// OK and "Anuluj" close the dialog; every other button leaves it open.
bool closes(const QString &button)
{
    return button == QLatin1String("BitBtn1") || button == QLatin1String("BitBtn2");
}

void PrintTo(const KeyCase &c, std::ostream *os)
{
    *os << c.focus << " key " << QKeySequence(c.key).toString().toStdString();
}

class DialogKeysTest : public testing::TestWithParam<KeyCase>
{
};

} // namespace

// Enter and Space press the focused push or tool button; Enter anywhere
// else presses OK, the default button.
TEST_P(DialogKeysTest, KeyPressesTheFocusedButtonOrOk)
{
    const KeyCase c = GetParam();
    KeysDialog dialog;
    QStringList pressed;
    for (QAbstractButton *b : dialog.findChildren<QAbstractButton *>()) {
        QObject::connect(b, &QAbstractButton::clicked, &dialog,
                         [&pressed, b] { pressed << b->objectName(); });
    }
    const int result = Modal::execAnswered(dialog, [&](QWidget *m) {
        auto *target = Modal::child<QWidget>(m, c.focus);
        target->setFocus();
        ASSERT_TRUE(target->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), c.key);
        if (m->isVisible())
            pressed << QStringLiteral("still open");
    });
    const QString button = QString::fromLatin1(c.pressed);
    QStringList expected{button};
    if (!closes(button))
        expected << QStringLiteral("still open");
    EXPECT_EQ(pressed, expected);
    EXPECT_EQ(result == QDialog::Accepted, button == QLatin1String("BitBtn1"));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, DialogKeysTest,
    testing::Values(KeyCase{"SpeedButton1", Qt::Key_Return, "SpeedButton1"},
                    KeyCase{"SpeedButton1", Qt::Key_Enter, "SpeedButton1"},
                    KeyCase{"SpeedButton1", Qt::Key_Space, "SpeedButton1"},
                    KeyCase{"Button1", Qt::Key_Return, "Button1"},
                    KeyCase{"Button1", Qt::Key_Space, "Button1"},
                    KeyCase{"BitBtn2", Qt::Key_Return, "BitBtn2"},
                    KeyCase{"BitBtn1", Qt::Key_Space, "BitBtn1"},
                    KeyCase{"Edit1", Qt::Key_Return, "BitBtn1"},
                    KeyCase{"ComboBox1", Qt::Key_Return, "BitBtn1"}), PrintedName());

namespace {

struct TypedColor {
    const char *typed;
};

void PrintTo(const TypedColor &c, std::ostream *os)
{
    *os << c.typed;
}

class ColorBoxTest : public testing::TestWithParam<TypedColor>
{
};

} // namespace

// No completion: "Si" stays "Si" (not "silver"), and the first Enter
// presses OK with the text as typed.
TEST_P(ColorBoxTest, TakesTheTextAsTypedAndEnterPressesOk)
{
    const QString typed = QString::fromLatin1(GetParam().typed);
    KeysDialog dialog;
    QString shown;
    const int result = Modal::execAnswered(dialog, [&](QWidget *) {
        dialog.color->setFocus();
        QTest::keyClicks(QApplication::focusWidget(), typed);
        shown = dialog.color->currentText();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    EXPECT_EQ(shown, typed);
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(dialog.color->currentText(), typed);
}

INSTANTIATE_TEST_SUITE_P(Typed, ColorBoxTest,
                         testing::Values(TypedColor{"Si"}, TypedColor{"gr"}, TypedColor{"re"},
                                         TypedColor{"#ff"}, TypedColor{"RED"}), PrintedName());

// A dialog that a button opened and that closed with OK gives the focus to
// the field it filled, so that the next Enter presses OK.
TEST(DialogKeysFocus, FilledFieldTakesTheFocusAfterTheChooser)
{
    KeysDialog dialog;
    QDialog chooser(&dialog);
    Parts::okCancel(&chooser);
    QObject::connect(dialog.dots, &QToolButton::clicked, &dialog, [&] {
        if (chooser.exec() == QDialog::Accepted) {
            dialog.field->setText(QStringLiteral("chosen"));
            Parts::focusFilled(dialog.field);
        }
    });
    QWidget *focusAfter = nullptr;
    const int result = Modal::execAnswered(dialog, [&](QWidget *m) {
        dialog.dots->setFocus();
        {
            ModalAnswer ok([](QWidget *c) { Modal::accept(c); });
            QTest::keyClick(dialog.dots, Qt::Key_Return);
        }
        ASSERT_TRUE(Modal::activeAgain(m));
        focusAfter = QApplication::focusWidget();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    EXPECT_EQ(focusAfter, dialog.field);
    EXPECT_EQ(result, QDialog::Accepted);
}
