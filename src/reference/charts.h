#pragma once
// The thirteen charts that windows show as their backgrounds, one maker each, with the shape of
// forms::PictureMaker: a chart is rendered on first use at the given pixel ratio and kept, and
// the image carries that ratio, so its device-independent size is the chart's size in pixels.

class QImage;

namespace reference {

const QImage& OLAWChart(double devicePixelRatio);     // 672 x 384
const QImage& resistChart(double devicePixelRatio);   // 480 x 384
const QImage& CAPChart(double devicePixelRatio);      // 480 x 384
const QImage& INDChart(double devicePixelRatio);      // 480 x 384
const QImage& TCChart(double devicePixelRatio);       // 480 x 384
const QImage& REACTChart(double devicePixelRatio);    // 384 x 384
const QImage& RESChart(double devicePixelRatio);      // 384 x 288
const QImage& waveChart(double devicePixelRatio);     // 480 x 384
const QImage& IMPEDChart(double devicePixelRatio);    // 576 x 384
const QImage& IMPEDRIChart(double devicePixelRatio);  // 384 x 384
const QImage& IMPEDRCChart(double devicePixelRatio);  // 384 x 384
const QImage& IMPEDLCChart(double devicePixelRatio);  // 384 x 384
const QImage& colorChart(double devicePixelRatio);    // 480 x 384

}  // namespace reference
