#pragma once

#include <cstdint>
#include <QByteArrayView>

namespace morv {

// The CRC-16 an LHA header keeps of its member's data (polynomial 0x8005 reflected, start 0):
// fed piece by piece, each call continuing from the value the last one gave.
std::uint16_t updateLhaCrc16(std::uint16_t crc, QByteArrayView bytes);

} // namespace morv
