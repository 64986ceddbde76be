#pragma once

#include <QString>

class InsertionRoad;
class TDListDialog;

// The Special format menu: preformatted text and the three kinds of list,
// each block indented like the place where it is written.
class ListCommands
{
public:
    static void Tekstsformatowany(InsertionRoad &road);
    static void Numerowanie(InsertionRoad &road);
    static void Wypunktowanie(InsertionRoad &road);
    static void Listaopisowa(InsertionRoad &road, TDListDialog &dialog);

    // The DL element of the dialog's items for block column c.
    static QString DefinitionListText(const TDListDialog &dialog, int c);
};
