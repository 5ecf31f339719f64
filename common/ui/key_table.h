#pragma once
// A screen's key table: one row per key (or run of keys) the screen takes, with what the key
// does, the words that name it in the screen's prompt and its line on the F1 page. The screens
// read their keys through their table (help_pages.h: readKeyOf, readAnswer, keyRowOf), so the
// keys a screen takes, the words that ask for them and the help that explains them are written
// once, in the table.
#include <string>
#include <string_view>

namespace kav {

// What a key does on the screen that takes it. A screen that reads its keys through its table
// switches on these.
enum class KeyAction : int {
  None = 0,       // a line of the page that names no key
  Continue,       // goes on
  Back,           // goes back to where the player was
  ShowBowling,    // the bowling card or figures
  ShowBatting,    // the batting card
  ShowCharts,     // the worm, then the Manhattan
  BatFirst,
  FieldFirst,
  SwitchView,     // between two views of the same figures
  SwitchSet,      // between two sets of figures (career and recent, all teams and yours)
  ChooseBowler,   // the digit names the bowler
  ChangeField,
  ChangeStrategy,
  MenuItem,       // the digit names the item
  ChangeLevel,
  SwitchSound,
  Quit,
  MoveHighlight,  // Up and Down, taken by the screen's own traps while it waits
  TakeHighlighted,
  Select,         // the highlighted player is chosen
  Drop,           // the highlighted player is left out
  Confirm,        // the list is taken as it stands, when it is complete
  PlayAsBowler,
  KeepWicket,
  PlayAsOther,
  QuitKeeping,    // the game ends with the tournament kept for the next start
  Run,            // the batsmen set off
  Answer,         // a typed character goes into the answer; Enter ends it
  RubOut,         // the last typed character is taken back
};

// The keys a row names, as the keyboard gives them: a character is one key (a letter in upper
// case stands for both cases), and an extended key is two bytes, a zero and its scan code, as
// `keys::kUp` is. A run of keys ("123456") is several keys with one action.
namespace rowkeys {
inline constexpr std::string_view kUpDown{"\0H\0P", 4};
inline constexpr std::string_view kSpace = " ";
inline constexpr std::string_view kEnter = "\r";
inline constexpr std::string_view kBackspace = "\b";
// Any key the page's other rows do not name (a page's only key row then takes every key).
inline constexpr std::string_view kAnyOther = "*";
// The characters of a typed answer, space to tilde, and Enter that ends it.
inline constexpr std::string_view kTypedAndEnter{"\x01\r", 2};
inline constexpr char kTypedCharacter = '\x01';
}  // namespace rowkeys
inline constexpr std::string_view kAnyOtherKey = rowkeys::kAnyOther;

// One row of a screen's key table: the keys that choose it (empty for a line that names no
// key), what it does, its line on the help page, and the words of the screen's prompt that ask
// for it (empty where the prompt does not name the key; a '\n' goes on at the prompt's next
// row).
struct KeyRow {
  std::string_view keys;
  KeyAction action = KeyAction::None;
  std::string_view line;
  std::string_view words;
  constexpr KeyRow() = default;
  // A line of the page that names no key.
  constexpr KeyRow(std::string_view prose) : line(prose) {}  // NOLINT: pages list prose lines as text
  constexpr KeyRow(const char* prose) : line(prose) {}       // NOLINT
  constexpr KeyRow(std::string_view k, KeyAction a, std::string_view l, std::string_view w = {})
      : keys(k), action(a), line(l), words(w) {}
};

// The key as a table names it: a single letter in upper case, every other key as it is. The one
// place where the case of a typed key is folded.
std::string tableKey(std::string_view typed);

// Whether the row takes the key (as the keyboard gives it; any case). A row of any other key
// answers false: it is the page's to decide (keyRowOf).
bool rowTakes(const KeyRow& row, std::string_view typed);

// The keys of a row one by one, each as the keyboard gives it.
template <typename Visit>
void forEachKey(std::string_view keys, Visit visit) {
  for (std::size_t i = 0; i < keys.size();) {
    const std::size_t length = keys[i] == '\0' && i + 1 < keys.size() ? 2 : 1;
    visit(keys.substr(i, length));
    i += length;
  }
}

// How the help page and the tests name a key: "C", "Up", "Space", "Enter", "Backspace".
std::string keyName(std::string_view key);

}  // namespace kav
