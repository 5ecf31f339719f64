#pragma once
// The animated title screen: the ground, the trophy, the block letters with their tones, two red
// trails of balls round the ground until a key, then the texts of the game.
namespace kav {

class ScreenServices;

// Draws the title, animates until a key is pressed (the key is dropped), clears the picture
// inside the ground and prints the title texts. Leaves the screen in graphics mode.
void showTitleScreen(ScreenServices& s);

// The trophy on the ground: bowl, stem, base and the two handles.
void drawTrophy(ScreenServices& s);

// The title lettering, one letter at a time with its tone or pause.
void drawTitleLettering(ScreenServices& s);

// One step of the ball animation for the angle a: a small filled red ball at the point of angle
// a on the ellipse round the ground and one at its mirror image, then a pause of 30.
void drawBall(ScreenServices& s, float a);

}  // namespace kav
