#include "engine/gfx/blend_span.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define COLONY_AVX2 1
#endif

namespace eng {
namespace {

inline Pixel modulate(Pixel p, const Modulate& mod) {
  return pack_pixel(
      static_cast<int>((pixel_r(p) * mod.r) >> 8), static_cast<int>((pixel_g(p) * mod.g) >> 8),
      static_cast<int>((pixel_b(p) * mod.b) >> 8), static_cast<int>((pixel_a(p) * mod.a) >> 8));
}

template <bool kPlain>
inline void blend_one(Pixel* out, Pixel p, const Modulate& mod) {
  if (p == 0) return;
  if constexpr (!kPlain) p = modulate(p, mod);
  // An opaque pixel is stored without reading the frame: the read is what
  // stalls when sprites land all over a frame far larger than the caches.
  if ((p >> 24) == 255) {
    *out = p;
  } else {
    *out = blend_over(*out, p);
  }
}

#if defined(__SSE2__)

// Two pixels as eight 16-bit lanes, times `f` (per lane, 0..256), over 256:
// the same (channel * f) >> 8 that the packed arithmetic of scale_pixel does.
inline __m128i scale16(__m128i px, __m128i f) { return _mm_srli_epi16(_mm_mullo_epi16(px, f), 8); }

// Each pixel's alpha in all four of its lanes.
inline __m128i alpha16(__m128i px) {
  return _mm_shufflehi_epi16(_mm_shufflelo_epi16(px, _MM_SHUFFLE(3, 3, 3, 3)),
                             _MM_SHUFFLE(3, 3, 3, 3));
}

// blend_over on two pixels in 16-bit lanes: src + dst * (256 - a - a / 128) / 256.
// A fully transparent source leaves dst as it is, whatever its colour lanes hold.
inline __m128i over16(__m128i dst, __m128i src) {
  const __m128i a = alpha16(src);
  const __m128i keep = _mm_sub_epi16(_mm_sub_epi16(_mm_set1_epi16(256), a), _mm_srli_epi16(a, 7));
  const __m128i seen = _mm_andnot_si128(_mm_cmpeq_epi16(a, _mm_setzero_si128()), src);
  return _mm_add_epi16(seen, scale16(dst, keep));
}

template <bool kPlain>
void blend_span_sse2(Pixel* out, const Pixel* in, int count, const Modulate& mod) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i m =
      _mm_set_epi16(static_cast<short>(mod.a), static_cast<short>(mod.b), static_cast<short>(mod.g),
                    static_cast<short>(mod.r), static_cast<short>(mod.a), static_cast<short>(mod.b),
                    static_cast<short>(mod.g), static_cast<short>(mod.r));
  int i = 0;
  for (; i + 4 <= count; i += 4) {
    __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(s, zero)) == 0xFFFF) continue;
    __m128i slo = _mm_unpacklo_epi8(s, zero), shi = _mm_unpackhi_epi8(s, zero);
    if constexpr (!kPlain) {
      slo = scale16(slo, m), shi = scale16(shi, m);
      s = _mm_packus_epi16(slo, shi);
    }
    // All four opaque: alpha bytes of 255 compare equal to all ones.
    const __m128i opaque =
        _mm_cmpeq_epi32(_mm_or_si128(s, _mm_set1_epi32(0x00FFFFFF)), _mm_set1_epi32(-1));
    if (_mm_movemask_epi8(opaque) == 0xFFFF) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), s);
      continue;
    }
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + i));
    const __m128i lo = over16(_mm_unpacklo_epi8(d, zero), slo);
    const __m128i hi = over16(_mm_unpackhi_epi8(d, zero), shi);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(lo, hi));
  }
  for (; i < count; ++i) blend_one<kPlain>(out + i, in[i], mod);
}

#endif

#if defined(COLONY_AVX2)

