#include "pickers/NumericKeyFilter.h"

#include <QKeyEvent>
#include <QLineEdit>

NumericKeyFilter::NumericKeyFilter(QObject *parent, Percent percent)
    : QObject(parent)
    , m_percent(percent)
{
}

void NumericKeyFilter::install(QLineEdit *field, Percent percent)
{
    field->installEventFilter(new NumericKeyFilter(field, percent));
}

bool NumericKeyFilter::accepts(QChar typed, Percent percent)
{
    return (typed >= u'0' && typed <= u'9') || typed == QChar(8)
           || (percent == Percent::Allowed && typed == u'%');
}

int NumericKeyFilter::valueOf(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

bool NumericKeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const QString text = key->text();
        // Only typed characters are judged; editing and shortcut keys pass.
        const bool typesCharacter = !text.isEmpty() && text.at(0).isPrint()
                                    && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        if (typesCharacter && !accepts(text.at(0), m_percent))
            return true;
    }
    return QObject::eventFilter(watched, event);
}
