// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MenuIcons.h"

#include <QApplication>
#include <QFont>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

#include <functional>
#include <utility>

namespace {

// A picture drawn when it is first shown, at the size it is shown, from a
// drawing made on a square of `design` units; each size and mode is drawn
// once and kept until the desktop's palette changes.
class DrawnIcon : public QIconEngine
{
public:
    // The drawing is told whether its menu row is highlighted.
    using Draw = std::function<void(QPainter &, QIcon::Mode)>;

    // Only stores what it is given; nothing is drawn until a picture is asked for. The design must
    // not be zero, because draw() divides by it.
    DrawnIcon(Draw draw, qreal design, QList<int> sizes)
        : m_draw(std::move(draw)), m_design(design), m_sizes(std::move(sizes))
    {
    }

    // Copies the pictures already drawn as well, which is cheap since Qt shares their data until
    // one copy changes.
    QIconEngine *clone() const override { return new DrawnIcon(*this); }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        // Checked before the lookup, or a letter drawn in the old palette's colour would be
        // returned. The key starts at 0, so the first call normally just clears an empty cache.
        if (m_paletteKey != QApplication::palette().cacheKey()) {
            m_paletteKey = QApplication::palette().cacheKey();
            m_drawn.clear();
        }
        // Packs the request into one number: width from bit 32, height from bit 8, mode in the
        // lowest eight bits. For 16 by 16 in Normal mode this is 68719476736 + 4096 + 0 =
        // 68719480832. The state is left out because no drawing depends on it.
        const quint64 key = (quint64(size.width()) << 32) | (quint64(size.height()) << 8) | quint64(mode);
        auto found = m_drawn.constFind(key);
        if (found != m_drawn.constEnd())
            return *found;
        QPixmap drawn;
        if (mode == QIcon::Normal || mode == QIcon::Selected || mode == QIcon::Active) {
            drawn = draw(size, mode);
        } else {
            // The style greys the normal picture, as for any other icon.
            QStyleOption option;
            option.palette = QApplication::palette();
            // Calls this method again for the Normal picture, which takes the branch above, so the
            // recursion ends after one step. That picture is cached too, under its own key.
            drawn = QApplication::style()->generatedIconPixmap(mode, pixmap(size, QIcon::Normal, state),
                                                               &option);
        }
        m_drawn.insert(key, drawn);
        return drawn;
    }

    // Gives the same square sizes for each mode and state. They are only an offer: pixmap() draws
    // other sizes as well.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const int side : m_sizes)
            sizes << QSize(side, side);
        return sizes;
    }

private:
    QPixmap draw(const QSize &size, QIcon::Mode mode) const
    {
        QPixmap pixmap(size);
        // A new pixmap has undefined contents, so it is cleared before anything is painted on it.
        pixmap.fill(Qt::transparent);
        // A painter cannot work on an empty pixmap, so such a request gets it back undrawn.
        if (size.isEmpty())
            return pixmap;
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        // Lets the drawings use their own units at any size: 32 pixels for a design of 16 give a
        // factor of 2, 16 pixels for a design of 32 give 0.5. A request that is not square
        // stretches the picture.
        p.scale(size.width() / m_design, size.height() / m_design);
        m_draw(p, mode);
        return pixmap;
    }

    Draw m_draw;
    qreal m_design;
    // The sizes offered to the window system.
    QList<int> m_sizes;
    QHash<quint64, QPixmap> m_drawn;
    qint64 m_paletteKey = 0;
};

// The QIcon takes ownership of the engine. The defaults suit menu pictures, drawn on 16 units.
QIcon drawn(DrawnIcon::Draw draw, qreal design = 16, QList<int> sizes = {16})
{
    return QIcon(new DrawnIcon(std::move(draw), design, std::move(sizes)));
}

void drawButton(QPainter &p, const QString &caption)
{
    p.setPen(QColor(90, 90, 90));
    p.setBrush(QColor(225, 225, 225));
    // A pen one unit wide is centred on its line, so the half units make the border fill whole
    // pixels at size 16, where whole numbers would blur it over two.
    p.drawRoundedRect(QRectF(0.5, 3.5, 15, 9), 2, 2);
    QFont f = p.font();
    // Counted in design units, so the painter's scale enlarges the letters with the button: 7
    // becomes 14 in a 32 pixel picture.
    f.setPixelSize(7);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(QRectF(0, 3, 16, 10), Qt::AlignCenter, caption);
}

