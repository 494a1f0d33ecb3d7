/*
 * Draws text as small filled squares from a built-in table. Each character is looked up by its
 * lower-case form, its ink cells are painted one by one, and the pen moves on by a fixed step,
 * which labelWidth relies on as well.
 */
#include "tools/contact/ContactLabel.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace contact {

namespace {

struct Glyph {
    char letter;
    const char* rows; // five rows of three, '#' for ink
};

// Each string needs exactly 15 characters, as drawLabel derives row and column from the position
// alone. The array size must match the number of entries, since a spare slot would hold a null
// rows pointer.
constexpr std::array<Glyph, 38> LABEL_FONT{{
    {'a', ".#.#.#####.##.#"}, {'b', "##.#.###.#.###."}, {'c', ".###..#..#...##"},
    {'d', "##.#.##.##.###."}, {'e', "####..##.#..###"}, {'f', "####..##.#..#.."},
    {'g', ".###..#.##.#.##"}, {'h', "#.##.#####.##.#"}, {'i', "###.#..#..#.###"},
    {'j', "..#..#..##.#.#."}, {'k', "#.##.###.#.##.#"}, {'l', "#..#..#..#..###"},
    {'m', "#.########.##.#"}, {'n', "##.#.##.##.##.#"}, {'o', ".#.#.##.##.#.#."},
    {'p', "##.#.###.#..#.."}, {'q', ".#.#.##.###..##"}, {'r', "##.#.###.#.##.#"},
    {'s', ".###...#...###."}, {'t', "###.#..#..#..#."}, {'u', "#.##.##.##.####"},
    {'v', "#.##.##.##.#.#."}, {'w', "#.##.########.#"}, {'x', "#.##.#.#.#.##.#"},
    {'y', "#.##.#.#..#..#."}, {'z', "###..#.#.#..###"}, {'0', "####.##.##.####"},
    {'1', ".#.##..#..#.###"}, {'2', "##...#.#.#..###"}, {'3', "##...#.#...###."},
    {'4', "#.##.####..#..#"}, {'5', "####..##...###."}, {'6', ".###..####.####"},
    {'7', "###..#.#..#..#."}, {'8', "####.#####.####"}, {'9', "####.####..###."},
    {'_', "............###"}, {'-', "......###......"},
}};

} // namespace

void drawLabel(native::BitmapData& sheet, const std::string& text, int x, int y, int scale) {
    for (char raw : text) {
        // A plain char may be negative, and tolower is undefined for such values, hence the cast.
        const char letter = char(std::tolower(static_cast<unsigned char>(raw)));
        const auto glyph = std::find_if(LABEL_FONT.begin(), LABEL_FONT.end(),
                                        [letter](const Glyph& g) { return g.letter == letter; });
        if (glyph != LABEL_FONT.end()) {
            const std::string_view rows = glyph->rows;
            for (std::size_t i = 0; i < rows.size(); ++i) {
                if (rows[i] == '#') {
                    // Position 7 is column 1 of row 2, so at scale 2 its square starts at x + 2, y
                    // + 4.
                    sheet.fillRect({x + int(i % 3) * scale, y + int(i / 3) * scale, scale, scale},
                                   0xFF33263F);
                }
            }
        }
        // Three columns of ink and one of space. It runs for unknown characters too, which is what
        // leaves the gap.
        x += 4 * scale;
    }
}

// Includes the blank column after the last character: two characters at scale 2 take 16 pixels, of
// which the last 2 are empty. Empty text gives 0.
int labelWidth(const std::string& text, int scale) {
    return int(text.size()) * 4 * scale;
}

} // namespace contact
