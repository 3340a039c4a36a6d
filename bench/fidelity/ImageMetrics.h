#pragma once

// How close a rendering is to its picture, as seen from a distance: both
// area-averaged, then SSIM of luminance and the mean CIEDE2000 difference.

#include <QImage>

namespace ImageMetrics {

// Each `factor` x `factor` block of pixels becomes its mean.
QImage areaAverage(const QImage &image, int factor);
// SSIM of luminance (Gaussian window, sigma 1.5), images of one size.
double ssimLuminance(const QImage &a, const QImage &b);
// Mean CIEDE2000 colour difference per pixel, images of one size.
double meanCiede2000(const QImage &a, const QImage &b);

} // namespace ImageMetrics
