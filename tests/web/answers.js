// Standing answers for a key script that plays whole matches in the page: every prompt of the
// tournament's menus and of the user's matches answered as it comes, as the desktop's end-to-end
// tests answer them.
'use strict';

function wholeRunAnswers(until, within, otherKey = '<Space>') {
  return `<answer until "${until}" within ${within}>
  <on "Begin Next Match"> 1
  <on "1. Continue"> 1
  <on "bat/field first"> b f
  <on "Enter Bowler Number"> 1 2 3 4 5
  <on "Enter New Batsman"> "3" <Enter> "4" <Enter> "5" <Enter> "6" <Enter> "7" <Enter> "8" <Enter> "9" <Enter> "10" <Enter> "11" <Enter> "1" <Enter> "2" <Enter>
  <on "Press 'B' To View Bowling Figures"> B
  <on "Press 'C' To Continue"> C
  <on "Press 'C' to continue"> C
  <on "Catch It!"> R
  <on ""> ${otherKey}
</answer>
`;
}

module.exports = {wholeRunAnswers};
