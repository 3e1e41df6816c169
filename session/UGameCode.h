// TGameCode: one game named by its settings and its seed, and its short text.
#pragma once

#include "UChance.h"
#include "UOption.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// A game is its settings and its seed: every figure, candidate, secret choice,
// debris row and bonus figure is drawn from them (TChance), by the draw rule
// the code names. The counters and the records are no part of it.
struct TGameCode {
    TOption Settings;
    std::uint64_t Seed = 0;
    int DrawRule = ::DrawRule;
    bool operator==(const TGameCode &) const = default;
};

// The text of a code: Crockford's base 32 (no I, L, O or U, so that nothing
// reads as 0 or 1), 23 symbols in groups of four, such as
// "1M3X-...-Q7K": the draw rule, the settings, the seed, and a check symbol
// that catches every single mistyped symbol and most swapped neighbours.
std::string GameCodeText(const TGameCode &code);

// Why a text is no code this program plays.
enum class TCodeFault {
    None,
    DoesNotParse,  // a symbol outside the alphabet, the wrong length, or a value no code holds
    FailsCheck,    // its check symbol does not match: a symbol was mistyped
    OutOfRange,    // a setting lies outside what the game allows (Setting names it)
    NewerDrawRule, // a later version of the game made it
};

struct TCodeReading {
    std::optional<TGameCode> Code;
    TCodeFault Fault = TCodeFault::None;
    // For OutOfRange: the setting, named as the screen reader names the
    // menu's options ("Speed", "Figures", ...).
    std::string Setting;
};

// Reads a code as a player pastes or types it: spaces, dashes and case do not
// matter, O reads as 0, I and L as 1, and a leading "plenko:" (a link) is
// dropped.
TCodeReading ReadGameCode(std::string_view text);

// The settings in a code's order, each with the name the screen reader gives
// the menu's option and its range from GameOptions (the widest, for the
// ranges that follow the board size). The order is the code's layout: it
// never changes for a draw rule once released.
struct TCodeSetting {
    const char *Name;
    TOptionId Option;
    int Low;
    int High;

    int Get(const TOption &options) const { return OptionEntry(Option).Value.Get(options.Settings()); }
    void Set(TOption &options, int value) const { options.Set(Option, value); }
};
std::span<const TCodeSetting> CodeSettings();
