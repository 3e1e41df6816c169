#include "UTurnHistory.h"

#include "UCore.h"
#include "UIntFile.h"

#include <sstream>
#include <string>

namespace {

std::vector<std::int32_t> SavedWords(const TCore &core)
{
    std::ostringstream out(std::ios::binary);
    TIntWriter writer(out);
    core.SaveTo(writer);
    const std::string bytes = out.str();
    std::vector<std::int32_t> words(bytes.size() / 4);
    for (std::size_t k = 0; k < words.size(); ++k) {
        std::uint32_t word = 0;
        for (std::size_t b = 0; b < 4; ++b)
            word |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[4 * k + b])) << (8 * b);
        words[k] = static_cast<std::int32_t>(word);
    }
    return words;
}

std::unique_ptr<TCore> LoadWords(const std::vector<std::int32_t> &words)
{
    std::ostringstream out(std::ios::binary);
    TIntWriter writer(out);
    for (std::int32_t word : words)
        writer.Write(word);
    std::istringstream in(out.str(), std::ios::binary);
    TIntReader reader(in);
    return TCore::Load(reader);
}

void PutNumber(std::vector<std::uint8_t> &out, std::uint64_t value)
{
    while (value >= 0x80) {
        out.push_back(static_cast<std::uint8_t>(value | 0x80));
        value >>= 7;
    }
    out.push_back(static_cast<std::uint8_t>(value));
}

std::uint64_t GetNumber(const std::vector<std::uint8_t> &in, std::size_t &at)
{
    std::uint64_t value = 0;
    for (int shift = 0; at < in.size(); shift += 7) {
        const std::uint8_t byte = in[at++];
        value |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
        if ((byte & 0x80) == 0)
            break;
    }
    return value;
}

} // namespace

// Computed in 32 bits: widened first, a negative word would fill the upper 32
// bits of the code with ones and take ten bytes instead of one.
std::uint64_t HistoryCoding::ZigZag(std::int32_t value)
{
    const auto bits = static_cast<std::uint32_t>(value);
    return (bits << 1) ^ (value < 0 ? 0xFFFFFFFFU : 0U);
}

std::int32_t HistoryCoding::UnZigZag(std::uint64_t value)
{
    const auto bits = static_cast<std::uint32_t>(value);
    return static_cast<std::int32_t>((bits >> 1) ^ (0U - (bits & 1U)));
}

namespace {

// Appends what turns `from` into `to`: to's length, then runs of words where
// they differ, each as the gap since the last run, its length and to's words.
// Runs a word or two apart are joined, which is shorter than a new run.
void PutDelta(std::vector<std::uint8_t> &out, const std::vector<std::int32_t> &from,
              const std::vector<std::int32_t> &to)
{
    const auto same = [&](std::size_t k) { return k < from.size() && from[k] == to[k]; };
    PutNumber(out, to.size());
    std::size_t lastEnd = 0;
    std::size_t k = 0;
    while (k < to.size()) {
        if (same(k)) {
            ++k;
            continue;
        }
        const std::size_t start = k;
        std::size_t end = k + 1;
        for (std::size_t next = end; next < to.size() && next <= end + 2; ++next)
            if (!same(next))
                end = next + 1;
        PutNumber(out, start - lastEnd);
        PutNumber(out, end - start);
        for (std::size_t w = start; w < end; ++w)
            PutNumber(out, HistoryCoding::ZigZag(to[w]));
        lastEnd = end;
        k = end;
    }
}

void ApplyDelta(std::vector<std::int32_t> &words, const std::vector<std::uint8_t> &in, std::size_t at,
                std::size_t end)
{
    words.resize(GetNumber(in, at));
    std::size_t position = 0;
    while (at < end) {
        position += GetNumber(in, at);
        const std::size_t length = GetNumber(in, at);
        for (std::size_t w = 0; w < length && position < words.size(); ++w)
            words[position++] = HistoryCoding::UnZigZag(GetNumber(in, at));
    }
}

} // namespace

TTurnHistory::TTurnHistory() = default;

TTurnHistory::~TTurnHistory() = default;

void TTurnHistory::Start(const TCore &core)
{
    Clear();
    current = SavedWords(core);
}

void TTurnHistory::Clear()
{
    current.clear();
    entries.clear();
    deltas.clear();
    done = 0;
    newestStrip = 0;
}

void TTurnHistory::Record(TTurn turn, const TCore &after, int strip)
{
    if (done < entries.size()) {
        deltas.resize(entries[done].DeltaStart);
        entries.resize(done);
    }
    std::vector<std::int32_t> words = SavedWords(after);
    entries.push_back({static_cast<std::uint32_t>(deltas.size()), strip, turn.Step, turn.Kind});
    PutDelta(deltas, words, current);
    current = std::move(words);
    done = entries.size();
}

TTurnHistory::TBack TTurnHistory::UndoTo(std::size_t target, TChance chance, int strip)
{
    if (done == entries.size())
        newestStrip = strip;
    while (done > target) {
        --done;
        const std::size_t end = done + 1 < entries.size() ? entries[done + 1].DeltaStart : deltas.size();
        ApplyDelta(current, deltas, entries[done].DeltaStart, end);
    }
    TBack back{LoadWords(current), done < entries.size() ? entries[done].Strip : strip};
    back.Core->SetChance(chance);
    return back;
}

TTurn TTurnHistory::RedoTurn() const { return {entries[done].Kind, entries[done].Step}; }

int TTurnHistory::Redone(const TCore &after)
{
    current = SavedWords(after);
    ++done;
    return done < entries.size() ? entries[done].Strip : newestStrip;
}

std::size_t TTurnHistory::Bytes() const
{
    return sizeof(*this) + current.capacity() * sizeof(std::int32_t) + entries.capacity() * sizeof(TEntry) +
           deltas.capacity();
}
