#pragma once

#include <QString>
#include <QStringView>

// The cuts of name fields that the JRA-VAN and KOL readers share: a field keeps its first W
// bytes in code page 932, is narrowed to half-width letters when the cut says so and is trimmed
// or not by the mode. A cut with two widths takes the second for modes 2 and 3:
//
//     mode 0: W, trimmed      mode 1: W, untrimmed
//     mode 2: W2, trimmed     mode 3: W2, untrimmed
//
// Any other mode, and modes 2 and 3 of a cut with one width, give "".
namespace morv {

struct FieldCut {
    int width;
    int secondWidth; // 0: the cut has one width
    bool narrow;
};

inline constexpr FieldCut kJvanPersonCut{6, 0, true};  // JRA-VAN jockey and trainer names
inline constexpr FieldCut kJvanHorseCut{18, 36, true}; // JRA-VAN horse and pedigree names
inline constexpr FieldCut kOwnerCut{40, 0, false};     // owner and breeder names
inline constexpr FieldCut kKolHorseCut{30, 0, true};   // KOL horse names
inline constexpr FieldCut kKolPersonCut{8, 32, false}; // KOL jockey and trainer names
inline constexpr FieldCut kKolText48Cut{48, 0, false}; // KOL texts of 48 bytes
inline constexpr FieldCut kKolText20Cut{20, 0, false}; // KOL texts of 20 bytes

QString CutField(const FieldCut& cut, QStringView field, int mode);

// The leading characters of `text` whose code-page-932 form fits in `bytes` bytes; a double-byte
// character that the limit would cut in half is left out whole.
QString LeadingBytes(QStringView text, int bytes);

} // namespace morv
