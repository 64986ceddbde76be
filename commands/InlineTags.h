#pragma once

#include <QString>

class InsertionRoad;

// Inline tags of the Format menu: a pair around the selection, or an empty
// pair with the caret between; single tags go in before the selection.
class InlineTags
{
public:
    static void Wrap(InsertionRoad &road, const QString &open, const QString &close);
    static void SingleTag(InsertionRoad &road, const QString &tag);
};
