#pragma once

class InsertionRoad;

// Enter keeps the indentation of its line and continues <LI> and <OPTION> lines.
class AutoIndent
{
public:
    // Writes the new line for a typed Enter; the Enter itself is then dropped.
    static void HandleEnter(InsertionRoad &road);
};
