#pragma once

namespace output {

// The three readouts of the colour on show, each of which the copy can take.
enum class Readout { Decimal, Hex, Name };

} // namespace output
