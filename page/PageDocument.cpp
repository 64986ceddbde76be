// SPDX-License-Identifier: GPL-3.0-or-later
#include "page/PageDocument.h"

#include "page/StoreText.h"
#include "page/TextReload.h"
#include "text/CharsetDeclaration.h"
#include "text/TextScan.h"

#include <QAbstractUndoItem>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <utility>

namespace {

bool isAscii(QStringView text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

// The declaration that the first bytes of the page's file would hold.
std::optional<CharsetDeclaration::Found> leadingDeclaration(const QTextDocument &document, const CodePage &page)
{
    QTextCursor cursor(const_cast<QTextDocument *>(&document));
    cursor.setPosition(qMin(int(CharsetDeclaration::PrescanBytes), document.characterCount() - 1),
                       QTextCursor::KeepAnchor);
    const QString text = StoreText::withCrLf(cursor.selectedText());
    return CharsetDeclaration::find(QStringView(text).first(CharsetDeclaration::prescanLength(text, page)));
}

class FunctionStep : public QAbstractUndoItem
{
public:
    FunctionStep(std::function<void()> undo, std::function<void()> redo)
        : m_undo(std::move(undo)), m_redo(std::move(redo))
    {
    }
    void undo() override { m_undo(); }
    void redo() override { m_redo(); }

private:
    std::function<void()> m_undo;
    std::function<void()> m_redo;
};

} // namespace

PageDocument::PageDocument(QObject *parent)
    : QObject(parent)
    , m_store(new QTextDocument(this))
    , m_marks(std::make_unique<HeadMarks>(*this))
{
    // The store reports its changes only while a layout is on it: a plain
    // one until a view puts its own.
    m_store->documentLayout();
    // The head marks follow first: whatever hears of the change may read them.
    connect(m_store, &QTextDocument::contentsChange, this,
            [this](int position, int removed, int added) { m_marks->follow(position, removed, added); });
    connect(m_store, &QTextDocument::contentsChange, this, &PageDocument::followDeclaration);
    connect(m_store, &QTextDocument::contentsChanged, this, &PageDocument::recordFollowedSet);
    connect(m_store, &QTextDocument::contentsChange, this, &PageDocument::contentsChange);
    connect(m_store, &QTextDocument::contentsChanged, this, &PageDocument::contentsChanged);
    connect(m_store, &QTextDocument::modificationChanged, this, &PageDocument::storeModificationChanged);
}

PageDocument::~PageDocument() = default;

int PageDocument::lineCount() const
{
    return m_store->blockCount();
}

QString PageDocument::lineText(int index) const
{
    const QTextBlock block = m_store->findBlockByNumber(index);
    return block.isValid() ? block.text() : QString();
}

QString PageDocument::text() const
{
    return StoreText::withCrLf(m_store->toRawText());
}

bool PageDocument::readPieces(QLatin1StringView lineBreak, qsizetype copyLimit,
                              const std::function<bool(QStringView piece)> &take) const
{
    return StoreText::readPieces(*m_store, lineBreak, copyLimit, take);
}

QString PageDocument::text(int from, int to) const
{
    const int start = positionFromOffset(from);
    const int end = positionFromOffset(to);
    const QTextBlock last = m_store->findBlock(end);
    QTextBlock block = m_store->findBlock(start);
    // Asking each line for its position would walk the store's tree once a
    // line: the first one's is counted on by the lengths.
    int at = block.position();
    QString text;
    // Offsets count the text's characters as they come back: its size.
    text.reserve(qMax(0, to - from));
    for (; block.isValid(); block = block.next()) {
        const int first = qMax(0, start - at);
        if (block == last) {
            text += QStringView(block.text()).mid(first, end - at - first);
            break;
        }
        if (first == 0)
            text += block.text();
        else
            text += QStringView(block.text()).mid(first);
        text += QStringLiteral("\r\n");
        at += block.length();
    }
    return text;
}

int PageDocument::find(QStringView needle, int from, bool matchCase) const
{
    const int at = TextScan::find(*this, needle, positionFromOffset(qMax(0, from)), matchCase);
    return at < 0 ? -1 : offsetFromPosition(at);
}

PageDocument::Line PageDocument::line(int index) const
{
    return Line(m_store->findBlockByNumber(index));
}

PageDocument::Line PageDocument::lineAt(int position) const
{
    return Line(m_store->findBlock(position));
}

int PageDocument::positionCount() const
{
    return m_store->characterCount();
}

int PageDocument::revision() const
{
    return m_store->revision();
}

int PageDocument::findPosition(QStringView needle, int from, bool matchCase) const
{
    return TextScan::find(*this, needle, from, matchCase);
}

int PageDocument::length() const
{
    return m_store->characterCount() - 1 + m_store->blockCount() - 1;
}

PageDocument::LineColumn PageDocument::lineColumn(int offset) const
{
    const int position = positionFromOffset(offset);
    const QTextBlock block = m_store->findBlock(position);
    return {block.blockNumber(), position - block.position()};
}

int PageDocument::offset(int line, int column) const
{
    const QTextBlock block = m_store->findBlockByNumber(qBound(0, line, m_store->blockCount() - 1));
    return offsetFromPosition(block.position() + qBound(0, column, block.length() - 1));
}

int PageDocument::offsetFromPosition(int position) const
{
    return StoreText::offsetFromPosition(*m_store, position);
}

int PageDocument::positionFromOffset(int offset) const
{
    return StoreText::positionFromOffset(*m_store, offset);
}

PageDocument::EditGroup::EditGroup(PageDocument &page, Join join)
    : m_cursor(std::make_unique<QTextCursor>(page.m_store))
{
    if (join == Join::PreviousStep)
        m_cursor->joinPreviousEditBlock();
    else
        m_cursor->beginEditBlock();
}

PageDocument::EditGroup::~EditGroup()
{
    m_cursor->endEditBlock();
}

void PageDocument::EditGroup::replace(int position, int length, const QString &text)
{
    m_cursor->setPosition(position);
    m_cursor->setPosition(position + length, QTextCursor::KeepAnchor);
    m_cursor->insertText(text);
}

void PageDocument::addUndoStep(std::function<void()> undo, std::function<void()> redo)
{
    // The store owns the step from here on.
    m_store->appendUndoItem(new FunctionStep(std::move(undo), std::move(redo)));
}

bool PageDocument::isUndoAvailable() const
{
    return m_store->isUndoAvailable();
}

bool PageDocument::isRedoAvailable() const
{
    return m_store->isRedoAvailable();
}

qsizetype PageDocument::beginLoad(const QString &text, CodePage codePage, std::optional<LineBreak> lineBreak)
{
    m_codePage = codePage;
    m_followsDeclaration = false;
    m_followed.reset();
    m_marks->beginLoad();
    // One pass gives both the count of lines and the page's line breaks.
    const LineEnds::Count breaks = LineEnds::count(text);
    m_lineBreak = lineBreak.value_or(breaks.kind());
    return breaks.lines();
}

void PageDocument::endLoad(const QString &text, const QString &declared)
{
    m_marks->endLoad(text);
    m_followsDeclaration = !m_codePage.byteOrderMark() && isAscii(text);
    m_declared = std::nullopt;
    m_declaredName = declared;
    if (m_followsDeclaration)
        readLeadingDeclaration();
    emit characterSetSet();
    emit lineBreakSet();
}

void PageDocument::readLeadingDeclaration()
{
    const auto found = leadingDeclaration(*m_store, m_codePage);
    m_declared = found ? found->set : std::nullopt;
}

void PageDocument::replaceText(QString text, CodePage codePage, const QString &declared)
{
    // Following is on again only when the old text was ASCII too: an undo
    // must never give a text with other characters a set that follows.
    const bool follows = m_followsDeclaration && !codePage.byteOrderMark() && isAscii(text);
    const LineBreak lineBreak = LineEnds::count(text).kind();
    m_followsDeclaration = false;
    {
        EditGroup group(*this);
        changeCodePage(codePage, declared);
        TextReload::replace(group, m_store->toRawText(), std::move(text));
    }
    if (lineBreak != m_lineBreak) {
        // The file's own breaks, as a load takes them: no change of the user's.
        m_lineBreak = lineBreak;
        emit lineBreakSet();
    }
    m_followsDeclaration = follows;
    if (follows)
        readLeadingDeclaration();
}

void PageDocument::setLineBreak(LineBreak lineBreak)
{
    if (lineBreak == m_lineBreak)
        return;
    m_lineBreak = lineBreak;
    emit lineBreakSet();
    // The page stays modified until saved.
    setModified(true);
    emit lineBreakChanged();
}

bool PageDocument::isModified() const
{
    return m_store->isModified();
}

void PageDocument::setModified(bool modified)
{
    // Qt keeps the clean state when a modified store is set modified:
    // cleared first.
    const bool marking = std::exchange(m_markingByHand, true);
    if (modified)
        m_store->setModified(false);
    m_store->setModified(modified);
    m_markingByHand = marking;
    showModified(modified);
}

void PageDocument::setDiskState(const QString &path, const DiskState &state)
{
    m_diskPath = path;
    m_disk = state;
}

void PageDocument::storeModificationChanged(bool modified)
{
    if (!m_markingByHand)
        showModified(modified);
}

void PageDocument::showModified(bool modified)
{
    if (std::exchange(m_modified, modified) != modified)
        emit modifiedChanged(modified);
}

PageDocument::SetState PageDocument::setState() const
{
    return {m_codePage, m_declaredName, m_followsDeclaration, m_declared};
}

void PageDocument::addSetStep(const SetState &before, const SetState &after)
{
    addUndoStep([this, before] { restoreSetState(before); }, [this, after] { restoreSetState(after); });
}

void PageDocument::changeCodePage(CodePage codePage, const QString &declared)
{
    if (codePage == m_codePage && declared == m_declaredName)
        return;
    SetState after = setState();
    after.codePage = codePage;
    after.declaredName = declared;
    addSetStep(setState(), after);
    restoreSetState(after);
}

void PageDocument::restoreSetState(const SetState &state)
{
    const bool changed = !(state.codePage == m_codePage);
    m_codePage = state.codePage;
    m_declaredName = state.declaredName;
    m_followsDeclaration = state.follows;
    m_declared = state.declared;
    emit characterSetSet();
    if (changed)
        emit codePageChanged();
}

bool PageDocument::holdsChange(const CodePage &page, int position, int length) const
{
    const QTextBlock last = m_store->findBlock(qMin(position + length, m_store->characterCount() - 1));
    for (QTextBlock block = m_store->findBlock(position); block.isValid(); block = block.next()) {
        if (!page.holds(block.text()))
            return false;
        if (block == last)
            break;
    }
    return true;
}

void PageDocument::followDeclaration(int position, int, int charsAdded)
{
    if (!m_followsDeclaration)
        return;
    const SetState before = setState();
    SetState after = before;
    // The first character above 0x7F fixes the set until the next load.
    const QTextBlock last = m_store->findBlock(qMin(position + charsAdded, m_store->characterCount() - 1));
    for (QTextBlock block = m_store->findBlock(position); block.isValid(); block = block.next()) {
        if (!isAscii(block.text()))
            after.follows = false;
        if (block == last || !after.follows)
            break;
    }
    // Only the first bytes hold a declaration; a change past them leaves it.
    // A change of the declaration decides the set (none: ISO-8859-2); other
    // changes leave the set as it is. The set changes only when it holds
    // every character the change brought.
    if (position < CharsetDeclaration::PrescanBytes) {
        const auto found = leadingDeclaration(*m_store, m_codePage);
        after.declared = found ? found->set : std::nullopt;
        after.declaredName = found ? found->label : QString();
        const CodePage next(after.declared.value_or(CodePage::Set::Iso8859_2));
        if (after.declared != before.declared && next != m_codePage && holdsChange(next, position, charsAdded))
            after.codePage = next;
    }
    if (after.codePage == before.codePage && after.declaredName == before.declaredName
        && after.follows == before.follows && after.declared == before.declared)
        return;
    // An undo or redo gives the state back with its own step; this edit's
    // step is recorded when the store has finished the edit (an undo step
    // cannot be added while the store reports it).
    if (m_store->availableRedoSteps() == 0)
        m_followed = {m_followed ? m_followed->first : before, after};
    restoreSetState(after);
}

void PageDocument::recordFollowedSet()
{
    if (!m_followed)
        return;
    const auto [before, after] = *std::exchange(m_followed, std::nullopt);
    // Joined to the step of the edit that changed the declaration, so that
    // one undo takes back both.
    EditGroup step(*this, EditGroup::Join::PreviousStep);
    addSetStep(before, after);
}
