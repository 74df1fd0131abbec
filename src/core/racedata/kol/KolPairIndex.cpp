#include "KolPairIndex.h"

#include "app/Vocabulary.h"

namespace morv {

int KolPairIndex(int a, int b) {
    if (a < 1 || b < 1 || a > kKolHorses || b > kKolHorses)
        return 0;
    return HorsePairIndex(a, b, kKolHorses);
}

} // namespace morv
