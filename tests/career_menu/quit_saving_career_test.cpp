// The career menu's quit: the shared question on row 25, and the career saved before the program
// ends on "y".
#include <gtest/gtest.h>

#include <string>

#include "career_menu/quit_saving_career.h"
#include "common/harness/exit_codes.h"
#include "common/screen/screen_services.h"
#include "tests/support/page_text.h"
#include "tests/support/scripted_services.h"

namespace kav {
namespace {

using test::textAt;

TEST(PromptAskQuitFromMenu, TheCareerMenuVariantAsksOnRow25AndSavesBeforeEnding) {
  for (const char* answer : {"y", "n"}) {
    auto s = test::headlessServices(std::string("<when \"QUIT(Y/N)?\"> ") + answer, ScreenMode::Graphics);
    int saves = 0;
    bool yes = answer[0] == 'y';
    try {
      askQuitSavingCareer(*s, [&] {
        ++saves;
        EXPECT_EQ(textAt(*s, 25, 70, 10), "QUIT(Y/N)?");  // still asking: saved before the end
      });
      EXPECT_FALSE(yes);
      EXPECT_EQ(textAt(*s, 25, 70, 10), std::string(10, ' '));
    } catch (const ProgramExit& e) {
      EXPECT_TRUE(yes);
      EXPECT_EQ(e.code, kav::kExitNormal);
    }
    EXPECT_EQ(saves, yes ? 1 : 0) << answer;
  }
}

}  // namespace
}  // namespace kav
