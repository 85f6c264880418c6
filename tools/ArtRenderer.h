#pragma once

#include "Catalogue.h"

#include <QImage>

namespace kestrov::art {

// Draws artwork at ratio times its logical size; an opaque picture comes out
// without an alpha channel.
QImage Render(const Artwork& artwork, int ratio);

} // namespace kestrov::art
