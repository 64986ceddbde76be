#pragma once

#include <QString>

class InsertionRoad;
class TFormInputDialog;
class TTextareaDialog;

// The form elements of the Insert menu: FORM and SELECT blocks, INPUT
// fields and TEXTAREA.
class FormCommands
{
public:
    static void Formularz(InsertionRoad &road);
    static void Submit(InsertionRoad &road, TFormInputDialog &dialog, const QString &itemCaption);
    static void Polewyboruopcji(InsertionRoad &road);
    static void Wielowierszowepoletekstowe(InsertionRoad &road, TTextareaDialog &dialog);

    // The INPUT tag the dialog describes, without the line break after it.
    static QString InputTag(const TFormInputDialog &dialog);
    static QString TextareaText(const TTextareaDialog &dialog);

private:
    // A three-line block; the caret ends at the end of its middle line.
    static void ThreeLineBlock(InsertionRoad &road, const QString &open, const QString &middle,
                               const QString &close);
};
