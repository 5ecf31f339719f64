// The commentary phrases and the selection table, and every sentence the assembly can make from
// them: each must fit the commentary row with the longest player name of the data and be spaced
// as English, one blank between words and none at the start.
#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "common/files/data_files.h"
#include "data/checker/checks.h"
#include "match/rules/commentary.h"

namespace kav::datacheck {

namespace {

const std::string kFile{kMatchDataFile};

constexpr std::array<int, 4> kLineStarts = {26, 30, 31, 36};  // the phrases a sentence begins with
constexpr std::array<int, 2> kNeverChosen = {8, 9};
constexpr int kMaxTableEntry = 5;  // entries pick phrases 17..22

bool contains(const auto& list, int n) { return std::find(list.begin(), list.end(), n) != list.end(); }

bool isBlankText(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

void checkPhrases(const MatchData& match, DataProblems& problems) {
  for (int n = 0; n < kPhraseCount; ++n) {
    if (contains(kNeverChosen, n)) continue;
    const std::string& text = match.commentary[n];
    const std::string where = "commentary phrase " + std::to_string(n);
    if (isBlankText(text)) {
      report(problems, kFile, where, "the phrase is missing: the text is empty");
    } else if (contains(kLineStarts, n)) {
      if (text.front() == ' ')
        report(problems, kFile, where, "\"" + text + "\" begins a sentence but starts with a blank");
    } else if (std::string_view(" ,.;:!?").find(text.front()) == std::string_view::npos) {
      report(problems, kFile, where,
             "\"" + text + "\" follows a name or a phrase but starts without a blank");
    }
  }
  for (int i = 0; i < kPhrasePairCount; ++i) {
    int entry = match.phrasePairs[i];
    if (entry < 0 || entry > kMaxTableEntry) {
      report(problems, kFile, "phrase pair entry " + std::to_string(i),
             std::to_string(entry) + " is outside 0..5: the entries pick phrases 17 to 22");
    }
  }
}

std::string longestPlayerName(const GameData& data) {
  std::string longest;
  auto consider = [&](const std::string& name) {
    if (name.size() > longest.size()) longest = name;
  };
  for (const TeamRecord& team : data.teams) {
    for (int p = 1; p <= kElevenSize; ++p) consider(team.eleven[p].name);
  }
  for (int t = 0; t < kTeamCount; ++t) {
    if (!data.squadRead[t]) continue;
    for (int p = 1; p <= kSquadSize; ++p) consider(data.squads[t][p].name);
  }
  return longest;
}

// Every call the match can make: shot angles finer than the narrowest band between two of the
// rules, short and long flights, every random choice.
std::vector<CommentaryCall> everyCall(const std::string& name) {
  std::vector<CommentaryCall> calls;
  constexpr int kAngleSteps = 1256;
  for (int i = 0; i < kAngleSteps; ++i) {
    auto angle = static_cast<Real>((i + 0.5) * 6.28 / kAngleSteps);
    for (int flight : {0, 9}) {
      for (int choice = 0; choice < 3; ++choice) {
        for (int row = 0; row < 2; ++row) {
          calls.push_back({CommentaryMode::FieldShot, name, name, angle, flight, choice, row});
        }
      }
      calls.push_back({CommentaryMode::CloseRunOut, name, name, angle, flight, 0, 0});
      calls.push_back({CommentaryMode::ThrowMisses, name, name, angle, flight, 0, 0});
      calls.push_back({CommentaryMode::DroppedCatch, name, name, angle, flight, 0, 0});
    }
    calls.push_back({CommentaryMode::Six, name, name, angle, 15, 0, 0});
  }
  for (int choice = 0; choice < 3; ++choice)
    calls.push_back({CommentaryMode::AppealDenied, name, name, 0, 0, choice, 0});
  calls.push_back({CommentaryMode::FourByes, name, name, 0, 0, 0, 0});
  return calls;
}

}  // namespace

void checkCommentary(const GameData& data, DataProblems& problems) {
  if (!data.matchRead) return;
  checkPhrases(data.match, problems);
  // Each fault is reported once per mode, with the first sentence that shows it.
  std::set<std::pair<int, int>> reported;
  auto fault = [&](const CommentaryCall& call, int kind, const std::string& line, const std::string& what) {
    int mode = static_cast<int>(call.mode);
    if (!reported.insert({mode, kind}).second) return;
    report(problems, kFile, "commentary mode " + std::to_string(mode), what + ": \"" + line + "\"");
  };
  const std::vector<CommentaryCall> calls = everyCall(longestPlayerName(data));
  for (const CommentaryCall& call : calls) {
    std::string line = assembleCommentary(data.match, call);
    if (static_cast<int>(line.size()) > kRoom.commentaryLine) {
      fault(call, 0, line,
            "a sentence of " + std::to_string(line.size()) + " characters, more than the " +
                std::to_string(kRoom.commentaryLine) + " of the commentary row");
    }
    if (line.find("  ") != std::string::npos) fault(call, 1, line, "two blanks together");
    if (!line.empty() && line.front() == ' ') fault(call, 2, line, "the sentence starts with a blank");
  }
}

}  // namespace kav::datacheck
