#include "platform/enlarger.h"

#include <algorithm>
#include <cstring>
#include <random>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace umberlok {
namespace {

constexpr int FRACTION_BITS = 16;  // of SDL's positions
constexpr std::int64_t ONE = std::int64_t{1} << FRACTION_BITS;
constexpr int WEIGHT_BITS = 7;
constexpr int WHOLE = 1 << WEIGHT_BITS;  // the weights' sum
constexpr Uint32 COLOUR = 0xffffff;      // all but the unused top byte
constexpr int CHANNELS = 4;
constexpr int LANE = 8;  // numbers to a vector

// SDL's filter works in 16.16 fixed point: it starts from the middle of the first pixel, rounded, and steps by the
// ratio of the sizes, cut off. Before the first middle it repeats the edge; past the last it takes the last pixel
// whole. It reads the enlarged image, whose pixel i is the image's i / factor.
std::vector<Enlarger::Sample> samplesAlong(int length, int factor, int out) {
    const std::int64_t enlarged = std::int64_t{length} * factor;
    const std::int64_t step = (enlarged << FRACTION_BITS) / out;
    std::int64_t position = (enlarged * ONE + out) / (2 * out) - ONE / 2;
    std::vector<Enlarger::Sample> samples;
    samples.reserve(out);
    for (int i = 0; i < out; ++i, position += step) {
        std::int64_t first = 0;
        int weight = 0;
        if (position >= 0) {
            first = position >> FRACTION_BITS;
            weight = static_cast<int>(position >> (FRACTION_BITS - WEIGHT_BITS)) & (WHOLE - 1);
            if (first > enlarged - 2) {
                first = enlarged - 2;
                weight = WHOLE;
            }
        }
        const int from = static_cast<int>(std::max<std::int64_t>(first, 0) / factor);
        const int to = static_cast<int>(std::min(first + 1, enlarged - 1) / factor);
        // Two neighbours within one pixel of the image blend to that pixel, whatever their weights.
        if (from == to) weight = 0;
        samples.push_back({from, to, WHOLE - weight, weight});
    }
    return samples;
}

using Renderer = Owned<SDL_Renderer, SDL_DestroyRenderer>;
using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;

Surface newImage(Size size) {
    return Surface(SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGB888));
}

}  // namespace

Surface enlargedBySdl(const SDL_Surface& image, int factor, Size out) {
    Surface shown = newImage(out);
    if (!shown) return shown;
    const Renderer renderer(SDL_CreateSoftwareRenderer(shown.get()));
    const Texture small(
        SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, image.w, image.h));
    if (!small) return {};
    SDL_SetTextureScaleMode(small.get(), SDL_ScaleModeNearest);
    SDL_UpdateTexture(small.get(), nullptr, image.pixels, image.pitch);
    const Size whole{image.w * factor, image.h * factor};
    if (whole == out) {
        SDL_RenderCopy(renderer.get(), small.get(), nullptr, nullptr);
        return shown;
    }
    const Texture enlarged(
        SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, whole.width, whole.height));
    if (!enlarged) return {};
    SDL_SetTextureScaleMode(enlarged.get(), SDL_ScaleModeLinear);
    SDL_SetRenderTarget(renderer.get(), enlarged.get());
    SDL_RenderCopy(renderer.get(), small.get(), nullptr, nullptr);
    SDL_SetRenderTarget(renderer.get(), nullptr);
    SDL_RenderCopy(renderer.get(), enlarged.get(), nullptr, nullptr);
    return shown;
}

bool Enlarger::matches(const Reference& reference) {
    struct Trial {
        Size image;
        int factor;
        Size out;
    };
    // Smoothed down from an enlargement, with odd sizes and at three pixels to one, smoothed up past the last middles,
    // and copied whole, at the least width too.
    constexpr Trial TRIALS[] = {{{7, 5}, 3, {19, 13}}, {{9, 6}, 2, {13, 11}}, {{9, 7}, 1, {6, 5}}, {{4, 3}, 1, {9, 7}},
                                {{3, 2}, 2, {11, 7}},  {{5, 3}, 2, {10, 6}},  {{2, 2}, 1, {2, 2}}};
    std::minstd_rand random(1);
    Enlarger enlarger;
    for (const auto& [size, factor, out] : TRIALS) {
        const Surface image = newImage(size);
        Surface ours = newImage(out);
        if (!image || !ours) return false;
        for (int y = 0; y < size.height; ++y) {
            for (int x = 0; x < size.width; ++x) pixelAt(*image, x, y) = static_cast<Uint32>(random()) & COLOUR;
        }
        const Surface theirs = reference(*image, factor, out);
        if (!theirs ||
            !enlarger.enlarge(*image, factor, {static_cast<Uint32*>(ours->pixels), pixelPitch(ours->pitch), out})) {
            return false;
        }
        for (int y = 0; y < out.height; ++y) {
            for (int x = 0; x < out.width; ++x) {
                if ((pixelAt(*ours, x, y) ^ pixelAt(*theirs, x, y)) & COLOUR) return false;
            }
        }
    }
    return true;
}

bool Enlarger::matchesSdl() {
    static const bool answer = matches(enlargedBySdl);
    return answer;
}

#if defined(__SSE2__)

