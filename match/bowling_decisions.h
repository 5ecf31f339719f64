#pragma once
// Who bowls each over and where the fielders stand: the dispatcher after every over and
// wicket, the user's bowler choice, the field-placing screen and the fielders on the field.
#include "common/screen/screen_services.h"
#include "match/user_match.h"

namespace kav {

void chooseBowlerOrBatsman(ScreenServices& s, UserMatch& game);
void chooseBowler(ScreenServices& s, UserMatch& game);
void changeField(ScreenServices& s, UserMatch& game);
// The 13 figures of the current field setting and the two creases.
void drawFieldersOfSetting(ScreenServices& s, UserMatch& game);
// The field list's highlight moved by delta (-1, 0, +1): names, description, field repainted.
void moveFieldHighlight(ScreenServices& s, UserMatch& game, int delta);

}  // namespace kav
