#pragma once

#include <QtGlobal>

#include <optional>

namespace reliability {

// The process's resident set size in bytes, where the system tells it (Linux: /proc).
std::optional<qint64> residentBytes();

// Hands the memory that the allocator keeps free for later back to the system, so that the
// resident size tells what the process holds rather than how the heap happens to be cut up.
void returnFreedMemory();

} // namespace reliability
