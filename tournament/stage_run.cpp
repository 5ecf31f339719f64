// Playing a stage: league fixtures shuffled and played, the table ranked, the knock-outs, the
// champion; the screens only in the stage of the user's team.
#include "tournament/stage_run.h"

#include <string>

#include "common/rules/random_draw.h"
#include "common/ui/prompts.h"
#include "common/ui/text_screen.h"
#include "tournament/play_fixture.h"
#include "tournament/menu_panels.h"
#include "tournament/rules/tournament_structure.h"
#include "tournament/tournament_menu.h"

namespace kav {

namespace {


// Plays a batch of the stage; carrying on a kept run, only the batch it was kept in and those
// after it are played (the earlier ones are in the kept run). Returns whether it played a fixture.
bool playFixtures(ScreenServices& s, TournamentState& t, const RandomDraw& random, int first, int last) {
  if (t.resuming && t.batchFirst > first) return false;
  t.batchFirst = first;
  t.batchLast = last;
  return playBatch(s, t, random);
}

// Whether a kept run being carried on was kept in a knock-out batch of the stage, past its
// league and the league's end.
bool resumingInKnockouts(const TournamentRun& run, bool resuming) {
  return resuming && run.batchFirst >= kFirstSemiFinal;
}

Int16 standing(const PositionData& position, int place, int column) {
  return position.standingsOrder[place][column];
}

// The user's stage: the stage of the year whose draw entries hold the user's team; the first
// when none does.
int stageOfUser(const TournamentRun& run, const PositionData& position) {
  for (int stage = 0; kindOfStage(run.year, stage) >= 0; ++stage) {
    const int kind = kindOfStage(run.year, stage);
    for (int n = 0; n < tournamentKindInfo(kind).teams; ++n) {
      if (entrantOf(position, kind, n) == run.userTeam) return stage;
    }
  }
  return 0;
}

}  // namespace

void runStage(ScreenServices& s, TournamentState& t, const RandomDraw& random) {
  const int kind = t.tournamentKind;
  const TournamentKindInfo& info = tournamentKindInfo(kind);
  if (!t.resuming) {
    t.matchResult.fill(kNotPlayed);
    t.userStage = stageOfUser(t.run(), t.save.position);
  }
  if (info.hasLeague() && !resumingInKnockouts(t.run(), t.resuming)) {
    if (!t.resuming) shuffleStageFixtures(t.save.position, t.run(), random);
    playBatch(s, t, random);
    rankTable(t.run(), t.save.teams, t.save.position);
  }
  if (!info.leaderIsChampion()) {
    finishStage(s, t, random);
  } else {
    // A league without knock-outs: the table leader is champion.
    t.championTeam = standing(t.save.position, 0, 0);
  }
  if (t.stageIndex == t.userStage) {
    t.menuMode = MenuMode::DrawOnly;
    showTournamentMenu(s, t);
    if (info.leaderIsChampion()) {
      waitForKey(s, KeyWait::AnyKey, HelpScreen::Tables);
      drawCurrentTable(s, t.run(), t.save);
    }
    if (t.championTeam == t.userTeam) {
      s.setColor(kLightMagenta, kBlack);
      printAt(s, 21, 45, "C O N G R A T U L A T I O N S");
    }
    s.setColor(kWhite);
    const std::string title = t.save.master.venueNames[kind][0];
    printAt(s, 22, 41, teamNameOf(t.save.teams, t.championTeam) + " Win The" + title);
    mergeRecords(t.run(), t.stage(), t.save.master);
    waitForKey(s, KeyWait::PressC);
  }
  recordChampion(t.run(), t.save);
}

void finishStage(ScreenServices& s, TournamentState& t, const RandomDraw& random) {
  const int kind = t.tournamentKind;
  const TournamentKindInfo& info = tournamentKindInfo(kind);
  // The league's end, shown and paired before the knock-outs, is in a run kept in them.
  const bool resumed = t.resuming;
  if (!resumed && t.stageIndex == t.userStage && info.hasLeague()) {
    t.menuMode = MenuMode::DrawOnly;
    showTournamentMenu(s, t);
    if (t.hasTableItem != 0) {
      // (A league played week by week has waited after its last week.)
      if (info.weeks == 0) waitForKey(s, KeyWait::AnyKey, HelpScreen::Tables);
      drawCurrentTable(s, t.run(), t.save);
      s.setColor(kWhite);
      printAt(s, 23, 41, t.userQualifies != 0 ? "You Are Through To The Next Round" : "You Are Out Of The Tournament");
      waitForKey(s, KeyWait::PressC);
    }
  }
  auto& fixtures = t.fixtures();
  if (resumed) {
  } else if (info.groups == 1 && info.final && !info.semiFinals) {
    // The league's first two meet in the final.
    const int column = info.standingsColumn(0);
    fixtures[kFinal] = {standing(t.save.position, 0, column), standing(t.save.position, 1, column)};
  } else if (info.groups == 2 && info.semiFinals) {
    // Each group's winner meets the other group's runner-up.
    const int first = info.standingsColumn(0);
    const int second = info.standingsColumn(1);
    fixtures[kFirstSemiFinal] = {standing(t.save.position, 0, first), standing(t.save.position, 1, second)};
    fixtures[kSecondSemiFinal] = {standing(t.save.position, 0, second), standing(t.save.position, 1, first)};
  }
  if (t.knockoutKind == 1 && !(t.resuming && t.batchFirst == kFinal)) {
    const bool played = playFixtures(s, t, random, kFirstSemiFinal, kSecondSemiFinal);
    // The winners stand on side 0 of their semi-finals.
    fixtures[kFinal] = {fixtures[kFirstSemiFinal][0], fixtures[kSecondSemiFinal][0]};
    // (A run kept at the end of the semi-finals goes on to the final without this wait.)
    // The other semi-final of a weekly league is shown on the other results; they stay for a key.
    if (info.weeks > 0 && played) waitForKey(s, KeyWait::AnyKey, HelpScreen::Results);
  }
  if (!t.resuming) t.week = 8;
  playFixtures(s, t, random, kFinal, kFinal);
  t.championTeam = fixtures[kFinal][0];
}

}  // namespace kav
