// Key reading, line input with its item rule and "Redo from start", and the text operations.
#include <gtest/gtest.h>

#include "platform/display/text_readback.h"
#include "platform/keys/key_codes.h"
#include "platform/services.h"
#include "test_backend.h"

namespace vk {
namespace {

class KeyboardTest : public test::GraphicsTest {
 protected:
  // Rows count from 1. Each row of the text grid takes 81 characters, 80 cells and one separator,
  // so row 8 starts at offset 7 * 81 = 567 and the separator is left out.
  std::string Row(int row) {
    return ReadTextGrid(CurrentScreen()).substr(static_cast<std::size_t>(row - 1) * 81, 80);
  }
};

TEST_F(KeyboardTest, ReadKeyGivesEachKeyOnceInOrderWithoutWaiting) {
  EXPECT_EQ(ReadKey(), "");
  // The length is given because the key starts with a zero byte, at which a plain C string would
  // end.
  backend.keys = {"a", std::string("\0S", 2), "\r"};
  EXPECT_EQ(ReadKey(), "a");
  EXPECT_EQ(ReadKey(), std::string("\0S", 2));
  EXPECT_EQ(ReadKey(), "\r");
  EXPECT_EQ(ReadKey(), "");
}

struct LineCase {
  // Ends in Enter, which completes the line.
  const char* typed;
  const char* item;
};

TEST_F(KeyboardTest, InputLineTakesOneItem) {
  const LineCase cases[] = {
      {"\r", ""},
      {"  bob  \r", "bob"},  // blanks around an unquoted item go
      {"\"one, two\"\r", "one, two"},
      {"  \"quoted\"   \r", "quoted"},
      {"\"open quote\r", "open quote"},
      {"abx\bc\r", "abc"},            // Backspace deletes the character before the cursor
      {"wrong\x1bright\r", "right"},  // Esc clears the line
      {"\t x\r", "x"},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.typed);
    backend.Type(c.typed);
    LocateText(8, 10);
    EXPECT_EQ(InputLine("ENTER YOUR NAME:  "), c.item);
    // A key left over would be read as the start of the next case's line.
    EXPECT_TRUE(backend.keys.empty());
  }
}

TEST_F(KeyboardTest, InputLineShowsThePromptAndTheTypedTextAndStaysOnTheLine) {
  backend.Type("Robert\r");
  LocateText(8, 10);
  EXPECT_EQ(InputLine("ENTER YOUR NAME:  "), "Robert");
  // Column 10 is offset 9; 18 characters of prompt and 6 of name end at offset 33, so the cursor
  // stands in column 34.
  EXPECT_EQ(Row(8).substr(9, 24), "ENTER YOUR NAME:  Robert");
  EXPECT_EQ(Row(8).substr(33), std::string(47, ' '));  // the caret is gone
  EXPECT_EQ(CurrentText().row, 8);
  EXPECT_EQ(CurrentText().column, 34);
}

TEST_F(KeyboardTest, MoreThanOneItemIsRefusedWithRedoFromStart) {
  // Both lines are queued at once: the refused one uses up its own Enter, and the repeated prompt
  // reads the second.
  backend.Type("one, two\r\"one, two\"\r");
  LocateText(8, 10);
  EXPECT_EQ(InputLine("NAME: "), "one, two");
  EXPECT_EQ(Row(9).substr(0, 15), "Redo from start");
  EXPECT_EQ(Row(10).substr(0, 16), "NAME: \"one, two\"");
  backend.Type("\"a\" b\r\"a\"  \r");  // text after a closing quote is refused too
  EXPECT_EQ(InputLine("NAME: "), "a");
}

TEST_F(KeyboardTest, LinesHoldAtMost255Characters) {
  // The 256th character is dropped with a beep, while the Enter after it still ends the line.
  backend.Type(std::string(256, 'x') + "\r");
  LocateText(1, 1);
  EXPECT_EQ(InputLine(""), std::string(255, 'x'));
  EXPECT_EQ(backend.beeps, 1);
}

// A typed character with no plain form is refused as one past the line's end: a beep,
// and the line goes on without it.
TEST_F(KeyboardTest, AnUnusableCharacterBeepsAndIsLeftOut) {
  backend.Type("Bo");
  backend.keys.emplace_back(keys::Unusable);
  backend.Type("b\r");
  LocateText(1, 1);
  EXPECT_EQ(InputLine(""), "Bob");
  EXPECT_EQ(backend.beeps, 1);
}

TEST(TextOperationsTest, UpperCaseAndTrimTouchOnlyLettersAndBlanks) {
  EXPECT_EQ(ToUpper("bob 9z\xe4\t"), "BOB 9Z\xe4\t");
  EXPECT_EQ(ToUpper(std::string("\0o", 2)), std::string("\0O", 2));
  EXPECT_EQ(TrimLeft("   "), "");
  // A tab is not a blank to the trims, though InputLine drops one before an item.
  EXPECT_EQ(TrimLeft("\t a "), "\t a ");
  EXPECT_EQ(TrimLeft("  a b "), "a b ");
  EXPECT_EQ(TrimRight("BOB       "), "BOB");
  EXPECT_EQ(TrimRight("a\t"), "a\t");
}

}  // namespace
}  // namespace vk
