/*
 * Turns a UTF-8 text into one 8-bit coverage image. LayoutText cuts the text at newlines, WrapLine
 * cuts those lines to the wrap width, ShapeLine renders the script runs of a line to SDL surfaces,
 * and the surfaces' alpha is then merged into the image. MeasureLine splits and sizes runs the
 * same way as ShapeLine renders them, so the two must change together or wrapping will disagree
 * with what is drawn.
 */
#include "platform/render/text/TextLayout.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

namespace sawari {

namespace {
struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

struct PlacedRun {
    Surface surface;
    int ascent;
};

struct Line {
    std::vector<PlacedRun> runs;
    int width = 0;
};

// A run whose font is missing or whose rendering fails is left out and adds no width, so the runs
// after it close up. The ascent is kept with the surface because the two faces may differ in it.
Line ShapeLine(FontSet& fonts, std::string_view text, int pixelSize) {
    Line line;
    const SDL_Color white{255, 255, 255, 255};
    for (const TextRun& run : SplitByScript(text)) {
        TTF_Font* font = fonts.Font(run.script, pixelSize);
        if (!font) continue;
        std::string piece(text.substr(run.begin, run.end - run.begin));
        Surface s(TTF_RenderUTF8_Blended(font, piece.c_str(), white));
        if (!s) continue;
        line.width += s->w;
        line.runs.push_back({std::move(s), TTF_FontAscent(font)});
    }
    return line;
}

// Alpha of an ARGB8888 (or any 32-bit) surface at x, y.
uint8_t AlphaAt(SDL_Surface* s, int x, int y) {
    const uint8_t* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
    uint32_t px;
    // Copied with memcpy because the pixel bytes are not accessed as uint32_t objects directly.
    std::memcpy(&px, row + x * 4, 4);
    Uint8 r, g, b, a;
    SDL_GetRGBA(px, s->format, &r, &g, &b, &a);
    return a;
}
}  // namespace

int MeasureLine(FontSet& fonts, std::string_view text, int pixelSize) {
    int width = 0;
    for (const TextRun& run : SplitByScript(text)) {
        TTF_Font* font = fonts.Font(run.script, pixelSize);
        if (!font) continue;
        std::string piece(text.substr(run.begin, run.end - run.begin));
        int w = 0, h = 0;
        if (TTF_SizeUTF8(font, piece.c_str(), &w, &h) == 0) width += w;
    }
    return width;
}

// The pieces are views into `line`, so its characters must outlive them. At least one piece comes
// back even for an empty line, which is how blank lines keep their height in LayoutText.
std::vector<std::string_view> WrapLine(FontSet& fonts, std::string_view line, int pixelSize,
                                       int wrapWidth) {
    std::vector<std::string_view> pieces;
    if (wrapWidth <= 0 || MeasureLine(fonts, line, pixelSize) <= wrapWidth) {
        pieces.push_back(line);
        return pieces;
    }
    constexpr auto npos = std::string_view::npos;
    size_t start = 0;
    while (start < line.size()) {
        // The first word always, then as many more as fit.
        size_t end = line.find(' ', line.find_first_not_of(' ', start));
        if (end == npos) end = line.size();
        while (end < line.size()) {
            const size_t word = line.find_first_not_of(' ', end);
            if (word == npos) {
                end = line.size();
                break;
            }
            size_t after = line.find(' ', word);
            if (after == npos) after = line.size();
            // The whole candidate is measured again from the start of the piece, spaces included,
            // since shaped widths of separate words need not add up to the width of the joined
            // text.
            if (MeasureLine(fonts, line.substr(start, after - start), pixelSize) > wrapWidth) break;
            end = after;
        }
        // The spaces where a line breaks are not drawn.
        std::string_view piece = line.substr(start, end - start);
        while (!piece.empty() && piece.back() == ' ') piece.remove_suffix(1);
        pieces.push_back(piece);
        start = line.find_first_not_of(' ', end);
        if (start == npos) break;
    }
    return pieces;
}

TextImage LayoutText(FontSet& fonts, std::string_view utf8, int pixelSize, TextAlign align,
                     int wrapWidth) {
    TextImage image;
    if (pixelSize <= 0) return image;
    TTF_Font* latin = fonts.Font(TextScript::Latin, pixelSize);
    TTF_Font* deva = fonts.Font(TextScript::Devanagari, pixelSize);
    if (!latin && !deva) return image;
    // One baseline for both faces: the larger ascent and the larger line skip.
    int ascent = std::max(latin ? TTF_FontAscent(latin) : 0, deva ? TTF_FontAscent(deva) : 0);
    int skip = std::max(latin ? TTF_FontLineSkip(latin) : 0, deva ? TTF_FontLineSkip(deva) : 0);

    std::vector<Line> lines;
    size_t start = 0;
    // Runs once more than there are newlines: "a\n" gives "a" and an empty last line, which still
    // counts towards the height.
    while (true) {
        size_t nl = utf8.find('\n', start);
        std::string_view piece =
            utf8.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
        for (std::string_view part : WrapLine(fonts, piece, pixelSize, wrapWidth)) {
            lines.push_back(ShapeLine(fonts, part, pixelSize));
        }
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    for (const Line& l : lines) image.width = std::max(image.width, l.width);
    // With nothing to draw, the height stays 0 as well and the coverage stays empty.
    if (image.width == 0) return image;
    image.height = skip * static_cast<int>(lines.size());
    image.coverage.assign(static_cast<size_t>(image.width) * image.height, 0);

    for (size_t li = 0; li < lines.size(); ++li) {
        const Line& line = lines[li];
        int x = align == TextAlign::Left     ? 0
                : align == TextAlign::Center ? (image.width - line.width) / 2
                                             : image.width - line.width;
        // With skip 30 and ascent 24, the second line has its baseline at 54; a run with ascent 20
        // then starts at row 34.
        int baseline = static_cast<int>(li) * skip + ascent;
        for (const PlacedRun& run : line.runs) {
            SDL_Surface* s = run.surface.get();
            int top = baseline - run.ascent;
            SDL_LockSurface(s);
            for (int y = 0; y < s->h; ++y) {
                int ty = top + y;
                // Glyph rows outside the image are cut off, not wrapped into a neighbouring line.
                if (ty < 0 || ty >= image.height) continue;
                for (int sx = 0; sx < s->w; ++sx) {
                    int tx = x + sx;
                    if (tx < 0 || tx >= image.width) continue;
                    uint8_t& dst = image.coverage[static_cast<size_t>(ty) * image.width + tx];
                    // The maximum keeps ink already there when surfaces overlap, where a plain
                    // write could erase it with a transparent pixel.
                    dst = std::max(dst, AlphaAt(s, sx, y));
                }
            }
            SDL_UnlockSurface(s);
            x += s->w;
        }
    }
    return image;
}

}  // namespace sawari
