// SPDX-License-Identifier: GPL-3.0-or-later
#include "RandomSession.h"

#include "RoundTrips.h"

#include "session/DocumentFile.h"
#include "app/MainForm.h"
#include "text/CodePage.h"
#include "editor/EditorText.h"
#include "editor/HTMLCodeEdit.h"
#include "page/HeadMarks.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <random>

namespace RandomSession {
namespace {

using Rng = std::mt19937;

// Gives a number from 0 to n - 1: a draw of 17 with n = 5 gives 2. The generator's output and the
// remainder are both fixed by the standard, so a seed leads to the same picks on each platform.
int pick(Rng &rng, int n)
{
    // With n of 0 or less nothing is drawn, so an empty list leaves the generator where it was and
    // the picks after it shift.
    return n <= 0 ? 0 : int(rng() % unsigned(n));
}

// True for percent out of 100 draws: with 30, the picks 0 to 29 say yes and 30 to 99 say no. One
// number is drawn whatever the answer.
bool chance(Rng &rng, int percent)
{
    return pick(rng, 100) < percent;
}

// N is deduced from the table, so a table can grow without a count to keep in step. Growing one
// changes what recorded steps pick from it, though.
template <typename T, std::size_t N>
const T &pickFrom(Rng &rng, const T (&items)[N])
{
    return items[pick(rng, int(N))];
}

// The editor's character set: which characters have a byte, and the bytes
// of a text.
QByteArray bytesOf(const THTMLCodeEdit &edit, const QString &text)
{
    return DocumentFile::toBytes(text, edit.codePage());
}

// Bytes as the editor shows them, line breaks CR LF.
QString shownBytes(const THTMLCodeEdit &edit, const QByteArray &bytes)
{
    // Each LF becomes CR LF here, so the text must come with bare LF breaks; one that held CR LF
    // already would end up with CR CR LF.
    QString text = DocumentFile::toEditorText(bytes, edit.codePage());
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

const char16_t *const kPolishLetters[] = {u"ą", u"ć", u"ę", u"ł", u"ń", u"ó", u"ś", u"ż", u"ź",
                                          u"Ą", u"Ć", u"Ę", u"Ł", u"Ń", u"Ó", u"Ś", u"Ż", u"Ź"};

// Characters that one set or both leave without a byte, and one beyond the
// basic plane.
const char16_t *const kForeign[] = {u"à", u"€", u"ñ", u"ß", u"™", u"‚", u"Ř", u"😀", u"\u00a0",
                                    u"\u2028", u"\u0085", u"ÿ"};

// The HEAD and META lines make and break the head marks that checkHeadMarks compares after each
// step; the others vary indentation, letter case and list tags. They are read with fromLatin1, so
// letters outside Latin-1 belong in the wide tables instead.
const char *const kLines[] = {
    "plain text",      "    indented line", "\t<LI>tab item",  "  <LI>", "<LI>first",
    "<li>lower item",  "<OPTION>choice",    "   <OPTION value=\"1\">one", "<option>",
    "<UL>",            "</UL>",             "<HEAD>",          "</HEAD>", "<HTML>",
    "<SELECT name=\"s\">", "  <P>para</P>",  "<META charset=\"x\">", "",
};

// Field values at the edges: empty, negative, a number too large for a 32-bit int, a percentage,
// markup characters, quotes, a tab and trailing blanks.
const char *const kValues[] = {
    "",       "0",         "1",        "7",         "100",      "-5",     "99999999999",
    "50%",    "abc",       "a b",      "<b>",       "\"q\"",    "&amp;",  "x.gif",
    "../d/p.htm", "red",   "#FF00FF",  "\t",        "white space  ", "C:\\x\\y.jpg",
};

// Kept apart from kValues because these need UTF-16: letters of different character sets, a line
// separator inside a word and a surrogate pair.
const char16_t *const kWideValues[] = {u"Zażółć gęślą", u"ĄĘ", u"à€", u"a\u2028b", u"😀"};

// A piece of text as a user copies it: no half of a character beyond the
// basic plane at either end.
QString wholeCharacters(QString piece)
{
    // A cut through the pair of u"😀" can leave its second half in front; that half alone is no
    // character.
    if (!piece.isEmpty() && piece.front().isLowSurrogate())
        piece.remove(0, 1);
    // Emptiness is tested again because the removal above may have taken the only unit left.
    if (!piece.isEmpty() && piece.back().isHighSurrogate())
        piece.chop(1);
    return piece;
}

// The position, moved back off the second half of a character beyond the
// basic plane, where no click or key puts the caret.
int wholeCharacterPosition(const QTextDocument &doc, int position)
{
    // A pair stored at positions 4 and 5 has no caret place between its halves, so position 5
    // becomes 4. Position 0 has nothing before it and stays.
    if (position > 0 && doc.characterAt(position).isLowSurrogate()
        && doc.characterAt(position - 1).isHighSurrogate())
        return position - 1;
    return position;
}

// Of eight equal picks one gives a wide value, one a long run and the remaining six an entry of
// kValues.
QString randomValue(Rng &rng)
{
    switch (pick(rng, 8)) {
    case 0:
        return QString::fromUtf16(pickFrom(rng, kWideValues));
    case 1:
        // The run is 1 to 300 characters long, for fields with a length limit or a narrow display.
        return QString(1 + pick(rng, 300), QLatin1Char('x'));
    default:
        return QString::fromLatin1(pickFrom(rng, kValues));
    }
}

// Makes one to four values, one per line. A single draw chooses the line break for the whole text,
// so LF and CR LF are not mixed by the join.
QString randomLines(Rng &rng)
{
    QStringList lines;
    // The count runs down to 0 inclusive, so a pick of 0 still gives one line and a pick of 3
    // gives four.
    for (int i = pick(rng, 4); i >= 0; --i)
        lines << randomValue(rng);
    return lines.join(chance(rng, 50) ? QStringLiteral("\n") : QStringLiteral("\r\n"));
}

// A small document for the open steps: markup, letters of both sets, odd
// line breaks and control bytes.
QByteArray sampleDocument(int which)
{
    // The case numbers are the indexes of kSampleNames: the session writes case i under name i. A
    // new sample needs both, at the same index.
    switch (which) {
    case 0:
        return "<HTML>\r\n<HEAD>\r\n<TITLE>t</TITLE>\r\n</HEAD>\r\n<BODY>\r\n  <UL>\r\n    <LI>a\r\n  </UL>\r\n</BODY>\r\n</HTML>\r\n";
    case 1:
        return "<HTML><HEAD><META http-equiv=\"content-type\" content=\"text/html; charset=iso-8859-2\"></HEAD>\n"
               "<BODY>\xb1\xe6\xea\xb3\xf1\xf3\xb6\xbf\xbc</BODY></HTML>\n";
    case 2:
        return "<HTML><HEAD><META http-equiv=\"content-type\" content=\"text/html; charset=windows-1250\"></HEAD>\n"
               "<BODY>\xb9\x9c\x9f\xa5\x8c\x8f \x80 \x99</BODY></HTML>";
    case 3: {
        // The array holds a NUL byte, so its length has to be given. The 1 taken off sizeof is the
        // terminator that the compiler adds to the literal.
        static const char odd[] = "a\rb\r\rc\n\nd\r\n\x00\x01\x7f\x80\x85\x9f\xa0\xff";
        return QByteArray(odd, sizeof odd - 1);
    }
    case 5:
        // Valid UTF-8 except for its last two text bytes: 0xff does not occur in UTF-8, and 0xc3
        // starts a sequence that the following "<" does not continue.
        return "<HTML><BODY>za\xc5\xbc\xc3\xb3\xc5\x82\xc4\x87 \xe2\x82\xac \xf0\x9f\x98\x80 \xff\xc3</BODY></HTML>\r\n";
    case 6:
        // The first three bytes are the UTF-8 byte order mark; the two letters after it are UTF-8
        // as well.
        return "\xef\xbb\xbf<P>\xc4\x85\xc4\x99</P>\n";
    case 4: {
        // Declared, so that its C1 bytes stay C1 characters.
        QByteArray all = "<META charset=\"iso-8859-2\">";
        // LF (10) comes before CR (13) here, with two bytes in between, so they are two separate
        // line breaks and not one pair.
        for (int b = 0; b < 256; ++b)
            all += char(b);
        return all;
    }
    // Index 7 ends here and gives the empty file.
    default:
        return {};
    }
}

// The order follows the cases of sampleDocument, not the alphabet.
const char *const kSampleNames[] = {"page.htm",  "latin2.htm", "cp1250.htm", "odd.txt",
                                    "bytes.bin", "utf8.htm",   "bom.htm",    "empty.htm"};
// Names for the save dialog, taken relative to the session's folder. "page.htm" is there from the
// start, so saving can meet an existing file; "sub" is made by the Session constructor.
const char *const kSaveNames[] = {"a.htm", "b.htm", "page.htm", "nowy", "sub/c.html"};

// Writes a step as {Act::Undo, 5u}. The expression in parse reads this form, so the two have to
// change together.
QString describeStep(const Step &s)
{
    return QStringLiteral("{Act::%1, %2u}").arg(QString::fromLatin1(actName(s.act))).arg(s.arg);
}

// Answers every modal window that opens while a step runs, by kind:
// message boxes with a random button, file dialogs with a file of the
// session's folder, any other dialog with random values in its fields and
// OK, or with Cancel. The answer is queued out of the poll, so that a modal
// opened by the answer is answered in its turn.
class Answerer : public QObject
{
public:
    // The folder is where file dialogs are sent, for opening and for saving alike.
    explicit Answerer(const QString &folder)
        : m_folder(folder)
    {
        // An interval of 0 fires whenever the event loop has nothing else waiting. This includes
        // the loop that a modal window runs inside its own exec, which is how an answer gets in
        // while the step is still blocked there.
        m_poll.setInterval(0);
        connect(&m_poll, &QTimer::timeout, this, &Answerer::poll);
    }

    // Starts the answers of one step. They depend on the step's number alone and not on the steps
    // before it, so a step keeps its answers when shrink removes its neighbours.
    void begin(std::uint32_t seed)
    {
        // The session seeds its own generator with the plain number. The XOR gives the answers
        // another sequence, so they do not repeat the picks made by the step.
        m_rng.seed(seed ^ 0x9e3779b9u);
        m_count = 0;
        m_firstCancelled = false;
        m_poll.start();
    }
    void end() { m_poll.stop(); }

    // How many modal windows were answered since begin, those opened by an answer included.
    int count() const { return m_count; }
    // Speaks of the first window alone. Cancelling a later one, such as a file dialog opened from
    // a filled form, does not mean that the command was cancelled.
    bool firstCancelled() const { return m_firstCancelled; }

    // Fills a dialog's fields with random values.
    void fill(QWidget *dialog, const QString &documentText)
    {
        // Hidden, disabled and read-only fields are out of a user's reach. The line edit inside a
        // combo box is skipped because the combo loop sets it. About a third of the rest keep what
        // they have.
        for (QLineEdit *e : dialog->findChildren<QLineEdit *>()) {
            if (!e->isVisible() || !e->isEnabled() || e->isReadOnly()
                || qobject_cast<QComboBox *>(e->parentWidget()) || chance(m_rng, 30))
                continue;
            // A piece of the document lets a search find something, which a random value would
            // rarely do.
            if (!documentText.isEmpty() && chance(m_rng, 25)) {
                const int at = pick(m_rng, int(documentText.size()));
                // The piece has 1 to 6 units, fewer at the end of the text, and loses a half pair
                // at either end.
                e->setText(wholeCharacters(documentText.mid(at, 1 + pick(m_rng, 6))));
            } else if (chance(m_rng, 30)) {
                // Typed key by key, the value passes the field's validator and raises its editing
                // signals; setText goes round both.
                e->clear();
                QTest::keyClicks(e, QString::fromLatin1(pickFrom(m_rng, kValues)));
            } else {
                e->setText(randomValue(m_rng));
            }
        }
        for (QComboBox *c : dialog->findChildren<QComboBox *>()) {
            if (!c->isVisible() || !c->isEnabled() || chance(m_rng, 30))
                continue;
            // An editable box gets free text half the time. Otherwise an existing entry is taken,
            // and a box without entries stays as it is.
            if (c->isEditable() && chance(m_rng, 50))
                c->setEditText(randomValue(m_rng));
            else if (c->count() > 0)
                c->setCurrentIndex(pick(m_rng, c->count()));
        }
        // The boxes are clicked rather than set, so the handlers of a real click run too.
        for (QAbstractButton *b : dialog->findChildren<QAbstractButton *>()) {
            if ((qobject_cast<QCheckBox *>(b) || qobject_cast<QRadioButton *>(b)) && b->isVisible()
                && b->isEnabled() && chance(m_rng, 40))
                b->click();
        }
        for (QSpinBox *s : dialog->findChildren<QSpinBox *>()) {
            // Stays within 1000 values of the minimum: a range of 1 to 5 gives 1 to 5, a range of
            // 0 to 99999 gives 0 to 999.
            if (s->isVisible() && s->isEnabled() && chance(m_rng, 60))
                s->setValue(s->minimum() + pick(m_rng, qMin(1000, s->maximum() - s->minimum() + 1)));
        }
        for (QPlainTextEdit *p : dialog->findChildren<QPlainTextEdit *>()) {
            // Replaces the whole text with one to four lines, some of them empty.
            if (p->isVisible() && !p->isReadOnly() && chance(m_rng, 60))
                p->setPlainText(randomLines(m_rng));
        }
        for (QListWidget *l : dialog->findChildren<QListWidget *>()) {
            if (l->isVisible() && l->count() > 0 && chance(m_rng, 50))
                l->setCurrentRow(pick(m_rng, l->count()));
        }
        for (QTreeWidget *t : dialog->findChildren<QTreeWidget *>()) {
            // Only top-level entries are chosen; entries below them are not reached from here.
            if (t->isVisible() && t->topLevelItemCount() > 0 && chance(m_rng, 50))
                t->setCurrentItem(t->topLevelItem(pick(m_rng, t->topLevelItemCount())));
        }
    }

    // The button Enter presses: the default push button.
    static QPushButton *okButton(QWidget *dialog)
    {
        // Gives null when the default button is missing, hidden or disabled, so callers have to
        // test the result.
        for (QPushButton *b : dialog->findChildren<QPushButton *>()) {
            if (b->isDefault() && b->isVisible() && b->isEnabled())
                return b;
        }
        return nullptr;
    }

    // Clicks one of the dialog's other buttons ("...", add, remove), whose
    // own dialogs are answered in their turn.
    void clickSomeButton(QWidget *dialog)
    {
        // Collects the candidates first and draws once among them, so each button has the same
        // chance.
        QList<QAbstractButton *> others;
        for (QAbstractButton *b : dialog->findChildren<QAbstractButton *>()) {
            auto *push = qobject_cast<QPushButton *>(b);
            // Tool buttons and push buttons other than the default count; check boxes and radio
            // buttons belong to fill.
            const bool plain = qobject_cast<QToolButton *>(b) || (push && !push->isDefault());
            // findChildren also goes into dialogs owned by this one. The window test keeps their
            // buttons out.
            if (plain && b->isVisible() && b->isEnabled() && b->window() == dialog)
                others << b;
        }
        // The cancel button stays for the cancel answer.
        others.erase(std::remove_if(others.begin(), others.end(),
                                    [](QAbstractButton *b) {
                                        return b->text() == QStringLiteral("Anuluj");
                                    }),
                     others.end());
        // The click returns only after a modal window it opens has been answered, and it may close
        // this dialog. The caller has to test the dialog again afterwards.
        if (!others.isEmpty())
            others.at(pick(m_rng, int(others.size())))->click();
    }

    // The text as it was before the step. An empty one tells fill to take no pieces from it.
    void setDocumentText(const QString &text) { m_documentText = text; }

private:
    // Runs on each tick of the timer while a step is under way and hands a newly found modal
    // window to answer, once for each time it is shown.
    void poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || m_busy.contains(modal))
            return;
        // Entered before the answer is queued: later ticks still see the same window on top and
        // would queue a second answer.
        m_busy.insert(modal);
        // Turns null if the window is deleted, so the queued call does not reach a dead window.
        QPointer<QWidget> guard(modal);
        QMetaObject::invokeMethod(
            modal,
            [this, guard, modal] {
                if (guard)
                    answer(guard);
                // Only the address is used, since the answer may have deleted the window. Taking
                // it out lets the same window object be answered again when a later step shows it.
                m_busy.remove(modal);
            },
            Qt::QueuedConnection);
    }

