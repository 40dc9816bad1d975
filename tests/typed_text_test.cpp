// Typed text as key texts: letters of any alphabet with a Latin form as their plain
// letters, everything else as the unusable key, malformed bytes included.
#include "platform/keys/typed_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/keys/latin_forms.h"

namespace vk {
namespace {

// The keys of a typed text written out: each key of one character as itself, the unusable
// key as "#" (a key of any other length would show as "?").
std::string Shown(const std::vector<std::string>& keys) {
  std::string shown;
  for (const std::string& key : keys) {
    if (key.size() == 1) {
      shown += key;
    } else {
      shown += key == std::string("\0\0", 2) ? "#" : "?";
    }
  }
  return shown;
}

struct TypedCase {
  const char* typed;
  const char* keys;
};

TEST(TypedKeyTextsTest, LettersWithALatinFormComeAsTheirPlainLetters) {
  const TypedCase cases[] = {
      // Plain ASCII, control characters included, is its own.
      {"Bob 9+~", "Bob 9+~"},
      {"a\tb", "a\tb"},
      // Latin-1 Supplement: base letters, ligatures and letters of their own spelled out.
      {"Jos\xC3\xA9", "Jose"},
      {"M\xC3\xBCller", "Muller"},
      {"\xC3\x91\x61nd\xC3\xBA", "Nandu"},
      {"\xC3\x80\xC3\x85\xC3\x87\xC3\x88\xC3\x8F\xC3\x90\xC3\x98\xC3\x9D", "AACEIDOY"},
      {"\xC3\xA0\xC3\xA5\xC3\xA7\xC3\xA8\xC3\xAF\xC3\xB0\xC3\xB8\xC3\xBD\xC3\xBF", "aaceidoyy"},
      {"\xC3\x9F", "ss"},
      {"\xC3\x86\xC3\xA6", "AEae"},
      {"\xC3\x9E\xC3\xBE", "THth"},
      {"\xC2\xAA\xC2\xBA", "ao"},  // the ordinal indicators
      {"a\xC2\xA0"
       "b",
       "a b"},  // a no-break space is a blank
      {"ab\xC2\xAD"
       "c",
       "abc"},  // a soft hyphen shows nothing
      // Latin Extended-A, from both ends and the letters that break its pairs.
      {"\xC4\x80\xC4\x81", "Aa"},
      {"\xC5\x81\xC3\xB3\x64\xC5\xBA", "Lodz"},
      {"\xC4\x90\xC4\x91\xC4\xA6\xC4\xA7\xC5\xA6\xC5\xA7", "DdHhTt"},
      {"\xC4\xB0\xC4\xB1", "Ii"},
      {"\xC4\xB2\xC4\xB3\xC5\x92\xC5\x93", "IJijOEoe"},
      {"\xC4\xB8\xC5\x89\xC5\x8A\xC5\x8B", "knNn"},
      {"\xC5\xB8\xC5\xB9\xC5\xBE\xC5\xBF", "YZzs"},
      {"\xC5\xA0\x6B\x6F\x64\x61", "Skoda"},
      // Latin Extended-B: Romanian, Vietnamese horns, pinyin, the digraphs.
      {"\xC8\x98\xC8\x99\xC8\x9A\xC8\x9B", "SsTt"},
      {"\xC6\xA0\xC6\xA1\xC6\xAF\xC6\xB0", "OoUu"},
      {"\xC7\x8D\xC7\x9C", "Au"},
      {"\xC7\x84\xC7\x85\xC7\x86\xC7\x89\xC7\x8C", "DZDzdzljnj"},
      {"\xC7\xBC\xC7\xBF\xC6\x92", "AEof"},
      // Latin Extended Additional: Welsh, the capital sharp s, Vietnamese tones.
      {"\xE1\xBA\x80\xE1\xBB\xB3", "Wy"},
      {"\xE1\xBA\x9E", "SS"},
      {"Nguy\xE1\xBB\x85n", "Nguyen"},
      {"\xE1\xB8\x80\xE1\xBA\x95\xE1\xBA\xA0\xE1\xBB\xB9", "AzAy"},
      // A letter and its combining accent, as a decomposing keyboard types it.
      {"Jose\xCC\x81", "Jose"},
      // Greek, letter for letter, accents dropped.
      {"\xCE\x98\xCE\xB5\xCF\x83\xCF\x83\xCE\xB1\xCE\xBB\xCE\xBF\xCE\xBD\xCE\xAF\xCE\xBA\xCE\xB7",
       "THessaloniki"},
      {"\xCE\xA8\xCE\xA7\xCF\x88\xCF\x87\xCF\x82", "PSCHpschs"},
      {"\xCE\x86\xCE\x8F\xCE\xB0\xCF\x8E", "AOyo"},
      // Cyrillic, as passports spell it: the hard sign as ie, the soft sign left out.
      {"\xD0\xA9\xD1\x83\xD0\xBA\xD0\xB0", "SHCHuka"},
      {"\xD0\xAE\xD0\xBB\xD0\xB8\xD1\x8F", "IUliia"},
      {"\xD0\x9C\xD0\xB0\xD0\xBB\xD1\x8C\xD1\x87\xD0\xB8\xD0\xBA", "Malchik"},
      {"\xD0\xBE\xD0\xB1\xD1\x8A\xD0\xB5\xD0\xBA\xD1\x82", "obieekt"},
      {"\xD0\x82\xD0\xBE\xD1\x80\xD1\x92\xD0\xB5", "Dorde"},
      {"\xD0\x87\xD0\xB6\xD0\xB0\xD0\xBA", "Izhak"},
      {"\xD0\x89\xD1\x9F\xD2\x90\xD2\x91", "LJdzGg"},
      // Full-width forms, as an East Asian keyboard types Latin letters.
      {"\xEF\xBC\xA1\xEF\xBD\x82\xEF\xBC\x91\xE3\x80\x80", "Ab1 "},
  };
  for (const TypedCase& c : cases) EXPECT_EQ(Shown(TypedKeyTexts(c.typed)), c.keys) << c.typed;
}

TEST(TypedKeyTextsTest, WhatHasNoLatinFormIsTheUnusableKeyOnce) {
  const TypedCase cases[] = {
      {"a\xE6\x97\xA5"
       "b",
       "a#b"},                                  // an ideograph
      {"\xF0\x9F\x98\x80", "#"},                // an emoji beyond the first plane, once
      {"\xE2\x9D\xA4\xEF\xB8\x8F", "#"},        // an emoji and its variation selector
      {"\xE2\x82\xAC\xC3\x97\xC3\xB7", "###"},  // the euro, multiplication and division signs
      {"\xCE\x87\xD2\x9A", "##"},               // the ano teleia; a Cyrillic letter not in the table
      {"\xC2\x85", "#"},                        // a control character beyond ASCII
      // Malformed UTF-8, byte by byte: a stray continuation, a sequence cut short, an
      // overlong form, a surrogate, a value past the last code point.
      {"a\x80z", "a#z"},
      {"a\xC3", "a#"},
      {"\xE6\x97z", "##z"},
      {"\xC0\xAF", "##"},
      {"\xED\xA0\x80", "###"},
      {"\xF4\x90\x80\x80", "####"},
  };
  for (const TypedCase& c : cases) EXPECT_EQ(Shown(TypedKeyTexts(c.typed)), c.keys) << c.typed;
}

// Whatever the tables hold, a form is plain printable ASCII (or nothing): a slip in a
// table would hand the line editor a character it cannot show or a player's name could
// not be written with.
TEST(LatinFormOfTest, EveryFormBeyondAsciiIsPrintableAscii) {
  for (char32_t codePoint = 0x80; codePoint <= 0x10FFFF; ++codePoint) {
    const std::optional<std::string> form = LatinFormOf(codePoint);
    if (!form) continue;
    for (const char c : *form) {
      ASSERT_TRUE(c >= 32 && c <= 126) << "U+" << std::hex << static_cast<unsigned>(codePoint);
    }
  }
}

}  // namespace
}  // namespace vk
