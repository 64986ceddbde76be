// SPDX-License-Identifier: GPL-3.0-or-later
#include "html/MarkupTable.h"

#include <QHash>

#include <algorithm>
#include <array>

namespace MarkupTable {
namespace {

// An element and its own attributes, blank-separated.
struct ElementRow {
    const char *name;
    const char *attributes;
};

constexpr ElementRow ElementRows[] = {
    {"a", "accesskey charset coords download href hreflang name ping referrerpolicy rel rev shape tabindex target type"},
    {"abbr", ""},
    {"acronym", ""},
    {"address", ""},
    {"applet", "align alt archive code codebase height hspace name object vspace width"},
    {"area", "accesskey alt coords download href hreflang nohref ping referrerpolicy rel shape tabindex target"},
    {"article", ""},
    {"aside", ""},
    {"audio", "autoplay controls crossorigin loop muted preload src"},
    {"b", ""},
    {"base", "href target"},
    {"basefont", "color face size"},
    {"bdi", ""},
    {"bdo", ""},
    {"big", ""},
    {"blockquote", "cite"},
    {"body", "alink background bgcolor link onload onunload text vlink"},
    {"br", "clear"},
    {"button", "accesskey autofocus disabled form formaction formenctype formmethod formnovalidate formtarget name tabindex type value"},
    {"canvas", "height width"},
    {"caption", "align"},
    {"center", ""},
    {"cite", ""},
    {"code", ""},
    {"col", "align char charoff span valign width"},
    {"colgroup", "align char charoff span valign width"},
    {"data", "value"},
    {"datalist", ""},
    {"dd", ""},
    {"del", "cite datetime"},
    {"details", "open"},
    {"dfn", ""},
    {"dialog", "open"},
    {"dir", "compact"},
    {"div", "align"},
    {"dl", "compact"},
    {"dt", ""},
    {"em", ""},
    {"embed", "height src type width"},
    {"fieldset", "disabled form name"},
    {"figcaption", ""},
    {"figure", ""},
    {"font", "color face size"},
    {"footer", ""},
    {"form", "accept accept-charset action autocomplete enctype method name novalidate onreset onsubmit target"},
    {"frame", "frameborder longdesc marginheight marginwidth name noresize scrolling src"},
    {"frameset", "cols onload onunload rows"},
    {"h1", "align"},
    {"h2", "align"},
    {"h3", "align"},
    {"h4", "align"},
    {"h5", "align"},
    {"h6", "align"},
    {"head", "profile"},
    {"header", ""},
    {"hgroup", ""},
    {"hr", "align noshade size width"},
    {"html", "manifest version xmlns"},
    {"i", ""},
    {"iframe", "align allow allowfullscreen frameborder height loading longdesc marginheight marginwidth name referrerpolicy sandbox scrolling src srcdoc width"},
    {"img", "align alt border crossorigin decoding height hspace ismap loading longdesc name referrerpolicy sizes src srcset usemap vspace width"},
    {"input", "accept accesskey align alt autocomplete autofocus checked dirname disabled form formaction formenctype formmethod formnovalidate formtarget height ismap list max maxlength min minlength multiple name onblur onchange onfocus onselect pattern placeholder readonly required size src step tabindex type usemap value width"},
    {"ins", "cite datetime"},
    {"isindex", "prompt"},
    {"kbd", ""},
    {"label", "accesskey for form onblur onfocus"},
    {"legend", "accesskey align"},
    {"li", "type value"},
    {"link", "as charset crossorigin href hreflang integrity media referrerpolicy rel rev sizes target type"},
    {"main", ""},
    {"map", "name"},
    {"mark", ""},
    {"menu", "compact"},
    {"meta", "charset content http-equiv name scheme"},
    {"meter", "high low max min optimum value"},
    {"nav", ""},
    {"noframes", ""},
    {"noscript", ""},
    {"object", "align archive border classid codebase codetype data declare form height hspace name standby tabindex type usemap vspace width"},
    {"ol", "compact reversed start type"},
    {"optgroup", "disabled label"},
    {"option", "disabled label selected value"},
    {"output", "for form name"},
    {"p", "align"},
    {"param", "id name type value valuetype"},
    {"picture", ""},
    {"pre", "width"},
    {"progress", "max value"},
    {"q", "cite"},
    {"rp", ""},
    {"rt", ""},
    {"ruby", ""},
    {"s", ""},
    {"samp", ""},
    {"script", "async charset crossorigin defer integrity language nomodule referrerpolicy src type"},
    {"search", ""},
    {"section", ""},
    {"select", "autocomplete autofocus disabled form multiple name onblur onchange onfocus required size tabindex"},
    {"slot", "name"},
    {"small", ""},
    {"source", "height media sizes src srcset type width"},
    {"span", ""},
    {"strike", ""},
    {"strong", ""},
    {"style", "media type"},
    {"sub", ""},
    {"summary", ""},
    {"sup", ""},
    {"table", "align bgcolor border cellpadding cellspacing frame rules summary width"},
    {"tbody", "align char charoff valign"},
    {"td", "abbr align axis bgcolor char charoff colspan headers height nowrap rowspan scope valign width"},
    {"template", ""},
    {"textarea", "accesskey autocomplete autofocus cols dirname disabled form maxlength minlength name onblur onchange onfocus onselect placeholder readonly required rows tabindex wrap"},
    {"tfoot", "align char charoff valign"},
    {"th", "abbr align axis bgcolor char charoff colspan headers height nowrap rowspan scope valign width"},
    {"thead", "align char charoff valign"},
    {"time", "datetime"},
    {"title", ""},
    {"tr", "align bgcolor char charoff valign"},
    {"track", "default kind label src srclang"},
    {"tt", ""},
    {"u", ""},
    {"ul", "compact type"},
    {"var", ""},
    {"video", "autoplay controls crossorigin height loop muted playsinline poster preload src width"},
    {"wbr", ""},
};

// The core, language and event attributes every element takes (HTML 4.01),
// and the global ones HTML 5 adds.
constexpr const char *GlobalAttributes =
    "id class style title lang dir accesskey contenteditable draggable hidden spellcheck tabindex translate "
    "onclick ondblclick onmousedown onmouseup onmouseover onmousemove onmouseout onkeypress onkeydown onkeyup";

// The fixed values of an attribute: on the elements named ("*": any element
// that has no row of its own for the attribute).
struct ValueRow {
    const char *elements;
    const char *attribute;
    const char *values;
};

constexpr const char *Colours = "black silver gray white maroon red purple fuchsia green lime olive yellow navy blue teal aqua";

constexpr ValueRow ValueRows[] = {
    {"img applet object iframe input embed", "align", "top middle bottom left right"},
    {"caption legend", "align", "top bottom left right"},
    {"table hr", "align", "left center right"},
    {"col colgroup tbody td tfoot th thead tr", "align", "left center right justify char"},
    {"*", "align", "left center right justify"},
    {"col colgroup tbody td tfoot th thead tr", "valign", "top middle bottom baseline"},
    {"input", "type", "text password checkbox radio submit reset file hidden image button color date datetime-local email month number range search tel time url week"},
    {"button", "type", "submit reset button"},
    {"ol", "type", "1 a A i I"},
    {"ul", "type", "disc square circle"},
    {"li", "type", "1 a A i I disc square circle"},
    {"script", "type", "text/javascript module text/vbscript"},
    {"style link", "type", "text/css"},
    {"param", "valuetype", "data ref object"},
    {"script", "language", "JavaScript VBScript"},
    {"form", "method", "get post dialog"},
    {"button input", "formmethod", "get post dialog"},
    {"form", "enctype", "application/x-www-form-urlencoded multipart/form-data text/plain"},
    {"button input", "formenctype", "application/x-www-form-urlencoded multipart/form-data text/plain"},
    {"a area base form link", "target", "_blank _self _parent _top"},
    {"button input", "formtarget", "_blank _self _parent _top"},
    {"*", "dir", "ltr rtl auto"},
    {"a area", "shape", "rect circle poly default"},
    {"td th", "scope", "row col rowgroup colgroup"},
    {"table", "frame", "void above below hsides lhs rhs vsides box border"},
    {"table", "rules", "none groups rows cols all"},
    {"frame iframe", "scrolling", "yes no auto"},
    {"frame iframe", "frameborder", "1 0"},
    {"br", "clear", "left all right none"},
    {"td th", "nowrap", "nowrap"},
    {"input", "checked", "checked"},
    {"option", "selected", "selected"},
    {"button fieldset input optgroup option select textarea", "disabled", "disabled"},
    {"input textarea", "readonly", "readonly"},
    {"input select", "multiple", "multiple"},
    {"frame", "noresize", "noresize"},
    {"area", "nohref", "nohref"},
    {"dir dl menu ol ul", "compact", "compact"},
    {"img input", "ismap", "ismap"},
    {"object", "declare", "declare"},
    {"hr", "noshade", "noshade"},
    {"script", "defer", "defer"},
    {"script", "async", "async"},
    {"input select textarea button", "autofocus", "autofocus"},
    {"input select textarea", "required", "required"},
    {"audio video", "autoplay", "autoplay"},
    {"audio video", "controls", "controls"},
    {"audio video", "loop", "loop"},
    {"audio video", "muted", "muted"},
    {"audio video", "preload", "none metadata auto"},
    {"textarea", "wrap", "soft hard"},
    {"form input select textarea", "autocomplete", "on off"},
    {"audio img link script video", "crossorigin", "anonymous use-credentials"},
    {"iframe img", "loading", "eager lazy"},
    {"img", "decoding", "sync async auto"},
    {"track", "kind", "subtitles captions descriptions chapters metadata"},
    {"a link", "rel", "stylesheet alternate icon author bookmark help license next prev nofollow noopener noreferrer search"},
    {"meta", "http-equiv", "content-type content-language default-style refresh"},
    {"meta", "name", "author description generator keywords robots viewport"},
    {"*", "contenteditable", "true false"},
    {"*", "draggable", "true false"},
    {"*", "spellcheck", "true false"},
    {"*", "translate", "yes no"},
    {"*", "hidden", "hidden"},
    {"body table tr td th", "bgcolor", Colours},
    {"basefont font", "color", Colours},
    {"body", "text", Colours},
    {"body", "link", Colours},
    {"body", "vlink", Colours},
    {"body", "alink", Colours},
};

// The named character references of HTML 4.01: Latin-1, symbols and Greek
// letters, and the special ones.
constexpr Entity Entities[] = {
    {"nbsp", 160}, {"iexcl", 161}, {"cent", 162}, {"pound", 163}, {"curren", 164}, {"yen", 165},
    {"brvbar", 166}, {"sect", 167}, {"uml", 168}, {"copy", 169}, {"ordf", 170}, {"laquo", 171},
    {"not", 172}, {"shy", 173}, {"reg", 174}, {"macr", 175}, {"deg", 176}, {"plusmn", 177},
    {"sup2", 178}, {"sup3", 179}, {"acute", 180}, {"micro", 181}, {"para", 182}, {"middot", 183},
    {"cedil", 184}, {"sup1", 185}, {"ordm", 186}, {"raquo", 187}, {"frac14", 188}, {"frac12", 189},
    {"frac34", 190}, {"iquest", 191}, {"Agrave", 192}, {"Aacute", 193}, {"Acirc", 194}, {"Atilde", 195},
    {"Auml", 196}, {"Aring", 197}, {"AElig", 198}, {"Ccedil", 199}, {"Egrave", 200}, {"Eacute", 201},
    {"Ecirc", 202}, {"Euml", 203}, {"Igrave", 204}, {"Iacute", 205}, {"Icirc", 206}, {"Iuml", 207},
    {"ETH", 208}, {"Ntilde", 209}, {"Ograve", 210}, {"Oacute", 211}, {"Ocirc", 212}, {"Otilde", 213},
    {"Ouml", 214}, {"times", 215}, {"Oslash", 216}, {"Ugrave", 217}, {"Uacute", 218}, {"Ucirc", 219},
    {"Uuml", 220}, {"Yacute", 221}, {"THORN", 222}, {"szlig", 223}, {"agrave", 224}, {"aacute", 225},
    {"acirc", 226}, {"atilde", 227}, {"auml", 228}, {"aring", 229}, {"aelig", 230}, {"ccedil", 231},
    {"egrave", 232}, {"eacute", 233}, {"ecirc", 234}, {"euml", 235}, {"igrave", 236}, {"iacute", 237},
    {"icirc", 238}, {"iuml", 239}, {"eth", 240}, {"ntilde", 241}, {"ograve", 242}, {"oacute", 243},
    {"ocirc", 244}, {"otilde", 245}, {"ouml", 246}, {"divide", 247}, {"oslash", 248}, {"ugrave", 249},
    {"uacute", 250}, {"ucirc", 251}, {"uuml", 252}, {"yacute", 253}, {"thorn", 254}, {"yuml", 255},

    {"fnof", 402},
    {"Alpha", 913}, {"Beta", 914}, {"Gamma", 915}, {"Delta", 916}, {"Epsilon", 917}, {"Zeta", 918},
    {"Eta", 919}, {"Theta", 920}, {"Iota", 921}, {"Kappa", 922}, {"Lambda", 923}, {"Mu", 924},
    {"Nu", 925}, {"Xi", 926}, {"Omicron", 927}, {"Pi", 928}, {"Rho", 929}, {"Sigma", 931},
    {"Tau", 932}, {"Upsilon", 933}, {"Phi", 934}, {"Chi", 935}, {"Psi", 936}, {"Omega", 937},
    {"alpha", 945}, {"beta", 946}, {"gamma", 947}, {"delta", 948}, {"epsilon", 949}, {"zeta", 950},
    {"eta", 951}, {"theta", 952}, {"iota", 953}, {"kappa", 954}, {"lambda", 955}, {"mu", 956},
    {"nu", 957}, {"xi", 958}, {"omicron", 959}, {"pi", 960}, {"rho", 961}, {"sigmaf", 962},
    {"sigma", 963}, {"tau", 964}, {"upsilon", 965}, {"phi", 966}, {"chi", 967}, {"psi", 968},
    {"omega", 969}, {"thetasym", 977}, {"upsih", 978}, {"piv", 982},
    {"bull", 8226}, {"hellip", 8230}, {"prime", 8242}, {"Prime", 8243}, {"oline", 8254}, {"frasl", 8260},
    {"weierp", 8472}, {"image", 8465}, {"real", 8476}, {"trade", 8482}, {"alefsym", 8501},
    {"larr", 8592}, {"uarr", 8593}, {"rarr", 8594}, {"darr", 8595}, {"harr", 8596}, {"crarr", 8629},
    {"lArr", 8656}, {"uArr", 8657}, {"rArr", 8658}, {"dArr", 8659}, {"hArr", 8660},
    {"forall", 8704}, {"part", 8706}, {"exist", 8707}, {"empty", 8709}, {"nabla", 8711}, {"isin", 8712},
    {"notin", 8713}, {"ni", 8715}, {"prod", 8719}, {"sum", 8721}, {"minus", 8722}, {"lowast", 8727},
    {"radic", 8730}, {"prop", 8733}, {"infin", 8734}, {"ang", 8736}, {"and", 8743}, {"or", 8744},
    {"cap", 8745}, {"cup", 8746}, {"int", 8747}, {"there4", 8756}, {"sim", 8764}, {"cong", 8773},
    {"asymp", 8776}, {"ne", 8800}, {"equiv", 8801}, {"le", 8804}, {"ge", 8805}, {"sub", 8834},
    {"sup", 8835}, {"nsub", 8836}, {"sube", 8838}, {"supe", 8839}, {"oplus", 8853}, {"otimes", 8855},
    {"perp", 8869}, {"sdot", 8901}, {"lceil", 8968}, {"rceil", 8969}, {"lfloor", 8970}, {"rfloor", 8971},
    {"lang", 9001}, {"rang", 9002}, {"loz", 9674}, {"spades", 9824}, {"clubs", 9827}, {"hearts", 9829},
    {"diams", 9830},

    {"quot", 34}, {"amp", 38}, {"lt", 60}, {"gt", 62}, {"OElig", 338}, {"oelig", 339},
    {"Scaron", 352}, {"scaron", 353}, {"Yuml", 376}, {"circ", 710}, {"tilde", 732}, {"ensp", 8194},
    {"emsp", 8195}, {"thinsp", 8201}, {"zwnj", 8204}, {"zwj", 8205}, {"lrm", 8206}, {"rlm", 8207},
    {"ndash", 8211}, {"mdash", 8212}, {"lsquo", 8216}, {"rsquo", 8217}, {"sbquo", 8218}, {"ldquo", 8220},
    {"rdquo", 8221}, {"bdquo", 8222}, {"dagger", 8224}, {"Dagger", 8225}, {"permil", 8240},
    {"lsaquo", 8249}, {"rsaquo", 8250}, {"euro", 8364},
};

QStringList words(const char *text)
{
    return QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

bool names(const char *list, QStringView name)
{
    if (list[0] == '*' && list[1] == '\0')
        return true;
    for (const QString &word : words(list)) {
        if (word.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// The element rows by name, built at the first use.
const QHash<QString, const ElementRow *> &rowsByName()
{
    static const QHash<QString, const ElementRow *> rows = [] {
        QHash<QString, const ElementRow *> byName;
        for (const ElementRow &row : ElementRows)
            byName.insert(QString::fromLatin1(row.name), &row);
        return byName;
    }();
    return rows;
}

} // namespace

const QStringList &elements()
{
    static const QStringList all = [] {
        QStringList names;
        for (const ElementRow &row : ElementRows)
            names << QString::fromLatin1(row.name);
        std::sort(names.begin(), names.end());
        return names;
    }();
    return all;
}

bool isElement(QStringView name)
{
    return rowsByName().contains(name.toString().toLower());
}

QStringList attributesOf(QStringView element)
{
    QStringList own;
    if (const ElementRow *row = rowsByName().value(element.toString().toLower()))
        own = words(row->attributes);
    std::sort(own.begin(), own.end());
    for (const QString &global : words(GlobalAttributes)) {
        if (!own.contains(global))
            own << global;
    }
    return own;
}

QStringList valuesOf(QStringView element, QStringView attribute)
{
    // The first row that names the element wins; "*" rows stand last among
    // those of their attribute.
    for (const ValueRow &row : ValueRows) {
        if (attribute.compare(QLatin1String(row.attribute), Qt::CaseInsensitive) == 0 && names(row.elements, element))
            return words(row.values);
    }
    return {};
}

std::span<const Entity> entities()
{
    return Entities;
}

} // namespace MarkupTable