    // Closes one modal window the way a user might. A message box gets a random button, a quarter
    // of the dialogs are cancelled, and the rest are filled in and accepted.
    void answer(QWidget *modal)
    {
        // Counted before anything is clicked: windows opened by this answer then get higher
        // numbers, and "first" stays with the window the step itself opened.
        const bool first = ++m_count == 1;
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            const QList<QAbstractButton *> buttons = box->buttons();
            // Without buttons there is nothing to click, and the step would wait in the box for
            // good.
            if (buttons.isEmpty()) {
                box->done(QMessageBox::Cancel);
                return;
            }
            QAbstractButton *b = buttons.at(pick(m_rng, int(buttons.size())));
            // Only a button with the reject role counts as cancelling. A No has a role of its own
            // and may let the command go on, so it does not bind the step to an unchanged
            // document.
            if (first)
                m_firstCancelled = box->buttonRole(b) == QMessageBox::RejectRole;
            b->click();
            return;
        }
        auto *dialog = qobject_cast<QDialog *>(modal);
        // A modal window that is no QDialog has no accept or reject; closing it is the one way
        // out.
        if (!dialog) {
            modal->close();
            return;
        }
        if (chance(m_rng, 25)) {
            if (first)
                m_firstCancelled = true;
            dialog->reject();
            return;
        }
        if (auto *files = qobject_cast<QFileDialog *>(dialog))
            chooseFile(*files);
        else
            acceptFilled(*dialog);
        // A refused answer (a field the dialog does not take) is cancelled.
        QPointer<QDialog> still(dialog);
        // Without this the step would not leave the dialog's event loop. m_firstCancelled stays as
        // it was, so check does not demand an unchanged document after a refused answer.
        if (still && still->isVisible())
            still->reject();
    }

