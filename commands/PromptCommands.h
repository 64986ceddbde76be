#pragma once

#include <QString>

class InsertionRoad;
class TGetStringForm;

// The Insert menu's picture, link and script commands: one question through
// the text prompt, then markup written at the caret.
class PromptCommands
{
public:
    // An IMG tag at the caret, in front of any selected text.
    static void Rysunek(InsertionRoad &road, TGetStringForm &prompt);
    // An A element around the selection, or an empty one with the caret inside.
    static void Odsyacz(InsertionRoad &road, TGetStringForm &prompt);
    // A three-line SCRIPT block with the caret on its indented middle line.
    static void Skrypt(InsertionRoad &road, TGetStringForm &prompt);

private:
    static bool ask(TGetStringForm &prompt, const QString &question);
};
