#pragma once

#include <QColor>

class QWidget;

namespace widgets
{

// The ring is drawn outside the control, over the screen around it, so that it hides nothing
// of the control itself. Its blue stands out by more than 3:1 both from white and light
// pictures and from black, so it stays clear where it crosses a neighbour's black border.
inline constexpr int FocusRingWidth = 2;
inline const QColor FocusRingColour(0, 102, 204);

// Draws a ring around whichever control of `screen` has the keyboard focus, from the moment
// the screen is shown. The screen itself and the controls of other windows get none.
void showFocusRing(QWidget* screen);

} // namespace widgets