    // Opening picks a file that exists, saving picks one of kSaveNames. Either becomes a full path
    // in the session's folder, so the dialog's own folder does not matter.
    void chooseFile(QFileDialog &dialog)
    {
        QString path;
        if (dialog.acceptMode() == QFileDialog::AcceptOpen) {
            // Sorted by name, so the same pick means the same file whatever order the disk lists
            // them in. Files in "sub" are not listed.
            const QStringList names = QDir(m_folder).entryList(QDir::Files, QDir::Name);
            // With no files left the name of a missing one is used, which leaves the dialog to
            // refuse it.
            path = names.isEmpty() ? QStringLiteral("none.htm") : names.at(pick(m_rng, int(names.size())));
        } else {
            path = QString::fromLatin1(pickFrom(m_rng, kSaveNames));
        }
        path = QDir(m_folder).filePath(path);
        dialog.setDirectory(m_folder);
        // The name field as the user types into it (selectFile leaves a
        // focused field as it is).
        auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        // The field belongs to Qt's own file dialog. Where it is not found, the name goes in
        // through selectFile.
        if (name)
            name->setText(path);
        else
            dialog.selectFile(path);
        // accept is protected in QFileDialog and public in QDialog. The call is virtual, so the
        // file dialog's own version still runs.
        static_cast<QDialog &>(dialog).accept();
    }

    // Fills the fields, sometimes presses one more button, then confirms. Pressing comes after
    // filling, so the button works on the random values.
    void acceptFilled(QDialog &dialog)
    {
        fill(&dialog, m_documentText);
        QPointer<QDialog> guard(&dialog);
        if (chance(m_rng, 20))
            clickSomeButton(&dialog);
        // The button may have closed or deleted the dialog, and then there is nothing left to
        // confirm.
        if (!guard || !guard->isVisible())
            return;
        // A click runs what the dialog has tied to its button; accept is the fallback for dialogs
        // without a usable default button.
        if (QPushButton *ok = okButton(&dialog))
            ok->click();
        else
            dialog.accept();
    }

    QString m_folder;
    QString m_documentText;
    QTimer m_poll;
    // Seeded anew by begin for each step.
    Rng m_rng;
    // Windows whose answer is queued or running, kept by address only.
    QSet<QWidget *> m_busy;
    int m_count = 0;
    bool m_firstCancelled = false;
};

// The state of the window at one moment, taken before and after a step and compared by the checks.
struct Snapshot {
    QString text;
    // Document positions, where a line break counts as one character. The text has CR LF for it:
    // in "a\r\nb" the b is at position 2 but at index 3, so the two must not be mixed.
    int anchor = 0;
    int position = 0;
    bool modified = false;
    QString fileName;
    QString clipboard;
    // Needed by undoOnce: undoing a conversion has to give back the set along with the text.
    CodePage codePage;

    // Leaves out the clipboard, which check judges by a rule of its own, and the character set.
    bool sameDocument(const Snapshot &o) const
    {
        return text == o.text && anchor == o.anchor && position == o.position && modified == o.modified
               && fileName == o.fileName;
    }
};

