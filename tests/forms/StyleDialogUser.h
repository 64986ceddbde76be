// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/ModalHelper.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <QTreeWidget>

// What a user does in the open style editor, control by control.
namespace StyleUser {

inline QComboBox *box(QWidget *m, const char *name)
{
    return Modal::child<QComboBox>(m, name);
}

// The rows as the list shows them, "selector | declarations" each.
inline QStringList shownRows(QWidget *m)
{
    QStringList rows;
    auto *list = Modal::child<QTreeWidget>(m, "ListView1");
    for (int i = 0; list && i < list->topLevelItemCount(); ++i)
        rows << list->topLevelItem(i)->text(0) + QStringLiteral(" | ")
                    + list->topLevelItem(i)->text(1);
    return rows;
}

// Types text into a field or an editable box in place of what it holds.
inline void typeInto(QWidget *target, const QString &text)
{
    target->setFocus();
    QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(target, Qt::Key_Delete);
    QTest::keyClicks(target, text);
}

inline void tag(QWidget *m, const QString &text)
{
    typeInto(box(m, "ComboBox1"), text);
}

inline void klass(QWidget *m, const QString &text)
{
    typeInto(Modal::child<QLineEdit>(m, "Edit1"), text);
}

// Chooses the property in the list that is shown.
inline void property(QWidget *m, const QString &name)
{
    QComboBox *list = box(m, "ComboBox2")->isVisible() ? box(m, "ComboBox2") : box(m, "ComboBox3");
    const int index = list->findText(name);
    ASSERT_GE(index, 0) << name.toStdString();
    list->setFocus();
    list->setCurrentIndex(index);
}

inline void value(QWidget *m, const QString &text)
{
    typeInto(box(m, "ComboBox4"), text);
}

// Tag, class, property and value, then "Dodaj właściwość".
inline void addProperty(QWidget *m, const QString &t, const QString &k, const QString &p,
                        const QString &v)
{
    tag(m, t);
    klass(m, k);
    property(m, p);
    value(m, v);
    Modal::click(m, "SpeedButton3");
}

} // namespace StyleUser