// The same eight pixels at a time, on processors that have the wider lanes;
// each 128-bit half works as the four-pixel version does. The last few
// pixels go one by one: handing them to the four-pixel code would mix the
// two instruction encodings, which costs more than the whole span.
#define COLONY_WIDE __attribute__((target("avx2")))

COLONY_WIDE inline __m256i scale16x(__m256i px, __m256i f) {
  return _mm256_srli_epi16(_mm256_mullo_epi16(px, f), 8);
}

COLONY_WIDE inline __m256i over16x(__m256i dst, __m256i src) {
  const __m256i a = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(src, _MM_SHUFFLE(3, 3, 3, 3)),
                                           _MM_SHUFFLE(3, 3, 3, 3));
  const __m256i keep =
      _mm256_sub_epi16(_mm256_sub_epi16(_mm256_set1_epi16(256), a), _mm256_srli_epi16(a, 7));
  const __m256i seen = _mm256_andnot_si256(_mm256_cmpeq_epi16(a, _mm256_setzero_si256()), src);
  return _mm256_add_epi16(seen, scale16x(dst, keep));
}

template <bool kPlain>
COLONY_WIDE void blend_span_avx2(Pixel* out, const Pixel* in, int count, const Modulate& mod) {
  const __m256i zero = _mm256_setzero_si256();
  const auto r = static_cast<short>(mod.r), g = static_cast<short>(mod.g),
             b = static_cast<short>(mod.b), a = static_cast<short>(mod.a);
  const __m256i m = _mm256_setr_epi16(r, g, b, a, r, g, b, a, r, g, b, a, r, g, b, a);
  int i = 0;
  for (; i + 8 <= count; i += 8) {
    __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + i));
    if (_mm256_testz_si256(s, s)) continue;
    __m256i slo = _mm256_unpacklo_epi8(s, zero), shi = _mm256_unpackhi_epi8(s, zero);
    if constexpr (!kPlain) {
      slo = scale16x(slo, m), shi = scale16x(shi, m);
      s = _mm256_packus_epi16(slo, shi);
    }
    const __m256i opaque = _mm256_cmpeq_epi32(_mm256_or_si256(s, _mm256_set1_epi32(0x00FFFFFF)),
                                              _mm256_set1_epi32(-1));
    if (_mm256_movemask_epi8(opaque) == -1) {
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), s);
      continue;
    }
    const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(out + i));
    const __m256i lo = over16x(_mm256_unpacklo_epi8(d, zero), slo);
    const __m256i hi = over16x(_mm256_unpackhi_epi8(d, zero), shi);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), _mm256_packus_epi16(lo, hi));
  }
  for (; i < count; ++i) blend_one<kPlain>(out + i, in[i], mod);
}

bool have_avx2() {
  static const bool have = __builtin_cpu_supports("avx2");
  return have;
}

#endif

template <bool kPlain>
void blend_span_scalar(Pixel* out, const Pixel* in, int count, const Modulate& mod) {
  for (int i = 0; i < count; ++i) blend_one<kPlain>(out + i, in[i], mod);
}

}  // namespace

void blend_span(Pixel* out, const Pixel* in, int count, const Modulate& mod) {
  if (count <= 0 || mod.a == 0) return;
  const bool plain = mod.r == 256 && mod.g == 256 && mod.b == 256 && mod.a == 256;
#if defined(COLONY_AVX2)
  if (have_avx2()) {
    if (plain) {
      blend_span_avx2<true>(out, in, count, mod);
    } else {
      blend_span_avx2<false>(out, in, count, mod);
    }
    return;
  }
#endif
#if defined(__SSE2__)
  if (plain) {
    blend_span_sse2<true>(out, in, count, mod);
  } else {
    blend_span_sse2<false>(out, in, count, mod);
  }
#else
  if (plain) {
    blend_span_scalar<true>(out, in, count, mod);
  } else {
    blend_span_scalar<false>(out, in, count, mod);
  }
#endif
}

}  // namespace eng
