#include "shared/core/VectorUpperHalves.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace lc {

#if defined(__x86_64__) || defined(__i386__)

namespace {

__attribute__((target("avx"))) void zeroUpperHalves()
{
    _mm256_zeroupper();
}

// AVX that the system also saves and restores, so that the instruction may run at all.
bool hasAvx()
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx");
}

} // namespace

void clearVectorUpperHalves()
{
    static const bool avx = hasAvx();
    if (avx) {
        zeroUpperHalves();
    }
}

#else

void clearVectorUpperHalves() {}

#endif

} // namespace lc
