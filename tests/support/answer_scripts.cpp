/*
 * Builds key-script text by joining fixed prompt-and-answer lines with the caller's end text, key
 * limit and extra lines, all inside one answer block.
 */
#include "tests/support/answer_scripts.h"

namespace kav::test {

std::string wholeRunAnswers(const std::string& until, int within, const std::string& otherKey,
                            const std::string& moreAnswers) {
  // `until` goes between quotes unescaped, so it must hold no double quote itself. `moreAnswers`
  // is joined as it stands and needs its own closing newline, or the catch-all line after it would
  // run on from its last line.
  return std::string("<answer until \"") + until + "\" within " + std::to_string(within) + ">\n" +
         "  <on \"Begin Next Match\"> 1\n"
         "  <on \"1. Continue\"> 1\n"
         "  <on \"bat/field first\"> b f\n"
         "  <on \"Enter Bowler Number\"> 1 2 3 4 5\n"
         "  <on \"Enter New Batsman\"> \"3\" <Enter> \"4\" <Enter> \"5\" <Enter> \"6\" <Enter> \"7\" <Enter>"
         " \"8\" <Enter> \"9\" <Enter> \"10\" <Enter> \"11\" <Enter> \"1\" <Enter> \"2\" <Enter>\n"
         "  <on \"Press 'B' To View Bowling Figures\"> B\n"
         "  <on \"Press 'C' To Continue\"> C\n"
         "  <on \"Press 'C' to continue\"> C\n"
         "  <on \"Catch It!\"> R\n" +
         moreAnswers + "  <on \"\"> " + otherKey + "\n" + "</answer>\n";
}

std::string practiceAnswers(const std::string& until, int within, const std::string& running) {
  std::string batsmen;
  // Gives ` "1" <Enter> "2" <Enter>` and so on up to 11, whereas the whole-run block starts at 3
  // and ends with 1 and 2.
  for (int position = 1; position <= 11; ++position) batsmen += " \"" + std::to_string(position) + "\" <Enter>";
  return "<answer until \"" + until + "\" within " + std::to_string(within) + ">\n" + running +
         "  <on \"Enter New Batsman\">" + batsmen + "\n"
         "  <on \"End Of Innings\"> B\n"
         "  <on \"Coach:\"> x\n"
         "  <on \"OUT!\"> x\n"
         "  <on \"Not Out\"> x\n"
         "  <on \"Runs\"> x\n"
         "  <on \" 1 Run\"> x\n"
         "  <on \"Extra\"> x\n"
         "</answer>\n";
}

}  // namespace kav::test
