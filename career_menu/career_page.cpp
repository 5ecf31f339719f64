// Menu item 6, the CAREER PAGE: the trophy, the holders of every tournament, the user's record
// line, the all-time records and the table of the nine captains.
#include "career_menu/career_page.h"
#include "common/rules/tournament_kinds.h"
#include "common/ui/help_pages.h"

namespace kav {

namespace {

int matchesPlayed(const CaptainRecord& record) {
  return record[kCaptainWon] + record[kCaptainLost] + record[kCaptainDrawn];
}

// The cup with its lid and its two handles, in grey and yellow.
void drawTrophy(ScreenServices& s) {
  s.drawEllipse(125, 42, 60, 8, 3.14, 6.28, 1.5);
  s.drawEllipse(125, 42, 40, 8, std::nullopt, std::nullopt, 0.1);
  s.drawMacro(
      "C8 P6,8 BM120,60 P14,8 C8 BM120,102 D5 L10 D5 L20 D10 R70 U10 L20 U5 L10 U5 BG3 P14,8 C14 BM165,45 R25 D1 "
      "L25 BL80 L25 D1 R25");
  for (int i = 0; i <= 2; ++i) {
    s.drawEllipse(135 + i, 40, 55, 14, 4.8, 6.2, 0.8);
    s.drawEllipse(114 - i, 40, 55, 14, 3.25, 4.5, 0.8);
  }
}

// Every tournament with its holder, each on its own line of the holders (the World Cup first).
void drawHolders(ScreenServices& s, const CareerState& state) {
  s.setColor(kLightCyan);
  s.locate(3, 46);
  s.printText("H O L D E R S");
  std::array<int, kKindCount> kinds{};
  for (const TournamentKindInfo& info : kTournamentKinds) kinds[static_cast<std::size_t>(info.holdersLine)] = info.kind;
  int row = 4;
  for (int kind : kinds) {
    s.setColor(kWhite);
    s.locate(row, 30);
    s.printText(state.save.master.venueNames[kind][0]);
    s.locate(row, 55);
    s.printText("-       ");
    s.setColor(kYellow);
    s.printText(state.save.master.holderName[kind]);
    ++row;
  }
}

void drawRecords(ScreenServices& s, const CareerState& state) {
  const TeamRecord& user = state.team(state.userTeam());
  s.setColor(kLightCyan);
  s.locate(11, 5);
  s.printText(user.teamName + "'s Records under " + user.captainName + " from " + state.save.user.startDate +
              ", Level");
  s.printNumber(state.save.user.level);
  s.printText(" -");
  const RecordTexts& records = state.save.master.allTimeRecords;
  // Labels 0 to 3 with records 2 to 5 (highest and lowest team score, highest individual score,
  // best bowling wickets); record 6, the rest of the best bowling, follows its wickets.
  struct Placed {
    int row, column, label, record;
  };
  constexpr std::array<Placed, 4> kPlaces = {{{12, 10, 0, 0}, {13, 10, 2, 2}, {12, 47, 1, 1}, {13, 47, 3, 3}}};
  for (const Placed& place : kPlaces) {
    s.locate(place.row, place.column);
    s.setColor(kWhite);
    s.printText(state.recordLabels[place.label]);
    s.setColor(kYellow);
    s.printText(records[place.record]);
  }
  s.locate(13, 55);
  s.printText(records[4]);
}

void drawCaptains(ScreenServices& s, CareerState& state) {
  s.setColor(kLightCyan);
  s.locate(15, 1);
  s.printText("  CAPTAIN      PLD   WON   LOST  DRAWN  % WINS   World Cups  Total Trophies");
  std::array<int, kTeamCount> order = orderCaptains(state.save.teams);
  for (int i = 0; i < kTeamCount; ++i) {
    int team = order[i];
    state.position().standingsOrder[i][0] = static_cast<Int16>(team);
    const TeamRecord& record = state.team(team);
    const CaptainRecord& captain = record.captainRecord;
    int row = 16 + i;
    auto field = [&](int column, const char* pattern, double value) {
      s.locate(row, column);
      s.printFormatted(pattern, {value});
    };
    s.setColor(i % 2 == 0 ? kWhite : kYellow);
    s.locate(row, 3);
    s.printText(record.captainName);
    field(16, "###", matchesPlayed(captain));
    field(22, "###", captain[kCaptainWon]);
    field(28, "###", captain[kCaptainLost]);
    field(34, "###", captain[kCaptainDrawn]);
    field(53, "###", captain[kCaptainWorldCups]);
    field(67, "###", captain[kCaptainTrophies]);
    field(41, "###.#", shareOfWins(captain) * Real{100});
  }
}

}  // namespace

Real shareOfWins(const CaptainRecord& record) {
  int played = matchesPlayed(record);
  return played == 0 ? Real{0} : static_cast<Real>(record[kCaptainWon]) / static_cast<Real>(played);
}

std::array<int, kTeamCount> orderCaptains(const Teams& teams) {
  std::array<int, kTeamCount> order{};
  std::array<bool, kTeamCount> placed{};
  for (int i = 0; i < kTeamCount; ++i) {
    Real best = -2;
    int tieValue = -1;
    int choice = -1;
    for (int t = 0; t < kTeamCount; ++t) {
      if (placed[t]) continue;
      const CaptainRecord& record = teams[t].captainRecord;
      Real share = shareOfWins(record);
      int trophies = record[kCaptainTrophies];
      if (share > best || (share == best && trophies > tieValue)) {
        choice = t;
        best = share;
        tieValue = trophies;
      }
    }
    // Only a record with negative counts can fall below the starting best; such a captain takes
    // the next free place so that every captain is listed once.
    for (int t = 0; t < kTeamCount && choice < 0; ++t)
      if (!placed[t]) choice = t;
    order[i] = choice;
    placed[choice] = true;
  }
  return order;
}

void showCareerPage(ScreenServices& s, CareerState& state) {
  s.setScreenMode(ScreenMode::Graphics);
  s.setColor(kBlue, kGreen);
  s.clearScreen();
  s.locate(2, 15);
  s.setColor(kWhite);
  s.printText(" CAREER PAGE ");
  s.setColor(std::nullopt, 2);
  drawTrophy(s);
  drawHolders(s, state);
  drawRecords(s, state);
  drawCaptains(s, state);
  readKeyOf(s, HelpScreen::CareerPage);
}

}  // namespace kav
