// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/TextStore.h"

#include "store/LineScan.h"

#include <algorithm>

namespace {

// A block made anew closes after this many lines or characters (at its
// next line end); an edited one splits past twice that, and merges with a
// neighbour below a quarter.
constexpr qsizetype BlockLines = 128;
constexpr qsizetype BlockCharacters = 64 * 1024;

bool tooBig(qsizetype characters, qsizetype lines)
{
    return lines > 2 * BlockLines || (lines > 1 && characters > 2 * BlockCharacters);
}

bool tooSmall(qsizetype characters, qsizetype lines)
{
    return lines < BlockLines / 4 && characters < BlockCharacters / 4;
}

// Room for a grown block: an eighth more than asked, so that typing
// reallocates seldom and the text stays within 1.125 times its size.
void makeRoom(QString &text, qsizetype size)
{
    if (size > text.capacity())
        text.reserve(size + size / 8 + 16);
}

} // namespace

TextStore::TextStore(QObject *parent) : QObject(parent)
{
    rebuildBlocks(0, -1, QStringLiteral("\n"));
}

TextStore::~TextStore() = default;

TextStore::Located TextStore::atPosition(qsizetype position) const
{
    Located at;
    at.block = m_index.blockOfPosition(std::clamp<qsizetype>(position, 0, length()), at.before);
    return at;
}

TextStore::Located TextStore::atLine(qsizetype line) const
{
    Located at;
    at.block = m_index.blockOfLine(std::clamp<qsizetype>(line, 0, lineCount() - 1), at.before);
    return at;
}

QStringView TextStore::lineText(qsizetype line) const
{
    if (line < 0 || line >= lineCount())
        return {};
    const Located at = atLine(line);
    const Block &block = m_blocks[size_t(at.block)];
    const size_t local = size_t(line - at.before.lines);
    const qsizetype start = block.starts[local];
    const qsizetype end = local + 1 < block.starts.size() ? block.starts[local + 1] : block.text.size();
    return QStringView(block.text).sliced(start, end - 1 - start);
}

qsizetype TextStore::lineStart(qsizetype line) const
{
    if (line < 0)
        return 0;
    if (line >= lineCount())
        return length();
    const Located at = atLine(line);
    return at.before.characters + m_blocks[size_t(at.block)].starts[size_t(line - at.before.lines)];
}

qsizetype TextStore::lineOf(qsizetype position) const
{
    return lineColumn(position).line;
}

TextStore::LineColumn TextStore::lineColumn(qsizetype position) const
{
    position = std::clamp<qsizetype>(position, 0, length());
    const Located at = atPosition(position);
    const Block &block = m_blocks[size_t(at.block)];
    const qsizetype local = position - at.before.characters;
    const auto after = std::upper_bound(block.starts.begin(), block.starts.end(), local);
    const qsizetype line = qsizetype(after - block.starts.begin()) - 1;
    return {at.before.lines + line, local - block.starts[size_t(line)]};
}

qsizetype TextStore::position(qsizetype line, qsizetype column) const
{
    line = std::clamp<qsizetype>(line, 0, lineCount() - 1);
    return lineStart(line) + std::clamp<qsizetype>(column, 0, lineLength(line));
}

QString TextStore::text(qsizetype from, qsizetype to) const
{
    from = std::clamp<qsizetype>(from, 0, length());
    to = std::clamp<qsizetype>(to, from, length());
    QString out;
    out.reserve(to - from);
    Located at = atPosition(from);
    qsizetype blockStart = at.before.characters;
    for (size_t b = size_t(at.block); from < to; ++b) {
        const QString &text = m_blocks[b].text;
        const qsizetype take = std::min(to, blockStart + text.size()) - from;
        out += QStringView(text).sliced(from - blockStart, take);
        from += take;
        blockStart += text.size();
    }
    return out;
}

void TextStore::replace(qsizetype position, qsizetype removed, QStringView text)
{
    position = std::clamp<qsizetype>(position, 0, length());
    removed = std::clamp<qsizetype>(removed, 0, length() - position);
    if (removed == 0 && text.isEmpty())
        return;
    const State before = state();
    // A copy first: text may be a view into a block that the edit moves.
    const QString added = text.toString();
    if (!m_replaying)
        m_history.record(StoreHistory::Edit{position, this->text(position, position + removed), added});
    const quint64 revisionBefore = m_revision;
    apply(position, removed, added);
    emit contentsChange(position, removed, added.size());
    tell(before);
    if (!m_replaying)
        finishChanges(revisionBefore);
}

