#pragma once
// The two photographs that picture areas show: painted by code, once per pixel ratio, and kept.
// Both have the shape of forms::PictureMaker; the image carries the ratio it was made for, so its
// device-independent size is the photograph's size in pixels.

class QImage;

namespace reference {

// 200 x 85: the front panel of a light-grey oscilloscope, its blue screen at x 13-83, y 12-65.
const QImage& InstrumentPhotograph(double devicePixelRatio);

// 118 x 112, grey levels 0 to 238 only: a head-and-shoulders portrait against a dark ground.
const QImage& PortraitPhotograph(double devicePixelRatio);

}  // namespace reference
