// The career menu program between tournaments: start-up and the year of the cycle, the screens
// after a tournament, the main menu with its keys, the quit dialog that saves, the hand-over.
#include <array>
#include <iostream>
#include <memory>
#include <string>

#include "career_menu/averages_screen.h"
#include "career_menu/career_menu_flow.h"
#include "career_menu/career_page.h"
#include "career_menu/rules/domestic_averages.h"
#include "career_menu/end_of_cycle.h"
#include "career_menu/international_table.h"
#include "career_menu/qualification.h"
#include "career_menu/quit_saving_career.h"
#include "career_menu/results_of_year.h"
#include "career_menu/rules/squad_list.h"
#include "career_menu/squad_selection.h"
#include "career_menu/this_years_tournaments.h"
#include "career_menu/year_one_records.h"
#include "career_menu/rules/tournaments_of_year.h"
#include "common/files/save_set.h"
#include "common/harness/exit_codes.h"
#include "common/rules/random_generator.h"
#include "common/ui/damage_report.h"
#include "common/ui/help_pages.h"
#include "common/ui/prompts.h"
#include "common/ui/text_screen.h"
#include "scorebook/scorebook_files.h"

namespace kav {

namespace {

constexpr Real kPhaseStep = 0.13f;
constexpr Real kPhaseLimit = 1000.0f;

// The user record and the position file with the scorebook of the matches the menu decided, in
// one save: the matches the scorebook holds are exactly those the save set keeps.
// When the scorebook could not be written now, `behind` says why: its entries are kept due;
// `followed` says what the save moved aside of a set given up for the one before it.
FileError saveCareerFiles(CareerState& state, Int16 resumeFlag, FileError& behind, ScorebookFollowed& followed) {
  state.save.user.resumeFlag = resumeFlag;
  UserRecord user = state.save.user;
  user.userName = state.team(state.userTeam()).captainName;
  ScorebookSave scorebook = scorebookSave(state.playedMatches, state.save.squad, &user, state.teamName(state.userTeam()));
  if (!scorebook.ok) return scorebook.failure;
  const FileError e = commitWithScorebook(
      scorebook, [&](std::span<const SaveFile> files) { return saveMenuSaveSet(state.save, resumeFlag, files); });
  if (e.ok()) state.playedMatches.clear();
  behind = scorebook.notWritten;
  followed = e.ok() ? scorebook.followed : ScorebookFollowed{};
  return e;
}

// Saves and ends when the window is closed at the menu: there is no screen left to report on,
// so a save that failed is told on the error output.
[[noreturn]] void saveAndEnd(ScreenServices& s, CareerState& state) {
  FileError behind;
  ScorebookFollowed followed;
  if (FileError e = saveCareerFiles(state, kResumeAfterMenuSave, behind, followed)) {
    std::cerr << "kavmenu.bin: the career could not be saved: " << e.message() << "\n"
              << failedSaveOutcome(e, "The career is") << "\n";
    s.endProgram(kExitFailure);
  }
  if (followed.moved) std::cerr << "kavmenu.bin: " << scorebookFollowedText(followed) << "\n";
  if (behind) std::cerr << "kavmenu.bin: " << scorebookBehindText(behind) << "\n";
  s.endProgram(kExitNormal);
}

// The key loop of one drawing of the menu: animates, answers L, S and Q, returns a digit 1..6.
int readMenuChoice(ScreenServices& s, CareerState& state) {
  HelpScope help(s, HelpScreen::CareerMainMenu);
  Real phase = 0.0f;
  for (;;) {
    const std::string key = s.pollKey();
    const KeyRow* row = keyRowOf(HelpScreen::CareerMainMenu, key);
    const KeyAction action = row != nullptr ? row->action : KeyAction::None;
    if (phase < kPhaseLimit) {
      drawMenuBalls(s, phase);
      phase += kPhaseStep;
    } else {
      phase = 0.0f;
    }
    UserRecord& user = state.save.user;
    if (action == KeyAction::ChangeLevel) {
      user.level = static_cast<Int16>(user.level < kMaxLevel ? user.level + 1 : 1);
      showLevel(s, state);
    } else if (action == KeyAction::SwitchSound) {
      user.soundOn = static_cast<Int16>(~user.soundOn);
      showSound(s, state);
    } else if (action == KeyAction::Quit) {
      // "QUIT(Y/N)?" at row 25: Y saves and ends, any other key erases the question.
      askQuitSavingCareer(s, [&s, &state] { saveCareer(s, state); });
    }
    if (action == KeyAction::MenuItem) return key[0] - '0';
  }
}

// Menu item 2. The screen is left only with every quota met, so a window closed half-way
// through saves the squad as the menu held it when the screen was entered, as Q answered with Y
// at the menu would; the half-chosen marks would otherwise come back as a squad list with the
// wrong players in its places (a bowler keeping wicket, a player listed twice).
void selectSquadFromMenu(ScreenServices& s, CareerState& state) {
  std::array<Int16, kSquadSize + 1> marksOnEntry{};
  for (int p = 1; p <= kSquadSize; ++p) {
    marksOnEntry[p] = state.save.squad[p].squadMark;
  }
  s.setCloseHandler([&s, &state, marksOnEntry] {
    for (int p = 1; p <= kSquadSize; ++p) {
      state.save.squad[p].squadMark = marksOnEntry[p];
    }
    saveAndEnd(s, state);
  });
  runSquadSelection(s, state);
  s.setCloseHandler([&s, &state] { saveAndEnd(s, state); });
}

[[noreturn]] void beginTournament(ScreenServices& s, CareerState& state) {
  saveCareer(s, state);
  s.setScreenMode(ScreenMode::Text);
  s.setColor(kYellow, kGreen);
  s.clearScreen();
  printAt(s, 23, 2, "Preparing for Tournament...");
  s.startProgram("kavtourn.bin");
}

// Year 1: the new draw, the default squad, no qualifier and no leader yet.
void startNewYear(CareerState& state, const RandomDraw& random) {
  makeNewYearDraw(state, random);
  resetToDefaultSquad(state);
  state.position().nonQualifier = -1;
  state.position().tableLeader = -1;
}

}  // namespace

void saveCareer(ScreenServices& s, CareerState& state, Int16 resumeFlag) {
  FileError behind;
  ScorebookFollowed followed;
  const FileError e = saveCareerFiles(state, resumeFlag, behind, followed);
  if (e.ok()) {
    if (followed.moved) showFileReport(s, kScorebookFollowsTitle, scorebookFollowedText(followed), scorebookFollowedOutcome());
    if (behind) showFileReport(s, kScorebookBehindTitle, scorebookBehindText(behind), "");
    return;
  }
  // A save that failed is never passed over as done: the player is told what the disk holds,
  // and the program ends before anything is shown or played from a position not saved.
  showFileReport(s, kNotSavedTitle, e.message(), failedSaveOutcome(e, "The career is"));
  s.endProgram(kExitNormal);
}

bool takeSaveSet(ScreenServices& s, CareerState& state) {
  bool restored = false;
  for (;;) {
    const FileError e = loadMenuSaveSet(state.save, restored);
    // A file that could not be read for the moment, or a damaged file of the game's data: the
    // program ends with nothing written or set aside.
    if (reportLoadStopper(s, e)) return false;
    if (!isDamage(e)) {
      // A value held within its range, as ever.
      if (e) state.errorFlag = true;
      return true;
    }
    // Nothing is written over a save set that could not be read: the damaged file is set aside
    // and the career goes on only from the save before, when there is one.
    const DamageReport report = setAsideDamage(e);
    showDamageReport(s, report, report.restored ? AfterDamage::GoesOn : AfterDamage::ProgramEnds);
    if (!report.restored) return false;
    restored = true;
  }
}

void defineArrowKeyEvents(ScreenServices& s, CareerState& state) {
  s.setKeyTrap(TrapKey::Up, [&s, &state] { moveCursor(s, state, -1); });
  s.setKeyTrap(TrapKey::Down, [&s, &state] { moveCursor(s, state, +1); });
  setArrowKeyEvents(s, false);
}

void startCareerMenu(ScreenServices& s, CareerState& state, const RandomDraw& random) {
  for (int i = 0; i < kRecordLabelCount; ++i) {
    state.recordLabels[i] = kRecordLabelTexts[i];
  }

  // The load first finishes or undoes a save that an earlier run left half-done.
  if (!takeSaveSet(s, state)) s.endProgram(kExitNormal);
  s.setSpeedCount(state.save.user.speedCount);

  if (!advancesYear(state.save.user.resumeFlag)) {
    if (state.year() == 1) startNewYear(state, random);
    buildSquadList(state);
    return;
  }

  // A tournament has just been played and the year has moved on. Everything that changes the
  // career is done and saved first, as one save with the year standing (resume flag 1); only
  // then come the screens, which the player may stop at any moment: a stopped screen loses
  // nothing, and the next start neither repeats the year nor books its results twice.
  YearOneResults yearOne{};
  Qualification qualification{};
  std::unique_ptr<CareerState> closingCycle;  // the cycle as the World Cup left it, for its screens
  if (state.year() == 2) {
    yearOne = simulateYearOne(state, random);
    state.playedMatches = yearOneRecords(state, yearOne);
    for (MatchRecord& record : state.playedMatches) record.date = isoDate(s.todayDate());
  }
  if (state.year() == 4) {
    qualification = decideQualification(state);
    if (qualification.dismissed) {
      // The career ends before the sack is shown.
      dismissCareer(s);
      showResultsOfYear(s, state, yearOne);
      showQualification(s, state, qualification);
      s.endProgram(kExitNormal);
    }
  }
  if (state.year() == 1) {
    closingCycle = std::make_unique<CareerState>(state);
    closeCycle(state);
    startNewYear(state, random);
  }
  buildSquadList(state);
  saveCareer(s, state, kResumeYearStands);

  if (state.year() > 1) showResultsOfYear(s, state, yearOne);
  if (state.year() == 4) showQualification(s, state, qualification);
  if (closingCycle) showEndOfCycleScreens(s, *closingCycle);
}

void runMainMenu(ScreenServices& s, CareerState& state, const RandomDraw& random) {
  // From here on closing the window is the quit dialog answered with Y.
  s.setCloseHandler([&s, &state] { saveAndEnd(s, state); });
  generateDomesticAverages(state, random);
  if (state.year() == 4) fitWorldCupFixtures(state);
  chooseGrounds(state, random);

  for (;;) {
    drawMainMenu(s, state);
    switch (readMenuChoice(s, state)) {
      case 1:
        beginTournament(s, state);
      case 2:
        selectSquadFromMenu(s, state);
        break;
      case 3:
        showThisYearsTournaments(s, state);
        waitForKey(s, KeyWait::AnyKey, HelpScreen::Tables);
        break;
      case 4:
        showInternationalTable(s, state);
        waitForKey(s, KeyWait::AnyKey, HelpScreen::Tables);
        break;
      case 5:
        showAveragesScreen(s, state);
        break;
      default:
        showCareerPage(s, state);
        break;
    }
  }
}

void runCareerMenu(ScreenServices& s) {
  CareerState state;  // the whole run's state, owned by the program body
  installHelpKey(s, false);
  defineArrowKeyEvents(s, state);
  // Until the menu is reached, closing the window ends the program without a save: whatever the
  // start-up changes in the career is saved before its first screen, and a report of a damaged
  // save set must not be followed by a save over it.
  s.setCloseHandler([&s] { s.endProgram(kExitNormal); });
  // The program's one generator, seeded once here; the rules take its draws.
  RandomGenerator generator;
  generator.seed(s.startingSeed());
  const RandomDraw random = drawsOf(generator);
  startCareerMenu(s, state, random);
  runMainMenu(s, state, random);
}

}  // namespace kav
