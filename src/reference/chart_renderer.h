#pragma once
// Draws a Chart onto a white image. At a pixel ratio of 1 every shape lands on whole pixels
// without antialiasing, as the charts were drawn; at any other ratio the same shapes are
// painted smoothly at the screen's resolution, never scaled up from the small picture.

#include "reference/chart.h"

#include <QColor>
#include <QImage>

namespace reference {

// An image of chart.width x chart.height times the ratio, carrying that ratio.
QImage RenderChart(const Chart& chart, double devicePixelRatio);

// The chart rendered at that ratio on first use and kept for the program's run: the whole
// body of a chart's maker, e.g. `return CachedChart(IMPED, devicePixelRatio);`.
const QImage& CachedChart(const Chart& chart, double devicePixelRatio);

// 0x00BBGGRR as Qt's colour.
QColor ChartColour(Colour colour);

}  // namespace reference
