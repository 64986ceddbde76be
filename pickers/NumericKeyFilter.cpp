// SPDX-License-Identifier: GPL-3.0-or-later
#include "pickers/NumericKeyFilter.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace {

// Drops the typed characters that a numeric field refuses.
class KeyFilter : public QObject
{
public:
    KeyFilter(QObject *parent, NumericKeyFilter::Percent percent)
        : QObject(parent), m_percent(percent)
    {
    }

protected:
    // Runs before the watched field handles the event, so a key stopped here leaves the text
    // unchanged.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    NumericKeyFilter::Percent m_percent;
};

bool KeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        // The cast holds because Qt delivers KeyPress as a QKeyEvent.
        const auto *key = static_cast<QKeyEvent *>(event);
        const QString text = key->text();
        // Only typed characters are judged; editing and shortcut keys pass.
        const bool typesCharacter = !text.isEmpty() && text.at(0).isPrint()
                                    && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        // Returning true ends the delivery. The first character stands for the whole event: "7"
        // goes on to the field, "x" stops here.
        if (typesCharacter && !NumericKeyFilter::accepts(text.at(0), m_percent))
            return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace

void NumericKeyFilter::install(QLineEdit *field, Percent percent)
{
    // The field is passed as the filter's parent too, so Qt deletes the filter along with it.
    field->installEventFilter(new KeyFilter(field, percent));
}

bool NumericKeyFilter::accepts(QChar typed, Percent percent)
{
    // QChar(8) is Backspace. KeyFilter lets it through earlier as unprintable, so this test
    // matters to direct callers.
    return (typed >= u'0' && typed <= u'9') || typed == QChar(8)
           || (percent == Percent::Allowed && typed == u'%');
}

int NumericKeyFilter::valueOf(const QString &text)
{
    bool ok = false;
    // toInt also fails on a number too big for int, so "99999999999" gives 0, as does "12%".
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}
