#pragma once

namespace lc {

// Clears the upper halves of the AVX registers (vzeroupper); does nothing on a CPU without AVX.
//
// Qt's raster engine leaves them in use after a solid fill (a widget's background, the transfer
// gauge's disc). Until something clears them, on processors that keep those halves aside at every
// switch between AVX and SSE instructions, each switch costs tens of nanoseconds: between the C
// library's AVX copies and the SSE code around them, several times in each frame of an upload,
// more than the link's own work on the frame.
void clearVectorUpperHalves();

} // namespace lc
