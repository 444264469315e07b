#pragma once
// The two photographs that picture areas show: painted by code, once per pixel ratio, and kept.
// Both have the shape of forms::PictureMaker; the image carries the ratio it was made for, so its
// device-independent size is the photograph's size in pixels.

#include <QByteArray>
#include <QImage>

namespace pictures {

// Painted afresh at any ratio. The build stores both at a ratio of 1 (as resources
// ":/photographs/instrument.pixels" and ":/photographs/portrait.pixels"), and the makers below show
// those at that ratio, so the main window's first frame waits neither for the painting nor for an
// image decoder.
QImage PaintInstrumentPhotograph(double devicePixelRatio);
QImage PaintPortraitPhotograph(double devicePixelRatio);

// A photograph's pixels as the build stores them: bare scan lines, no header, no compression.
QByteArray PhotographPixels(const QImage& photograph);

// 200 x 85: the front panel of a light-grey oscilloscope, its blue screen at x 13-83, y 12-65.
const QImage& InstrumentPhotograph(double devicePixelRatio);

// 118 x 112, grey levels 0 to 238 only: a head-and-shoulders portrait against a dark ground.
const QImage& PortraitPhotograph(double devicePixelRatio);

}  // namespace pictures