void TextStore::apply(qsizetype position, qsizetype removed, QStringView text)
{
    ++m_revision;
    const Located first = atPosition(position);
    const Located last = atPosition(position + removed);
    if (first.block == last.block) {
        editInBlock(first.block, position - first.before.characters, removed, text);
        return;
    }
    const QString &head = m_blocks[size_t(first.block)].text;
    const QString &tail = m_blocks[size_t(last.block)].text;
    const qsizetype keptHead = position - first.before.characters;
    const qsizetype tailFrom = position + removed - last.before.characters;
    QString joined;
    joined.reserve(keptHead + text.size() + tail.size() - tailFrom);
    joined += QStringView(head).first(keptHead);
    joined += text;
    joined += QStringView(tail).sliced(tailFrom);
    rebuildBlocks(first.block, last.block, std::move(joined));
    keepBlockInShape(first.block);
}

void TextStore::editInBlock(qsizetype b, qsizetype at, qsizetype removed, QStringView text)
{
    Block &block = m_blocks[size_t(b)];
    makeRoom(block.text, block.text.size() - removed + text.size());
    block.text.replace(at, removed, text.data(), text.size());
    // The lines that started within the removed stretch are gone; those
    // after it move; each break of text starts one.
    auto &starts = block.starts;
    const auto gone = std::upper_bound(starts.begin(), starts.end(), qint32(at));
    const auto kept = std::upper_bound(gone, starts.end(), qint32(at + removed));
    const qint32 shift = qint32(text.size() - removed);
    for (auto s = kept; s != starts.end(); ++s)
        *s += shift;
    std::vector<qint32> added;
    for (qsizetype i = LineScan::nextFeed(text, 0); i < text.size(); i = LineScan::nextFeed(text, i + 1))
        added.push_back(qint32(at + i + 1));
    const qsizetype goneLines = kept - gone;
    const auto place = starts.erase(gone, kept);
    starts.insert(place, added.begin(), added.end());
    m_index.add(b, {text.size() - removed, qsizetype(added.size()) - goneLines});
    keepBlockInShape(b);
}

void TextStore::keepBlockInShape(qsizetype b)
{
    const Block &block = m_blocks[size_t(b)];
    const qsizetype characters = block.text.size();
    const qsizetype lines = qsizetype(block.starts.size());
    if (tooBig(characters, lines)) {
        rebuildBlocks(b, b, std::move(m_blocks[size_t(b)].text));
        return;
    }
    if (!tooSmall(characters, lines) || m_blocks.size() < 2)
        return;
    const qsizetype first = b + 1 < qsizetype(m_blocks.size()) ? b : b - 1;
    const Block &left = m_blocks[size_t(first)];
    const Block &right = m_blocks[size_t(first + 1)];
    if (tooBig(left.text.size() + right.text.size(), qsizetype(left.starts.size() + right.starts.size())))
        return;
    rebuildBlocks(first, first + 1, left.text + right.text);
}

void TextStore::rebuildBlocks(qsizetype first, qsizetype last, QString joined)
{
    // joined ends in a break, as every block does.
    std::vector<Block> made;
    const QStringView all(joined);
    qsizetype blockStart = 0;
    Block block;
    block.starts.push_back(0);
    for (qsizetype i = LineScan::nextFeed(all, 0); i < all.size(); i = LineScan::nextFeed(all, i + 1)) {
        const qsizetype lineEnd = i + 1;
        if (lineEnd == all.size() || qsizetype(block.starts.size()) >= BlockLines
            || lineEnd - blockStart >= BlockCharacters) {
            if (blockStart == 0 && lineEnd == all.size()) {
                block.text = std::move(joined);
                made.push_back(std::move(block));
                break;
            }
            block.text = all.sliced(blockStart, lineEnd - blockStart).toString();
            made.push_back(std::move(block));
            block = Block();
            block.starts.push_back(0);
            blockStart = lineEnd;
        } else {
            block.starts.push_back(qint32(lineEnd - blockStart));
        }
    }
    m_blocks.erase(m_blocks.begin() + first, m_blocks.begin() + (last + 1));
    m_blocks.insert(m_blocks.begin() + first, std::make_move_iterator(made.begin()),
                    std::make_move_iterator(made.end()));
    rebuildIndex();
}

void TextStore::rebuildIndex()
{
    std::vector<BlockIndex::Sizes> sizes;
    sizes.reserve(m_blocks.size());
    for (const Block &block : m_blocks)
        sizes.push_back({block.text.size(), qsizetype(block.starts.size())});
    m_index.rebuild(sizes);
}

