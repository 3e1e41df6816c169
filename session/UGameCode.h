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

// The one mapping between the settings and a code's fields, in the code's
// order: each field's name, how it is read from and written to the options,
// and its range, taken from what the options' setters allow (the widest, for
// the ranges that follow the board size).
struct TCodeSetting {
    const char *Name;
    int (*Get)(const TOption &);
    void (*Set)(TOption &, int);
    int Low;
    int High;
};
std::span<const TCodeSetting> CodeSettings();
