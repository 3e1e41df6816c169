#include "UGameCode.h"

#include "UChance.h"

#include <array>
#include <cstddef>
#include <vector>

namespace {

constexpr std::string_view Alphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr int Radix = 32;
constexpr int SymbolBits = 5;

// The layout of draw rule 1, in symbols: the rule, the settings, the seed (65
// bits for its 64), the check.
constexpr int RuleSymbols = 1;
constexpr int SettingsSymbols = 8;
constexpr int SeedSymbols = 13;
constexpr int CodeSymbols = RuleSymbols + SettingsSymbols + SeedSymbols + 1;
constexpr int GroupSymbols = 4;

// The value of a symbol as a player may type it, or -1.
int SymbolValue(char c)
{
    if (c >= 'a' && c <= 'z')
        c = static_cast<char>(c - 'a' + 'A');
    if (c == 'O')
        c = '0';
    if (c == 'I' || c == 'L')
        c = '1';
    const std::size_t at = Alphabet.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// Luhn's check taken to base 32: every single changed symbol and every swap
// of two neighbours but the pair that doubling leaves apart by 31 changes the
// sum. `symbols` run from the first to the last; the check is to be appended.
int CheckSymbol(const std::vector<int> &symbols)
{
    int sum = 0;
    bool doubled = true;
    for (auto at = symbols.rbegin(); at != symbols.rend(); ++at) {
        int addend = doubled ? 2 * *at : *at;
        addend = addend / Radix + addend % Radix;
        sum += addend;
        doubled = !doubled;
    }
    return (Radix - sum % Radix) % Radix;
}

int BitsFor(int span)
{
    int bits = 0;
    while ((span >> bits) != 0)
        ++bits;
    return bits;
}

// Bits written and read from the most significant end.
class TBitWriter {
public:
    void Put(std::uint64_t value, int bits)
    {
        for (int bit = bits - 1; bit >= 0; --bit)
            this->bits.push_back(((value >> bit) & 1) != 0);
    }
    std::vector<int> Symbols() const
    {
        std::vector<int> symbols;
        for (std::size_t at = 0; at + SymbolBits <= bits.size(); at += SymbolBits) {
            int value = 0;
            for (int bit = 0; bit < SymbolBits; ++bit)
                value = value << 1 | (bits[at + static_cast<std::size_t>(bit)] ? 1 : 0);
            symbols.push_back(value);
        }
        return symbols;
    }
    std::size_t Size() const { return bits.size(); }

private:
    std::vector<bool> bits;
};

class TBitReader {
public:
    TBitReader(const std::vector<int> &symbols, std::size_t first, std::size_t count)
    {
        for (std::size_t at = first; at < first + count; ++at)
            for (int bit = SymbolBits - 1; bit >= 0; --bit)
                bits.push_back(((symbols[at] >> bit) & 1) != 0);
    }
    std::uint64_t Take(int count)
    {
        std::uint64_t value = 0;
        for (int bit = 0; bit < count; ++bit)
            value = value << 1 | (bits[next++] ? 1 : 0);
        return value;
    }
    std::size_t Left() const { return bits.size() - next; }

private:
    std::vector<bool> bits;
    std::size_t next = 0;
};

} // namespace

namespace {

constexpr TCodeSetting CodeSetting(TOptionId id, const char *name)
{
    return {name, id, OptionEntry(id).Low, OptionEntry(id).High};
}

// Width and Height come before Speed and Level, whose ranges they bound, as
// the options' own table sets them.
constexpr std::array<TCodeSetting, GameOptions.size()> CodeLayout{{
    CodeSetting(TOptionId::Width, "Width"),
    CodeSetting(TOptionId::Height, "Height"),
    CodeSetting(TOptionId::Speed, "Speed"),
    CodeSetting(TOptionId::Level, "Level"),
    CodeSetting(TOptionId::Limited, "Game mode"),
    CodeSetting(TOptionId::FigureLimit, "Figures"),
    CodeSetting(TOptionId::NextCount, "Next choices"),
    CodeSetting(TOptionId::Skill, "Skill"),
    CodeSetting(TOptionId::RotateLeft, "Rotate"),
    CodeSetting(TOptionId::LevelChange, "Level up on clear"),
    CodeSetting(TOptionId::Invisible, "Invisible blocks"),
}};

} // namespace

std::span<const TCodeSetting> CodeSettings() { return CodeLayout; }

std::string GameCodeText(const TGameCode &code)
{
    // The settings as a game takes them: the speed and level within what the
    // board allows.
    const TOption settings(code.Settings.Settings());
    TBitWriter writer;
    writer.Put(static_cast<std::uint64_t>(code.DrawRule), RuleSymbols * SymbolBits);
    for (const TCodeSetting &setting : CodeSettings())
        writer.Put(static_cast<std::uint64_t>(setting.Get(settings) - setting.Low),
                   BitsFor(setting.High - setting.Low));
    writer.Put(0, static_cast<int>((RuleSymbols + SettingsSymbols) * SymbolBits - writer.Size()));
    writer.Put(0, SeedSymbols * SymbolBits - 64);
    writer.Put(code.Seed, 64);
    std::vector<int> symbols = writer.Symbols();
    symbols.push_back(CheckSymbol(symbols));

    std::string text;
    for (std::size_t at = 0; at < symbols.size(); ++at) {
        if (at > 0 && at % GroupSymbols == 0)
            text += '-';
        text += Alphabet[static_cast<std::size_t>(symbols[at])];
    }
    return text;
}

namespace {

TCodeReading Fault(TCodeFault why, std::string setting = {}) { return TCodeReading{std::nullopt, why, std::move(setting)}; }

// The text without a link's scheme, and the slashes some desktops add after it.
std::string_view WithoutScheme(std::string_view text)
{
    constexpr std::string_view Scheme = "plenko:";
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    if (text.size() < Scheme.size())
        return text;
    for (std::size_t at = 0; at < Scheme.size(); ++at)
        if ((text[at] | 0x20) != Scheme[at])
            return text;
    text.remove_prefix(Scheme.size());
    while (!text.empty() && text.front() == '/')
        text.remove_prefix(1);
    return text;
}

// The symbols' values, blanks and dashes passed over; none for a character
// that is no symbol, or for far too many of them.
std::optional<std::vector<int>> SymbolsOf(std::string_view text)
{
    std::vector<int> symbols;
    for (const char c : text) {
        if (c == ' ' || c == '-' || c == '\t' || c == '\n' || c == '\r')
            continue;
        const int value = SymbolValue(c);
        if (value < 0 || symbols.size() > 2 * CodeSymbols)
            return std::nullopt;
        symbols.push_back(value);
    }
    return symbols;
}

// The settings the symbols after the rule name, into the code; a fault when
// one is out of range or the bits past them are not zero.
std::optional<TCodeReading> ReadSettings(const std::vector<int> &symbols, TGameCode &code)
{
    TBitReader settingBits(symbols, RuleSymbols, SettingsSymbols);
    for (const TCodeSetting &setting : CodeSettings()) {
        const auto raw = settingBits.Take(BitsFor(setting.High - setting.Low));
        const long long value = setting.Low + static_cast<long long>(raw);
        if (value > setting.High)
            return Fault(TCodeFault::OutOfRange, setting.Name);
        // The setter clamps to what the settings before allow (the speed to
        // the width): a value it changes is out of range.
        setting.Set(code.Settings, static_cast<int>(value));
        if (setting.Get(code.Settings) != value)
            return Fault(TCodeFault::OutOfRange, setting.Name);
    }
    if (settingBits.Take(static_cast<int>(settingBits.Left())) != 0)
        return Fault(TCodeFault::DoesNotParse);
    return std::nullopt;
}

} // namespace

TCodeReading ReadGameCode(std::string_view text)
{
    std::optional<std::vector<int>> read = SymbolsOf(WithoutScheme(text));
    if (!read || read->size() < 2)
        return Fault(TCodeFault::DoesNotParse);
    std::vector<int> &symbols = *read;
    // The check and the rule come first, whatever the length: a later rule
    // may lay its code out otherwise, and still ends in the check.
    const int check = symbols.back();
    symbols.pop_back();
    if (CheckSymbol(symbols) != check)
        return Fault(TCodeFault::FailsCheck);
    const int rule = symbols.front();
    if (rule > DrawRule)
        return Fault(TCodeFault::NewerDrawRule);
    if (rule < 1 || symbols.size() != CodeSymbols - 1)
        return Fault(TCodeFault::DoesNotParse);

    TGameCode code;
    code.DrawRule = rule;
    if (std::optional<TCodeReading> fault = ReadSettings(symbols, code))
        return std::move(*fault);
    TBitReader seedBits(symbols, RuleSymbols + SettingsSymbols, SeedSymbols);
    if (seedBits.Take(SeedSymbols * SymbolBits - 64) != 0)
        return Fault(TCodeFault::DoesNotParse);
    code.Seed = seedBits.Take(64);
    return {std::move(code), TCodeFault::None, {}};
}