class Session
{
public:
    explicit Session(const Options &options)
        : m_options(options)
        , m_oldFolder(QDir::currentPath())
        , m_answerer(m_dir.path())
    {
        for (int i = 0; i < int(std::size(kSampleNames)); ++i) {
            QFile f(m_dir.filePath(QString::fromLatin1(kSampleNames[i])));
            if (f.open(QIODevice::WriteOnly))
                f.write(sampleDocument(i));
        }
        QDir(m_dir.path()).mkdir(QStringLiteral("sub"));
        QDir::setCurrent(m_dir.path());
        QGuiApplication::clipboard()->setText(QStringLiteral("schowek <B>ą</B>\r\nà€ line"));
        m_form = std::make_unique<TForm1>();
        m_form->show();
        m_form->activateWindow();
        if (!QTest::qWaitForWindowActive(m_form.get()))
            m_startFault = QStringLiteral("the main window did not become active");
        else if (!QTest::qWaitFor([this] { return m_form->findChild<QAction *>(QStringLiteral("Zapisz1")); }))
            m_startFault = QStringLiteral("the main window did not build its menu items");
        m_form->htmlCode()->setFocus();
        m_baseline = text();
        m_unmodified = snapshot();
    }

    ~Session()
    {
        m_form->document().Modified = false;
        m_form.reset();
        QDir::setCurrent(m_oldFolder);
    }

    // Does one step and returns an empty string, or the first fault found. The snapshot has to
    // come first, and the answers have to be on before the step, since a modal window would block
    // it otherwise.
    QString run(const Step &step)
    {
        if (!m_startFault.isEmpty())
            return m_startFault;
        const Snapshot before = snapshot();
        // A document of 4096 characters or more is not offered to the dialogs; they get an empty
        // text and use random values alone.
        m_answerer.setDocumentText(before.text.size() < 4096 ? before.text : QString());
        m_answerer.begin(step.arg);
        // The step's picks come from its own number, not from a generator shared by the sequence,
        // so removing other steps leaves them alone.
        Rng rng(step.arg);
        // The checks read this name, and one left over from the last step would excuse a change
        // that this step must not make.
        m_chosen.clear();
        QElapsedTimer clock;
        clock.start();
        perform(step, rng);
        // Comes before end, so a window that opens only while the events are worked off is
        // answered as well.
        settle();
        m_answerer.end();
        // Counted before check, which tests for a multiple: with undoCheckEvery at 10 the full
        // undo runs after the tenth step.
        ++m_steps;
        // The fault is kept while the trace line is written, so the last line of the trace
        // describes the failing step.
        const QString fault = check(step, before);
        m_trace << QStringLiteral("%1 %2 (%3 answered%4), %5 -> %6 characters")
                       .arg(QString::fromLatin1(actName(step.act)), m_chosen)
                       .arg(m_answerer.count())
                       .arg(m_answerer.firstCancelled() ? QStringLiteral(", cancelled") : QString())
                       .arg(before.text.size())
                       .arg(text().size());
        // The index printed starts at 0, like the step in a Failure. The time includes the checks
        // and not just the step.
        if (m_printTrace)
            std::fprintf(stderr, "step %d: %s, %lld us\n", m_steps - 1, qPrintable(m_trace.last()),
                         clock.nsecsElapsed() / 1000);
        return fault;
    }

    // The checks that run once at the end of a sequence.
    QString finish() { return undoAll(); }

    // What each step did: the menu item it chose, the windows answered.
    const QStringList &trace() const { return m_trace; }

private:
    THTMLCodeEdit &edit() const { return *m_form->htmlCode(); }
    QString text() const { return EditorText::wholeText(edit()); }

    Snapshot snapshot() const
    {
        const QTextCursor c = edit().textCursor();
        return {text(), c.anchor(), c.position(), m_form->document().Modified, m_form->document().CurrentFileName,
                QGuiApplication::clipboard()->text(), edit().codePage()};
    }

    // Keys go to the window and not to a widget, so shortcuts and the focus decide where they end,
    // as with real input.
    QWindow *window() const { return m_form->windowHandle(); }