void TextStore::setText(QStringView text)
{
    const State before = state();
    const qsizetype removed = length();
    const quint64 revisionBefore = m_revision++;
    QString joined;
    joined.reserve(text.size() + 1);
    joined += text;
    joined += u'\n';
    rebuildBlocks(0, qsizetype(m_blocks.size()) - 1, std::move(joined));
    m_history.clear();
    emit contentsChange(0, removed, text.size());
    tell(before);
    finishChanges(revisionBefore);
}

void TextStore::adoptBlocks(std::vector<Block> blocks)
{
    const State before = state();
    const qsizetype removed = length();
    const quint64 revisionBefore = m_revision++;
    m_blocks = std::move(blocks);
    rebuildIndex();
    m_history.clear();
    emit contentsChange(0, removed, length());
    tell(before);
    finishChanges(revisionBefore);
}

void TextStore::adopt(TextStore &&other)
{
    if (&other == this)
        return;
    std::vector<Block> blocks = std::move(other.m_blocks);
    // other's index still counts the text it gave away, which its
    // contentsChange reports as removed.
    other.m_blocks.clear();
    other.setText({});
    adoptBlocks(std::move(blocks));
}

TextStore::EditGroup::EditGroup(TextStore &store, Join join) : m_store(store)
{
    const State before = store.state();
    if (!store.m_history.inGroup())
        store.m_groupRevision = store.m_revision;
    store.m_history.open(join);
    store.tell(before);
}

TextStore::EditGroup::~EditGroup()
{
    const State before = m_store.state();
    const bool finished = m_store.m_history.close();
    m_store.tell(before);
    if (!finished)
        return;
    emit m_store.editGroupFinished();
    m_store.finishChanges(m_store.m_groupRevision);
}

void TextStore::addUndoStep(std::function<void()> undo, std::function<void()> redo)
{
    if (m_replaying)
        return;
    const State before = state();
    m_history.record(StoreHistory::Own{std::move(undo), std::move(redo)});
    tell(before);
}

bool TextStore::undo()
{
    const State before = state();
    const StoreHistory::Step *step = m_history.undoStep();
    if (!step)
        return false;
    const quint64 revisionBefore = m_revision;
    replay(*step, true);
    tell(before);
    finishChanges(revisionBefore);
    return true;
}

bool TextStore::redo()
{
    const State before = state();
    const StoreHistory::Step *step = m_history.redoStep();
    if (!step)
        return false;
    const quint64 revisionBefore = m_revision;
    replay(*step, false);
    tell(before);
    finishChanges(revisionBefore);
    return true;
}

void TextStore::replay(const StoreHistory::Step &step, bool backwards)
{
    m_replaying = true;
    const auto run = [&](const StoreHistory::Action &action) {
        if (const auto *edit = std::get_if<StoreHistory::Edit>(&action)) {
            const QString &out = backwards ? edit->added : edit->removed;
            const QString &in = backwards ? edit->removed : edit->added;
            apply(edit->position, out.size(), in);
            emit contentsChange(edit->position, out.size(), in.size());
        } else {
            const auto &own = std::get<StoreHistory::Own>(action);
            if (backwards ? own.undo : own.redo)
                (backwards ? own.undo : own.redo)();
        }
    };
    if (backwards)
        std::for_each(step.rbegin(), step.rend(), run);
    else
        std::for_each(step.begin(), step.end(), run);
    m_replaying = false;
}

void TextStore::clearHistory()
{
    const State before = state();
    m_history.clear();
    tell(before);
}

void TextStore::setClean(bool clean)
{
    const State before = state();
    m_history.setClean(clean);
    tell(before);
}

void TextStore::finishChanges(quint64 before)
{
    // An open group tells at its close; its revision at the open is older.
    if (m_revision != before && !m_history.inGroup())
        emit changesFinished();
}

void TextStore::tell(State before)
{
    const State now = state();
    if (now.clean != before.clean)
        emit cleanChanged(now.clean);
    if (now.undo != before.undo)
        emit undoAvailable(now.undo);
    if (now.redo != before.redo)
        emit redoAvailable(now.redo);
}

qsizetype TextStore::heldBytes() const
{
    qsizetype bytes = qsizetype(m_blocks.capacity() * sizeof(Block));
    for (const Block &block : m_blocks)
        bytes += block.text.capacity() * qsizetype(sizeof(QChar)) + qsizetype(block.starts.capacity() * sizeof(qint32));
    return bytes;
}
