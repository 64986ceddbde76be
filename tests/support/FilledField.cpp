// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FilledField.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QTest>

void PrintTo(const FillCase &c, std::ostream *os)
{
    *os << c.dialog << ' ' << c.button;
}

void FilledFieldTest::SetUp()
{
    ASSERT_TRUE(dir.isValid());
    picture = dir.filePath(QStringLiteral("a.gif"));
    QFile file(picture);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

void FilledFieldTest::answerOk(QWidget *opened)
{
    if (qobject_cast<QFileDialog *>(opened))
        Modal::chooseFile(opened, picture);
    else
        Modal::accept(opened);
}

void FilledFieldTest::expectFocusedFieldAndOk(QDialog &dialog, const Modal::Answer &prepare)
{
    const FillCase c = GetParam();
    QWidget *focusAfter = nullptr;
    QWidget *field = nullptr;
    const int result = Modal::execAnswered(dialog, [&](QWidget *m) {
        if (prepare)
            prepare(m);
        field = Modal::child<QWidget>(m, c.field);
        auto *button = Modal::child<QAbstractButton>(m, c.button);
        button->setFocus();
        {
            ModalAnswer ok([this](QWidget *opened) { answerOk(opened); });
            QTest::keyClick(button, Qt::Key_Return);
        }
        ASSERT_TRUE(Modal::activeAgain(m));
        focusAfter = QApplication::focusWidget();
        QTest::keyClick(focusAfter, Qt::Key_Return);
    });
    ASSERT_NE(focusAfter, nullptr);
    EXPECT_TRUE(focusAfter == field || field->isAncestorOf(focusAfter))
        << focusAfter->objectName().toStdString();
    EXPECT_EQ(result, QDialog::Accepted);
}