void drawField(QPainter &p, const QString &content)
{
    p.setPen(QColor(90, 90, 90));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(0.5, 3.5, 15, 9));
    QFont f = p.font();
    f.setPixelSize(8);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(QRectF(2, 3, 13, 10), Qt::AlignVCenter | Qt::AlignLeft, content);
}

// Each case sets its own pen and brush, as the painter arrives with Qt's defaults. An index
// without a picture gets the dashed box, so it still shows something.
void drawFormControl(QPainter &p, int index)
{
    switch (index) {
    case 0: drawButton(p, QStringLiteral("OK")); break;
    case 1: drawButton(p, QStringLiteral("R")); break;
    case 2: drawButton(p, QString()); break;
    case 3: drawField(p, QStringLiteral("ab")); break;
    case 4: drawField(p, QStringLiteral("**")); break;
    case 5:
        p.setPen(QColor(60, 60, 60));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(2.5, 2.5, 11, 11));
        p.setPen(QPen(QColor(0, 110, 0), 2));
        p.drawPolyline(QPolygonF({QPointF(4.5, 8), QPointF(7, 11), QPointF(12, 4.5)}));
        break;
    case 6:
        p.setPen(QColor(60, 60, 60));
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(2.5, 2.5, 11, 11));
        p.setBrush(Qt::black);
        p.drawEllipse(QRectF(5.5, 5.5, 5, 5));
        break;
    case 7:
        p.setPen(QColor(60, 60, 60));
        p.setBrush(QColor(170, 210, 255));
        p.drawRect(QRectF(1.5, 2.5, 13, 11));
        // Painted after the sky, since later shapes cover earlier ones.
        p.setBrush(QColor(40, 140, 40));
        p.drawPolygon(QPolygonF({QPointF(2, 13), QPointF(7, 6), QPointF(11, 13)}));
        p.setBrush(QColor(250, 200, 0));
        p.drawEllipse(QRectF(10, 4, 3, 3));
        break;
    default:
        p.setPen(QPen(QColor(120, 120, 120), 1, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(0.5, 3.5, 15, 9));
        break;
    }
}

} // namespace

QColor MenuIcons::letterColor(QIcon::Mode mode)
{
    // A menu's own colours, light or dark as the desktop has them.
    const QPalette menu = QApplication::palette("QMenu");
    // Selected stands for the highlighted row, where the normal text colour could vanish in the
    // background. Disabled does not get here from DrawnIcon, which derives that picture from the
    // Normal one.
    return mode == QIcon::Selected ? menu.color(QPalette::HighlightedText) : menu.color(QPalette::Text);
}

QIcon MenuIcons::letter(const QString &letter)
{
    // The letter is captured by value because the drawing runs later, when the caller's string may
    // be gone.
    return drawn([letter](QPainter &p, QIcon::Mode mode) {
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(14);
        f.setBold(true);
        p.setFont(f);
        // Asked for at drawing time, so a letter redrawn after a palette change takes the new
        // colour.
        p.setPen(letterColor(mode));
        p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, letter);
    });
}

QIcon MenuIcons::formControl(int index)
{
    // The mode is ignored: these pictures keep their fixed colours on a highlighted row too.
    return drawn([index](QPainter &p, QIcon::Mode) { drawFormControl(p, index); });
}

QIcon MenuIcons::program()
{
    return drawn([](QPainter &p, QIcon::Mode) {
        // A sheet of paper with a folded corner and a tag on it.
        QPainterPath sheet;
        sheet.moveTo(5, 2);
        sheet.lineTo(21, 2);
        // Cuts the corner from (21, 2) to (28, 9); the triangle drawn later on the same two points
        // forms the fold.
        sheet.lineTo(28, 9);
        sheet.lineTo(28, 30);
        sheet.lineTo(5, 30);
        sheet.closeSubpath();
        p.setPen(QPen(QColor(40, 60, 110), 1.5));
        p.setBrush(Qt::white);
        p.drawPath(sheet);
        p.setBrush(QColor(200, 210, 235));
        p.drawPolygon(QPolygonF({QPointF(21, 2), QPointF(21, 9), QPointF(28, 9)}));
        QFont f(QStringLiteral("DejaVu Sans Mono"));
        f.setPixelSize(11);
        f.setBold(true);
        p.setFont(f);
        p.setPen(QColor(200, 40, 40));
        // The box spans the sheet's width, 5 to 28, and starts at 11, below the fold that ends at
        // 9.
        p.drawText(QRectF(5, 11, 23, 16), Qt::AlignCenter, QStringLiteral("</>"));
    }, 32, {16, 32, 48, 64});
}
