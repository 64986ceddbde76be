// SPDX-License-Identifier: GPL-3.0-or-later
#include "checks/ValidationMessages.h"

#include <QHash>

namespace {

struct Wording {
    const char *key;
    int arguments;
    const char16_t *text;
};

// %1, %2 ... stand for the arguments.
constexpr Wording Wordings[] = {
    {"MISSING_ENDTAG_FOR", 1, u"brak znacznika końcowego </%1>"},
    {"MISSING_ENDTAG_BEFORE", 2, u"brak znacznika końcowego </%1> przed %2"},
    {"MISSING_ENDTAG_OPTIONAL", 1, u"brak nieobowiązkowego znacznika końcowego </%1>"},
    {"MISSING_STARTTAG", 1, u"brak znacznika początkowego <%1>"},
    {"NON_MATCHING_ENDTAG", 2, u"nieoczekiwany %1 zamiast </%2>"},
    {"UNEXPECTED_ENDTAG", 1, u"nieoczekiwany znacznik końcowy </%1>"},
    {"UNEXPECTED_ENDTAG_IN", 2, u"nieoczekiwany znacznik </%1> wewnątrz <%2>"},
    {"DISCARDING_UNEXPECTED", 1, u"nieoczekiwany znacznik %1"},
    {"UNKNOWN_ELEMENT", 1, u"nieznany element %1"},
    {"UNKNOWN_ELEMENT_LOOKS_CUSTOM", 1, u"nieznany element %1"},
    {"PROPRIETARY_ATTRIBUTE", 2, u"%1: nieznany atrybut \"%2\""},
    {"MISSING_ATTRIBUTE", 2, u"%1: brak atrybutu \"%2\""},
    {"MISSING_ATTR_VALUE", 2, u"%1: atrybut \"%2\" nie ma wartości"},
    {"BAD_ATTRIBUTE_VALUE", 3, u"%1: atrybut \"%2\" ma błędną wartość \"%3\""},
    {"REPEATED_ATTRIBUTE", 3, u"%1: powtórzony atrybut \"%3\" (wartość \"%2\" się nie liczy)"},
    {"JOINING_ATTRIBUTE", 2, u"%1: powtórzony atrybut \"%2\""},
    {"MISMATCHED_ATTRIBUTE_ERROR", 3, u"%1: atrybut \"%2\" jest niedozwolony w %3"},
    {"MISMATCHED_ATTRIBUTE_WARN", 3, u"%1: atrybut \"%2\" jest niedozwolony w %3"},
    {"INVALID_ATTRIBUTE", 3, u"%1: błędna nazwa atrybutu \"%2\" (wartość \"%3\")"},
    {"MISSING_QUOTEMARK", 1, u"%1: atrybut bez cudzysłowu zamykającego"},
    {"UNEXPECTED_QUOTEMARK", 1, u"%1: nieoczekiwany lub podwójny cudzysłów"},
    {"UNEXPECTED_GT", 1, u"%1: brak '>' na końcu znacznika"},
    {"UNEXPECTED_EQUALSIGN", 1, u"%1: nieoczekiwany znak '=' zamiast nazwy atrybutu"},
    {"MISSING_DOCTYPE", 0, u"brak deklaracji <!DOCTYPE>"},
    {"MISSING_TITLE_ELEMENT", 0, u"brak elementu TITLE"},
    {"INSERTING_TAG", 1, u"brak znacznika <%1>"},
    {"TRIM_EMPTY_ELEMENT", 1, u"pusty element %1"},
    {"UNEXPECTED_END_OF_FILE", 1, u"nieoczekiwany koniec pliku w %1"},
    {"UNESCAPED_AMPERSAND", 0, u"znak & należy zapisać jako &amp;"},
    {"UNKNOWN_ENTITY", 1, u"znak & bez &amp; albo nieznana encja \"%1\""},
    {"MISSING_SEMICOLON", 1, u"encja \"%1\" nie kończy się średnikiem"},
    {"ILLEGAL_NESTING", 1, u"%1 nie powinien być zagnieżdżony"},
    {"CANT_BE_NESTED", 1, u"%1 nie może być zagnieżdżony"},
    {"NESTED_EMPHASIS", 1, u"zagnieżdżone wyróżnienie %1"},
    {"TAG_NOT_ALLOWED_IN", 2, u"%1 jest niedozwolony w elemencie <%2>"},
    {"ELEMENT_NOT_EMPTY", 1, u"element %1 nie jest pusty albo nie został zamknięty"},
    {"ELEMENT_VERS_MISMATCH_ERROR", 2, u"element %1 nie istnieje w %2"},
    {"ELEMENT_VERS_MISMATCH_WARN", 2, u"element %1 nie istnieje w %2"},
    {"OBSOLETE_ELEMENT", 2, u"przestarzały element %1 (zamiast niego %2)"},
    {"REPLACING_ELEMENT", 2, u"%1 zamiast %2"},
    {"COERCE_TO_ENDTAG", 2, u"<%1> ma być zapewne znacznikiem </%2>"},
    {"ANCHOR_NOT_UNIQUE", 2, u"%1: kotwica \"%2\" jest już zdefiniowana"},
    {"ID_NAME_MISMATCH", 1, u"%1: różne wartości atrybutów id i name"},
    {"INVALID_SGML_CHARS", 2, u"%1: niedozwolony kod znaku %2"},
    {"VENDOR_SPECIFIC_CHARS", 2, u"%1: niedozwolony kod znaku %2"},
    {"INVALID_UTF8", 2, u"%1: błędne bajty UTF-8 (kod znaku %2)"},
    {"BACKSLASH_IN_URI", 1, u"%1: ukośnik wsteczny w adresie"},
    {"NEWLINE_IN_URI", 1, u"%1: koniec wiersza w adresie"},
    {"ESCAPED_ILLEGAL_URI", 1, u"%1: błędny adres"},
    {"DUPLICATE_FRAMESET", 0, u"powtórzony element FRAMESET"},
    {"BAD_CDATA_CONTENT", 0, u"'<' + '/' + litera jest tu niedozwolone"},
};

} // namespace

QString ValidationMessages::polish(const QString &key, const QStringList &arguments)
{
    static const QHash<QString, const Wording *> byKey = [] {
        QHash<QString, const Wording *> table;
        for (const Wording &w : Wordings)
            table.insert(QString::fromLatin1(w.key), &w);
        return table;
    }();
    const Wording *w = byKey.value(key);
    if (!w || w->arguments != arguments.size())
        return {};
    // One pass, so that an argument's own text is never read as a place.
    const QStringView pattern(w->text);
    QString text;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const int n = i + 1 < pattern.size() ? pattern[i + 1].digitValue() : -1;
        if (pattern[i] == u'%' && n >= 1 && n <= arguments.size()) {
            text += arguments[n - 1];
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}
