#pragma once

#include <QObject>
#include <QString>

class QLineEdit;

// Numeric fields take only the typed digits and Backspace (and "%" where
// allowed); pasted text is not filtered. Numbers read from fields are
// decimal integers, an empty or non-numeric text counting as 0.
class NumericKeyFilter : public QObject
{
    Q_OBJECT
public:
    enum class Percent { Refused, Allowed };

    // The filter is owned by the field.
    static void install(QLineEdit *field, Percent percent = Percent::Refused);
    static bool accepts(QChar typed, Percent percent);
    static int valueOf(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    NumericKeyFilter(QObject *parent, Percent percent);
    Percent m_percent;
};