    void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::keyClick(window(), k, mods);
    }

    // Tab goes as a key, printable ASCII from 0x20 to 0x7e as a plain click, and the rest as an
    // event carrying its own text, because the key code alone would not say which letter is meant.
    // For ą the code is that of Ą and the text is ą.
    void typeChar(QChar c)
    {
        if (c == u'\t')
            key(Qt::Key_Tab);
        else if (c.unicode() >= 0x20 && c.unicode() < 0x7f)
            QTest::keyClick(window(), char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, window(), Qt::Key(QChar(c).toUpper().unicode()), QString(c),
                                Qt::NoModifier);
    }

    void typeText(const QString &s)
    {
        for (qsizetype i = 0; i < s.size(); ++i) {
            // A surrogate pair goes as one event with both halves, and the second is then skipped.
            // Sent one by one, neither half would be a character.
            if (s[i].isHighSurrogate() && i + 1 < s.size()) {
                QTest::sendKeyEvent(QTest::Click, window(), Qt::Key_unknown, s.mid(i, 2), Qt::NoModifier);
                ++i;
            } else {
                typeChar(s[i]);
            }
        }
    }

    // The menu items a user can reach, in menu order; quitting is left out.
    QList<QAction *> menuItems() const
    {
        // The order has to be stable: recorded steps pick an item by its index in this list.
        QList<QAction *> items;
        for (QMenuBar *bar : m_form->findChildren<QMenuBar *>()) {
            for (QAction *top : bar->actions())
                collect(top->menu(), items);
        }
        return items;
    }

    // Quitting, and the search, line and undo items, which have steps of
    // their own; without them the recorded sequences pick the items they
    // were recorded with.
    static bool leftOut(const QAction &a)
    {
        static const QStringList names = {
            QStringLiteral("Koniec1"), QStringLiteral("Cofnij1"), QStringLiteral("Ponw1"),
            QStringLiteral("Znajdznastepny1"), QStringLiteral("Zamien1"), QStringLiteral("Przejdzdowiersza1"),
            // The searches across a folder work on files, not on the page.
            QStringLiteral("Znajdzwplikach1"), QStringLiteral("Zamienwplikach1"),
            QStringLiteral("Cofnijzamianewplikach1"),
        };
        return names.contains(a.objectName());
    }

    // Adds the items of a menu and its submenus, depth first. An entry that opens a submenu is not
    // added itself, and a null menu, as a plain bar entry has, adds nothing.
    static void collect(QMenu *menu, QList<QAction *> &items)
    {
        if (!menu)
            return;
        for (QAction *a : menu->actions()) {
            if (a->isSeparator())
                continue;
            if (a->menu())
                collect(a->menu(), items);
            else if (!leftOut(*a))
                items << a;
        }
    }

    // Opens the item's menus as a user does on the way to it, which runs
    // their enabling rules, then chooses the item when it can be chosen.
    void chooseItem(QAction *item)
    {
        // The menus from the outermost to the one holding the item. For an item in submenu S of
        // menu M, S goes in first and M is put in front of it.
        QList<QMenu *> path;
        // An action can also sit on a toolbar or the window; those are no menus and are passed
        // over. The first chain of menus found is used.
        for (QObject *o : item->associatedObjects()) {
            for (auto *m = qobject_cast<QMenu *>(o); m;) {
                path.prepend(m);
                QMenu *up = nullptr;
                // Looks for the menu that shows this one as an entry. A menu bar is no QMenu, so
                // the walk ends at a top menu.
                for (QObject *p : m->menuAction()->associatedObjects()) {
                    if (auto *pm = qobject_cast<QMenu *>(p))
                        up = pm;
                }
                m = up;
            }
            if (!path.isEmpty())
                break;
        }
        for (QMenu *m : path)
            emit m->aboutToShow();
        // Tested after the signals, since their handlers may have just enabled or disabled the
        // item. A disabled item makes the step do nothing.
        if (item->isEnabled() && item->isVisible())
            item->trigger();
        // Closed from the inside out, the reverse of the opening.
        for (auto it = path.crbegin(); it != path.crend(); ++it)
            emit (*it)->aboutToHide();
    }

    QAction *itemNamed(const char *name) const { return m_form->item(name); }

    // Turns a step into input. Each case draws from rng in a fixed order, so an added or moved
    // draw changes what recorded steps do. Modal windows are answered meanwhile by m_answerer, the
    // other dialogs at the end.
    void perform(const Step &step, Rng &rng)
    {
        static const Qt::Key moves[] = {Qt::Key_Left,  Qt::Key_Right,  Qt::Key_Up,    Qt::Key_Down,
                                        Qt::Key_Home,  Qt::Key_End,    Qt::Key_PageUp, Qt::Key_PageDown};
        static const Qt::KeyboardModifiers moveMods[] = {Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier,
                                                         Qt::ControlModifier | Qt::ShiftModifier};
        switch (step.act) {
        case Act::TypeAscii: {
            static const char chars[] = "abcxyzABQ0129 <>&\"'=/;#.-_";
            // One to six characters. The 1 taken off sizeof keeps the terminating NUL from being
            // picked.
            for (int n = 1 + pick(rng, 6); n > 0; --n)
                typeChar(QLatin1Char(chars[pick(rng, int(sizeof chars) - 1)]));
            break;
        }
        case Act::TypePolish:
            typeText(QString::fromUtf16(pickFrom(rng, kPolishLetters)));
            break;
        case Act::TypeForeign:
            typeText(QString::fromUtf16(pickFrom(rng, kForeign)));
            break;
        case Act::TypeLine:
            // Half the time the line is added after the current one; otherwise it goes in at the
            // caret, splitting a line or replacing a selection.
            if (chance(rng, 50))
                key(Qt::Key_End);
            typeText(QString::fromLatin1(pickFrom(rng, kLines)));
            key(Qt::Key_Return);
            break;
        case Act::Enter: {
            // The plain key is listed twice to get half of the picks; Shift and the keypad get a
            // quarter each.
            static const Qt::KeyboardModifiers mods[] = {Qt::NoModifier, Qt::NoModifier, Qt::ShiftModifier,
                                                         Qt::KeypadModifier};
            const Qt::KeyboardModifiers m = pickFrom(rng, mods);
            // The keypad's key has a code of its own, Key_Enter, besides the modifier.
            key(m == Qt::KeypadModifier ? Qt::Key_Enter : Qt::Key_Return, m);
            break;
        }
        case Act::Backspace:
        case Act::Delete: {
            const Qt::Key k = step.act == Act::Backspace ? Qt::Key_Backspace : Qt::Key_Delete;
            // Drawn once, so the one to three presses are either all with Ctrl or all without.
            const Qt::KeyboardModifiers m = chance(rng, 20) ? Qt::ControlModifier : Qt::NoModifier;
            for (int n = 1 + pick(rng, 3); n > 0; --n)
                key(k, m);
            break;
        }
        case Act::Move: {
            const Qt::Key k = pickFrom(rng, moves);
            const Qt::KeyboardModifiers m = pickFrom(rng, moveMods);
            for (int n = 1 + pick(rng, 4); n > 0; --n)
                key(k, m);
            break;
        }
        case Act::Click: {
            QWidget *view = edit().viewport();
            // A point anywhere in the view, past the end of a line or below the last one included.
            const QPoint at(pick(rng, view->width()), pick(rng, view->height()));
            if (chance(rng, 15))
                QTest::mouseDClick(view, Qt::LeftButton, Qt::NoModifier, at);
            else
                QTest::mouseClick(view, Qt::LeftButton, chance(rng, 30) ? Qt::ShiftModifier : Qt::NoModifier, at);
            break;
        }
        case Act::Select: {
            // As a mouse drag selects: from one character boundary to another.
            const QTextDocument &doc = *edit().document();
            // characterCount includes the closing paragraph mark, so the last caret position is
            // one less: "abc" counts 4 and ends at 3.
            const int end = doc.characterCount() - 1;
            const int from = pick(rng, end + 1);
            QTextCursor c(edit().document());
            c.setPosition(wholeCharacterPosition(doc, from));
            // With end 3 and from 1 the pick adds 0 to 2, so the caret lands on 1 to 3. The
            // selection can be empty but does not run backwards or past the end.
            c.setPosition(wholeCharacterPosition(doc, from + pick(rng, end - from + 1)), QTextCursor::KeepAnchor);
            edit().setTextCursor(c);
            break;
        }
        case Act::SelectAll:
            key(Qt::Key_A, Qt::ControlModifier);
            break;
        case Act::MenuItem: {
            const QList<QAction *> items = menuItems();
            if (!items.isEmpty()) {
                QAction *item = items.at(pick(rng, int(items.size())));
                // Set even when the item turns out to be disabled, so the trace tells what was
                // tried.
                m_chosen = item->objectName();
                chooseItem(item);
            }
            break;
        }
        case Act::Shortcut: {
            // One entry for each key sequence, so an item with two of them is chosen twice as
            // often. No menu is opened here, so the rules tied to aboutToShow do not run for this
            // step.
            QList<std::pair<QAction *, QKeySequence>> keys;
            for (QAction *a : menuItems()) {
                for (const QKeySequence &k : a->shortcuts())
                    keys.append({a, k});
            }
            if (!keys.isEmpty()) {
                const auto &[item, sequence] = keys.at(pick(rng, int(keys.size())));
                m_chosen = item->objectName();
                // Sends the first chord of the sequence and no further ones.
                key(sequence[0].key(), sequence[0].keyboardModifiers());
            }
            break;
        }
        case Act::Cut:
            // Steps that press a known item's key note its name too, so the trace reads the same
            // whichever way the command was reached.
            m_chosen = QStringLiteral("Wytnij1");
            key(Qt::Key_X, Qt::ControlModifier);
            break;
        case Act::Copy:
            m_chosen = QStringLiteral("Kopiuj1");
            key(Qt::Key_C, Qt::ControlModifier);
            break;
        case Act::Paste:
            key(Qt::Key_V, Qt::ControlModifier);
            break;
        case Act::Undo:
            key(Qt::Key_Z, Qt::ControlModifier);
            break;
        case Act::Redo:
            // Two keys for the same thing, each used half the time.
            if (chance(rng, 50))
                key(Qt::Key_Y, Qt::ControlModifier);
            else
                key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
            break;
        case Act::Save:
            m_chosen = QStringLiteral("Zapisz1");
            key(Qt::Key_S, Qt::ControlModifier);
            break;
        case Act::SaveAs:
            m_chosen = QStringLiteral("Zapiszjako1");
            chooseItem(itemNamed("Zapiszjako1"));
            break;
        case Act::Open:
            m_chosen = QStringLiteral("Otwrz1");
            key(Qt::Key_O, Qt::ControlModifier);
            break;
        case Act::Drop:
            drop(rng);
            break;
        case Act::New:
            m_chosen = QStringLiteral("Nowy1");
            key(Qt::Key_N, Qt::ControlModifier);
            break;
        case Act::Find:
            // A find window that is not modal is filled and closed by answerWindows at the end of
            // this method.
            key(Qt::Key_F, Qt::ControlModifier);
            break;
        case Act::Replace:
            m_chosen = QStringLiteral("Zamien1");
            key(Qt::Key_H, Qt::ControlModifier);
            // Handled here, ahead of answerWindows, because that presses just the default button
            // while this dialog has three to choose from.
            replaceInDialog(rng);
            break;
        case Act::GoToLine:
            m_chosen = QStringLiteral("Przejdzdowiersza1");
            key(Qt::Key_G, Qt::ControlModifier);
            break;
        case Act::FindAgain:
            m_chosen = QStringLiteral("Znajdznastepny1");
            key(Qt::Key_F3, chance(rng, 50) ? Qt::ShiftModifier : Qt::NoModifier);
            break;
        case Act::MenuChord: {
            static const Qt::Key letters[] = {Qt::Key_P, Qt::Key_E, Qt::Key_O, Qt::Key_D, Qt::Key_L,
                                              Qt::Key_Z, Qt::Key_F, Qt::Key_S, Qt::Key_W, Qt::Key_Q};
            // A letter that matches a menu leaves it open; settle closes it.
            key(pickFrom(rng, letters), Qt::AltModifier);
            break;
        }
        // Count is the number of acts and not a step. The case keeps the switch complete.
        case Act::Count:
            break;
        }
        answerWindows(rng);
    }

    // The replace dialog filled at random, one of its three buttons pressed.
    void replaceInDialog(Rng &rng)
    {
        auto *dialog = m_form->findChild<QDialog *>(QStringLiteral("ReplaceDialog1"));
        // The key may not have opened the dialog, and the step then does nothing more.
        if (!dialog || !dialog->isVisible())
            return;
        m_answerer.fill(dialog, text());
        static const char *const buttons[] = {"Button1", "Button2", "Button3"};
        auto *button = dialog->findChild<QPushButton *>(QString::fromLatin1(pickFrom(rng, buttons)));
        // A button can be missing or disabled for the values just filled in; it is then left
        // alone.
        if (button && button->isEnabled())
            button->click();
    }

    // Sends a drag enter and then a drop of one of the folder's files. Both events go straight to
    // the widget, so no real drag has to be run.
    void drop(Rng &rng)
    {
        const QStringList names = QDir(m_dir.path()).entryList(QDir::Files, QDir::Name);
        if (names.isEmpty())
            return;
        // The events only point to this data. It can live on the stack because sendEvent returns
        // after the event is handled.
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(m_dir.filePath(names.at(pick(rng, int(names.size())))))});
        // Half the drops go to the text area and half to the window around it, which may handle
        // them in different code.
        QWidget *target = chance(rng, 50) ? edit().viewport() : static_cast<QWidget *>(m_form.get());
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &enter);
        QDropEvent dropped(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &dropped);
    }

    // Windows left open that are not modal (the find dialog): the user
    // fills them, presses their button a few times and closes them.
    void answerWindows(Rng &rng)
    {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<QDialog *>(w);
            // Modal dialogs are left to the Answerer. While one is open a user could not reach the
            // others either.
            if (!dialog || !dialog->isVisible() || dialog->isModal() || QApplication::activeModalWidget())
                continue;
            m_answerer.fill(dialog, text());
            // Up to two presses, ending early if one of them closes the dialog.
            for (int n = pick(rng, 3); n > 0 && dialog->isVisible(); --n) {
                if (QPushButton *b = Answerer::okButton(dialog))
                    b->click();
            }
            // Closed whatever happened before, so the next step's keys go to the editor again.
            dialog->close();
        }
    }

    // Lets the window finish what the step started, closes menus a key left
    // open and gives the editor the focus back, as a click into it does.
    void settle()
    {
        QCoreApplication::processEvents();
        while (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        if (QApplication::activeWindow() != m_form.get())
            m_form->activateWindow();
        if (QApplication::focusWidget() != m_form->htmlCode())
            m_form->htmlCode()->setFocus();
        QCoreApplication::processEvents();
    }

    // True for steps that may replace the document or tie it to a file, for which check relaxes
    // its rules on the history and the modified mark. A cancelled dialog does not change the
    // answer.
    bool isFileStep(const Step &step) const
    {
        switch (step.act) {
        case Act::Save:
        case Act::SaveAs:
        case Act::Open:
        case Act::Drop:
        case Act::New:
            return true;
        default:
            // A MenuItem or Shortcut step can reach the same commands, and only the chosen name
            // tells.
            for (const char *name : {"Nowy1", "Otwrz1", "Zapisz1", "Zapiszjako1", "PonownieISO1", "PonownieWindows1",
                                     "PonownieUTF1"}) {
                if (m_chosen == QLatin1String(name))
                    return true;
            }
            return false;
        }
    }

    // Steps that one undo has to take back in full. Typing and caret moves are left out, since
    // they can make several undo steps or none.
    static bool isCommand(const Step &step)
    {
        return step.act == Act::MenuItem || step.act == Act::Shortcut || step.act == Act::Replace;
    }

    QString check(const Step &step, const Snapshot &before)
    {
        if (QWidget *modal = QApplication::activeModalWidget())
            return QStringLiteral("a modal window was left open: %1").arg(QString::fromLatin1(modal->metaObject()->className()));
        const Snapshot after = snapshot();
        if (QString fault = checkText(after.text); !fault.isEmpty())
            return fault;
        if (QString fault = checkCursor(); !fault.isEmpty())
            return fault;
        if (QString fault = checkHeadMarks(); !fault.isEmpty())
            return fault;
        if (m_answerer.count() > 0 && m_answerer.firstCancelled() && !before.sameDocument(after))
            return QStringLiteral("Cancel changed the document");
        // Only Cut and Copy of the Edit menu (also by their keys) put
        // anything on the clipboard.
        const bool clipboardStep = step.act == Act::Cut || step.act == Act::Copy
                                   || m_chosen == QLatin1String("Wytnij1")
                                   || m_chosen == QLatin1String("Kopiuj1");
        if (!clipboardStep && after.clipboard != before.clipboard)
            return QStringLiteral("the clipboard changed");

        const QTextDocument &doc = *edit().document();
        const bool reset = !doc.isUndoAvailable() && !doc.isRedoAvailable();
        if (reset && isFileStep(step) && (after.fileName != before.fileName || !after.modified))
            m_baseline = after.text;
        else if (reset && after.text != m_baseline)
            return QStringLiteral("the undo history was lost");
        // Unmodified, the page is what was last read or written: an undo or
        // redo may come back to that, any other change marks it.
        if (after.text != before.text && !after.modified && after.fileName == before.fileName && !isFileStep(step)
            && (after.text != m_unmodified.text || after.codePage != m_unmodified.codePage))
            return QStringLiteral("the text changed but the document is not marked modified");
        if (!after.modified)
            m_unmodified = after;

        if ((isFileStep(step) || after.text != before.text) && !after.modified && !after.fileName.isEmpty()) {
            if (QString fault = checkFile(after); !fault.isEmpty())
                return fault;
        }
        if (m_options.undoPerCommand && isCommand(step) && !isFileStep(step) && after.text != before.text
            && after.fileName == before.fileName && !reset) {
            if (QString fault = undoOnce(before, after); !fault.isEmpty())
                return fault;
        }
        if (m_options.undoCheckEvery > 0 && m_steps % m_options.undoCheckEvery == 0)
            return undoAll();
        return {};
    }

    // First each character has to exist in the editor's set, then the whole text has to survive
    // the way to bytes and back. The first check can name the place, the second catches what goes
    // wrong between characters.
    QString checkText(const QString &t) const
    {
        const THTMLCodeEdit &e = edit();
        const QTextDocument &doc = *e.document();
        for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
            const QString line = b.text();
            // The index is negative when the line is fine. The message counts lines and columns
            // from 1.
            if (const qsizetype at = RoundTrips::unheldAt(line, e.codePage()); at >= 0)
                return QStringLiteral("line %1 column %2 holds U+%3, which %4 does not hold")
                    .arg(b.blockNumber() + 1)
                    .arg(at + 1)
                    .arg(line[at].unicode(), 4, 16, QLatin1Char('0'))
                    .arg(e.codePage().name());
        }
        if (shownBytes(e, bytesOf(e, t)) != t)
            return QStringLiteral("the text does not come back from its bytes");
        return {};
    }

    // Tests the caret twice, as document positions and as the start and length that EditorText
    // gives.
    QString checkCursor() const
    {
        const QTextCursor c = edit().textCursor();
        // The closing paragraph mark is counted too, so the last place for a caret is one less.
        const int end = edit().document()->characterCount() - 1;
        if (c.position() < 0 || c.position() > end || c.anchor() < 0 || c.anchor() > end)
            return QStringLiteral("the caret (%1, anchor %2) lies outside the text of %3 characters")
                .arg(c.position())
                .arg(c.anchor())
                .arg(end);
        const int start = EditorText::selStart(edit());
        const int length = EditorText::selLength(edit());
        if (start < 0 || length < 0 || start + length > EditorText::length(edit()))
            return QStringLiteral("the selection (%1, %2) lies outside the text").arg(start).arg(length);
        return {};
    }

    // The marks kept line by line agree with marks counted afresh.
    QString checkHeadMarks() const
    {
        PageDocument copy;
        PageDocument::EditGroup(copy).replace(0, 0, edit().page().text());
        const HeadMarks &fresh = copy.headMarks();
        const HeadMarks &kept = edit().headMarks();
        if (fresh.hasHead() != kept.hasHead() || fresh.hasHeadEnd() != kept.hasHeadEnd()
            || fresh.hasCharset() != kept.hasCharset() || fresh.firstHeadOffset() != kept.firstHeadOffset())
            return QStringLiteral("the head marks kept (%1%2%3 at %4) differ from the text's (%5%6%7 at %8)")
                .arg(kept.hasHead())
                .arg(kept.hasHeadEnd())
                .arg(kept.hasCharset())
                .arg(kept.firstHeadOffset())
                .arg(fresh.hasHead())
                .arg(fresh.hasHeadEnd())
                .arg(fresh.hasCharset())
                .arg(fresh.firstHeadOffset());
        return {};
    }

    // An unmodified document is what its file holds; a saved file reads
    // back as the same text.
    QString checkFile(const Snapshot &after) const
    {
        QFile f(after.fileName);
        if (!f.open(QIODevice::ReadOnly))
            return QStringLiteral("the document's file %1 cannot be read").arg(after.fileName);
        const QByteArray disk = f.readAll();
        QByteArray crLf;
        // Brings the file's breaks to CR LF, as the editor's text has them. "a\rb\r\r\n" becomes
        // a, one break, b, two breaks. This can be done on bytes because neither value occurs
        // inside a longer UTF-8 character.
        for (qsizetype i = 0; i < disk.size(); ++i) {
            if (disk[i] == '\r' || disk[i] == '\n') {
                crLf += "\r\n";
                // The LF of a pair is stepped over, or one break would count as two.
                if (disk[i] == '\r' && i + 1 < disk.size() && disk[i + 1] == '\n')
                    ++i;
            } else {
                crLf += disk[i];
            }
        }
        if (crLf != bytesOf(edit(), after.text))
            return QStringLiteral("the unmodified document differs from its file");
        // Read again, the file gives the same bytes; the same text too when
        // it reads in the editor's set (a charset line the document gained
        // since it was opened may choose the other one).
        const FileResult<DocumentFile::Read> result = DocumentFile::read(after.fileName);
        if (!result.ok())
            return QStringLiteral("the file does not read back");
        const DocumentFile::Read &read = result.value();
        QString reread = read.text;
        // The pairs go first: with single CRs replaced before them, each CR LF would turn into two
        // breaks. The last replacement then makes them all CR LF.
        reread.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        reread.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        reread.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        // Encoded in the set the file was read in, which need not be the editor's.
        if (DocumentFile::toBytes(reread, read.codePage) != crLf)
            return QStringLiteral("the file does not read back as the same bytes");
        if (read.codePage == edit().codePage() && reread != after.text)
            return QStringLiteral("the file does not read back as the document");
        return {};
    }

    void restore(const Snapshot &s)
    {
        QTextCursor c = edit().textCursor();
        c.setPosition(qMin(s.anchor, edit().document()->characterCount() - 1));
        c.setPosition(qMin(s.position, edit().document()->characterCount() - 1), QTextCursor::KeepAnchor);
        edit().setTextCursor(c);
        m_form->document().Modified = s.modified;
    }

    // Takes the command back and does it again, leaving the document as it was.
    QString undoOnce(const Snapshot &before, const Snapshot &after)
    {
        edit().undo();
        const QString undone = text();
        // Read here, between undo and redo, because the redo may change the set again.
        const bool undoneSet = edit().codePage() == before.codePage;
        edit().redo();
        const QString redone = text();
        const bool redoneSet = edit().codePage() == after.codePage;
        // Done before any result is judged, so a fault also leaves the caret and the mark in
        // place.
        restore(after);
        if (undone != before.text || !undoneSet)
            return QStringLiteral("one undo does not take the command back");
        if (redone != after.text || !redoneSet)
            return QStringLiteral("one redo does not do the command again");
        return {};
    }

    // Undoes everything, compares with the baseline, then redoes the same number of steps and
    // compares with the text it began with.
    QString undoAll()
    {
        const Snapshot now = snapshot();
        QTextDocument &doc = *edit().document();
        int undone = 0;
        // The limit ends the loop if an undo keeps reporting that more is available.
        while (doc.isUndoAvailable() && undone < 100000) {
            edit().undo();
            ++undone;
        }
        // Read in the set it is then in: a conversion's undoing gives the
        // set back too.
        const QString start = text();
        const bool startReads = shownBytes(edit(), bytesOf(edit(), start)) == start;
        // Redoes no more than was undone. With 5 steps to undo and 2 already waiting to be redone,
        // there are 7 afterwards, and the 2 stay untouched.
        while (doc.isRedoAvailable() && undone-- > 0)
            edit().redo();
        const QString end = text();
        const bool sameSet = edit().codePage() == now.codePage;
        // The results are already held in local values, so the caret can be given back before any
        // of them is reported.
        restore(now);
        if (!sameSet)
            return QStringLiteral("redoing everything does not give the character set back");
        if (!startReads || start != m_baseline)
            return QStringLiteral("undoing everything does not give the starting text (%1 characters, want %2)")
                .arg(start.size())
                .arg(m_baseline.size());
        if (end != now.text)
            return QStringLiteral("redoing everything does not give the text back");
        return {};
    }

    Options m_options;
    QString m_oldFolder;
    QTemporaryDir m_dir;
    Answerer m_answerer;
    std::unique_ptr<TForm1> m_form;
    QString m_baseline;
    // The last state that was not modified.
    Snapshot m_unmodified;
    // Empty when the window came up; otherwise the result of each run.
    QString m_startFault;
    QStringList m_trace;
    const bool m_printTrace = qEnvironmentVariableIsSet("VELTRANE_SOAK_TRACE");
    // The menu item the step chose, by name.
    QString m_chosen;
    // Steps done so far, the one being checked included.
    int m_steps = 0;
};

} // namespace

