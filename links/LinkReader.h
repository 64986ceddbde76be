// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSet>
#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

// Reads a page's text line by line for the addresses its markup holds: the
// link attributes of any element, url() in STYLE blocks and style
// attributes, the first BASE HREF, and the NAME and ID anchors; comments
// and SCRIPT contents hold none.
class LinkReader
{
public:
    struct Link {
        // The value with its entities decoded, as the browser reads it.
        QString address;
        // 0-based place of the value's first character.
        int line = 0;
        int column = 0;
        // Characters of the value on its first line.
        int length = 0;
    };
    struct Page {
        std::vector<Link> links;
        std::optional<QString> base;
        QSet<QString> anchors;
    };

    void addLine(QStringView line);
    Page take();

    // Reads every line of text (any line breaks).
    static Page read(QStringView text);
    // &amp;, &lt;, &gt;, &quot;, &apos;, &nbsp; and numeric references.
    static QString decodeEntities(QStringView value);

private:
    struct Attribute {
        QString name;
        QString raw; // the value as written, '\n' between its lines
        int line = 0;
        int column = 0;
        int length = 0;
    };
    void tagSpan(QStringView text);
    void nameSpan(QStringView text);
    void valueSpan(QStringView text, int column, bool startsLine);
    void styleText(QStringView text, int column);
    void gap(QStringView text);
    void endTag();
    void endValue();
    void addLink(QString address, int line, int column, int length);
    void styleUrls(const Attribute &style);

    Page m_page;
    int m_state = 0;
    int m_line = 0;
    QString m_tag;
    bool m_inTag = false;
    // The attribute whose name was read and whether '=' followed it.
    QString m_name;
    bool m_equals = false;
    // The quoted value that goes on past its line.
    bool m_openValue = false;
    QChar m_quote;
    Attribute m_value;
    std::vector<Attribute> m_attributes;
};
