// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes opened as a UTF-8 page are saved back unchanged, line breaks
// aside (those of a page with LF alone stay, all others become CR LF):
// through the code page alone, and through the real editor as a file is
// opened and saved.

#include "session/DocumentFile.h"
#include "text/CodePage.h"
#include "editor/EditorText.h"
#include "editor/HTMLCodeEdit.h"

#include <QApplication>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// The bytes as a save writes them: a page's lone LFs kept when it has no
// other break, else every line break (CR LF, CR, LF) CR LF.
QByteArray savedBreaks(const QByteArray &bytes)
{
    if (!bytes.contains('\r') && bytes.contains('\n'))
        return bytes;
    QByteArray out;
    out.reserve(bytes.size() * 2);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' || bytes[i] == '\n') {
            if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
            out += "\r\n";
        } else {
            out += bytes[i];
        }
    }
    return out;
}

void expectSame(const QByteArray &got, const QByteArray &expected, const char *road)
{
    if (got == expected)
        return;
    std::fprintf(stderr, "%s changed the bytes:\n  in:  %s\n  out: %s\n", road,
                 expected.toHex(' ').constData(), got.toHex(' ').constData());
    std::abort();
}

THTMLCodeEdit &editor()
{
    static int argc = 1;
    static char name[] = "fuzz_utf8";
    static char *argv[] = {name, nullptr};
    static QApplication *app = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    static THTMLCodeEdit *edit = new THTMLCodeEdit;
    (void)app;
    return *edit;
}

} // namespace

// Fontconfig keeps its caches until the process ends.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libfontconfig\n";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const CodePage plain(CodePage::Set::Utf8);
    expectSame(plain.encode(plain.decode(bytes)), bytes, "decode and encode");

    const CodePage page(CodePage::Set::Utf8, bytes.startsWith(CodePage::ByteOrderMark));
    THTMLCodeEdit &edit = editor();
    QByteArrayView content(bytes);
    if (page.byteOrderMark())
        content = content.sliced(CodePage::ByteOrderMark.size());
    edit.loadText(page.decode(content), page);
    expectSame(DocumentFile::toBytes(EditorText::wholeText(edit), edit.codePage(), edit.lineBreak()),
               savedBreaks(bytes), "open and save");
    return 0;
}