// The names follow the order of Act, as the value is the index. Count itself has no name and must
// not be passed.
const char *actName(Act act)
{
    static const char *const names[] = {
        "TypeAscii", "TypePolish", "TypeForeign", "TypeLine", "Enter", "Backspace", "Delete",
        "Move",      "Click",      "Select",      "SelectAll", "MenuItem", "Shortcut", "Cut",
        "Copy",      "Paste",      "Undo",        "Redo",     "Save",     "SaveAs",   "Open",
        "Drop",      "New",        "Find",        "MenuChord", "Replace",  "GoToLine", "FindAgain",
    };
    // Catches a missing or extra name, but not two in the wrong order.
    static_assert(std::size(names) == std::size_t(Act::Count));
    return names[int(act)];
}

// A variable that is not set leaves the default of Options. Set to 0, or to something that is no
// number, it turns the check off.
Options optionsFromEnvironment()
{
    Options o;
    if (qEnvironmentVariableIsSet("VELTRANE_SOAK_UNDO_PER_COMMAND"))
        o.undoPerCommand = qEnvironmentVariableIntValue("VELTRANE_SOAK_UNDO_PER_COMMAND") != 0;
    return o;
}

// The same seed gives the same steps with the same standard library. How discrete_distribution
// draws is left to the library, so a failing sequence is better kept through describe than as a
// seed.
std::vector<Step> generate(std::uint32_t seed, int count)
{
    // How often a user does each thing: mostly typing and moving.
    static const int weights[] = {
        18, 6, 2, 6, 6, 6, 4, // typing, Enter, Backspace, Delete
        12, 3, 4, 1,          // moving and selecting
        12, 5,                // menu items, their keys
        2, 2, 3, 4, 2,        // Cut, Copy, Paste, Undo, Redo
        1, 1, 1, 1, 1, 1, 1,  // files, find, menu chords
        1, 1, 1,              // replace, go to line, find again
    };
    // The weights are matched to the acts by position. They add up to 108, so the first one, 18,
    // gives a sixth of the steps.
    static_assert(std::size(weights) == std::size_t(Act::Count));
    std::discrete_distribution<int> act(std::begin(weights), std::end(weights));
    Rng rng(seed);
    std::vector<Step> steps;
    steps.reserve(std::size_t(count));
    // Inside the braces the act is drawn before the number; the language fixes that order, which
    // parentheses would not.
    for (int i = 0; i < count; ++i)
        steps.push_back({Act(act(rng)), std::uint32_t(rng())});
    return steps;
}

