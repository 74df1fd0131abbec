#include "LhaCrc16.h"

#include <array>

namespace morv {
namespace {

constexpr std::array<std::uint16_t, 256> makeTable() {
    std::array<std::uint16_t, 256> table{};
    for (unsigned i = 0; i < 256; ++i) {
        unsigned crc = i;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? (crc >> 1) ^ 0xA001 : crc >> 1;
        table[i] = std::uint16_t(crc);
    }
    return table;
}

constexpr std::array<std::uint16_t, 256> kTable = makeTable();

} // namespace

std::uint16_t updateLhaCrc16(std::uint16_t crc, QByteArrayView bytes) {
    for (char c : bytes)
        crc = std::uint16_t((crc >> 8) ^ kTable[(crc ^ std::uint8_t(c)) & 0xFF]);
    return crc;
}

} // namespace morv
