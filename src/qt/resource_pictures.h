#pragma once
// The pictures compiled into the program (platform::FindResource) as Qt reads them, for the
// window's picture controls and the print device alike.
#include <QByteArray>
#include <QImage>
#include <memory>
#include <string_view>

class QSvgRenderer;

namespace qtui {

// The resource's bytes, not copied (they last as long as the program); empty when there is
// no resource by that name.
QByteArray ResourceBytes(std::string_view name);

// "logo.svg", "info/about.svg": drawn by an SVG renderer; any other picture is an image.
bool IsSvgResource(std::string_view name);

// A picture in an image format ("patterns/CL.pbm"); null when there is none by that name or
// its bytes are no image.
QImage ResourceImage(std::string_view name);

// An SVG picture; null when there is none by that name or it is not valid SVG.
std::unique_ptr<QSvgRenderer> ResourceSvg(std::string_view name);

}  // namespace qtui
