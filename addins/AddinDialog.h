// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class QComboBox;
class QPushButton;
struct ControlDefinition;
struct DialogDefinition;

// What the "..." buttons of colour and file fields open; each puts its
// answer into the field it is given, or leaves it on Cancel.
struct AddinChoosers
{
    std::function<void(QComboBox &field)> colour;
    std::function<void(QComboBox &field)> file;
};

// The texts of an add-in dialog's fields after OK, by their controls' names
// in lower case; a template's placeholders are filled from them.
struct AddinFields
{
    QHash<QString, QString> texts;
    // The text of the control named by a placeholder's kind letter and id;
    // none when there is no such control.
    std::optional<QString> text(QChar kind, QChar id) const;
};

// The dialog window of an add-in, built from its definition: "btnOK" and
// "btnCancel" first, then the controls, each a direct child of the window
// at its file's place, moved over only where a label needs more room.
class TAddinDialog : public QDialog
{
    Q_OBJECT
public:
    TAddinDialog(const DialogDefinition &definition, const AddinChoosers &choosers,
                 QWidget *parent = nullptr);

    // The control of that name, compared without regard to letter case.
    QWidget *control(const QString &name) const;
    // The current text of the control named by a placeholder's kind letter
    // and id ('e', 'k', 'p', 'n', 'c'); none when there is no such control.
    std::optional<QString> fieldText(QChar kind, QChar id) const;
    // The current text of every field and list.
    AddinFields fields() const;
    // Every field emptied and every list on its first item, by the first
    // letter of the control's name; labels and buttons stay as they are.
    // The focus goes to the first control that takes text.
    void resetControls();

private:
    QWidget *addControl(const ControlDefinition &control, const AddinChoosers &choosers);
    void place(const DialogDefinition &definition, const QList<QWidget *> &built);
    QWidget *firstField(const QList<QWidget *> &built) const;
    QComboBox *addChooserField(const std::function<void(QComboBox &)> &choose);

    QPushButton *m_ok;
    QPushButton *m_cancel;
    QWidget *m_firstField;
    QHash<QString, QWidget *> m_byName;
};