namespace {
// Read by a crash handler and by the watchdog's thread.
std::atomic<int> g_runningStep = -1;
std::atomic<std::uint64_t> g_stepsStarted = 0;

void startStep(int index)
{
    ++g_stepsStarted;
    g_runningStep = index;
}
} // namespace

// Gives -1 before the first step, between steps and during the final check.
int runningStep()
{
    return g_runningStep;
}

std::uint64_t stepsStarted()
{
    return g_stepsStarted;
}

Failure replay(const std::vector<Step> &steps, const Options &options)
{
    Session session(options);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        startStep(int(i));
        const QString fault = session.run(steps[i]);
        g_runningStep = -1;
        if (!fault.isEmpty())
            return {int(i), fault, session.trace()};
    }
    startStep(int(steps.size()) - 1);
    const QString fault = session.finish();
    g_runningStep = -1;
    if (!fault.isEmpty())
        return {int(steps.size()) - 1, fault, session.trace()};
    return {};
}

// Looks for a shorter sequence with the same fault and returns the shortest it found, with failure
// updated to match. The time is looked at between runs, so one that has begun is finished and can
// exceed the budget.
std::vector<Step> shrink(std::vector<Step> steps, const Runner &run, Failure &failure, int budgetMs)
{
    QElapsedTimer clock;
    clock.start();
    // Nothing after the failing step matters.
    steps.resize(std::size_t(failure.step + 1));
    // The fault has to have the same text, so the search does not drift to another one. Messages
    // with a line or position in them count as different when that number differs.
    const auto stillFails = [&](const std::vector<Step> &candidate, Failure &found) {
        // An empty sequence shows nothing, so it is turned down without a run.
        if (candidate.empty())
            return false;
        found = run(candidate);
        return bool(found) && found.what == failure.what;
    };
    // Removes chunks, halving their size when no chunk can go.
    std::size_t chunk = std::max<std::size_t>(1, steps.size() / 2);
    // With 8 steps the chunks start at 4 and go down to 2 and 1. A size that removed something is
    // tried for another pass, since the removal may have made other chunks dispensable.
    while (clock.elapsed() < budgetMs) {
        bool removed = false;
        for (std::size_t at = 0; at < steps.size() && clock.elapsed() < budgetMs;) {
            std::vector<Step> candidate = steps;
            // The last chunk can be shorter: with 5 steps and chunks of 2, the one at 4 holds a
            // single step.
            candidate.erase(candidate.begin() + std::ptrdiff_t(at),
                            candidate.begin() + std::ptrdiff_t(std::min(steps.size(), at + chunk)));
            Failure found;
            if (stillFails(candidate, found)) {
                // The shorter sequence can fail sooner than its last step, and what follows the
                // failure goes too. The position stays the same, since the next steps have moved
                // into the gap.
                candidate.resize(std::size_t(found.step + 1));
                steps = std::move(candidate);
                failure = found;
                removed = true;
            } else {
                at += chunk;
            }
        }
        if (!removed) {
            // A whole pass of single steps without a removal: no step can be left out alone any
            // more.
            if (chunk == 1)
                break;
            chunk = std::max<std::size_t>(1, chunk / 2);
        }
    }
    return steps;
}

// Reads back what describe writes. Text around the steps is skipped, so a sequence can be taken
// out of a longer message. A step with an unknown name is dropped without notice, and a number too
// large for 32 bits reads as 0.
std::vector<Step> parse(const QString &text)
{
    static const QRegularExpression step(QStringLiteral("Act::(\\w+), (\\d+)u"));
    std::vector<Step> steps;
    for (auto it = step.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        for (int a = 0; a < int(Act::Count); ++a) {
            if (m.captured(1) == QLatin1String(actName(Act(a))))
                steps.push_back({Act(a), std::uint32_t(m.captured(2).toUInt())});
        }
    }
    return steps;
}

// Gives {{Act::Undo, 5u}, {Act::Redo, 7u}}, which serves as a C++ initialiser and as input for
// parse. No steps give {}.
QString describe(const std::vector<Step> &steps)
{
    QStringList parts;
    for (const Step &s : steps)
        parts << describeStep(s);
    return QStringLiteral("{") + parts.join(QStringLiteral(", ")) + QStringLiteral("}");
}

} // namespace RandomSession
