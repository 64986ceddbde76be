// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "view/ListText.h"
#include "view/TextView.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QImage>
#include <QPalette>
#include <QScrollBar>

#include <gtest/gtest.h>

// A shown view over a list of lines in the editor's kind of font, with a
// palette of plain colours so that a test can tell what it painted.
class ViewFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        font.setPixelSize(13);
        view.setFont(font);
        QPalette colours = view.palette();
        colours.setColor(QPalette::Base, Qt::white);
        colours.setColor(QPalette::Text, Qt::black);
        colours.setColor(QPalette::Highlight, QColor(0, 0, 255));
        colours.setColor(QPalette::HighlightedText, Qt::white);
        colours.setColor(QPalette::AlternateBase, QColor(230, 230, 230));
        view.setPalette(colours);
        view.resize(640, 400);
        view.setText(&text);
        view.show();
    }

    void show(const QStringList &lines)
    {
        text.setLines(lines);
        QCoreApplication::processEvents();
    }

    // The viewport as painted now, after the posted range updates.
    QImage shot()
    {
        QCoreApplication::processEvents();
        QImage image = view.viewport()->grab().toImage();
        QCoreApplication::processEvents();
        return image.convertToFormat(QImage::Format_RGB32);
    }

    // Scrolls so that x (from the line's start) stands in the viewport.
    void scrollToX(double x)
    {
        QCoreApplication::processEvents();
        view.horizontalScrollBar()->setValue(qMax(0, int(x) - 100));
    }

    ListText text;
    TextView view;
};
