#pragma once

#include <QRgb>

class QWidget;

namespace support
{

// The contrast ratio of two colours, as for text legibility (1 to 21).
double contrast(QRgb a, QRgb b);

// How clearly `screen` rings its control `control`: the lowest contrast, over the band of
// `width` pixels around the control, between the screen as shown and the screen without the
// focus ring. 1 where no ring is drawn; 0 when the screen has no focus ring on `control`.
double focusRingContrast(QWidget* screen, QWidget* control, int width = 2);

} // namespace support