namespace {

constexpr int BY = 4;  // pixels of the output at a time

// Writes the four pixels, or as many of them as there is room for.
void store(__m128i pixels, Uint32* out, int room) {
    if (room >= BY) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), pixels);
    } else {
        alignas(16) Uint32 some[BY];
        _mm_store_si128(reinterpret_cast<__m128i*>(some), pixels);
        std::memcpy(out, some, sizeof(Uint32) * room);
    }
}

}  // namespace

void Enlarger::prepare(const SDL_Surface& image, int factor, Size out) {
    const Size size{image.w, image.h};
    if (size == image_ && factor == factor_ && out == out_) return;
    image_ = size;
    factor_ = factor;
    out_ = out;
    rows_ = samplesAlong(size.height, factor, out.height);
    const std::vector<Sample> columns = samplesAlong(size.width, factor, out.width);
    const std::size_t padded = (columns.size() + BY - 1) / BY * BY;
    firsts_.assign(padded, 0);
    weights_.assign(padded * 2 * CHANNELS / LANE, {});
    for (std::size_t x = 0; x < columns.size(); ++x) {
        // Two pixels side by side are read at once: the one pixel of a column that reads only one is either of them.
        auto [first, second, firstWeight, secondWeight] = columns[x];
        if (first == second && first + 1 == size.width) {
            std::swap(firstWeight, secondWeight);
            --first;
        }
        firsts_[x] = first;
        Lane* weights = &weights_[x / 2 * 2];
        std::fill_n(weights[0].values + x % 2 * CHANNELS, CHANNELS, static_cast<std::int16_t>(firstWeight));
        std::fill_n(weights[1].values + x % 2 * CHANNELS, CHANNELS, static_cast<std::int16_t>(secondWeight));
    }
    for (Across& across : across_) across.sums.resize(padded * CHANNELS / LANE);
}

// A row of the image filtered across to the output's width, before the shift: each channel of the two pixels times
// their weights, added up, which is at most 255 times 128.
const Enlarger::Across& Enlarger::filteredAcross(const SDL_Surface& image, int row) {
    for (const Across& across : across_) {
        if (across.row == row) return across;
    }
    // The rows are asked for from the top down, each at most with the one below, so the other one is done with.
    Across& across = across_[across_[0].row > across_[1].row ? 1 : 0];
    across.row = row;
    const Uint32* pixels = &pixelAt(image, 0, row);
    const std::int32_t* firsts = firsts_.data();
    const auto* weights = reinterpret_cast<const __m128i*>(weights_.data());
    auto* sums = reinterpret_cast<__m128i*>(across.sums.data());
    const __m128i zero = _mm_setzero_si128();
    const auto pair = [&](std::size_t x) {
        const auto at = [&](std::size_t i) {
            return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(pixels + firsts[x + i]));
        };
        // The left-hand pixels of both, then the right-hand ones.
        const __m128i both = _mm_unpacklo_epi32(at(0), at(1));
        const __m128i left = _mm_mullo_epi16(_mm_unpacklo_epi8(both, zero), weights[x]);
        return _mm_add_epi16(left, _mm_mullo_epi16(_mm_unpackhi_epi8(both, zero), weights[x + 1]));
    };
    for (std::size_t x = 0; x < firsts_.size(); x += 2) sums[x / 2] = pair(x);
    return across;
}

bool Enlarger::enlarge(const SDL_Surface& image, int factor, const PixelRows& out) {
    // Two pixels side by side are read at once.
    if (image.w < 2) return false;
    prepare(image, factor, out.size);
    for (Across& across : across_) across.row = -1;
    const int width = out.size.width;
    for (int y = 0; y < out.size.height; ++y) {
        Uint32* row = out.pixels + std::ptrdiff_t{y} * out.pitch;
        // The rows of a tall pixel that no seam crosses are alike.
        if (y > 0 && rows_[y] == rows_[y - 1]) {
            std::memcpy(row, row - out.pitch, sizeof(Uint32) * width);
            continue;
        }
        const Sample& sample = rows_[y];
        const auto* upper = reinterpret_cast<const __m128i*>(filteredAcross(image, sample.first).sums.data());
        if (sample.secondWeight == 0) {
            // The whole weight times the row, shifted by both weights' bits, is the row shifted by one weight's.
            for (int x = 0; x < width; x += BY) {
                const __m128i bytes = _mm_packus_epi16(_mm_srli_epi16(upper[x / 2], WEIGHT_BITS),
                                                       _mm_srli_epi16(upper[x / 2 + 1], WEIGHT_BITS));
                store(bytes, row + x, width - x);
            }
            continue;
        }
        const auto* lower = reinterpret_cast<const __m128i*>(filteredAcross(image, sample.second).sums.data());
        const __m128i weights = _mm_set1_epi32(sample.firstWeight | sample.secondWeight << 16);
        const auto blend = [&](__m128i channels) {
            return _mm_srli_epi32(_mm_madd_epi16(channels, weights), 2 * WEIGHT_BITS);
        };
        const auto two = [&](int half) {
            const __m128i a = upper[half];
            const __m128i b = lower[half];
            return _mm_packs_epi32(blend(_mm_unpacklo_epi16(a, b)), blend(_mm_unpackhi_epi16(a, b)));
        };
        for (int x = 0; x < width; x += BY) store(_mm_packus_epi16(two(x / 2), two(x / 2 + 1)), row + x, width - x);
    }
    return true;
}

#else

bool Enlarger::enlarge(const SDL_Surface&, int, const PixelRows&) {
    return false;
}

#endif

}  // namespace umberlok
