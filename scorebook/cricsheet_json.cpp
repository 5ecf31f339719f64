/*
 * Writes a match as JSON by appending to one string, with no JSON library, so each function must
 * place its own commas and brackets. The public entry writes the match's information and then both
 * innings; an innings groups its balls by over, and each ball becomes one object. Names are
 * trimmed before they are quoted, so that a player reads the same in the elevens, the registry and
 * the deliveries. The record is only read, and no state is kept between calls.
 */
#include "scorebook/cricsheet_json.h"

#include <cstdint>
#include <cstdio>
#include <map>
#include <vector>

#include "common/files/trimmed.h"
#include "match/rules/ball_log.h"

namespace kav {

namespace {

// A JSON string: quoted, with quotes, backslashes and control characters escaped.
std::string quoted(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    // Where char is signed, a byte of 0x80 or more is negative and would pass the test for control
    // characters below; as unsigned it is copied through unchanged.
    const auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (u < 0x20) {
      // The escape takes six characters and the closing null a seventh.
      char buffer[8];
      std::snprintf(buffer, sizeof buffer, "\\u%04x", u);
      out += buffer;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string nameText(const std::string& name) { return quoted(trimmed(name)); }

// The eleven of the side batting in `in`, in batting order as the card lists them.
std::vector<std::string> elevenOf(const InningsRecord& in) {
  std::vector<std::string> eleven;
  for (const BattingLine& line : in.batting) {
    // Lines without a positive place are left out, so the list can be shorter than the batting
    // card.
    if (line.place > 0) eleven.push_back(trimmed(line.name));
  }
  return eleven;
}

// One ball: {"batter": ..., "bowler": ..., "non_striker": ..., "runs": {...}, ...}.
std::string deliveryJson(const InningsRecord& in, const BallRecord& ball) {
  std::string out = "{\"batter\": " + nameText(placeNameOf(in.battingNames, ball.striker));
  // The ball keeps its bowler as a slot, which must be turned into a place before the name is
  // looked up; the batsmen are kept as places already.
  out += ", \"bowler\": " + nameText(placeNameOf(in.fieldingNames, placeOfSlot(ball.bowler)));
  out += ", \"non_striker\": " + nameText(placeNameOf(in.battingNames, ball.nonStriker));
  // The breakdown of extras appears only when there are some, while "runs" always carries all
  // three numbers. Two byes off a ball with no bat runs give {"byes": 2} here, then batter 0,
  // extras 2, total 2.
  if (ball.byes > 0) out += ", \"extras\": {\"byes\": " + std::to_string(ball.byes) + "}";
  out += ", \"runs\": {\"batter\": " + std::to_string(ball.batRuns) + ", \"extras\": " + std::to_string(ball.byes) +
         ", \"total\": " + std::to_string(ball.batRuns + ball.byes) + "}";
  if (ball.wicket != WicketKind::None) {
    out += ", \"wickets\": [{\"player_out\": " + nameText(placeNameOf(in.battingNames, ball.playerOut));
    out += ", \"kind\": " + quoted(wicketKindName(ball.wicket));
    // The catcher is named for a catch; a bowler's own catch needs no fielder beside him, and
    // the game names no fielder of a run out.
    if (ball.wicket == WicketKind::Caught && ball.fielder > 0) {
      out += ", \"fielders\": [{\"name\": " + nameText(placeNameOf(in.fieldingNames, ball.fielder)) + "}]";
    }
    out += "}]";
  }
  return out + "}";
}

std::string inningsJson(const MatchRecord& r, int k) {
  const InningsRecord& in = r.innings[static_cast<std::size_t>(k)];
  std::string out = "    {\n      \"team\": " + nameText(in.teamName) + ",\n      \"overs\": [";
  int over = -1;
  bool firstBall = true;
  for (const BallRecord& ball : in.deliveries) {
    // A change of over number closes the open group and starts another, so the deliveries must
    // stand in the order bowled: an over whose balls were split up would appear twice. The
    // starting -1 matches no over and tells that there is no group to close yet.
    if (ball.over != over) {
      if (over >= 0) out += "\n        ]}";
      out += over >= 0 ? ",\n" : "\n";
      over = ball.over;
      out += "        {\"over\": " + std::to_string(over) + ", \"deliveries\": [";
      firstBall = true;
    }
    out += firstBall ? "\n          " : ",\n          ";
    firstBall = false;
    out += deliveryJson(in, ball);
  }
  // An innings without a ball never opened a group, and its list closes as "[]".
  if (over >= 0) out += "\n        ]}\n      ";
  out += "]";
  // Only the side batting second has a target, one more than the first innings' total: 200 sets
  // 201.
  if (k == 1) {
    out += ",\n      \"target\": {\"overs\": " + std::to_string(r.oversPerInnings) +
           ", \"runs\": " + std::to_string(r.innings[0].total + 1) + "}";
  }
  return out + "\n    }";
}

// Expects names that are trimmed already; an empty list gives "[]".
std::string listOf(const std::vector<std::string>& names) {
  std::string out = "[";
  for (std::size_t i = 0; i < names.size(); ++i) out += (i > 0 ? ", " : "") + quoted(names[i]);
  return out + "]";
}

}  // namespace

// The result depends on the two trimmed names alone, so padding in a record does not change it.
// Any change to the constants, the separator or the order of the steps gives every player a new
// identifier, which would no longer match the files already written.
std::string playerIdentifier(const std::string& teamName, const std::string& playerName) {
  // FNV-1a over "team/name".
  std::uint32_t hash = 2166136261u;
  for (const char c : trimmed(teamName) + "/" + trimmed(playerName)) {
    // The cast keeps a byte above 0x7f from being sign-extended into the upper bits of the hash,
    // which would make the identifier depend on the platform's char.
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%08x", static_cast<unsigned>(hash));
  return buffer;
}

// Reads both innings whatever state the match ended in. The first innings supplies the eleven of
// nameA and the second that of nameB.
std::string cricsheetJson(const MatchRecord& r) {
  const std::string teamA = trimmed(r.nameA);
  const std::string teamB = trimmed(r.nameB);
  const std::vector<std::string> elevenA = elevenOf(r.innings[0]);
  const std::vector<std::string> elevenB = elevenOf(r.innings[1]);
  const std::string date = r.date.empty() ? "1970-01-01" : r.date;

  std::string out = "{\n  \"meta\": {\"data_version\": \"1.1.0\", \"created\": " + quoted(date) + ", \"revision\": 1},\n";
  out += "  \"info\": {\n";
  out += "    \"balls_per_over\": 6,\n";
  out += "    \"dates\": [" + quoted(date) + "],\n";
  std::string event = "{\"name\": " + quoted(trimmed(r.tournament));
  if (r.year > 0) {
    event += ", \"stage\": " + quoted(trimmed(r.stage));
    // The game numbers its fixtures from 0; an event's matches are counted from 1.
    event += ", \"match_number\": " + std::to_string(r.fixture + 1);
  }
  out += "    \"event\": " + event + "},\n";
  out += "    \"gender\": \"male\",\n";
  // A friendly match of the game is not an official international, and may be short.
  out += std::string("    \"match_type\": ") + (r.year > 0 ? "\"ODI\"" : "\"ODM\"") + ",\n";
  std::string outcome;
  // A tie is tested before the winner; a match with neither has "no result".
  if (r.drawn) {
    outcome = "{\"result\": \"tie\"}";
  } else if (r.winner >= 0) {
    outcome = "{\"winner\": " + quoted(r.winner == r.sideA ? teamA : teamB) + ", \"by\": {" +
              quoted(r.marginUnit) + ": " + std::to_string(r.marginNumber) + "}}";
  } else {
    outcome = "{\"result\": \"no result\"}";
  }
  out += "    \"outcome\": " + outcome + ",\n";
  out += "    \"overs\": " + std::to_string(r.oversPerInnings) + ",\n";
  out += "    \"players\": {\n      " + quoted(teamA) + ": " + listOf(elevenA) + ",\n      " + quoted(teamB) + ": " +
         listOf(elevenB) + "\n    },\n";
  // Every player once, by name (a name shared by both sides keeps its first team's identifier).
  std::map<std::string, std::string> people;
  for (const std::string& name : elevenA) people.emplace(name, playerIdentifier(teamA, name));
  for (const std::string& name : elevenB) people.emplace(name, playerIdentifier(teamB, name));
  out += "    \"registry\": {\"people\": {";
  bool first = true;
  // The map hands the names out in sorted order, not batting order.
  for (const auto& [name, id] : people) {
    out += (first ? "\n      " : ",\n      ") + quoted(name) + ": " + quoted(id);
    first = false;
  }
  out += "\n    }},\n";
  out += "    \"team_type\": \"international\",\n";
  out += "    \"teams\": [" + quoted(teamA) + ", " + quoted(teamB) + "],\n";
  // A negative toss winner means none is known, and the whole entry is left out. It brings its own
  // trailing comma, which is why "venue", always written, comes last and closes the block.
  if (r.tossWinner >= 0) {
    out += "    \"toss\": {\"decision\": " + quoted(r.tossChoice == "bat" ? "bat" : "field") +
           ", \"winner\": " + quoted(r.tossWinner == r.sideA ? teamA : teamB) + "},\n";
  }
  out += "    \"venue\": " + quoted(trimmed(r.ground)) + "\n  },\n";
  out += "  \"innings\": [\n" + inningsJson(r, 0) + ",\n" + inningsJson(r, 1) + "\n  ]\n}\n";
  return out;
}

}  // namespace kav
