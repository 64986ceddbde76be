#pragma once

#include <QColor>
#include <QDialog>
#include <QString>
#include <QStringList>

// The colour picker: a named colour or a colour mixed on three sliders,
// handed to its caller as text ("red" or "#0AA0FF").
class TColorDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TColorDialog(QWidget *parent = nullptr);

    // The 16 colour names, in the order every colour box lists them.
    static const QStringList &NamedColors();
    // The preview colour of a name; any other text, "silver" too, is C0C0C0.
    static QColor NamedColorToColor(const QString &name);

    // The colour text after OK: the caption of the preview.
    QString colorText() const;
};
