// The tables of Latin forms: Latin letters with marks by their base letters, Greek by its
// standard letter-for-letter transliteration, Cyrillic as passports spell it.
#include "platform/keys/latin_forms.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

namespace vk {

namespace {

// In the letter runs below, '-' stands for a character with no Latin form and '*' for one
// spelled with more than one letter, which the list of spelled letters gives.
constexpr char NoForm = '-';
constexpr char Spelled = '*';

// Letters one after the other from `first`, each given as its one base letter.
struct LetterRun {
  char32_t first;
  std::string_view letters;
};

// Letters in capital and small pairs from `first` (capital first), each pair given as the
// capital's base letter.
struct PairRun {
  char32_t first;
  std::string_view capitals;
};

// Letters each spelled out in full, in code point order.
struct SpelledLetter {
  char32_t codePoint;
  std::string_view form;
};

constexpr LetterRun LetterRuns[] = {
    // Latin-1 Supplement, from A WITH GRAVE to Y WITH DIAERESIS; the multiplication and
    // division signs have no Latin form.
    {0x00C0,
     "AAAAAA*C"
     "EEEEIIII"
     "DNOOOOO-"
     "OUUUUY**"
     "aaaaaa*c"
     "eeeeiiii"
     "dnooooo-"
     "ouuuuy*y"},
    // Latin Extended-A, A WITH MACRON to LONG S: the kra is a k, the long s an s, N
    // PRECEDED BY APOSTROPHE an n.
    {0x0100,
     "AaAaAaCc"
     "CcCcCcDd"
     "DdEeEeEe"
     "EeEeGgGg"
     "GgGgHhHh"
     "IiIiIiIi"
     "Ii**JjKk"
     "kLlLlLlL"
     "lLlNnNnN"
     "nnNnOoOo"
     "Oo**RrRr"
     "RrSsSsSs"
     "SsTtTtTt"
     "UuUuUuUu"
     "UuUuWwYy"
     "YZzZzZzs"},
    // Latin Extended-B: F WITH HOOK, U WITH HORN; LETTER J WITH CARON.
    {0x0191, "Ff"},
    {0x01AF, "Uu"},
    {0x01F0, "j"},
    // Latin Extended Additional: H WITH LINE BELOW to LONG S WITH DOT ABOVE.
    {0x1E96, "htwyas"},
    // The Greek vowels with tonos and dialytika, capital ALPHA WITH TONOS to small OMEGA
    // WITH TONOS; the ano teleia and the unassigned places between have no Latin form.
    {0x0386, "A-EII-O-YOi"},
    {0x03AA, "IYaeiiy"},
    {0x03CA, "iyoyo"},
};

constexpr PairRun PairRuns[] = {
    // Latin Extended-B: O WITH HORN, Z WITH STROKE, the pinyin vowels with caron and with
    // diaeresis and a tone, A WITH DIAERESIS AND MACRON to O WITH OGONEK AND MACRON, G
    // WITH ACUTE, N WITH GRAVE to O WITH STROKE AND ACUTE, the double graves and inverted
    // breves, S and T WITH COMMA BELOW, H WITH CARON, and A WITH DOT ABOVE to Y WITH MACRON.
    {0x01A0, "O"},
    {0x01B5, "Z"},
    {0x01CD, "AIOUUUUU"},
    {0x01DE, "AA*GGKOO"},
    {0x01F4, "G"},
    {0x01F8, "NA*O"},
    {0x0200, "AAEEIIOORRUUST"},
    {0x021E, "H"},
    {0x0226, "AEOOOOY"},
    // Latin Extended Additional: A WITH RING BELOW to Z WITH LINE BELOW, then the
    // Vietnamese vowels, A WITH DOT BELOW to Y WITH TILDE.
    {0x1E00, "ABBBCDDDDDEEEEEFGHHHHHIIKKKLLLLMMMNNNNOOOOPPRRRRSSSSSTTTTUUUUUVVWWWWWXXYZZZ"},
    {0x1EA0, "AAAAAAAAAAAAEEEEEEEEIIOOOOOOOOOOOOUUUUUUUYYYY"},
};

constexpr SpelledLetter SpelledLetters[] = {
    {0x00A0, " "},  // NO-BREAK SPACE
    {0x00AA, "a"},  // FEMININE ORDINAL INDICATOR
    {0x00AD, ""},   // SOFT HYPHEN, which shows only where a line breaks
    {0x00BA, "o"},  // MASCULINE ORDINAL INDICATOR
    {0x00C6, "AE"}, {0x00DE, "TH"}, {0x00DF, "ss"}, {0x00E6, "ae"}, {0x00FE, "th"}, {0x0132, "IJ"},
    {0x0133, "ij"}, {0x0152, "OE"}, {0x0153, "oe"}, {0x01C4, "DZ"}, {0x01C5, "Dz"}, {0x01C6, "dz"},
    {0x01C7, "LJ"}, {0x01C8, "Lj"}, {0x01C9, "lj"}, {0x01CA, "NJ"}, {0x01CB, "Nj"}, {0x01CC, "nj"},
    {0x01E2, "AE"}, {0x01E3, "ae"}, {0x01F1, "DZ"}, {0x01F2, "Dz"}, {0x01F3, "dz"}, {0x01FC, "AE"},
    {0x01FD, "ae"}, {0x0490, "G"},   // CYRILLIC CAPITAL LETTER GHE WITH UPTURN
    {0x0491, "g"},  {0x1E9E, "SS"},  // LATIN CAPITAL LETTER SHARP S
    {0x3000, " "},                   // IDEOGRAPHIC SPACE
};

// Greek, ALPHA to OMEGA: the capitals' forms, in the order of the small letters, where
// FINAL SIGMA stands between RHO and SIGMA (as the capitals have a gap there).
constexpr std::array<std::string_view, 25> GreekLetters = {
    "A", "V", "G", "D", "E", "Z", "I", "TH", "I", "K",  "L",  "M", "N",
    "X", "O", "P", "R", "S", "S", "T", "Y",  "F", "CH", "PS", "O",
};
constexpr std::size_t FinalSigma = 17;

// Cyrillic, A to YA, and the letters of the other Slavic alphabets that stand before and
// after them, IE WITH GRAVE to DZHE: the capitals' forms. The hard sign is IE and the
// soft sign is left out, as passports write them.
constexpr std::array<std::string_view, 32> CyrillicLetters = {
    "A", "B", "V", "G", "D", "E",  "ZH", "Z",  "I",  "I",    "K",  "L", "M", "N", "O",  "P",
    "R", "S", "T", "U", "F", "KH", "TS", "CH", "SH", "SHCH", "IE", "Y", "",  "E", "IU", "IA",
};
constexpr std::array<std::string_view, 16> CyrillicExtraLetters = {
    "E", "E", "D", "G", "IE", "DZ", "I", "I", "J", "LJ", "NJ", "C", "K", "I", "U", "DZ",
};

// Letters whose forms a table gives as capitals, from `first` on; the small letters'
// forms are the same in small letters.
struct TransliterationRun {
  char32_t first;
  std::span<const std::string_view> forms;
  bool small;
};

constexpr std::span<const std::string_view> GreekCapitals = GreekLetters;

const TransliterationRun TransliterationRuns[] = {
    {0x0391, GreekCapitals.first(FinalSigma), false},
    {0x03A3, GreekCapitals.subspan(FinalSigma + 1), false},
    {0x03B1, GreekLetters, true},
    {0x0400, CyrillicExtraLetters, false},
    {0x0410, CyrillicLetters, false},
    {0x0430, CyrillicLetters, true},
    {0x0450, CyrillicExtraLetters, true},
};

std::string InSmallLetters(std::string_view form) {
  std::string small(form);
  for (char& c : small)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return small;
}

std::optional<std::string> FromSpelled(char32_t codePoint) {
  const auto* found = std::lower_bound(
      std::begin(SpelledLetters), std::end(SpelledLetters), codePoint,
      [](const SpelledLetter& letter, char32_t wanted) { return letter.codePoint < wanted; });
  if (found == std::end(SpelledLetters) || found->codePoint != codePoint) return std::nullopt;
  return std::string(found->form);
}

// A letter of a run: its base letter, or no value for none (and for a spelled letter,
// which the spelled list has answered before).
std::optional<std::string> FromLetter(char letter) {
  if (letter == NoForm || letter == Spelled) return std::nullopt;
  return std::string(1, letter);
}

// Whether `codePoint` lies in a run of `length` letters from `first`, and where.
bool InRun(char32_t codePoint, char32_t first, std::size_t length, std::size_t& index) {
  if (codePoint < first || codePoint - first >= length) return false;
  index = codePoint - first;
  return true;
}

std::optional<std::string> FromRuns(char32_t codePoint) {
  std::size_t index = 0;
  for (const LetterRun& run : LetterRuns)
    if (InRun(codePoint, run.first, run.letters.size(), index)) return FromLetter(run.letters[index]);
  for (const PairRun& run : PairRuns) {
    if (!InRun(codePoint, run.first, 2 * run.capitals.size(), index)) continue;
    const std::optional<std::string> capital = FromLetter(run.capitals[index / 2]);
    if (!capital) return std::nullopt;
    return index % 2 == 0 ? *capital : InSmallLetters(*capital);
  }
  for (const TransliterationRun& run : TransliterationRuns) {
    if (!InRun(codePoint, run.first, run.forms.size(), index)) continue;
    return run.small ? InSmallLetters(run.forms[index]) : std::string(run.forms[index]);
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> LatinFormOf(char32_t codePoint) {
  if (codePoint < 0x80) return std::string(1, static_cast<char>(codePoint));
  // Combining marks that sit on the letter before them (a decomposed é is e and one),
  // and the joiners and variation selectors that only shape the characters beside them.
  if ((codePoint >= 0x0300 && codePoint <= 0x036F) || (codePoint >= 0x200B && codePoint <= 0x200D) ||
      (codePoint >= 0xFE00 && codePoint <= 0xFE0F))
    return std::string();
  // The full-width forms of the printable ASCII characters, as East Asian keyboards type them.
  if (codePoint >= 0xFF01 && codePoint <= 0xFF5E)
    return std::string(1, static_cast<char>(codePoint - 0xFEE0));
  if (std::optional<std::string> spelled = FromSpelled(codePoint)) return spelled;
  return FromRuns(codePoint);
}

}  // namespace vk
