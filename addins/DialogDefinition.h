// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One control line of a dialog definition.
struct ControlDefinition
{
    char kind = 0;  // 'c', 'e', 'k', 'l', 'n' or 'p'
    QString name;   // prefix + id ("editA"); empty for a label
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    QString text;      // a label's text
    QStringList items; // a drop-down list's items
};

struct DialogParse;

// An add-in dialog as its definition file describes it: the window line,
// then one line per control; texts come through the code page.
struct DialogDefinition
{
    QString caption;
    int width = 100;
    int height = 100;
    QList<ControlDefinition> controls;

    // Geometry beyond these bounds is brought back to them, so that no
    // mistyped number asks for a window larger than memory.
    static constexpr int MaxExtent = 8192;
    // A hand-written dialog never comes near these; a runaway file is
    // refused before it builds millions of widgets.
    static constexpr int MaxControls = 20000;
    static constexpr int MaxItems = 100000;

    // The control name for kind and id ("edit" + "A"), or empty for a kind
    // that has no name.
    static QString controlName(char kind, QChar id);
    static DialogParse parse(QByteArrayView bytes);
};

// A definition, or what is wrong with it and on which line.
struct DialogParse
{
    std::optional<DialogDefinition> definition;
    qsizetype errorLine = 0;
    QString error;
};
