#pragma once

#include "ArchiveExtractor.h"

namespace morv {

// The LHA archives (.lzh) of the data services, read with liblhasa. The headers are read first,
// all of them, and the archive is refused before a byte is written when one is unsafe; then each
// member is extracted with its length and CRC-16 checked against its header.
class LhaExtractor : public ArchiveExtractor {
  public:
    ArchiveExtraction extractAll(const QString& archivePath, const QString& folder,
                                 const ArchiveProgressFn& progress) override;
};

} // namespace morv
